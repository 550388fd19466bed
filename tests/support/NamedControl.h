// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QWidget>
#include <QtGlobal>

// A control the window must have, found by its object name as a user's tool would: a missing
// name is reported at once, and its null pointer fails the first check that uses it.
template <typename T> T* namedControl(const QWidget* window, const QString& name)
{
    T* child = window ? window->findChild<T*>(name) : nullptr;
    if (!child)
        qWarning("No control named %s", qPrintable(name));
    return child;
}
