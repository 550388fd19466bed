#include "shell/TabBusyMark.h"

#include "shell/ShellResources.h"
#include "shell/WebBrowser.h"

#include <QPointer>
#include <QTabWidget>

void showBusyWhileLoading(QTabWidget* tabs, int index, WebBrowser* browser)
{
    QPointer<QTabWidget> guard(tabs);
    QObject::connect(browser, &WebBrowser::loadingChanged, tabs, [guard, index](bool loading) {
        if (guard)
            guard->setTabIcon(index, loading ? ShellResources::busyMark() : QIcon());
    });
}
