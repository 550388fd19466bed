// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>

// How web pages are put on the screen. Where the only OpenGL is a software rasterizer (no
// graphics card, a virtual machine, a remote desktop), every frame of a page and of the window
// around it goes through that rasterizer: pages are then drawn by Qt Quick's software renderer
// instead, and Chromium composes them without OpenGL, as it does on machines without a usable
// graphics card. A renderer chosen in the environment (QT_QUICK_BACKEND) is kept.
namespace PageRenderer {

// Call once the application object exists and before the first window is made.
void choose();
// True when the OpenGL renderer named (GL_RENDERER) draws in software.
bool isSoftwareRasterizer(const QByteArray& renderer);
// True when pages are drawn by the software renderer.
bool software();

}
