// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <functional>

// The folder that holds the program and every data file it ships with, and the folder of the
// user's own files (store, keyword list, address profiles, the pages the program writes). Both are
// the same folder when the program folder can be written (a build folder, a portable copy); an
// installed folder is shared by every user of the computer, so there the user's own files live
// in the user's data folder, copied from the shipped ones on the first start.
class ProgramFolder {
public:
    static QString path();
    // A file of the program: a user's own file in the data folder, any other in the program
    // folder.
    static QString file(const QString& name);
    static bool isUserFile(const QString& name);

    // Where the user's own files live.
    static QString dataPath();
    // True when they live in the user's data folder rather than in the program folder: the
    // program folder cannot be written, or it carries the mark of an installed folder.
    static bool dataIsPerUser();
    static QString perUserMarkName() { return QStringLiteral("bwn_data_per_user"); }

    // Makes the user's data folder and copies each shipped user file that is not there yet;
    // never replaces a file already there. On failure: the folder or file and the reason.
    static bool prepareDataFolder(QString* failedPath, QString* problem);

    // Tests run the program's code against a copy of the staged folder.
    static void setPath(const QString& path);
    // Tests decide whether the program folder counts as writable (as root every folder is);
    // an empty check restores the real one.
    static void setWritableCheck(std::function<bool(const QString&)> check);

private:
    static QString& overridePath();
    static std::function<bool(const QString&)>& writableCheck();
};
