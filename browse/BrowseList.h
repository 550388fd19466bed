// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QObject>
#include <QString>

#include "shell/WebBrowser.h"

class PageWriter;
struct DocumentSnapshot;

// One auction opened from the results in this run.
struct BrowseEntry {
    QString imageAddress; // empty until the page's photo was found
    QString title;
    QString pageAddress;
};

// The "Just Looking" list of the auctions opened in this run, shown on its page. It alone knows
// whether the newest entry still waits for its photo.
class BrowseList : public QObject {
    Q_OBJECT
public:
    BrowseList(WebBrowser* justLooking, QObject* parent);

    // An auction of the results is about to open: the list page shows the placeholder, and the
    // next completed auction page gives its photo to the newest entry.
    void awaitNewEntry();
    // Adds an entry and asks for the page in the auction view. awaitNewEntry came first.
    void Sub_OpenAuctionPage(const QString& address, const QString& title);
    void browserList_Add(const QString& title, const QString& address);
    void GUI_updateBrowserList();
    // Whether the newest entry waits for its photo: from awaitNewEntry to the next photo step.
    bool photoPending() const { return m_photoPending; }
    // The photo step of a completed auction page: while a photo is pending, the page's item
    // photo becomes the newest entry's picture and the list page is rewritten.
    void Sub_TakeItemPhoto(const DocumentSnapshot& document);

    // Oldest first.
    const QList<BrowseEntry>& entries() const { return m_entries; }
    // The Just Looking page as it is written, newest entry first.
    QString pageText() const;

    static QString noTitleText();
    static QString placeholderAddress();

    // The Just Looking page's policy: a clicked entry opens in the auction view.
    NavigationDecision brwJustLooking_BeforeNavigate2(const QString& address, bool topLevel);

signals:
    // The auction is to be shown in the auction view.
    void auctionWanted(const QString& address);

private:
    WebBrowser* m_justLooking;
    QList<BrowseEntry> m_entries;
    PageWriter* m_writer;
    bool m_photoPending = false;
};
