// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "copier/StoreCopier.h"

#include <QWidget>

// Pairs two matching sets of controls, one per store side, with a single StoreCopier that does the
// database work. Button slots set the store path, open the store and then call the display
// methods, which expect it to be open already.
class CopyProgressBar;
class DirectoryList;
class DriveList;
class QLabel;
class QPlainTextEdit;
class QPushButton;

// The search copier's window: shows an old and a new store and appends the old one's rows to
// the new one.
class frm_bwn_db_converter : public QWidget {
    Q_OBJECT
public:
    explicit frm_bwn_db_converter(QWidget* parent = nullptr);

    // Gives callers the window's own copier, not a copy; the reference is valid as long as the
    // window.
    StoreCopier& store() { return m_store; }

    void GUI_DisplayOldData();
    void GUI_DisplayNewData();

public slots:
    void cmdViewOld_Click();
    void cmdViewNew_Click();
    void cmdCopyDB_Click();
    void cmdExit_Click();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void Form_Load();
    void drvOldDB_Change(const QString& drive);
    void drvNewDB_Change(const QString& drive);
    void dirOldDB_Change(const QString& path);
    void dirnewDB_Change(const QString& path);
    QWidget* makeFrame(const QString& caption, const QString& viewCaption, DriveList*& drive,
        DirectoryList*& directory, QLabel*& pathLabel, QPushButton*& viewButton,
        QPlainTextEdit*& dataBox);
    void viewStore(StoreCopier::Side side);
    void displayStore(StoreCopier::Side side, QPlainTextEdit* box);

    // Shared by viewing and copying, so each action sets its paths and reopens what it needs.
    StoreCopier m_store;
    // Null until the constructor creates the widgets; their Qt parents own them.
    DriveList* drvOldDB = nullptr;
    DriveList* drvNewDB = nullptr;
    DirectoryList* dirOldDB = nullptr;
    DirectoryList* dirNewDB = nullptr;
    QLabel* lblOldPath = nullptr;
    QLabel* lblNewPath = nullptr;
    QPushButton* cmdViewOld = nullptr;
    QPushButton* cmdViewNew = nullptr;
    QPlainTextEdit* txtOldData = nullptr;
    QPlainTextEdit* txtNewData = nullptr;
    QPushButton* cmdCopyDB = nullptr;
    QPushButton* cmdExit = nullptr;
    CopyProgressBar* prgCopy = nullptr;
};
