#include "manage/KeywordBox.h"

#include "shell/KeywordList.h"
#include "shell/frm_bwn2_NewMain.h"

#include <QComboBox>

KeywordBox::KeywordBox(frm_bwn2_NewMain& window)
    : QObject(&window)
    , m_window(window)
{
}

void KeywordBox::Sub_FillKeywordList()
{
    KeywordList::Sub_ReadKeywordFile();
    const QStringList table = KeywordList::Func_GetKeywordList();
    QComboBox* box = m_window.cboKeywords;
    // Clearing the list must not take the typed text with it.
    const QString typed = box->currentText();
    box->clear();
    if (table.size() <= 1) {
        box->setEditText(typed);
        return;
    }
    box->addItems(table.mid(1));
    box->setCurrentIndex(0);
}

void KeywordBox::Sub_AddKeywordToList() { }

void KeywordBox::lblEditKeywords_Click() { }
