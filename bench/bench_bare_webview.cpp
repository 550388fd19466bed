// SPDX-License-Identifier: GPL-3.0-or-later
// The yardstick for start-up: one Qt WebEngine view showing an empty page, nothing else.
#include "shell/WebEngineEnvironment.h"

#include <QApplication>
#include <QWebEngineView>

#include <cstdio>

int main(int argc, char* argv[])
{
    WebEngineEnvironment::prepareEngineDefaults();
    QApplication app(argc, argv);
    QWebEngineView view;
    view.resize(1024, 768);
    QObject::connect(
        &view, &QWebEngineView::loadFinished, &view,
        [] {
            std::puts("BIDWREN_READY");
            std::fflush(stdout);
        },
        Qt::SingleShotConnection);
    view.load(QUrl(QStringLiteral("about:blank")));
    view.showMaximized();
    return app.exec();
}
