// SPDX-License-Identifier: GPL-3.0-or-later
#include "browse/AlertWindow.h"

#include "shell/ProgramInfo.h"
#include "shell/TitleRoom.h"

#include <QApplication>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <QVBoxLayout>
#include <QWindow>

namespace {

constexpr int MaxShown = 8;
// Lines of one alert beyond these are left out: a title may hold line breaks of its own.
constexpr int MaxLines = 8;
// Room kept free beside the window, for its frame and so that it does not touch the edge.
constexpr int EdgeRoom = 16;

}

AlertWindow::AlertWindow(QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::WindowStaysOnTopHint)
{
    setObjectName(QStringLiteral("alertWindow"));
    setWindowTitle(tr("%1 - Auctions ending soon").arg(ProgramInfo::title()));
    setWindowModality(Qt::NonModal);
    setAttribute(Qt::WA_ShowWithoutActivating);
    auto* box = new QVBoxLayout(this);
    // Many alerts scroll: the window never grows beyond the screen.
    m_scroll = new QScrollArea(this);
    m_scroll->setObjectName(QStringLiteral("alertList"));
    m_scroll->setWidgetResizable(true);
    m_scroll->setFrameShape(QFrame::NoFrame);
    m_scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto* rows = new QWidget(m_scroll);
    m_list = new QVBoxLayout(rows);
    m_list->setContentsMargins(0, 0, 0, 0);
    m_list->addStretch();
    m_scroll->setWidget(rows);
    box->addWidget(m_scroll, 1);
    m_close = new QPushButton(tr("Close"), this);
    m_close->setObjectName(QStringLiteral("cmdCloseAlerts"));
    connect(m_close, &QPushButton::clicked, this, &QWidget::hide);
    box->addWidget(m_close, 0, Qt::AlignRight);
}

QRect AlertWindow::availableArea() const
{
    const QScreen* s = screen() ? screen() : QGuiApplication::primaryScreen();
    return s ? s->availableGeometry() : QRect(0, 0, 800, 600);
}

// A title without spaces cannot wrap: every line is cut to a share of the screen's width, so
// that the window with its buttons always fits on the screen.
QString AlertWindow::fitted(const QString& text, const QFontMetrics& metrics, int width)
{
    QStringList lines = text.split(QLatin1Char('\n'));
    if (lines.size() > MaxLines) {
        lines = lines.mid(0, MaxLines - 1);
        lines << QStringLiteral("...");
    }
    for (QString& line : lines)
        line = metrics.elidedText(line, Qt::ElideRight, width);
    return lines.join(QLatin1Char('\n'));
}

void AlertWindow::add(const AlertNote& note)
{
    const QRect area = availableArea();
    auto* row = new QWidget(this);
    row->setObjectName(QStringLiteral("alert%1").arg(note.trackId));
    auto* label = new QLabel(row);
    label->setObjectName(QStringLiteral("lblAlertText"));
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setText(fitted(
        note.summary + QLatin1Char('\n') + note.body, label->fontMetrics(), area.width() / 3));
    auto* view = new QPushButton(note.action, row);
    view->setObjectName(QStringLiteral("cmdViewAlerted"));
    const qint32 id = note.trackId;
    connect(view, &QPushButton::clicked, this, [this, id] { emit activated(id); });
    auto* line = new QHBoxLayout(row);
    line->setContentsMargins(0, 0, 0, 0);
    line->addWidget(label, 1);
    line->addWidget(view, 0, Qt::AlignTop);
    m_list->insertWidget(0, row);
    // The last item is the stretch that keeps the rows at the top.
    while (m_list->count() - 1 > MaxShown) {
        QLayoutItem* last = m_list->takeAt(m_list->count() - 2);
        delete last->widget();
        delete last;
    }
    // The list as tall as its rows, as far as the screen allows beside the frame and Close.
    const QSize room = area.size() - QSize(2 * EdgeRoom, 4 * EdgeRoom);
    setMaximumSize(room);
    setMinimumWidth(qMin(titleRoom(windowTitle()), room.width()));
    const QSize rows = m_scroll->widget()->sizeHint();
    const QMargins margins = layout()->contentsMargins();
    const int closeHeight
        = m_close->sizeHint().height() + layout()->spacing() + margins.top() + margins.bottom();
    m_scroll->setMinimumWidth(qMin(rows.width() + m_scroll->verticalScrollBar()->sizeHint().width(),
        room.width() - 2 * EdgeRoom));
    m_scroll->setMinimumHeight(qMin(rows.height(), room.height() - closeHeight));
    adjustSize();
    placeOnScreen();
    show();
    raise();
    // The frame the window manager adds is known once the window is shown.
    QTimer::singleShot(100, this, &AlertWindow::placeOnScreen);
}

// Top right of the screen's free area, frame included, never beyond it; below the window of
// other alerts (the end alerts', the watching's) where that one is shown already.
void AlertWindow::placeOnScreen()
{
    const QRect area = availableArea();
    QMargins frame(EdgeRoom / 2, EdgeRoom * 2, EdgeRoom / 2, EdgeRoom / 2);
    if (const QWindow* w = windowHandle(); w && isVisible() && !w->frameMargins().isNull())
        frame = w->frameMargins();
    const QSize outer = size().grownBy(frame);
    const int x = qMax(area.left(), area.right() + 1 - EdgeRoom - outer.width());
    int y = area.top() + qMin(EdgeRoom, qMax(0, area.height() - outer.height()));
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        const auto* other = qobject_cast<const AlertWindow*>(widget);
        if (other && other != this && other->isVisible()
            && other->frameGeometry().intersects(QRect(QPoint(x, y), outer)))
            y = other->frameGeometry().bottom() + 1 + EdgeRoom / 2;
    }
    y = qMax(area.top(), qMin(y, area.bottom() + 1 - outer.height()));
    move(x, y); // the outer top left, as a top-level widget's position is
}
