// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The real main window started over a test folder whose hosts file points at the fixture site.

#include "FixtureSite.h"
#include "ScriptedDialogs.h"
#include "TestFolder.h"
#include "TestProgram.h"
#include "TestSite.h"
#include "WebTestUtil.h"
#include "app/frm_bwn2_NewMain.h"
#include "browse/BrowseList.h"
#include "browse/ViewTrackTab.h"
#include "shell/ProgramFolder.h"
#include "shell/WebBrowser.h"
#include "shell/WebPage.h"

#include <QSignalSpy>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

class BrowseTestWindow {
public:
    explicit BrowseTestWindow(const FixtureSite& site)
    {
        if (!folder.isValid() || !TestSite::useFixture(site))
            return;
        if (program.start()) {
            window = &program.controls();
            window->chooseCountry(QStringLiteral("US"));
        }
    }

    // Loads the address into a browser and waits until the browser reports it complete.
    static bool navigateAndWait(WebBrowser* browser, const QString& address)
    {
        QSignalSpy done(browser, &WebBrowser::documentComplete);
        browser->navigate(address);
        return done.wait(30000) || !done.isEmpty();
    }

    QVariant js(WebBrowser* browser, const QString& script) const
    {
        return WebTestUtil::runJavaScript(browser->page(), script);
    }

    // What the result browsers do for a clicked auction link before handing it on.
    void openAuction(const QString& address, const QString& linkText) const
    {
        window->showMainTab(frm_bwn2_NewMain::TabViewTrack);
        window->viewTrackTab()->prepareAuction();
        window->viewTrackTab()->openAuction(address, linkText);
    }

    TestFolder folder;
    ScriptedDialogs dialogs;
    TestProgram program;
    const MainControls* window = nullptr;
};
