// SPDX-License-Identifier: GPL-3.0-or-later
#include "copier/frm_bwn_db_converter.h"

#include "shell/CopyProgressBar.h"
#include "shell/Dialogs.h"
#include "shell/DirectoryList.h"
#include "shell/DriveList.h"
#include "shell/ProgramFolder.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

namespace {

// Lets the user pick a directory for an old and a new store, look at the groups and phrases of
// either, and append the old store's rows to the new one. Choosing a drive moves the directory
// list, and its path change updates the label. Viewing and copying read the path from the
// directory list at each click, pass it to the shared StoreCopier and open the store before any
// query. A copy ends by showing the new store again, then reports whether rows were changed or
// tables failed.
const QString crlf = QStringLiteral("\r\n");

// One and many of a count, as QT_TRANSLATE_NOOP texts holding %1.
QString counted(int count, const char* one, const char* many)
{
    return frm_bwn_db_converter::tr(count == 1 ? one : many).arg(count);
}

// One line per table: how many texts were cut, values left out and rows refused.
QString changesText(const QList<StoreCopier::TableChanges>& changes)
{
    QStringList lines;
    for (const StoreCopier::TableChanges& table : changes) {
        QStringList parts;
        if (table.textsCut)
            parts.append(counted(table.textsCut,
                QT_TRANSLATE_NOOP(
                    "frm_bwn_db_converter", "%1 text cut to the length its column allows"),
                QT_TRANSLATE_NOOP(
                    "frm_bwn_db_converter", "%1 texts cut to the length their column allows")));
        if (table.valuesLeftOut)
            parts.append(counted(table.valuesLeftOut,
                QT_TRANSLATE_NOOP("frm_bwn_db_converter",
                    "%1 value left out (its column could not hold it; the column default was "
                    "used)"),
                QT_TRANSLATE_NOOP("frm_bwn_db_converter",
                    "%1 values left out (their column could not hold them; the column default was "
                    "used)")));
        if (table.rowsRefused)
            parts.append(counted(table.rowsRefused,
                QT_TRANSLATE_NOOP(
                    "frm_bwn_db_converter", "%1 row refused by the current version (not copied)"),
                QT_TRANSLATE_NOOP("frm_bwn_db_converter",
                    "%1 rows refused by the current version (not copied)")));
        lines.append(table.table + QStringLiteral(":  ") + parts.join(QStringLiteral(", ")));
    }
    return lines.join(crlf);
}

// Holds the wait cursor for a scope, so each early return restores it. Qt stacks override cursors,
// which makes nesting work: cmdCopyDB_Click holds one while viewStore pushes and pops a second. A
// copied guard would pop once too often, hence the deleted copy operations.
class WaitCursor {
public:
    WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QApplication::restoreOverrideCursor(); }
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;
};

}

frm_bwn_db_converter::frm_bwn_db_converter(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("frm_bwn_db_converter"));
    setWindowTitle(tr("Bidwren - Search Copier 2.0"));
    // CustomizeWindowHint drops the default title bar buttons, so only the title and the close
    // button asked for here remain.
    setWindowFlags(
        Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);

    // makeFrame fills the member pointers passed to it, so the object names below can be set only
    // after both calls.
    QWidget* oldFrame = makeFrame(tr("1. Old Search Database"), tr("View Old Data"), drvOldDB,
        dirOldDB, lblOldPath, cmdViewOld, txtOldData);
    QWidget* newFrame = makeFrame(tr("2. New Search Database"), tr("View New Data"), drvNewDB,
        dirNewDB, lblNewPath, cmdViewNew, txtNewData);
    drvOldDB->setObjectName(QStringLiteral("drvOldDB"));
    drvNewDB->setObjectName(QStringLiteral("drvNewDB"));
    dirOldDB->setObjectName(QStringLiteral("dirOldDB"));
    dirNewDB->setObjectName(QStringLiteral("dirNewDB"));
    lblOldPath->setObjectName(QStringLiteral("lblOldPath"));
    lblNewPath->setObjectName(QStringLiteral("lblNewPath"));
    cmdViewOld->setObjectName(QStringLiteral("cmdViewOld"));
    cmdViewNew->setObjectName(QStringLiteral("cmdViewNew"));
    txtOldData->setObjectName(QStringLiteral("txtOldData"));
    txtNewData->setObjectName(QStringLiteral("txtNewData"));

    cmdCopyDB = new QPushButton(tr("3. Copy Searches >>"), this);
    cmdCopyDB->setObjectName(QStringLiteral("cmdCopyDB"));
    QFont bold = cmdCopyDB->font();
    bold.setBold(true);
    // Scales the platform's own size, for example 9 points to 11.25. The font has to be set before
    // sizeHint() is read below, or the minimum height would be twice that of the smaller text.
    bold.setPointSizeF(bold.pointSizeF() * 1.25);
    cmdCopyDB->setFont(bold);
    cmdCopyDB->setMinimumHeight(cmdCopyDB->sizeHint().height() * 2);

    cmdExit = new QPushButton(tr("Exit"), this);
    cmdExit->setObjectName(QStringLiteral("cmdExit"));

    auto* frames = new QHBoxLayout;
    frames->addWidget(oldFrame, 1);
    frames->addWidget(cmdCopyDB, 0, Qt::AlignVCenter);
    frames->addWidget(newFrame, 1);
    prgCopy = new CopyProgressBar(this);
    prgCopy->setObjectName(QStringLiteral("prgCopy"));
    prgCopy->setAccessibleName(tr("Copy progress"));
    // Called from within DB_CopyTables. A total of 0 means that the old rows are still being read,
    // so there is no row count to show. The arg() overload with several strings replaces all
    // places in one pass, so a table name containing "%2" is not expanded again.
    m_store.setProgress([this](const QString& table, qint64 rows, qint64 total) {
        prgCopy->step(rows, total,
            total > 0 ? tr("Copying %1: %2 of %3 rows")
                            .arg(table, QString::number(rows), QString::number(total))
                      : tr("Reading %1 ...").arg(table));
    });

    auto* bottom = new QHBoxLayout;
    bottom->addWidget(prgCopy, 1);
    bottom->addWidget(cmdExit);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(frames);
    layout->addLayout(bottom);
    // Ties the window to the layout's size hint, so the user cannot resize it and it follows the
    // minimum sizes set in makeFrame.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connect(cmdViewOld, &QPushButton::clicked, this, &frm_bwn_db_converter::cmdViewOld_Click);
    connect(cmdViewNew, &QPushButton::clicked, this, &frm_bwn_db_converter::cmdViewNew_Click);
    connect(cmdCopyDB, &QPushButton::clicked, this, &frm_bwn_db_converter::cmdCopyDB_Click);
    connect(cmdExit, &QPushButton::clicked, this, &frm_bwn_db_converter::cmdExit_Click);
    connect(drvOldDB, &DriveList::driveChanged, this, &frm_bwn_db_converter::drvOldDB_Change);
    connect(drvNewDB, &DriveList::driveChanged, this, &frm_bwn_db_converter::drvNewDB_Change);
    connect(dirOldDB, &DirectoryList::pathChanged, this, &frm_bwn_db_converter::dirOldDB_Change);
    connect(dirNewDB, &DirectoryList::pathChanged, this, &frm_bwn_db_converter::dirnewDB_Change);

    // Comes last because it fills the lists and labels created above and relies on the connections
    // being in place.
    Form_Load();
}

// Builds the controls of one side and hands five of them back through the pointer references, so
// both sides share one layout. The caller places the returned frame. Qt's parent chain owns
// everything created here, so nothing is deleted by hand.
QWidget* frm_bwn_db_converter::makeFrame(const QString& caption, const QString& viewCaption,
    DriveList*& drive, DirectoryList*& directory, QLabel*& pathLabel, QPushButton*& viewButton,
    QPlainTextEdit*& dataBox)
{
    auto* frame = new QGroupBox(caption, this);
    auto* grid = new QGridLayout(frame);

    auto* location = new QLabel(tr("File Location:"), frame);
    drive = new DriveList(frame);
    location->setBuddy(drive);
    directory = new DirectoryList(frame);
    directory->setToolTip(tr("Double click to select a directory "));
    directory->setAccessibleName(tr("Directory list"));
    directory->setMinimumSize(300, 170);

    auto* directoryCaption = new QLabel(tr("Directory:"), frame);
    pathLabel = new QLabel(frame);
    // A directory name is shown as it is, never read as markup.
    pathLabel->setTextFormat(Qt::PlainText);
    pathLabel->setFrameShape(QFrame::StyledPanel);
    pathLabel->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // Equal minimum and maximum keep a long path from widening the label and, through the
    // fixed-size layout, the whole window.
    pathLabel->setMinimumWidth(300);
    pathLabel->setMaximumWidth(300);
    directoryCaption->setBuddy(pathLabel);
    auto* fileCaption = new QLabel(tr("Filename:"), frame);
    auto* fileName = new QLabel(StoreCopier::storeFileName(), frame);
    fileCaption->setBuddy(fileName);

    viewButton = new QPushButton(viewCaption, frame);
    // The doubled ampersand shows as one; a single one would mark a shortcut letter for the buddy.
    auto* dataCaption = new QLabel(tr("Categories && Search Text:"), frame);
    dataBox = new QPlainTextEdit(frame);
    dataBox->setReadOnly(true);
    dataBox->setLineWrapMode(QPlainTextEdit::NoWrap);
    dataBox->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    dataBox->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    dataBox->setMinimumSize(300, 200);
    dataCaption->setBuddy(dataBox);

    grid->addWidget(location, 0, 0, 1, 2);
    grid->addWidget(drive, 1, 0, 1, 2);
    grid->addWidget(directory, 2, 0, 1, 2);
    grid->addWidget(directoryCaption, 3, 0);
    grid->addWidget(pathLabel, 3, 1);
    grid->addWidget(fileCaption, 4, 0);
    grid->addWidget(fileName, 4, 1);
    grid->addWidget(viewButton, 5, 0, 1, 2, Qt::AlignLeft);
    grid->addWidget(dataCaption, 6, 0, 1, 2);
    grid->addWidget(dataBox, 7, 0, 1, 2);
    grid->setColumnStretch(1, 1);
    return frame;
}

void frm_bwn_db_converter::Form_Load()
{
    // The old store is usually somewhere in the user's files; the new one is our own.
    dirOldDB->setPath(QDir::homePath());
    drvOldDB->showVolumeOf(QDir::homePath());
    dirNewDB->setPath(ProgramFolder::dataPath());
    drvNewDB->showVolumeOf(ProgramFolder::dataPath());
    // Fills the labels directly, so they are right even if setting a path did not signal a change.
    dirOldDB_Change(dirOldDB->path());
    dirnewDB_Change(dirNewDB->path());

    adjustSize();
    if (const QScreen* screen = QApplication::primaryScreen()) {
        const QRect area = screen->availableGeometry();
        // Centres the window in the area left free by task bars; area.x() and area.y() matter when
        // that area does not start at 0. With 1920 x 1040 at 0,0 and a window of 900 x 700 the
        // corner is 510,170. The size must be settled by adjustSize() first.
        move(area.x() + (area.width() - width()) / 2, area.y() + (area.height() - height()) / 2);
    }
}

void frm_bwn_db_converter::drvOldDB_Change(const QString& drive)
{
    // An unreadable drive, such as one without a disk, leaves the directory as it was and turns
    // the drive list back to that directory's volume, so the two lists keep agreeing.
    if (!DriveList::isReadable(drive)) {
        drvOldDB->showVolumeOf(dirOldDB->path());
        return;
    }
    dirOldDB->setPath(drive);
}

void frm_bwn_db_converter::drvNewDB_Change(const QString& drive)
{
    if (!DriveList::isReadable(drive)) {
        drvNewDB->showVolumeOf(dirNewDB->path());
        return;
    }
    dirNewDB->setPath(drive);
}

void frm_bwn_db_converter::dirOldDB_Change(const QString& path)
{
    // Display only: the native separators never reach the store, which gets its path from the
    // directory list.
    lblOldPath->setText(QDir::toNativeSeparators(path));
}

void frm_bwn_db_converter::dirnewDB_Change(const QString& path)
{
    lblNewPath->setText(QDir::toNativeSeparators(path));
}

void frm_bwn_db_converter::cmdViewOld_Click()
{
    viewStore(StoreCopier::Old);
}

void frm_bwn_db_converter::cmdViewNew_Click()
{
    viewStore(StoreCopier::New);
}

// Reopens just the side being shown. When the file is missing or opening fails, it returns before
// displayStore, so the box keeps its earlier text.
void frm_bwn_db_converter::viewStore(StoreCopier::Side side)
{
    const WaitCursor wait;
    const QString directory = (side == StoreCopier::Old ? dirOldDB : dirNewDB)->path();
    if (!StoreCopier::Func_StoreFileExists(directory)) {
        Dialogs::message(
            tr("Could not find the file:  %1   \r\nin directory:  %2")
                .arg(StoreCopier::storeFileName(), QDir::toNativeSeparators(directory)),
            tr("File Not Found"), Dialogs::Icon::Warning);
        return;
    }
    m_store.setStoreFile(side, StoreCopier::Func_StoreFileIn(directory));
    // DB_OpenDatabases has already reported its failure, so no second message follows here.
    if (!m_store.DB_OpenDatabases({ side }))
        return;
    if (side == StoreCopier::Old)
        GUI_DisplayOldData();
    else
        GUI_DisplayNewData();
}

void frm_bwn_db_converter::GUI_DisplayOldData()
{
    displayStore(StoreCopier::Old, txtOldData);
}

void frm_bwn_db_converter::GUI_DisplayNewData()
{
    displayStore(StoreCopier::New, txtNewData);
}

// Needs the side to be open. Writes each group as its name, a rule of 27 dashes, one line per
// phrase and a blank line; a group without phrases keeps its heading.
void frm_bwn_db_converter::displayStore(StoreCopier::Side side, QPlainTextEdit* box)
{
    box->clear();
    QString text;
    const QStringList groups = m_store.groupNames(side);
    for (const QString& group : groups) {
        text += group + crlf + QString(27, QLatin1Char('-')) + crlf;
        const QList<QStringList> phrases = side == StoreCopier::Old
            ? m_store.DB_GetSearchTextList(group)
            : m_store.DB_GetNewSearchTextList(group);
        // A row is phrase_id, then phrase_1, so index 1 is the text. value() yields an empty
        // string for a shorter row, where at() would be out of range.
        for (const QStringList& phrase : phrases)
            text += phrase.value(1) + crlf;
        text += crlf;
    }
    // Runs over the whole text, so a CR LF stored inside a phrase is turned into a plain line
    // break too.
    text.replace(crlf, QStringLiteral("\n"));
    box->setPlainText(text);
}

void frm_bwn_db_converter::cmdCopyDB_Click()
{
    const WaitCursor wait;
    m_store.setStoreFile(StoreCopier::Old, StoreCopier::Func_StoreFileIn(dirOldDB->path()));
    m_store.setStoreFile(StoreCopier::New, StoreCopier::Func_StoreFileIn(dirNewDB->path()));
    // Both paths are set before this call, as both sides are opened together. Its own error
    // message comes first; this one adds that nothing was copied.
    if (!m_store.DB_OpenDatabases({ StoreCopier::Old, StoreCopier::New })) {
        Dialogs::message(tr("Copy was NOT successful. Check location of files."),
            tr("Error Copying Searches"), Dialogs::Icon::Warning);
        return;
    }
    const StoreCopier::CopyResult result = m_store.DB_CopyTables();
    prgCopy->finish();
    // Reopens the new store and shows it with the appended rows before the result is reported. The
    // result is a local value, so reopening does not touch it.
    cmdViewNew_Click();
    if (result.failedTables.isEmpty() && result.changes.isEmpty()) {
        Dialogs::message(
            tr("Your old searches have been successfully copied into your current version."),
            tr("Auction Search Import"), Dialogs::Icon::Information);
        return;
    }
    // A lossy copy is never reported as a plain success: say what the new store did not take.
    QString text;
    // Failed tables decide the heading and the title even when other tables were merely changed;
    // the changes are then listed below. With one failed and one changed table, the user reads
    // both in a single message.
    if (!result.failedTables.isEmpty()) {
        text = tr("Copy was NOT successful for every table.\r\nThese tables could not be copied "
                  "and were left as they were:  %1")
                   .arg(result.failedTables.join(QStringLiteral(", ")));
    } else {
        text = tr("Your old searches have been copied into your current version, but not all of "
                  "them as they were.");
    }
    if (!result.changes.isEmpty())
        text += crlf + crlf + changesText(result.changes);
    Dialogs::message(text,
        result.failedTables.isEmpty() ? tr("Auction Search Import") : tr("Error Copying Searches"),
        Dialogs::Icon::Warning);
}

// close() called by cmdExit_Click arrives here as well as the title bar's button. Ignoring the
// event keeps the window open, and the user can close it once the bar is no longer busy.
void frm_bwn_db_converter::closeEvent(QCloseEvent* event)
{
    // The copy keeps the window's thread; it ends on its own in one transaction per table.
    if (prgCopy->busy()) {
        event->ignore();
        return;
    }
    QWidget::closeEvent(event);
}

void frm_bwn_db_converter::cmdExit_Click()
{
    // Closing a widget normally just hides it, so without this step the store files could stay
    // open as long as the window object lives.
    m_store.closeDatabases();
    close();
}
