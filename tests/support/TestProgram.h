// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "MainControls.h"
#include "app/BidwrenApp.h"
#include "shell/InstanceLock.h"

#include <QTemporaryDir>

#include <memory>

class Mod_bwn1_Database;
class frm_bwn1_CatLookup;

// The one way a test starts the whole program: the program object over the current program
// folder (a TestFolder), with a lock of its own, and every named control of its main window.
class TestProgram {
public:
    TestProgram();
    ~TestProgram();

    // Runs the start-up; false when the program refused to start (its message went through the
    // dialogs seam).
    bool start();
    // Closes the main window as the user does; false when it did not go away.
    bool stop();

    // Opens the category lookup with the main window's link, as the user does; null when no
    // lookup window came.
    frm_bwn1_CatLookup* openCategoryLookup() const;

    bool running() const { return m_app && m_app->mainWindow(); }
    frm_bwn2_NewMain* window() const { return m_app ? m_app->mainWindow() : nullptr; }
    BidwrenApp& app() const { return *m_app; }
    Mod_bwn1_Database& store() const { return m_app->store(); }
    const MainControls& controls() const { return *m_controls; }
    const MainControls* operator->() const { return m_controls.get(); }
    InstanceLock& lock() const { return *m_lock; }

private:
    QTemporaryDir m_lockDir;
    std::unique_ptr<InstanceLock> m_lock;
    std::unique_ptr<BidwrenApp> m_app;
    std::unique_ptr<MainControls> m_controls;
};
