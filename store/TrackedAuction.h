// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDateTime>
#include <QString>

#include <optional>

// One tracked auction as the store holds it.
struct TrackedAuction {
    qint32 trackId = 0; // given by the store; ignored when adding
    QDateTime tracked; // the day it was tracked
    QString title;
    QString url;
    QString itemNumber;
    QDateTime endDate; // the site's own time, as the page gave it
    // Minutes east of UTC of endDate; nothing when not known (older rows, unknown zones).
    std::optional<int> endUtcOffset = std::nullopt;
};
