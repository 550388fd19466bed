#pragma once

#include <QString>

// The folder that holds the program and every data file it ships with.
class ProgramFolder {
public:
    static QString path();
    static QString file(const QString& name);
    // Tests run the program's code against a copy of the staged folder.
    static void setPath(const QString& path);

private:
    static QString& overridePath();
};
