#include "backup/frm_bwn2_ExportData.h"
#include "shell/WidgetDialogs.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    WidgetDialogs dialogs;
    Dialogs::setInstance(&dialogs);
    frm_bwn2_ExportData window;
    window.show();
    return app.exec();
}
