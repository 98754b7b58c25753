/*
 * Checks the pure calculation that keeps a window reachable: fitToScreens() takes the window's
 * outer rectangle and the available areas of the screens and returns the rectangle to use. Each
 * row of fit_data() gives one input with its expected result, and fit() runs once per row. Only
 * rectangles are involved, so the test runs without a GUI application.
 */
#include "widgets/FitToScreens.h"

#include <QTest>

class tst_FitToScreens : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void fit_data();
    void fit();
};

void tst_FitToScreens::fit_data()
{
    // Two screens side by side, the left one with a panel of 30 pixels along its bottom.
    const QList<QRect> twoScreens = {QRect(-1280, 0, 1280, 994), QRect(0, 0, 1920, 1080)};
    QTest::addColumn<QList<QRect>>("areas");
    QTest::addColumn<QRect>("outer");
    QTest::addColumn<QRect>("fitted");
    QTest::newRow("on a screen: unchanged") << twoScreens << QRect(100, 100, 576, 426) << QRect(100, 100, 576, 426);
    QTest::newRow("on the left screen, negative: unchanged")
        << twoScreens << QRect(-1000, 50, 576, 426) << QRect(-1000, 50, 576, 426);
    QTest::newRow("across both screens: unchanged") << twoScreens << QRect(-300, 50, 576, 426) << QRect(-300, 50, 576, 426);
    // The window starts at x = 1820 and the screen ends at 1920, which leaves 100 pixels of the
    // title bar in reach. One pixel further, in the next row, 99 are left and the window moves to
    // 1920 - 576 = 1344.
    QTest::newRow("mostly off the right edge, 100 pixels of title bar left: unchanged")
        << twoScreens << QRect(1820, 50, 576, 426) << QRect(1820, 50, 576, 426);
    QTest::newRow("99 pixels of title bar left: moved wholly on") << twoScreens << QRect(1821, 50, 576, 426)
                                                                  << QRect(1344, 50, 576, 426);
    QTest::newRow("title bar above the screen") << twoScreens << QRect(100, -1, 576, 426) << QRect(100, 0, 576, 426);
    // The bottom of the usable area is 994, so the window moves up to 994 - 426 = 568 and keeps
    // its x.
    QTest::newRow("title bar below the panel") << twoScreens << QRect(-1000, 980, 576, 426) << QRect(-1000, 568, 576, 426);
    QTest::newRow("far away: onto the nearest screen") << twoScreens << QRect(-9000, 5000, 576, 426)
                                                      << QRect(-1280, 568, 576, 426);
    QTest::newRow("larger than the screen it is on: its available area")
        << twoScreens << QRect(10, 10, 3000, 2000) << QRect(0, 0, 1920, 1080);
    // Both corners count, so the rectangle is 33554431 pixels wide and high. That fits an int, but
    // its area does not.
    QTest::newRow("the whole range") << twoScreens << QRect(QPoint(-16777215, -16777215), QPoint(16777215, 16777215))
                                     << QRect(0, 0, 1920, 1080);
    // With an empty list there is no area to fit into, so the input has to come back as it is.
    QTest::newRow("no screens: unchanged") << QList<QRect>() << QRect(-9000, 5000, 576, 426) << QRect(-9000, 5000, 576, 426);
}

void tst_FitToScreens::fit()
{
    QFETCH(QList<QRect>, areas);
    QFETCH(QRect, outer);
    QFETCH(QRect, fitted);
    QCOMPARE(fitToScreens(outer, areas), fitted);
}

QTEST_GUILESS_MAIN(tst_FitToScreens)
#include "tst_FitToScreens.moc"
