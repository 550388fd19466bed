// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ModalWatcher.h"
#include "TestProgram.h"

#include <QApplication>
#include <QTemporaryDir>

#include <memory>

// Starts the real program (start-up order, search editor, main window) over the current test
// folder, and closes it again.
class MainWindowFixture {
public:
    // The main window's controls; nullptr when the program did not start.
    const MainControls* start();
    TestProgram& program() { return m_program; }

private:
    TestProgram m_program;
};
