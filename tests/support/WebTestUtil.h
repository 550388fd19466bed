// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "shell/PageRenderer.h"
#include "shell/WebEngineEnvironment.h"

#include <QApplication>
#include <QString>
#include <QTest>
#include <QUrl>
#include <QVariant>

class QWebEnginePage;

// Helpers for tests that drive Qt WebEngine pages without sleeping.
namespace WebTestUtil {

// Loads the address and waits for loadFinished; true when it finished and succeeded.
bool loadAndWait(QWebEnginePage* page, const QUrl& url, int timeoutMs = 30000);
// Waits for the next loadFinished of a load already started; its ok flag, false on timeout.
bool waitForLoad(QWebEnginePage* page, int timeoutMs = 30000);
// Runs the script in the page's main world and returns its result (an invalid QVariant on
// timeout). Scripts should return plain values, arrays or objects.
QVariant runJavaScript(QWebEnginePage* page, const QString& script, int timeoutMs = 10000);
// Clicks the element with the given id with the mouse, so that it becomes the active element
// the way a user's click makes it. False when the element is not on the page.
bool clickElement(QWebEnginePage* page, QWidget* view, const QString& elementId);

}

// main() of a test that uses Qt WebEngine: Chromium needs its settings before the application.
#define BIDWREN_WEB_TEST_MAIN(TestObject)                                                          \
    int main(int argc, char** argv)                                                                \
    {                                                                                              \
        WebEngineEnvironment::prepare();                                                           \
        QApplication app(argc, argv);                                                              \
        PageRenderer::choose();                                                                    \
        app.setAttribute(Qt::AA_Use96Dpi, true);                                                   \
        TestObject tc;                                                                             \
        QTEST_SET_MAIN_SOURCE_PATH                                                                 \
        return QTest::qExec(&tc, argc, argv);                                                      \
    }
