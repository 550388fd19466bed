// SPDX-License-Identifier: GPL-3.0-or-later
#include "WaitUntil.h"
#include "shell/LinkLabel.h"

#include <QAccessible>
#include <QApplication>
#include <QLineEdit>
#include <QVBoxLayout>
#include <QtTest>

namespace {

// Counts exact matches only, so the blended pixels at the edges of smoothed letters do not count.
// Transparency is ignored, as rgb() leaves it out.
int pixelsOf(const QImage& image, const QColor& colour)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            count += image.pixelColor(x, y).rgb() == colour.rgb() ? 1 : 0;
    return count;
}

}

// Checks the label as a user meets it: by its colours, through the accessibility interface and
// with the keyboard. The pictures come from grab(), which renders the widget itself, so the
// drawing can be compared without a screenshot.
class tst_LinkLabel : public QObject {
    Q_OBJECT
private slots:
    void drawnInPaletteLinkColour_data();
    void drawnInPaletteLinkColour();
    void announcedAsPressableLink();
    void reachedAndPressedWithKeyboard_data();
    void reachedAndPressedWithKeyboard();
};

void tst_LinkLabel::drawnInPaletteLinkColour_data()
{
    QTest::addColumn<QColor>("link");
    QTest::addColumn<QColor>("background");
    QTest::newRow("light theme") << QColor(0x1a, 0x5f, 0xb4) << QColor(Qt::white);
    QTest::newRow("dark theme") << QColor(0x99, 0xc1, 0xf1) << QColor(0x24, 0x24, 0x24);
}

// The underline is drawn in the text's pen: pixels of exactly the palette's link colour.
void tst_LinkLabel::drawnInPaletteLinkColour()
{
    QFETCH(QColor, link);
    QFETCH(QColor, background);
    LinkLabel label(QStringLiteral("About ..."));
    QPalette palette = label.palette();
    palette.setColor(QPalette::Link, link);
    palette.setColor(QPalette::Window, background);
    // Red appears in neither theme, so a single red pixel shows that the text was drawn in the
    // ordinary text colour.
    palette.setColor(QPalette::WindowText, Qt::red);
    label.setPalette(palette);
    // Without this the grabbed picture would not be filled with the window colour of the palette
    // under test.
    label.setAutoFillBackground(true);
    label.resize(label.sizeHint());
    const QImage image = label.grab().toImage();
    // The underline runs along the text, so about one matching pixel for each pixel of its width
    // is expected. Half is enough, which leaves room for gaps: a text 60 pixels wide needs 30.
    QVERIFY(pixelsOf(image, link) >= label.fontMetrics().horizontalAdvance(label.text()) / 2);
    QCOMPARE(pixelsOf(image, Qt::red), 0);
    // A fixed dark blue must not show up either; the colour has to come from the palette.
    QCOMPARE(pixelsOf(image, QColor(0x00, 0x00, 0x8b)), 0);
}

void tst_LinkLabel::announcedAsPressableLink()
{
    QWidget window;
    auto* label = new LinkLabel(QStringLiteral("Help ..."), &window);
    QSignalSpy clicked(label, &LinkLabel::clicked);
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(label);
    QVERIFY(a);
    QCOMPARE(a->role(), QAccessible::Link);
    QCOMPARE(a->text(QAccessible::Name), QStringLiteral("Help ..."));
    QVERIFY(a->state().focusable);
    QAccessibleActionInterface* actions = a->actionInterface();
    QVERIFY(actions);
    QVERIFY(actions->actionNames().contains(QAccessibleActionInterface::pressAction()));
    // A press action that lists no keys would leave a screen reader unable to tell the user how to
    // press the link.
    QVERIFY(!actions->keyBindingsForAction(QAccessibleActionInterface::pressAction()).isEmpty());
    actions->doAction(QAccessibleActionInterface::pressAction());
    QCOMPARE(clicked.count(), 1);

    label->setEnabled(false);
    // The press goes through the same interface as before, so the count staying at 1 shows that a
    // disabled link ignores it.
    actions->doAction(QAccessibleActionInterface::pressAction());
    QCOMPARE(clicked.count(), 1);
}

void tst_LinkLabel::reachedAndPressedWithKeyboard_data()
{
    QTest::addColumn<int>("key");
    QTest::newRow("Space") << int(Qt::Key_Space);
    QTest::newRow("Return") << int(Qt::Key_Return);
    QTest::newRow("Enter") << int(Qt::Key_Enter);
}

void tst_LinkLabel::reachedAndPressedWithKeyboard()
{
    QFETCH(int, key);
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto* edit = new QLineEdit(&window);
    auto* label = new LinkLabel(QStringLiteral("Email Questions & Feedback ..."), &window);
    layout->addWidget(edit);
    layout->addWidget(label);
    QSignalSpy clicked(label, &LinkLabel::clicked);
    window.show();
    window.activateWindow();
    // A widget has the keyboard focus only in the active window, so the focus checks below would
    // fail without this wait.
    QVERIFY(QTest::qWaitForWindowActive(&window));
    // The field was created before the label and so comes before it in the tab order; one Tab from
    // here should reach the link.
    edit->setFocus();
    TRY_VERIFY(edit->hasFocus());

    QTest::keyClick(edit, Qt::Key_Tab);
    TRY_VERIFY(label->hasFocus());
    // The focus is shown on the link itself.
    const QImage focused = label->grab().toImage();
    // Takes the focus away so that the same label can be drawn without it. Text, size and palette
    // stay the same, so a difference between the pictures comes from the focus.
    label->clearFocus();
    TRY_VERIFY(!label->hasFocus());
    QVERIFY(label->grab().toImage() != focused);
    // The key has to go to a focused label again after the comparison.
    label->setFocus();
    TRY_VERIFY(label->hasFocus());

    QTest::keyClick(label, Qt::Key(key));
    QCOMPARE(clicked.count(), 1);
    // An ordinary letter must not press the link, so the count stays at 1.
    QTest::keyClick(label, Qt::Key_A);
    QCOMPARE(clicked.count(), 1);
}

QTEST_MAIN(tst_LinkLabel)
#include "tst_linklabel.moc"
