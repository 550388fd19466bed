// SPDX-License-Identifier: GPL-3.0-or-later
#include "watch/WatchNotifier.h"

#include "browse/DesktopNotifier.h"
#include "shell/ProgramInfo.h"

#include <QDBusConnection>
#include <QStringList>

// Turns a group's new items into one desktop note and leads a click on it back to the group.
// notify() creates the notifier at first use, gives the note an id and files the group under it in
// m_groups. When the notifier reports that id as activated, the group is looked up and
// groupSearchWanted() is emitted.
WatchNotifier::WatchNotifier(QObject* parent)
    : QObject(parent)
{
}

void WatchNotifier::setBus(const QDBusConnection& bus)
{
    // The old notifier goes together with its connection; m_groups and m_nextId stay, so ids are
    // not used again.
    delete m_notifier;
    m_notifier = new DesktopNotifier(bus, this);
    m_notifier->setWindowTitle(windowTitle());
    connect(m_notifier, &AlertNotifier::activated, this, [this](qint32 id) {
        const auto found = m_groups.constFind(id);
        if (found != m_groups.constEnd())
            emit groupSearchWanted(*found);
    });
}

QString WatchNotifier::windowTitle()
{
    return tr("%1 - New auctions of watched groups").arg(ProgramInfo::title());
}

QString WatchNotifier::summary(const QVector<SeenItem>& items)
{
    QStringList phrases;
    // Each phrase is named once, in order of appearance, while the count covers all items: two for
    // "leica m3" and one for "rollei" give "3 new items for leica m3, rollei".
    for (const SeenItem& item : items) {
        if (!phrases.contains(item.phrase))
            phrases.append(item.phrase);
    }
    const int count = int(items.size());
    const QString list = phrases.join(QStringLiteral(", "));
    return count == 1 ? tr("1 new item for %1").arg(list)
                      : tr("%1 new items for %2").arg(QString::number(count), list);
}

void WatchNotifier::notify(const QString& group, const QVector<SeenItem>& items)
{
    if (items.isEmpty())
        return;
    if (!m_notifier)
        setBus(QDBusConnection::sessionBus());
    // The body is plain text; the notifier escapes it where the service reads markup.
    QStringList lines;
    // Seven items give five lines and "and 2 more".
    for (int i = 0; i < items.size() && i < 5; ++i)
        lines.append(items.at(i).title.isEmpty() ? items.at(i).itemNumber : items.at(i).title);
    if (items.size() > 5)
        lines.append(tr("and %1 more").arg(items.size() - 5));
    const qint32 id = m_nextId++;
    // Filed before the note is sent, so that an activation finds its group.
    m_groups.insert(id, group);
    AlertNote note;
    note.summary = summary(items);
    note.body = lines.join(QLatin1Char('\n'));
    note.trackId = id;
    note.action = actionText();
    m_notifier->notify(note);
}
