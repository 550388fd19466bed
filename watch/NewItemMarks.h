// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QSet>
#include <QString>

class SiteConfig;

// The user script that puts a small "New" badge after the links of new items on result pages;
// the page's own content stays as the site sent it.
namespace NewItemMarks {

// The script's name in a page's script collection.
QString scriptName();
// The script for the item numbers; empty when there are none.
QString script(const SiteConfig& site, const QSet<QString>& itemNumbers);

}
