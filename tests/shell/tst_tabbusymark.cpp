// SPDX-License-Identifier: GPL-3.0-or-later
// The loading marks of a tab set: a tab shows the mark while its browser loads, and the marks of
// a tab set change together, not one repaint of the window per browser.
#include "FixtureSite.h"
#include "WaitUntil.h"
#include "WebTestUtil.h"
#include "shell/ShellResources.h"
#include "shell/TabBusyMark.h"
#include "shell/WebBrowser.h"

#include <QTabBar>
#include <QTabWidget>
#include <QtTest>

#include <memory>

namespace {

constexpr int tabs = 3;

QImage picture(const QIcon& icon)
{
    return icon.pixmap(QSize(16, 16)).toImage();
}

}

class tst_TabBusyMark : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void markFollowsTheLoad();
    void marksChangeTogether();
    void loadShorterThanTheIntervalLeavesNoMark();

private:
    bool busy(int index) const
    {
        return picture(m_tabs->tabBar()->tabIcon(index)) == picture(ShellResources::busyMark());
    }
    int busyCount() const
    {
        int count = 0;
        for (int k = 0; k < tabs; ++k)
            count += busy(k) ? 1 : 0;
        return count;
    }

    std::unique_ptr<QTabWidget> m_tabs;
    WebBrowser* m_browsers[tabs] = {};
};

void tst_TabBusyMark::init()
{
    m_tabs = std::make_unique<QTabWidget>();
    for (int k = 0; k < tabs; ++k) {
        m_browsers[k] = new WebBrowser;
        m_tabs->addTab(m_browsers[k], QStringLiteral("Tab %1").arg(k + 1));
        showBusyWhileLoading(m_tabs.get(), k, m_browsers[k]);
    }
    m_tabs->resize(600, 400);
    m_tabs->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_tabs.get()));
    QCOMPARE(busyCount(), 0);
}

void tst_TabBusyMark::cleanup()
{
    m_tabs.reset();
}

// A page that never answers keeps its tab marked until its browser stops; the other tabs,
// loaded or never used, show no mark.
void tst_TabBusyMark::markFollowsTheLoad()
{
    FixtureSite site;
    QVERIFY(site.start());
    site.setOverride([](const FixtureRequest& r) -> std::optional<FixtureAnswer> {
        if (r.path == QLatin1String("/hang"))
            return FixtureAnswer { 200, {}, {}, true };
        return std::nullopt;
    });
    const QString base = QStringLiteral("http://127.0.0.1:%1").arg(site.port());
    m_browsers[0]->navigate(base + QStringLiteral("/hang"));
    m_browsers[1]->navigate(base + QStringLiteral("/page"));

    TRY_VERIFY(busy(0));
    TRY_VERIFY(!m_browsers[1]->loading() && !busy(1));
    QVERIFY(!busy(2));
    QVERIFY(m_browsers[0]->loading());

    m_browsers[0]->stop();
    TRY_VERIFY(!busy(0));
    QCOMPARE(busyCount(), 0);
}

// Browsers that start loading one after the other are marked in one go, after a short while.
void tst_TabBusyMark::marksChangeTogether()
{
    for (int k = 0; k < tabs; ++k) {
        emit m_browsers[k]->loadingChanged(true);
        QCoreApplication::processEvents();
        QCOMPARE(busyCount(), 0);
    }
    TRY_VERIFY(busyCount() > 0);
    QCOMPARE(busyCount(), tabs);

    emit m_browsers[1]->loadingChanged(false);
    emit m_browsers[0]->loadingChanged(false);
    QCOMPARE(busyCount(), tabs);
    TRY_VERIFY(busyCount() < tabs);
    QCOMPARE(busyCount(), 1);
    QVERIFY(busy(2));
}

// A load that starts and ends before the marks change leaves the tab as it was.
void tst_TabBusyMark::loadShorterThanTheIntervalLeavesNoMark()
{
    emit m_browsers[0]->loadingChanged(true);
    emit m_browsers[0]->loadingChanged(false);
    emit m_browsers[1]->loadingChanged(true);
    // The marks change in one go: when tab 2's shows, tab 1's short load has been weighed too.
    TRY_VERIFY(busy(1));
    QVERIFY(!busy(0));
}

BIDWREN_WEB_TEST_MAIN(tst_TabBusyMark)
#include "tst_tabbusymark.moc"
