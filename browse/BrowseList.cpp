// SPDX-License-Identifier: GPL-3.0-or-later
#include "browse/BrowseList.h"

#include "browse/WrittenPage.h"
#include "shell/WebAddress.h"
#include "shell/WebBrowser.h"

namespace {

// Any one of three signs marks the item's photo: the image's name, its alternative text, or a
// surrounding link to the photo section. Case is ignored in all but the parent's tag, which has to
// be a capital "A".
bool isPhoto(const DocumentImage& image)
{
    if (image.name.toLower() == QLatin1String("selfhostedimage"))
        return true;
    if (image.alt.toLower() == QLatin1String("seller's item photo"))
        return true;
    return image.parentTag == QLatin1String("A")
        && image.parentHash.toLower() == QLatin1String("#ebayphotohosting");
}

// Addresses the program shows in its own browsers rather than pages a link leads to.
bool isOwnPage(const QString& address)
{
    return address.startsWith(QLatin1String("about:"), Qt::CaseInsensitive)
        || address.startsWith(QLatin1String("data:"), Qt::CaseInsensitive);
}

}

BrowseList::BrowseList(WebBrowser* justLooking, QObject* parent)
    : QObject(parent)
    , m_justLooking(justLooking)
    , m_writer(new PageWriter(justLooking, this))
{
}

QString BrowseList::noTitleText()
{
    return tr("No page title. Page can not be displayed.");
}

QString BrowseList::placeholderAddress()
{
    // The markup travels inside the address itself, so the translated text is escaped before it is
    // put in.
    return QStringLiteral("about:<font face=arial size=2 color=gray>%1</font>")
        .arg(tr("Updating ...").toHtmlEscaped());
}

// Arms the photo step: until Sub_TakeItemPhoto clears the flag, the next auction page read may
// supply a picture for the newest entry.
void BrowseList::awaitNewEntry()
{
    m_justLooking->navigate(placeholderAddress());
    m_photoPending = true;
}

void BrowseList::Sub_OpenAuctionPage(const QString& address, const QString& title)
{
    browserList_Add(title, address);
    emit auctionWanted(address);
}

void BrowseList::browserList_Add(const QString& title, const QString& address)
{
    // The picture address starts empty and is filled in later, if a photo turns up. Opening the
    // same auction twice gives two entries.
    m_entries.append({ QString(), title.isEmpty() ? noTitleText() : title, address });
}

// Only the first matching image counts, and it goes to the entry added last, so the entry must be
// in the list before its page is read.
void BrowseList::Sub_TakeItemPhoto(const DocumentSnapshot& document)
{
    if (!m_photoPending)
        return;
    for (const DocumentImage& image : document.images) {
        if (isPhoto(image)) {
            if (!m_entries.isEmpty())
                m_entries.last().imageAddress = image.src;
            break;
        }
    }
    // Runs even when no photo was found, so that the list still replaces the placeholder.
    GUI_updateBrowserList();
    m_photoPending = false;
}

QString BrowseList::pageText() const
{
    QString html = QStringLiteral("<ul>");
    // Entries are stored oldest first and walked backwards: A, then B, is shown as B, A.
    for (auto it = m_entries.crbegin(); it != m_entries.crend(); ++it) {
        html += QStringLiteral("<li><a href=") + WrittenPage::attribute(it->pageAddress)
            + QLatin1Char('>') + WrittenPage::text(it->title) + QStringLiteral("</a></li><br>");
        if (!it->imageAddress.isEmpty())
            html += QStringLiteral("<img width='100' border='1' src=")
                + WrittenPage::attribute(it->imageAddress) + QStringLiteral("><br><br>");
    }
    html += QStringLiteral("</ul><br>") + WrittenPage::linkStyle();
    return html;
}

void BrowseList::GUI_updateBrowserList()
{
    // Built when the blank page is ready, from the list as it stands then.
    m_writer->write(QStringLiteral("about:blank"), [this] { return pageText(); });
}

NavigationDecision BrowseList::brwJustLooking_BeforeNavigate2(const QString& address, bool topLevel)
{
    // Frames and the "Updating" placeholder load in place.
    if (!topLevel || address.contains(QLatin1String("updating"), Qt::CaseInsensitive))
        return NavigationDecision::Accept;
    // The page is the program's own and holds nothing but links: any other address it asks
    // for is a clicked entry.
    if (address == QLatin1String("about:blank") || isOwnPage(address))
        return NavigationDecision::Accept;
    if (!WebAddress::acceptOnlyWebPage(address, this))
        return NavigationDecision::Cancel;
    // The auction opens through the signal, and cancelling here keeps the list on screen.
    emit auctionWanted(address);
    return NavigationDecision::Cancel;
}
