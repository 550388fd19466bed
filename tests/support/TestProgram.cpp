// SPDX-License-Identifier: GPL-3.0-or-later
#include "TestProgram.h"

#include "WaitUntil.h"
#include "app/frm_bwn2_NewMain.h"
#include "manage/frm_bwn1_CatLookup.h"
#include "shell/LinkLabel.h"

#include <QtTest>

// Runs the whole program inside a test: start() builds the application over a private lock file
// and then finds the controls, and stop() closes the window and takes all of it down in reverse. A
// stopped program can be started again.
TestProgram::TestProgram()
    : m_lock(std::make_unique<InstanceLock>(m_lockDir.filePath(QStringLiteral("lock"))))
{
}

TestProgram::~TestProgram()
{
    stop();
}

bool TestProgram::start()
{
    m_app = std::make_unique<BidwrenApp>(*m_lock);
    // On refusal the application is dropped, so that running() and window() answer as before the
    // start.
    if (!m_app->Main()) {
        m_app.reset();
        return false;
    }
    m_controls = std::make_unique<MainControls>(m_app->mainWindow());
    return true;
}

bool TestProgram::stop()
{
    if (!m_app)
        return true;
    bool closed = true;
    if (frm_bwn2_NewMain* w = m_app->mainWindow()) {
        w->close();
        closed = waitUntil([this] { return !m_app->mainWindow(); });
    }
    // The controls point into the window and the application was given the lock, hence this order.
    m_controls.reset();
    m_app.reset();
    // A fresh lock for the next start; the old one lets go of the file.
    m_lock = std::make_unique<InstanceLock>(m_lockDir.filePath(QStringLiteral("lock")));
    return closed;
}

frm_bwn1_CatLookup* TestProgram::openCategoryLookup() const
{
    QTest::mouseClick(m_controls->lblCatLookup, Qt::LeftButton);
    frm_bwn1_CatLookup* lookup = nullptr;
    (void)waitUntil([&] { return (lookup = window()->findChild<frm_bwn1_CatLookup*>()); });
    return lookup;
}
