#include "tools/ToolsTab.h"

#include "shell/frm_bwn2_NewMain.h"

ToolsTab::ToolsTab(frm_bwn2_NewMain& window)
    : QObject(&window)
    , m_window(window)
{
}

void ToolsTab::Command16_Click() { }
void ToolsTab::lblAucShortcuts_Click(int index)
{
    Q_UNUSED(index);
}
void ToolsTab::cmdDataImport_Click() { }
void ToolsTab::cmdDataExport_Click() { }
