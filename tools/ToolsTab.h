#pragma once

#include <QObject>

class frm_bwn2_NewMain;

// The "Tools" tab: user check, auction shortcuts and the two companion programs.
class ToolsTab : public QObject {
    Q_OBJECT
public:
    explicit ToolsTab(frm_bwn2_NewMain& window);

public slots:
    // "Get User Info", and Enter in the user name box.
    void Command16_Click();
    void lblAucShortcuts_Click(int index);
    void cmdDataImport_Click();
    void cmdDataExport_Click();

private:
    frm_bwn2_NewMain& m_window;
};
