// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QPointer>
#include <QSet>

class AlertNotifier;
class TrackedAuctionModel;

// Tells the user, a set number of minutes before each tracked auction ends, once per auction and
// run. Many alerts at once become one note.
class AuctionAlert : public QObject {
    Q_OBJECT
public:
    // More alerts than this at one check are grouped into one note.
    static constexpr int MaxSeparate = 3;

    explicit AuctionAlert(QObject* parent = nullptr);

    // 0 turns alerts off.
    void setMinutes(int minutes) { m_minutes = qMax(0, minutes); }
    int minutes() const { return m_minutes; }
    // Not owned; the alert listens to its activations.
    void setNotifier(AlertNotifier* notifier);
    AlertNotifier* notifier() const { return m_notifier; }

    // Alerts the auctions that now end within the minutes and were not alerted yet. Auctions
    // that have ended are never alerted.
    void check(const TrackedAuctionModel& auctions);
    bool wasAlerted(qint32 trackId) const { return m_alerted.contains(trackId); }

signals:
    void auctionActivated(qint32 trackId);

private:
    QPointer<AlertNotifier> m_notifier;
    QSet<qint32> m_alerted;
    int m_minutes = 10;
};
