#pragma once

#include "FixtureSite.h"
#include "ScriptedDialogs.h"
#include "TestFolder.h"
#include "manage/frm_bwn1_DBedit.h"
#include "query/CurrentCountry.h"
#include "query/HostSettings.h"
#include "query/Mod_bwn1_Search_ebay.h"
#include "shell/InstanceLock.h"
#include "shell/Mod_bwn1_Program_Startup.h"
#include "shell/ProgramFolder.h"
#include "shell/WebBrowser.h"
#include "shell/frm_bwn2_NewMain.h"
#include "store/Mod_bwn1_Database.h"

#include <QComboBox>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

// The real main window started over a private program folder whose hosts file points every
// auction site at the fixture site. One per test case; tests reset what they change.
class SearchWindow {
public:
    bool start(const FixtureSite& site)
    {
        if (!m_folder.isValid() || !site.writeHostsFile(ProgramFolder::path()))
            return false;
        HostSettings::reload();
        Mod_bwn1_Search_ebay::resetForTests();
        CurrentCountry::setCode(QStringLiteral("US"));
        m_lock = std::make_unique<InstanceLock>(m_lockDir.filePath(QStringLiteral("lock")));
        if (!Mod_bwn1_Program_Startup::Main(*m_lock))
            return false;
        m_window = Mod_bwn1_Program_Startup::mainWindow();
        return m_window != nullptr;
    }

    // False when the window did not go away.
    bool stop()
    {
        bool closed = true;
        if (Mod_bwn1_Program_Startup::mainWindow()) {
            m_window->close();
            closed = QTest::qWaitFor([] { return !Mod_bwn1_Program_Startup::mainWindow(); });
        }
        m_window = nullptr;
        m_lock.reset();
        return closed;
    }

    frm_bwn2_NewMain* operator->() const { return m_window; }
    frm_bwn2_NewMain* window() const { return m_window; }
    Mod_bwn1_Database* store() const
    {
        frm_bwn1_DBedit* editor = m_window->searchEditor();
        return editor && editor->database() ? editor->database() : Mod_bwn1_Database::current();
    }

    // Chooses the entry, adding it first when the list does not offer it yet.
    static void choose(QComboBox* box, const QString& text)
    {
        int index = box->findText(text);
        if (index < 0) {
            box->addItem(text);
            index = box->count() - 1;
        }
        box->setCurrentIndex(index);
        if (box->isEditable())
            box->setEditText(text);
    }

    // Waits until a load that completed after the spy (on documentComplete) was made shows an
    // address holding the text: a page already shown there does not count.
    static bool waitForNewPage(WebBrowser* browser, QSignalSpy& completed, const QString& part)
    {
        return QTest::qWaitFor(
            [&] {
                for (const QList<QVariant>& args : std::as_const(completed)) {
                    if (args.at(0).toString().contains(part))
                        return !browser->loading() && browser->locationURL().contains(part);
                }
                return false;
            },
            30000);
    }

    // Waits until the browser shows a loaded page whose address holds the text.
    static bool waitForPage(WebBrowser* browser, const QString& addressPart)
    {
        return QTest::qWaitFor(
            [&] { return !browser->loading() && browser->locationURL().contains(addressPart); },
            30000);
    }

    ScriptedDialogs dialogs;

private:
    TestFolder m_folder;
    QTemporaryDir m_lockDir;
    std::unique_ptr<InstanceLock> m_lock;
    frm_bwn2_NewMain* m_window = nullptr;
};
