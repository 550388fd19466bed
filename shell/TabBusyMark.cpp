// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/TabBusyMark.h"

#include "shell/ShellResources.h"
#include "shell/WebBrowser.h"

#include <QHash>
#include <QPixmap>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>

namespace {

// The marks of one tab set. They change together, at most once per interval: under a display
// that puts the window together through OpenGL, each change of a mark repaints the whole
// window (20 to 70 ms with software OpenGL), and browsers that start or end their loads one
// engine task apart would have the window repainted between each two of those tasks, so that
// the pages' requests leave only after all the repaints.
class BusyMarks : public QObject {
public:
    explicit BusyMarks(QTabWidget* tabs)
        : QObject(tabs)
        , m_tabs(tabs)
        , m_busy(ShellResources::busyMark())
    {
        setObjectName(QString::fromLatin1(name));
        QPixmap blank(m_busy.availableSizes().value(0, QSize(16, 16)));
        blank.fill(Qt::transparent);
        m_idle = QIcon(blank);
        m_update.setSingleShot(true);
        m_update.setInterval(TabBusyMark::intervalMs);
        connect(&m_update, &QTimer::timeout, this, &BusyMarks::showWanted);
    }

    // The tab set's marks, made with its first mark. (By name: the class has no meta-object
    // of its own for findChild to tell it by.)
    static BusyMarks* of(QTabWidget* tabs)
    {
        QObject* marks
            = tabs->findChild<QObject*>(QString::fromLatin1(name), Qt::FindDirectChildrenOnly);
        return marks ? static_cast<BusyMarks*>(marks) : new BusyMarks(tabs);
    }

    void add(int index)
    {
        // The mark's place stays taken while idle: an icon that comes and goes would lay the
        // tabs out anew each time.
        m_tabs->setTabIcon(index, m_idle);
        m_shown[index] = false;
        m_wanted[index] = false;
    }

    void setLoading(int index, bool loading)
    {
        m_wanted[index] = loading;
        if (m_shown.value(index) != loading && !m_update.isActive())
            m_update.start();
    }

private:
    static constexpr const char* name = "bidwrenBusyMarks";

    void showWanted()
    {
        // Straight to the tab bar: through the tab widget each change would lay it out anew.
        QTabBar* bar = m_tabs->tabBar();
        for (auto it = m_wanted.cbegin(); it != m_wanted.cend(); ++it) {
            if (m_shown.value(it.key()) == it.value())
                continue;
            m_shown[it.key()] = it.value();
            bar->setTabIcon(it.key(), it.value() ? m_busy : m_idle);
        }
    }

    QTabWidget* m_tabs;
    const QIcon m_busy;
    QIcon m_idle;
    QHash<int, bool> m_wanted;
    QHash<int, bool> m_shown;
    QTimer m_update;
};

}

void showBusyWhileLoading(QTabWidget* tabs, int index, WebBrowser* browser)
{
    BusyMarks* marks = BusyMarks::of(tabs);
    marks->add(index);
    QObject::connect(browser, &WebBrowser::loadingChanged, marks,
        [marks, index](bool loading) { marks->setLoading(index, loading); });
}
