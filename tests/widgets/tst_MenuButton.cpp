/*
 * Clicks a button that opens a drop-down menu and checks where the menu appears and that its item
 * can be triggered. The click does not return while the menu is open, so a timer started
 * beforehand records the position, triggers the item and closes the menu.
 */
#include "widgets/MenuButton.h"

#include "support/WindowChecks.h"

#include <QApplication>
#include <QMenu>
#include <QTest>
#include <QTimer>

class tst_MenuButton : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void cleanup()
    {
        verifyNoWindowLeftVisible();
    }

    void clickDropsTheMenuDownBelowTheButton()
    {
        QWidget window;
        window.setGeometry(100, 100, 300, 200);
        auto *button = new MenuButton(&window);
        button->setText(QStringLiteral("Options"));
        button->setGeometry(20, 30, 61, 25);
        QMenu menu;
        QAction *item = menu.addAction(QStringLiteral("Stay on top"));
        button->setDropDownMenu(&menu);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));

        QRect shownAt;
        bool triggered = false;
        connect(item, &QAction::triggered, this, [&] { triggered = true; });
        // The menu runs its own loop; it is looked at and answered from inside that loop.
        QTimer::singleShot(50, this, [&] {
            // If the menu is not the open popup, shownAt stays invalid and the check after the
            // click fails.
            if (QApplication::activePopupWidget() == &menu) {
                shownAt = menu.geometry();
                item->trigger();
                // Triggering an action from code does not close its menu, so this is what ends the
                // menu's loop and lets the click return.
                menu.close();
            }
        });
        QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(30, 12));

        QVERIFY(shownAt.isValid());
        // The button is 25 pixels high, so y = 25 is the first row beneath it.
        const QPoint buttonBottomLeft = button->mapToGlobal(QPoint(0, button->height()));
        QCOMPARE(shownAt.topLeft(), buttonBottomLeft);
        QVERIFY(triggered);
        window.hide();
    }
};

QTEST_MAIN(tst_MenuButton)
#include "tst_MenuButton.moc"
