// SPDX-License-Identifier: GPL-3.0-or-later
#include "WebTestUtil.h"

#include <QEventLoop>
#include <QPointer>
#include <QSignalSpy>
#include <QTimer>
#include <QWebEnginePage>
#include <QWidget>

#include <memory>

namespace WebTestUtil {

// Turns the signals and callbacks of a web page into calls that return a result, running the event
// loop while they wait. Load results come from loadFinished, script results from a shared answer.
// A click asks a script for the element's place, then sends a mouse event there.
bool loadAndWait(QWebEnginePage* page, const QUrl& url, int timeoutMs)
{
    QSignalSpy spy(page, &QWebEnginePage::loadFinished);
    page->load(url);
    // If the signal already came inside load(), wait() sees no new one and returns false; the
    // recorded signal still counts.
    if (!spy.wait(timeoutMs) && spy.isEmpty())
        return false;
    return spy.last().at(0).toBool();
}

bool waitForLoad(QWebEnginePage* page, int timeoutMs)
{
    QSignalSpy spy(page, &QWebEnginePage::loadFinished);
    if (!spy.wait(timeoutMs) && spy.isEmpty())
        return false;
    return spy.last().at(0).toBool();
}

QVariant runJavaScript(QWebEnginePage* page, const QString& script, int timeoutMs)
{
    // The callback may come after a timeout, so the result lives as long as the callback.
    struct Answer {
        bool done = false;
        QVariant value;
    };
    auto answer = std::make_shared<Answer>();
    QEventLoop loop;
    // The loop lives on this stack frame, so a late callback finds the guard null.
    QPointer<QEventLoop> loopGuard(&loop);
    page->runJavaScript(script, [answer, loopGuard](const QVariant& value) {
        answer->value = value;
        answer->done = true;
        if (loopGuard)
            loopGuard->quit();
    });
    // A quit() before exec() would be lost, so a callback that has already run skips the loop.
    if (!answer->done) {
        QTimer::singleShot(timeoutMs, &loop, &QEventLoop::quit);
        loop.exec();
    }
    return answer->done ? answer->value : QVariant();
}

bool clickElement(QWebEnginePage* page, QWidget* view, const QString& elementId)
{
    const QVariant rect = runJavaScript(page,
        QStringLiteral("(function(){ var e = document.getElementById('%1'); if (!e) return null;"
                       " e.scrollIntoView({block: 'center'}); var r = e.getBoundingClientRect();"
                       " return [r.left + r.width / 2, r.top + r.height / 2]; })()")
            .arg(elementId));
    const QVariantList point = rect.toList();
    // A missing element gives null, which becomes an empty list.
    if (point.size() != 2)
        return false;
    // Chromium takes input on the view's render widget, the child it creates for the page.
    QWidget* target = view;
    for (QObject* child : view->children()) {
        if (auto* w = qobject_cast<QWidget*>(child); w && w->isVisible())
            target = w;
    }
    const QPoint at(qRound(point.at(0).toDouble()), qRound(point.at(1).toDouble()));
    QTest::mouseClick(target, Qt::LeftButton, Qt::NoModifier, at);
    return true;
}

}
