// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class QObject;
class QUrl;

// Addresses that come from outside the program (a store, a page) are opened only as web pages.
namespace WebAddress {

// True for a valid http or https address with a host. Text is read as the browser reads an
// address it is given to navigate to; it may be encoded ("%20") or decoded (a space).
bool isWebPage(const QString& address);
bool isWebPage(const QUrl& url);

// Tells the user that the address is not opened, naming it.
void tellNotOpened(const QString& address);

// For navigation policies, which must answer at once: true for a web page; otherwise false, and
// the user is told once the engine has its answer (while `context` lives).
bool acceptOnlyWebPage(const QString& address, QObject* context);

}
