// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/UserCheckPage.h"

#include "query/HostSettings.h"
#include "shell/ProgramFolder.h"
#include "shell/TextLines.h"

#include <QUrl>

namespace {

const QLatin1String crlf("\r\n");

// The name is outside input in a page opened from disk: encode it as a query value and escape
// the whole address for the attribute, so no name can close the attribute or add markup.
// '*' stays as typed: eBay allows it in user ids.
QString queryValue(const QString& userName)
{
    return QString::fromLatin1(QUrl::toPercentEncoding(userName, QByteArrayLiteral("*")));
}

QString attributeValue(const QString& address)
{
    return address.toHtmlEscaped().replace(QLatin1Char('\''), QLatin1String("&#39;"));
}

QString framePiece(const QString& address)
{
    return QLatin1String("<IFRAME border=1 frameBorder=yes width=100% height=92% SCROLLING=yes ")
        + QLatin1String("src='") + attributeValue(address) + QLatin1String("'>");
}

}

UserCheckPage::Hosts UserCheckPage::currentHosts()
{
    return { HostSettings::host(QStringLiteral("item_listing")),
        HostSettings::host(QStringLiteral("feedback")),
        HostSettings::host(QStringLiteral("member_page")),
        HostSettings::host(QStringLiteral("contact")) };
}

QString UserCheckPage::address(int section, const QString& userName, const Hosts& hosts)
{
    const QString name = queryValue(userName);
    const QLatin1String http("http://");
    switch (section) {
    case 1:
        return http + hosts.itemListing
            + QLatin1String("/ws/eBayISAPI.dll?ViewSellersOtherItems&include=0")
            + QLatin1String("&userid=") + name + QLatin1String("&sort=3&rows=25&since=-1&rd=1");
    case 2:
        return http + hosts.itemListing
            + QLatin1String("/ws1/eBayISAPI.dll?MfcISAPICommand=ViewBidItems")
            + QLatin1String("&userid=") + name + QLatin1String("&completed=1&sort=3&all=1&rows=25");
    case 3:
        return http + hosts.feedback + QLatin1String("/aw-cgi/eBayISAPI.dll?ViewFeedback")
            + QLatin1String("&userid=") + name;
    case 4:
        return http + hosts.memberPage + QLatin1String("/ws2/eBayISAPI.dll?ViewUserPage")
            + QLatin1String("&userid=") + name;
    case 5:
        return http + hosts.contact + QLatin1String("/ws1/eBayISAPI.dll?ReturnUserIdHistory")
            + QLatin1String("&requested=") + name;
    default:
        return QString();
    }
}

QString UserCheckPage::html(const QString& userName, const Hosts& hosts)
{
    static const char* const linkTexts[sectionCount]
        = { "Selling", "Bidding On", "Feedback", "About Me", "ID History" };

    QString page;
    page += QLatin1String("<HTML>") + QLatin1String("<HEAD>")
        + QLatin1String("<SCRIPT LANGUAGE=javascript>") + crlf;
    page += QLatin1String("function displayDiv(divNumber)") + crlf + QLatin1String("{") + crlf;
    page += QLatin1String("   div1.style.display='none';") + crlf;
    for (int k = 2; k <= sectionCount; ++k)
        page += QStringLiteral("div%1.style.display='none';").arg(k) + crlf;
    page += QLatin1String("switch (divNumber){") + crlf;
    for (int k = 1; k <= sectionCount; ++k) {
        page += QStringLiteral("case %1:").arg(k) + crlf;
        page += QStringLiteral("div%1.style.display='block';").arg(k) + crlf;
        page += QLatin1String("break;") + crlf;
    }
    page += QLatin1String("default:") + crlf + QLatin1String("}") + crlf + QLatin1String("}") + crlf
        + QLatin1String("</SCRIPT>") + crlf;
    page += QLatin1String("</HEAD>") + QLatin1String("<BODY bgcolor=whitesmoke>")
        + QLatin1String("<table>") + QLatin1String("<tr>");
    for (int k = 1; k <= sectionCount; ++k) {
        page += QLatin1String("<td valing=top nowrap>")
            + QStringLiteral("<a href='' onclick='displayDiv(%1); return false'>").arg(k)
            + QLatin1String("<font face=arial size=2>") + QLatin1String(linkTexts[k - 1])
            + QLatin1String("</font></a>") + QLatin1String("&nbsp&nbsp&nbsp")
            + QLatin1String("</td>");
    }
    page += QLatin1String("</tr>") + QLatin1String("</table>") + QLatin1String("<hr>");

    page += QLatin1String("<DIV id='div1'>") + framePiece(address(1, userName, hosts))
        + QLatin1String("</IFRAME>") + QLatin1String("</DIV>");
    page += QLatin1String("<div id='div2'>") + framePiece(address(2, userName, hosts))
        + QLatin1String("</IFRAME>") + QLatin1String("</div>");
    for (int k = 3; k <= sectionCount; ++k) {
        page += QStringLiteral("<div id=div%1>").arg(k) + framePiece(address(k, userName, hosts))
            + QLatin1String("</IFRAME>");
        if (k == sectionCount)
            page += QLatin1String("</b></font>");
        page += QLatin1String("</div>");
    }

    page += QLatin1String("<SCRIPT LANGUAGE=javascript>") + crlf + QLatin1String("displayDiv(1);")
        + crlf + QLatin1String("</SCRIPT>") + crlf;
    page += QLatin1String("</BODY>") + QLatin1String("</HTML>");
    return page;
}

QString UserCheckPage::filePath()
{
    return ProgramFolder::file(QStringLiteral("bwn2_usercheck.htm"));
}

bool UserCheckPage::write(
    const QString& path, const QString& userName, const Hosts& hosts, QString* error)
{
    return TextLines::write(path, html(userName, hosts) + crlf, error);
}
