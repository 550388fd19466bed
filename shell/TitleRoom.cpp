// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/TitleRoom.h"

#include <QBoxLayout>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QGridLayout>
#include <QScreen>
#include <QSpacerItem>
#include <QString>
#include <QWidget>

int titleRoom(const QString& title)
{
    // The desktop's title font, bold and a quarter larger, as most frames draw it; beside the
    // title the frame's icon and buttons, about six lines' height in all.
    QFont font = QFontDatabase::systemFont(QFontDatabase::TitleFont);
    font.setBold(true);
    if (font.pointSizeF() > 0)
        font.setPointSizeF(font.pointSizeF() * 1.25);
    else
        font.setPixelSize(font.pixelSize() * 5 / 4);
    const QFontMetrics metrics(font);
    return metrics.horizontalAdvance(title) + 6 * metrics.height();
}

void widenForTitle(QWidget& window)
{
    // Never wider than the screen: a title longer than that is cut whatever the window does.
    int room = titleRoom(window.windowTitle());
    if (const QScreen* screen = window.screen())
        room = qMin(room, screen->availableGeometry().width() * 9 / 10);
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
