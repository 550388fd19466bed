#include "app/BidwrenApp.h"
#include "shell/AppIcon.h"
#include "shell/InstanceLock.h"
#include "shell/LocalTimeZone.h"
#include "shell/WebEngineEnvironment.h"
#include "shell/WidgetDialogs.h"

#include <QApplication>

#include <cstdio>

int main(int argc, char* argv[])
{
    LocalTimeZone::pin();
    WebEngineEnvironment::prepare();
    QApplication app(argc, argv);
    WidgetDialogs dialogs;
    Dialogs::setInstance(&dialogs);
    AppIcon::setWindowIcon();
    InstanceLock lock;
    BidwrenApp program(lock);
    if (!program.Main())
        return 1;
    // The start-up benchmark waits for this line.
    if (qEnvironmentVariableIsSet("BIDWREN_READY_MARK")) {
        std::puts("BIDWREN_READY");
        std::fflush(stdout);
    }
    return app.exec();
}
