// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/WidgetDialogs.h"

#include "shell/TitleRoom.h"

#include <QApplication>
#include <QInputDialog>
#include <QLabel>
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

// A window title drops a lone "[*]" (the modified marker) and shows "[*][*]" as one.
QString literalTitle(QString title)
{
    title.replace(QLatin1String("[*]"), QLatin1String("[*][*]"));
    return title;
}

}

Dialogs::Answer WidgetDialogs::showMessage(const DialogMessage& message)
{
    // Texts carry names from users, stores and pages: markup in them is shown, never obeyed
    // (an <img> would make the box read a local file while it is sized).
    QMessageBox box(QApplication::activeWindow());
    box.setTextFormat(Qt::PlainText);
    box.setIcon(toIcon(message.icon));
    box.setWindowTitle(literalTitle(message.title));
    box.setText(message.text);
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
    widenForTitle(box);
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
    QInputDialog dialog(QApplication::activeWindow());
    dialog.setInputMode(QInputDialog::TextInput);
    dialog.setWindowTitle(literalTitle(input.title));
    // The prompt is the buddy of the text field, so a lone "&" would turn into a mnemonic.
    QString prompt = input.prompt;
    prompt.replace(QLatin1Char('&'), QLatin1String("&&"));
    dialog.setLabelText(prompt);
    const QList<QLabel*> labels = dialog.findChildren<QLabel*>();
    for (QLabel* label : labels)
        label->setTextFormat(Qt::PlainText);
    dialog.setTextValue(input.defaultText);
    widenForTitle(dialog);
    return dialog.exec() == QDialog::Accepted ? dialog.textValue() : QString();
}

void WidgetDialogs::beep()
{
    QApplication::beep();
}
