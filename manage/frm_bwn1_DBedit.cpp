// SPDX-License-Identifier: GPL-3.0-or-later
#include "manage/frm_bwn1_DBedit.h"

#include "manage/SiteChoice.h"
#include "manage/TextFilters.h"
#include "manage/frm_bwn1_CatLookup.h"
#include "query/CountryCategories.h"
#include "query/SiteConfig.h"
#include "shell/Dialogs.h"
#include "shell/ProgramFolder.h"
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
#include <QVBoxLayout>

namespace {

const QString captionMultiple = QStringLiteral("Search Manager - Multiple Search");
const QString captionSingle = QStringLiteral("Search Manager  - Single Search");
const QString captionQuick = QStringLiteral("Search Manager - Save Quick Search");

const char* const halfComCategories[]
    = { "All Half.com Categories", "Books", "Music", "DVDs/Movies", "Video Games", "Computers",
          "Electronics", "Sporting Goods", "Trading Cards", "Everything Else" };

// Which option controls the chosen site can use.
enum class SiteOptions { All, HalfCom, None };

void selectExact(QComboBox* box, const QString& text)
{
    const int index = box->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (index >= 0)
        box->setCurrentIndex(index);
}

void selectFirst(QComboBox* box)
{
    if (box->count() > 0)
        box->setCurrentIndex(0);
}

}

struct frm_bwn1_DBedit::Store {
    SiteOptions siteOptions = SiteOptions::All;
    QPointer<frm_bwn1_CatLookup> lookup;
};

frm_bwn1_DBedit::frm_bwn1_DBedit(
    Mod_bwn1_Database& database, const SiteConfig& site, QWidget* parent)
    : QDialog(parent,
        Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
    , m_database(database)
    , m_site(site)
    , m_store(std::make_unique<Store>())
{
    setObjectName(QStringLiteral("frm_bwn1_DBedit"));
    setModal(true);
    setWindowTitle(captionMultiple);
    buildControls();

    optRegion->setChecked(true);
    applyLocationEnabling();
    optTitle->setChecked(true);
    optMajorCat->setChecked(true);
    applyCategoryEnabling();
    siteConfigChanged();
}

void frm_bwn1_DBedit::siteConfigChanged()
{
    SiteChoice::markSites(cboSite, m_site);
    if (m_store->siteOptions == SiteOptions::All)
        applyProfileLimits();
}

void frm_bwn1_DBedit::applyProfileLimits()
{
    SiteChoice::offerControl(chkPayPal, m_site, QStringLiteral("paypal"));
    // Region and country are one choice; a site without either takes neither.
    const QString region = m_site.missingReason(QStringLiteral("region"));
    const QString country = m_site.missingReason(QStringLiteral("country"));
    frameLocation->setEnabled(region.isEmpty() && country.isEmpty());
    frameLocation->setToolTip(region.isEmpty() ? country : region);
}

frm_bwn1_DBedit::~frm_bwn1_DBedit() = default;

void frm_bwn1_DBedit::buildControls()
{
    auto label = [this](const QString& text, QWidget* buddy) {
        auto* l = new QLabel(text, this);
        l->setBuddy(buddy);
        return l;
    };

    // Text Options
    frameTextOptions = new QGroupBox(QStringLiteral("Text Options"), this);
    txtSearchGroupName = new QLineEdit(frameTextOptions);
    txtSearchGroupName->setEnabled(false);
    Combo1 = new QComboBox(frameTextOptions);
    Combo1->setObjectName(QStringLiteral("Combo1"));
    lblSearchGroupName = label(QStringLiteral("Group Name:"), txtSearchGroupName);
    txtPhraseModify = new QLineEdit(frameTextOptions);
    lblPhraseModify = label(QStringLiteral("Search Text:"), txtPhraseModify);

    frameWordOptions = new QGroupBox(QStringLiteral("Word Options"), frameTextOptions);
    optWordAll = new QRadioButton(QStringLiteral("All words"), frameWordOptions);
    optWordAny = new QRadioButton(QStringLiteral("Any words"), frameWordOptions);
    optWordExact = new QRadioButton(QStringLiteral("Exact phrase"), frameWordOptions);
    auto* wordLayout = new QVBoxLayout(frameWordOptions);
    wordLayout->addWidget(optWordAll);
    wordLayout->addWidget(optWordAny);
    wordLayout->addWidget(optWordExact);

    frameTextSearch = new QGroupBox(QStringLiteral("Text to Search"), frameTextOptions);
    optTitle = new QRadioButton(QStringLiteral("Title Only"), frameTextSearch);
    optTitleDesc = new QRadioButton(QStringLiteral("Title && Description"), frameTextSearch);
    auto* textSearchLayout = new QVBoxLayout(frameTextSearch);
    textSearchLayout->addWidget(optTitle);
    textSearchLayout->addWidget(optTitleDesc);
    textSearchLayout->addStretch();

    txtExcludeText = new QLineEdit(frameTextOptions);
    lblTextExclude = label(QStringLiteral("Exclude Text:"), txtExcludeText);

    auto* textGrid = new QGridLayout(frameTextOptions);
    textGrid->addWidget(lblSearchGroupName, 0, 0);
    textGrid->addWidget(txtSearchGroupName, 0, 1, 1, 2);
    textGrid->addWidget(Combo1, 0, 1, 1, 2);
    textGrid->addWidget(lblPhraseModify, 1, 0);
    textGrid->addWidget(txtPhraseModify, 1, 1, 1, 2);
    textGrid->addWidget(frameWordOptions, 2, 1);
    textGrid->addWidget(frameTextSearch, 2, 2);
    textGrid->addWidget(lblTextExclude, 3, 0);
    textGrid->addWidget(txtExcludeText, 3, 1, 1, 2);

    // Basic Options
    frameBasicOptions = new QGroupBox(QStringLiteral("Basic Options"), this);
    cboSite = new QComboBox(frameBasicOptions);
    lblSite = label(QStringLiteral("Type of Search:"), cboSite);
    chkBuyItNow = new QCheckBox(QStringLiteral("Buy It Now - items only"), frameBasicOptions);
    chkPayPal = new QCheckBox(QStringLiteral("Seller Accepts PayPal Payment"), frameBasicOptions);

    frameCategory = new QGroupBox(QStringLiteral("Auction Category:"), frameBasicOptions);
    optMajorCat = new QRadioButton(QStringLiteral("Select a major eBay category"), frameCategory);
    cboCategory = new QComboBox(frameCategory);
    cboCategory->setAccessibleName(QStringLiteral("Major eBay category"));
    optSpecificCat
        = new QRadioButton(QStringLiteral("Enter a specific eBay category number"), frameCategory);
    txtCatName = new QLineEdit(frameCategory);
    lbcatName = label(QStringLiteral("Category Name (required):"), txtCatName);
    txtCatNumber = new QLineEdit(frameCategory);
    lblcatNumber = label(QStringLiteral("Category Number (required):"), txtCatNumber);
    cmdLookupCat = new QPushButton(QStringLiteral("Lookup eBay Category ..."), frameCategory);
    cmdLookupCat->setAutoDefault(false);
    auto* catGrid = new QGridLayout(frameCategory);
    catGrid->addWidget(optMajorCat, 0, 0, 1, 3);
    catGrid->addWidget(cboCategory, 1, 1, 1, 2);
    catGrid->addWidget(optSpecificCat, 2, 0, 1, 3);
    catGrid->addWidget(lbcatName, 3, 1);
    catGrid->addWidget(txtCatName, 3, 2);
    catGrid->addWidget(lblcatNumber, 4, 1);
    catGrid->addWidget(txtCatNumber, 4, 2);
    catGrid->addWidget(cmdLookupCat, 5, 2, Qt::AlignRight);
    catGrid->setColumnMinimumWidth(0, 12);

    auto* basicGrid = new QGridLayout(frameBasicOptions);
    basicGrid->addWidget(lblSite, 0, 0);
    basicGrid->addWidget(cboSite, 0, 1);
    basicGrid->addWidget(chkBuyItNow, 1, 1);
    basicGrid->addWidget(chkPayPal, 2, 1);
    basicGrid->addWidget(frameCategory, 3, 0, 1, 2);

    // Advanced Options
    frameAdvancedOptions = new QGroupBox(QStringLiteral("Advanced Options"), this);
    framePriceRange = new QGroupBox(QStringLiteral("Price Range"), frameAdvancedOptions);
    TextMinPrice = new QLineEdit(framePriceRange);
    TextMaxPrice = new QLineEdit(framePriceRange);
    for (QLineEdit* box : { TextMinPrice, TextMaxPrice }) {
        box->setAlignment(Qt::AlignRight);
        box->setMaximumWidth(90);
    }
    LabelMinPrice = label(QStringLiteral("Min $"), TextMinPrice);
    LabelMaxPrice = label(QStringLiteral("Max $"), TextMaxPrice);
    auto* priceLayout = new QHBoxLayout(framePriceRange);
    priceLayout->addWidget(LabelMinPrice);
    priceLayout->addWidget(TextMinPrice);
    priceLayout->addSpacing(12);
    priceLayout->addWidget(LabelMaxPrice);
    priceLayout->addWidget(TextMaxPrice);
    priceLayout->addStretch();

    frameLocation = new QGroupBox(QStringLiteral("Auction Location"), frameAdvancedOptions);
    optRegion = new QRadioButton(QStringLiteral("Region"), frameLocation);
    cboRegion = new QComboBox(frameLocation);
    cboRegion->setAccessibleName(QStringLiteral("Region"));
    optCountry = new QRadioButton(QStringLiteral("Country"), frameLocation);
    cboCountry = new QComboBox(frameLocation);
    cboCountry->setAccessibleName(QStringLiteral("Country"));
    auto* locationGrid = new QGridLayout(frameLocation);
    locationGrid->addWidget(optRegion, 0, 0);
    locationGrid->addWidget(cboRegion, 0, 1);
    locationGrid->addWidget(optCountry, 1, 0);
    locationGrid->addWidget(cboCountry, 1, 1);
    locationGrid->setColumnStretch(1, 1);

    auto* advancedLayout = new QVBoxLayout(frameAdvancedOptions);
    advancedLayout->addWidget(framePriceRange);
    advancedLayout->addWidget(frameLocation);

    cmdSaveSearchOptions = new QPushButton(QStringLiteral("Save"), this);
    cmdSaveSearchOptions->setDefault(true);
    cmdCancel = new QPushButton(QStringLiteral("Cancel"), this);
    cmdCancel->setAutoDefault(false);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdSaveSearchOptions);
    buttons->addWidget(cmdCancel);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(frameTextOptions);
    layout->addWidget(frameBasicOptions);
    layout->addWidget(frameAdvancedOptions);
    layout->addLayout(buttons);
    // A fixed border: the window takes the size its controls need.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    setMinimumWidth(480);

    Combo1->hide();

    TextFilters::guardAgainstBar(txtCatName);
    TextFilters::guardPrice(TextMinPrice);
    TextFilters::guardPrice(TextMaxPrice);
    for (QLineEdit* box : { txtCatName, TextMinPrice, TextMaxPrice })
        box->installEventFilter(this);

    connect(cmdSaveSearchOptions, &QPushButton::clicked, this,
        &frm_bwn1_DBedit::cmdSaveSearchOptions_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &frm_bwn1_DBedit::cmdCancel_Click);
    connect(cboSite, qOverload<int>(&QComboBox::activated), this, &frm_bwn1_DBedit::cboSite_Click);
    connect(optMajorCat, &QRadioButton::clicked, this, &frm_bwn1_DBedit::optCategory_Click);
    connect(optSpecificCat, &QRadioButton::clicked, this, &frm_bwn1_DBedit::optCategory_Click);
    connect(optRegion, &QRadioButton::clicked, this, &frm_bwn1_DBedit::optLocation_Click);
    connect(optCountry, &QRadioButton::clicked, this, &frm_bwn1_DBedit::optLocation_Click);
    connect(cmdLookupCat, &QPushButton::clicked, this, &frm_bwn1_DBedit::cmdLookupCat_Click);
}

void frm_bwn1_DBedit::Form_Load()
{
    PopulateCategory(QStringLiteral("ebay"));
}

Mod_bwn1_Database* frm_bwn1_DBedit::database() const
{
    return &m_database;
}

void frm_bwn1_DBedit::setSiteList(const QStringList& sites)
{
    m_sites = sites;
    PopulateSite(sites);
}
void frm_bwn1_DBedit::setRegionList(const QVector<CodeName>& regions)
{
    m_regions = regions;
    PopulateRegion(regions);
}
void frm_bwn1_DBedit::setCountryList(const QVector<CodeName>& countries)
{
    m_countries = countries;
    PopulateCountry(countries);
}

void frm_bwn1_DBedit::PopulateSite(const QStringList& sites)
{
    SiteChoice::fillSiteList(cboSite, sites, m_site);
    selectFirst(cboSite);
}

void frm_bwn1_DBedit::PopulateRegion(const QVector<CodeName>& regions)
{
    cboRegion->clear();
    for (const CodeName& row : regions)
        cboRegion->addItem(row.name);
    selectFirst(cboRegion);
}

void frm_bwn1_DBedit::PopulateCountry(const QVector<CodeName>& countries)
{
    cboCountry->clear();
    cboCountry->addItem(QString());
    for (const CodeName& row : countries)
        cboCountry->addItem(row.name);
    cboCountry->setCurrentIndex(0);
}

void frm_bwn1_DBedit::PopulateCategory(const QString& siteKey)
{
    const QString key = siteKey.toLower();
    const bool ebay = key == QLatin1String("ebay") || key == QLatin1String("ebay - stores");
    const bool half = key == QLatin1String("half.com");
    if (!ebay && !half)
        return;
    const QString& code = m_countryCode;
    // The enabled state follows the option buttons (category enabling), never the list's filling.
    cboCategory->clear();
    if (half) {
        for (const char* name : halfComCategories)
            cboCategory->addItem(QString::fromUtf8(name));
    } else if (code != QLatin1String("US")) {
        for (const CodeName& row : Func_GetCountryCategories(code, m_site.domain(code)))
            cboCategory->addItem(row.name, row.code.toInt());
    } else {
        for (const CodeName& row : m_site.lists().categories)
            cboCategory->addItem(row.name);
    }
    selectFirst(cboCategory);
}

void frm_bwn1_DBedit::setWindowMode(WindowMode mode)
{
    m_windowMode = mode;
}

void frm_bwn1_DBedit::SetCurrentSearchCategory(const QString& groupName)
{
    m_currentSearchCategory = groupName;
}

void frm_bwn1_DBedit::SetCurrentSearchID(const QString& phraseId, const QString& phraseText)
{
    m_currentSearchID = phraseId;
    m_currentSearchText = phraseText;
}

void frm_bwn1_DBedit::setEditSearchOptions(const SearchOptions& options)
{
    m_searchOptions.takeEditedFields(options);
}

void frm_bwn1_DBedit::updateMainSearchOptions()
{
    emit mainSearchOptionsChanged(m_searchOptions);
}

void frm_bwn1_DBedit::setLookupTarget(const CategoryLookupTarget& target)
{
    m_lookupTarget = target;
}

void frm_bwn1_DBedit::setViewCatLookup(qint16 value)
{
    m_viewCatLookup = value;
}

void frm_bwn1_DBedit::SetCategoryValues(const QString& number, const QString& name)
{
    txtCatName->setText(name.trimmed());
    txtCatNumber->setText(number.trimmed());
    optSpecificCat->setChecked(true);
    applyCategoryEnabling();
}

void frm_bwn1_DBedit::SplitCategoryValues(const QString& value, QString& number, QString& name)
{
    const int bar = value.indexOf(QLatin1Char('|'));
    if (bar < 0)
        return;
    number = value.mid(bar + 1);
    name = value.left(bar);
}

bool frm_bwn1_DBedit::isNumber(const QString& text, bool allowSpaces)
{
    return TextFilters::isNumber(text, allowSpaces);
}

frm_bwn1_CatLookup* frm_bwn1_DBedit::catLookup() const
{
    return m_store->lookup;
}

void frm_bwn1_DBedit::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (!event->spontaneous())
        Form_Activate();
}

void frm_bwn1_DBedit::Form_Activate()
{
    if (m_viewCatLookup == -1) {
        // Back from the category lookup: keep what the user has entered.
        m_viewCatLookup = 0;
        return;
    }
    txtSearchGroupName->setText(m_currentSearchCategory);
    txtSearchGroupName->show();
    lblSearchGroupName->setText(QStringLiteral("Group Name:"));
    lblSearchGroupName->setBuddy(txtSearchGroupName);
    lblSearchGroupName->show();
    Combo1->hide();
    setWindowTitle(captionMultiple);

    switch (m_windowMode) {
    case SingleSearch:
        Combo1->hide();
        txtSearchGroupName->hide();
        lblSearchGroupName->hide();
        setWindowTitle(captionSingle);
        cmdSaveSearchOptions->setText(QStringLiteral("OK"));
        Sub_ShowFields();
        break;
    case AddPhrase:
        Sub_ClearFields();
        txtSearchGroupName->setText(m_currentSearchCategory);
        txtSearchGroupName->setEnabled(false);
        cmdSaveSearchOptions->setText(QStringLiteral("Save"));
        break;
    case EditPhrase:
        Sub_ClearFields();
        Sub_LoadSearchPhrase();
        cmdSaveSearchOptions->setText(QStringLiteral("Save"));
        break;
    case SaveQuickSearch:
        txtSearchGroupName->hide();
        lblSearchGroupName->setText(QStringLiteral("Select a Group >>>>>"));
        lblSearchGroupName->setBuddy(Combo1);
        lblSearchGroupName->show();
        Combo1->show();
        setWindowTitle(captionQuick);
        cmdSaveSearchOptions->setText(QStringLiteral("Save"));
        Sub_ShowFields();
        break;
    default:
        break;
    }
    if (txtPhraseModify->isEnabled())
        txtPhraseModify->setFocus();
}

void frm_bwn1_DBedit::Sub_LoadSearchPhrase()
{
    m_searchOptions.phrase_id = m_currentSearchID;
    m_searchOptions.phrase_1 = m_currentSearchText;
    m_searchOptions.category_name = m_currentSearchCategory;
    bool isNumber = false;
    const qint32 id = m_currentSearchID.toInt(&isNumber);
    if (const std::optional<SearchOptions> stored
        = isNumber ? m_database.DB_GetSearchPhrase(id) : std::nullopt)
        m_searchOptions.takeStoredFields(*stored);
    Sub_ShowFields();
}

void frm_bwn1_DBedit::Sub_ShowFields()
{
    const SearchOptions& o = m_searchOptions;
    txtSearchGroupName->setText(o.category_name);
    txtPhraseModify->setText(o.phrase_1);

    if (o.word_option == 2)
        optWordAny->setChecked(true);
    else if (o.word_option == 3)
        optWordExact->setChecked(true);
    else
        optWordAll->setChecked(true);

    if (o.title_desc != SearchOptions::False)
        optTitleDesc->setChecked(true);

    txtExcludeText->setText(o.text_exc);

    selectExact(cboSite, o.web_site);
    cboSite_Click();

    chkBuyItNow->setChecked(o.buy_it_now == SearchOptions::True);
    chkPayPal->setChecked(o.paypal == SearchOptions::True);

    PopulateCategory(cboSite->currentText());

    if (isNumber(o.category, true)) {
        SetCategoryValues(o.category, QString());
    } else if (o.category.contains(QLatin1Char('|'))) {
        optSpecificCat->setChecked(true);
        QString number;
        QString name;
        SplitCategoryValues(o.category, number, name);
        SetCategoryValues(number, name);
    } else {
        optMajorCat->setChecked(true);
        applyCategoryEnabling();
        selectExact(cboCategory, o.category);
    }

    TextMaxPrice->setText(o.price_max);
    TextMinPrice->setText(o.price_min);

    cboCountry->setEnabled(false);
    if (!o.region.isEmpty()) {
        selectExact(cboRegion, o.region);
        optRegion->setChecked(true);
        applyLocationEnabling();
    } else if (!o.country.isEmpty()) {
        selectExact(cboCountry, o.country);
        optCountry->setChecked(true);
        applyLocationEnabling();
    }
}

void frm_bwn1_DBedit::Sub_ReadFields()
{
    SearchOptions& o = m_searchOptions;
    o.category_name
        = m_windowMode == SaveQuickSearch ? Combo1->currentText() : txtSearchGroupName->text();
    o.phrase_1 = txtPhraseModify->text();
    if (optWordAll->isChecked())
        o.word_option = 1;
    else if (optWordAny->isChecked())
        o.word_option = 2;
    else if (optWordExact->isChecked())
        o.word_option = 3;
    else
        o.word_option = 1;
    o.title_desc = optTitleDesc->isChecked() ? SearchOptions::True : SearchOptions::False;
    o.text_exc = txtExcludeText->text();
    o.web_site = cboSite->currentText();
    o.buy_it_now = chkBuyItNow->isChecked() ? SearchOptions::True : SearchOptions::False;
    o.paypal = chkPayPal->isChecked() ? SearchOptions::True : SearchOptions::False;
    if (optMajorCat->isChecked())
        o.category = cboCategory->currentText();
    else
        o.category = txtCatName->text() + QLatin1Char('|') + txtCatNumber->text();
    o.price_max = TextMaxPrice->text();
    o.price_min = TextMinPrice->text();
    if (optRegion->isChecked()) {
        o.region = cboRegion->currentText();
        o.country.clear();
    } else {
        o.region.clear();
        o.country = cboCountry->currentText();
    }
}

void frm_bwn1_DBedit::Sub_ClearFields()
{
    txtSearchGroupName->clear();
    txtPhraseModify->clear();
    txtExcludeText->clear();
    optWordAll->setChecked(true);
    optTitle->setChecked(true);
    // Choosing the first site sets the options that site allows, as a click on it does.
    if (cboSite->count() > 0) {
        cboSite->setCurrentIndex(0);
        cboSite_Click();
    }
    chkBuyItNow->setChecked(false);
    chkPayPal->setChecked(false);
    optMajorCat->setChecked(true);
    applyCategoryEnabling();
    selectFirst(cboCategory);
    txtCatName->clear();
    txtCatNumber->clear();
    TextMinPrice->clear();
    TextMaxPrice->clear();
    optRegion->setChecked(true);
    applyLocationEnabling();
    selectFirst(cboRegion);
    selectFirst(cboCountry);
}

void frm_bwn1_DBedit::cmdSaveSearchOptions_Click()
{
    const auto warn = [](const char* text, const char* title) {
        Dialogs::message(QString::fromUtf8(text), QString::fromUtf8(title), Dialogs::Icon::Warning);
    };
    if (m_windowMode == SaveQuickSearch && Combo1->currentText().trimmed().isEmpty()) {
        warn("Select a group", "Search Group Required");
        return;
    }
    if (optSpecificCat->isChecked()) {
        if (txtCatName->text().isEmpty() || txtCatNumber->text().isEmpty()) {
            warn("Category Name and Category Number are required.", "Blank Fields not Allowed");
            return;
        }
        if (!isNumber(txtCatNumber->text(), true)) {
            warn("Category Number must be a numeric value.", "Category Number Field");
            return;
        }
    }
    if (m_windowMode == SingleSearch) {
        Sub_ReadFields();
        updateMainSearchOptions();
        hideEditor(Accepted);
        return;
    }
    if (m_windowMode == AddPhrase || m_windowMode == EditPhrase
        || m_windowMode == SaveQuickSearch) {
        if (txtPhraseModify->text().trimmed().isEmpty()) {
            warn("No Search Phrase Entered!  Blank entry NOT allowed", "Record NOT Saved");
            if (txtPhraseModify->isEnabled())
                txtPhraseModify->setFocus();
            return;
        }
        Sub_ReadFields();
        // A store error is told to the user; the editor closes all the same.
        if (m_windowMode == EditPhrase) {
            if (const StoreResult<void> updated = m_database.DB_UpdateSearchPhrase(m_searchOptions);
                !updated)
                Dialogs::instance().showMessage(storeErrorMessage(updated.error()));
        } else {
            const StoreResult<qint32> added = m_database.DB_AddSearchPhrase(m_searchOptions);
            if (!added)
                Dialogs::instance().showMessage(storeErrorMessage(added.error()));
            if (m_windowMode == SaveQuickSearch)
                updateMainSearchOptions();
        }
        hideEditor(Accepted);
        return;
    }
    hideEditor(Rejected);
}

void frm_bwn1_DBedit::hideEditor(int result)
{
    Sub_ClearFields();
    QDialog::done(result);
}

void frm_bwn1_DBedit::cmdCancel_Click()
{
    hideEditor(Rejected);
}

void frm_bwn1_DBedit::reject()
{
    cmdCancel_Click();
}

void frm_bwn1_DBedit::cboSite_Click()
{
    int index = cboSite->currentIndex();
    if (index >= 0 && cboSite->itemText(index).left(3) == QLatin1String("---")
        && index + 1 < cboSite->count()) {
        cboSite->setCurrentIndex(index + 1);
    }
    Sub_SetSiteOptions(cboSite->currentText());
}

void frm_bwn1_DBedit::Sub_SetSiteOptions(const QString& siteKey)
{
    const QString key = siteKey.toLower();
    if (key == QLatin1String("ebay") || key == QLatin1String("ebay - stores")) {
        Sub_EnableOptions(true);
        PopulateCategory(QStringLiteral("ebay"));
    } else if (key == QLatin1String("half.com")) {
        Sub_EnableOptions(false);
        PopulateCategory(QStringLiteral("half.com"));
        m_store->siteOptions = SiteOptions::HalfCom;
        optMajorCat->setChecked(true);
        applyCategoryEnabling();
    } else {
        Sub_EnableOptions(false);
    }
}

void frm_bwn1_DBedit::Sub_EnableOptions(bool flag)
{
    m_store->siteOptions = flag ? SiteOptions::All : SiteOptions::None;
    for (QWidget* w : std::initializer_list<QWidget*> { lblTextExclude, txtExcludeText,
             frameWordOptions, optWordAll, optWordAny, optWordExact, frameTextSearch, optTitle,
             optTitleDesc, chkBuyItNow, chkPayPal, framePriceRange, TextMinPrice, TextMaxPrice,
             LabelMinPrice, LabelMaxPrice, frameLocation, optRegion, optCountry })
        w->setEnabled(flag);
    if (flag)
        applyProfileLimits();
    applyCategoryEnabling();
    applyLocationEnabling();
}

// The category and location alternatives follow their option buttons only as far as the
// chosen site allows: a site without options keeps them all disabled.
void frm_bwn1_DBedit::applyCategoryEnabling()
{
    const SiteOptions site = m_store->siteOptions;
    const bool frame = site != SiteOptions::None;
    frameCategory->setEnabled(frame);
    optMajorCat->setEnabled(frame);
    optSpecificCat->setEnabled(site == SiteOptions::All);
    const bool major = optMajorCat->isChecked();
    cboCategory->setEnabled(frame && major);
    const bool specific = site == SiteOptions::All && !major;
    for (QWidget* w : std::initializer_list<QWidget*> {
             txtCatName, txtCatNumber, cmdLookupCat, lbcatName, lblcatNumber })
        w->setEnabled(specific);
}

void frm_bwn1_DBedit::applyLocationEnabling()
{
    const bool on = m_store->siteOptions == SiteOptions::All;
    cboRegion->setEnabled(on && optRegion->isChecked());
    cboCountry->setEnabled(on && optCountry->isChecked());
}

void frm_bwn1_DBedit::optCategory_Click()
{
    applyCategoryEnabling();
}

void frm_bwn1_DBedit::optLocation_Click()
{
    applyLocationEnabling();
}

void frm_bwn1_DBedit::cmdLookupCat_Click()
{
    setViewCatLookup(-1);
    CategoryLookupTarget target = m_lookupTarget;
    target.countryCode = m_countryCode;
    frm_bwn1_CatLookup* lookup = frm_bwn1_CatLookup::open(this, this, target);
    m_store->lookup = lookup;
    // Closing the dialog activates the editor again, which then keeps its fields.
    connect(lookup, &QDialog::finished, this, [this] { Form_Activate(); });
}

bool frm_bwn1_DBedit::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return QDialog::eventFilter(watched, event);
    auto* key = static_cast<QKeyEvent*>(event);
    if (watched == txtCatName)
        return TextFilters::refuseBar(txtCatName, key);
    if (watched == TextMinPrice || watched == TextMaxPrice)
        return filterPriceKey(static_cast<QLineEdit*>(watched), key);
    return QDialog::eventFilter(watched, event);
}

bool frm_bwn1_DBedit::filterPriceKey(QLineEdit* box, QKeyEvent* key)
{
    if (key->key() == Qt::Key_Backspace)
        return false;
    const QString text
        = TextFilters::isPaste(key) ? TextFilters::clipboardText() : TextFilters::typedText(key);
    if (text.isEmpty())
        return false; // keys that type nothing: caret moves, copy, Enter, Esc
    if (text.contains(QLatin1Char('+')) || text.contains(QLatin1Char(','))
        || text.contains(QLatin1Char('-')))
        return true;
    return !isNumber(TextFilters::textAfterInsert(box, text));
}
