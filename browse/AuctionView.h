#pragma once

#include <QObject>
#include <QString>

class frm_bwn2_NewMain;
struct DocumentSnapshot;

// The auction browser with the seller's pages beside it, its toolbar, the six jump links and
// the e-mail link of the top line.
class AuctionView : public QObject {
    Q_OBJECT
public:
    explicit AuctionView(frm_bwn2_NewMain& window);

    // The seller's pages of a user id on the current country's hosts.
    static QString sellerOtherItemsURL(const QString& userId);
    static QString sellerFeedbackURL(const QString& userId);
    // The seller search of a completed auction page, then the browse list's photo step when
    // the page completed while the pending image flag was set.
    void Sub_ReadAuctionPage(const DocumentSnapshot& document, bool photoStep = true);

public slots:
    void brwAuctionItem_DocumentComplete(int index, const QString& address);
    void brwAuctionItem_NavigateComplete2(int index, const QString& address);
    void chkViewOther_Click(int index);
    void Label9_Click(int index);
    // After the toolbar acted on the selected auction browser.
    void tbrTabBrowse_ButtonClick(const QString& key);
    void lblEmail_Click();

private:
    frm_bwn2_NewMain& m_window;
};
