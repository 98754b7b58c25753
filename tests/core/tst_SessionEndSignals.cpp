/*
 * Raises real signals in the test process to check that SessionEndSignals turns them into a Qt
 * signal delivered by the event loop, merges several into one notice, and leaves the signal
 * handling as it found it when destroyed.
 */
#include "core/SessionEndSignals.h"

#include <QSignalSpy>
#include <QTest>

#include <csignal>

class tst_SessionEndSignals : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void aSignalBecomesOneNoticeOnTheEventLoop_data()
    {
        QTest::addColumn<int>("signalNumber");
        QTest::addColumn<int>("times");
        QTest::newRow("SIGTERM") << SIGTERM << 1;
        QTest::newRow("SIGINT") << SIGINT << 1;
        QTest::newRow("three SIGTERMs before the loop looks") << SIGTERM << 3;
    }

    void aSignalBecomesOneNoticeOnTheEventLoop()
    {
        QFETCH(int, signalNumber);
        QFETCH(int, times);
        // The default action is set first because a signal that starts out ignored would stay
        // ignored, as the next test shows.
        std::signal(signalNumber, SIG_DFL);
        {
            const SessionEndSignals sessionEnd;
            QSignalSpy received(&sessionEnd, &SessionEndSignals::received);
            for (int i = 0; i < times; ++i)
                QCOMPARE(std::raise(signalNumber), 0);
            // The handler only wrote into the pipe; the notice comes from the event loop.
            QCOMPARE(received.count(), 0);
            QVERIFY(received.wait(2000));
            // Gives a second notice time to arrive, so that three raised signals giving more than
            // one would be seen.
            QTest::qWait(50);
            QCOMPARE(received.count(), 1);
        }
        // Once the object is gone the signal has its default action again.
        QVERIFY(std::signal(signalNumber, SIG_DFL) == SIG_DFL);
    }

    void aSignalStartedIgnoredStaysIgnored()
    {
        std::signal(SIGINT, SIG_IGN);
        {
            const SessionEndSignals sessionEnd;
            QSignalSpy received(&sessionEnd, &SessionEndSignals::received);
            QCOMPARE(std::raise(SIGINT), 0);
            QVERIFY(!received.wait(200));
        }
        // std::signal() returns the previous handler, so this both checks it and restores the
        // default.
        QVERIFY(std::signal(SIGINT, SIG_DFL) == SIG_IGN);
    }
};

QTEST_GUILESS_MAIN(tst_SessionEndSignals)
#include "tst_SessionEndSignals.moc"
