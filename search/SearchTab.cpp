// SPDX-License-Identifier: GPL-3.0-or-later
#include "search/SearchTab.h"

#include "manage/frm_bwn1_DBedit.h"
#include "search/KeywordBox.h"
#include "search/SearchGroupPanel.h"
#include "search/SearchRunner.h"
#include "shell/AppSettings.h"
#include "shell/LinkLabel.h"
#include "shell/ShellResources.h"
#include "shell/SupportPictures.h"
#include "shell/Twips.h"
#include "watch/WatchSettingsBox.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QTextBlock>
#include <QTextCursor>
#include <QVBoxLayout>

namespace {

using Twips::px;
using Twips::py;

// The search tab set as it was designed.
QSize designSize()
{
    // The design measures are in twips. At 15 twips to the pixel, 10800 by 5700 comes to 720 by
    // 380 pixels.
    return QSize(px(10800), py(5700));
}

// The buddy ties the label to its control: a shortcut letter in the label's text moves the focus
// there, and screen readers can name the control by the label. The control must therefore be
// created before its label.
QLabel* buddyLabel(const QString& text, QWidget* buddy, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setBuddy(buddy);
    return label;
}

QPushButton* namedButton(const QString& text, const QString& name, QWidget* parent)
{
    auto* button = new QPushButton(text, parent);
    button->setObjectName(name);
    return button;
}

}

// Builds the page in an order the later steps rely on: first the controls in m_ui, then the three
// parts that work on them, and last the connections and tool tips. The runner installs its event
// filter on the keyword box as it is constructed, and connectParts needs the parts as well as the
// buttons. Sub_LoadSearchGroups, fillLists, fillSiteAndKeywords and restoreCountry are separate
// steps for the owner to call afterwards.
SearchTab::SearchTab(const SiteConfig& site, Mod_bwn1_Database& store, KeywordList& keywords,
    frm_bwn1_DBedit& editor, QWidget* parent)
    : QWidget(parent)
    , m_editor(editor)
{
    setObjectName(QStringLiteral("pageSearch"));
    m_ui.page = this;

    auto* heading = new QLabel(tr("My eBay Searches"), this);
    heading->setObjectName(QStringLiteral("Label12"));
    QFont headingFont = heading->font();
    headingFont.setPointSizeF(headingFont.pointSizeF() * 1.4);
    headingFont.setBold(true);
    heading->setFont(headingFont);
    auto* line = new QFrame(this);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);

    auto* countryFrame = new QGroupBox(tr("eBay Country:"), this);
    countryFrame->setObjectName(QStringLiteral("frameEbayCountry"));
    m_ui.cboEbayCountry = new QComboBox(countryFrame);
    m_ui.cboEbayCountry->setObjectName(QStringLiteral("cboEbayCountry"));
    m_ui.cboEbayCountry->addItems(AppSettings::countries());
    // Adding entries to an empty combo box selects the first one, and -1 takes that back. So no
    // country is chosen until one is set, and setting even entry 0 then counts as a change and
    // sends the signal.
    m_ui.cboEbayCountry->setCurrentIndex(-1);
    m_ui.cboEbayCountry->setAccessibleName(tr("eBay Country"));
    auto* countryBox = new QHBoxLayout(countryFrame);
    countryBox->addWidget(m_ui.cboEbayCountry);

    m_ui.SSTabSearch = new QTabWidget(this);
    m_ui.SSTabSearch->setObjectName(QStringLiteral("SSTabSearch"));
    // The order of the two pages matters: fillLists opens index 0 and runGroupSearch index 1.
    m_ui.SSTabSearch->addTab(buildSingleSearchTab(), tr("Single Search"));
    m_ui.SSTabSearch->addTab(buildMultipleSearchTab(), tr("Mulitiple Search"));
    // The search tab set keeps its design size at every window size, larger only where the
    // texts of the user's language need more room.
    m_ui.SSTabSearch->setFixedSize(designSize().expandedTo(m_ui.SSTabSearch->minimumSizeHint()));

    auto* top = new QGridLayout(this);
    top->setContentsMargins(px(150), py(60), px(150), py(60));
    auto* headingBox = new QVBoxLayout;
    headingBox->addWidget(heading);
    headingBox->addWidget(line);
    top->addLayout(headingBox, 0, 0, Qt::AlignBottom);
    top->addWidget(countryFrame, 0, 1, Qt::AlignRight);
    top->addWidget(m_ui.SSTabSearch, 1, 0, 1, 2, Qt::AlignLeft | Qt::AlignTop);
    // Column 2 and row 2 hold nothing and take the spare room, which keeps the contents at the top
    // left when the window grows.
    top->setColumnStretch(2, 1);
    top->setRowStretch(2, 1);

    m_groups = new SearchGroupPanel(m_ui, site, store, editor, this);
    m_keywords = new KeywordBox(keywords, m_ui.cboKeywords, this);
    // setFixedSize has already resized the tab set, so width() is final here although the page has
    // not been shown or laid out yet.
    m_keywords->setEditorWidth(m_ui.SSTabSearch->width());
    m_runner = new SearchRunner(m_ui, site, store, *m_keywords, this);
    connectParts();
    setToolTips();
}

// Builds one of the two option frames and enters its controls in the arrays of m_ui under index: 0
// for the single search, 1 for the multiple search. The runner reads them back by the same index,
// so each page must pass its own number.
QGroupBox* SearchTab::buildGlobalOptions(int index, QWidget* parent)
{
    auto* frame = new QGroupBox(tr("Global Search Options"), parent);
    frame->setObjectName(QStringLiteral("frameGlobalOptions%1").arg(index));
    // These are references to the array slots, so the assignments below store the new widgets in
    // m_ui. Plain pointers would leave the slots unset.
    QComboBox*& records = m_ui.cboRecordsPerPage[index];
    QComboBox*& sort = m_ui.cboSortProperty[index];
    QCheckBox*& completed = m_ui.CheckSearchCompleted[index];
    records = new QComboBox(frame);
    records->setObjectName(QStringLiteral("cboRecordsPerPage%1").arg(index));
    // fillLists chooses the starting value by position, so a changed order here also changes the
    // default.
    records->addItems({ QStringLiteral("25"), QStringLiteral("50"), QStringLiteral("75"),
        QStringLiteral("100"), QStringLiteral("200") });
    sort = new QComboBox(frame);
    sort->setObjectName(QStringLiteral("cboSortProperty%1").arg(index));
    // Never narrower than its longest entry in the user's language.
    sort->addItems(sortOrders());
    // This has to follow addItems, because the size hint is worked out from the entries.
    sort->setMinimumWidth(sort->sizeHint().width());
    completed = new QCheckBox(tr("Completed Auctions"), frame);
    completed->setObjectName(QStringLiteral("CheckSearchCompleted%1").arg(index));
    auto* grid = new QGridLayout(frame);
    grid->addWidget(buddyLabel(tr("# Records:"), records, frame), 0, 0);
    grid->addWidget(records, 0, 1);
    grid->addWidget(buddyLabel(tr("Sort by:"), sort, frame), 1, 0);
    grid->addWidget(sort, 1, 1);
    grid->addWidget(completed, 2, 0, 1, 2);
    grid->setColumnStretch(1, 1);
    return frame;
}

QWidget* SearchTab::buildSingleSearchTab()
{
    // The page starts without a parent; addTab in the constructor makes the tab set its owner.
    auto* page = new QWidget;
    m_ui.cboSite = new QComboBox(page);
    m_ui.cboSite->setObjectName(QStringLiteral("cboSite"));
    m_ui.cboEbayCat = new QComboBox(page);
    m_ui.cboEbayCat->setObjectName(QStringLiteral("cboEbayCat"));
    m_ui.cboEbayCat->setEditable(true);
    // Without NoInsert, Enter would add the typed text to the list as a new entry. Typed
    // categories stay plain text, which SearchRunner::singleSearchCategory tells apart from a
    // chosen entry.
    m_ui.cboEbayCat->setInsertPolicy(QComboBox::NoInsert);
    m_lblCatLookup = new LinkLabel(tr("Lookup eBay Category ..."), page);
    m_lblCatLookup->setObjectName(QStringLiteral("lblCatLookup"));
    m_ui.cboKeywords = new QComboBox(page);
    m_ui.cboKeywords->setObjectName(QStringLiteral("cboKeywords"));
    m_ui.cboKeywords->setEditable(true);
    // Entries come into this list through KeywordBox alone, not through the combo box's own
    // insertion on Enter.
    m_ui.cboKeywords->setInsertPolicy(QComboBox::NoInsert);
    m_ui.cboKeywords->setMaxVisibleItems(15);
    m_lblEditKeywords = new LinkLabel(tr("Edit List ..."), page);
    m_lblEditKeywords->setObjectName(QStringLiteral("lblEditKeywords"));
    m_cmdQuickSearch = namedButton(tr("Search"), QStringLiteral("cmdQuickSearch"), page);
    m_cmdEditSrchOptsSingle = namedButton(
        tr("View All Search Options ..."), QStringLiteral("cmdEditSrchOptsSingle"), page);
    m_cmdSaveSingleSearch
        = namedButton(tr("Save this Search..."), QStringLiteral("cmdSaveSingleSearch"), page);

    auto* grid = new QGridLayout(page);
    grid->setContentsMargins(px(200), py(150), px(200), py(150));
    grid->setVerticalSpacing(py(90));
    grid->addWidget(buddyLabel(tr("Type of Search:"), m_ui.cboSite, page), 0, 0);
    grid->addWidget(m_ui.cboSite, 1, 0);
    grid->addWidget(buddyLabel(tr("Category:"), m_ui.cboEbayCat, page), 0, 1);
    auto* catRow = new QHBoxLayout;
    catRow->addWidget(m_ui.cboEbayCat, 1);
    catRow->addWidget(m_lblCatLookup);
    grid->addLayout(catRow, 1, 1);
    auto* keywordHead = new QHBoxLayout;
    keywordHead->addWidget(buddyLabel(tr("Search Keywords:"), m_ui.cboKeywords, page));
    keywordHead->addStretch();
    keywordHead->addWidget(m_lblEditKeywords);
    grid->addLayout(keywordHead, 2, 0, 1, 2);
    auto* keywordRow = new QHBoxLayout;
    keywordRow->addWidget(m_ui.cboKeywords, 1);
    keywordRow->addWidget(m_cmdQuickSearch);
    grid->addLayout(keywordRow, 3, 0, 1, 2);
    auto* options = new QVBoxLayout;
    options->addWidget(m_cmdEditSrchOptsSingle);
    options->addWidget(m_cmdSaveSingleSearch);
    options->addStretch();
    grid->addLayout(options, 4, 0, Qt::AlignTop);
    grid->addWidget(buildGlobalOptions(0, page), 4, 1);
    grid->setColumnStretch(0, 1);
    grid->setColumnStretch(1, 1);
    // The empty row 5 takes the spare height, so the rows above stay together at the top.
    grid->setRowStretch(5, 1);
    return page;
}

QWidget* SearchTab::buildMultipleSearchTab()
{
    auto* page = new QWidget;
    m_cmdSearch = namedButton(tr("Search"), QStringLiteral("cmdSearch"), page);
    auto* groupsFrame = new QGroupBox(tr("Search Groups"), page);
    groupsFrame->setObjectName(QStringLiteral("frameSearchGroups"));
    m_ui.cboSearchCat = new QComboBox(groupsFrame);
    m_ui.cboSearchCat->setObjectName(QStringLiteral("cboSearchCat"));
    m_ui.cboSearchCat->setAccessibleName(tr("Search Groups"));
    m_cmdAddCategory = namedButton(tr("Add"), QStringLiteral("cmdAddCategory"), groupsFrame);
    m_cmdEditCategory = namedButton(tr("Edit"), QStringLiteral("cmdEditCategory"), groupsFrame);
    m_cmdDeleteCategory
        = namedButton(tr("Delete"), QStringLiteral("cmdDeleteCategory"), groupsFrame);
    auto* groupRow = new QHBoxLayout(groupsFrame);
    groupRow->addWidget(m_ui.cboSearchCat, 1);
    groupRow->addWidget(m_cmdAddCategory);
    groupRow->addWidget(m_cmdEditCategory);
    groupRow->addWidget(m_cmdDeleteCategory);

    // The doubled ampersand shows as a single one; a lone ampersand would mark a shortcut letter.
    auto* textFrame = new QGroupBox(tr("Search Text && Options"), page);
    textFrame->setObjectName(QStringLiteral("frameSearchText"));
    QListWidget* phrases = new QListWidget(textFrame);
    m_ui.lstSearchPhrases = phrases;
    phrases->setObjectName(QStringLiteral("lstSearchPhrases"));
    phrases->setAccessibleName(tr("Search Text and Options"));
    // With uniform sizes the list measures one item and takes its height for the others, so the
    // rows must not differ in height.
    phrases->setUniformItemSizes(true);
    phrases->setFrameShape(QFrame::StyledPanel);
    auto* numbers = new QPlainTextEdit(textFrame);
    numbers->setObjectName(QStringLiteral("Text1"));
    numbers->setReadOnly(true);
    numbers->setFrameShape(QFrame::NoFrame);
    // The numbers are decoration beside the list: with no focus policy, neither the Tab key nor a
    // click puts the cursor in them.
    numbers->setFocusPolicy(Qt::NoFocus);
    numbers->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    numbers->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    numbers->setBackgroundVisible(false);
    numbers->viewport()->setAutoFillBackground(false);
    numbers->setAccessibleName(tr("Phrase numbers"));
    QStringList lines;
    // The numbers stop at ten, the most phrases that a group search runs.
    for (int i = 1; i <= 10; ++i)
        lines << QString::number(i);
    numbers->setPlainText(lines.join(QLatin1Char('\n')));
    {
        // One number beside each row of the phrase list.
        QTextCursor all(numbers->document());
        all.select(QTextCursor::Document);
        QTextBlockFormat right;
        right.setAlignment(Qt::AlignRight);
        right.setLineHeight(
            QFontMetrics(phrases->font()).height() + 2, QTextBlockFormat::FixedHeight);
        all.mergeBlockFormat(right);
        numbers->document()->setDocumentMargin(2);
    }
    // Room for three digits leaves a margin around the widest number, 10. With digits 7 pixels
    // wide the column is 21 + 8 = 29 pixels.
    numbers->setFixedWidth(
        QFontMetrics(numbers->font()).horizontalAdvance(QStringLiteral("100")) + 8);
    m_cmdAddPhrase = namedButton(tr("Add"), QStringLiteral("cmdAddPhrase"), textFrame);
    m_cmdEditPhrase = namedButton(tr("Edit"), QStringLiteral("cmdEditPhrase"), textFrame);
    m_cmdDeletePhrase = namedButton(tr("Delete"), QStringLiteral("cmdDeletePhrase"), textFrame);
    auto* phraseGrid = new QGridLayout(textFrame);
    phraseGrid->addWidget(numbers, 0, 0);
    phraseGrid->addWidget(phrases, 0, 1);
    auto* phraseButtons = new QVBoxLayout;
    phraseButtons->addWidget(m_cmdAddPhrase);
    phraseButtons->addWidget(m_cmdEditPhrase);
    phraseButtons->addWidget(m_cmdDeletePhrase);
    phraseButtons->addStretch();
    phraseGrid->addLayout(phraseButtons, 0, 2);

    auto* grid = new QGridLayout(page);
    grid->setContentsMargins(px(150), py(100), px(150), py(100));
    grid->addWidget(groupsFrame, 0, 0);
    grid->addWidget(m_cmdSearch, 0, 1, Qt::AlignBottom | Qt::AlignLeft);
    grid->addWidget(textFrame, 1, 0);
    m_watchBox = new WatchSettingsBox(page);
    auto* side = new QVBoxLayout;
    side->addWidget(buildGlobalOptions(1, page));
    side->addWidget(m_watchBox);
    side->addStretch();
    grid->addLayout(side, 1, 1);
    // The groups and phrases get about three fifths of the width and the options two fifths, as
    // far as the minimum sizes allow.
    grid->setColumnStretch(0, 3);
    grid->setColumnStretch(1, 2);
    return page;
}

void SearchTab::connectParts()
{
    SearchGroupPanel* groups = m_groups;
    // currentIndexChanged also fires when code changes the selection, not just on a user's click.
    // Code that fills or moves these lists therefore runs the panel's handlers too, unless it
    // blocks the signals as fillLists does.
    connect(m_ui.cboSearchCat, &QComboBox::currentIndexChanged, groups,
        &SearchGroupPanel::cboSearchCat_Click);
    connect(
        m_ui.cboSite, &QComboBox::currentIndexChanged, groups, &SearchGroupPanel::cboSite_Click);
    connect(m_ui.cboEbayCountry, &QComboBox::currentIndexChanged, groups,
        &SearchGroupPanel::cboEbayCountry_Click);
    // Direct connections run in the order they were made, so the panel has handled the new country
    // before countryChanged reaches the owner. restoreCountry keeps the same order when it makes
    // the two calls itself.
    connect(m_ui.cboEbayCountry, &QComboBox::currentIndexChanged, this,
        [this] { emit countryChanged(countryCode()); });
    connect(
        m_cmdAddCategory, &QPushButton::clicked, groups, &SearchGroupPanel::cmdAddCategory_Click);
    connect(
        m_cmdEditCategory, &QPushButton::clicked, groups, &SearchGroupPanel::cmdEditCategory_Click);
    connect(m_cmdDeleteCategory, &QPushButton::clicked, groups,
        &SearchGroupPanel::cmdDeleteCategory_Click);
    connect(m_cmdAddPhrase, &QPushButton::clicked, groups, &SearchGroupPanel::cmdAddPhrase_Click);
    connect(m_cmdEditPhrase, &QPushButton::clicked, groups, &SearchGroupPanel::cmdEditPhrase_Click);
    connect(m_ui.lstSearchPhrases, &QListWidget::itemDoubleClicked, groups,
        &SearchGroupPanel::cmdEditPhrase_Click);
    connect(
        m_cmdDeletePhrase, &QPushButton::clicked, groups, &SearchGroupPanel::cmdDeletePhrase_Click);
    // The runner keeps the single search's record; the editor opens on it and gives back to it.
    connect(m_cmdEditSrchOptsSingle, &QPushButton::clicked, groups,
        [this] { m_groups->cmdEditSrchOptsSingle_Click(m_runner->singleSearchOptions()); });
    connect(m_cmdSaveSingleSearch, &QPushButton::clicked, groups,
        [this] { m_groups->cmdSaveSingleSearch_Click(m_runner->singleSearchOptions()); });
    connect(m_groups, &SearchGroupPanel::singleSearchEdited, m_runner,
        &SearchRunner::takeEditedSingleSearch);
    connect(m_lblCatLookup, &LinkLabel::clicked, groups, &SearchGroupPanel::lblCatLookup_Click);
    connect(m_lblEditKeywords, &LinkLabel::clicked, m_keywords, &KeywordBox::lblEditKeywords_Click);

    // Enter in the keyword box: the runner catches the key before the box sees it.
    connect(m_cmdQuickSearch, &QPushButton::clicked, m_runner, &SearchRunner::cmdQuickSearch_Click);
    connect(m_cmdSearch, &QPushButton::clicked, m_runner, &SearchRunner::cmdSearch_Click);
    connect(m_runner, &SearchRunner::browseTabWanted, this, &SearchTab::browseTabWanted);
    connect(m_runner, &SearchRunner::searchesReady, this, &SearchTab::searchesReady);
    connect(m_runner, &SearchRunner::searchStarted, this, &SearchTab::searchStarted);
    connect(m_watchBox, &WatchSettingsBox::watchChanged, this, &SearchTab::groupWatchChanged);
    // The box follows the chosen group.
    connect(m_groups, &SearchGroupPanel::phrasesShown, this, [this](const QString& group) {
        m_watchBox->showGroup(group);
        emit watchStateWanted(group);
    });
}

void SearchTab::setWatchStore(WatchStore* store, const QString& problem)
{
    // The panel and the box work on the same store, and both must have it before refreshWatching
    // makes them show its contents. The panel accepts null and then shows no counts.
    m_groups->setWatchStore(store);
    m_watchBox->setStore(store, problem);
    refreshWatching();
}

void SearchTab::runGroupSearch(const QString& group)
{
    // MatchFixedString compares the whole text without regard to case: "coins" finds "Coins", but
    // "coin" does not. A group that is not in the list gives -1, and nothing is searched.
    const int index = m_ui.cboSearchCat->findText(group, Qt::MatchFixedString);
    if (index < 0)
        return;
    m_ui.SSTabSearch->setCurrentIndex(1);
    // The group must be selected before the search starts, because the runner takes the group's
    // name from this list.
    m_ui.cboSearchCat->setCurrentIndex(index);
    m_runner->cmdSearch_Click();
}

// Brings the counts, the marks and the watch box up to date. The state text is only requested
// here; the owner supplies it through showWatchState. With no group selected, the name passed on
// is empty.
void SearchTab::refreshWatching()
{
    m_groups->showNewCounts();
    m_watchBox->showGroup(m_ui.cboSearchCat->currentText());
    emit watchStateWanted(m_ui.cboSearchCat->currentText());
}

void SearchTab::showWatchState(const QString& group, const QString& state)
{
    // An answer may come after the user has moved on. If the state of group A arrives while the
    // box shows group B, it is ignored.
    if (group.compare(m_watchBox->group(), Qt::CaseInsensitive) == 0)
        m_watchBox->showState(state);
}

void SearchTab::setToolTips()
{
    m_ui.cboSortProperty[0]->setToolTip(tr("Select the sort type  - eBay only "));
    // Both record lists share one text, so it is translated in a single place.
    const QString records
        = tr("Number of auction search items to display at one time - eBay only ");
    m_ui.cboRecordsPerPage[0]->setToolTip(records);
    m_ui.cboRecordsPerPage[1]->setToolTip(records);
    m_ui.CheckSearchCompleted[0]->setToolTip(tr("Search completed auctions - eBay only "));
    m_ui.cboKeywords->setToolTip(tr("Enter your search text or phrase here "));
    m_cmdSearch->setToolTip(tr("Search auction site for the selected text or search group "));
    m_ui.cboSite->setToolTip(tr("Select an auction site or sub-site to search "));
    m_ui.cboSearchCat->setToolTip(tr("Select one of your saved searches to search "));
    m_cmdAddCategory->setToolTip(tr("Add a new Search Group "));
    m_cmdEditCategory->setToolTip(tr("Edit the selected Search Group "));
    m_cmdDeleteCategory->setToolTip(tr("Delete the selected Search Group "));
    m_cmdAddPhrase->setToolTip(tr("Add a new Search Phrase and set its search options "));
    m_cmdEditPhrase->setToolTip(tr("Edit the selected Search Phrase and search options "));
    m_cmdDeletePhrase->setToolTip(tr("Delete the selected Search Phrase "));
}

void SearchTab::Sub_LoadSearchGroups()
{
    m_groups->Sub_LoadSearchGroups();
}

// The position carries the meaning, not the text: SearchRunner passes the chosen index to
// sortOrderAt. The wording may differ by language, but a changed order here must be matched there.
QStringList SearchTab::sortOrders()
{
    return { tr("items ending first"), tr("new items first"), tr("lowest prices first"),
        tr("highest prices first") };
}

// Sets the starting state of both pages once the groups are loaded. An empty group list is
// allowed: the steps that need a group are skipped.
void SearchTab::fillLists()
{
    const QStringList orders = sortOrders();
    for (QComboBox* sort : m_ui.cboSortProperty) {
        // The constructor has already filled these lists. Without clear() the four orders would
        // appear twice, and positions 4 to 7 would be duplicates.
        sort->clear();
        sort->addItems(orders);
        sort->setCurrentIndex(0);
    }
    if (m_ui.cboSearchCat->count() > 0)
        m_ui.cboSearchCat->setCurrentIndex(0);

    m_ui.SSTabSearch->setCurrentIndex(0);
    m_cmdQuickSearch->setIcon(ShellResources::searchPicture());
    m_cmdSearch->setIcon(ShellResources::searchPicture());

    // Index 1 is the second entry of the list, 50 records.
    for (QComboBox* records : m_ui.cboRecordsPerPage)
        records->setCurrentIndex(1);

    m_groups->Sub_FillCategoryList();
    if (m_ui.cboSearchCat->count() > 0) {
        {
            // Setting index 0 sends the signal only if another entry was selected. Blocking it and
            // calling the handler once below loads the phrases exactly once in both cases. The
            // inner scope ends the blocking before that call, so the list's signals work again by
            // then.
            const QSignalBlocker quiet(m_ui.cboSearchCat);
            m_ui.cboSearchCat->setCurrentIndex(0);
        }
        m_groups->cboSearchCat_Click();
    }
    // The handler above may have left a selection, which is kept. Otherwise the first phrase is
    // selected, so that the phrase buttons have a row to work on.
    if (m_ui.lstSearchPhrases->count() > 0 && m_ui.lstSearchPhrases->currentRow() < 0)
        m_ui.lstSearchPhrases->setCurrentRow(0);
}

void SearchTab::setPictures(const SupportPictures& pictures)
{
    m_lblEditKeywords->setCursor(pictures.hand);
    m_lblCatLookup->setCursor(pictures.hand);
    // The panel and the editor receive the same target, which names this page's category box. The
    // box is created in the constructor, so its pointer is valid here.
    const CategoryLookupTarget target { m_ui.cboEbayCat, pictures.browserNav };
    m_groups->setLookupTarget(target);
    m_editor.setLookupTarget(target);
}

void SearchTab::restoreCountry(const QString& countryName)
{
    // findText gives -1 for a name the list does not have, such as an empty setting; qMax turns
    // that into 0, the first country.
    const int country = qMax(m_ui.cboEbayCountry->findText(countryName), 0);
    // Either way the country list's Click runs.
    if (m_ui.cboEbayCountry->currentIndex() == country) {
        // Setting the index that is already current sends no signal, so this branch makes the two
        // calls that the connections would otherwise have made.
        m_groups->cboEbayCountry_Click();
        emit countryChanged(countryCode());
    } else
        m_ui.cboEbayCountry->setCurrentIndex(country);
}

void SearchTab::fillSiteAndKeywords()
{
    m_groups->PopulateSite();
    m_keywords->Sub_FillKeywordList();
}

void SearchTab::siteConfigChanged()
{
    m_groups->siteConfigChanged();
    // The editor is passed in and not built by this page, but it is told from here as well, so one
    // call from the owner reaches both.
    m_editor.siteConfigChanged();
}

// The reference leads to the runner's live record, which changes with the next single search or
// edit. Copy it to keep a fixed state.
const SearchOptions& SearchTab::singleSearchOptions() const
{
    return m_runner->singleSearchOptions();
}

// Gives the name as listed, which is the form restoreCountry looks up again; it is empty while no
// country is chosen.
QString SearchTab::countryName() const
{
    return m_ui.cboEbayCountry->currentText();
}
