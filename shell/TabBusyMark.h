// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QTabWidget;
class WebBrowser;

namespace TabBusyMark {
// The marks of a tab set change together, at most once in this time (see TabBusyMark.cpp).
constexpr int intervalMs = 250;
}

// Marks tab `index` of `tabs` with the loading mark while `browser` loads its page.
void showBusyWhileLoading(QTabWidget* tabs, int index, WebBrowser* browser);
