/*
 * Brings the program up in a fixed order and stops at the first step that fails. Main takes the
 * instance lock, loads the resource lists, checks the files needed later, then loads the search
 * editor and, around it, the main window. Both windows are kept in guarded pointers, through which
 * the rest of the program reaches them. The tooltips come last, as they are set on controls of
 * both windows. A false result means that the program must not go on.
 */
#include "shell/Mod_bwn1_Program_Startup.h"

#include "manage/frm_bwn1_DBedit.h"
#include "shell/Dialogs.h"
#include "shell/InstanceLock.h"
#include "shell/ProgramFolder.h"
#include "shell/ProgramInfo.h"
#include "shell/ResourceFile.h"
#include "shell/frm_bwn2_NewMain.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QToolButton>

namespace {

// Returns a reference so that Main can assign to it. The QPointer turns null by itself when the
// window is destroyed, so callers of mainWindow() must expect null before start-up is done and
// after the close.
QPointer<frm_bwn2_NewMain>& mainPointer()
{
    static QPointer<frm_bwn2_NewMain> window;
    return window;
}

QPointer<frm_bwn1_DBedit>& editorPointer()
{
    static QPointer<frm_bwn1_DBedit> editor;
    return editor;
}

}

frm_bwn2_NewMain* Mod_bwn1_Program_Startup::mainWindow()
{
    return mainPointer();
}
frm_bwn1_DBedit* Mod_bwn1_Program_Startup::searchEditor()
{
    return editorPointer();
}

// The lock belongs to the caller and must outlive the run, since destroying it lets a second copy
// start.
bool Mod_bwn1_Program_Startup::Main(InstanceLock& lock)
{
    // Comes before everything else, so that a second copy stops before it loads lists or opens the
    // editor.
    if (!lock.tryLock()) {
        Dialogs::message(QStringLiteral("Bidwren is already running.\r\n"
                                        "Only one version of the program can run at a time."),
            QStringLiteral("Program Already Running"), Dialogs::Icon::Warning);
        return false;
    }

    QString error;
    if (!ResourceFile::Sub_LoadResourceLists(&error)) {
        reportStartupFailure(ResourceFile::filePath(), error);
        return false;
    }
    // The keyword file is read later by the main window; it must be there from the start.
    for (const char* name : { "bwn_auct.mdb", "bwn2_keywords.txt" }) {
        const QString path = ProgramFolder::file(QLatin1String(name));
        // An empty text means that the file is fine; the loop ends at the first file with a
        // problem, so the user sees one message.
        const QString problem = requiredFileProblem(path);
        if (!problem.isEmpty()) {
            reportStartupFailure(path, problem);
            return false;
        }
    }

    auto* editor = new frm_bwn1_DBedit;
    if (!editor->Form_Load(&error)) {
        // Nothing else holds the editor yet, so it is deleted here; its pointer is stored only
        // after a successful load.
        delete editor;
        reportStartupFailure(ProgramFolder::file(QStringLiteral("bwn_auct.mdb")), error);
        return false;
    }
    editorPointer() = editor;
    // These lists were filled by Sub_LoadResourceLists() above, so this cannot move ahead of it.
    editor->setSiteList(ResourceFile::Func_GetSiteList());
    editor->setRegionList(ResourceFile::regionTable());
    editor->setCountryList(ResourceFile::countryTable());

    // The main window owns the editor from here and unloads it when it closes.
    auto* window = new frm_bwn2_NewMain(editor);
    window->setAttribute(Qt::WA_DeleteOnClose);
    // The editor learns of its window before the window loads, so the link works in both
    // directions during Form_Load().
    editor->setMainWindow(window);
    if (!window->Form_Load()) {
        // The editor is not deleted here, because ownership passed to the window with its
        // constructor. No message is shown from here either, unlike in the earlier steps.
        delete window;
        return false;
    }
    // Set only after loading: while the window's Form_Load() runs, mainWindow() is still null,
    // whereas searchEditor() already gives the editor.
    mainPointer() = window;

    Sub_SetToolTips(*window, *editor);
    return true;
}

// Writes to the controls of both windows directly, so both must be fully built before the call.
void Mod_bwn1_Program_Startup::Sub_SetToolTips(frm_bwn2_NewMain& w, frm_bwn1_DBedit& editor)
{
    w.cmdAddAuction->setToolTip(
        QStringLiteral("Bookmark the currently displayed auction or web page "));
    w.cmdDeleteAuction->setToolTip(QStringLiteral("Delete the link to this bookmark "));
    w.cmdViewAuction->setToolTip(QStringLiteral("Display the selected auction or web page "));
    w.flexGridAuctionTrack->setToolTip(
        QStringLiteral("Double click to display the selected auction or web page  "));
    w.cboSortProperty[0]->setToolTip(QStringLiteral("Select the sort type  - eBay only "));
    const QString records
        = QStringLiteral("Number of auction search items to display at one time - eBay only ");
    w.cboRecordsPerPage[0]->setToolTip(records);
    w.cboRecordsPerPage[1]->setToolTip(records);
    w.CheckSearchCompleted[0]->setToolTip(QStringLiteral("Search completed auctions - eBay only "));
    w.cboKeywords->setToolTip(QStringLiteral("Enter your search text or phrase here "));
    w.cmdSearch->setToolTip(
        QStringLiteral("Search auction site for the selected text or search group "));
    w.cboSite->setToolTip(QStringLiteral("Select an auction site or sub-site to search "));
    w.cboSearchCat->setToolTip(QStringLiteral("Select one of your saved searches to search "));
    w.cmdAddCategory->setToolTip(QStringLiteral("Add a new Search Group "));
    w.cmdEditCategory->setToolTip(QStringLiteral("Edit the selected Search Group "));
    w.cmdDeleteCategory->setToolTip(QStringLiteral("Delete the selected Search Group "));
    w.cmdAddPhrase->setToolTip(
        QStringLiteral("Add a new Search Phrase and set its search options "));
    w.cmdEditPhrase->setToolTip(
        QStringLiteral("Edit the selected Search Phrase and search options "));
    w.cmdDeletePhrase->setToolTip(QStringLiteral("Delete the selected Search Phrase "));
    editor.optTitle->setToolTip(QStringLiteral("Search auction title only "));
    editor.optTitleDesc->setToolTip(QStringLiteral("Search auction title AND description "));
}

// Gives the reason as text, or an empty text when the file can be used. Only presence, kind and
// read permission are tested, not the content.
QString Mod_bwn1_Program_Startup::requiredFileProblem(const QString& path)
{
    const QFileInfo info(path);
    // A link whose target is gone counts as not existing, so it is reported as not found.
    if (!info.exists())
        return QStringLiteral("File not found.");
    // A directory of the same name ends up here, as does a file without read permission.
    if (!info.isFile() || !info.isReadable())
        return QStringLiteral("The file cannot be read.");
    return QString();
}

// Only tells the user; the caller still has to return false itself.
void Mod_bwn1_Program_Startup::reportStartupFailure(const QString& file, const QString& problem)
{
    Dialogs::message(QStringLiteral("Bidwren cannot start because of the file:\r\n") + file
            + QStringLiteral("\r\n\r\n") + problem,
        ProgramInfo::title(), Dialogs::Icon::Critical);
}
