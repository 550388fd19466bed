// SPDX-License-Identifier: GPL-3.0-or-later
#include "browse/AuctionAlert.h"

#include "browse/AlertNotifier.h"
#include "browse/TrackedAuctionModel.h"

#include <algorithm>

namespace {

// Picks from the model the auctions whose end has come inside the alert window and hands notes
// about them to the notifier, whose activations are passed on as auctionActivated. check() is
// meant to be called repeatedly; m_alerted is what it remembers between calls. Due pairs an end
// with its model row, which is valid only within one check.
struct Due {
    qint64 end;
    int row;
};

QString minutesLeft(qint64 msecs)
{
    // Rounds up: 60000 ms gives 1 and 60001 gives 2, so an auction still running never reads 0
    // minutes.
    const qint64 minutes = (msecs + 59999) / 60000;
    return minutes == 1 ? AuctionAlert::tr("1 minute")
                        : AuctionAlert::tr("%1 minutes").arg(minutes);
}

}

AuctionAlert::AuctionAlert(QObject* parent)
    : QObject(parent)
{
}

void AuctionAlert::setNotifier(AlertNotifier* notifier)
{
    // Without this, setting the same notifier twice would emit auctionActivated twice per click.
    if (m_notifier)
        disconnect(m_notifier, nullptr, this, nullptr);
    m_notifier = notifier;
    if (m_notifier)
        connect(m_notifier, &AlertNotifier::activated, this, &AuctionAlert::auctionActivated);
}

void AuctionAlert::check(const TrackedAuctionModel& auctions)
{
    // Nothing is marked as alerted here, so auctions skipped while alerts are off can still be
    // told later.
    if (m_minutes <= 0 || !m_notifier)
        return;
    const qint64 now = auctions.now().toMSecsSinceEpoch();
    const qint64 window = qint64(m_minutes) * 60000;
    QVector<Due> due;
    for (int row = 0; row < auctions.rowCount(); ++row) {
        const qint64 end = auctions.endMomentAt(row);
        // An end of 0 is skipped. With 10 minutes, an end exactly 600000 ms away is included.
        if (end == 0 || end <= now || end - now > window)
            continue;
        const qint32 id = auctions.auctionAt(row).trackId;
        if (m_alerted.contains(id))
            continue;
        m_alerted.insert(id);
        due.append({ end, row });
    }
    if (due.isEmpty())
        return;
    std::sort(due.begin(), due.end(), [](const Due& a, const Due& b) { return a.end < b.end; });

    if (due.size() <= MaxSeparate) {
        for (const Due& d : std::as_const(due)) {
            AlertNote note;
            note.summary = tr("Auction ends in %1").arg(minutesLeft(d.end - now));
            note.body = auctions.auctionAt(d.row).title + QLatin1Char('\n')
                + tr("Ends: %1").arg(auctions.endText(d.row));
            note.trackId = auctions.auctionAt(d.row).trackId;
            m_notifier->notify(note);
        }
        return;
    }
    // One note for all; activating it opens the auction that ends first.
    constexpr int Listed = 5;
    AlertNote note;
    note.summary = tr("%1 tracked auctions end within %2").arg(due.size()).arg(minutesLeft(window));
    QStringList lines;
    for (int i = 0; i < due.size() && i < Listed; ++i)
        lines << auctions.auctionAt(due.at(i).row).title;
    // Seven due auctions give five titles and "and 2 more".
    if (due.size() > Listed)
        lines << tr("and %1 more").arg(due.size() - Listed);
    note.body = lines.join(QLatin1Char('\n'));
    note.trackId = auctions.auctionAt(due.first().row).trackId;
    m_notifier->notify(note);
}
