// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "watch/WatchStore.h"

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QVector>

class AlertNotifier;

// Tells the user of a watched group's news: one desktop notification per run ("3 new items for
// leica m3"), through the same service and fallback as the end alerts. Activating it asks for
// the group's search.
class WatchNotifier : public QObject {
    Q_OBJECT
public:
    explicit WatchNotifier(QObject* parent = nullptr);

    // Not owned. Without one the notifier makes its own on the session bus when first needed.
    void setNotifier(AlertNotifier* notifier);

    // The note's summary for a run's news.
    static QString summary(const QVector<SeenItem>& items);

public slots:
    void notify(const QString& group, const QVector<SeenItem>& items);

signals:
    void groupSearchWanted(const QString& group);

private:
    QPointer<AlertNotifier> m_notifier;
    QHash<qint32, QString> m_groups; // note id -> group
    qint32 m_nextId = 1;
};
