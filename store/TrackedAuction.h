#pragma once

#include <QDateTime>
#include <QString>

// One tracked auction as the store holds it.
struct TrackedAuction {
    qint32 trackId = 0; // given by the store; ignored when adding
    QDateTime tracked; // the day it was tracked
    QString title;
    QString url;
    QString itemNumber;
    QDateTime endDate;
};
