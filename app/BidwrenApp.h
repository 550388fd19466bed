// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "query/SiteConfig.h"
#include "shell/SupportPictures.h"

#include <QCoreApplication>
#include <QPointer>
#include <QString>

#include <memory>

class AppSettings;
class InstanceLock;
class KeywordList;
class Mod_bwn1_Database;
class RunningCopyChannel;
class frm_bwn1_DBedit;
class frm_bwn2_NewMain;

// The program: owns the store, the search editor and the main window for one run, runs the
// start-up order and keeps the user's choices when the main window closes.
class BidwrenApp {
    Q_DECLARE_TR_FUNCTIONS(BidwrenApp)

public:
    // The lock keeps a second copy of the program from running while this one lives; a second
    // start brings this copy's window forward.
    explicit BidwrenApp(InstanceLock& lock);
    ~BidwrenApp();
    BidwrenApp(const BidwrenApp&) = delete;
    BidwrenApp& operator=(const BidwrenApp&) = delete;

    // Runs start-up in its fixed order. False when the program must end at once (the reason has
    // been shown to the user and no window is left).
    bool Main();

    // The windows of the run, while they live.
    frm_bwn2_NewMain* mainWindow() const;
    frm_bwn1_DBedit* searchEditor() const { return m_searchEditor.get(); }
    Mod_bwn1_Database& store() const { return *m_store; }
    AppSettings& settings() const { return *m_settings; }
    // The site's configuration for the run; the windows hold it by reference.
    const SiteConfig& site() const { return m_site; }
    // Takes another address profile ("today", "classic") at once; keeps the one in use and tells
    // the user when the other cannot be read.
    bool chooseSiteProfile(const QString& profileId);
    // The companion program the user asked for when closing (an absolute path), or empty.
    QString handOverProgram() const { return m_handOverProgram; }

    // A file that start-up needs and cannot read: the message that names it.
    static void reportStartupFailure(const QString& file, const QString& problem);
    static QString requiredFileProblem(const QString& path);

private:
    void writeSettings();
    // Reads the resource file and the chosen profile, or the other one when the chosen one
    // cannot be used; false (after telling the user) when the program cannot start.
    bool loadSite();
    void showMainWindow();

    InstanceLock& m_lock;
    std::unique_ptr<RunningCopyChannel> m_channel;
    std::unique_ptr<AppSettings> m_settings;
    std::unique_ptr<Mod_bwn1_Database> m_store;
    std::unique_ptr<KeywordList> m_keywords;
    SiteConfig m_site;
    std::unique_ptr<frm_bwn1_DBedit> m_searchEditor;
    SupportPictures m_pictures;
    QPointer<frm_bwn2_NewMain> m_mainWindow;
    QString m_handOverProgram;
};
