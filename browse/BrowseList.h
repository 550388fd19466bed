#pragma once

#include <QObject>
#include <QString>

class frm_bwn2_NewMain;

// The "Just Looking" list of the auctions opened in this run.
class BrowseList : public QObject {
    Q_OBJECT
public:
    explicit BrowseList(frm_bwn2_NewMain& window);

    void Sub_OpenAuctionPage(const QString& address, const QString& title);
    void browserList_Add(const QString& title, const QString& address);
    void GUI_updateBrowserList();

public slots:
    void brwJustLooking_BeforeNavigate2(const QString& address, bool topLevel, bool* cancel);

private:
    frm_bwn2_NewMain& m_window;
};
