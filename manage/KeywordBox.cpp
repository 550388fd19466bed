#include "manage/KeywordBox.h"

#include "manage/frm_EditKeywords.h"
#include "shell/KeywordList.h"
#include "shell/frm_bwn2_NewMain.h"

#include <QComboBox>
#include <QTabWidget>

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

void KeywordBox::Sub_AddKeywordToList()
{
    QComboBox* box = m_window.cboKeywords;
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
    frm_EditKeywords editor(&m_window, m_window.SSTabSearch->width());
    editor.exec();
    Sub_FillKeywordList();
}
