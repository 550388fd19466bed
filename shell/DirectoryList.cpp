// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/DirectoryList.h"

#include <QDir>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QStorageInfo>

DirectoryList::DirectoryList(QWidget* parent)
    : QTreeView(parent)
    , m_model(new QFileSystemModel(this))
{
    m_model->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot | QDir::Drives);
    m_model->setReadOnly(true);
    setModel(m_model);
    // Column 0 holds the name; the model's further columns are not wanted in a plain directory
    // tree.
    for (int column = 1; column < m_model->columnCount(); ++column)
        hideColumn(column);
    header()->hide();
    setSelectionMode(QAbstractItemView::SingleSelection);
    // Must follow setModel(), which gives the view a new selection model; a connection made
    // earlier would hang on the old one.
    connect(selectionModel(), &QItemSelectionModel::currentChanged, this,
        [this](const QModelIndex& current) { chooseIndex(current); });
    // Rows that arrive after setVolume() has run need the same filter.
    connect(m_model, &QAbstractItemModel::rowsInserted, this, &DirectoryList::hideOtherVolumes);
    // The model fills in directories in the background; keep the chosen one in sight.
    connect(m_model, &QFileSystemModel::directoryLoaded, this, [this] {
        const QModelIndex index = m_model->index(m_path);
        if (index.isValid())
            scrollTo(index);
    });
}

void DirectoryList::setVolume(const QString& rootPath)
{
    m_volume = QDir::cleanPath(rootPath);
    m_model->setRootPath(m_volume);
    // The volume's root is the tree's top item, as the old directory list showed "c:\".
    const QModelIndex top = m_model->index(m_volume);
    // The view shows the children of its root index, so the volume's parent becomes the root: for
    // "/home" that is "/", and siblings such as "/etc" are then hidden.
    setRootIndex(top.parent());
    hideOtherVolumes(top.parent(), 0, m_model->rowCount(top.parent()) - 1);
    expand(top);
}

void DirectoryList::setPath(const QString& path)
{
    const QString clean = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    const QString volume = QStorageInfo(clean).rootPath();
    if (!volume.isEmpty() && volume != m_volume)
        setVolume(volume);
    const QModelIndex index = m_model->index(clean);
    // A path the model cannot find leaves the chosen directory unchanged, though the volume may
    // have been switched by now.
    if (!index.isValid())
        return;
    setCurrentIndex(index);
    scrollTo(index);
    expand(index);
    // Usually setCurrentIndex() has already led here through currentChanged; this call covers an
    // index that was current before. The comparison in chooseIndex() keeps the signal from going
    // out twice.
    chooseIndex(index);
}

void DirectoryList::hideOtherVolumes(const QModelIndex& parent, int first, int last)
{
    // Only the volume's own level is filtered; rows inserted deeper in the tree stay visible.
    if (parent != rootIndex())
        return;
    for (int row = first; row <= last; ++row) {
        const QString rowPath = QDir::cleanPath(m_model->filePath(m_model->index(row, 0, parent)));
        setRowHidden(row, parent, rowPath != m_volume);
    }
}

void DirectoryList::chooseIndex(const QModelIndex& index)
{
    if (!index.isValid())
        return;
    const QString chosen = QDir::cleanPath(m_model->filePath(index));
    if (chosen == m_path)
        return;
    // Stored before the signal, so a slot that calls setPath() with the same directory does not
    // set off another round.
    m_path = chosen;
    emit pathChanged(m_path);
}
