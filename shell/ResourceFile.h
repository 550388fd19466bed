// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QHash>
#include <QString>
#include <QStringList>
#include <QVector>

// One row of the category, region or country table: column 1 and column 2 of the entry line.
struct CodeName {
    QString code;
    QString name;
    bool operator==(const CodeName& other) const
    {
        return code == other.code && name == other.name;
    }
};

// The four tagged sections of "bwn.rsc". Rows are in file order.
struct ResourceLists {
    QStringList sites;
    QVector<CodeName> categories;
    QVector<CodeName> regions;
    QVector<CodeName> countries;
};

// Reader of the resource file; the program keeps what it read in its site configuration.
class ResourceFile {
public:
    static QString filePath();

    // Reads the tagged sections of the file; false with the reason when the file breaks a rule,
    // among them a key whose value line would be read past the end of the file.
    static bool readLists(const QString& path, ResourceLists& lists, QString* error);
    // Reads every name/value key of the file. A missing key is absent, and so is a key on the
    // last line, which start-up refuses.
    static QHash<QString, QString> readKeys(const QString& path);
    static const QStringList& keyNames();

    // Reads the program folder's file: its lists, and its keys.
    static bool Sub_LoadResourceLists(ResourceLists& lists, QString* error);
    static QHash<QString, QString> Sub_LoadResourceKeys();
};
