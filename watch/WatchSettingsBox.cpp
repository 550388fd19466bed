// SPDX-License-Identifier: GPL-3.0-or-later
#include "watch/WatchSettingsBox.h"

#include "manage/StoreErrorMessage.h"
#include "shell/Dialogs.h"
#include "store/StoreError.h"
#include "watch/WatchStore.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QSpinBox>

// Builds the watch controls and keeps them in step with the store in both directions. showGroup()
// fills them from the stored settings, and a change by the user goes through write() into the
// store before watchChanged tells the others. If the store refuses, write() calls showGroup()
// again, so the box falls back to what is really stored. It starts disabled, until setStore() and
// showGroup() have supplied both a store and a group.
WatchSettingsBox::WatchSettingsBox(QWidget* parent)
    : QGroupBox(tr("Watching"), parent)
{
    setObjectName(QStringLiteral("frameWatching"));
    m_watch = new QCheckBox(tr("Watch this group"), this);
    m_watch->setObjectName(QStringLiteral("chkWatchGroup"));
    m_watch->setToolTip(tr("Re-run this group's searches in the background while Bidwren runs and "
                           "show what is new "));
    m_minutes = new QSpinBox(this);
    m_minutes->setObjectName(QStringLiteral("spnWatchMinutes"));
    m_minutes->setRange(GroupWatch::MinMinutes, 24 * 60);
    m_minutes->setValue(GroupWatch::DefaultMinutes);
    m_minutes->setSuffix(tr(" min"));
    m_minutes->setAccessibleName(tr("Watch interval in minutes"));
    // While typing, the value is reported only when the entry is finished. Typing 45 would
    // otherwise store 4 or a corrected value first and restart the schedule for it.
    m_minutes->setKeyboardTracking(false);
    m_state = new QLabel(this);
    m_state->setObjectName(QStringLiteral("lblWatchState"));
    m_state->setTextFormat(Qt::PlainText);
    m_state->setWordWrap(true);
    auto* every = new QLabel(tr("Every:"), this);
    every->setBuddy(m_minutes);
    auto* grid = new QGridLayout(this);
    grid->addWidget(m_watch, 0, 0, 1, 2);
    grid->addWidget(every, 1, 0);
    grid->addWidget(m_minutes, 1, 1);
    grid->addWidget(m_state, 2, 0, 1, 2);
    grid->setColumnStretch(1, 1);
    connect(m_watch, &QCheckBox::toggled, this, &WatchSettingsBox::write);
    connect(m_minutes, &QSpinBox::valueChanged, this, &WatchSettingsBox::write);
    setEnabled(false);
}

void WatchSettingsBox::setStore(WatchStore* store, const QString& problem)
{
    m_store = store;
    m_problem = problem;
    showGroup(m_group);
}

void WatchSettingsBox::showGroup(const QString& group)
{
    m_group = group;
    // A store without the watch data gets it when the user first watches a group.
    const bool usable = m_store && !group.isEmpty();
    // Setting the controls emits the same signals as a user's change. The flag makes write()
    // ignore them; without it, showing a group would write to the store, with the new check mark
    // beside the old group's minutes.
    m_showing = true;
    const GroupWatch watch = usable && m_store->available()
        ? m_store->groupWatch(group)
        : GroupWatch { group, false, GroupWatch::DefaultMinutes, {}, {}, false };
    m_watch->setChecked(watch.enabled);
    m_minutes->setValue(watch.minutes);
    m_showing = false;
    setEnabled(usable);
    if (!m_problem.isEmpty())
        m_state->setText(m_problem);
    else
        showState(watch.enabled || !watch.state.isEmpty() ? watch.state : QString());
}

void WatchSettingsBox::showState(const QString& state)
{
    if (m_problem.isEmpty())
        m_state->setText(state);
}

void WatchSettingsBox::write()
{
    if (m_showing || !m_store || m_group.isEmpty())
        return;
    // The tables and columns are added only here, at the user's first change, so merely looking at
    // a group leaves the store's structure as it is.
    if (!m_store->available()) {
        QString problem;
        if (!m_store->upgrade(&problem)) {
            Dialogs::message(problem, tr("Watching"), Dialogs::Icon::Warning);
            showGroup(m_group);
            return;
        }
    }
    if (const StoreResult<void> written
        = m_store->setWatching(m_group, m_watch->isChecked(), m_minutes->value());
        !written) {
        // The user changed it by hand: told as any other store error.
        reportStoreError(written.error());
        showGroup(m_group);
        return;
    }
    emit watchChanged(m_group);
}
