// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/LinkLabel.h"

#include <QAccessibleWidget>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionFocusRect>

namespace {

// A screen reader sees a link it can press, not a piece of static text.
class LinkLabelAccessible : public QAccessibleWidget {
public:
    explicit LinkLabelAccessible(LinkLabel* label)
        : QAccessibleWidget(label, QAccessible::Link)
    {
    }

    QString text(QAccessible::Text t) const override
    {
        QString text = QAccessibleWidget::text(t);
        // An accessible name set on the label comes first; the visible text stands in when there
        // is none.
        if (t == QAccessible::Name && text.isEmpty())
            text = link()->text();
        return text;
    }

    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        s.linked = true;
        return s;
    }

    // Puts the press action ahead of those the base class offers; doAction() and
    // keyBindingsForAction() recognise it by the same name.
    QStringList actionNames() const override
    {
        return QStringList(pressAction()) + QAccessibleWidget::actionNames();
    }

    void doAction(const QString& actionName) override
    {
        // A disabled link is not pressed; the request then goes to the base class like any other
        // action.
        if (actionName == pressAction() && link()->isEnabled())
            link()->press();
        else
            QAccessibleWidget::doAction(actionName);
    }

    // Names the keys that keyPressEvent() reacts to, so keep the two in step.
    QStringList keyBindingsForAction(const QString& actionName) const override
    {
        if (actionName == pressAction())
            return { QStringLiteral("Space"), QStringLiteral("Return") };
        return QAccessibleWidget::keyBindingsForAction(actionName);
    }

private:
    // The cast holds because the constructor accepts nothing but a LinkLabel.
    LinkLabel* link() const { return static_cast<LinkLabel*>(widget()); }
};

// Qt asks its factories with a class name and an object. Null means "not mine" and lets Qt go on
// to its other interfaces.
QAccessibleInterface* linkLabelAccessible(const QString& className, QObject* object)
{
    if (className == QLatin1String("LinkLabel"))
        if (auto* label = qobject_cast<LinkLabel*>(object))
            return new LinkLabelAccessible(label);
    return nullptr;
}

}

LinkLabel::LinkLabel(const QString& text, QWidget* parent)
    : QLabel(text, parent)
{
    // The static's initializer runs once, with the first label made, so the factory is not
    // installed again for each further label.
    static const bool factoryInstalled = [] {
        QAccessible::installFactory(linkLabelAccessible);
        return true;
    }();
    Q_UNUSED(factoryInstalled);

    setFocusPolicy(Qt::StrongFocus);
    // Without this QLabel guesses the format, and a text such as "<b>x</b>" would be shown as
    // markup.
    setTextFormat(Qt::PlainText);
    // The text follows the palette (a dark theme has its own link colour).
    setForegroundRole(QPalette::Link);
    QFont underlined = font();
    underlined.setUnderline(true);
    setFont(underlined);
    // Room for the focus frame around the text.
    setMargin(1);
    setAccessibleName(text);
    setCursor(Qt::PointingHandCursor);
}

void LinkLabel::press()
{
    emit clicked();
}

void LinkLabel::mouseReleaseEvent(QMouseEvent* event)
{
    // The widget that got the press also gets the release, wherever the pointer is by then. Moving
    // off the link before letting go therefore cancels the click.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        press();
    QLabel::mouseReleaseEvent(event);
}

void LinkLabel::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter
        || event->key() == Qt::Key_Space) {
        // Returning without the base class keeps the event accepted; otherwise it would travel on
        // to the parent, where Enter could press a dialog's default button.
        press();
        return;
    }
    QLabel::keyPressEvent(event);
}

void LinkLabel::paintEvent(QPaintEvent* event)
{
    // The text is drawn first, so that the focus frame lies on top of it.
    QLabel::paintEvent(event);
    if (!hasFocus())
        return;
    QStyleOptionFocusRect option;
    option.initFrom(this);
    // Lets the style pick a frame that stands out from the background.
    option.backgroundColor = palette().color(backgroundRole());
    QPainter painter(this);
    style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &painter, this);
}
