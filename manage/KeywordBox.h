#pragma once

#include <QObject>

class frm_bwn2_NewMain;

// The keyword box of the "Single Search" tab and its "Edit List ..." link.
class KeywordBox : public QObject {
    Q_OBJECT
public:
    explicit KeywordBox(frm_bwn2_NewMain& window);

    void Sub_FillKeywordList();
    void Sub_AddKeywordToList();

public slots:
    void lblEditKeywords_Click();

private:
    frm_bwn2_NewMain& m_window;
};
