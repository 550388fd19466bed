// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/DriveList.h"

#include <QDir>
#include <QFileInfo>
#include <QSignalBlocker>
#include <QStorageInfo>

DriveList::DriveList(QWidget* parent)
    : QComboBox(parent)
{
    setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    setMinimumContentsLength(12);
    refreshVolumes();
    // An emptied box reports index -1, which is no choice, and m_quiet marks a change made by
    // showVolumeOf().
    connect(this, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (!m_quiet && index >= 0)
            emit driveChanged(itemData(index).toString());
    });
}

QString DriveList::drive() const
{
    return currentData().toString();
}

void DriveList::refreshVolumes()
{
    // Clearing and refilling moves the current index several times; none of that may reach
    // listeners as a choice.
    const QSignalBlocker blocker(this);
    // Read before clear(), which drops the item data it comes from.
    const QString current = drive();
    clear();
    QList<QStorageInfo> volumes = QStorageInfo::mountedVolumes();
    std::sort(volumes.begin(), volumes.end(),
        [](const QStorageInfo& a, const QStorageInfo& b) { return a.rootPath() < b.rootPath(); });
    for (const QStorageInfo& volume : volumes) {
        // Bind-mounted single files show up as volumes too.
        if (!volume.isValid() || !QFileInfo(volume.rootPath()).isDir())
            continue;
        QString text = QDir::toNativeSeparators(volume.rootPath());
        if (!volume.name().isEmpty())
            text += QStringLiteral("  [") + volume.name() + QLatin1Char(']');
        addItem(text, volume.rootPath());
    }
    // The root is put in when the system did not list it, so the box is not empty and row 0 below
    // is valid.
    if (findData(QStringLiteral("/")) < 0)
        insertItem(0, QStringLiteral("/"), QStringLiteral("/"));
    const int index = findData(current);
    // A volume that has gone since the last refresh falls back to the first row, without a
    // driveChanged signal.
    setCurrentIndex(index >= 0 ? index : 0);
}

// The longest root that holds the path wins: for "/home/ann" both "/" and "/home" match, and
// "/home" with 5 characters beats 1.
void DriveList::showVolumeOf(const QString& path)
{
    const QString clean = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    int best = -1;
    int bestLength = -1;
    for (int i = 0; i < count(); ++i) {
        const QString root = itemData(i).toString();
        // The separator is added before comparing, so "/home" does not claim "/home2"; "/" already
        // ends in one.
        const bool holds = clean == root
            || clean.startsWith(root.endsWith(QLatin1Char('/')) ? root : root + QLatin1Char('/'));
        if (holds && root.size() > bestLength) {
            best = i;
            bestLength = int(root.size());
        }
    }
    if (best < 0)
        return;
    // Holds back driveChanged only; the combo box's own currentIndexChanged still goes out.
    m_quiet = true;
    setCurrentIndex(best);
    m_quiet = false;
}

// A mounted and ready volume can still refuse to be listed by this user, hence the extra question
// to the directory itself.
bool DriveList::isReadable(const QString& rootPath)
{
    const QStorageInfo volume(rootPath);
    return volume.isValid() && volume.isReady() && QDir(rootPath).isReadable();
}
