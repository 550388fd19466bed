// SPDX-License-Identifier: GPL-3.0-or-later
#include "UnexpectedDialogs.h"

#include <QtGlobal>

// Linked into every test program as an object file, so that this runs before main() whether or
// not the test names anything of the support library.
static void installUnexpectedDialogs()
{
    Dialogs::setInstance(UnexpectedDialogs::handler());
}
Q_CONSTRUCTOR_FUNCTION(installUnexpectedDialogs)
