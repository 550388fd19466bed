#include "copier/frm_bwn_db_converter.h"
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
    if (!DataFolderCheck::prepareOrReport(QStringLiteral("bwn_search_copier")))
        return 1;
    frm_bwn_db_converter window;
    window.show();
    return app.exec();
}
