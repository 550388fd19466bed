// SPDX-License-Identifier: GPL-3.0-or-later
// The layout of a result page: the browser fills the page within the margins, and what happens
// inside the browser does not ask the tab set around it for a new layout (the tab set would
// repaint itself whole for each such request).
#include "WaitUntil.h"
#include "shell/PageLayout.h"

#include <QTabWidget>
#include <QVBoxLayout>
#include <QtTest>

#include <functional>

namespace {

// Counts the layout requests a widget gets.
class LayoutRequests : public QObject {
public:
    explicit LayoutRequests(QWidget* widget) { widget->installEventFilter(this); }
    int count = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::LayoutRequest)
            ++count;
        return false;
    }
};

}

class tst_PageLayout : public QObject {
    Q_OBJECT
private slots:
    void browserFillsThePage();
    void browserChangesStayInThePage_data();
    void browserChangesStayInThePage();
};

void tst_PageLayout::browserFillsThePage()
{
    QWidget page;
    auto* layout = new PageLayout(&page);
    layout->setContentsMargins(4, 5, 6, 7);
    auto* browser = new QWidget;
    layout->addWidget(browser);
    page.resize(300, 200);
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    QCOMPARE(browser->geometry(), QRect(4, 5, 290, 188));
    page.resize(400, 250);
    TRY_COMPARE(browser->geometry(), QRect(4, 5, 390, 238));
    QCOMPARE(layout->count(), 1);
}

void tst_PageLayout::browserChangesStayInThePage_data()
{
    QTest::addColumn<std::function<void(QWidget*)>>("change");
    QTest::newRow("new size hint")
        << std::function<void(QWidget*)>([](QWidget* w) { w->setMinimumSize(120, 80); });
    QTest::newRow("inner widget shown") << std::function<void(QWidget*)>([](QWidget* w) {
        auto* inner = new QWidget;
        new QVBoxLayout(w);
        w->layout()->addWidget(inner);
        inner->show();
    });
}

// A browser's surface that comes and goes or changes its hints is its own business.
void tst_PageLayout::browserChangesStayInThePage()
{
    QFETCH(std::function<void(QWidget*)>, change);
    QTabWidget tabs;
    auto* page = new QWidget;
    auto* layout = new PageLayout(page);
    auto* browser = new QWidget;
    layout->addWidget(browser);
    tabs.addTab(page, QStringLiteral("Results"));
    tabs.resize(400, 300);
    tabs.show();
    QVERIFY(QTest::qWaitForWindowExposed(&tabs));
    QCoreApplication::processEvents();
    const QRect before = browser->geometry();
    LayoutRequests requests(&tabs);

    change(browser);
    for (int round = 0; round < 5; ++round)
        QCoreApplication::processEvents();
    QCOMPARE(requests.count, 0);
    QCOMPARE(browser->geometry(), before);
}

QTEST_MAIN(tst_PageLayout)
#include "tst_pagelayout.moc"
