// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/PageLayout.h"

#include <QWidget>

#include <utility>

PageLayout::PageLayout(QWidget* parent)
    : QLayout(parent)
{
}

PageLayout::~PageLayout()
{
    delete m_item;
}

void PageLayout::addItem(QLayoutItem* item)
{
    // One page only: a second item takes the place of the first.
    delete m_item;
    m_item = item;
}

int PageLayout::count() const
{
    return m_item ? 1 : 0;
}

QLayoutItem* PageLayout::itemAt(int index) const
{
    return index == 0 ? m_item : nullptr;
}

QLayoutItem* PageLayout::takeAt(int index)
{
    if (index != 0 || !m_item)
        return nullptr;
    return std::exchange(m_item, nullptr);
}

QSize PageLayout::sizeHint() const
{
    const QMargins m = contentsMargins();
    const QSize inner = m_item ? m_item->sizeHint() : QSize(0, 0);
    return inner.grownBy(m);
}

QSize PageLayout::minimumSize() const
{
    const QMargins m = contentsMargins();
    const QSize inner = m_item ? m_item->minimumSize() : QSize(0, 0);
    return inner.grownBy(m);
}

void PageLayout::setGeometry(const QRect& rect)
{
    QLayout::setGeometry(rect);
    if (m_item)
        m_item->setGeometry(rect.marginsRemoved(contentsMargins()));
}

void PageLayout::invalidate()
{
    // Not QLayout::invalidate(): that would ask the parent for a new layout, and it the tab
    // sets above it. Only the item's own cached hints are dropped.
    if (m_item)
        m_item->invalidate();
}
