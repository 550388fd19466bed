// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/TitleRoom.h"

#include <QBoxLayout>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QGridLayout>
#include <QSpacerItem>
#include <QString>
#include <QWidget>

int titleRoom(const QString& title)
{
    // The desktop's title font, bold and a quarter larger, as most frames draw it; room for an
    // icon and three buttons at each side of the title, each about a line high.
    QFont font = QFontDatabase::systemFont(QFontDatabase::TitleFont);
    font.setBold(true);
    font.setPointSizeF(font.pointSizeF() * 1.25);
    const QFontMetrics metrics(font);
    return metrics.horizontalAdvance(title) + 6 * metrics.height();
}

void widenForTitle(QWidget& window)
{
    const int room = titleRoom(window.windowTitle());
    // Dialogs such as message and input boxes set their own size from their layout whenever
    // they are shown: a spacer as wide as the title is what that layout keeps.
    // (An input dialog makes its layout when first asked for its size.)
    window.minimumSizeHint();
    auto* spacer = new QSpacerItem(room, 0, QSizePolicy::Minimum, QSizePolicy::Minimum);
    if (auto* grid = qobject_cast<QGridLayout*>(window.layout()))
        grid->addItem(spacer, grid->rowCount(), 0, 1, grid->columnCount());
    else if (auto* box = qobject_cast<QBoxLayout*>(window.layout()))
        box->addItem(spacer);
    else {
        delete spacer;
        window.setMinimumWidth(qMax(window.minimumWidth(), room));
    }
}
