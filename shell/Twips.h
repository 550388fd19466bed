// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Window sizes in the design are given in twips (1/1440 inch).
namespace Twips {

int toPixelsX(int twips);
int toPixelsY(int twips);
int fromPixelsX(int pixels);
int fromPixelsY(int pixels);

// Shorthands for layouts that keep a design distance.
inline int px(int twips)
{
    return toPixelsX(twips);
}
inline int py(int twips)
{
    return toPixelsY(twips);
}
}
