// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "shell/Dialogs.h"

// The real seam: modal message boxes and input boxes over the active window.
class WidgetDialogs : public Dialogs {
public:
    Answer showMessage(const DialogMessage& message) override;
    QString showInput(const DialogInput& input) override;
    void beep() override;
};
