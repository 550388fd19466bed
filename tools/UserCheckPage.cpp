// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/UserCheckPage.h"

#include "query/SiteConfig.h"
#include "shell/ProgramFolder.h"
#include "shell/TextLines.h"

#include <QUrl>

namespace {

// Builds a local HTML page about one member: a row of links, five divs that hold the site's pages
// in frames, and a script that shows one div at a time. A section number from 1 to 5 ties
// everything together: it picks the name of the address in the site profile, the link text and the
// id of the div. html() asks missingReason() for each section and either frames the result of
// address() or prints the reason. write() saves that text; no state is kept between calls.
const QLatin1String crlf("\r\n");

// Escapes text for the single-quoted attributes used on this page. toHtmlEscaped() leaves the
// apostrophe alone, and a bare one would end the attribute early: O'Neil becomes O&#39;Neil. The
// apostrophe is replaced last, because otherwise the ampersand of its own reference would be
// escaped again.
QString attributeValue(const QString& address)
{
    return address.toHtmlEscaped().replace(QLatin1Char('\''), QLatin1String("&#39;"));
}

// Gives the opening tag only; the caller adds the closing one.
QString framePiece(const QString& address)
{
    return QLatin1String("<IFRAME border=1 frameBorder=yes width=100% height=92% SCROLLING=yes ")
        + QLatin1String("src='") + attributeValue(address) + QLatin1String("'>");
}

}

namespace {

// Indexed by section - 1, in the same order as linkTexts in html(): section 3 is
// usercheck_feedback here and "Feedback" there. A change of order has to be made in both.
const char* const sectionPieces[UserCheckPage::sectionCount] = { "usercheck_selling",
    "usercheck_bidding", "usercheck_feedback", "usercheck_about", "usercheck_history" };

}

QString UserCheckPage::address(
    int section, const QString& userName, const SiteConfig& site, const QString& countryCode)
{
    // Keeps the index section - 1 within 0 to 4.
    if (section < 1 || section > sectionCount)
        return QString();
    // The name is outside input in a page opened from disk: the profile encodes it as a value,
    // and the page escapes the whole address for its attribute.
    AddressValues values;
    values[size_t(AddressField::User)] = userName;
    return site.buildAddress(QLatin1String(sectionPieces[section - 1]), countryCode, values);
}

QString UserCheckPage::missingReason(int section, const SiteConfig& site)
{
    // Outside 1 to 5 the empty answer means only that there is no reason to give, not that such a
    // section exists.
    if (section < 1 || section > sectionCount)
        return QString();
    return site.missingReason(QLatin1String(sectionPieces[section - 1]));
}

QString UserCheckPage::html(
    const QString& userName, const SiteConfig& site, const QString& countryCode)
{
    static const char* const linkTexts[sectionCount]
        = { "Selling", "Bidding On", "Feedback", "About Me", "ID History" };

    QString page;
    page += QLatin1String("<HTML>") + QLatin1String("<HEAD>")
        + QLatin1String("<SCRIPT LANGUAGE=javascript>") + crlf;
    // displayDiv() first hides all five divs and then shows the one asked for, so it needs no
    // memory of the last choice. A number without a case leaves them all hidden.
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
        // The same test decides here between link and gray text and in frame() between frame and
        // reason, so both halves of the page agree. The "return false" in the link stops the
        // browser from following the empty href, which would load the page again.
        const QString missing = missingReason(k, site);
        page += QLatin1String("<td valing=top nowrap>");
        if (missing.isEmpty())
            page += QStringLiteral("<a href='' onclick='displayDiv(%1); return false'>").arg(k)
                + QLatin1String("<font face=arial size=2>") + QLatin1String(linkTexts[k - 1])
                + QLatin1String("</font></a>");
        else // shown, but no link: the site has no such page
            page += QLatin1String("<font face=arial size=2 color=gray title='")
                + attributeValue(missing) + QLatin1String("'>") + QLatin1String(linkTexts[k - 1])
                + QLatin1String("</font>");
        page += QLatin1String("&nbsp&nbsp&nbsp") + QLatin1String("</td>");
    }
    page += QLatin1String("</tr>") + QLatin1String("</table>") + QLatin1String("<hr>");

    // A section that is not offered still gets its div, with the reason as text. displayDiv()
    // addresses all five divs by id and would stop with a script error at one that did not exist.
    const auto frame = [&](int k) -> QString {
        const QString missing = missingReason(k, site);
        if (!missing.isEmpty())
            return QLatin1String("<font face=arial size=2 color=gray>") + attributeValue(missing)
                + QLatin1String("</font>");
        return framePiece(address(k, userName, site, countryCode)) + QLatin1String("</IFRAME>");
    };
    page += QLatin1String("<DIV id='div1'>") + frame(1) + QLatin1String("</DIV>");
    page += QLatin1String("<div id='div2'>") + frame(2) + QLatin1String("</div>");
    for (int k = 3; k <= sectionCount; ++k) {
        page += QStringLiteral("<div id=div%1>").arg(k) + frame(k);
        if (k == sectionCount)
            page += QLatin1String("</b></font>");
        page += QLatin1String("</div>");
    }

    // This call has to come after the divs, since the script runs as soon as it is parsed. Until
    // then all sections are visible; it leaves only the first.
    page += QLatin1String("<SCRIPT LANGUAGE=javascript>") + crlf + QLatin1String("displayDiv(1);")
        + crlf + QLatin1String("</SCRIPT>") + crlf;
    page += QLatin1String("</BODY>") + QLatin1String("</HTML>");
    return page;
}

QString UserCheckPage::filePath()
{
    return ProgramFolder::file(QStringLiteral("bwn2_usercheck.htm"));
}

bool UserCheckPage::write(const QString& path, const QString& userName, const SiteConfig& site,
    const QString& countryCode, QString* error)
{
    return TextLines::write(path, html(userName, site, countryCode) + crlf, error);
}
