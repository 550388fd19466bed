// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "shell/Dialogs.h"
#include "store/StoreError.h"

#include <QString>

// What the windows tell the user when the store refuses or fails an operation.

// The text the user is told about an error.
QString storeErrorText(const StoreError& error);
// The whole message box for an error: its text, title and icon.
DialogMessage storeErrorMessage(const StoreError& error);
// Shows that message box.
void reportStoreError(const StoreError& error);
