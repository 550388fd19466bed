#pragma once

#include <QObject>
#include <QString>

class frm_bwn2_NewMain;

// The ten result browsers of the "  Browse" tab: which links they follow and which they hand to
// the auction view.
class ResultBrowsers : public QObject {
    Q_OBJECT
public:
    explicit ResultBrowsers(frm_bwn2_NewMain& window);

    // What a result browser does with an address; the first rule that matches decides.
    enum class Rule {
        Promotion, // dropped
        EbayItem, // auction view, or the system's browser when the user asks for it
        HalfItem, // auction view
        OtherSiteItem, // Amazon or Yahoo item: auction view
        Follow, // loads in the result browser itself
    };
    static Rule Func_ClassifyAddress(const QString& address);

public slots:
    void brwResultBrowser_BeforeNavigate2(
        int index, const QString& address, bool topLevel, bool* cancel);
    void brwResultBrowser_NavigateComplete2(int index, const QString& address);
    void brwResultBrowser_DocumentComplete(int index, const QString& address);
    // After the toolbar acted on the current result browser.
    void tbrTabSearch_ButtonClick(const QString& key);

signals:
    // A result page's auction was handed to the browse list with this title.
    void auctionOpened(const QString& address, const QString& title);

private:
    // Shows the auction of the address on "  View && Track", titled with the text of the link
    // that was clicked in result browser index.
    void openAuction(int index, const QString& address);

    frm_bwn2_NewMain& m_window;
};
