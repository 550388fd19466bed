// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QTreeView>

class QFileSystemModel;

// A tree of the directories of one volume; the current item is the chosen directory.
class DirectoryList : public QTreeView {
    Q_OBJECT
public:
    explicit DirectoryList(QWidget* parent = nullptr);

    // The chosen directory, without a trailing separator except for a root.
    QString path() const { return m_path; }
    // Shows the tree of the volume root and chooses the path in it.
    void setPath(const QString& path);
    void setVolume(const QString& rootPath);
    QString volume() const { return m_volume; }

signals:
    void pathChanged(const QString& path);

private:
    void hideOtherVolumes(const QModelIndex& parent, int first, int last);
    void chooseIndex(const QModelIndex& index);

    QFileSystemModel* m_model;
    QString m_volume;
    QString m_path;
};
