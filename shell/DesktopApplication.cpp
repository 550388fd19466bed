// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/DesktopApplication.h"
#include "shell/AppIcon.h"
#include "shell/AppSettings.h"
#include "shell/CommandLine.h"
#include "shell/Translations.h"
#include "shell/WidgetDialogs.h"

#include <QApplication>

DesktopApplication::DesktopApplication(const ProgramIdentity& identity, int& argc, char** argv)
{
    CommandLine::DisplayFailureGuard guard(identity);
    m_app = std::make_unique<QApplication>(argc, argv);
    guard.release();
    // Before the first window: every text a window takes is already in the user's language.
    Translations::install(AppSettings().language());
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
