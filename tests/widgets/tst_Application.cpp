// The application object itself: the guarded connect, and the backstop that catches what a missing
// guard lets through. Runs under the program's own application class, not QApplication.

#include "core/Exceptions.h"
#include "support/ModalDriver.h"
#include "support/WindowChecks.h"
#include "widgets/Application.h"

#include <QMessageBox>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>

namespace {

class Sender : public QObject {
    Q_OBJECT

Q_SIGNALS:
    void plain();
    void carrying(int value);
};

} // namespace

class tst_Application : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // As in every run of the program, an exception that a handler lets escape fails the test.
    void init()
    {
        QTest::failOnWarning(QRegularExpression(QRegularExpression::escape(
            QLatin1String(Application::unguardedHandlerMessage))));
    }

    void cleanup() { verifyNoWindowLeftVisible(); }

    void aGuardedHandlerTakesTheSignalsArgumentsOrNone()
    {
        Sender sender;
        int plainCalls = 0;
        int carried = 0;
        Application::connectGuarded(&sender, &Sender::plain, &sender, [&] { ++plainCalls; });
        Application::connectGuarded(&sender, &Sender::carrying, &sender, [&] { ++plainCalls; });
        Application::connectGuarded(&sender, &Sender::carrying, &sender, [&](int value) { carried = value; });
        Q_EMIT sender.plain();
        Q_EMIT sender.carrying(7);
        QCOMPARE(plainCalls, 2);
        QCOMPARE(carried, 7);
    }

    void anErrorInAGuardedHandlerEndsInTheErrorBox()
    {
        Sender sender;
        Application::connectGuarded(&sender, &Sender::carrying, &sender,
                                    [](int value) { throw EConvertError(QString::number(value)); });
        QString shown;
        answerNextModal([&shown](QWidget *box) {
            shown = static_cast<QMessageBox *>(box)->text();
            clickButton(box, QStringLiteral("OK"));
        });
        Q_EMIT sender.carrying(7);
        QCOMPARE(shown, QStringLiteral("7"));
    }

    void theBackstopReportsAnUnguardedHandlerWithTheFailingWarning()
    {
        QObject context;
        QTimer::singleShot(0, &context, [] { throw EConvertError(QStringLiteral("Invalid time")); });
        QString shown;
        answerNextModal([&shown](QWidget *box) {
            shown = static_cast<QMessageBox *>(box)->text();
            clickButton(box, QStringLiteral("OK"));
        });
        // Expected here, so this test passes; anywhere else the message fails the test (init()).
        QTest::ignoreMessage(QtWarningMsg, Application::unguardedHandlerMessage);
        QTRY_COMPARE(shown, QStringLiteral("Invalid time"));
    }
};

int main(int argc, char *argv[])
{
    Application application(argc, argv);
    tst_Application test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_Application.moc"
