// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QObject>
#include <QString>

#include "shell/WebBrowser.h"

class PageWriter;
struct ViewTrackControls;
struct DocumentSnapshot;

// One auction opened from the results in this run.
struct BrowseEntry {
    QString imageAddress; // empty until the page's photo was found
    QString title;
    QString pageAddress;
};

// The "Just Looking" list of the auctions opened in this run.
class BrowseList : public QObject {
    Q_OBJECT
public:
    BrowseList(ViewTrackControls& ui, QObject* parent);

    // Adds an entry and shows the page in the auction browser. The caller has selected the tabs,
    // set the current auction address, shown the placeholder and set the pending image flag.
    void Sub_OpenAuctionPage(const QString& address, const QString& title);
    void browserList_Add(const QString& title, const QString& address);
    void GUI_updateBrowserList();
    // The photo step of a completed auction page: while the pending image flag is set, the
    // page's item photo becomes the newest entry's picture and the list page is rewritten.
    void Sub_TakeItemPhoto(const DocumentSnapshot& document);

    // Oldest first.
    const QList<BrowseEntry>& entries() const { return m_entries; }
    // The Just Looking page as it is written, newest entry first.
    QString pageText() const;

    static QString noTitleText();
    static QString placeholderAddress();

    // The Just Looking page's policy: a clicked entry opens in the auction view.
    NavigationDecision brwJustLooking_BeforeNavigate2(const QString& address, bool topLevel);

private:
    ViewTrackControls& m_ui;
    QList<BrowseEntry> m_entries;
    PageWriter* m_writer;
};
