// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/frm_bwn1_Splash.h"

#include "shell/ProgramInfo.h"
#include "shell/ShellResources.h"

#include <QGridLayout>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>

// Builds a frameless start-up panel that has no behaviour of its own: the constructor fills, sizes
// and centres it. The main window's Form_Load() shows it, lets it paint by processing events, and
// deletes it once the main window is up.
frm_bwn1_Splash::frm_bwn1_Splash(QWidget* owner)
    : QWidget(owner, Qt::SplashScreen | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("frm_bwn1_Splash"));
    // Keeps the panel from taking the keyboard focus when it appears.
    setAttribute(Qt::WA_ShowWithoutActivating);
    // The class name as selector keeps the border and the blue background off the labels, which
    // only get white text.
    setStyleSheet(
        QStringLiteral("frm_bwn1_Splash { background: #000080; border: 2px solid #c0c0c0; }"
                       "QLabel { color: white; }"));
    // A QWidget subclass does not paint a style sheet background without this, and the white text
    // would lose its dark ground.
    setAttribute(Qt::WA_StyledBackground);

    imgLogo = new QLabel(this);
    imgLogo->setPixmap(ShellResources::logo());
    lblProductName = new QLabel(ProgramInfo::title(), this);
    QFont big = lblProductName->font();
    big.setPointSizeF(big.pointSizeF() * 2.2);
    big.setBold(true);
    lblProductName->setFont(big);
    lblCompanyName = new QLabel(ProgramInfo::companyName(), this);
    lblPlatform = new QLabel(QStringLiteral("Windows 95 / 98 / NT / XP"), this);
    lblVersion = new QLabel(ProgramInfo::versionText(), this);
    lblCopyright = new QLabel(ProgramInfo::copyright(), this);
    LabelWarningTitle = new QLabel(tr(" WARNING:"), this);
    lblWarning = new QLabel(ProgramInfo::legalNotice(), this);
    lblWarning->setWordWrap(true);
    // One reduced font serves both the warning and its title: 10 points become 8.5.
    QFont small = lblWarning->font();
    small.setPointSizeF(small.pointSizeF() * 0.85);
    lblWarning->setFont(small);
    LabelWarningTitle->setFont(small);

    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(24, 20, 24, 20);
    grid->addWidget(imgLogo, 0, 0, 3, 1, Qt::AlignTop);
    grid->addWidget(lblCompanyName, 0, 1);
    grid->addWidget(lblProductName, 1, 1);
    grid->addWidget(lblPlatform, 2, 1);
    grid->addWidget(lblVersion, 3, 1, Qt::AlignRight);
    grid->addWidget(lblCopyright, 4, 1, Qt::AlignRight);
    grid->addWidget(LabelWarningTitle, 5, 0, 1, 2);
    grid->addWidget(lblWarning, 6, 0, 1, 2);
    // With the width fixed first, adjustSize() can change only the height.
    setFixedWidth(480);
    adjustSize();

    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        // The available area leaves out taskbars. For an area of 1920 by 1040 at the origin and a
        // panel of 480 by 300, the corner goes to (959 - 239, 519 - 149), which is (720, 370).
        QRect area = screen->availableGeometry();
        move(area.center() - rect().center());
    }
}
