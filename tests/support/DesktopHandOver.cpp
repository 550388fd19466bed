// SPDX-License-Identifier: GPL-3.0-or-later
#include "DesktopHandOver.h"

#include <QtGlobal>

NoDesktopOpener::NoDesktopOpener()
{
    for (const char* name : { "PATH", "BROWSER", "DEFAULT_BROWSER" }) {
        m_saved.append({ name, qEnvironmentVariableIsSet(name), qgetenv(name) });
        qunsetenv(name);
    }
    qputenv("PATH", QByteArray());
}

NoDesktopOpener::~NoDesktopOpener()
{
    for (const Saved& s : m_saved) {
        if (s.set)
            qputenv(s.name, s.value);
        else
            qunsetenv(s.name);
    }
}
