// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "shell/Dialogs.h"

// Answers the boxes no test expected. Every test program installs it before main() (the object
// library bidwren_unexpecteddialogs), in the place of the program's silent fallback; a test
// that expects boxes installs ScriptedDialogs over it for as long as it lives.
//
// A box reaching it fails the running test function with the box's title and text, and gets
// its default answer so that the program goes on to the end of the test. A box outside any
// test function (a test program's own main, the destruction of a test object) has no test to
// fail: it ends the program with the same words.
class UnexpectedDialogs : public Dialogs {
public:
    // The one instance, which lives as long as the process.
    static UnexpectedDialogs* handler();

    Answer showMessage(const DialogMessage& message) override;
    QString showInput(const DialogInput& input) override;
    void beep() override { }
};
