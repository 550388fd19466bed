#include "tools/ToolsTab.h"

#include "shell/Dialogs.h"
#include "shell/ProgramFolder.h"
#include "shell/WebBrowser.h"
#include "shell/frm_bwn2_NewMain.h"
#include "tools/AuctionShortcuts.h"
#include "tools/UserCheckPage.h"

#include <QDir>
#include <QLineEdit>
#include <QProcess>

ToolsTab::ToolsTab(frm_bwn2_NewMain& window)
    : QObject(&window)
    , m_window(window)
{
}

void ToolsTab::Command16_Click()
{
    const QString path = UserCheckPage::filePath();
    QString error;
    if (!UserCheckPage::write(
            path, m_window.txtUserNameCheck->text(), UserCheckPage::currentHosts(), &error)) {
        Dialogs::message(QStringLiteral("The user check page could not be written to \"%1\" (%2).")
                             .arg(QDir::toNativeSeparators(path), error),
            QString(), Dialogs::Icon::Critical);
        return;
    }
    m_window.brwTools->navigate(path, WebBrowser::OpenInNewWindow);
}

void ToolsTab::lblAucShortcuts_Click(int index)
{
    const QString address = AuctionShortcuts::address(index);
    if (!address.isEmpty())
        m_window.brwTools->navigate(address, WebBrowser::OpenInNewWindow);
}

void ToolsTab::cmdDataImport_Click()
{
    startCompanion(importProgram(), QStringLiteral("Open Data Import"));
}

void ToolsTab::cmdDataExport_Click()
{
    startCompanion(exportProgram(), QStringLiteral("Open Data Export"));
}

void ToolsTab::startCompanion(const QString& program, const QString& title)
{
    if (Dialogs::message(QStringLiteral("This will close the program. do you want to continue?"),
            title, Dialogs::Icon::None, Dialogs::Buttons::YesNo, Dialogs::Answer::Yes)
        != Dialogs::Answer::Yes)
        return;
    const QString path = ProgramFolder::file(program);
    if (!QProcess::startDetached(path, {}, ProgramFolder::path())) {
        Dialogs::message(QStringLiteral("The program \"%1\" could not be started. Please check "
                                        "that it is in the program folder (%2).")
                             .arg(program, QDir::toNativeSeparators(ProgramFolder::path())),
            QString(), Dialogs::Icon::Critical);
        return;
    }
    // The companion needs the store file: close the way the user does.
    m_window.close();
}
