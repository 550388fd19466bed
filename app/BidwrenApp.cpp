// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/BidwrenApp.h"

#include "app/frm_bwn2_NewMain.h"
#include "browse/ViewTrackTab.h"
#include "manage/frm_bwn1_DBedit.h"
#include "query/SiteConfigFiles.h"
#include "search/SearchTab.h"
#include "shell/AppSettings.h"
#include "shell/DataFolderCheck.h"
#include "shell/Dialogs.h"
#include "shell/InstanceLock.h"
#include "shell/KeywordList.h"
#include "shell/ProgramFolder.h"
#include "shell/ProgramInfo.h"
#include "shell/ResourceFile.h"
#include "shell/RunningCopyChannel.h"
#include "store/Mod_bwn1_Database.h"
#include "tools/ToolsTab.h"

#include <QFileInfo>

// Carries one run of the program from start-up to shutdown. Main() takes the lock, opens the
// channel for later starts, then checks the data folder, site addresses, needed files, store and
// pictures; the windows are built once these have passed. Choices made in the main window come
// back as signals, and the lambdas here put them into the settings, m_site or m_handOverProgram.
// Settings read from the tabs are written on the window's unloading signal, while those tabs still
// exist.
BidwrenApp::BidwrenApp(InstanceLock& lock)
    : m_lock(lock)
    , m_settings(std::make_unique<AppSettings>())
    , m_store(std::make_unique<Mod_bwn1_Database>())
    , m_keywords(std::make_unique<KeywordList>())
{
}

BidwrenApp::~BidwrenApp()
{
    // With the channel gone first, a later start cannot ask for a window that is being torn down.
    m_channel.reset();
    // Pages and views go before the editor and the store they show.
    delete m_mainWindow;
    m_searchEditor.reset();
}

frm_bwn2_NewMain* BidwrenApp::mainWindow() const
{
    return m_mainWindow;
}

bool BidwrenApp::Main()
{
    if (!m_lock.tryLock()) {
        Dialogs::message(tr("Bidwren is already running.\r\n"
                            "Only one version of the program can run at a time."),
            tr("Program Already Running"), Dialogs::Icon::Warning);
        // So that a click on the menu entry never seems to do nothing.
        RunningCopyChannel::askToShow(m_lock.channelPath());
        return false;
    }
    // Without the channel the program still runs; a second start only cannot raise it.
    m_channel = std::make_unique<RunningCopyChannel>(m_lock.channelPath());
    QString channelError;
    if (!m_channel->listen(&channelError))
        qWarning("Bidwren: a second start cannot reach this copy: %s", qPrintable(channelError));

    // An installed program keeps each user's own files in the user's data folder.
    if (!DataFolderCheck::prepareOrReport(QStringLiteral("Bidwren")))
        return false;

    QString error;
    if (!loadSite())
        return false;
    // The keyword file is read later by the main window; it must be there from the start.
    for (const char* name : { "bwn_auct.mdb", "bwn2_keywords.txt" }) {
        const QString path = ProgramFolder::file(QLatin1String(name));
        const QString problem = requiredFileProblem(path);
        if (!problem.isEmpty()) {
            reportStartupFailure(path, problem);
            return false;
        }
    }

    const QString storePath = ProgramFolder::file(QStringLiteral("bwn_auct.mdb"));
    // The editor and the main window built below are both given a reference to this store, so it
    // must be open before them.
    if (!m_store->open(storePath, &error)) {
        reportStartupFailure(storePath, error);
        return false;
    }
    // Every picture is read before anything shows, so a missing one leaves no window behind.
    QString failedFile;
    if (!m_pictures.load(ProgramFolder::path(), &failedFile, &error)) {
        reportStartupFailure(failedFile, error);
        return false;
    }

    m_searchEditor = std::make_unique<frm_bwn1_DBedit>(*m_store, m_site);
    m_searchEditor->Form_Load();

    auto* window = new frm_bwn2_NewMain(m_site, *m_store, *m_keywords, *m_searchEditor);
    // Closing the window destroys it. m_mainWindow is a QPointer and turns null then, so the
    // destructor's delete does nothing and the other methods can test for it.
    window->setAttribute(Qt::WA_DeleteOnClose);
    m_mainWindow = window;
    // The window is the context object of these connections, so none of the lambdas can run after
    // it is gone.
    QObject::connect(window, &frm_bwn2_NewMain::siteProfileChosen, window,
        [this](const QString& id) { chooseSiteProfile(id); });
    // The stored language goes in before languageChosen is connected, so showing it cannot be
    // written back as a user's choice. The alert minutes below keep the same order.
    window->toolsTab()->showLanguage(m_settings->language());
    QObject::connect(window, &frm_bwn2_NewMain::languageChosen, window,
        [this](const QString& code) { m_settings->setLanguage(code); });
    // The window emits this just before it closes itself; the path is kept here so that it can
    // still be asked for afterwards.
    QObject::connect(window, &frm_bwn2_NewMain::handOverRequested, window,
        [this](const QString& program) { m_handOverProgram = program; });
    // Emitted once, from the window's close handling. The editor belongs to this object and not to
    // the window, so it is closed explicitly.
    QObject::connect(window, &frm_bwn2_NewMain::unloading, window, [this] {
        writeSettings();
        m_searchEditor->close();
    });
    QObject::connect(
        m_channel.get(), &RunningCopyChannel::showRequested, window, [this] { showMainWindow(); });
    ViewTrackTab* viewTrack = window->viewTrackTab();
    viewTrack->setAlertMinutes(m_settings->alertMinutes());
    QObject::connect(viewTrack, &ViewTrackTab::alertMinutesChanged, window,
        [this](int minutes) { m_settings->setAlertMinutes(minutes); });
    viewTrack->restoreSplitters(m_settings->layout(AppSettings::viewTrackSplittersKey()));
    // Form_Load comes last because it shows the window and processes events: the connections and
    // the restored splitters must be in place by then. For the two seller options, any stored
    // number but 0 means on.
    window->Form_Load(m_pictures, m_settings->ebayCountry(),
        m_settings->viewSellersOtherItems() != 0, m_settings->viewSellersFeedback() != 0,
        m_settings->layout(AppSettings::mainWindowGeometryKey()));
    return true;
}

namespace {

void reportProfileProblem(const SiteConfigFiles::Failure& failure, const QString& outcome)
{
    // The three-argument arg() fills all places in one pass, so a path that itself contains "%2"
    // is shown unchanged.
    Dialogs::message(
        BidwrenApp::tr("The site addresses cannot be read from the file:\r\n%1\r\n\r\n%2\r\n\r\n%3")
            .arg(failure.file, failure.problem, outcome),
        ProgramInfo::title(), Dialogs::Icon::Warning);
}

}

bool BidwrenApp::loadSite()
{
    const QString wanted = m_settings->siteProfile();
    SiteConfigFiles::Failure failure;
    if (SiteConfigFiles::load(wanted, m_site, &failure))
        return true;
    // Only a profile's own failure leads to the other profile; when the resource file is at fault,
    // start-up ends here.
    if (failure.file == ResourceFile::filePath()) {
        reportStartupFailure(failure.file, failure.problem);
        return false;
    }
    const QString other = SiteConfigFiles::otherProfileId(wanted);
    // Kept apart from the first failure, so that both messages below name the file of the profile
    // the user had chosen.
    SiteConfigFiles::Failure otherFailure;
    if (SiteConfigFiles::load(other, m_site, &otherFailure)) {
        reportProfileProblem(failure,
            tr("Bidwren uses the site addresses \"%1\" instead.").arg(m_site.profile().name));
        // The stored choice is left alone: the next start tries the wanted profile first again.
        return true;
    }
    // Without any addresses the program could only send the user nowhere.
    reportStartupFailure(failure.file, failure.problem);
    return false;
}

bool BidwrenApp::chooseSiteProfile(const QString& profileId)
{
    // The new profile is read into a separate object and replaces m_site only on success, so a
    // failed load leaves the addresses in use whole.
    SiteConfig next;
    SiteConfigFiles::Failure failure;
    const bool loaded = SiteConfigFiles::loadProfile(profileId, m_site, next, &failure);
    if (loaded) {
        // Assigned in place: windows that hold m_site by reference see the new addresses without
        // being rebuilt.
        m_site = std::move(next);
        m_settings->setSiteProfile(profileId);
        m_settings->sync();
    } else {
        reportProfileProblem(
            failure, tr("Bidwren keeps the site addresses \"%1\".").arg(m_site.profile().name));
    }
    // Reached after a failed load too, with m_site unchanged. The pointer is null before Main()
    // has built the window and after it has closed.
    if (m_mainWindow)
        m_mainWindow->siteConfigChanged();
    return loaded;
}

void BidwrenApp::showMainWindow()
{
    QWidget* window = m_mainWindow;
    if (!window)
        return;
    // Only the minimized bit is cleared: a window that was maximized and then minimized comes back
    // maximized.
    if (window->isMinimized())
        window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
    window->show();
    window->raise();
    window->activateWindow();
}

void BidwrenApp::writeSettings()
{
    // There is no null test because this runs only from the unloading handler, when the window is
    // still alive.
    const ViewTrackTab* viewTrack = m_mainWindow->viewTrackTab();
    m_settings->setViewSellersOtherItems(viewTrack->viewSellersOtherItems() ? 1 : 0);
    m_settings->setViewSellersFeedback(viewTrack->viewSellersFeedback() ? 1 : 0);
    m_settings->setEbayCountry(m_mainWindow->searchTab()->countryName());
    // Handed back to Form_Load at the next start, where it sets the normal geometry before the
    // window is maximized.
    m_settings->setLayout(AppSettings::mainWindowGeometryKey(), m_mainWindow->saveGeometry());
    m_settings->setLayout(AppSettings::viewTrackSplittersKey(), viewTrack->saveSplitters());
    m_settings->sync();
}

// An empty result means the file can be used. A folder of the same name exists but is no file, so
// it gets the second message.
QString BidwrenApp::requiredFileProblem(const QString& path)
{
    const QFileInfo info(path);
    if (!info.exists())
        return tr("File not found.");
    if (!info.isFile() || !info.isReadable())
        return tr("The file cannot be read.");
    return QString();
}

// Only tells the user; the caller must still end start-up by returning false.
void BidwrenApp::reportStartupFailure(const QString& file, const QString& problem)
{
    Dialogs::message(
        tr("Bidwren cannot start because of the file:\r\n%1\r\n\r\n%2").arg(file, problem),
        ProgramInfo::title(), Dialogs::Icon::Critical);
}
