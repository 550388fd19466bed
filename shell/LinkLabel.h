// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLabel>

// A label that acts as a link: drawn in the palette's link colour and underlined, reachable by
// Tab and pressed with Enter or Space as well as the mouse, and announced to screen readers as a
// link with a press action.
class LinkLabel : public QLabel {
    Q_OBJECT
public:
    explicit LinkLabel(const QString& text, QWidget* parent = nullptr);

    // What a click, Enter, Space or a screen reader's press action does.
    void press();

signals:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
};
