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
