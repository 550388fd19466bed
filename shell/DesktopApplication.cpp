// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/DesktopApplication.h"
#include "shell/AppIcon.h"
#include "shell/CommandLine.h"
#include "shell/WidgetDialogs.h"

#include <QApplication>

DesktopApplication::DesktopApplication(const ProgramIdentity& identity, int& argc, char** argv)
{
    CommandLine::DisplayFailureGuard guard(identity);
    m_app = std::make_unique<QApplication>(argc, argv);
    guard.release();
    m_dialogs = std::make_unique<WidgetDialogs>();
    Dialogs::setInstance(m_dialogs.get());
    AppIcon::setWindowIcon();
}

DesktopApplication::~DesktopApplication()
{
    Dialogs::setInstance(nullptr);
    m_dialogs.reset();
    m_app.reset();
}

int DesktopApplication::exec()
{
    return QApplication::exec();
}
