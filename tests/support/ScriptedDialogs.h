// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "shell/Dialogs.h"

#include <QList>
#include <QQueue>

// Records every message and input box and answers them from a script. Installs itself for its
// lifetime over whatever answered before (at the bottom UnexpectedDialogs, which fails the
// test); the newest one alive answers. A box with no scripted answer gets its default button
// (or the default text): the test reads messages() to see what was shown.
class ScriptedDialogs : public Dialogs {
public:
    ScriptedDialogs();
    ~ScriptedDialogs() override;

    Answer showMessage(const DialogMessage& message) override;
    QString showInput(const DialogInput& input) override;
    void beep() override { ++m_beeps; }

    void answerNext(Answer answer) { m_answers.enqueue(answer); }
    void inputNext(const QString& text) { m_inputs.enqueue(text); }

    const QList<DialogMessage>& messages() const { return m_messages; }
    const QList<DialogInput>& inputs() const { return m_shownInputs; }
    DialogMessage lastMessage() const
    {
        return m_messages.isEmpty() ? DialogMessage() : m_messages.last();
    }
    QStringList texts() const;
    int beeps() const { return m_beeps; }
    void clear();

private:
    QList<DialogMessage> m_messages;
    QList<DialogInput> m_shownInputs;
    QQueue<Answer> m_answers;
    QQueue<QString> m_inputs;
    int m_beeps = 0;
};
