// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/frm_bwn1_About.h"

#include "shell/ProgramInfo.h"
#include "shell/ShellResources.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

// Builds the complete About dialog in its constructor, with nothing left to load later. The texts
// come from ProgramInfo and the logo from ShellResources, and one two-column grid places them all.
// The main window creates the dialog on the stack and runs exec(), which returns once "OK", Escape
// or the close box ends it.
frm_bwn1_About::frm_bwn1_About(QWidget* owner)
    : QDialog(owner,
        // A fixed dialog border: title and close box, no minimize or maximize button.
        Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint
            | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("frm_bwn1_About"));
    setWindowTitle(tr("About Bidwren"));
    setModal(true);

    imgLogo = new QLabel(this);
    imgLogo->setPixmap(ShellResources::logo());
    imgLogo->setAccessibleName(tr("Bidwren logo"));
    lblProductName = new QLabel(ProgramInfo::title(), this);
    QFont big = lblProductName->font();
    // Scaled from the default font, so the title follows the system's text size: 10 points become
    // 16.
    big.setPointSizeF(big.pointSizeF() * 1.6);
    big.setBold(true);
    lblProductName->setFont(big);
    lblVersion = new QLabel(ProgramInfo::versionText(), this);
    lblCompanyName = new QLabel(ProgramInfo::companyName(), this);
    lblCopyright = new QLabel(ProgramInfo::copyright(), this);
    lblClause = new QLabel(tr(" This software is not affiliated or endorsed by eBay."), this);
    lblContact = new QLabel(ProgramInfo::contactLines(), this);
    // Lets the user select the contact lines and copy them.
    lblContact->setTextInteractionFlags(Qt::TextSelectableByMouse);
    LabelWarningTitle = new QLabel(tr(" WARNING:"), this);
    lblWarning = new QLabel(ProgramInfo::legalNotice(), this);
    lblWarning->setWordWrap(true);
    cmdOK = new QPushButton(tr("OK"), this);
    cmdOK->setDefault(true);
    cmdOK->setAutoDefault(true);
    // QDialog maps Escape to reject(): Escape presses "OK" as well.
    connect(cmdOK, &QPushButton::clicked, this, &QDialog::accept);

    auto* line = new QFrame(this);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);

    auto* grid = new QGridLayout(this);
    grid->addWidget(imgLogo, 0, 0, 4, 1, Qt::AlignTop);
    grid->addWidget(lblProductName, 0, 1);
    grid->addWidget(lblVersion, 1, 1);
    grid->addWidget(lblCompanyName, 2, 1);
    grid->addWidget(lblCopyright, 3, 1);
    grid->addWidget(lblClause, 4, 1);
    grid->addWidget(lblContact, 5, 1);
    grid->addWidget(line, 6, 0, 1, 2);
    grid->addWidget(LabelWarningTitle, 7, 0, 1, 2);
    grid->addWidget(lblWarning, 8, 0, 1, 2);
    grid->addWidget(cmdOK, 9, 1, Qt::AlignRight);
    setFixedWidth(460);
    // The layout holds the dialog at the size it needs, so the user cannot resize it.
    grid->setSizeConstraint(QLayout::SetFixedSize);
    // The size must be settled before centring. With the owner's centre at (500, 400) and a dialog
    // of 400 by 300, rect().center() is (199, 149) and the dialog moves to (301, 251). Without an
    // owner no position is set.
    if (owner)
        adjustSize(), move(owner->frameGeometry().center() - rect().center());
}
