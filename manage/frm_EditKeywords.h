// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>

class KeywordList;
class QLabel;
class QPlainTextEdit;
class QPushButton;

// "Edit Search Keywords": the whole keyword list as plain text, one keyword a line.
class frm_EditKeywords : public QDialog {
    Q_OBJECT
public:
    // Reads the keyword file into the box and places the window over the main window.
    frm_EditKeywords(KeywordList& keywords, QWidget* mainWindow, int searchTabsWidth);

    QLabel* lblKeywords;
    QPlainTextEdit* txtKeywords;
    QPushButton* cmdAction[2]; // 0 "Save", 1 "Cancel"

public slots:
    void cmdAction_Click(int index);

private:
    void Form_Load(QWidget* mainWindow, int searchTabsWidth);

    KeywordList& m_keywords;
};
