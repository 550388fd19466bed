// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QGroupBox>
#include <QString>

class QCheckBox;
class QLabel;
class QSpinBox;
class WatchStore;

// The "Watching" box of the Multiple Search tab: whether the chosen group is watched, how often,
// and the state of its last run. Writes the choices to the store at once.
class WatchSettingsBox : public QGroupBox {
    Q_OBJECT
public:
    explicit WatchSettingsBox(QWidget* parent = nullptr);

    // Without a store (or one that cannot keep watching) the box says why and stays disabled.
    void setStore(WatchStore* store, const QString& problem = QString());
    // Shows the group's choices; an empty name disables the box.
    void showGroup(const QString& group);
    QString group() const { return m_group; }
    // The state line of the shown group ("checked 14:05, 3 new").
    void showState(const QString& state);

signals:
    // The user changed the group's watching; the store has it.
    void watchChanged(const QString& group);

private:
    void write();

    QCheckBox* m_watch = nullptr;
    QSpinBox* m_minutes = nullptr;
    QLabel* m_state = nullptr;
    WatchStore* m_store = nullptr;
    QString m_problem;
    QString m_group;
    bool m_showing = false;
};
