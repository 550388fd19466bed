#pragma once

#include <QString>

class InstanceLock;

// The main program's start-up.
class Mod_bwn1_Program_Startup {
public:
    // Runs start-up in its fixed order. False when the program must end at once (the reason has
    // been shown to the user); the lock, when taken, is held by `lock` for the run.
    static bool Main(InstanceLock& lock);

    // A file that start-up needs and cannot read: the message that names it.
    static void reportStartupFailure(const QString& file, const QString& problem);
    static QString requiredFileProblem(const QString& path);
};
