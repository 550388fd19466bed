#include "manage/frm_bwn1_DBedit.h"

#include "shell/ProgramFolder.h"

#include "store/Mod_bwn1_Database.h"

#include <QComboBox>
#include <QRadioButton>
#include <QVBoxLayout>

struct frm_bwn1_DBedit::Store {
    Mod_bwn1_Database database;
};

frm_bwn1_DBedit::frm_bwn1_DBedit(QWidget* parent)
    : QDialog(parent)
    , m_store(std::make_unique<Store>())
{
    setObjectName(QStringLiteral("frm_bwn1_DBedit"));
    setModal(true);
    Combo1 = new QComboBox(this);
    optTitle = new QRadioButton(QStringLiteral("Title only"), this);
    optTitleDesc = new QRadioButton(QStringLiteral("Title and description"), this);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Combo1);
    layout->addWidget(optTitle);
    layout->addWidget(optTitleDesc);
}

frm_bwn1_DBedit::~frm_bwn1_DBedit() = default;

bool frm_bwn1_DBedit::Form_Load(QString* error)
{
    const QString path = ProgramFolder::file(QStringLiteral("bwn_auct.mdb"));
    return m_store->database.open(path, error);
}

Mod_bwn1_Database* frm_bwn1_DBedit::database() const
{
    return &m_store->database;
}

void frm_bwn1_DBedit::setSiteList(const QStringList& sites)
{
    m_sites = sites;
}
void frm_bwn1_DBedit::setRegionList(const QVector<CodeName>& regions)
{
    m_regions = regions;
}
void frm_bwn1_DBedit::setCountryList(const QVector<CodeName>& countries)
{
    m_countries = countries;
}
void frm_bwn1_DBedit::PopulateCategory(const QString& siteKey)
{
    Q_UNUSED(siteKey);
}

// The editor's behaviour arrives with its own window; these keep the callers building.
void frm_bwn1_DBedit::setWindowMode(qint16 mode)
{
    Q_UNUSED(mode);
}
void frm_bwn1_DBedit::SetCurrentSearchCategory(const QString& groupName)
{
    Q_UNUSED(groupName);
}
void frm_bwn1_DBedit::SetCurrentSearchID(const QString& phraseId, const QString& phraseText)
{
    Q_UNUSED(phraseId);
    Q_UNUSED(phraseText);
}
void frm_bwn1_DBedit::setEditSearchOptions(const QString& phrase_1, const QString& text_exc,
    qint16 title_desc, qint16 word_option, const QString& web_site, const QString& category,
    qint16 buy_it_now, qint16 paypal, const QString& price_min, const QString& price_max,
    const QString& region, const QString& country)
{
    Q_UNUSED(phrase_1);
    Q_UNUSED(text_exc);
    Q_UNUSED(title_desc);
    Q_UNUSED(word_option);
    Q_UNUSED(web_site);
    Q_UNUSED(category);
    Q_UNUSED(buy_it_now);
    Q_UNUSED(paypal);
    Q_UNUSED(price_min);
    Q_UNUSED(price_max);
    Q_UNUSED(region);
    Q_UNUSED(country);
}
void frm_bwn1_DBedit::updateMainSearchOptions() { }
void frm_bwn1_DBedit::setMainWindow(frm_bwn2_NewMain* window)
{
    Q_UNUSED(window);
}
void frm_bwn1_DBedit::setViewCatLookup(qint16 value)
{
    Q_UNUSED(value);
}
void frm_bwn1_DBedit::SetCategoryValues(const QString& number, const QString& name)
{
    Q_UNUSED(number);
    Q_UNUSED(name);
}
void frm_bwn1_DBedit::SplitCategoryValues(const QString& value, QString& number, QString& name)
{
    Q_UNUSED(value);
    Q_UNUSED(number);
    Q_UNUSED(name);
}
