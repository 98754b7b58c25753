/*
 * Checks the status bar by setting its text and its boldness, then reading both back from the bar
 * and from the child label named "panel". Every test builds its own bar, and cleanup() runs after
 * each one to see that no window is still on screen.
 */
#include "widgets/StatusBar.h"

#include "support/WindowChecks.h"

#include <QApplication>
#include <QLabel>
#include <QTest>

class tst_StatusBar : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void cleanup()
    {
        verifyNoWindowLeftVisible();
    }

    void showsItsTextAcrossTheBar()
    {
        QWidget window;
        window.resize(576, 40);
        auto *bar = new StatusBar(&window);
        bar->setGeometry(0, 0, 576, 20);
        // Plain text: markup is shown as it is.
        const QString line = QStringLiteral("It is now <b>Friday</b> 3/15/2024 at 12:00:00 PM");
        bar->setText(line);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCOMPARE(bar->text(), line);
        const auto *panel = bar->findChild<QLabel *>(QStringLiteral("panel"));
        QVERIFY(panel);
        QCOMPARE(panel->textFormat(), Qt::PlainText);
        // The bar is 576 pixels wide, so a label left at a small default size fails here.
        QVERIFY(panel->width() > 400);
        window.hide();
    }

    void switchesBetweenBoldAndRegular()
    {
        StatusBar bar;
        QVERIFY(!bar.isBold());
        bar.setText(QStringLiteral("Date was copied to the clipboard"));
        bar.setBold(true);
        QVERIFY(bar.isBold());
        QVERIFY(bar.findChild<QLabel *>(QStringLiteral("panel"))->font().bold());
        bar.setBold(false);
        QVERIFY(!bar.isBold());
        QVERIFY(!bar.findChild<QLabel *>(QStringLiteral("panel"))->font().bold());
        // Switching the font back and forth must leave the text as it was.
        QCOMPARE(bar.text(), QStringLiteral("Date was copied to the clipboard"));
    }
};

QTEST_MAIN(tst_StatusBar)
#include "tst_StatusBar.moc"
