// SPDX-License-Identifier: GPL-3.0-or-later
#include "browse/AlertWindow.h"

#include "shell/ProgramInfo.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
constexpr int MaxShown = 8;
}

AlertWindow::AlertWindow(QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::WindowStaysOnTopHint)
{
    setObjectName(QStringLiteral("alertWindow"));
    setWindowTitle(ProgramInfo::title() + QStringLiteral(" - Auctions ending soon"));
    setWindowModality(Qt::NonModal);
    setAttribute(Qt::WA_ShowWithoutActivating);
    auto* box = new QVBoxLayout(this);
    m_list = new QVBoxLayout;
    box->addLayout(m_list);
    auto* close = new QPushButton(QStringLiteral("Close"), this);
    close->setObjectName(QStringLiteral("cmdCloseAlerts"));
    connect(close, &QPushButton::clicked, this, &QWidget::hide);
    box->addWidget(close, 0, Qt::AlignRight);
}

void AlertWindow::add(const AlertNote& note)
{
    auto* row = new QWidget(this);
    row->setObjectName(QStringLiteral("alert%1").arg(note.trackId));
    auto* label = new QLabel(row);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setText(note.summary + QLatin1Char('\n') + note.body);
    auto* view = new QPushButton(QStringLiteral("View Auction"), row);
    view->setObjectName(QStringLiteral("cmdViewAlerted"));
    const qint32 id = note.trackId;
    connect(view, &QPushButton::clicked, this, [this, id] { emit activated(id); });
    auto* line = new QHBoxLayout(row);
    line->setContentsMargins(0, 0, 0, 0);
    line->addWidget(label, 1);
    line->addWidget(view, 0, Qt::AlignTop);
    m_list->insertWidget(0, row);
    while (m_list->count() > MaxShown) {
        QLayoutItem* last = m_list->takeAt(m_list->count() - 1);
        delete last->widget();
        delete last;
    }
    adjustSize();
    show();
    raise();
}
