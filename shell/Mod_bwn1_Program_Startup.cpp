#include "shell/Mod_bwn1_Program_Startup.h"

#include "shell/Dialogs.h"
#include "shell/InstanceLock.h"
#include "shell/ProgramFolder.h"
#include "shell/ProgramInfo.h"
#include "shell/ResourceFile.h"

#include <QFileInfo>
#include <QMainWindow>

bool Mod_bwn1_Program_Startup::Main(InstanceLock& lock)
{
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
    for (const char* name : { "bwn_auct.mdb", "bwn2_keywords.txt" }) {
        const QString path = ProgramFolder::file(QLatin1String(name));
        const QString problem = requiredFileProblem(path);
        if (!problem.isEmpty()) {
            reportStartupFailure(path, problem);
            return false;
        }
    }

    auto* window = new QMainWindow;
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->setWindowTitle(ProgramInfo::title());
    window->showMaximized();
    return true;
}

QString Mod_bwn1_Program_Startup::requiredFileProblem(const QString& path)
{
    const QFileInfo info(path);
    if (!info.exists())
        return QStringLiteral("File not found.");
    if (!info.isFile() || !info.isReadable())
        return QStringLiteral("The file cannot be read.");
    return QString();
}

void Mod_bwn1_Program_Startup::reportStartupFailure(const QString& file, const QString& problem)
{
    Dialogs::message(QStringLiteral("Bidwren cannot start because of the file:\r\n") + file
            + QStringLiteral("\r\n\r\n") + problem,
        ProgramInfo::title(), Dialogs::Icon::Critical);
}
