// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QWidget;

// Before a window that will hold web pages is first shown: Qt creates it as the kind of window
// that web pages need from the start (see WebPageWindow.cpp).
void prepareWindowForWebPages(QWidget* window);
