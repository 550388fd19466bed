// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/ToolsTab.h"

#include "query/SiteConfig.h"
#include "shell/Dialogs.h"
#include "shell/LinkLabel.h"
#include "shell/ProgramFolder.h"
#include "shell/SupportPictures.h"
#include "shell/SystemBrowser.h"
#include "shell/Translations.h"
#include "shell/Twips.h"
#include "shell/WebBrowser.h"
#include "tools/AuctionShortcuts.h"
#include "tools/UserCheckPage.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

ToolsTab::ToolsTab(const SiteConfig& site, QWidget* parent)
    : QWidget(parent)
    , m_site(site)
{
    setObjectName(QStringLiteral("pageTools"));
    auto* shortcutsFrame = new QGroupBox(tr("Auction Shortcuts"), this);
    shortcutsFrame->setObjectName(QStringLiteral("frameShortcuts"));
    // In the order of AuctionShortcuts::Index, because the loop's number picks the caption and is
    // also what a click passes on.
    const QStringList shortcutCaptions { tr("eBay - Main Page"), tr("My eBay"),
        tr("eBay Categories"), tr("PayPal"), tr("Open New Web Browser") };
    auto* shortcuts = new QVBoxLayout(shortcutsFrame);
    for (int i = 0; i < 5; ++i) {
        m_lblAucShortcuts[i] = new LinkLabel(shortcutCaptions.at(i), shortcutsFrame);
        m_lblAucShortcuts[i]->setObjectName(QStringLiteral("lblAucShortcuts_%1").arg(i));
        // The number is captured by value, so each link keeps its own after the loop has moved on.
        connect(m_lblAucShortcuts[i], &LinkLabel::clicked, this,
            [this, i] { lblAucShortcuts_Click(i); });
    }
    // Only the layout puts "Open New Web Browser" on top; the links keep their numbers, so link 4
    // stands above link 0.
    for (int i : { 4, 0, 1, 2, 3 })
        shortcuts->addWidget(m_lblAucShortcuts[i]);

    auto* userFrame = new QGroupBox(tr("eBay User Check"), this);
    userFrame->setObjectName(QStringLiteral("frameUserCheck"));
    m_txtUserNameCheck = new QLineEdit(userFrame);
    m_txtUserNameCheck->setObjectName(QStringLiteral("txtUserNameCheck"));
    auto* userLabel = new QLabel(tr("eBay User Name:"), userFrame);
    userLabel->setBuddy(m_txtUserNameCheck);
    m_Command16 = new QPushButton(tr("Get User Info"), userFrame);
    m_Command16->setObjectName(QStringLiteral("Command16"));
    auto* user = new QGridLayout(userFrame);
    user->addWidget(userLabel, 0, 0);
    user->addWidget(m_txtUserNameCheck, 1, 0);
    user->addWidget(m_Command16, 1, 1);

    auto* dataFrame = new QGroupBox(tr("Import and Export Group Searches ... "), this);
    dataFrame->setObjectName(QStringLiteral("frameImportExport"));
    m_cmdDataImport = new QPushButton(tr("Import Data ..."), dataFrame);
    m_cmdDataImport->setObjectName(QStringLiteral("cmdDataImport"));
    m_cmdDataExport = new QPushButton(tr("Export Data ..."), dataFrame);
    m_cmdDataExport->setObjectName(QStringLiteral("cmdDataExport"));
    auto* data = new QHBoxLayout(dataFrame);
    data->addWidget(m_cmdDataImport);
    data->addWidget(m_cmdDataExport);

    auto* siteFrame = new QGroupBox(tr("Auction Site"), this);
    siteFrame->setObjectName(QStringLiteral("frameSiteProfile"));
    m_cboSiteProfile = new QComboBox(siteFrame);
    m_cboSiteProfile->setObjectName(QStringLiteral("cboSiteProfile"));
    // The translated text is for show. The profile's id travels as item data, and the entries are
    // found and reported by it.
    m_cboSiteProfile->addItem(tr("Today's site"), AddressProfile::todayId());
    m_cboSiteProfile->addItem(tr("Classic"), AddressProfile::classicId());
    m_cboSiteProfile->setToolTip(tr("Today's site: the addresses the auction site answers today.\n"
                                    "Classic: the addresses of the site's earlier years."));
    auto* siteLabel = new QLabel(tr("Site addresses:"), siteFrame);
    siteLabel->setBuddy(m_cboSiteProfile);
    auto* siteRow = new QHBoxLayout(siteFrame);
    siteRow->addWidget(siteLabel);
    siteRow->addWidget(m_cboSiteProfile, 1);

    auto* languageFrame = new QGroupBox(tr("Language"), this);
    languageFrame->setObjectName(QStringLiteral("frameLanguage"));
    m_cboLanguage = new QComboBox(languageFrame);
    m_cboLanguage->setObjectName(QStringLiteral("cboLanguage"));
    for (const Translations::Choice& choice : Translations::choices())
        m_cboLanguage->addItem(choice.name, choice.code);
    auto* languageLabel = new QLabel(tr("Language:"), languageFrame);
    languageLabel->setBuddy(m_cboLanguage);
    m_lblLanguageNextStart
        = new QLabel(tr("The windows take the language when Bidwren starts again."), languageFrame);
    m_lblLanguageNextStart->setObjectName(QStringLiteral("lblLanguageNextStart"));
    m_lblLanguageNextStart->setWordWrap(true);
    // Hidden until the user picks a language, as the choice does not change the windows already
    // open.
    m_lblLanguageNextStart->hide();
    auto* languageRows = new QGridLayout(languageFrame);
    languageRows->addWidget(languageLabel, 0, 0);
    languageRows->addWidget(m_cboLanguage, 0, 1);
    languageRows->addWidget(m_lblLanguageNextStart, 1, 0, 1, 2);
    languageRows->setColumnStretch(1, 1);

    // The tab keeps its design size: the frames stay at the top left.
    auto* grid = new QGridLayout(this);
    // A twip is 1/1440 inch, so 300 of them are 20 pixels at 96 dots per inch.
    grid->setContentsMargins(
        Twips::toPixelsX(300), Twips::toPixelsY(300), Twips::toPixelsX(300), Twips::toPixelsY(300));
    grid->setSpacing(Twips::toPixelsX(300));
    // The shortcuts span the first two rows, beside the user check and the import and export
    // frames.
    grid->addWidget(shortcutsFrame, 0, 0, 2, 1, Qt::AlignTop);
    grid->addWidget(userFrame, 0, 1, Qt::AlignTop);
    grid->addWidget(dataFrame, 1, 1, Qt::AlignTop);
    grid->addWidget(siteFrame, 2, 1, Qt::AlignTop);
    grid->addWidget(languageFrame, 3, 1, Qt::AlignTop);
    // Column 2 and row 4 are empty and take all the spare room, which keeps the frames from
    // spreading when the window grows.
    grid->setColumnStretch(2, 1);
    grid->setRowStretch(4, 1);

    // Hands pages to the system's browser; it never shows a page itself.
    m_brwTools = new WebBrowser(this);
    m_brwTools->setObjectName(QStringLiteral("brwTools"));
    m_brwTools->setAccessibleName(tr("Tools browser"));
    m_brwTools->setFocusPolicy(Qt::NoFocus);
    m_brwTools->hide();

    connect(m_Command16, &QPushButton::clicked, this, &ToolsTab::Command16_Click);
    // Enter in the name field does the same as the button.
    connect(m_txtUserNameCheck, &QLineEdit::returnPressed, this, &ToolsTab::Command16_Click);
    connect(m_cmdDataImport, &QPushButton::clicked, this, &ToolsTab::cmdDataImport_Click);
    connect(m_cmdDataExport, &QPushButton::clicked, this, &ToolsTab::cmdDataExport_Click);
    // The activated signal comes only from the user's choice, not from setCurrentIndex, so showing
    // the current profile in siteConfigChanged does not send it out again. Choosing the profile
    // already in use emits nothing.
    connect(m_cboSiteProfile, qOverload<int>(&QComboBox::activated), this, [this](int index) {
        const QString id = m_cboSiteProfile->itemData(index).toString();
        if (id != m_site.profileId())
            emit siteProfileChosen(id);
    });
    // Picking any entry shows the note and emits the code, even when it is the language already
    // shown. Setting the entry from showLanguage does neither.
    connect(m_cboLanguage, qOverload<int>(&QComboBox::activated), this, [this](int index) {
        m_lblLanguageNextStart->show();
        emit languageChosen(m_cboLanguage->itemData(index).toString());
    });
    // Comes last because it fills in the profile box and the links, which must exist by then.
    siteConfigChanged();
}

void ToolsTab::showLanguage(const QString& code)
{
    // A code that is not in the list gives -1, which becomes 0, so the first entry is shown
    // instead of an empty box.
    const int shown = m_cboLanguage->findData(code);
    m_cboLanguage->setCurrentIndex(qMax(shown, 0));
}

// Brings the tab into line with the site's settings. It has to be called after each change of
// them, as the tab does not notice one by itself.
void ToolsTab::siteConfigChanged()
{
    const int shown = m_cboSiteProfile->findData(m_site.profileId());
    // A profile the box does not list leaves the selection as it was.
    if (shown >= 0)
        m_cboSiteProfile->setCurrentIndex(shown);
    for (int i = 0; i < AuctionShortcuts::count; ++i) {
        // An empty reason means the link works: it is enabled and an earlier tooltip is cleared.
        // Otherwise the link is greyed and its tooltip says why.
        const QString missing = AuctionShortcuts::missingReason(i, m_site);
        m_lblAucShortcuts[i]->setEnabled(missing.isEmpty());
        m_lblAucShortcuts[i]->setToolTip(missing);
    }
}

void ToolsTab::setPictures(const SupportPictures& pictures)
{
    // The browser images are set through a static call, so they are not tied to this tab's own
    // browser.
    for (LinkLabel* link : m_lblAucShortcuts)
        link->setCursor(pictures.hand);
    // A page the desktop does not take opens in the program's own window, with these pictures.
    SystemBrowser::setToolbarImages(pictures.browserNav);
}

// The check runs in two steps: the name is written into a local page, then that file is opened.
// The site and country are read at the click, so a change made since the last check counts.
void ToolsTab::Command16_Click()
{
    const QString path = UserCheckPage::filePath();
    QString error;
    if (!UserCheckPage::write(path, m_txtUserNameCheck->text(), m_site, m_countryCode, &error)) {
        // Both values go into one arg call, so a "%2" within the path is not mistaken for the
        // place of the error text.
        Dialogs::message(tr("The user check page could not be written to \"%1\" (%2).")
                             .arg(QDir::toNativeSeparators(path), error),
            QString(), Dialogs::Icon::Critical);
        // Nothing is opened after a failed write, or a page left from an earlier check could
        // appear for the wrong name.
        return;
    }
    m_brwTools->navigate(path, WebBrowser::OpenInNewWindow);
}

void ToolsTab::lblAucShortcuts_Click(int index)
{
    const QString address = AuctionShortcuts::address(index, m_site, m_countryCode);
    // A page the site does not have gives an empty address, and the click then does nothing. Link
    // 4 gets about:blank, which is not empty and opens a new window.
    if (!address.isEmpty())
        m_brwTools->navigate(address, WebBrowser::OpenInNewWindow);
}

void ToolsTab::cmdDataImport_Click()
{
    startCompanion(importProgram(), tr("Open Data Import"));
}

void ToolsTab::cmdDataExport_Click()
{
    startCompanion(exportProgram(), tr("Open Data Export"));
}

// Shared by import and export. It asks first, then checks the program, and only then hands over;
// any answer but Yes ends it without a change.
void ToolsTab::startCompanion(const QString& program, const QString& title)
{
    if (Dialogs::message(tr("This will close the program. do you want to continue?"), title,
            Dialogs::Icon::None, Dialogs::Buttons::YesNo, Dialogs::Answer::Yes)
        != Dialogs::Answer::Yes)
        return;
    const QString path = ProgramFolder::file(program);
    const QFileInfo file(path);
    // Checked before the hand-over, while this program is still running and can tell the user. A
    // folder can count as executable too, so being a file is tested as well.
    if (!file.isFile() || !file.isExecutable()) {
        Dialogs::message(tr("The program \"%1\" could not be started. Please check "
                            "that it is in the program folder (%2).")
                             .arg(program, QDir::toNativeSeparators(ProgramFolder::path())),
            QString(), Dialogs::Icon::Critical);
        return;
    }
    // The tab neither starts the companion nor closes the program; whoever receives the signal
    // gets the full path and does both.
    emit handOverRequested(path);
}
