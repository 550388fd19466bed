// SPDX-License-Identifier: GPL-3.0-or-later
#include "manage/TextFilters.h"

#include "shell/Dialogs.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QRegularExpression>
#include <QRegularExpressionValidator>
#include <QValidator>

namespace {

// Judges the whole text after each edit. Empty text is acceptable so that a price can be removed,
// and Invalid makes the line edit turn the change down.
class PriceValidator : public QValidator {
public:
    using QValidator::QValidator;
    State validate(QString& input, int&) const override
    {
        if (input.isEmpty() || TextFilters::isNumber(input))
            return Acceptable;
        // Deleting the digits of ".5" or "1." leaves the separator alone for a moment.
        if (input == QLatin1String("."))
            return Intermediate;
        return Invalid;
    }
};

}

namespace TextFilters {

// The context of the filters' texts.
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(TextFilters)
};

bool isNumber(const QString& text, bool allowSpaces)
{
    // The first alternative needs a digit before the point, the second one after it. So "12",
    // "12.", "12.5" and ".5" match, while ".", "1.2.3", "-1" and "1,5" do not.
    static const QRegularExpression number(QStringLiteral("^([0-9]+\\.?[0-9]*|\\.[0-9]+)$"));
    const QString t = allowSpaces ? text.trimmed() : text;
    return number.match(t).hasMatch();
}

QString textAfterInsert(const QLineEdit* box, const QString& inserted)
{
    QString text = box->text();
    if (box->hasSelectedText()) {
        const int start = box->selectionStart();
        // With "2.5" selected in "12.50", inserting "9" gives "190". Without a selection the text
        // goes in at the cursor.
        text.replace(start, box->selectedText().size(), inserted);
        return text;
    }
    text.insert(box->cursorPosition(), inserted);
    return text;
}

QString clipboardText()
{
    const QClipboard* clipboard = QGuiApplication::clipboard();
    return clipboard ? clipboard->text() : QString();
}

bool isPaste(const QKeyEvent* key)
{
    return key->matches(QKeySequence::Paste);
}

QString typedText(const QKeyEvent* key)
{
    const QString text = key->text();
    if (text.isEmpty())
        return QString();
    for (const QChar c : text) {
        // Enter, Backspace and Ctrl with a letter can bring a control character as their text; one
        // such character makes the whole event count as typing nothing.
        if (c.category() == QChar::Other_Control)
            return QString();
    }
    return text;
}

void showBarMessage()
{
    Dialogs::message(Texts::tr("The | symbol is not allowed"));
}

bool refuseBar(QLineEdit* box, QKeyEvent* key)
{
    Q_UNUSED(box);
    // A paste is judged by the whole clipboard text, so one bar anywhere refuses all of it.
    const QString text = isPaste(key) ? clipboardText() : typedText(key);
    if (!text.contains(QLatin1Char('|')))
        return false;
    showBarMessage();
    return true;
}

void guardAgainstBar(QLineEdit* box)
{
    // The validator matches the pattern against the entire text, so no anchors are needed. The box
    // is its parent and deletes it.
    box->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[^|]*")), box));
}

void guardPrice(QLineEdit* box)
{
    box->setValidator(new PriceValidator(box));
}

void guardDigits(QLineEdit* box)
{
    box->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), box));
}

}
