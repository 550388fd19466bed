// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QWidget>

class LinkLabel;
class QComboBox;
class QLabel;
class SiteConfig;
class QLineEdit;
class QPushButton;
class WebBrowser;
struct SupportPictures;

// The "Tools" tab: user check, auction shortcuts and the two companion programs.
class ToolsTab : public QWidget {
    Q_OBJECT
public:
    explicit ToolsTab(const SiteConfig& site, QWidget* parent = nullptr);

    void setPictures(const SupportPictures& pictures);
    WebBrowser* browser() const { return m_brwTools; }

    // File names of the companions in the program folder.
    static QString importProgram() { return QStringLiteral("bwn_search_copier"); }
    static QString exportProgram() { return QStringLiteral("BWN_DB_export"); }

    // Another address profile is in use: the choice shows it, the shortcuts follow it.
    void siteConfigChanged();
    // Shows the language kept in the settings ("" follows the desktop).
    void showLanguage(const QString& code);

public slots:
    void setCountryCode(const QString& code) { m_countryCode = code; }
    // "Get User Info", and Enter in the user name box.
    void Command16_Click();
    void lblAucShortcuts_Click(int index);
    void cmdDataImport_Click();
    void cmdDataExport_Click();

signals:
    // The user wants a companion (its absolute path): it needs the store file, so the program
    // closes and starts it once the web engine has ended.
    void handOverRequested(const QString& program);
    // The user chose the site's addresses: "today" or "classic".
    void siteProfileChosen(const QString& profileId);
    // The user chose the windows' language ("" follows the desktop); it takes effect at the
    // next start.
    void languageChosen(const QString& code);

private:
    // Asks and hands over to the companion; stays open when it cannot be started.
    void startCompanion(const QString& program, const QString& title);

    const SiteConfig& m_site;
    QString m_countryCode = QStringLiteral("US");
    LinkLabel* m_lblAucShortcuts[5] = {};
    QComboBox* m_cboSiteProfile = nullptr;
    QComboBox* m_cboLanguage = nullptr;
    QLabel* m_lblLanguageNextStart = nullptr;
    QLineEdit* m_txtUserNameCheck = nullptr;
    QPushButton* m_Command16 = nullptr;
    QPushButton* m_cmdDataImport = nullptr;
    QPushButton* m_cmdDataExport = nullptr;
    WebBrowser* m_brwTools = nullptr;
};
