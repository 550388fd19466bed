// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class QKeyEvent;
class QLineEdit;

// Key-by-key filters of the search editor's and the category lookup's text boxes.
namespace TextFilters {

// Digits with at most one "." and at least one digit; surrounding spaces only when allowed.
bool isNumber(const QString& text, bool allowSpaces = false);
// The box's text as it would read after the typed or pasted text replaced its selection.
QString textAfterInsert(const QLineEdit* box, const QString& inserted);
// The clipboard's text, or empty.
QString clipboardText();
// A key event that pastes into a line edit.
bool isPaste(const QKeyEvent* key);
// Typed text a key event brings, empty for keys that type nothing (arrows, Delete, Ctrl+C...).
QString typedText(const QKeyEvent* key);

// The bar separates name and number in a stored category: refused, with a message, when typed
// or pasted. True when the event is consumed.
bool refuseBar(QLineEdit* box, QKeyEvent* key);
void showBarMessage();

// Installs a validator that refuses any text holding a bar (drag and drop, context-menu paste).
void guardAgainstBar(QLineEdit* box);
// Prices: a number or empty; "." alone only as a step of deleting.
void guardPrice(QLineEdit* box);
// Digits only.
void guardDigits(QLineEdit* box);

}
