// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// The column of Auction_Track that keeps the offset from UTC of each end, in minutes, and the
// statement that gives it to a store from before it. The program upgrades its store with it
// when it opens it; the search copier gives it to a new store that has not been opened yet.
namespace EndOffsetColumn {

inline QString name()
{
    return QStringLiteral("end_utc_offset");
}

inline QString addSql()
{
    return QStringLiteral("ALTER TABLE Auction_Track ADD COLUMN end_utc_offset INTEGER");
}

}
