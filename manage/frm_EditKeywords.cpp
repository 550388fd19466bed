// SPDX-License-Identifier: GPL-3.0-or-later
#include "manage/frm_EditKeywords.h"

#include "shell/KeywordList.h"
#include "shell/Twips.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

// The window is modal and of fixed size. The controls must exist before Form_Load() runs at the
// end, because that writes the keywords into txtKeywords.
frm_EditKeywords::frm_EditKeywords(KeywordList& keywords, QWidget* mainWindow, int searchTabsWidth)
    : QDialog(mainWindow,
        Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint
            | Qt::MSWindowsFixedSizeDialogHint)
    , m_keywords(keywords)
{
    setObjectName(QStringLiteral("frm_EditKeywords"));
    setWindowTitle(tr("Edit Search Keywords"));
    setModal(true);

    txtKeywords = new QPlainTextEdit(this);
    txtKeywords->setObjectName(QStringLiteral("txtKeywords"));
    txtKeywords->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    txtKeywords->setLineWrapMode(QPlainTextEdit::NoWrap);
    // Tab moves on to the buttons instead of entering a tab character into a keyword.
    txtKeywords->setTabChangesFocus(true);
    lblKeywords = new QLabel(tr("Keyword List:"), this);
    lblKeywords->setBuddy(txtKeywords);

    cmdAction[0] = new QPushButton(tr("Save"), this);
    cmdAction[1] = new QPushButton(tr("Cancel"), this);
    // Enter in the box starts a new line; only Esc has a meaning of its own here (Cancel).
    for (int i = 0; i < 2; ++i) {
        cmdAction[i]->setAutoDefault(false);
        // The index is captured by value, so each button keeps its own number after the loop has
        // ended.
        connect(cmdAction[i], &QPushButton::clicked, this, [this, i] { cmdAction_Click(i); });
    }

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(cmdAction[0]);
    buttons->addWidget(cmdAction[1]);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lblKeywords);
    layout->addWidget(txtKeywords, 1);
    layout->addLayout(buttons);

    setFixedSize(Twips::toPixelsX(4800), Twips::toPixelsY(5400));
    Form_Load(mainWindow, searchTabsWidth);
}

void frm_EditKeywords::Form_Load(QWidget* mainWindow, int searchTabsWidth)
{
    // The file is read again at each opening, so the box starts from what is stored and not from
    // an earlier state of the list.
    m_keywords.Sub_ReadKeywordFile();
    txtKeywords->setPlainText(m_keywords.Func_GetKeywordList().join(QLatin1Char('\n')));

    if (mainWindow) {
        // The offset starts at the outer frame of the main window, title bar included: half the
        // width of the search tabs plus a small margin to the right. Without a main window the
        // position is left to Qt.
        const QPoint origin = mainWindow->frameGeometry().topLeft();
        move(origin.x() + searchTabsWidth / 2 + Twips::toPixelsX(100),
            origin.y() + Twips::toPixelsY(400));
    }
}

void frm_EditKeywords::cmdAction_Click(int index)
{
    if (index == 0) {
        QString text = txtKeywords->toPlainText();
        // The text box separates lines with "\n" alone, while the file is given "\r\n": the lines
        // "coin" and "stamp" are written as "coin\r\nstamp".
        text.replace(QLatin1Char('\n'), QLatin1String("\r\n"));
        // A file that cannot be written keeps the window open with the user's text.
        if (!KeywordList::Sub_WriteKeywordFile(text))
            return;
        accept();
        return;
    }
    // Any index other than 0 closes the window without writing, so the edits are dropped.
    reject();
}
