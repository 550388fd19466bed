#pragma once

#include <QObject>
#include <QString>

class frm_bwn2_NewMain;

// The "Tools" tab: user check, auction shortcuts and the two companion programs.
class ToolsTab : public QObject {
    Q_OBJECT
public:
    explicit ToolsTab(frm_bwn2_NewMain& window);

    // File names of the companions in the program folder.
    static QString importProgram() { return QStringLiteral("bwn_search_copier"); }
    static QString exportProgram() { return QStringLiteral("BWN_DB_export"); }

public slots:
    // "Get User Info", and Enter in the user name box.
    void Command16_Click();
    void lblAucShortcuts_Click(int index);
    void cmdDataImport_Click();
    void cmdDataExport_Click();

private:
    // Asks, starts the companion and closes the main window; stays open when it cannot start.
    void startCompanion(const QString& program, const QString& title);

    frm_bwn2_NewMain& m_window;
};
