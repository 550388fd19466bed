#include "MainWindowFixture.h"

#include "shell/Mod_bwn1_Program_Startup.h"
#include "shell/frm_bwn2_NewMain.h"

#include <QDialog>
#include <QtTest>

MainWindowFixture::MainWindowFixture() = default;

MainWindowFixture::~MainWindowFixture()
{
    if (frm_bwn2_NewMain* w = Mod_bwn1_Program_Startup::mainWindow()) {
        w->close();
        QTRY_VERIFY(!Mod_bwn1_Program_Startup::mainWindow());
    }
}

frm_bwn2_NewMain* MainWindowFixture::start()
{
    m_lockDir = std::make_unique<QTemporaryDir>();
    m_lock = std::make_unique<InstanceLock>(m_lockDir->filePath(QStringLiteral("lock")));
    if (!Mod_bwn1_Program_Startup::Main(*m_lock))
        return nullptr;
    return Mod_bwn1_Program_Startup::mainWindow();
}

ModalWatcher::ModalWatcher(Action action)
    : m_action(std::move(action))
{
    // Polls the event loop that exec() runs; the window shows from inside that loop.
    m_timer.setInterval(0);
    QObject::connect(&m_timer, &QTimer::timeout, [this] { check(); });
    m_timer.start();
}

void ModalWatcher::check()
{
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal || !modal->isVisible())
        return;
    ++m_seen;
    m_last = modal;
    if (!m_repeat)
        m_timer.stop();
    if (m_action)
        m_action(modal);
    // A failed check inside the action must not leave the window open over the test.
    if (modal->isVisible()) {
        if (auto* dialog = qobject_cast<QDialog*>(modal))
            dialog->reject();
        else
            modal->close();
    }
}
