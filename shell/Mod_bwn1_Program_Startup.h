#pragma once

#include <QString>

class InstanceLock;
class frm_bwn1_DBedit;
class frm_bwn2_NewMain;

// The main program's start-up.
class Mod_bwn1_Program_Startup {
public:
    // Runs start-up in its fixed order. False when the program must end at once (the reason has
    // been shown to the user and no window is left); the lock, when taken, is held by `lock`.
    static bool Main(InstanceLock& lock);
    static void Sub_SetToolTips(frm_bwn2_NewMain& window, frm_bwn1_DBedit& editor);

    // The windows of the run, while they live.
    static frm_bwn2_NewMain* mainWindow();
    static frm_bwn1_DBedit* searchEditor();

    // A file that start-up needs and cannot read: the message that names it.
    static void reportStartupFailure(const QString& file, const QString& problem);
    static QString requiredFileProblem(const QString& path);
};
