// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>

class WebBrowser;

// The pages the program writes itself (the browse list, the tracking list): their shared link
// style and the escaping that keeps text from auction sites from turning into markup there.
namespace WrittenPage {

// The four link rules of every written page.
const QString& linkStyle();
// Text as HTML text: markup in it shows as typed.
QString text(const QString& value);
// The same, appended; for long pages.
void appendText(QString& out, const QString& value);
// An address as a double-quoted attribute value, quotes included.
QString attribute(const QString& value);

}

// Shows a placeholder in a browser and, once the browser reports it complete, writes the page
// text built at that moment. A second request before then replaces the first.
class PageWriter : public QObject {
    Q_OBJECT
public:
    PageWriter(WebBrowser* browser, QObject* parent);

    void write(const QString& placeholder, std::function<QString()> buildText);
    // Drops a write that has not happened yet (the browser shows something else instead).
    void cancel();
    bool pending() const { return bool(m_buildText); }

private:
    void onDocumentComplete(const QString& address);

    QPointer<WebBrowser> m_browser;
    QString m_placeholder;
    std::function<QString()> m_buildText;
};
