// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QHash>
#include <QIcon>
#include <QToolBar>

#include <functional>

class WebBrowser;

// The five-button browser toolbar ("Back", "Forward", "Stop", "Refresh", "Print") acting on the
// browser its target function names at the moment of the click. Errors are ignored.
class NavigationToolbar : public QToolBar {
    Q_OBJECT
public:
    explicit NavigationToolbar(QWidget* parent = nullptr);

    void setTarget(std::function<WebBrowser*()> target) { m_target = std::move(target); }
    // Pictures by lower-case key: "back", "forward", "stop", "refresh", "print".
    void setImages(const QHash<QString, QIcon>& images);
    QAction* button(const QString& key) const;
    static const QStringList& keys();

    // What a click on the button with this key does; also for keys typed in any case.
    void buttonClick(const QString& key);

signals:
    void buttonClicked(const QString& key);

private:
    std::function<WebBrowser*()> m_target;
    QHash<QString, QAction*> m_buttons;
};
