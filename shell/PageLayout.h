// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLayout>

// Lays out one web browser to fill its parent within the margins. Unlike a box layout it keeps
// what happens inside the browser to itself: a browser's page surface asks its parents for a
// new layout whenever it is shown (each time its tab comes forward) and as its page starts,
// and every tab set above it answers such a request by repainting itself whole, the main
// window's tab set the whole window. The browser's place depends on the parent's size alone.
class PageLayout : public QLayout {
public:
    explicit PageLayout(QWidget* parent);
    ~PageLayout() override;

    void addItem(QLayoutItem* item) override;
    int count() const override;
    QLayoutItem* itemAt(int index) const override;
    QLayoutItem* takeAt(int index) override;
    QSize sizeHint() const override;
    QSize minimumSize() const override;
    void setGeometry(const QRect& rect) override;
    // The browser's changes stay here (see above).
    void invalidate() override;

private:
    QLayoutItem* m_item = nullptr;
};
