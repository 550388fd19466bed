// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// Every JavaScript source the program runs in its pages. Each script returns one plain object
// or value that the caller reads as a QVariant.
class Scripts {
public:
    // Links, images, the active element and the selection of the top-level document.
    static QString documentSnapshot();
    // Replaces the whole document by the HTML text (for texts too long for setHtml).
    static QString writeDocument(const QString& html);
    static QString scrollTo(int x, int y);
};
