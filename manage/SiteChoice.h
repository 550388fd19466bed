// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "shell/ResourceFile.h"

#include <QStringList>
#include <QVector>

class QComboBox;
class QWidget;
class SiteConfig;

// The site list of a search as the chosen address profile allows it: a site that the profile
// does not offer stays in the list, disabled, with the reason as its tooltip.
namespace SiteChoice {

void fillSiteList(QComboBox* list, const QStringList& sites, const SiteConfig& site);
// Marks the entries again after another profile was chosen.
void markSites(QComboBox* list, const SiteConfig& site);
// Fills a category list; a category with a number keeps it as the entry's data.
void fillCategoryList(QComboBox* list, const QVector<CodeName>& categories);
// Enables a control when the profile offers a piece; otherwise disables it and tells why.
void offerControl(QWidget* control, const SiteConfig& site, const QString& piece,
    const QString& toolTip = QString());

}
