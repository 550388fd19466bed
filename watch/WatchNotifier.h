// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "watch/WatchStore.h"

#include <QDBusConnection>
#include <QHash>
#include <QObject>
#include <QPointer>
#include <QVector>

class DesktopNotifier;

// Tells the user of a watched group's news: one desktop notification per run ("3 new items for
// leica m3"), through the same service and fallbacks as the end alerts (the tray, or else a
// small window of its own). Activating it asks for the group's search.
class WatchNotifier : public QObject {
    Q_OBJECT
public:
    explicit WatchNotifier(QObject* parent = nullptr);

    // The bus of the notification service; the session bus unless told before the first note.
    void setBus(const QDBusConnection& bus);

    // The note's summary for a run's news.
    static QString summary(const QVector<SeenItem>& items);
    // The text of the note's button, also in the small window where there is no service.
    static QString actionText() { return tr("Show New Items"); }
    // The title of that small window.
    static QString windowTitle();

public slots:
    void notify(const QString& group, const QVector<SeenItem>& items);

signals:
    void groupSearchWanted(const QString& group);

private:
    QPointer<DesktopNotifier> m_notifier;
    QHash<qint32, QString> m_groups; // note id -> group
    qint32 m_nextId = 1;
};
