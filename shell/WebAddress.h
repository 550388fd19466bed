// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class QObject;

// Addresses that come from outside the program (a store, a page) are opened only as web pages.
namespace WebAddress {

// True for a valid http or https address.
bool isWebPage(const QString& address);

// Tells the user that the address is not opened, naming it.
void tellNotOpened(const QString& address);

// For navigation policies, which must answer at once: true for a web page; otherwise false, and
// the user is told once the engine has its answer (while `context` lives).
bool acceptOnlyWebPage(const QString& address, QObject* context);

}
