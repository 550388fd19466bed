// SPDX-License-Identifier: GPL-3.0-or-later
#include "manage/SiteChoice.h"

#include "query/Mod_bwn1_Search_ebay.h"
#include "query/SiteConfig.h"

#include <QComboBox>
#include <QStandardItemModel>
#include <QWidget>

namespace {

// A site key lacks its address when the profile lacks the current or the completed form.
QString missingReason(const QString& siteKey, const SiteConfig& site)
{
    // The current form is checked before the completed one, and the first piece the profile lacks
    // supplies the reason. An empty piece demands nothing and is skipped.
    for (const bool completed : { false, true }) {
        const QString piece = Mod_bwn1_Search_ebay::Func_SitePiece(siteKey, completed);
        if (!piece.isEmpty() && !site.offers(piece))
            return site.missingReason(piece);
    }
    return QString();
}

}

void SiteChoice::fillSiteList(QComboBox* list, const QStringList& sites, const SiteConfig& site)
{
    list->clear();
    list->addItems(sites);
    markSites(list, site);
}

void SiteChoice::markSites(QComboBox* list, const SiteConfig& site)
{
    auto* model = qobject_cast<QStandardItemModel*>(list->model());
    // Single entries can be disabled only through QStandardItem, which the default model of a
    // QComboBox provides. With another kind of model the list stays unmarked.
    if (!model)
        return;
    for (int i = 0; i < list->count(); ++i) {
        QStandardItem* item = model->item(i);
        if (!item)
            continue;
        const QString why = missingReason(list->itemText(i), site);
        // State and tooltip are set in both cases, so an entry disabled under the previous profile
        // becomes selectable again.
        item->setEnabled(why.isEmpty());
        item->setToolTip(why);
    }
}

void SiteChoice::offerControl(
    QWidget* control, const SiteConfig& site, const QString& piece, const QString& toolTip)
{
    const QString why = site.missingReason(piece);
    control->setEnabled(why.isEmpty());
    control->setToolTip(why.isEmpty() ? toolTip : why);
}

void SiteChoice::fillCategoryList(QComboBox* list, const QVector<CodeName>& categories)
{
    list->clear();
    // A code of "267" is kept as the integer 267; an empty code leaves the entry's data invalid,
    // which tells it apart from a category numbered 0.
    for (const CodeName& row : categories)
        list->addItem(row.name, row.code.isEmpty() ? QVariant() : QVariant(row.code.toInt()));
}
