// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QComboBox>

// The volumes the user can pick a directory on: every mounted, ready volume.
class DriveList : public QComboBox {
    Q_OBJECT
public:
    explicit DriveList(QWidget* parent = nullptr);

    // Root path of the chosen volume.
    QString drive() const;
    // Chooses the volume that holds the path, without announcing a change.
    void showVolumeOf(const QString& path);
    void refreshVolumes();

    // True when the volume at the root path can be listed.
    static bool isReadable(const QString& rootPath);

signals:
    // The user chose another volume.
    void driveChanged(const QString& rootPath);

private:
    bool m_quiet = false;
};
