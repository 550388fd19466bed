// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/NavigationToolbar.h"

#include "shell/WebBrowser.h"

#include <QToolButton>

namespace {

// The buttons' captions are their keys in English; the keys stay the buttons' names for code.
const char* const captions[] = {
    QT_TRANSLATE_NOOP("NavigationToolbar", "Back"),
    QT_TRANSLATE_NOOP("NavigationToolbar", "Forward"),
    QT_TRANSLATE_NOOP("NavigationToolbar", "Stop"),
    QT_TRANSLATE_NOOP("NavigationToolbar", "Refresh"),
    QT_TRANSLATE_NOOP("NavigationToolbar", "Print"),
};

// Unknown keys come back unchanged, so a button without an entry in the table shows its key
// untranslated.
QString captionOf(const QString& key)
{
    for (const char* caption : captions) {
        if (key == QLatin1String(caption))
            return NavigationToolbar::tr(caption);
    }
    return key;
}

}

NavigationToolbar::NavigationToolbar(QWidget* parent)
    : QToolBar(parent)
{
    setIconSize(QSize(20, 20));
    setToolButtonStyle(Qt::ToolButtonIconOnly);
    setFloatable(false);
    setMovable(false);
    for (const QString& key : keys()) {
        const QString caption = captionOf(key);
        QAction* action = addAction(caption);
        // The English key stays the object name and the data whatever the language; only text,
        // tooltip and accessible name are translated.
        action->setObjectName(key);
        action->setToolTip(caption);
        action->setData(key);
        // The lambda keeps its own copy of the key, and with the toolbar as context the connection
        // ends with it.
        connect(action, &QAction::triggered, this, [this, key] { buttonClick(key); });
        // Stored in lower case, the form that button() and buttonClick() reduce their argument to
        // and setImages() expects.
        m_buttons.insert(key.toLower(), action);
        // The toolbar makes the tool button during addAction(), so it can only be fetched after
        // that call. Tab reaches the button, but a mouse click leaves the focus where it was.
        if (auto* b = qobject_cast<QToolButton*>(widgetForAction(action))) {
            b->setFocusPolicy(Qt::TabFocus);
            b->setAccessibleName(caption);
        }
    }
}

const QStringList& NavigationToolbar::keys()
{
    static const QStringList list { QStringLiteral("Back"), QStringLiteral("Forward"),
        QStringLiteral("Stop"), QStringLiteral("Refresh"), QStringLiteral("Print") };
    return list;
}

void NavigationToolbar::setImages(const QHash<QString, QIcon>& images)
{
    // A key missing from the pictures yields a null icon, which clears the button's earlier
    // picture.
    for (auto it = m_buttons.cbegin(); it != m_buttons.cend(); ++it)
        it.value()->setIcon(images.value(it.key()));
}

QAction* NavigationToolbar::button(const QString& key) const
{
    return m_buttons.value(key.toLower());
}

void NavigationToolbar::buttonClick(const QString& key)
{
    // Asked anew at each click; null when no target is set or the target names no browser.
    WebBrowser* browser = m_target ? m_target() : nullptr;
    const QString k = key.toLower();
    if (browser) {
        if (k == QLatin1String("back"))
            browser->goBack();
        else if (k == QLatin1String("forward"))
            browser->goForward();
        else if (k == QLatin1String("stop"))
            browser->stop();
        else if (k == QLatin1String("refresh"))
            browser->refresh();
        else if (k == QLatin1String("print"))
            browser->print();
    }
    // Sent even when there was no browser to act on, and with the key as the caller wrote it:
    // "BACK" goes back and is reported as "BACK".
    emit buttonClicked(key);
}
