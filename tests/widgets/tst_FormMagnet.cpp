/*
 * Drives a helper attached to a top-level window that switches its stay-on-top state, lets the
 * mouse drag it by its free area and snaps it to the screen edges. Form supplies a plain window
 * with one child button, and drag() plays a whole press, move and release on a widget. The tests
 * attach a FormMagnet, set its options, show the window and compare positions or native window
 * flags. The window must be shown before windowHandle() or its position on the screen is used.
 */
#include "widgets/FormMagnet.h"

#include "support/WindowChecks.h"

#include <QApplication>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <QWindow>

class tst_FormMagnet : public QObject {
    Q_OBJECT

    // A shown top-level window with one button in its top-left corner and free space elsewhere.
    struct Form {
        // Declared before the button, because members are constructed in this order and the button
        // takes the window as its parent. The window then owns the button and deletes it.
        QWidget window;
        QPushButton *button;
        explicit Form(bool stayOnTop)
            : button(new QPushButton(QStringLiteral("Add"), &window))
        {
            // Set in the constructor, so a FormMagnet made afterwards finds the flag already
            // decided.
            window.setWindowFlag(Qt::WindowStaysOnTopHint, stayOnTop);
            button->setGeometry(0, 0, 60, 25);
            window.setGeometry(200, 150, 300, 200);
        }
        bool show()
        {
            window.show();
            return QTest::qWaitForWindowExposed(&window);
        }
    };

    // The mouse moves over the screen; as the window follows it, each step is given relative to
    // where the widget is at that moment.
    static void drag(QWidget *widget, QPoint from, QPoint by)
    {
        // Taken before the press, while the window is still at its old place; later the same local
        // point would map to a different spot on the screen.
        const QPoint start = widget->mapToGlobal(from);
        QTest::mousePress(widget, Qt::LeftButton, {}, from);
        QTest::mouseMove(widget, widget->mapFromGlobal(start + by / 2));
        // With from (150, 100) and by (40, 30), the first move goes to local (170, 115). Once the
        // window has followed by (20, 15), the final screen point is again local (170, 115), not
        // (190, 130).
        QTest::mouseMove(widget, widget->mapFromGlobal(start + by));
        QTest::mouseRelease(widget, Qt::LeftButton, {}, widget->mapFromGlobal(start + by));
    }

private Q_SLOTS:
    void cleanup()
    {
        verifyNoWindowLeftVisible();
    }

    void startsAsTheFormWasCreated_data()
    {
        QTest::addColumn<bool>("stayOnTop");
        QTest::newRow("form staying on top") << true;
        QTest::newRow("ordinary form") << false;
    }

    void startsAsTheFormWasCreated()
    {
        QFETCH(bool, stayOnTop);
        Form form(stayOnTop);
        // Declared after the form, so it is destroyed first and does not outlive the window it was
        // given.
        FormMagnet magnet(&form.window);
        QCOMPARE(magnet.formTopmost(), stayOnTop);
    }

    // QWidget::setWindowFlag() hides a window that is already shown and would need another show().
    // The switch must avoid that, so the test watches the native window: same handle, same
    // geometry and no change of visibility.
    void topmostSwitchLeavesAShownWindowInPlace()
    {
        Form form(true);
        auto *magnet = new FormMagnet(&form.window);
        QVERIFY(form.show());
        const QRect geometry = form.window.geometry();
        const WId handle = form.window.winId();
        // Counts every change of visibility, so even a short hide and show between two checks
        // would be noticed.
        QSignalSpy hidden(form.window.windowHandle(), &QWindow::visibleChanged);

        magnet->setFormTopmost(false);
        QCOMPARE(magnet->formTopmost(), false);
        QVERIFY(!form.window.windowHandle()->flags().testFlag(Qt::WindowStaysOnTopHint));
        QVERIFY(form.window.isVisible());

        magnet->setFormTopmost(true);
        QCOMPARE(magnet->formTopmost(), true);
        QVERIFY(form.window.windowHandle()->flags().testFlag(Qt::WindowStaysOnTopHint));

        // Asking for the state it is in changes nothing either.
        magnet->setFormTopmost(true);
        QVERIFY(form.window.windowHandle()->flags().testFlag(Qt::WindowStaysOnTopHint));

        // Lets pending window events arrive before the final counts and comparisons.
        QCoreApplication::processEvents();
        QVERIFY(form.window.isVisible());
        QCOMPARE(hidden.count(), 0);
        QCOMPARE(form.window.geometry(), geometry);
        QCOMPARE(form.window.winId(), handle);
        form.window.hide();
    }

    // The form is created staying on top and switched back before it has been shown, so the native
    // window must come up without the flag.
    void topmostSetBeforeTheFirstShowIsTakenAlong()
    {
        Form form(true);
        FormMagnet magnet(&form.window);
        magnet.setFormTopmost(false);
        QVERIFY(form.show());
        QVERIFY(!form.window.windowHandle()->flags().testFlag(Qt::WindowStaysOnTopHint));
        form.window.hide();
    }

    void dragsByTheFreeClientArea()
    {
        Form form(false);
        auto *magnet = new FormMagnet(&form.window);
        magnet->setFormDragable(true);
        QVERIFY(form.show());
        const QPoint start = form.window.pos();

        drag(&form.window, QPoint(150, 100), QPoint(40, 30));
        QCOMPARE(form.window.pos(), start + QPoint(40, 30));

        // Not by a child control, and not at all once switched off.
        drag(form.button, QPoint(10, 10), QPoint(40, 30));
        QCOMPARE(form.window.pos(), start + QPoint(40, 30));
        magnet->setFormDragable(false);
        drag(&form.window, QPoint(150, 100), QPoint(40, 30));
        QCOMPARE(form.window.pos(), start + QPoint(40, 30));
        form.window.hide();
    }

    // A gap of 8 pixels is pulled to 0 and so is an overshoot of 6, while a gap of 11 is left
    // alone. Each row brings one edge near and keeps the other 100 pixels away, so the edges are
    // tested separately.
    void glueSnapsToTheEdgesOfTheScreen_data()
    {
        QTest::addColumn<bool>("glue");
        QTest::addColumn<int>("gapLeft");  // wanted gap to the left edge of the available area
        QTest::addColumn<int>("gapTop");
        QTest::addColumn<int>("left");     // where the window ends, relative to that edge
        QTest::addColumn<int>("top");
        QTest::newRow("within reach of the left edge") << true << 8 << 100 << 0 << 100;
        QTest::newRow("a little past the top edge") << true << 100 << -6 << 100 << 0;
        QTest::newRow("out of reach") << true << 11 << 100 << 11 << 100;
        QTest::newRow("glue off") << false << 8 << 100 << 8 << 100;
    }

    void glueSnapsToTheEdgesOfTheScreen()
    {
        QFETCH(bool, glue);
        QFETCH(int, gapLeft);
        QFETCH(int, gapTop);
        QFETCH(int, left);
        QFETCH(int, top);
        Form form(false);
        auto *magnet = new FormMagnet(&form.window);
        magnet->setFormDragable(true);
        magnet->setGlue(glue);
        QVERIFY(form.show());
        const QRect area = form.window.screen()->availableGeometry();
        const QPoint wanted = area.topLeft() + QPoint(gapLeft, gapTop);

        // pos() of a top-level window includes its frame, so the difference is the mouse path that
        // would put the frame's corner at the wanted point if nothing snapped.
        drag(&form.window, QPoint(150, 100), wanted - form.window.pos());
        QCOMPARE(form.window.pos(), area.topLeft() + QPoint(left, top));
        form.window.hide();
    }

    void glueSnapsToTheRightAndBottomEdges()
    {
        Form form(false);
        auto *magnet = new FormMagnet(&form.window);
        magnet->setFormDragable(true);
        magnet->setGlue(true);
        QVERIFY(form.show());
        const QRect area = form.window.screen()->availableGeometry();
        const QSize outer = form.window.frameGeometry().size();
        // QRect::right() is the last pixel inside, hence the + 1. For an area from 0 to 1919 and a
        // frame 300 wide, x is 1920 - 300 - 7 = 1613, which is 7 pixels short of the right edge;
        // the bottom is 5 pixels past its edge. The frame's size is used because the frame, not
        // the client area, has to meet the edges.
        const QPoint wanted(area.right() + 1 - outer.width() - 7, area.bottom() + 1 - outer.height() + 5);

        drag(&form.window, QPoint(150, 100), wanted - form.window.pos());
        QCOMPARE(form.window.frameGeometry().bottomRight(), area.bottomRight());
        form.window.hide();
    }
};

QTEST_MAIN(tst_FormMagnet)
#include "tst_FormMagnet.moc"
