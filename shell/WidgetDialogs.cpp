#include "shell/WidgetDialogs.h"

#include <QApplication>
#include <QInputDialog>
#include <QMessageBox>

namespace {

QMessageBox::Icon toIcon(Dialogs::Icon icon)
{
    switch (icon) {
    case Dialogs::Icon::Information:
        return QMessageBox::Information;
    case Dialogs::Icon::Warning:
        return QMessageBox::Warning;
    case Dialogs::Icon::Critical:
        return QMessageBox::Critical;
    case Dialogs::Icon::Question:
        return QMessageBox::Question;
    case Dialogs::Icon::None:
        break;
    }
    return QMessageBox::NoIcon;
}

QMessageBox::StandardButton toButton(Dialogs::Answer answer)
{
    switch (answer) {
    case Dialogs::Answer::Yes:
        return QMessageBox::Yes;
    case Dialogs::Answer::No:
        return QMessageBox::No;
    case Dialogs::Answer::Cancel:
        return QMessageBox::Cancel;
    case Dialogs::Answer::Ok:
        break;
    }
    return QMessageBox::Ok;
}

}

Dialogs::Answer WidgetDialogs::showMessage(const DialogMessage& message)
{
    QMessageBox box(toIcon(message.icon), message.title, message.text, QMessageBox::NoButton,
        QApplication::activeWindow());
    switch (message.buttons) {
    case Buttons::Ok:
        box.setStandardButtons(QMessageBox::Ok);
        break;
    case Buttons::YesNo:
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        break;
    case Buttons::OkCancel:
        box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
        break;
    }
    box.setDefaultButton(toButton(message.defaultButton));
    switch (box.exec()) {
    case QMessageBox::Yes:
        return Answer::Yes;
    case QMessageBox::No:
        return Answer::No;
    case QMessageBox::Cancel:
        return Answer::Cancel;
    default:
        return message.buttons == Buttons::YesNo ? Answer::No : Answer::Ok;
    }
}

QString WidgetDialogs::showInput(const DialogInput& input)
{
    bool ok = false;
    const QString text = QInputDialog::getText(QApplication::activeWindow(), input.title,
        input.prompt, QLineEdit::Normal, input.defaultText, &ok);
    return ok ? text : QString();
}

void WidgetDialogs::beep()
{
    QApplication::beep();
}
