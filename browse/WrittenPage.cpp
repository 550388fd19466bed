// SPDX-License-Identifier: GPL-3.0-or-later
#include "browse/WrittenPage.h"

#include "shell/WebBrowser.h"

namespace WrittenPage {

const QString& linkStyle()
{
    // Built on the first call and kept for the program's life, so the returned reference stays
    // valid.
    static const QString style = QStringLiteral("<style>")
        + QStringLiteral("a:link {font-family:'arial';font-size:'9pt'; text-decoration:underline; "
                         "color:blue;}")
        + QStringLiteral(
            "A:visited {font-family:'arial';font-size:'9pt';text-decoration:underline; "
            "color : blue;}")
        + QStringLiteral("a:hover {color:red;}")
        + QStringLiteral("A:active {font-family:'arial';font-size:'9pt';text-decoration:underline; "
                         "color:black;background-color:silver }")
        + QStringLiteral("</style>");
    return style;
}

QString text(const QString& value)
{
    return value.toHtmlEscaped();
}

// Copies each run of ordinary characters in one piece instead of building an escaped copy first:
// "a<b" appends "a", then "&lt;", then "b". The value must not be the same string as out, because
// data points into it while out grows.
void appendText(QString& out, const QString& value)
{
    const QChar* data = value.constData();
    const qsizetype size = value.size();
    qsizetype from = 0;
    for (qsizetype i = 0; i < size; ++i) {
        QLatin1String entity;
        switch (data[i].unicode()) {
        case '<':
            entity = QLatin1String("&lt;");
            break;
        case '>':
            entity = QLatin1String("&gt;");
            break;
        case '&':
            entity = QLatin1String("&amp;");
            break;
        case '"':
            entity = QLatin1String("&quot;");
            break;
        default:
            // Continues the for loop, leaving from in place so the character joins the current
            // run.
            continue;
        }
        out.append(data + from, i - from);
        out += entity;
        from = i + 1;
    }
    // The run after the last escaped character, or the whole value when nothing needed escaping.
    out.append(data + from, size - from);
}

QString attribute(const QString& value)
{
    // toHtmlEscaped covers the double quote, so the value cannot leave its quotes.
    return QLatin1Char('"') + value.toHtmlEscaped() + QLatin1Char('"');
}

}

PageWriter::PageWriter(WebBrowser* browser, QObject* parent)
    : QObject(parent)
    , m_browser(browser)
{
    connect(browser, &WebBrowser::documentComplete, this, &PageWriter::onDocumentComplete);
}

void PageWriter::write(const QString& placeholder, std::function<QString()> buildText)
{
    if (!m_browser)
        return;
    // Both members are set before navigating, so a completion reported during navigate already
    // finds them.
    m_placeholder = placeholder;
    m_buildText = std::move(buildText);
    m_browser->navigate(placeholder);
}

void PageWriter::cancel()
{
    // The navigation itself goes on; its completion then finds no builder and is ignored.
    m_buildText = nullptr;
}

void PageWriter::onDocumentComplete(const QString& address)
{
    // Only the placeholder's own completion; writing the page completes again, and that is
    // not waited for.
    if (!m_buildText || !m_browser || address != m_placeholder)
        return;
    const std::function<QString()> build = std::move(m_buildText);
    // A moved-from std::function has an unspecified state, so it is emptied explicitly. Doing this
    // before build runs keeps a write requested meanwhile from being erased.
    m_buildText = nullptr;
    m_browser->writeDocument(build());
}
