// SPDX-License-Identifier: GPL-3.0-or-later
#include "UnexpectedDialogs.h"

#include <QTest>

namespace {

// Turns a dialog box that no test scripted into a failure naming its kind, title and text; while a
// test function runs, the box is still answered with its default.
void fail(const char* kind, const QString& title, const QString& text)
{
    const QByteArray what
        = QStringLiteral("Unexpected %1 \"%2\": \"%3\" (a test expects boxes with ScriptedDialogs)")
              .arg(QLatin1String(kind), title, text)
              .toUtf8();
    // qFail() records the failure and returns, so the caller goes on to its default answer;
    // qFatal() does not return.
    if (QTest::currentTestFunction())
        QTest::qFail(what.constData(), __FILE__, __LINE__);
    else
        qFatal("%s", what.constData());
}

}

UnexpectedDialogs* UnexpectedDialogs::handler()
{
    // Never destroyed: a box may come while static objects go away.
    static UnexpectedDialogs* const dialogs = new UnexpectedDialogs;
    return dialogs;
}

Dialogs::Answer UnexpectedDialogs::showMessage(const DialogMessage& message)
{
    fail("message box", message.title, message.text);
    return message.defaultButton;
}

QString UnexpectedDialogs::showInput(const DialogInput& input)
{
    fail("input box", input.title, input.prompt);
    return input.defaultText;
}
