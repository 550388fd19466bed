// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <memory>

class QApplication;
class WidgetDialogs;
struct ProgramIdentity;

// The application object of each of the three programs, with what they share: one clear line
// instead of Qt's abort when there is no display, the language, the message boxes and the window
// icon.
class DesktopApplication {
public:
    DesktopApplication(const ProgramIdentity& identity, int& argc, char** argv);
    ~DesktopApplication();
    DesktopApplication(const DesktopApplication&) = delete;
    DesktopApplication& operator=(const DesktopApplication&) = delete;

    int exec();

private:
    std::unique_ptr<QApplication> m_app;
    std::unique_ptr<WidgetDialogs> m_dialogs;
};
