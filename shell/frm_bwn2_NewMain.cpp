/*
 * Builds the main window and its tabs in code and wires the widgets to the controller objects that
 * do the work behind them. The constructor creates the widgets first, then the controllers, which
 * are handed the window itself, and then the connections between the two. Form_Load has to follow
 * as a second stage: it reads the pictures, fills the lists, shows the window and returns false if
 * a picture cannot be read. From then on Form_Resize lays out the tabs by hand from the window's
 * outer size, with design measures in twips turned into pixels. Closing the window runs
 * Form_Unload, which saves the settings once.
 */
#include "shell/frm_bwn2_NewMain.h"

#include "browse/AuctionTracker.h"
#include "browse/AuctionView.h"
#include "browse/BrowseList.h"
#include "manage/KeywordBox.h"
#include "manage/SearchGroupPanel.h"
#include "manage/frm_bwn1_DBedit.h"
#include "search/ResultBrowsers.h"
#include "search/SearchRunner.h"
#include "shell/AppSettings.h"
#include "shell/LinkLabel.h"
#include "shell/Mod_bwn1_Program_Startup.h"
#include "shell/NavigationToolbar.h"
#include "shell/ProgramFolder.h"
#include "shell/ProgramInfo.h"
#include "shell/ShellResources.h"
#include "shell/Twips.h"
#include "shell/WebBrowser.h"
#include "shell/frm_bwn1_About.h"
#include "shell/frm_bwn1_Help.h"
#include "shell/frm_bwn1_Splash.h"
#include "tools/ToolsTab.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFile>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Widths and x positions go through px, heights and y positions through py: the two directions are
// converted separately, so a value sent through the wrong one can come out at another scale.
int px(int twips)
{
    return Twips::toPixelsX(twips);
}
int py(int twips)
{
    return Twips::toPixelsY(twips);
}

// Design positions of the "  View && Track" tab, in twips.
constexpr int browseLeft = 100;
// The button strip takes the first 660 twips of the page and the two captions start there, so 900
// leaves them 240 twips above the tab widgets. A taller strip needs both numbers moved.
constexpr int browseTop = 900;
constexpr int sidePanelWidth = 3900;
// Out of view: controls kept working below the visible part of their tab.
constexpr int outOfViewTop = 15000;

// Returns a null pixmap on failure and only then writes to problem, so callers test the pixmap and
// not the text. A missing file gets a fixed text; a file that exists but cannot be decoded gets
// the reader's own reason.
QPixmap loadPicture(const QString& path, QString* problem)
{
    // The support pictures end in .ji, which is no usual image suffix; the reader then finds the
    // format from the file's contents.
    QImageReader reader(path);
    const QImage image = reader.read();
    if (image.isNull()) {
        *problem = QFile::exists(path) ? reader.errorString() : QStringLiteral("File not found.");
        return QPixmap();
    }
    return QPixmap::fromImage(image);
}

// The hot spot of a .cur file: its first directory entry carries it where an icon keeps its
// planes and bit count.
QPoint cursorHotSpot(const QString& path)
{
    QFile file(path);
    // A file that cannot be opened, or is too short, gives the point (0, 0), so the cursor would
    // point with its top left corner instead of failing to load.
    if (!file.open(QIODevice::ReadOnly))
        return QPoint();
    // The 22 bytes are the 6-byte file header and the first 16-byte directory entry.
    const QByteArray head = file.read(22);
    if (head.size() < 22)
        return QPoint();
    // Reads a 16-bit number with the low byte first: the bytes 0x0A 0x01 give 10 + 256 = 266. The
    // casts to quint8 matter because char may be signed, and a byte from 0x80 up would otherwise
    // count as negative.
    auto word = [&head](int at) {
        return int(quint8(head.at(at))) | (int(quint8(head.at(at + 1))) << 8);
    };
    // The hot spot's x and y stand 4 and 6 bytes into the entry, which starts at byte 6: hence 10
    // and 12.
    return QPoint(word(10), word(12));
}

// Only ties the label to its field, which also gives assistive tools a name for the field; the
// caller still has to place both in a layout.
QLabel* buddyLabel(const QString& text, QWidget* buddy, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setBuddy(buddy);
    return label;
}

}

// Stops at the first picture that fails, with its full path in failedFile and the reason in
// problem. Pictures read before that stay in the members, so after false the object may be partly
// filled.
bool SupportPictures::load(const QString& folder, QString* failedFile, QString* problem)
{
    const QString base = folder + QStringLiteral("/support/");
    // A list of pairs keeps the reading order fixed, so with several files missing it is the first
    // one here that gets reported. The first half of a pair is the key under which the icon is
    // kept in browserNav.
    const QList<QPair<QString, QString>> nav {
        { QStringLiteral("back"), QStringLiteral("nav_left.ji") },
        { QStringLiteral("forward"), QStringLiteral("nav_right.ji") },
        { QStringLiteral("stop"), QStringLiteral("nav_stop.ji") },
        { QStringLiteral("refresh"), QStringLiteral("nav_refresh.ji") },
        { QStringLiteral("print"), QStringLiteral("nav_print.ji") },
    };
    // Returns false itself so that a caller can return its result directly; loadPicture has
    // already filled in problem by then.
    auto fail = [&](const QString& file) {
        *failedFile = base + file;
        return false;
    };
    for (const auto& [key, file] : nav) {
        const QPixmap pixmap = loadPicture(base + file, problem);
        if (pixmap.isNull())
            return fail(file);
        browserNav.insert(key, QIcon(pixmap));
    }
    QPixmap pixmap = loadPicture(base + QStringLiteral("win.ji"), problem);
    if (pixmap.isNull())
        return fail(QStringLiteral("win.ji"));
    full = QIcon(pixmap);
    pixmap = loadPicture(base + QStringLiteral("win_side.ji"), problem);
    if (pixmap.isNull())
        return fail(QStringLiteral("win_side.ji"));
    side = QIcon(pixmap);
    const QString cursorFile = base + QStringLiteral("hand.cur");
    pixmap = loadPicture(cursorFile, problem);
    if (pixmap.isNull())
        return fail(QStringLiteral("hand.cur"));
    // The image reader delivers the picture without its hot spot, so the same file is read a
    // second time for it. The point comes from the first directory entry and fits as long as that
    // entry describes the picture the reader returned, as in a file with one image.
    const QPoint hot = cursorHotSpot(cursorFile);
    hand = QCursor(pixmap, hot.x(), hot.y());
    return true;
}

// Takes over searchEditor: Form_Unload or the destructor deletes it, so the caller must not.
// Nothing is shown here, and the lists for sorting and the pictures are still missing until
// Form_Load has run.
frm_bwn2_NewMain::frm_bwn2_NewMain(frm_bwn1_DBedit* searchEditor, QWidget* parent)
    : QWidget(parent)
    , m_searchEditor(searchEditor)
{
    setObjectName(QStringLiteral("frm_bwn2_NewMain"));
    setWindowTitle(ProgramInfo::title());
    ShellResources::init();

    buildTopLine();
    SSTabMain = new QTabWidget(this);
    SSTabMain->setObjectName(QStringLiteral("SSTabMain"));
    // The order of these calls sets the tab indexes that showMainTab and SSTabMain_Click compare
    // with TabSearch and TabBrowse, so a new tab in front of them shifts both.
    SSTabMain->addTab(buildSearchTab(), QStringLiteral("  Search"));
    SSTabMain->addTab(buildBrowseTab(), QStringLiteral("  Browse"));
    // A tab caption takes a single "&" as the mark of a shortcut key; the doubled one shows as one
    // "&".
    SSTabMain->addTab(buildViewTrackTab(), QStringLiteral("  View && Track"));
    SSTabMain->addTab(buildToolsTab(), QStringLiteral("Tools"));
    SSTabMain->move(px(100), py(330));
    // Frame6 was created before the tab widget and would lie beneath it where the two overlap,
    // with its links covered.
    Frame6->raise();

    // The order is fixed: the controllers receive a window whose widgets exist, and
    // connectControls needs both the widgets and the controllers as valid pointers.
    createControllers();
    connectControls();
    setTabOrder(lblHelp, SSTabMain);

    // The normal window's minimum size also has a floor the window manager knows of.
    setMinimumSize(px(minWidthTwips) / 2, py(minHeightTwips) / 2);
}

// Covers a window that is destroyed without having been closed. After a close, Form_Unload has
// already deleted the editor and set its pointer to null, and deleting null does nothing.
frm_bwn2_NewMain::~frm_bwn2_NewMain()
{
    delete m_searchEditor;
    delete m_splash;
    delete m_help;
}

void frm_bwn2_NewMain::buildTopLine()
{
    Frame6 = new QFrame(this);
    Frame6->setObjectName(QStringLiteral("Frame6"));
    lblEmail = new LinkLabel(QStringLiteral("Email Questions & Feedback ..."), Frame6);
    lblAbout = new LinkLabel(QStringLiteral("About ..."), Frame6);
    lblHelp = new LinkLabel(QStringLiteral("Help ..."), Frame6);
    auto* row = new QHBoxLayout(Frame6);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(px(300));
    row->addWidget(lblEmail);
    row->addWidget(lblAbout);
    row->addWidget(lblHelp);
    // No layout manages the frame itself, so it has to be told to take the size its links need.
    Frame6->adjustSize();
    // The x position is provisional, since Form_Resize moves the frame to the right edge. The y
    // position set here stays, because Form_Resize passes it back unchanged.
    Frame6->move(0, py(30));
}

QWidget* frm_bwn2_NewMain::buildSearchTab()
{
    // The page has no parent yet; addTab takes ownership of it. The same holds for the pages of
    // the other tab functions.
    auto* page = new QWidget;
    Label12 = new QLabel(QStringLiteral("My eBay Searches"), page);
    QFont heading = Label12->font();
    // Scaled from the current font, so the heading follows the user's setting: 10 points become
    // 14.
    heading.setPointSizeF(heading.pointSizeF() * 1.4);
    heading.setBold(true);
    Label12->setFont(heading);
    auto* line = new QFrame(page);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);

    frameEbayCountry = new QGroupBox(QStringLiteral("eBay Country:"), page);
    cboEbayCountry = new QComboBox(frameEbayCountry);
    cboEbayCountry->setObjectName(QStringLiteral("cboEbayCountry"));
    cboEbayCountry->addItems(AppSettings::countries());
    // Filling an empty combo box selects its first entry. Going back to -1 means that choosing a
    // country in Form_Load, even the first, is a change of index and so reaches
    // cboEbayCountry_Click.
    cboEbayCountry->setCurrentIndex(-1);
    cboEbayCountry->setAccessibleName(QStringLiteral("eBay Country"));
    auto* countryBox = new QHBoxLayout(frameEbayCountry);
    countryBox->addWidget(cboEbayCountry);

    SSTabSearch = new QTabWidget(page);
    SSTabSearch->setObjectName(QStringLiteral("SSTabSearch"));
    SSTabSearch->addTab(buildSingleSearchTab(), QStringLiteral("Single Search"));
    SSTabSearch->addTab(buildMultipleSearchTab(), QStringLiteral("Mulitiple Search"));
    // An empty page that Form_Load hides by its index, 2; a tab inserted before it would be hidden
    // in its place.
    SSTabSearch->addTab(new QWidget, QStringLiteral("Tab 2"));
    SSTabSearch->setFixedSize(px(10800), py(5700));

    auto* top = new QGridLayout(page);
    top->setContentsMargins(px(150), py(60), px(150), py(60));
    auto* headingBox = new QVBoxLayout;
    headingBox->addWidget(Label12);
    headingBox->addWidget(line);
    top->addLayout(headingBox, 0, 0, Qt::AlignBottom);
    top->addWidget(frameEbayCountry, 0, 1, Qt::AlignRight);
    top->addWidget(SSTabSearch, 1, 0, 1, 2, Qt::AlignLeft | Qt::AlignTop);
    // Column 2 and row 2 hold nothing. Their stretch takes up the spare room, so the search tabs,
    // which have a fixed size, stay at the top left when the window grows.
    top->setColumnStretch(2, 1);
    top->setRowStretch(2, 1);
    return page;
}

// Called once for each kind of search, with index 0 for the single and 1 for the multiple search.
// The index picks the slot in the member arrays, so a second call with the same one would lose the
// pointers to the first set. The sort box stays empty until Form_Load fills it.
QGroupBox* frm_bwn2_NewMain::buildGlobalOptions(int index, QWidget* parent)
{
    auto* frame = new QGroupBox(QStringLiteral("Global Search Options"), parent);
    frameGlobalOptions[index] = frame;
    cboRecordsPerPage[index] = new QComboBox(frame);
    // Form_Load selects index 1, that is 50 records; a value added before it would change that
    // starting choice.
    cboRecordsPerPage[index]->addItems({ QStringLiteral("25"), QStringLiteral("50"),
        QStringLiteral("75"), QStringLiteral("100"), QStringLiteral("200") });
    cboSortProperty[index] = new QComboBox(frame);
    CheckSearchCompleted[index] = new QCheckBox(QStringLiteral("Completed Auctions"), frame);
    auto* grid = new QGridLayout(frame);
    grid->addWidget(
        buddyLabel(QStringLiteral("# Records:"), cboRecordsPerPage[index], frame), 0, 0);
    grid->addWidget(cboRecordsPerPage[index], 0, 1);
    grid->addWidget(buddyLabel(QStringLiteral("Sort by:"), cboSortProperty[index], frame), 1, 0);
    grid->addWidget(cboSortProperty[index], 1, 1);
    grid->addWidget(CheckSearchCompleted[index], 2, 0, 1, 2);
    grid->setColumnStretch(1, 1);
    return frame;
}

QWidget* frm_bwn2_NewMain::buildSingleSearchTab()
{
    auto* page = new QWidget;
    // No setTabOrder call is made for this page, so the Tab key visits the fields in the order
    // they are created here, whatever their place in the grid.
    cboSite = new QComboBox(page);
    cboSite->setObjectName(QStringLiteral("cboSite"));
    cboEbayCat = new QComboBox(page);
    cboEbayCat->setObjectName(QStringLiteral("cboEbayCat"));
    cboEbayCat->setEditable(true);
    // Without this, pressing Enter would add the typed text to the list. The entries are left to
    // the code that fills the box, and the same goes for cboKeywords below.
    cboEbayCat->setInsertPolicy(QComboBox::NoInsert);
    lblCatLookup = new LinkLabel(QStringLiteral("Lookup eBay Category ..."), page);
    cboKeywords = new QComboBox(page);
    cboKeywords->setObjectName(QStringLiteral("cboKeywords"));
    cboKeywords->setEditable(true);
    cboKeywords->setInsertPolicy(QComboBox::NoInsert);
    cboKeywords->setMaxVisibleItems(15);
    lblEditKeywords = new LinkLabel(QStringLiteral("Edit List ..."), page);
    cmdQuickSearch = new QPushButton(QStringLiteral("Search"), page);
    cmdEditSrchOptsSingle = new QPushButton(QStringLiteral("View All Search Options ..."), page);
    cmdSaveSingleSearch = new QPushButton(QStringLiteral("Save this Search..."), page);
    lblSite = buddyLabel(QStringLiteral("Type of Search:"), cboSite, page);
    lblEbayCat = buddyLabel(QStringLiteral("Category:"), cboEbayCat, page);
    lblKeywords = buddyLabel(QStringLiteral("Search Keywords:"), cboKeywords, page);

    auto* grid = new QGridLayout(page);
    grid->setContentsMargins(px(200), py(150), px(200), py(150));
    grid->setVerticalSpacing(py(90));
    grid->addWidget(lblSite, 0, 0);
    grid->addWidget(cboSite, 1, 0);
    grid->addWidget(lblEbayCat, 0, 1);
    auto* catRow = new QHBoxLayout;
    catRow->addWidget(cboEbayCat, 1);
    catRow->addWidget(lblCatLookup);
    grid->addLayout(catRow, 1, 1);
    auto* keywordHead = new QHBoxLayout;
    keywordHead->addWidget(lblKeywords);
    keywordHead->addStretch();
    keywordHead->addWidget(lblEditKeywords);
    grid->addLayout(keywordHead, 2, 0, 1, 2);
    auto* keywordRow = new QHBoxLayout;
    keywordRow->addWidget(cboKeywords, 1);
    keywordRow->addWidget(cmdQuickSearch);
    grid->addLayout(keywordRow, 3, 0, 1, 2);
    auto* options = new QVBoxLayout;
    options->addWidget(cmdEditSrchOptsSingle);
    options->addWidget(cmdSaveSingleSearch);
    options->addStretch();
    grid->addLayout(options, 4, 0, Qt::AlignTop);
    grid->addWidget(buildGlobalOptions(0, page), 4, 1);
    grid->setColumnStretch(0, 1);
    grid->setColumnStretch(1, 1);
    // Row 5 is empty and takes the spare height, which keeps the fields together at the top.
    grid->setRowStretch(5, 1);
    return page;
}

QWidget* frm_bwn2_NewMain::buildMultipleSearchTab()
{
    auto* page = new QWidget;
    cmdSearch = new QPushButton(QStringLiteral("Search"), page);
    frameSearchGroups = new QGroupBox(QStringLiteral("Search Groups"), page);
    cboSearchCat = new QComboBox(frameSearchGroups);
    cboSearchCat->setObjectName(QStringLiteral("cboSearchCat"));
    cboSearchCat->setAccessibleName(QStringLiteral("Search Groups"));
    cmdAddCategory = new QPushButton(QStringLiteral("Add"), frameSearchGroups);
    cmdEditCategory = new QPushButton(QStringLiteral("Edit"), frameSearchGroups);
    cmdDeleteCategory = new QPushButton(QStringLiteral("Delete"), frameSearchGroups);
    auto* groupRow = new QHBoxLayout(frameSearchGroups);
    groupRow->addWidget(cboSearchCat, 1);
    groupRow->addWidget(cmdAddCategory);
    groupRow->addWidget(cmdEditCategory);
    groupRow->addWidget(cmdDeleteCategory);

    frameSearchText = new QGroupBox(QStringLiteral("Search Text && Options"), page);
    lstSearchPhrases = new QListWidget(frameSearchText);
    lstSearchPhrases->setObjectName(QStringLiteral("lstSearchPhrases"));
    lstSearchPhrases->setAccessibleName(QStringLiteral("Search Text and Options"));
    // Text1 beside the list numbers its rows and asks for one fixed line height, so the rows need
    // a common height too.
    lstSearchPhrases->setUniformItemSizes(true);
    lstSearchPhrases->setFrameShape(QFrame::StyledPanel);
    // A read-only text box stripped of frame, focus, scroll bars and background, so that it looks
    // like a bare column of numbers to the left of the phrases and the Tab key passes it by.
    Text1 = new QPlainTextEdit(frameSearchText);
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->setReadOnly(true);
    Text1->setFrameShape(QFrame::NoFrame);
    Text1->setFocusPolicy(Qt::NoFocus);
    Text1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Text1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Text1->setBackgroundVisible(false);
    Text1->viewport()->setAutoFillBackground(false);
    Text1->setAccessibleName(QStringLiteral("Phrase numbers"));
    QStringList numbers;
    // Ten numbers, matching the ten result browsers that buildBrowseTab creates.
    for (int i = 1; i <= 10; ++i)
        numbers << QString::number(i);
    Text1->setPlainText(numbers.join(QLatin1Char('\n')));
    {
        // Alignment and line height belong to a text block, and setPlainText has made each number
        // a block of its own. The text must therefore be in place first, and the whole document
        // selected, or only one block would get the format.
        QTextCursor all(Text1->document());
        all.select(QTextCursor::Document);
        QTextBlockFormat right;
        right.setAlignment(Qt::AlignRight);
        // Measured with the list's font and not with Text1's own, because the numbers are to keep
        // pace with the list's rows: a font 15 pixels high asks for lines of 17.
        right.setLineHeight(
            QFontMetrics(lstSearchPhrases->font()).height() + 2, QTextBlockFormat::FixedHeight);
        all.mergeBlockFormat(right);
        Text1->document()->setDocumentMargin(2);
    }
    // The widest number is 10, so measuring "100" leaves one digit of slack. With digits 7 pixels
    // wide the column becomes 21 + 8 = 29 pixels.
    Text1->setFixedWidth(QFontMetrics(Text1->font()).horizontalAdvance(QStringLiteral("100")) + 8);
    cmdAddPhrase = new QPushButton(QStringLiteral("Add"), frameSearchText);
    cmdEditPhrase = new QPushButton(QStringLiteral("Edit"), frameSearchText);
    cmdDeletePhrase = new QPushButton(QStringLiteral("Delete"), frameSearchText);
    auto* phrases = new QGridLayout(frameSearchText);
    phrases->addWidget(Text1, 0, 0);
    phrases->addWidget(lstSearchPhrases, 0, 1);
    auto* phraseButtons = new QVBoxLayout;
    phraseButtons->addWidget(cmdAddPhrase);
    phraseButtons->addWidget(cmdEditPhrase);
    phraseButtons->addWidget(cmdDeletePhrase);
    phraseButtons->addStretch();
    phrases->addLayout(phraseButtons, 0, 2);

    auto* grid = new QGridLayout(page);
    grid->setContentsMargins(px(150), py(100), px(150), py(100));
    grid->addWidget(frameSearchGroups, 0, 0);
    grid->addWidget(cmdSearch, 0, 1, Qt::AlignBottom | Qt::AlignLeft);
    grid->addWidget(frameSearchText, 1, 0);
    grid->addWidget(buildGlobalOptions(1, page), 1, 1, Qt::AlignTop);
    grid->setColumnStretch(0, 3);
    grid->setColumnStretch(1, 2);
    return page;
}

QWidget* frm_bwn2_NewMain::buildBrowseTab()
{
    auto* page = new QWidget;
    tbrTabSearch = new NavigationToolbar(page);
    tbrTabSearch->setObjectName(QStringLiteral("tbrTabSearch"));
    tbrTabSearch->setAccessibleName(QStringLiteral("Result page navigation"));
    chkOpenAuctionInBrowser
        = new QCheckBox(QStringLiteral("Open Auctions in Default Windows Browser"), page);
    auto* top = new QWidget(page);
    auto* row = new QHBoxLayout(top);
    row->setContentsMargins(px(100), 0, 0, 0);
    row->addWidget(tbrTabSearch);
    row->addSpacing(px(400));
    row->addWidget(chkOpenAuctionInBrowser);
    row->addStretch();
    // The page has no layout of its own, so the strip is placed by hand. It ends at 480 twips,
    // just above the result tabs at 500; their size comes later from GUI_resizeResultTabs.
    top->setGeometry(0, 0, px(12000), py(480));

    SSTab1 = new QTabWidget(page);
    SSTab1->setObjectName(QStringLiteral("SSTab1"));
    SSTab1->setUsesScrollButtons(true);
    for (int i = 0; i < 10; ++i) {
        auto* tab = new QWidget;
        brwResultBrowser[i] = new WebBrowser(tab);
        brwResultBrowser[i]->setObjectName(QStringLiteral("brwResultBrowser%1").arg(i));
        brwResultBrowser[i]->setAccessibleName(QStringLiteral("Search results %1").arg(i + 1));
        auto* fill = new QVBoxLayout(tab);
        fill->setContentsMargins(px(60), py(60), px(60), py(60));
        fill->addWidget(brwResultBrowser[i]);
        SSTab1->addTab(tab, QStringLiteral("Tab %1").arg(i + 1));
        // The pages are added in loop order, so i is also the tab's index. Inserting or moving a
        // tab later would put the busy mark on the wrong one.
        showBusyWhileLoading(SSTab1, i, brwResultBrowser[i]);
    }
    SSTab1->move(px(100), py(500));
    // The toolbar gets a function instead of a browser, so its target can follow the tab in front.
    // The bounds turn the -1 of a tab widget without a current tab into 0 and keep the index
    // inside the array.
    tbrTabSearch->setTarget(
        [this] { return brwResultBrowser[qBound(0, SSTab1->currentIndex(), 9)]; });
    return page;
}

QWidget* frm_bwn2_NewMain::buildViewTrackTab()
{
    // Kept as a member because GUI_resizeBrowseTabs needs the page's real height.
    pageViewTrack = new QWidget;
    QWidget* page = pageViewTrack;
    tbrTabBrowse = new NavigationToolbar(page);
    tbrTabBrowse->setObjectName(QStringLiteral("tbrTabBrowse"));
    tbrTabBrowse->setAccessibleName(QStringLiteral("Auction page navigation"));
    cmdTrackAuction = new QPushButton(QStringLiteral("Track Auction"), page);
    Frame9 = new QFrame(page);
    optWinSideBrowse = new QToolButton(Frame9);
    optWinFullBrowse = new QToolButton(Frame9);
    // An exclusive group makes the two checkable tool buttons act like radio buttons: checking one
    // unchecks the other, and clicking the checked one leaves it checked, so one mode stays
    // chosen.
    auto* modes = new QButtonGroup(this);
    for (QToolButton* b : { optWinSideBrowse, optWinFullBrowse }) {
        b->setCheckable(true);
        b->setAutoRaise(false);
        b->setIconSize(QSize(32, 24));
        // A tool button accepts focus from the Tab key only; this lets a click give it focus too,
        // as with the push buttons beside it.
        b->setFocusPolicy(Qt::StrongFocus);
        modes->addButton(b);
    }
    modes->setExclusive(true);
    optWinSideBrowse->setAccessibleName(QStringLiteral("Side browse mode"));
    optWinSideBrowse->setToolTip(QStringLiteral("Side browse mode"));
    optWinFullBrowse->setAccessibleName(QStringLiteral("Full browse mode"));
    optWinFullBrowse->setToolTip(QStringLiteral("Full browse mode"));
    auto* modeRow = new QHBoxLayout(Frame9);
    modeRow->setContentsMargins(0, 0, 0, 0);
    modeRow->setSpacing(2);
    modeRow->addWidget(optWinSideBrowse);
    modeRow->addWidget(optWinFullBrowse);

    frameViewSellers = new QGroupBox(QStringLiteral("View Seller's ... "), page);
    chkViewOther[0] = new QCheckBox(QStringLiteral("Other Items"), frameViewSellers);
    chkViewOther[1] = new QCheckBox(QStringLiteral("Feedback"), frameViewSellers);
    auto* sellers = new QHBoxLayout(frameViewSellers);
    sellers->setContentsMargins(px(100), 0, px(100), 0);
    sellers->addWidget(chkViewOther[0]);
    sellers->addWidget(chkViewOther[1]);

    auto* strip = new QWidget(page);
    auto* row = new QHBoxLayout(strip);
    row->setContentsMargins(px(100), 0, px(100), 0);
    row->addWidget(tbrTabBrowse);
    row->addSpacing(px(200));
    row->addWidget(cmdTrackAuction);
    row->addSpacing(px(200));
    row->addWidget(Frame9);
    row->addSpacing(px(200));
    row->addWidget(frameViewSellers);
    row->addStretch();
    strip->setGeometry(0, 0, px(14000), py(660));

    Label2 = new QLabel(QStringLiteral("Auction List:"), page);
    lblAuctionTitle = new QLabel(QStringLiteral("Auction Item:"), page);

    SSTab3 = new QTabWidget(page);
    SSTab3->setObjectName(QStringLiteral("SSTab3"));
    auto* justLooking = new QWidget;
    brwJustLooking = new WebBrowser(justLooking);
    brwJustLooking->setObjectName(QStringLiteral("brwJustLooking"));
    brwJustLooking->setAccessibleName(QStringLiteral("Just Looking"));
    auto* fill = new QVBoxLayout(justLooking);
    fill->setContentsMargins(px(60), py(60), px(60), py(60));
    fill->addWidget(brwJustLooking);
    SSTab3->addTab(justLooking, QStringLiteral("Just Looking"));
    showBusyWhileLoading(SSTab3, 0, brwJustLooking);

    pageTracking = new QWidget;
    lblAuctionItems = new QLabel(QStringLiteral("Auction Items:"), pageTracking);
    flexGridAuctionTrack = new QTableWidget(0, 8, pageTracking);
    flexGridAuctionTrack->setObjectName(QStringLiteral("flexGridAuctionTrack"));
    flexGridAuctionTrack->setAccessibleName(QStringLiteral("Tracked auctions"));
    flexGridAuctionTrack->setHorizontalHeaderLabels(
        { QStringLiteral("Track Date"), QStringLiteral("Title"), QStringLiteral("Item Number"),
            QStringLiteral("End Date (eBay Time)"), QString(), QString(), QString(), QString() });
    flexGridAuctionTrack->setEditTriggers(QAbstractItemView::NoEditTriggers);
    flexGridAuctionTrack->setSelectionBehavior(QAbstractItemView::SelectRows);
    flexGridAuctionTrack->verticalHeader()->hide();
    lblAuctionItems->setBuddy(flexGridAuctionTrack);
    frameTrackAuctions = new QGroupBox(pageTracking);
    cmdViewAuction = new QToolButton(frameTrackAuctions);
    cmdViewAuction->setText(QStringLiteral("View Auction"));
    // Once a tool button has an icon it shows that alone by default, and the caption would vanish
    // when Form_Load sets the picture.
    cmdViewAuction->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    cmdViewAuction->setFocusPolicy(Qt::StrongFocus);
    cmdAddAuction = new QPushButton(QStringLiteral("Add"), frameTrackAuctions);
    cmdDeleteAuction = new QPushButton(QStringLiteral("Delete"), frameTrackAuctions);
    auto* trackButtons = new QHBoxLayout(frameTrackAuctions);
    trackButtons->addWidget(cmdViewAuction);
    trackButtons->addWidget(cmdAddAuction);
    trackButtons->addWidget(cmdDeleteAuction);
    brwTracking = new WebBrowser(pageTracking);
    brwTracking->setObjectName(QStringLiteral("brwTracking"));
    brwTracking->setAccessibleName(QStringLiteral("Tracked auctions page"));
    cmdDeleteTrkAuction = new QPushButton(QStringLiteral("Delete Selected Auction"), pageTracking);
    SSTab3->addTab(pageTracking, QStringLiteral("Tracking"));
    showBusyWhileLoading(SSTab3, 1, brwTracking);

    SSTab2 = new QTabWidget(page);
    SSTab2->setObjectName(QStringLiteral("SSTab2"));
    const QStringList captions { QStringLiteral("Auction   "),
        QStringLiteral("Seller's Other Items   "), QStringLiteral("Seller's Feedback   ") };
    const QStringList names { QStringLiteral("Auction"), QStringLiteral("Seller's other items"),
        QStringLiteral("Seller's feedback") };
    for (int i = 0; i < 3; ++i) {
        auto* tab = new QWidget;
        brwAuctionItem[i] = new WebBrowser(tab);
        brwAuctionItem[i]->setObjectName(QStringLiteral("brwAuctionItem%1").arg(i));
        brwAuctionItem[i]->setAccessibleName(names.at(i));
        auto* box = new QVBoxLayout(tab);
        box->setContentsMargins(px(60), py(60), px(60), py(60));
        if (i == 0) {
            // Index order of the jump links; they stand left to right as Top, Image, ... Bid.
            const QStringList linkCaptions { QStringLiteral("Image"), QStringLiteral("Description"),
                QStringLiteral("Shipping"), QStringLiteral("Payment"), QStringLiteral("Top"),
                QStringLiteral("Bid") };
            auto* links = new QHBoxLayout;
            links->setSpacing(px(400));
            for (int k = 0; k < 6; ++k) {
                Label9[k] = new LinkLabel(linkCaptions.at(k), tab);
                Label9[k]->setObjectName(QStringLiteral("Label9_%1").arg(k));
            }
            // Only the placing follows this order. Label9_Click still receives the index from the
            // caption list, so the leftmost link, Top, arrives there as 4.
            for (int k : { 4, 0, 1, 2, 3, 5 })
                links->addWidget(Label9[k]);
            links->addStretch();
            box->addLayout(links);
        }
        box->addWidget(brwAuctionItem[i], 1); // the page takes the room, not the links
        SSTab2->addTab(tab, captions.at(i));
        showBusyWhileLoading(SSTab2, i, brwAuctionItem[i]);
    }
    // The height is provisional: GUI_resizeBrowseTabs gives the panel the height of SSTab2. The
    // width stays as set here and enters the width of SSTab2 in side mode.
    SSTab3->setGeometry(px(browseLeft), py(browseTop), px(sidePanelWidth), py(5000));
    // The start for side mode: 100 + 3900 + 100 = 4100 twips, which leaves a gap of 100 beside the
    // panel.
    SSTab2->move(px(browseLeft + sidePanelWidth + 100), py(browseTop));
    Label2->move(SSTab3->x() + px(30), py(660));
    lblAuctionTitle->move(SSTab2->x() + px(30), py(660));
    Label2->setBuddy(SSTab3);
    lblAuctionTitle->setBuddy(SSTab2);

    tbrTabBrowse->setTarget(
        [this] { return brwAuctionItem[qBound(0, SSTab2->currentIndex(), 2)]; });
    return page;
}

QWidget* frm_bwn2_NewMain::buildToolsTab()
{
    pageTools = new QWidget;
    QWidget* page = pageTools;
    frameShortcuts = new QGroupBox(QStringLiteral("Auction Shortcuts"), page);
    const QStringList shortcutCaptions { QStringLiteral("eBay - Main Page"),
        QStringLiteral("My eBay"), QStringLiteral("eBay Categories"), QStringLiteral("PayPal"),
        QStringLiteral("Open New Web Browser") };
    auto* shortcuts = new QVBoxLayout(frameShortcuts);
    for (int i = 0; i < 5; ++i) {
        lblAucShortcuts[i] = new LinkLabel(shortcutCaptions.at(i), frameShortcuts);
        lblAucShortcuts[i]->setObjectName(QStringLiteral("lblAucShortcuts_%1").arg(i));
    }
    // The link that opens a new browser stands first but keeps index 4, the number
    // lblAucShortcuts_Click receives for it.
    for (int i : { 4, 0, 1, 2, 3 })
        shortcuts->addWidget(lblAucShortcuts[i]);

    frameUserCheck = new QGroupBox(QStringLiteral("eBay User Check"), page);
    txtUserNameCheck = new QLineEdit(frameUserCheck);
    txtUserNameCheck->setObjectName(QStringLiteral("txtUserNameCheck"));
    lblUserName = buddyLabel(QStringLiteral("eBay User Name:"), txtUserNameCheck, frameUserCheck);
    Command16 = new QPushButton(QStringLiteral("Get User Info"), frameUserCheck);
    auto* user = new QGridLayout(frameUserCheck);
    user->addWidget(lblUserName, 0, 0);
    user->addWidget(txtUserNameCheck, 1, 0);
    user->addWidget(Command16, 1, 1);

    frameImportExport
        = new QGroupBox(QStringLiteral("Import and Export Group Searches ... "), page);
    cmdDataImport = new QPushButton(QStringLiteral("Import Data ..."), frameImportExport);
    cmdDataExport = new QPushButton(QStringLiteral("Export Data ..."), frameImportExport);
    auto* data = new QHBoxLayout(frameImportExport);
    data->addWidget(cmdDataImport);
    data->addWidget(cmdDataExport);

    auto* grid = new QGridLayout(page);
    grid->setContentsMargins(px(300), py(300), px(300), py(300));
    grid->setSpacing(px(300));
    grid->addWidget(frameShortcuts, 0, 0, 2, 1, Qt::AlignTop);
    grid->addWidget(frameUserCheck, 0, 1, Qt::AlignTop);
    grid->addWidget(frameImportExport, 1, 1, Qt::AlignTop);
    grid->setColumnStretch(2, 1);
    grid->setRowStretch(2, 1);

    // This browser stays outside the grid, and Form_Load moves it below the visible part of the
    // page. It refuses focus so that the Tab key does not stop at something the user cannot see.
    brwTools = new WebBrowser(page);
    brwTools->setObjectName(QStringLiteral("brwTools"));
    brwTools->setAccessibleName(QStringLiteral("Tools browser"));
    brwTools->setFocusPolicy(Qt::NoFocus);
    brwTools->setGeometry(px(300), py(5000), px(1500), py(1000));
    return page;
}

// Runs once all tabs are built, so a controller finds the widgets from its first line on. The
// pointers to the other controllers are filled in the order written here, so a constructor can
// rely only on those above its own.
void frm_bwn2_NewMain::createControllers()
{
    m_searchGroups = new SearchGroupPanel(*this);
    m_keywordBox = new KeywordBox(*this);
    m_searchRunner = new SearchRunner(*this);
    m_resultBrowsers = new ResultBrowsers(*this);
    m_browseList = new BrowseList(*this);
    m_auctionView = new AuctionView(*this);
    m_auctionTracker = new AuctionTracker(*this);
    m_toolsTab = new ToolsTab(*this);
}

// Must run exactly once: Qt would accept the same connections a second time, and each click would
// then be handled twice.
void frm_bwn2_NewMain::connectControls()
{
    // The index the signal carries is dropped, as SSTabMain_Click asks the tab widget itself; that
    // is what lets showMainTab call it directly.
    connect(SSTabMain, &QTabWidget::currentChanged, this, [this] { SSTabMain_Click(); });
    // Switching modes toggles both buttons, one on and one off. Acting only on the one that goes
    // on keeps the layout from being changed twice, once for the mode just left.
    connect(optWinSideBrowse, &QToolButton::toggled, this, [this](bool on) {
        if (on)
            optWinSideBrowse_Click();
    });
    connect(optWinFullBrowse, &QToolButton::toggled, this, [this](bool on) {
        if (on)
            optWinFullBrowse_Click();
    });
    connect(lblAbout, &LinkLabel::clicked, this, &frm_bwn2_NewMain::lblAbout_Click);
    connect(lblHelp, &LinkLabel::clicked, this, &frm_bwn2_NewMain::lblHelp_Click);

    // Search groups, sites and countries.
    SearchGroupPanel* groups = m_searchGroups;
    // These index signals also fire when code changes the selection, not only for the user's
    // choice, which is why Form_Load blocks or works around them when it sets the boxes.
    connect(cboSearchCat, &QComboBox::currentIndexChanged, groups,
        &SearchGroupPanel::cboSearchCat_Click);
    connect(cboSite, &QComboBox::currentIndexChanged, groups, &SearchGroupPanel::cboSite_Click);
    connect(cboEbayCountry, &QComboBox::currentIndexChanged, groups,
        &SearchGroupPanel::cboEbayCountry_Click);
    connect(cmdAddCategory, &QPushButton::clicked, groups, &SearchGroupPanel::cmdAddCategory_Click);
    connect(
        cmdEditCategory, &QPushButton::clicked, groups, &SearchGroupPanel::cmdEditCategory_Click);
    connect(cmdDeleteCategory, &QPushButton::clicked, groups,
        &SearchGroupPanel::cmdDeleteCategory_Click);
    connect(cmdAddPhrase, &QPushButton::clicked, groups, &SearchGroupPanel::cmdAddPhrase_Click);
    connect(cmdEditPhrase, &QPushButton::clicked, groups, &SearchGroupPanel::cmdEditPhrase_Click);
    connect(lstSearchPhrases, &QListWidget::itemDoubleClicked, groups,
        &SearchGroupPanel::cmdEditPhrase_Click);
    connect(
        cmdDeletePhrase, &QPushButton::clicked, groups, &SearchGroupPanel::cmdDeletePhrase_Click);
    connect(cmdEditSrchOptsSingle, &QPushButton::clicked, groups,
        &SearchGroupPanel::cmdEditSrchOptsSingle_Click);
    connect(cmdSaveSingleSearch, &QPushButton::clicked, groups,
        &SearchGroupPanel::cmdSaveSingleSearch_Click);
    connect(lblCatLookup, &LinkLabel::clicked, groups, &SearchGroupPanel::lblCatLookup_Click);
    connect(lblEditKeywords, &LinkLabel::clicked, m_keywordBox, &KeywordBox::lblEditKeywords_Click);

    // Searches.
    connect(
        cmdQuickSearch, &QPushButton::clicked, m_searchRunner, &SearchRunner::cmdQuickSearch_Click);
    // Enter in cboKeywords: SearchRunner catches the key before the box sees it.
    connect(cmdSearch, &QPushButton::clicked, m_searchRunner, &SearchRunner::cmdSearch_Click);

    // Result browsers.
    for (int i = 0; i < 10; ++i) {
        WebBrowser* b = brwResultBrowser[i];
        // The policy is asked synchronously, so the handler can write its answer into a local
        // variable. A handler that leaves it alone lets the navigation go ahead.
        b->setNavigationPolicy([this, i](const QString& address, bool topLevel) {
            bool cancel = false;
            m_resultBrowsers->brwResultBrowser_BeforeNavigate2(i, address, topLevel, &cancel);
            return cancel ? NavigationDecision::Cancel : NavigationDecision::Accept;
        });
        // Naming the controller as the context object ends the connection when it is destroyed, so
        // a late signal cannot call into it.
        connect(
            b, &WebBrowser::navigateComplete2, m_resultBrowsers, [this, i](const QString& address) {
                m_resultBrowsers->brwResultBrowser_NavigateComplete2(i, address);
            });
        connect(
            b, &WebBrowser::documentComplete, m_resultBrowsers, [this, i](const QString& address) {
                m_resultBrowsers->brwResultBrowser_DocumentComplete(i, address);
            });
    }
    connect(tbrTabSearch, &NavigationToolbar::buttonClicked, m_resultBrowsers,
        &ResultBrowsers::tbrTabSearch_ButtonClick);

    // Browse list, auction view, tracker.
    brwJustLooking->setNavigationPolicy([this](const QString& address, bool topLevel) {
        bool cancel = false;
        m_browseList->brwJustLooking_BeforeNavigate2(address, topLevel, &cancel);
        return cancel ? NavigationDecision::Cancel : NavigationDecision::Accept;
    });
    // These browsers get no navigation policy in this function; an empty policy accepts every
    // address.
    for (int i = 0; i < 3; ++i) {
        connect(brwAuctionItem[i], &WebBrowser::documentComplete, m_auctionView,
            [this, i](const QString& address) {
                m_auctionView->brwAuctionItem_DocumentComplete(i, address);
            });
        connect(brwAuctionItem[i], &WebBrowser::navigateComplete2, m_auctionView,
            [this, i](const QString& address) {
                m_auctionView->brwAuctionItem_NavigateComplete2(i, address);
            });
    }
    for (int i = 0; i < 2; ++i)
        connect(chkViewOther[i], &QCheckBox::toggled, m_auctionView,
            [this, i] { m_auctionView->chkViewOther_Click(i); });
    for (int i = 0; i < 6; ++i)
        connect(Label9[i], &LinkLabel::clicked, m_auctionView,
            [this, i] { m_auctionView->Label9_Click(i); });
    connect(tbrTabBrowse, &NavigationToolbar::buttonClicked, m_auctionView,
        &AuctionView::tbrTabBrowse_ButtonClick);
    connect(lblEmail, &LinkLabel::clicked, m_auctionView, &AuctionView::lblEmail_Click);

    AuctionTracker* tracker = m_auctionTracker;
    connect(
        cmdTrackAuction, &QPushButton::clicked, tracker, &AuctionTracker::cmdTrackAuction_Click);
    connect(cmdAddAuction, &QPushButton::clicked, tracker, &AuctionTracker::cmdAddAuction_Click);
    connect(
        cmdDeleteAuction, &QPushButton::clicked, tracker, &AuctionTracker::cmdDeleteAuction_Click);
    connect(cmdViewAuction, &QToolButton::clicked, tracker, &AuctionTracker::cmdViewAuction_Click);
    connect(cmdDeleteTrkAuction, &QPushButton::clicked, tracker,
        &AuctionTracker::cmdDeleteTrkAuction_Click);
    brwTracking->setNavigationPolicy([tracker](const QString& address, bool topLevel) {
        bool cancel = false;
        tracker->brwTracking_BeforeNavigate2(address, topLevel, &cancel);
        return cancel ? NavigationDecision::Cancel : NavigationDecision::Accept;
    });
    connect(flexGridAuctionTrack, &QTableWidget::cellClicked, tracker,
        &AuctionTracker::flexGridAuctionTrack_Click);
    connect(flexGridAuctionTrack, &QTableWidget::cellDoubleClicked, tracker,
        &AuctionTracker::flexGridAuctionTrack_DblClick);

    // Tools.
    connect(Command16, &QPushButton::clicked, m_toolsTab, &ToolsTab::Command16_Click);
    connect(txtUserNameCheck, &QLineEdit::returnPressed, m_toolsTab, &ToolsTab::Command16_Click);
    for (int i = 0; i < 5; ++i)
        connect(lblAucShortcuts[i], &LinkLabel::clicked, m_toolsTab,
            [this, i] { m_toolsTab->lblAucShortcuts_Click(i); });
    connect(cmdDataImport, &QPushButton::clicked, m_toolsTab, &ToolsTab::cmdDataImport_Click);
    connect(cmdDataExport, &QPushButton::clicked, m_toolsTab, &ToolsTab::cmdDataExport_Click);
}

// Puts a busy mark on one tab while its browser loads and clears it afterwards with an empty icon.
// The index is fixed when the connection is made, so the tabs must not be reordered.
void frm_bwn2_NewMain::showBusyWhileLoading(QTabWidget* tabs, int index, WebBrowser* browser)
{
    // A tab widget being destroyed deletes its pages, and a browser among them may still report a
    // change of loading state. The connection exists until the very end of that destruction, but
    // the guarded pointer is already null, so the dying tab widget is not touched.
    QPointer<QTabWidget> guard(tabs);
    connect(browser, &WebBrowser::loadingChanged, tabs, [guard, index](bool loading) {
        if (guard)
            guard->setTabIcon(index, loading ? ShellResources::busyMark() : QIcon());
    });
}

// The order is fixed: ten result browsers at 0 to 9, then brwJustLooking and brwTracking, three
// for the auction at 12 to 14 and brwTools last, 16 in all. The window keeps ownership of them.
QList<WebBrowser*> frm_bwn2_NewMain::browsers() const
{
    QList<WebBrowser*> all;
    for (WebBrowser* b : brwResultBrowser)
        all << b;
    all << brwJustLooking << brwTracking;
    for (WebBrowser* b : brwAuctionItem)
        all << b;
    all << brwTools;
    return all;
}

// To be called once after construction. When it returns false the failure has been reported, and
// neither the splash window nor the wait cursor has been set up, so there is nothing to undo.
bool frm_bwn2_NewMain::Form_Load()
{
    // Every picture is read before anything shows, so a missing one leaves no window behind.
    QString failedFile;
    QString problem;
    if (!m_pictures.load(ProgramFolder::path(), &failedFile, &problem)) {
        Mod_bwn1_Program_Startup::reportStartupFailure(failedFile, problem);
        return false;
    }

    // Override cursors form a stack, and this one is taken off at the end of the function. Any
    // early return added in between has to restore it as well, or the program keeps the wait
    // cursor.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    m_splash = new frm_bwn1_Splash(this);
    m_splash->show();

    showMainTab(TabSearch);
    // The window is still hidden, so this only records the state. Form_Resize sees it and leaves
    // out the minimum size, which applies to a normal window.
    setWindowState(Qt::WindowMaximized);

    m_searchGroups->Sub_LoadSearchGroups();

    const QStringList sortOrders { QStringLiteral("items ending first"),
        QStringLiteral("new items first"), QStringLiteral("lowest prices first"),
        QStringLiteral("highest prices first") };
    for (QComboBox* sort : cboSortProperty) {
        sort->clear();
        sort->addItems(sortOrders);
        sort->setCurrentIndex(0);
    }
    // With no search groups the box stays without a selection.
    if (cboSearchCat->count() > 0)
        cboSearchCat->setCurrentIndex(0);

    setWindowTitle(ProgramInfo::title());

    SSTabSearch->setCurrentIndex(0);
    cmdQuickSearch->setIcon(ShellResources::searchPicture());
    cmdSearch->setIcon(ShellResources::searchPicture());

    for (QComboBox* records : cboRecordsPerPage)
        records->setCurrentIndex(1);

    m_searchGroups->Sub_FillCategoryList();
    if (cboSearchCat->count() > 0) {
        {
            // Filling the list may or may not have left the index at 0. Without the blocker, a
            // change would run the handler by signal and again by the call below, while an
            // unchanged index would send no signal. Blocking it and calling directly gives one run
            // in both cases.
            const QSignalBlocker quiet(cboSearchCat);
            cboSearchCat->setCurrentIndex(0);
        }
        m_searchGroups->cboSearchCat_Click();
    }
    // Only supplies a missing selection; a row that is already current is kept.
    if (lstSearchPhrases->count() > 0 && lstSearchPhrases->currentRow() < 0)
        lstSearchPhrases->setCurrentRow(0);

    cmdViewAuction->setIcon(ShellResources::viewAuctionPicture(2));

    m_signInNoticeShown = false;
    SSTabSearch->setTabVisible(2, false);

    // Cheap at this point: a browser that has loaded nothing yet shows about:blank without
    // starting a renderer process.
    for (WebBrowser* b : brwResultBrowser)
        b->navigate(QStringLiteral("about:blank"));
    brwJustLooking->navigate(QStringLiteral("about:blank"));
    brwTracking->navigate(QStringLiteral("about:blank"));
    for (WebBrowser* b : brwAuctionItem)
        b->navigate(QStringLiteral("about:blank"));
    SSTab2->setCurrentIndex(0);

    // Let the splash window paint; the browsers report their empty pages on their own.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);

    m_auctionTracker->GUI_updateTrackingList();

    // The table and its buttons keep existing far below the visible area. The position itself
    // serves as the mark: layoutTrackingTab sees the y value and leaves them down there at each
    // later resize.
    flexGridAuctionTrack->move(flexGridAuctionTrack->x(), py(outOfViewTop));
    frameTrackAuctions->move(frameTrackAuctions->x(), py(outOfViewTop));

    // Without a window manager "maximized" is only a wish: cover the screen ourselves.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        setGeometry(screen->availableGeometry());
    // The window becomes visible here, and from now on Form_Resize counts the window manager's
    // frame as part of the size.
    showMaximized();

    tbrTabSearch->setImages(m_pictures.browserNav);
    tbrTabBrowse->setImages(m_pictures.browserNav);

    optWinFullBrowse->setIcon(m_pictures.full);
    optWinSideBrowse->setIcon(m_pictures.side);
    {
        // Checking the button would run the handler by signal if it was unchecked, and not at all
        // if it was already checked. With the signal blocked, the direct call below sets up side
        // mode exactly once.
        const QSignalBlocker quiet(optWinSideBrowse);
        optWinSideBrowse->setChecked(true);
    }
    optWinSideBrowse_Click();

    if (m_splash) {
        m_splash->close();
        delete m_splash;
    }

    // The saved country is looked up by its text; one not in the list gives -1, which qMax turns
    // into the first entry. Since setCurrentIndex sends no signal for an index already current,
    // that case calls the handler directly, so the country takes effect either way.
    const int country = cboEbayCountry->findText(AppSettings::ebayCountry());
    if (cboEbayCountry->currentIndex() == qMax(country, 0))
        m_searchGroups->cboEbayCountry_Click();
    else
        cboEbayCountry->setCurrentIndex(qMax(country, 0));

    for (LinkLabel* link : { lblEditKeywords, lblCatLookup, lblEmail, lblAbout, lblHelp })
        link->setCursor(m_pictures.hand);
    for (LinkLabel* link : Label9)
        link->setCursor(m_pictures.hand);
    for (LinkLabel* link : lblAucShortcuts)
        link->setCursor(m_pictures.hand);

    // Both boxes start unchecked, so a saved 0 changes nothing and stays silent, while any other
    // value sends toggled and runs chkViewOther_Click.
    chkViewOther[0]->setChecked(AppSettings::viewSellersOtherItems() != 0);
    chkViewOther[1]->setChecked(AppSettings::viewSellersFeedback() != 0);

    brwTools->move(brwTools->x(), py(outOfViewTop));

    m_searchGroups->PopulateSite();
    m_keywordBox->Sub_FillKeywordList();

    QApplication::restoreOverrideCursor();
    return true;
}

void frm_bwn2_NewMain::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    Form_Resize();
}

void frm_bwn2_NewMain::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    // Whether the minimum size applies depends on the window state, which can change apart from a
    // resize event, so the layout is checked here too.
    if (event->type() == QEvent::WindowStateChange)
        Form_Resize();
}

// Runs for each change of size or state. A normal window that is too small is enlarged first and
// laid out on the way back in; a minimized one keeps its old layout; otherwise the tabs and the
// top links are placed.
void frm_bwn2_NewMain::Form_Resize()
{
    // The flag is set only around the layout below. The enlarging step must stay outside it,
    // because it relies on coming back in here through resizeEvent.
    if (m_inResize)
        return;
    const Qt::WindowStates state = windowState();
    const bool normal
        = !(state & (Qt::WindowMaximized | Qt::WindowMinimized | Qt::WindowFullScreen));
    // Outer size: the frame the window manager adds counts, as it did in twips.
    const QSize outer = isVisible() ? frameGeometry().size() : size();
    // What the window manager adds: an outer size of 810 by 640 around a client area of 800 by 600
    // gives 10 by 40. For a hidden window it is zero.
    const QSize frame = outer - size();
    if (normal && isVisible()) {
        const int minW = px(minWidthTwips);
        const int minH = py(minHeightTwips);
        if (outer.width() < minW || outer.height() < minH) {
            // The minimum is an outer size but resize takes the client size, so the frame is
            // subtracted again. With a minimum width of 900 and a frame of 10, an outer width of
            // 810 leads to resize(890).
            resize(qMax(outer.width(), minW) - frame.width(),
                qMax(outer.height(), minH) - frame.height());
            return; // the resize comes back here
        }
    }
    if (state & Qt::WindowMinimized)
        return;

    m_inResize = true;
    const int w = outer.width();
    const int h = outer.height();
    // The outer size is used, so these allowances have to hold the window frame too. The tabs
    // start at 100 across and 330 down, which leaves 130 twips at the right and 570 for the title
    // bar and the lower edge.
    SSTabMain->resize(qMax(0, w - px(230)), qMax(0, h - py(900)));
    // Both calls read the new size of SSTabMain, so they must come after its resize.
    GUI_resizeBrowseTabs();
    GUI_resizeResultTabs();
    Frame6->adjustSize();
    // Positions count from the client area, so the frame width comes off as well. With an outer
    // width of 810, a frame of 10, links 300 wide and 13 pixels for the margin, x is 487: the
    // links end at 787, 13 short of the client edge at 800.
    Frame6->move(w - Frame6->width() - px(200) - frame.width(), Frame6->y());
    m_inResize = false;
}

// Depends on m_browseMode and on the position of SSTab2, so a change of mode sets both before
// calling it. SSTab3 takes its height from SSTab2, and layoutTrackingTab then reads that height.
void frm_bwn2_NewMain::GUI_resizeBrowseTabs()
{
    const int mainW = SSTabMain->width();
    const int mainH = SSTabMain->height();
    // In side mode the 300 twips are the left margin, the gap between the panels and the right
    // margin, 100 each. In full mode SSTab2 starts at 100, so 200 remain at its right.
    const int width
        = m_browseMode == SideBrowse ? mainW - SSTab3->width() - px(300) : mainW - px(300);
    // The rule's height, kept inside the tab page where the tab bar takes more room.
    const int pageH = pageViewTrack->height() > 0 ? pageViewTrack->height() : mainH;
    // The smaller limit wins. In twips, a main height of 9000 with a page of 8000 gives 7700
    // against 8000 - 900 - 60 = 7040, so SSTab2 ends 60 above the page's edge.
    const int height = qMin(mainH - py(1300), pageH - SSTab2->y() - py(60));
    SSTab2->resize(qMax(0, width), qMax(0, height));
    SSTab3->resize(SSTab3->width(), SSTab2->height());
    layoutTrackingTab();
}

// Places the tracking page's controls by hand, since the page has no layout. It needs the final
// height of SSTab3 and therefore runs last in GUI_resizeBrowseTabs.
void frm_bwn2_NewMain::layoutTrackingTab()
{
    const int panelH = SSTab3->height();
    const int innerW
        = qMax(0, pageTracking->width() > 0 ? pageTracking->width() : SSTab3->width() - px(60));
    lblAuctionItems->move(px(100), py(60));
    // Uses the height the label asks for, so a larger font pushes the browser down instead of
    // being covered by it.
    const int top = lblAuctionItems->y() + lblAuctionItems->sizeHint().height() + py(40);
    const int browserH = qMax(0, panelH - py(1400));
    // A margin of 60 twips on the left and 120 off the width leave 60 on the right as well. The
    // qMax calls keep a very narrow or low panel from giving negative sizes.
    brwTracking->setGeometry(px(60), top, qMax(0, innerW - px(120)), browserH);
    cmdDeleteTrkAuction->adjustSize();
    cmdDeleteTrkAuction->move(px(60), top + browserH + py(80));
    // A table that Form_Load has put out of view stays there; one still in the visible area would
    // line up with the browser's top.
    const int gridTop = flexGridAuctionTrack->y() >= py(outOfViewTop) ? py(outOfViewTop) : top;
    flexGridAuctionTrack->setGeometry(
        px(60), gridTop, qMax(0, innerW - px(120)), qMax(0, panelH - py(1800)));
    frameTrackAuctions->adjustSize();
    // Placed relative to the table, so the buttons go out of view together with it.
    frameTrackAuctions->move(px(60), gridTop + flexGridAuctionTrack->height() + py(60));
}

// Fits the result tabs into the Browse page while keeping their hidden or shown state, which
// belongs to SSTabMain_Click.
void frm_bwn2_NewMain::GUI_resizeResultTabs()
{
    // isHidden reports only an explicit hide. isVisible would also be false whenever another main
    // tab is in front, and restoring that value at the end would turn it into a real hide.
    const bool wasVisible = !SSTab1->isHidden();
    // Holds back painting until the new geometry is complete.
    SSTab1->setUpdatesEnabled(false);
    const int pageH = SSTab1->parentWidget()->height() > 0 ? SSTab1->parentWidget()->height()
                                                           : SSTabMain->height();
    // The same kind of double limit as for the auction tabs: with a main height of 9000 twips, a
    // page of 8000 and the tabs at 500, it is the smaller of 7900 and 7440.
    const int height = qMin(SSTabMain->height() - py(1100), pageH - SSTab1->y() - py(60));
    SSTab1->setGeometry(
        px(100), SSTab1->y(), qMax(0, SSTabMain->width() - px(200)), qMax(0, height));
    SSTab1->setUpdatesEnabled(true);
    SSTab1->setVisible(wasVisible);
}

// Selecting the tab already in front sends no signal, so that case calls the handler itself;
// either way SSTabMain_Click runs.
void frm_bwn2_NewMain::showMainTab(int index)
{
    if (SSTabMain->currentIndex() == index)
        SSTabMain_Click();
    else
        SSTabMain->setCurrentIndex(index);
}

void frm_bwn2_NewMain::SSTabMain_Click(int)
{
    const int tab = SSTabMain->currentIndex();
    // The result tabs are hidden explicitly while another main tab is in front, so they have to be
    // shown again here when Browse comes forward.
    SSTab1->setVisible(tab == TabBrowse);
    if (tab == TabSearch)
        SSTabSearch->show();
}

void frm_bwn2_NewMain::optWinSideBrowse_Click()
{
    // Set before the resize call at the end, which picks the width of SSTab2 by it. The caption is
    // moved after SSTab2 because it takes its x position from there.
    m_browseMode = SideBrowse;
    SSTab2->move(SSTab3->x() + SSTab3->width() + px(100), SSTab2->y());
    SSTab3->show();
    lblAuctionTitle->move(SSTab2->x() + px(30), lblAuctionTitle->y());
    Label2->show();
    GUI_resizeBrowseTabs();
}

void frm_bwn2_NewMain::optWinFullBrowse_Click()
{
    m_browseMode = FullBrowse;
    // Hiding the panel does not change its width, so side mode can later put SSTab2 back beside it
    // at the same place.
    SSTab3->hide();
    Label2->hide();
    SSTab2->move(px(100), SSTab2->y());
    lblAuctionTitle->move(SSTab2->x() + px(30), lblAuctionTitle->y());
    GUI_resizeBrowseTabs();
}

void frm_bwn2_NewMain::lblAbout_Click()
{
    frm_bwn1_About about(this);
    about.exec();
}

void frm_bwn2_NewMain::lblHelp_Click()
{
    // The help window is created at the first click and reused while it exists. Its Form_Load runs
    // for each click, also when the window is already open.
    if (!m_help)
        m_help = new frm_bwn1_Help(this);
    m_help->Form_Load();
    m_help->show();
    // A help window that is already open may lie behind others, and show alone would not bring it
    // forward.
    m_help->raise();
    m_help->activateWindow();
}

// A close is never refused here; the settings are written before the event is accepted.
void frm_bwn2_NewMain::closeEvent(QCloseEvent* event)
{
    Form_Unload();
    event->accept();
}

// Acts on the first close only. The flag keeps a repeated close event from saving again and from
// deleting the other windows a second time.
void frm_bwn2_NewMain::Form_Unload()
{
    if (m_unloaded)
        return;
    m_unloaded = true;
    AppSettings::setViewSellersOtherItems(chkViewOther[0]->isChecked() ? 1 : 0);
    AppSettings::setViewSellersFeedback(chkViewOther[1]->isChecked() ? 1 : 0);
    // Saved as text and not as an index, which is what Form_Load searches for; the list of
    // countries can therefore be reordered without changing the user's choice.
    AppSettings::setEbayCountry(cboEbayCountry->currentText());
    AppSettings::sync();

    delete m_searchEditor;
    // The destructor deletes the same pointer, so it has to be null by then.
    m_searchEditor = nullptr;
    delete m_splash;
    delete m_help;
}
