// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ScriptedDialogs.h"
#include "TestFolder.h"
#include "store/Mod_bwn1_Database.h"

#include <QDebug>
#include <QString>

// The store's message texts the tests compare with.
inline const QString NotAdded
    = QStringLiteral("Error editing the record. The record was NOT added");
inline const QString NotModified
    = QStringLiteral("Error editing the record. The record was NOT modified");
inline const QString NotDeleted
    = QStringLiteral("Error editing the record. The record was NOT deleted");

// A store opened on a private copy of the program folder, with the dialogs recorded.
struct StoreFixture {
    TestFolder folder;
    ScriptedDialogs dialogs;
    Mod_bwn1_Database store;
    bool opened = false;

    StoreFixture()
    {
        QString error;
        opened = folder.isValid() && store.open(storePath(), &error);
        if (!opened)
            qWarning() << error;
    }
    QString storePath() const { return folder.file(QStringLiteral("bwn_auct.mdb")); }
};
