// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/Dialogs.h"

#include "shell/ProgramInfo.h"

namespace {

// Answers every question with its default button; used until a real seam is installed.
class DefaultAnswerDialogs : public Dialogs {
public:
    Answer showMessage(const DialogMessage& message) override { return message.defaultButton; }
    QString showInput(const DialogInput& input) override { return input.defaultText; }
    void beep() override { }
};

// Built on the first call and kept until the program ends, so a question asked before any instance
// is installed still gets an answer.
Dialogs* fallback()
{
    static DefaultAnswerDialogs dialogs;
    return &dialogs;
}

// Gives a reference to the pointer itself, so that setInstance() can assign through it. It starts
// as the fallback and is never null.
Dialogs*& current()
{
    static Dialogs* dialogs = fallback();
    return dialogs;
}

}

Dialogs& Dialogs::instance()
{
    return *current();
}

// Null brings the fallback back. The pointer is not owned: whoever installed an object must pass
// null here before destroying it.
void Dialogs::setInstance(Dialogs* dialogs)
{
    current() = dialogs ? dialogs : fallback();
}

Dialogs::Answer Dialogs::message(
    const QString& text, const QString& title, Icon icon, Buttons buttons, Answer defaultButton)
{
    DialogMessage m;
    m.text = text;
    m.title = title.isEmpty() ? ProgramInfo::title() : title;
    m.icon = icon;
    m.buttons = buttons;
    m.defaultButton = defaultButton;
    return instance().showMessage(m);
}

// Only Yes gives true. Under the fallback the result is therefore true only when the caller made
// Yes the default.
bool Dialogs::askYesNo(const QString& text, const QString& title, Icon icon, Answer defaultButton)
{
    return message(text, title, icon, Buttons::YesNo, defaultButton) == Answer::Yes;
}

QString Dialogs::input(const QString& prompt, const QString& title, const QString& defaultText)
{
    return instance().showInput(
        DialogInput { prompt, title.isEmpty() ? ProgramInfo::title() : title, defaultText });
}
