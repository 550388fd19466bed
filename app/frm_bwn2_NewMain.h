// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/frm_bwn1_Help.h"
#include "app/frm_bwn1_Splash.h"

#include <QMainWindow>
#include <QPointer>

#include <memory>

class BrowseTab;
class KeywordList;
class LinkLabel;
class Mod_bwn1_Database;
class QFrame;
class QTabWidget;
class SearchTab;
class SiteConfig;
class ToolsTab;
class ViewTrackTab;
class WebBrowser;
class frm_bwn1_DBedit;
class NewItemsList;
class WatchNotifier;
class WatchRunner;
class WatchStore;
struct SupportPictures;

// The program's main window: the top line with its three links over the four tabs. What the
// tabs do lives in the tab widgets; this frame lays them out, runs the set-up order and keeps
// the window's state.
class frm_bwn2_NewMain : public QMainWindow {
    Q_OBJECT
public:
    enum MainTab { TabSearch = 0, TabBrowse = 1, TabViewTrack = 2, TabTools = 3 };

    frm_bwn2_NewMain(const SiteConfig& site, Mod_bwn1_Database& store, KeywordList& keywords,
        frm_bwn1_DBedit& searchEditor, QWidget* parent = nullptr);
    ~frm_bwn2_NewMain() override;

    // Set-up at load: fills every list and shows the window maximized. The normal (restored)
    // geometry is the saved one (QWidget::saveGeometry) when it is given and fits a screen,
    // else a size of its own in the middle of the screen.
    void Form_Load(const SupportPictures& pictures, const QString& savedCountry,
        bool viewSellersOtherItems, bool viewSellersFeedback,
        const QByteArray& savedGeometry = QByteArray());

    // Shows a main tab and runs its tab switching, as a click on it does.
    void showMainTab(MainTab tab);
    void lblAbout_Click();
    void lblHelp_Click();
    void lblEmail_Click();
    // The site's configuration was replaced: the tabs show what the new one offers.
    void siteConfigChanged();

    SearchTab* searchTab() const { return m_searchTab; }
    BrowseTab* browseTab() const { return m_browseTab; }
    ViewTrackTab* viewTrackTab() const { return m_viewTrackTab; }
    ToolsTab* toolsTab() const { return m_toolsTab; }
    // Watched search groups: their data, the background runs, the New list and the notes.
    WatchStore& watchStore() const { return *m_watchStore; }
    WatchRunner* watchRunner() const { return m_watchRunner; }
    NewItemsList* newItemsList() const { return m_newItems; }
    WatchNotifier* watchNotifier() const { return m_watchNotifier; }
    // Every embedded browser of the window.
    QList<WebBrowser*> browsers() const;

    // Minimum outer size of the normal window, in twips.
    static constexpr int minWidthTwips = 12600;
    static constexpr int minHeightTwips = 8430;

signals:
    // The window closes: the choices to keep are read now, while the tabs still live.
    void unloading();
    // The user chose other site addresses on the Tools tab.
    void siteProfileChosen(const QString& profileId);
    // The user chose the windows' language on the Tools tab.
    void languageChosen(const QString& code);
    // The user asked for a companion program; the window closes next.
    void handOverRequested(const QString& program);

protected:
    bool event(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    QFrame* buildTopLine();
    void setNormalGeometry(const QByteArray& savedGeometry);
    void setUpWatching(const SiteConfig& site, Mod_bwn1_Database& store);
    void Form_Resize();
    // The normal window's least outer size around a frame: the design's minimum, larger only
    // where the tabs' texts in the user's language need more room.
    QSize leastOuterSize(const QSize& frame) const;
    void Form_Unload();

    LinkLabel* m_lblEmail = nullptr;
    LinkLabel* m_lblAbout = nullptr;
    LinkLabel* m_lblHelp = nullptr;
    QTabWidget* m_tabs = nullptr;
    SearchTab* m_searchTab = nullptr;
    BrowseTab* m_browseTab = nullptr;
    ViewTrackTab* m_viewTrackTab = nullptr;
    ToolsTab* m_toolsTab = nullptr;
    std::unique_ptr<WatchStore> m_watchStore;
    WatchRunner* m_watchRunner = nullptr;
    NewItemsList* m_newItems = nullptr;
    WatchNotifier* m_watchNotifier = nullptr;

    QPointer<frm_bwn1_Splash> m_splash;
    QPointer<frm_bwn1_Help> m_help;
    bool m_inResize = false;
    bool m_maximizeAsked = false; // shown maximized, the manager's answer not yet seen
    bool m_unloaded = false;
};
