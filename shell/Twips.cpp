// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/Twips.h"

#include <QGuiApplication>
#include <QScreen>

#include <cmath>

namespace {

constexpr double twipsPerInch = 1440.0;

double dpi(bool horizontal)
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    // Without a screen, 96 dpi makes one pixel 15 twips.
    if (!screen)
        return 96.0;
    return horizontal ? screen->logicalDotsPerInchX() : screen->logicalDotsPerInchY();
}

}

int Twips::toPixelsX(int twips)
{
    // Rounds to the nearest pixel: 100 twips at 96 dpi are 6.67, so 7.
    return int(std::lround(twips * dpi(true) / twipsPerInch));
}
int Twips::toPixelsY(int twips)
{
    return int(std::lround(twips * dpi(false) / twipsPerInch));
}
// Does not exactly undo toPixelsX: at 96 dpi, 100 twips become 7 pixels, and those become 105
// twips.
int Twips::fromPixelsX(int pixels)
{
    return int(std::lround(pixels * twipsPerInch / dpi(true)));
}
int Twips::fromPixelsY(int pixels)
{
    return int(std::lround(pixels * twipsPerInch / dpi(false)));
}
