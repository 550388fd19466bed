// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>

class QLabel;
class QPushButton;

// "About Bidwren": modal, Enter and Escape both close it.
class frm_bwn1_About : public QDialog {
    Q_OBJECT
public:
    explicit frm_bwn1_About(QWidget* owner = nullptr);

    QLabel* lblProductName;
    QLabel* lblVersion;
    QLabel* lblCompanyName;
    QLabel* lblCopyright;
    QLabel* lblClause;
    QLabel* LabelWarningTitle;
    QLabel* lblWarning;
    QLabel* imgLogo;
    QLabel* lblContact;
    QPushButton* cmdOK;
};
