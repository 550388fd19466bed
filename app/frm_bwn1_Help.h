// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>

class QGroupBox;
class QPushButton;
class WebBrowser;

// The help page beside the program. "Close" only hides it, so the page keeps its place.
class frm_bwn1_Help : public QWidget {
    Q_OBJECT
public:
    explicit frm_bwn1_Help(QWidget* owner = nullptr);

    // Sizes the window for the screen and loads the help page (first opening only).
    void Form_Load();
    bool isLoaded() const { return m_loaded; }

    QGroupBox* FrameHelpContents;
    WebBrowser* BrowserHelp;
    QPushButton* cmdHelpClose;

private:
    void cmdHelpClose_Click();
    bool m_loaded = false;
};
