// SPDX-License-Identifier: GPL-3.0-or-later
#include "ScriptedDialogs.h"

#include "UnexpectedDialogs.h"

#include <QStringList>

namespace {

// Those alive, oldest first: one may go before a newer one (a member of a test object and a
// window of the test's own), and the newest left takes over.
QList<ScriptedDialogs*>& alive()
{
    static QList<ScriptedDialogs*> list;
    return list;
}

}

ScriptedDialogs::ScriptedDialogs()
{
    alive().append(this);
    Dialogs::setInstance(this);
}

ScriptedDialogs::~ScriptedDialogs()
{
    alive().removeOne(this);
    if (alive().isEmpty())
        Dialogs::setInstance(UnexpectedDialogs::handler());
    else
        Dialogs::setInstance(alive().last());
}

Dialogs::Answer ScriptedDialogs::showMessage(const DialogMessage& message)
{
    m_messages.append(message);
    return m_answers.isEmpty() ? message.defaultButton : m_answers.dequeue();
}

QString ScriptedDialogs::showInput(const DialogInput& input)
{
    m_shownInputs.append(input);
    return m_inputs.isEmpty() ? input.defaultText : m_inputs.dequeue();
}

QStringList ScriptedDialogs::texts() const
{
    QStringList list;
    for (const DialogMessage& m : m_messages)
        list.append(m.text);
    return list;
}

void ScriptedDialogs::clear()
{
    m_messages.clear();
    m_shownInputs.clear();
    m_answers.clear();
    m_inputs.clear();
    m_beeps = 0;
}
