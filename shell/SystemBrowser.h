// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QHash>
#include <QIcon>
#include <QString>

class QUrl;
class QWidget;

// Every page the program opens "in a new window of the system's browser" goes through here.
// The address is handed to the desktop; when no program there takes it, a web page (or the
// program's own local page, or an empty page) opens in a browser window of the program's own,
// and a mail address is shown in a message so that the user can copy it. Anything else is not
// opened, and the user is told.
namespace SystemBrowser {

// True when the address was handed to the desktop: to its opener (xdg-open), whose exit status
// is awaited without blocking, or to Qt's desktop services. When the opener fails or nothing
// took the address, the fallback runs once control is back in the event loop, so this is safe
// inside a page's navigation request. A fallback window closes with the owner's window.
bool open(const QUrl& url, QWidget* owner = nullptr);

// The pictures of the fallback window's toolbar ("back", "forward", "stop", "refresh", "print").
void setToolbarImages(const QHash<QString, QIcon>& images);

// The text of the message for a mail address no program took.
QString mailNotOpenedText(const QString& address);

}
