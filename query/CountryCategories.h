// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "shell/ResourceFile.h"

#include <QString>
#include <QVector>

// The major eBay categories of the five non-US sites, row 1 being all categories (number -1)
// named after the given domain (the country's own). Codes "AU", "CA", "DE", "IT", "UK" in any case;
// any other code, "US" included, gives an empty table. Built afresh on each call.
QVector<CodeName> Func_GetCountryCategories(const QString& code, const QString& domain);

// The file name of the country's category page in the "support" folder; "bwn2c.1" for any code
// other than exactly "AU", "CA", "DE", "IT" or "UK".
QString Func_GetCategoryPage(const QString& code);
