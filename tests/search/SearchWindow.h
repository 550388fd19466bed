// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "FixtureSite.h"
#include "ScriptedDialogs.h"
#include "TestFolder.h"
#include "TestProgram.h"
#include "TestSite.h"
#include "WaitUntil.h"
#include "app/frm_bwn2_NewMain.h"
#include "query/Mod_bwn1_Search_ebay.h"
#include "shell/ProgramFolder.h"
#include "shell/WebBrowser.h"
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
        if (!m_folder.isValid() || !TestSite::useFixture(site))
            return false;
        return m_program.start();
    }

    // False when the window did not go away.
    bool stop() { return m_program.stop(); }

    const MainControls* operator->() const { return m_program.operator->(); }
    frm_bwn2_NewMain* window() const { return m_program.window(); }
    Mod_bwn1_Database* store() const { return &m_program.store(); }
    const SiteConfig& site() const { return m_program.app().site(); }
    BidwrenApp& app() const { return m_program.app(); }
    // Chooses the eBay country as the user does; false (the test fails) when the list does not
    // offer it.
    [[nodiscard]] bool chooseCountry(const QString& name) const
    {
        return choose(m_program->cboEbayCountry, name);
    }

    // Chooses the entry as the user does. A list that does not offer it is a fault of the
    // window, not of the test: false, with a warning that names the entry and what the list
    // offers, so that QVERIFY(choose(...)) fails there.
    [[nodiscard]] static bool choose(QComboBox* box, const QString& text)
    {
        const int index = box->findText(text);
        if (index < 0) {
            QStringList offered;
            for (int i = 0; i < box->count(); ++i)
                offered << box->itemText(i);
            qWarning("%s offers no entry \"%s\"; it has \"%s\"", qPrintable(box->objectName()),
                qPrintable(text), qPrintable(offered.join(QStringLiteral("\", \""))));
            return false;
        }
        box->setCurrentIndex(index);
        if (box->isEditable())
            box->setEditText(text);
        return true;
    }

    // Adds a search group as the user does (Add, the name typed into the input box), so that
    // the group list holds it the way the program fills it; false when the list does not then
    // show it chosen.
    [[nodiscard]] bool addGroup(const QString& name)
    {
        dialogs.inputNext(name);
        m_program->cmdAddCategory->click();
        return m_program->cboSearchCat->currentText() == name;
    }

    // Waits until a load that completed after the spy (on documentComplete) was made shows an
    // address holding the text: a page already shown there does not count.
    static bool waitForNewPage(WebBrowser* browser, QSignalSpy& completed, const QString& part)
    {
        return waitUntil(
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
        return waitUntil(
            [&] { return !browser->loading() && browser->locationURL().contains(addressPart); },
            30000);
    }

    ScriptedDialogs dialogs;

private:
    TestFolder m_folder;
    TestProgram m_program;
};
