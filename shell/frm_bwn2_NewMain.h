#pragma once

#include "query/SearchOptions.h"
#include "shell/frm_bwn1_Help.h"
#include "shell/frm_bwn1_Splash.h"

#include <QCursor>
#include <QHash>
#include <QIcon>
#include <QPointer>
#include <QWidget>

class QCheckBox;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class QTableWidget;
class QToolButton;

class AuctionTracker;
class AuctionView;
class BrowseList;
class KeywordBox;
class LinkLabel;
class NavigationToolbar;
class ResultBrowsers;
class SearchGroupPanel;
class SearchRunner;
class ToolsTab;
class WebBrowser;
class frm_bwn1_DBedit;

// The pictures and cursor of the program folder's "support" folder.
struct SupportPictures {
    QHash<QString, QIcon> browserNav; // "back", "forward", "stop", "refresh", "print"
    QIcon full;
    QIcon side;
    QCursor hand;

    // Loads every file; false with the file's path and the reason when one cannot be read.
    bool load(const QString& folder, QString* failedFile, QString* problem);
};

// The program's main window: four tabs carrying every tool of the program. Behaviour of each
// tab lives in the subsystem classes it creates (searchGroups(), searchRunner(), ...).
class frm_bwn2_NewMain : public QWidget {
    Q_OBJECT
public:
    enum MainTab { TabSearch = 0, TabBrowse = 1, TabViewTrack = 2, TabTools = 3 };
    enum BrowseMode { SideBrowse, FullBrowse };

    explicit frm_bwn2_NewMain(frm_bwn1_DBedit* searchEditor, QWidget* parent = nullptr);
    ~frm_bwn2_NewMain() override;

    // Set-up at load: fills every list and shows the window maximized. False when a file of
    // the support folder cannot be loaded (the user has been told; nothing is shown).
    bool Form_Load();

    void GUI_resizeBrowseTabs();
    void GUI_resizeResultTabs();
    // Shows a main tab and runs its tab switching, as a click on it does.
    void showMainTab(int index);
    void SSTabMain_Click(int previousTab = -1);
    void optWinSideBrowse_Click();
    void optWinFullBrowse_Click();
    BrowseMode browseMode() const { return m_browseMode; }
    void lblAbout_Click();
    void lblHelp_Click();

    frm_bwn1_DBedit* searchEditor() const { return m_searchEditor; }
    frm_bwn1_Help* helpWindow() const { return m_help; }
    SearchGroupPanel* searchGroups() const { return m_searchGroups; }
    KeywordBox* keywordBox() const { return m_keywordBox; }
    SearchRunner* searchRunner() const { return m_searchRunner; }
    ResultBrowsers* resultBrowsers() const { return m_resultBrowsers; }
    BrowseList* browseList() const { return m_browseList; }
    AuctionView* auctionView() const { return m_auctionView; }
    AuctionTracker* auctionTracker() const { return m_auctionTracker; }
    ToolsTab* toolsTab() const { return m_toolsTab; }
    const SupportPictures& pictures() const { return m_pictures; }
    // Every embedded browser of the window.
    QList<WebBrowser*> browsers() const;

    // Minimum outer size of the normal window, in twips.
    static constexpr int minWidthTwips = 12600;
    static constexpr int minHeightTwips = 8430;

    // State shared by the tabs.
    SearchOptions m_singleSearchOptions;
    bool m_signInNoticeShown = false;
    QString m_currentAuctionURL; // the current auction address
    bool m_pendingImage = false; // the pending image flag

    // Top line.
    QFrame* Frame6;
    LinkLabel* lblEmail;
    LinkLabel* lblAbout;
    LinkLabel* lblHelp;

    QTabWidget* SSTabMain;

    // "  Search"
    QLabel* Label12;
    QGroupBox* frameEbayCountry;
    QComboBox* cboEbayCountry;
    QTabWidget* SSTabSearch;
    //   "Single Search"
    QLabel* lblSite;
    QComboBox* cboSite;
    QLabel* lblEbayCat;
    QComboBox* cboEbayCat;
    LinkLabel* lblCatLookup;
    QLabel* lblKeywords;
    QComboBox* cboKeywords;
    LinkLabel* lblEditKeywords;
    QPushButton* cmdQuickSearch;
    QPushButton* cmdEditSrchOptsSingle;
    QPushButton* cmdSaveSingleSearch;
    //   both search tabs: index 0 "Single Search", index 1 "Mulitiple Search"
    QGroupBox* frameGlobalOptions[2];
    QComboBox* cboRecordsPerPage[2];
    QComboBox* cboSortProperty[2];
    QCheckBox* CheckSearchCompleted[2];
    //   "Mulitiple Search"
    QPushButton* cmdSearch;
    QGroupBox* frameSearchGroups;
    QComboBox* cboSearchCat;
    QPushButton* cmdAddCategory;
    QPushButton* cmdEditCategory;
    QPushButton* cmdDeleteCategory;
    QGroupBox* frameSearchText;
    QListWidget* lstSearchPhrases;
    QPlainTextEdit* Text1;
    QPushButton* cmdAddPhrase;
    QPushButton* cmdEditPhrase;
    QPushButton* cmdDeletePhrase;

    // "  Browse"
    NavigationToolbar* tbrTabSearch;
    QCheckBox* chkOpenAuctionInBrowser;
    QTabWidget* SSTab1;
    WebBrowser* brwResultBrowser[10];

    // "  View && Track"
    QWidget* pageViewTrack;
    NavigationToolbar* tbrTabBrowse;
    QLabel* Label2;
    QLabel* lblAuctionTitle;
    QPushButton* cmdTrackAuction;
    QFrame* Frame9;
    QToolButton* optWinSideBrowse;
    QToolButton* optWinFullBrowse;
    QGroupBox* frameViewSellers;
    QCheckBox* chkViewOther[2];
    QTabWidget* SSTab3;
    WebBrowser* brwJustLooking;
    QWidget* pageTracking;
    QLabel* lblAuctionItems;
    QTableWidget* flexGridAuctionTrack;
    QGroupBox* frameTrackAuctions;
    QToolButton* cmdViewAuction;
    QPushButton* cmdAddAuction;
    QPushButton* cmdDeleteAuction;
    WebBrowser* brwTracking;
    QPushButton* cmdDeleteTrkAuction;
    QTabWidget* SSTab2;
    LinkLabel* Label9[6];
    WebBrowser* brwAuctionItem[3];

    // "Tools"
    QWidget* pageTools;
    QGroupBox* frameShortcuts;
    LinkLabel* lblAucShortcuts[5];
    QGroupBox* frameUserCheck;
    QLabel* lblUserName;
    QLineEdit* txtUserNameCheck;
    QPushButton* Command16;
    QGroupBox* frameImportExport;
    QPushButton* cmdDataImport;
    QPushButton* cmdDataExport;
    WebBrowser* brwTools;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void buildTopLine();
    QWidget* buildSearchTab();
    QWidget* buildSingleSearchTab();
    QWidget* buildMultipleSearchTab();
    QGroupBox* buildGlobalOptions(int index, QWidget* parent);
    QWidget* buildBrowseTab();
    QWidget* buildViewTrackTab();
    QWidget* buildToolsTab();
    void createControllers();
    void connectControls();
    void showBusyWhileLoading(QTabWidget* tabs, int index, WebBrowser* browser);
    void Form_Resize();
    void layoutTrackingTab();
    void Form_Unload();

    frm_bwn1_DBedit* m_searchEditor;
    QPointer<frm_bwn1_Splash> m_splash;
    QPointer<frm_bwn1_Help> m_help;
    SupportPictures m_pictures;
    BrowseMode m_browseMode = SideBrowse;
    bool m_inResize = false;
    bool m_unloaded = false;

    SearchGroupPanel* m_searchGroups = nullptr;
    KeywordBox* m_keywordBox = nullptr;
    SearchRunner* m_searchRunner = nullptr;
    ResultBrowsers* m_resultBrowsers = nullptr;
    BrowseList* m_browseList = nullptr;
    AuctionView* m_auctionView = nullptr;
    AuctionTracker* m_auctionTracker = nullptr;
    ToolsTab* m_toolsTab = nullptr;
};
