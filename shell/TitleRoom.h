// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QString;
class QWidget;

// The width a window needs for the window manager to show its whole title in the frame, with the
// frame's buttons beside it. Window managers draw titles in their own, often bolder and larger,
// font and never widen a window for its title, so a short message under a long (translated)
// title would show the title cut.
int titleRoom(const QString& title);

// Makes a top-level window at least as wide as its title needs.
void widenForTitle(QWidget& window);
