#include "copier/frm_bwn_db_converter.h"
#include "shell/WidgetDialogs.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    WidgetDialogs dialogs;
    Dialogs::setInstance(&dialogs);
    frm_bwn_db_converter window;
    window.show();
    return app.exec();
}
