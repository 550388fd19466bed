#include "shell/InstanceLock.h"
#include "shell/Mod_bwn1_Program_Startup.h"
#include "shell/WebEngineEnvironment.h"
#include "shell/WidgetDialogs.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    WebEngineEnvironment::prepare();
    QApplication app(argc, argv);
    WidgetDialogs dialogs;
    Dialogs::setInstance(&dialogs);
    InstanceLock lock;
    if (!Mod_bwn1_Program_Startup::Main(lock))
        return 1;
    return app.exec();
}
