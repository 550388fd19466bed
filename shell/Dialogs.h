// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// Every message box and input box of the programs goes through this seam, so that a test can
// read each text and give the answer. Texts and titles are always shown exactly as given, as
// plain text: they often hold names from users, stores and web pages.
struct DialogMessage {
    enum class Icon { None, Information, Warning, Critical, Question };
    enum class Buttons { Ok, YesNo, OkCancel };
    enum class Answer { Ok, Yes, No, Cancel };

    QString text;
    QString title;
    Icon icon = Icon::None;
    Buttons buttons = Buttons::Ok;
    Answer defaultButton = Answer::Ok;
};

struct DialogInput {
    QString prompt;
    QString title;
    QString defaultText;
};

class Dialogs {
public:
    using Icon = DialogMessage::Icon;
    using Buttons = DialogMessage::Buttons;
    using Answer = DialogMessage::Answer;

    virtual ~Dialogs() = default;
    virtual Answer showMessage(const DialogMessage& message) = 0;
    // Returns the typed text; a cancelled box gives empty text, as the old input box did.
    virtual QString showInput(const DialogInput& input) = 0;
    virtual void beep() = 0;

    // The one instance in use; the window library installs the real one at start.
    static Dialogs& instance();
    static void setInstance(Dialogs* dialogs);

    // Shorthands; an empty title becomes the program title.
    static Answer message(const QString& text, const QString& title = QString(),
        Icon icon = Icon::None, Buttons buttons = Buttons::Ok, Answer defaultButton = Answer::Ok);
    static bool askYesNo(
        const QString& text, const QString& title, Icon icon, Answer defaultButton = Answer::No);
    static QString input(
        const QString& prompt, const QString& title, const QString& defaultText = QString());
};
