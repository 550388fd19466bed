// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>

class CopyProgressBar;
class DirectoryList;
class DriveList;
class QLabel;
class QPushButton;

// The backup export tool's window: copies the store file into a directory the user chooses.
class frm_bwn2_ExportData : public QDialog {
    Q_OBJECT
public:
    explicit frm_bwn2_ExportData(QWidget* parent = nullptr);

    void Sub_ShowSelectedPath();

public slots:
    void cmdOK_Click();
    void cmdClose_Click();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void Form_Load();
    void DriveExport_Change(const QString& drive);

    QLabel* lblMessage = nullptr;
    DriveList* DriveExport = nullptr;
    DirectoryList* DirExport = nullptr;
    QLabel* LabelSelectedPath = nullptr;
    QLabel* lblFilename = nullptr;
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdClose = nullptr;
    CopyProgressBar* prgBackup = nullptr;
};
