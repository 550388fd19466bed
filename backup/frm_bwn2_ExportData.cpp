// SPDX-License-Identifier: GPL-3.0-or-later
#include "backup/frm_bwn2_ExportData.h"

#include "backup/BackupCopier.h"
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
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

namespace {

// Lets the user pick a folder and copies the store file into it through BackupCopier. A drive
// choice sets the directory list, whose pathChanged signal refills the path label. The click on
// the backup button reads its destination back from that label, so the label's text is working
// data and not only display. The copy runs inside that click handler and reports to the progress
// bar, which closeEvent also asks.
QLabel* boxedLabel(QWidget* parent)
{
    auto* label = new QLabel(parent);
    // These show directory names: as they are, never read as markup.
    label->setTextFormat(Qt::PlainText);
    label->setFrameShape(QFrame::Panel);
    label->setFrameShadow(QFrame::Sunken);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return label;
}

}

frm_bwn2_ExportData::frm_bwn2_ExportData(QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("frm_bwn2_ExportData"));
    setWindowTitle(tr("Auction Export Data"));
    // CustomizeWindowHint switches off the default title bar parts, so the title and the close
    // button have to be named again; minimize and maximize stay out.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint
        | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);

    auto* frame = new QGroupBox(tr("Export Data"), this);
    lblMessage = new QLabel(frame);
    lblMessage->setObjectName(QStringLiteral("lblMessage"));
    lblMessage->setWordWrap(true);

    auto* step1 = new QLabel(QStringLiteral("1."), frame);
    auto* step1Text = new QLabel(
        tr("Select the directory where you want to save your data  (example:  c:\\temp\\ )"),
        frame);
    step1Text->setWordWrap(true);
    auto* driveCaption = new QLabel(tr("Drive:"), frame);
    DriveExport = new DriveList(frame);
    DriveExport->setObjectName(QStringLiteral("DriveExport"));
    driveCaption->setBuddy(DriveExport);
    auto* directoryCaption = new QLabel(tr("Directory:"), frame);
    DirExport = new DirectoryList(frame);
    DirExport->setObjectName(QStringLiteral("DirExport"));
    DirExport->setAccessibleName(tr("Directory"));
    DirExport->setMinimumSize(320, 180);
    directoryCaption->setBuddy(DirExport);
    auto* pathCaption = new QLabel(tr("Backup Directory:"), frame);
    LabelSelectedPath = boxedLabel(frame);
    LabelSelectedPath->setObjectName(QStringLiteral("LabelSelectedPath"));
    LabelSelectedPath->setMinimumWidth(320);
    // With minimum and maximum equal, a long path cannot widen the label, and through the
    // fixed-size layout the whole window.
    LabelSelectedPath->setMaximumWidth(320);
    pathCaption->setBuddy(LabelSelectedPath);
    auto* fileCaption = new QLabel(tr("FileName:"), frame);
    lblFilename = boxedLabel(frame);
    lblFilename->setObjectName(QStringLiteral("lblFilename"));
    fileCaption->setBuddy(lblFilename);

    auto* step2 = new QLabel(QStringLiteral("2."), frame);
    auto* step2Text = new QLabel(tr("Click to backup your data to the selected directory:"), frame);
    cmdOK = new QPushButton(tr("Make Backup Copy"), frame);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdOK->setDefault(true);
    prgBackup = new CopyProgressBar(frame);
    prgBackup->setObjectName(QStringLiteral("prgBackup"));
    prgBackup->setAccessibleName(tr("Backup progress"));
    cmdClose = new QPushButton(tr("Close"), this);
    cmdClose->setObjectName(QStringLiteral("cmdClose"));
    // Push buttons in a QDialog are auto-default. Without this, Close would take over the default
    // role when it has the focus, and Enter would close the window instead of starting the backup.
    cmdClose->setAutoDefault(false);

    auto* grid = new QGridLayout(frame);
    grid->addWidget(lblMessage, 0, 0, 1, 3);
    grid->addWidget(step1, 1, 0, Qt::AlignTop);
    grid->addWidget(step1Text, 1, 1, 1, 2);
    grid->addWidget(driveCaption, 2, 1);
    grid->addWidget(DriveExport, 2, 2);
    grid->addWidget(directoryCaption, 3, 1, Qt::AlignTop);
    grid->addWidget(DirExport, 3, 2);
    grid->addWidget(pathCaption, 4, 1);
    grid->addWidget(LabelSelectedPath, 4, 2);
    grid->addWidget(fileCaption, 5, 1);
    grid->addWidget(lblFilename, 5, 2);
    grid->addWidget(step2, 6, 0);
    grid->addWidget(step2Text, 6, 1, 1, 2);
    grid->addWidget(cmdOK, 7, 2, Qt::AlignLeft);
    grid->addWidget(prgBackup, 8, 1, 1, 2);
    grid->setColumnStretch(2, 1);

    auto* bottom = new QHBoxLayout;
    bottom->addStretch(1);
    bottom->addWidget(cmdClose);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(frame);
    layout->addLayout(bottom);
    // The dialog keeps to the layout's size hint and cannot be resized by the user.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connect(DriveExport, &DriveList::driveChanged, this, &frm_bwn2_ExportData::DriveExport_Change);
    connect(
        DirExport, &DirectoryList::pathChanged, this, &frm_bwn2_ExportData::Sub_ShowSelectedPath);
    connect(cmdOK, &QPushButton::clicked, this, &frm_bwn2_ExportData::cmdOK_Click);
    connect(cmdClose, &QPushButton::clicked, this, &frm_bwn2_ExportData::cmdClose_Click);

    // Comes last because it fills the widgets built above and measures the finished layout.
    Form_Load();
}

void frm_bwn2_ExportData::Form_Load()
{
    DirExport->setPath(QDir::homePath());
    DriveExport->showVolumeOf(QDir::homePath());
    lblMessage->setText(
        tr("Follow the steps below to save a backup copy of your auction searches and tracking."));
    lblFilename->setText(BackupCopier::storeFileName());
    // Called directly, so that the label is filled whether or not setPath() above emitted
    // pathChanged.
    Sub_ShowSelectedPath();

    // The size must be settled before width() and height() are used for centring. In an area 1920
    // wide starting at 0, a window 500 wide lands at x = 710.
    adjustSize();
    if (const QScreen* screen = QApplication::primaryScreen()) {
        const QRect area = screen->availableGeometry();
        move(area.x() + (area.width() - width()) / 2, area.y() + (area.height() - height()) / 2);
    }
}

void frm_bwn2_ExportData::DriveExport_Change(const QString& drive)
{
    // An unreadable drive sends both lists back to the home directory, so that they agree again
    // and the backup path does not stay on that drive.
    if (!DriveList::isReadable(drive)) {
        Dialogs::message(tr("Error with drive selection. Check the device"), tr("Drive Error"),
            Dialogs::Icon::Warning);
        DriveExport->showVolumeOf(QDir::homePath());
        DirExport->setPath(QDir::homePath());
        return;
    }
    DirExport->setPath(drive);
}

void frm_bwn2_ExportData::Sub_ShowSelectedPath()
{
    const QString path = QDir::toNativeSeparators(DirExport->path());
    // Ends the path with exactly one separator, because cmdOK_Click appends the file name
    // directly: "/tmp" becomes "/tmp/", while the root "/" stays as it is.
    LabelSelectedPath->setText(path.endsWith(QDir::separator()) ? path : path + QDir::separator());
}

void frm_bwn2_ExportData::cmdOK_Click()
{
    const QString directory = LabelSelectedPath->text();
    const QString name = BackupCopier::storeFileName();
    // Readability comes first, since the next check lists the directory's files. Both checks tell
    // the user themselves why they refuse, so a plain return is enough.
    if (!BackupCopier::Func_CheckExportDrive(directory))
        return;
    if (!BackupCopier::Func_IsOutputPathOK(directory, name))
        return;
    // A total of 0 means that the copying is over and the check has begun. Otherwise bytes are
    // shown in units of 1048576: 1572864 of 3145728 reads "1.5 of 3.0 MB copied".
    const auto progress = [this](qint64 bytes, qint64 total) {
        prgBackup->step(bytes, total,
            total > 0 ? tr("%1 of %2 MB copied")
                            .arg(double(bytes) / 1048576, 0, 'f', 1)
                            .arg(double(total) / 1048576, 0, 'f', 1)
                      : tr("Checking the copy ..."));
    };
    const bool copied
        = BackupCopier::MakeFileCopy(ProgramFolder::file(name), directory + name, progress);
    // Reached after success and failure alike, and before any message box opens, because
    // closeEvent refuses to close while the bar is busy.
    prgBackup->finish();
    if (copied) {
        Dialogs::instance().beep();
        // The two-argument arg() fills both places in one pass, so a directory whose name contains
        // "%2" is shown unchanged.
        Dialogs::message(
            tr("Your data was succesfully copied to:  \r\n\r\nDIRECTORY:  %1\r\nFILENAME:  %2")
                .arg(directory, name),
            tr("Data Files Exported"), Dialogs::Icon::Information);
        // The window stays open, so another copy can be made to a different directory.
        return;
    }
    Dialogs::instance().beep();
    Dialogs::instance().beep();
    // A declined overwrite has already returned above; only a false from MakeFileCopy() leads
    // here. That result carries no cause, so the text names just the file and the directory.
    Dialogs::message(tr("There was an error exporting the %1 file to:  %2").arg(name, directory),
        tr("Error Exporting File %1").arg(name), Dialogs::Icon::Critical);
    Dialogs::instance().beep();
    Dialogs::message(tr("Some data files may NOT have been exported!\r\n\r\nThe export was either "
                        "cancelled or an error occured during the export.\r\n\r\nThe data will "
                        "remain in the grid until a succesful export has been completed."),
        tr("Error: Data Files Not Exported"), Dialogs::Icon::Critical);
}

void frm_bwn2_ExportData::closeEvent(QCloseEvent* event)
{
    // The copy keeps the window's thread; closing waits for its end.
    if (prgBackup->busy()) {
        // The request is dropped and not remembered: the user has to close the window again after
        // the copy.
        event->ignore();
        return;
    }
    QDialog::closeEvent(event);
}

void frm_bwn2_ExportData::cmdClose_Click()
{
    // Goes through closeEvent, so the button is held back by a running copy just as the title
    // bar's is.
    close();
}
