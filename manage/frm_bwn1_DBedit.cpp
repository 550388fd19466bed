// SPDX-License-Identifier: GPL-3.0-or-later
#include "manage/frm_bwn1_DBedit.h"

#include "manage/SiteChoice.h"
#include "manage/StoreErrorMessage.h"
#include "manage/TextFilters.h"
#include "manage/frm_bwn1_CatLookup.h"
#include "query/SiteCategories.h"
#include "query/SiteConfig.h"
#include "shell/Dialogs.h"
#include "shell/ResourceFile.h"
#include "store/Mod_bwn1_Database.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include <utility>

namespace {

// Runs the modal search editor, which takes a set of search options, lets the user change them and
// returns them, or nothing if the user cancels. The public calls all go through run(), which
// stores the use and the options and blocks in exec(). Showing the window calls Form_Activate,
// which arranges the controls for the use and fills them. Save checks the input, copies the
// controls back into m_searchOptions, writes to the store for every use except a single search,
// and closes through hideEditor. The chosen site decides which controls are usable, through
// ui->siteOptions, and the site configuration can limit them further. Form_Load has to fill the
// region and country lists before they offer anything.
const char* const captionMultiple
    = QT_TRANSLATE_NOOP("frm_bwn1_DBedit", "Search Manager - Multiple Search");
// These captions are only marked for translation here; tr() looks them up when a title is set. The
// text is the lookup key, so the two spaces before the dash belong to it, and changing them loses
// existing translations.
const char* const captionSingle
    = QT_TRANSLATE_NOOP("frm_bwn1_DBedit", "Search Manager  - Single Search");
const char* const captionQuick
    = QT_TRANSLATE_NOOP("frm_bwn1_DBedit", "Search Manager - Save Quick Search");

// Which option controls the chosen site can use.
enum class SiteOptions { All, HalfCom, None };

// Leaves the current entry alone when the text is not listed, so a stored value that the list no
// longer offers does not blank the box. Letter case has to match as well.
void selectExact(QComboBox* box, const QString& text)
{
    const int index = box->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (index >= 0)
        box->setCurrentIndex(index);
}

// Setting an index from code does not emit activated(), so choosing a site this way does not run
// cboSite_Click; callers that need its effects call it themselves.
void selectFirst(QComboBox* box)
{
    if (box->count() > 0)
        box->setCurrentIndex(0);
}

}

// The editor's controls, named as the user's tools and the tests know them.
struct frm_bwn1_DBedit::Form {
    // The pointers are null until buildControls has run. They do not own the widgets: each control
    // belongs to its Qt parent and is deleted with the dialog.
    QGroupBox* frameTextOptions = nullptr;
    QLabel* lblSearchGroupName = nullptr;
    // Shows the group but is never open for typing; Sub_ReadFields still takes the group name from
    // it, except when saving a quick search.
    QLineEdit* txtSearchGroupName = nullptr;
    // The group choice for saving a quick search. It shares a grid cell with txtSearchGroupName,
    // so only one of the two may be visible at a time.
    QComboBox* Combo1 = nullptr;
    QLabel* lblPhraseModify = nullptr;
    QLineEdit* txtPhraseModify = nullptr;
    QGroupBox* frameWordOptions = nullptr;
    QRadioButton* optWordAll = nullptr;
    QRadioButton* optWordAny = nullptr;
    QRadioButton* optWordExact = nullptr;
    QGroupBox* frameTextSearch = nullptr;
    QRadioButton* optTitle = nullptr;
    QRadioButton* optTitleDesc = nullptr;
    QLabel* lblTextExclude = nullptr;
    QLineEdit* txtExcludeText = nullptr;
    QGroupBox* frameBasicOptions = nullptr;
    QLabel* lblSite = nullptr;
    // Can hold heading entries that start with "---" besides the sites. The entry's text, not its
    // index, is what the options store.
    QComboBox* cboSite = nullptr;
    QCheckBox* chkBuyItNow = nullptr;
    QCheckBox* chkPayPal = nullptr;
    QGroupBox* frameCategory = nullptr;
    QRadioButton* optMajorCat = nullptr;
    QComboBox* cboCategory = nullptr;
    QRadioButton* optSpecificCat = nullptr;
    QLabel* lbcatName = nullptr;
    QLineEdit* txtCatName = nullptr;
    QLabel* lblcatNumber = nullptr;
    // Takes free typing; whether it holds a number is checked only on Save.
    QLineEdit* txtCatNumber = nullptr;
    QPushButton* cmdLookupCat = nullptr;
    QGroupBox* frameAdvancedOptions = nullptr;
    QGroupBox* framePriceRange = nullptr;
    QLabel* LabelMinPrice = nullptr;
    QLineEdit* TextMinPrice = nullptr;
    QLabel* LabelMaxPrice = nullptr;
    QLineEdit* TextMaxPrice = nullptr;
    QGroupBox* frameLocation = nullptr;
    QRadioButton* optRegion = nullptr;
    QComboBox* cboRegion = nullptr;
    QRadioButton* optCountry = nullptr;
    // Its first entry is empty and stands for no country.
    QComboBox* cboCountry = nullptr;
    QPushButton* cmdSaveSearchOptions = nullptr;
    QPushButton* cmdCancel = nullptr;
    // Which option controls the chosen site can use.
    SiteOptions siteOptions = SiteOptions::All;
};

// The order matters: the controls must exist before any is touched, and siteConfigChanged comes
// last because it works on finished controls. The region and country lists are still empty
// afterwards; Form_Load fills them.
frm_bwn1_DBedit::frm_bwn1_DBedit(Mod_bwn1_Database& store, const SiteConfig& site, QWidget* parent)
    : QDialog(parent,
        Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
    , m_store(store)
    , m_site(site)
    , ui(std::make_unique<Form>())
{
    setObjectName(QStringLiteral("frm_bwn1_DBedit"));
    setModal(true);
    setWindowTitle(tr(captionMultiple));
    buildControls();

    ui->optRegion->setChecked(true);
    // The toggled signal has normally done this already. The direct call makes the enabled state
    // right even when setChecked changes nothing and so emits nothing; the same pattern recurs
    // wherever an option button is set from code.
    applyLocationEnabling();
    ui->optTitle->setChecked(true);
    ui->optMajorCat->setChecked(true);
    applyCategoryEnabling();
    siteConfigChanged();
}

// Brings the open editor in line with a changed site configuration without refilling its lists.
void frm_bwn1_DBedit::siteConfigChanged()
{
    SiteChoice::markSites(ui->cboSite, m_site);
    // Only a site with all options gets the limits applied. applyProfileLimits can enable the
    // location frame, which would undo the disabling done for a site that has no such options.
    if (ui->siteOptions == SiteOptions::All)
        applyProfileLimits();
}

// Applies what the configuration lacks on top of an enabled form. An empty reason means the
// feature is available; any other text is shown as the tooltip.
void frm_bwn1_DBedit::applyProfileLimits()
{
    SiteChoice::offerControl(ui->chkPayPal, m_site, QStringLiteral("paypal"));
    // Region and country are one choice; a site without either takes neither.
    const QString region = m_site.missingReason(QStringLiteral("region"));
    const QString country = m_site.missingReason(QStringLiteral("country"));
    // Disabling the frame disables everything inside it. With an empty region reason and a country
    // reason of "x", the frame is disabled and its tooltip is "x"; if both have a reason, the
    // region's is shown. Two empty reasons enable the frame and clear an old tooltip.
    ui->frameLocation->setEnabled(region.isEmpty() && country.isEmpty());
    ui->frameLocation->setToolTip(region.isEmpty() ? country : region);
}

frm_bwn1_DBedit::~frm_bwn1_DBedit() = default;

// Creates the controls, lays them out, names them, and connects the signals last. Runs once, from
// the constructor.
void frm_bwn1_DBedit::buildControls()
{
    // The label starts as a child of the dialog and moves into the group box when that box's
    // layout takes it, so it is then disabled along with the box.
    auto label = [this](const QString& text, QWidget* buddy) {
        auto* l = new QLabel(text, this);
        l->setBuddy(buddy);
        return l;
    };

    // Text Options
    ui->frameTextOptions = new QGroupBox(tr("Text Options"), this);
    ui->txtSearchGroupName = new QLineEdit(ui->frameTextOptions);
    ui->txtSearchGroupName->setEnabled(false);
    ui->Combo1 = new QComboBox(ui->frameTextOptions);
    ui->lblSearchGroupName = label(tr("Group Name:"), ui->txtSearchGroupName);
    ui->txtPhraseModify = new QLineEdit(ui->frameTextOptions);
    ui->lblPhraseModify = label(tr("Search Text:"), ui->txtPhraseModify);

    // Radio buttons exclude one another only among children of the same parent. Each set of
    // alternatives therefore needs its own group box; sharing one would let "All words" uncheck
    // "Title Only".
    ui->frameWordOptions = new QGroupBox(tr("Word Options"), ui->frameTextOptions);
    ui->optWordAll = new QRadioButton(tr("All words"), ui->frameWordOptions);
    ui->optWordAny = new QRadioButton(tr("Any words"), ui->frameWordOptions);
    ui->optWordExact = new QRadioButton(tr("Exact phrase"), ui->frameWordOptions);
    auto* wordLayout = new QVBoxLayout(ui->frameWordOptions);
    wordLayout->addWidget(ui->optWordAll);
    wordLayout->addWidget(ui->optWordAny);
    wordLayout->addWidget(ui->optWordExact);

    ui->frameTextSearch = new QGroupBox(tr("Text to Search"), ui->frameTextOptions);
    ui->optTitle = new QRadioButton(tr("Title Only"), ui->frameTextSearch);
    // A doubled ampersand shows as one; a single one would be taken as a shortcut marker.
    ui->optTitleDesc = new QRadioButton(tr("Title && Description"), ui->frameTextSearch);
    ui->optTitle->setToolTip(tr("Search auction title only "));
    ui->optTitleDesc->setToolTip(tr("Search auction title AND description "));
    auto* textSearchLayout = new QVBoxLayout(ui->frameTextSearch);
    textSearchLayout->addWidget(ui->optTitle);
    textSearchLayout->addWidget(ui->optTitleDesc);
    textSearchLayout->addStretch();

    ui->txtExcludeText = new QLineEdit(ui->frameTextOptions);
    ui->lblTextExclude = label(tr("Exclude Text:"), ui->txtExcludeText);

    auto* textGrid = new QGridLayout(ui->frameTextOptions);
    textGrid->addWidget(ui->lblSearchGroupName, 0, 0);
    textGrid->addWidget(ui->txtSearchGroupName, 0, 1, 1, 2);
    // Put in the same cell as the group name box on purpose; Form_Activate shows one and hides the
    // other.
    textGrid->addWidget(ui->Combo1, 0, 1, 1, 2);
    textGrid->addWidget(ui->lblPhraseModify, 1, 0);
    textGrid->addWidget(ui->txtPhraseModify, 1, 1, 1, 2);
    textGrid->addWidget(ui->frameWordOptions, 2, 1);
    textGrid->addWidget(ui->frameTextSearch, 2, 2);
    textGrid->addWidget(ui->lblTextExclude, 3, 0);
    textGrid->addWidget(ui->txtExcludeText, 3, 1, 1, 2);

    // Basic Options
    ui->frameBasicOptions = new QGroupBox(tr("Basic Options"), this);
    ui->cboSite = new QComboBox(ui->frameBasicOptions);
    ui->lblSite = label(tr("Type of Search:"), ui->cboSite);
    ui->chkBuyItNow = new QCheckBox(tr("Buy It Now - items only"), ui->frameBasicOptions);
    ui->chkPayPal = new QCheckBox(tr("Seller Accepts PayPal Payment"), ui->frameBasicOptions);

    ui->frameCategory = new QGroupBox(tr("Auction Category:"), ui->frameBasicOptions);
    ui->optMajorCat = new QRadioButton(tr("Select a major eBay category"), ui->frameCategory);
    ui->cboCategory = new QComboBox(ui->frameCategory);
    ui->cboCategory->setAccessibleName(tr("Major eBay category"));
    ui->optSpecificCat
        = new QRadioButton(tr("Enter a specific eBay category number"), ui->frameCategory);
    ui->txtCatName = new QLineEdit(ui->frameCategory);
    ui->lbcatName = label(tr("Category Name (required):"), ui->txtCatName);
    ui->txtCatNumber = new QLineEdit(ui->frameCategory);
    ui->lblcatNumber = label(tr("Category Number (required):"), ui->txtCatNumber);
    ui->cmdLookupCat = new QPushButton(tr("Lookup eBay Category ..."), ui->frameCategory);
    // Push buttons in a dialog are auto-default unless told otherwise, and Enter would press the
    // one with the focus. Switching this off here and on Cancel keeps Enter for Save.
    ui->cmdLookupCat->setAutoDefault(false);
    auto* catGrid = new QGridLayout(ui->frameCategory);
    catGrid->addWidget(ui->optMajorCat, 0, 0, 1, 3);
    catGrid->addWidget(ui->cboCategory, 1, 1, 1, 2);
    catGrid->addWidget(ui->optSpecificCat, 2, 0, 1, 3);
    catGrid->addWidget(ui->lbcatName, 3, 1);
    catGrid->addWidget(ui->txtCatName, 3, 2);
    catGrid->addWidget(ui->lblcatNumber, 4, 1);
    catGrid->addWidget(ui->txtCatNumber, 4, 2);
    catGrid->addWidget(ui->cmdLookupCat, 5, 2, Qt::AlignRight);
    // Column 0 holds nothing but the start of the option buttons, which span all three columns, so
    // its 12 pixels indent the fields beneath them.
    catGrid->setColumnMinimumWidth(0, 12);

    auto* basicGrid = new QGridLayout(ui->frameBasicOptions);
    basicGrid->addWidget(ui->lblSite, 0, 0);
    basicGrid->addWidget(ui->cboSite, 0, 1);
    basicGrid->addWidget(ui->chkBuyItNow, 1, 1);
    basicGrid->addWidget(ui->chkPayPal, 2, 1);
    basicGrid->addWidget(ui->frameCategory, 3, 0, 1, 2);

    // Advanced Options
    ui->frameAdvancedOptions = new QGroupBox(tr("Advanced Options"), this);
    ui->framePriceRange = new QGroupBox(tr("Price Range"), ui->frameAdvancedOptions);
    ui->TextMinPrice = new QLineEdit(ui->framePriceRange);
    ui->TextMaxPrice = new QLineEdit(ui->framePriceRange);
    for (QLineEdit* box : { ui->TextMinPrice, ui->TextMaxPrice }) {
        box->setAlignment(Qt::AlignRight);
        box->setMaximumWidth(90);
    }
    ui->LabelMinPrice = label(tr("Min $"), ui->TextMinPrice);
    ui->LabelMaxPrice = label(tr("Max $"), ui->TextMaxPrice);
    auto* priceLayout = new QHBoxLayout(ui->framePriceRange);
    priceLayout->addWidget(ui->LabelMinPrice);
    priceLayout->addWidget(ui->TextMinPrice);
    priceLayout->addSpacing(12);
    priceLayout->addWidget(ui->LabelMaxPrice);
    priceLayout->addWidget(ui->TextMaxPrice);
    priceLayout->addStretch();

    ui->frameLocation = new QGroupBox(tr("Auction Location"), ui->frameAdvancedOptions);
    ui->optRegion = new QRadioButton(tr("Region"), ui->frameLocation);
    ui->cboRegion = new QComboBox(ui->frameLocation);
    ui->cboRegion->setAccessibleName(tr("Region"));
    ui->optCountry = new QRadioButton(tr("Country"), ui->frameLocation);
    ui->cboCountry = new QComboBox(ui->frameLocation);
    ui->cboCountry->setAccessibleName(tr("Country"));
    auto* locationGrid = new QGridLayout(ui->frameLocation);
    locationGrid->addWidget(ui->optRegion, 0, 0);
    locationGrid->addWidget(ui->cboRegion, 0, 1);
    locationGrid->addWidget(ui->optCountry, 1, 0);
    locationGrid->addWidget(ui->cboCountry, 1, 1);
    locationGrid->setColumnStretch(1, 1);

    auto* advancedLayout = new QVBoxLayout(ui->frameAdvancedOptions);
    advancedLayout->addWidget(ui->framePriceRange);
    advancedLayout->addWidget(ui->frameLocation);

    ui->cmdSaveSearchOptions = new QPushButton(tr("Save"), this);
    ui->cmdSaveSearchOptions->setDefault(true);
    ui->cmdCancel = new QPushButton(tr("Cancel"), this);
    ui->cmdCancel->setAutoDefault(false);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ui->cmdSaveSearchOptions);
    buttons->addWidget(ui->cmdCancel);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(ui->frameTextOptions);
    layout->addWidget(ui->frameBasicOptions);
    layout->addWidget(ui->frameAdvancedOptions);
    layout->addLayout(buttons);
    // A fixed border: the window takes the size its controls need.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    setMinimumWidth(480);

    // A new control needs an entry here as well as a field in Form, or it has no object name and
    // cannot be found by one.
    const std::pair<QWidget*, const char*> controlNames[] = { { ui->frameTextOptions,
                                                                  "frameTextOptions" },
        { ui->lblSearchGroupName, "lblSearchGroupName" },
        { ui->txtSearchGroupName, "txtSearchGroupName" }, { ui->Combo1, "Combo1" },
        { ui->lblPhraseModify, "lblPhraseModify" }, { ui->txtPhraseModify, "txtPhraseModify" },
        { ui->frameWordOptions, "frameWordOptions" }, { ui->optWordAll, "optWordAll" },
        { ui->optWordAny, "optWordAny" }, { ui->optWordExact, "optWordExact" },
        { ui->frameTextSearch, "frameTextSearch" }, { ui->optTitle, "optTitle" },
        { ui->optTitleDesc, "optTitleDesc" }, { ui->lblTextExclude, "lblTextExclude" },
        { ui->txtExcludeText, "txtExcludeText" }, { ui->frameBasicOptions, "frameBasicOptions" },
        { ui->lblSite, "lblSite" }, { ui->cboSite, "cboSite" }, { ui->chkBuyItNow, "chkBuyItNow" },
        { ui->chkPayPal, "chkPayPal" }, { ui->frameCategory, "frameCategory" },
        { ui->optMajorCat, "optMajorCat" }, { ui->cboCategory, "cboCategory" },
        { ui->optSpecificCat, "optSpecificCat" }, { ui->lbcatName, "lbcatName" },
        { ui->txtCatName, "txtCatName" }, { ui->lblcatNumber, "lblcatNumber" },
        { ui->txtCatNumber, "txtCatNumber" }, { ui->cmdLookupCat, "cmdLookupCat" },
        { ui->frameAdvancedOptions, "frameAdvancedOptions" },
        { ui->framePriceRange, "framePriceRange" }, { ui->LabelMinPrice, "LabelMinPrice" },
        { ui->TextMinPrice, "TextMinPrice" }, { ui->LabelMaxPrice, "LabelMaxPrice" },
        { ui->TextMaxPrice, "TextMaxPrice" }, { ui->frameLocation, "frameLocation" },
        { ui->optRegion, "optRegion" }, { ui->cboRegion, "cboRegion" },
        { ui->optCountry, "optCountry" }, { ui->cboCountry, "cboCountry" },
        { ui->cmdSaveSearchOptions, "cmdSaveSearchOptions" }, { ui->cmdCancel, "cmdCancel" } };
    for (const auto& [control, name] : controlNames)
        control->setObjectName(QLatin1String(name));

    ui->Combo1->hide();

    // The category is stored as "name|number" and split at the first bar, so the name must not
    // contain one. Name "A|B" with number 12 would be stored as "A|B|12" and read back as name "A"
    // and number "B|12".
    TextFilters::guardAgainstBar(ui->txtCatName);
    TextFilters::guardPrice(ui->TextMinPrice);
    TextFilters::guardPrice(ui->TextMaxPrice);
    // Key presses for these three boxes pass through eventFilter before the boxes see them.
    for (QLineEdit* box : { ui->txtCatName, ui->TextMinPrice, ui->TextMaxPrice })
        box->installEventFilter(this);

    connect(ui->cmdSaveSearchOptions, &QPushButton::clicked, this,
        &frm_bwn1_DBedit::cmdSaveSearchOptions_Click);
    connect(ui->cmdCancel, &QPushButton::clicked, this, &frm_bwn1_DBedit::reject);
    // activated() reports only a choice made by the user. Code that changes the site calls
    // cboSite_Click afterwards.
    connect(
        ui->cboSite, qOverload<int>(&QComboBox::activated), this, &frm_bwn1_DBedit::cboSite_Click);
    // Each pair starts with one button checked, so the first button's toggle covers both.
    connect(ui->optMajorCat, &QRadioButton::toggled, this, &frm_bwn1_DBedit::applyCategoryEnabling);
    connect(ui->optRegion, &QRadioButton::toggled, this, &frm_bwn1_DBedit::applyLocationEnabling);
    connect(ui->cmdLookupCat, &QPushButton::clicked, this, &frm_bwn1_DBedit::cmdLookupCat_Click);
}

// Fills the lists from the site's resource data. Region and country entries carry only the names,
// so names rather than codes end up in the search options.
void frm_bwn1_DBedit::Form_Load()
{
    const ResourceLists& lists = m_site.lists();
    PopulateCategory(QStringLiteral("ebay"));
    SiteChoice::fillSiteList(ui->cboSite, lists.sites, m_site);
    selectFirst(ui->cboSite);
    ui->cboRegion->clear();
    for (const CodeName& row : lists.regions)
        ui->cboRegion->addItem(row.name);
    selectFirst(ui->cboRegion);
    // The empty first entry: no country chosen.
    ui->cboCountry->clear();
    ui->cboCountry->addItem(QString());
    for (const CodeName& row : lists.countries)
        ui->cboCountry->addItem(row.name);
    ui->cboCountry->setCurrentIndex(0);
}

// Refills the major categories for the site and the current country code, then selects the first
// one. Any earlier choice is lost, so a caller that wants a certain category selects it after this
// call.
void frm_bwn1_DBedit::PopulateCategory(const QString& siteKey)
{
    // A site without categories leaves the list as it is; the enabled state follows the option
    // buttons (category enabling), never the list's filling.
    if (SiteCategories::kindOf(siteKey) == SiteCategories::Kind::None)
        return;
    SiteChoice::fillCategoryList(
        ui->cboCategory, SiteCategories::forSite(siteKey, m_countryCode, m_site));
    selectFirst(ui->cboCategory);
}

// Touches no stored record: the edited options go only to the caller.
std::optional<SearchOptions> frm_bwn1_DBedit::editSingleSearch(const SearchOptions& options)
{
    return run(Use::SingleSearch, options);
}

// Save adds the options to the store as a new phrase in the group picked from Combo1.
std::optional<SearchOptions> frm_bwn1_DBedit::saveQuickSearch(const SearchOptions& options)
{
    return run(Use::SaveQuickSearch, options);
}

// Only the group is passed on; the fields start cleared, not from these options.
std::optional<SearchOptions> frm_bwn1_DBedit::addPhrase(const QString& group)
{
    SearchOptions phrase;
    phrase.category_name = group;
    return run(Use::AddPhrase, phrase);
}

// The phrase's phrase_id decides which stored record is loaded into the fields.
std::optional<SearchOptions> frm_bwn1_DBedit::editPhrase(const SearchOptions& phrase)
{
    return run(Use::EditPhrase, phrase);
}

// Use and options must be set before exec(), because showing the window reads both. The result is
// still valid after closing, since hideEditor clears the controls but not m_searchOptions. An
// accepted run returns the options even when the store reported an error.
std::optional<SearchOptions> frm_bwn1_DBedit::run(Use use, const SearchOptions& options)
{
    m_use = use;
    m_searchOptions = options;
    if (exec() != Accepted)
        return std::nullopt;
    return m_searchOptions;
}

// Replaces the whole list with signals held back, so no listener sees the box while it is empty or
// half filled.
void frm_bwn1_DBedit::setGroupNames(const QStringList& names)
{
    const QSignalBlocker quiet(ui->Combo1);
    ui->Combo1->clear();
    ui->Combo1->addItems(names);
}

// Categories depend on the country, so the list is refilled at once for the selected site, which
// puts the selection back on its first entry.
void frm_bwn1_DBedit::setCountryCode(const QString& code)
{
    m_countryCode = code;
    PopulateCategory(ui->cboSite->currentText());
}

// The target's country code does not matter here; cmdLookupCat_Click replaces it with the editor's
// own.
void frm_bwn1_DBedit::setLookupTarget(const CategoryLookupTarget& target)
{
    m_lookupTarget = target;
}

// Switches to the specific category as well, so the values count on Save; with the major option
// checked they would be ignored. Either value may be empty here, but Save then refuses it.
void frm_bwn1_DBedit::SetCategoryValues(const QString& number, const QString& name)
{
    ui->txtCatName->setText(name.trimmed());
    ui->txtCatNumber->setText(number.trimmed());
    ui->optSpecificCat->setChecked(true);
    applyCategoryEnabling();
}

void frm_bwn1_DBedit::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // A spontaneous show comes from the window system, for example when a minimized window is
    // restored. Filling the fields then would throw away what the user has typed.
    if (!event->spontaneous())
        Form_Activate();
}

// Sets the group row and the title to a common state first, because the same dialog can serve one
// use after another and the previous one may have hidden the row or swapped in Combo1.
void frm_bwn1_DBedit::Form_Activate()
{
    ui->txtSearchGroupName->setText(m_searchOptions.category_name);
    ui->txtSearchGroupName->show();
    ui->lblSearchGroupName->setText(tr("Group Name:"));
    ui->lblSearchGroupName->setBuddy(ui->txtSearchGroupName);
    ui->lblSearchGroupName->show();
    ui->Combo1->hide();
    setWindowTitle(tr(captionMultiple));

    switch (m_use) {
    case Use::SingleSearch:
        ui->txtSearchGroupName->hide();
        ui->lblSearchGroupName->hide();
        setWindowTitle(tr(captionSingle));
        ui->cmdSaveSearchOptions->setText(tr("OK"));
        Sub_ShowFields();
        break;
    case Use::AddPhrase:
        Sub_ClearFields();
        // Sub_ClearFields has just emptied this box, and Save reads the group back from it, so the
        // name has to be set again.
        ui->txtSearchGroupName->setText(m_searchOptions.category_name);
        ui->txtSearchGroupName->setEnabled(false);
        ui->cmdSaveSearchOptions->setText(tr("Save"));
        break;
    case Use::EditPhrase:
        // Clearing comes first because Sub_ShowFields does not reset everything: for instance, it
        // leaves the title option alone when title_desc is false.
        Sub_ClearFields();
        Sub_LoadSearchPhrase();
        ui->cmdSaveSearchOptions->setText(tr("Save"));
        break;
    case Use::SaveQuickSearch:
        ui->txtSearchGroupName->hide();
        ui->lblSearchGroupName->setText(tr("Select a Group >>>>>"));
        ui->lblSearchGroupName->setBuddy(ui->Combo1);
        ui->lblSearchGroupName->show();
        ui->Combo1->show();
        setWindowTitle(tr(captionQuick));
        ui->cmdSaveSearchOptions->setText(tr("Save"));
        Sub_ShowFields();
        break;
    }
    if (ui->txtPhraseModify->isEnabled())
        ui->txtPhraseModify->setFocus();
}

// Prefers the stored record over the caller's copy. A phrase_id of "12" looks up record 12; an
// empty or non-numeric one skips the store, and the options as passed in are shown, as they are
// when no record is found.
void frm_bwn1_DBedit::Sub_LoadSearchPhrase()
{
    bool isNumber = false;
    const qint32 id = m_searchOptions.phrase_id.toInt(&isNumber);
    if (const std::optional<SearchOptions> stored
        = isNumber ? m_store.DB_GetSearchPhrase(id) : std::nullopt)
        m_searchOptions.takeStoredFields(*stored);
    Sub_ShowFields();
}

// Copies m_searchOptions into the controls; Sub_ReadFields is its counterpart. The site goes
// before the category, because changing the site refills the category list and would undo a
// selection made earlier.
void frm_bwn1_DBedit::Sub_ShowFields()
{
    const SearchOptions& o = m_searchOptions;
    ui->txtSearchGroupName->setText(o.category_name);
    ui->txtPhraseModify->setText(o.phrase_1);

    switch (o.word_option) {
    case WordOption::AnyWords:
        ui->optWordAny->setChecked(true);
        break;
    case WordOption::ExactPhrase:
        ui->optWordExact->setChecked(true);
        break;
    case WordOption::AllWords:
        ui->optWordAll->setChecked(true);
        break;
    }

    // There is no else branch: "Title Only" is expected to be checked already, by the constructor
    // or by Sub_ClearFields.
    if (o.title_desc)
        ui->optTitleDesc->setChecked(true);

    ui->txtExcludeText->setText(o.text_exc);

    selectExact(ui->cboSite, o.web_site);
    // Also fills the category list for the site.
    cboSite_Click();

    ui->chkBuyItNow->setChecked(o.buy_it_now);
    ui->chkPayPal->setChecked(o.paypal);

    // "name|number", split at the first bar.
    const int bar = o.category.indexOf(QLatin1Char('|'));
    // A category takes one of three forms. "253" alone is a number without a name, and Save will
    // ask for the name. "Coins|253" has its bar at 5, giving left(5) "Coins" and mid(6) "253".
    // Anything else is looked up as a major category, and the current entry stays if it is not
    // listed.
    if (TextFilters::isNumber(o.category, true)) {
        SetCategoryValues(o.category, QString());
    } else if (bar >= 0) {
        ui->optSpecificCat->setChecked(true);
        SetCategoryValues(o.category.mid(bar + 1), o.category.left(bar));
    } else {
        ui->optMajorCat->setChecked(true);
        applyCategoryEnabling();
        selectExact(ui->cboCategory, o.category);
    }

    ui->TextMaxPrice->setText(o.price_max);
    ui->TextMinPrice->setText(o.price_min);

    ui->cboCountry->setEnabled(false);
    // Region wins if both are set. If neither is, the option buttons stay as they were.
    if (!o.region.isEmpty()) {
        selectExact(ui->cboRegion, o.region);
        ui->optRegion->setChecked(true);
        applyLocationEnabling();
    } else if (!o.country.isEmpty()) {
        selectExact(ui->cboCountry, o.country);
        ui->optCountry->setChecked(true);
        applyLocationEnabling();
    }
}

// Writes into the existing options rather than new ones, so fields without a control, such as
// phrase_id, survive the edit. Disabled controls are read like the others.
void frm_bwn1_DBedit::Sub_ReadFields()
{
    SearchOptions& o = m_searchOptions;
    o.category_name = m_use == Use::SaveQuickSearch ? ui->Combo1->currentText()
                                                    : ui->txtSearchGroupName->text();
    o.phrase_1 = ui->txtPhraseModify->text();
    if (ui->optWordAny->isChecked())
        o.word_option = WordOption::AnyWords;
    else if (ui->optWordExact->isChecked())
        o.word_option = WordOption::ExactPhrase;
    else
        o.word_option = WordOption::AllWords;
    o.title_desc = ui->optTitleDesc->isChecked();
    o.text_exc = ui->txtExcludeText->text();
    o.web_site = ui->cboSite->currentText();
    o.buy_it_now = ui->chkBuyItNow->isChecked();
    o.paypal = ui->chkPayPal->isChecked();
    // Must keep the form that Sub_ShowFields takes apart: a bare name for a major category,
    // "name|number" for a specific one.
    if (ui->optMajorCat->isChecked())
        o.category = ui->cboCategory->currentText();
    else
        o.category = ui->txtCatName->text() + QLatin1Char('|') + ui->txtCatNumber->text();
    o.price_max = ui->TextMaxPrice->text();
    o.price_min = ui->TextMinPrice->text();
    // Clears the side that was not chosen. A leftover region would otherwise win over the country
    // the next time the options are shown. The empty country entry leaves both blank.
    if (ui->optRegion->isChecked()) {
        o.region = ui->cboRegion->currentText();
        o.country.clear();
    } else {
        o.region.clear();
        o.country = ui->cboCountry->currentText();
    }
}

// Returns the controls to their defaults, both before filling them and on closing. It leaves
// m_searchOptions alone, which Form_Activate and run() rely on.
void frm_bwn1_DBedit::Sub_ClearFields()
{
    ui->txtSearchGroupName->clear();
    ui->txtPhraseModify->clear();
    ui->txtExcludeText->clear();
    ui->optWordAll->setChecked(true);
    ui->optTitle->setChecked(true);
    // Choosing the first site sets the options that site allows, as a click on it does.
    if (ui->cboSite->count() > 0) {
        ui->cboSite->setCurrentIndex(0);
        cboSite_Click();
    }
    // The site comes before the remaining resets because it refills the category list and changes
    // which controls are enabled.
    ui->chkBuyItNow->setChecked(false);
    ui->chkPayPal->setChecked(false);
    ui->optMajorCat->setChecked(true);
    applyCategoryEnabling();
    selectFirst(ui->cboCategory);
    ui->txtCatName->clear();
    ui->txtCatNumber->clear();
    ui->TextMinPrice->clear();
    ui->TextMaxPrice->clear();
    ui->optRegion->setChecked(true);
    applyLocationEnabling();
    selectFirst(ui->cboRegion);
    selectFirst(ui->cboCountry);
}

// Each failed check warns and returns with the editor still open and the input intact.
// m_searchOptions is written only after all checks for the use have passed.
void frm_bwn1_DBedit::cmdSaveSearchOptions_Click()
{
    const auto warn = [](const QString& text, const QString& title) {
        Dialogs::message(text, title, Dialogs::Icon::Warning);
    };
    if (m_use == Use::SaveQuickSearch && ui->Combo1->currentText().trimmed().isEmpty()) {
        warn(tr("Select a group"), tr("Search Group Required"));
        return;
    }
    if (ui->optSpecificCat->isChecked()) {
        // Blank fields are caught before the number test, so an empty number gets the message
        // about required fields, not the one about numeric values.
        if (ui->txtCatName->text().isEmpty() || ui->txtCatNumber->text().isEmpty()) {
            warn(tr("Category Name and Category Number are required."),
                tr("Blank Fields not Allowed"));
            return;
        }
        if (!TextFilters::isNumber(ui->txtCatNumber->text(), true)) {
            warn(tr("Category Number must be a numeric value."), tr("Category Number Field"));
            return;
        }
    }
    // A single search may have an empty search text, since the blank check below applies only to
    // phrases that are stored.
    if (m_use == Use::SingleSearch) {
        // Reading has to come before hideEditor, which clears the controls.
        Sub_ReadFields();
        hideEditor(Accepted);
        return;
    }
    if (m_use == Use::AddPhrase || m_use == Use::EditPhrase || m_use == Use::SaveQuickSearch) {
        if (ui->txtPhraseModify->text().trimmed().isEmpty()) {
            warn(tr("No Search Phrase Entered!  Blank entry NOT allowed"), tr("Record NOT Saved"));
            if (ui->txtPhraseModify->isEnabled())
                ui->txtPhraseModify->setFocus();
            return;
        }
        Sub_ReadFields();
        // A store error is told to the user; the editor closes all the same.
        if (m_use == Use::EditPhrase) {
            if (const StoreResult<void> updated = m_store.DB_UpdateSearchPhrase(m_searchOptions);
                !updated)
                reportStoreError(updated.error());
        } else {
            // Adding a phrase and saving a quick search both create a record; they differ only in
            // where Sub_ReadFields gets the group name.
            const StoreResult<qint32> added = m_store.DB_AddSearchPhrase(m_searchOptions);
            if (!added)
                reportStoreError(added.error());
        }
        hideEditor(Accepted);
        return;
    }
    hideEditor(Rejected);
}

// The common way out for Save and Cancel. Clearing here gives the next run default controls, which
// a single search and a quick search need because they fill the fields without clearing them
// first.
void frm_bwn1_DBedit::hideEditor(int result)
{
    Sub_ClearFields();
    QDialog::done(result);
}

// Cancel, Esc and the window's close button all arrive here, so each of them clears the fields
// too.
void frm_bwn1_DBedit::reject()
{
    hideEditor(Rejected);
}

// Steps off a heading onto the entry below it. With five entries, a heading at index 2 moves to 3;
// one at index 4 stays selected, because 5 is past the end. It moves one step only, so a second
// heading directly below would stay selected.
void frm_bwn1_DBedit::cboSite_Click()
{
    int index = ui->cboSite->currentIndex();
    if (index >= 0 && ui->cboSite->itemText(index).left(3) == QLatin1String("---")
        && index + 1 < ui->cboSite->count()) {
        ui->cboSite->setCurrentIndex(index + 1);
    }
    Sub_SetSiteOptions(ui->cboSite->currentText());
}

// Maps the kind of site to the usable controls. A site of kind None keeps the old category list,
// though disabled.
void frm_bwn1_DBedit::Sub_SetSiteOptions(const QString& siteKey)
{
    switch (SiteCategories::kindOf(siteKey)) {
    case SiteCategories::Kind::Ebay:
        Sub_EnableOptions(true);
        PopulateCategory(siteKey);
        break;
    case SiteCategories::Kind::HalfCom:
        Sub_EnableOptions(false);
        PopulateCategory(siteKey);
        // Has to follow Sub_EnableOptions, which has just set None. HalfCom opens the major
        // category list again and nothing else, so the enabling is worked out once more after the
        // option is forced to major.
        ui->siteOptions = SiteOptions::HalfCom;
        ui->optMajorCat->setChecked(true);
        applyCategoryEnabling();
        break;
    case SiteCategories::Kind::None:
        Sub_EnableOptions(false);
        break;
    }
}

// Sets siteOptions first because the two enabling functions at the end read it. The search text is
// not in the list and stays usable for every site.
void frm_bwn1_DBedit::Sub_EnableOptions(bool flag)
{
    ui->siteOptions = flag ? SiteOptions::All : SiteOptions::None;
    for (QWidget* w : std::initializer_list<QWidget*> { ui->lblTextExclude, ui->txtExcludeText,
             ui->frameWordOptions, ui->optWordAll, ui->optWordAny, ui->optWordExact,
             ui->frameTextSearch, ui->optTitle, ui->optTitleDesc, ui->chkBuyItNow, ui->chkPayPal,
             ui->framePriceRange, ui->TextMinPrice, ui->TextMaxPrice, ui->LabelMinPrice,
             ui->LabelMaxPrice, ui->frameLocation, ui->optRegion, ui->optCountry })
        w->setEnabled(flag);
    // Must follow the loop, which has just enabled the PayPal box and the location frame
    // regardless of the configuration.
    if (flag)
        applyProfileLimits();
    applyCategoryEnabling();
    applyLocationEnabling();
}

// The category and location alternatives follow their option buttons only as far as the
// chosen site allows: a site without options keeps them all disabled.
void frm_bwn1_DBedit::applyCategoryEnabling()
{
    // With All, both options are open and the checked one decides which fields are. With HalfCom,
    // only the major option and its list can be used. With None, everything is disabled, whichever
    // option is checked.
    const SiteOptions site = ui->siteOptions;
    const bool frame = site != SiteOptions::None;
    ui->frameCategory->setEnabled(frame);
    ui->optMajorCat->setEnabled(frame);
    ui->optSpecificCat->setEnabled(site == SiteOptions::All);
    const bool major = ui->optMajorCat->isChecked();
    ui->cboCategory->setEnabled(frame && major);
    const bool specific = site == SiteOptions::All && !major;
    for (QWidget* w : std::initializer_list<QWidget*> {
             ui->txtCatName, ui->txtCatNumber, ui->cmdLookupCat, ui->lbcatName, ui->lblcatNumber })
        w->setEnabled(specific);
}

void frm_bwn1_DBedit::applyLocationEnabling()
{
    // HalfCom counts as no location choice here, just like None.
    const bool on = ui->siteOptions == SiteOptions::All;
    ui->cboRegion->setEnabled(on && ui->optRegion->isChecked());
    ui->cboCountry->setEnabled(on && ui->optCountry->isChecked());
}

void frm_bwn1_DBedit::cmdLookupCat_Click()
{
    // The editor stays open under the lookup and keeps what the user has entered.
    CategoryLookupTarget target = m_lookupTarget;
    // Only the local copy gets the country, taken at the moment of the click, so a later change of
    // country reaches the next lookup.
    target.countryCode = m_countryCode;
    // The call returns while the lookup is still open, so there is no result to read here.
    frm_bwn1_CatLookup::open(this, this, target);
}

// Returning true swallows the key, and false lets the box handle it. Only key presses are
// examined, so text set from code does not pass through here.
bool frm_bwn1_DBedit::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return QDialog::eventFilter(watched, event);
    auto* key = static_cast<QKeyEvent*>(event);
    if (watched == ui->txtCatName)
        return TextFilters::refuseBar(ui->txtCatName, key);
    if (watched == ui->TextMinPrice || watched == ui->TextMaxPrice)
        return filterPriceKey(static_cast<QLineEdit*>(watched), key);
    return QDialog::eventFilter(watched, event);
}

// Returns true to refuse the key. It judges the text the box would hold afterwards, not the key
// alone: with the caret at the end of "12", typing 5 gives "125" and passes, while "a" gives "12a"
// and is refused.
bool frm_bwn1_DBedit::filterPriceKey(QLineEdit* box, QKeyEvent* key)
{
    // Backspace carries a control character as its text, which would otherwise be tested as input
    // and could block deleting.
    if (key->key() == Qt::Key_Backspace)
        return false;
    const QString text
        = TextFilters::isPaste(key) ? TextFilters::clipboardText() : TextFilters::typedText(key);
    if (text.isEmpty())
        return false; // keys that type nothing: caret moves, copy, Enter, Esc
    // Signs and commas are refused before the number test, whatever that test would say. Pasting
    // "1,200" is refused as a whole, not stripped to 1200.
    if (text.contains(QLatin1Char('+')) || text.contains(QLatin1Char(','))
        || text.contains(QLatin1Char('-')))
        return true;
    return !TextFilters::isNumber(TextFilters::textAfterInsert(box, text));
}
