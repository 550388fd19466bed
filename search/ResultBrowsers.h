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

public slots:
    void brwResultBrowser_BeforeNavigate2(
        int index, const QString& address, bool topLevel, bool* cancel);
    void brwResultBrowser_NavigateComplete2(int index, const QString& address);
    void brwResultBrowser_DocumentComplete(int index, const QString& address);
    // After the toolbar acted on the current result browser.
    void tbrTabSearch_ButtonClick(const QString& key);

private:
    frm_bwn2_NewMain& m_window;
};
