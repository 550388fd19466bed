// SPDX-License-Identifier: GPL-3.0-or-later
#include "MainWindowFixture.h"

#include <QDialog>
#include <QtTest>

// Starts the program first, and only then asks for its controls.
const MainControls* MainWindowFixture::start()
{
    return m_program.start() ? &m_program.controls() : nullptr;
}
