/*
 * Checks a small two-part button that emits clicked() with state 2 for its upper half and 3 for
 * its lower half. The signal comes at once on the press and then repeats at shrinking intervals
 * while the button is held, as given by Spinner::repeatDelay(). Releasing, moving off the pressed
 * half or opening a modal box from the handler must stop or hold the repeats. The timing tests
 * derive their waits from repeatDelay(), so they follow a change of the intervals.
 */
#include "widgets/Spinner.h"

#include "support/ModalDriver.h"

#include "support/WindowChecks.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QList>
#include <QSignalSpy>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

class tst_Spinner : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void cleanup()
    {
        verifyNoWindowLeftVisible();
    }

    void isFifteenByTwentyFive()
    {
        Spinner spinner;
        QCOMPARE(spinner.size(), QSize(15, 25));
    }

    void pressGivesTheHalfsState_data()
    {
        QTest::addColumn<QPoint>("where");
        QTest::addColumn<int>("state");
        QTest::newRow("top of the upper half") << QPoint(7, 1) << 2;
        // Of the 25 rows, 0 to 11 belong to the upper half and 12 to 24 to the lower, so this row
        // and the next sit on either side of the border.
        QTest::newRow("bottom of the upper half") << QPoint(7, 11) << 2;
        QTest::newRow("top of the lower half") << QPoint(7, 12) << 3;
        QTest::newRow("bottom of the lower half") << QPoint(7, 24) << 3;
    }

    void pressGivesTheHalfsState()
    {
        QFETCH(QPoint, where);
        QFETCH(int, state);
        Spinner spinner;
        spinner.show();
        QVERIFY(QTest::qWaitForWindowExposed(&spinner));
        QSignalSpy clicks(&spinner, &Spinner::clicked);
        QTest::mousePress(&spinner, Qt::LeftButton, {}, where);
        QCOMPARE(clicks.count(), 1);
        QCOMPARE(clicks.at(0).at(0).toInt(), state);
        QTest::mouseRelease(&spinner, Qt::LeftButton, {}, where);
        // Still 1 after the release: the press alone does the counting.
        QCOMPARE(clicks.count(), 1);
        spinner.hide();
    }

    void repeatDelaysShortenDownToAFloor()
    {
        QCOMPARE(Spinner::repeatDelay(0), 500);
        int previous = Spinner::repeatDelay(0);
        // Each of the first seven repeats must come strictly sooner than the one before. Further
        // on the delay settles, so 100 and 101 give the same value, and it stays above zero so
        // that the repeats never run without a pause.
        for (int repeat = 1; repeat < 8; ++repeat) {
            const int delay = Spinner::repeatDelay(repeat);
            QVERIFY2(delay < previous, qPrintable(QString::number(repeat)));
            previous = delay;
        }
        QCOMPARE(Spinner::repeatDelay(100), Spinner::repeatDelay(101));
        QVERIFY(Spinner::repeatDelay(100) > 0);
    }

    void repeatsWhileHeldAndStopsOnRelease()
    {
        Spinner spinner;
        spinner.show();
        QVERIFY(QTest::qWaitForWindowExposed(&spinner));
        QElapsedTimer clock;
        QList<qint64> times;
        connect(&spinner, &Spinner::clicked, this, [&](int state) {
            QCOMPARE(state, 3);
            times.append(clock.elapsed());
        });
        clock.start();
        QTest::mousePress(&spinner, Qt::LeftButton, {}, QPoint(7, 20));
        // Four clicks are the press itself and three repeats, so the fourth is due after the first
        // three delays together.
        const int lastRepeatDue = Spinner::repeatDelay(0) + Spinner::repeatDelay(1) + Spinner::repeatDelay(2);
        QTRY_VERIFY_WITH_TIMEOUT(times.size() >= 4, lastRepeatDue + 1000);
        QTest::mouseRelease(&spinner, Qt::LeftButton, {}, QPoint(7, 20));
        const qsizetype afterRelease = times.size();

        // The first repeat waits for the full delay; the later ones come sooner (the margin
        // leaves room for a loaded machine).
        QVERIFY2(times.at(1) - times.at(0) >= Spinner::repeatDelay(0) - 5, qPrintable(QString::number(times.at(1))));
        // Compares the third delay with the first, not with its neighbour, which makes the
        // difference large enough to measure.
        QVERIFY(times.at(3) - times.at(2) < times.at(1) - times.at(0));

        // Gives a repeat left running after the release time to show up.
        QTest::qWait(Spinner::repeatDelay(afterRelease) + 100);
        QCOMPARE(times.size(), afterRelease);
        spinner.hide();
    }

    void noRepeatsWhileTheMouseIsOffThePressedHalf()
    {
        Spinner spinner;
        spinner.show();
        QVERIFY(QTest::qWaitForWindowExposed(&spinner));
        QSignalSpy clicks(&spinner, &Spinner::clicked);
        QTest::mousePress(&spinner, Qt::LeftButton, {}, QPoint(7, 4));
        QTest::mouseMove(&spinner, QPoint(7, 20));
        // Longer than the first delay, so a repeat that ignored the mouse position would have been
        // counted by now.
        QTest::qWait(Spinner::repeatDelay(0) + 150);
        QCOMPARE(clicks.count(), 1);
        QTest::mouseMove(&spinner, QPoint(7, 5));
        QTRY_VERIFY_WITH_TIMEOUT(clicks.count() >= 2, 1000);
        // After the return the repeats go on with the state of the pressed half.
        QCOMPARE(clicks.last().at(0).toInt(), 2);
        QTest::mouseRelease(&spinner, Qt::LeftButton, {}, QPoint(7, 5));
        spinner.hide();
    }

    void aModalBoxOpenedByAClickHoldsTheRepeats()
    {
        // The box's own event loop would otherwise go on running the repeats, a box over a box.
        Spinner spinner;
        spinner.show();
        QVERIFY(QTest::qWaitForWindowExposed(&spinner));
        int clicks = 0;
        int clicksWhileTheBoxIsOpen = 0;
        bool boxOpen = false;
        connect(&spinner, &Spinner::clicked, this, [&] {
            ++clicks;
            if (boxOpen)
                ++clicksWhileTheBoxIsOpen;
            // Just the first click opens a box; a later repeat is counted and nothing more.
            if (clicks > 1)
                return;
            // Keeps the box open for 1000 ms, twice the first delay of 500 ms, so a repeat that
            // was not held back would fall due while it is up. With the box as context, the timer
            // dies with it.
            answerNextModal([](QWidget *box) { QTimer::singleShot(2 * Spinner::repeatDelay(0), box, &QWidget::close); });
            boxOpen = true;
            QMessageBox box(QMessageBox::Critical, QStringLiteral("Dovrel!"), QStringLiteral("Invalid time"));
            box.exec();
            boxOpen = false;
        });
        // The handler runs within the press, so this line returns after the box has closed and the
        // count below covers the whole time it was open.
        QTest::mousePress(&spinner, Qt::LeftButton, {}, QPoint(7, 20));
        QCOMPARE(clicksWhileTheBoxIsOpen, 0);
        QTest::mouseRelease(&spinner, Qt::LeftButton, {}, QPoint(7, 20));
        spinner.hide();
    }
};

QTEST_MAIN(tst_Spinner)
#include "tst_Spinner.moc"
