#include "backup/frm_bwn2_ExportData.h"
#include "shell/AppIcon.h"
#include "shell/DataFolderCheck.h"
#include "shell/WidgetDialogs.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    WidgetDialogs dialogs;
    Dialogs::setInstance(&dialogs);
    AppIcon::setWindowIcon();
    if (!DataFolderCheck::prepareOrReport(QStringLiteral("BWN_DB_export")))
        return 1;
    frm_bwn2_ExportData window;
    window.show();
    return app.exec();
}
