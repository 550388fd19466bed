// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

class KeywordList;
class QComboBox;
class QWidget;

// The keyword box of the "Single Search" tab and its "Edit List ..." link.
class KeywordBox : public QObject {
    Q_OBJECT
public:
    // The editor of the list opens over `owner`.
    KeywordBox(KeywordList& keywords, QComboBox* box, QWidget* owner);
    // Width of the list editor: that of the search tab set.
    void setEditorWidth(int width) { m_editorWidth = width; }

    void Sub_FillKeywordList();
    void Sub_AddKeywordToList();

public slots:
    void lblEditKeywords_Click();

private:
    KeywordList& m_keywords;
    QComboBox* m_box;
    QWidget* m_owner;
    int m_editorWidth = 0;
};
