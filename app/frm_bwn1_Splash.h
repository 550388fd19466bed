// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

class QLabel;

// Shown while the main window sets itself up.
class frm_bwn1_Splash : public QWidget {
    Q_OBJECT
public:
    explicit frm_bwn1_Splash(QWidget* owner = nullptr);

    QLabel* lblProductName;
    QLabel* lblCompanyName;
    QLabel* lblPlatform;
    QLabel* lblVersion;
    QLabel* lblCopyright;
    QLabel* LabelWarningTitle;
    QLabel* lblWarning;
    QLabel* imgLogo;
};
