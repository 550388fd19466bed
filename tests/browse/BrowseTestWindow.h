#pragma once

// The real main window started over a test folder whose hosts file points at the fixture site.

#include "FixtureSite.h"
#include "ScriptedDialogs.h"
#include "TestFolder.h"
#include "WebTestUtil.h"
#include "browse/BrowseList.h"
#include "query/CurrentCountry.h"
#include "query/HostSettings.h"
#include "shell/InstanceLock.h"
#include "shell/Mod_bwn1_Program_Startup.h"
#include "shell/ProgramFolder.h"
#include "shell/WebBrowser.h"
#include "shell/WebPage.h"
#include "shell/frm_bwn2_NewMain.h"

#include <QSignalSpy>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

class BrowseTestWindow {
public:
    explicit BrowseTestWindow(const FixtureSite& site)
    {
        if (!folder.isValid() || !site.writeHostsFile(ProgramFolder::path()))
            return;
        HostSettings::reload();
        lock = std::make_unique<InstanceLock>(lockDir.filePath(QStringLiteral("lock")));
        if (Mod_bwn1_Program_Startup::Main(*lock))
            window = Mod_bwn1_Program_Startup::mainWindow();
        CurrentCountry::setCode(QStringLiteral("US"));
    }
    ~BrowseTestWindow()
    {
        if (frm_bwn2_NewMain* w = Mod_bwn1_Program_Startup::mainWindow()) {
            w->close();
            QTRY_VERIFY(!Mod_bwn1_Program_Startup::mainWindow());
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
        window->SSTabMain->setCurrentIndex(frm_bwn2_NewMain::TabViewTrack);
        window->SSTab2->setCurrentIndex(0);
        window->SSTab3->setCurrentIndex(0);
        window->m_currentAuctionURL = address;
        window->brwJustLooking->navigate(
            QStringLiteral("about:<font face=arial size=2 color=gray>Updating ...</font>"));
        window->m_pendingImage = true;
        window->browseList()->Sub_OpenAuctionPage(address, linkText);
    }

    TestFolder folder;
    ScriptedDialogs dialogs;
    QTemporaryDir lockDir;
    std::unique_ptr<InstanceLock> lock;
    frm_bwn2_NewMain* window = nullptr;
};
