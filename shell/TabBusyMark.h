// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QTabWidget;
class WebBrowser;

// Marks tab `index` of `tabs` with the loading mark while `browser` loads its page.
void showBusyWhileLoading(QTabWidget* tabs, int index, WebBrowser* browser);
