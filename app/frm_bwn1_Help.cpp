// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/frm_bwn1_Help.h"

#include "shell/ProgramFolder.h"
#include "shell/Twips.h"
#include "shell/WebBrowser.h"

#include <QGroupBox>
#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>

// Shows the local help page in a window of its own, laid out by hand in twips instead of by a
// layout. The constructor only creates the controls; Form_Load() must run before the window is
// shown, as it gives them their places and loads the page. The main window calls it on each
// opening, and later calls change nothing.
frm_bwn1_Help::frm_bwn1_Help(QWidget* owner)
    : QWidget(owner,
        // A fixed single border without a maximize button.
        Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
            | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("frm_bwn1_Help"));
    setWindowTitle(tr("Bidwren - Help"));
    FrameHelpContents = new QGroupBox(tr("Help Contents"), this);
    BrowserHelp = new WebBrowser(FrameHelpContents);
    BrowserHelp->setObjectName(QStringLiteral("BrowserHelp"));
    BrowserHelp->setAccessibleName(tr("Help page"));
    cmdHelpClose = new QPushButton(tr("Close"), this);
    cmdHelpClose->setDefault(true);
    connect(cmdHelpClose, &QPushButton::clicked, this, &frm_bwn1_Help::cmdHelpClose_Click);
}

void frm_bwn1_Help::Form_Load()
{
    if (m_loaded)
        return;
    m_loaded = true;
    // Used when there is no primary screen. The window is then 870 by 691, as fractions are cut
    // off, and its corner is at (77, 38).
    QRect screen(0, 0, 1024, 768);
    if (const QScreen* s = QGuiApplication::primaryScreen())
        screen = s->geometry();
    const int w = int(screen.width() * 0.85);
    const int h = int(screen.height() * 0.9);
    // The window's outer size is what the screen measures; the client is what we lay out.
    setFixedSize(w, h);
    move(screen.x() + (screen.width() - w) / 2, screen.y() + (screen.height() - h) / 2);

    const int buttonH = Twips::toPixelsY(500);
    // A longer translated label widens the button; it is never narrower than 1200 twips.
    const int buttonW = qMax(cmdHelpClose->sizeHint().width(), Twips::toPixelsX(1200));
    const int frameW = w - Twips::toPixelsX(200);
    // The 300 twips are three gaps of 100: above the frame, between frame and button, and below
    // the button.
    const int frameH = h - buttonH - Twips::toPixelsY(300);
    FrameHelpContents->setGeometry(Twips::toPixelsX(100), Twips::toPixelsY(100), frameW, frameH);
    cmdHelpClose->setGeometry(w - (buttonW + Twips::toPixelsX(100)),
        Twips::toPixelsY(100) + frameH + Twips::toPixelsY(100), buttonW, buttonH);
    const int browserW = frameW - Twips::toPixelsX(300);
    // Of the 450 twips, 300 leave room for the group box title above the browser and 150 stay free
    // below it.
    const int browserH = frameH - Twips::toPixelsY(450);
    BrowserHelp->setGeometry((frameW - browserW) / 2, Twips::toPixelsY(300), browserW, browserH);

    BrowserHelp->navigate(ProgramFolder::file(QStringLiteral("bwn_help.htm")));
}

void frm_bwn1_Help::cmdHelpClose_Click()
{
    // The window and its page stay in memory, and m_loaded stays true, so the next opening shows
    // them as they were.
    hide();
}
