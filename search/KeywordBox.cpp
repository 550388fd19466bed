// SPDX-License-Identifier: GPL-3.0-or-later
#include "search/KeywordBox.h"

#include "manage/frm_EditKeywords.h"
#include "shell/KeywordList.h"

#include <QComboBox>

KeywordBox::KeywordBox(KeywordList& keywords, QComboBox* box, QWidget* owner)
    : QObject(owner)
    , m_keywords(keywords)
    , m_box(box)
    , m_owner(owner)
{
}

void KeywordBox::Sub_FillKeywordList()
{
    m_keywords.Sub_ReadKeywordFile();
    const QStringList keywords = m_keywords.Func_GetKeywordList();
    QComboBox* box = m_box;
    // Clearing the list must not take the typed text with it.
    const QString typed = box->currentText();
    box->clear();
    if (keywords.isEmpty()) {
        box->setEditText(typed);
        return;
    }
    box->addItems(keywords);
    box->setCurrentIndex(0);
}

void KeywordBox::Sub_AddKeywordToList()
{
    QComboBox* box = m_box;
    const QString typed = box->currentText();
    QString text = typed;
    for (int i = 0; i < box->count(); ++i) {
        const QString entry = box->itemText(i);
        if (entry == typed)
            return;
        text += QLatin1String("\r\n") + entry;
    }
    // When the file cannot be written the user has been told; box and file stay as they were.
    if (!KeywordList::Sub_WriteKeywordFile(text))
        return;
    Sub_FillKeywordList();
}

void KeywordBox::lblEditKeywords_Click()
{
    frm_EditKeywords editor(m_keywords, m_owner->window(), m_editorWidth);
    editor.exec();
    Sub_FillKeywordList();
}
