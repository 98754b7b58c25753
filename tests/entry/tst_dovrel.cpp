// The built program itself: started offscreen with events beside it, and ended as a session ends.

#include "core/IniFile.h"
#include "support/TestFiles.h"
#include "widgets/Application.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace {

// "description | day number | time" of every entry section, in order.
QStringList storedEvents(const QString &path)
{
    const IniFile store(path);
    QStringList events;
    for (int n = 1; store.ValueExists(QStringLiteral("Entry%1").arg(n), QStringLiteral("Desc")); ++n) {
        const QString section = QStringLiteral("Entry%1").arg(n);
        events << QStringLiteral("%1 | %2 | %3")
                      .arg(store.ReadString(section, QStringLiteral("Desc"), QString()),
                           store.ReadString(section, QStringLiteral("Date"), QString()),
                           store.ReadString(section, QStringLiteral("Time"), QString()));
    }
    return events;
}

} // namespace

class tst_dovrel : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void theSessionEndWritesTheStoreAndEndsWell()
    {
        const QTemporaryDir dir;
        QVERIFY(dir.isValid());
        QVERIFY(QDir(dir.path()).mkpath(QStringLiteral("bin")));
        QVERIFY(QDir(dir.path()).mkpath(QStringLiteral("config")));
        // A copy, not a link: the program finds its folder through the file it runs from.
        const QString executable = dir.filePath(QStringLiteral("bin/dovrel"));
        QVERIFY(QFile::copy(QStringLiteral(DOVREL_EXECUTABLE), executable));

        // 27 events: the list holds 25, the last two wait past it.
        QString store;
        for (int n = 1; n <= 27; ++n)
            store += QStringLiteral("[Entry%1]\nDesc=Event %2\nDate=%3\nTime=%4\n")
                         .arg(n)
                         .arg(n, 2, 10, QLatin1Char('0'))
                         .arg(45300 + n * 17)
                         .arg(n % 2 ? QStringLiteral("10:00 AM") : QStringLiteral("11:30 PM"));
        const QString storePath = dir.filePath(QStringLiteral("bin/dovr2.ini"));
        writeTestFile(storePath, store.toUtf8());
        const QStringList events = storedEvents(storePath);
        QCOMPARE(events.size(), 27);

        QProcess program;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), dir.filePath(QStringLiteral("config")));
        program.setProcessEnvironment(environment);
        program.start(executable, {});
        QVERIFY(program.waitForStarted());
        // A couple of ticks of the refresh.
        QVERIFY(!program.waitForFinished(2500));

        program.terminate(); // SIGTERM
        QVERIFY(program.waitForFinished(30000));
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        QCOMPARE(program.exitCode(), 0);
        // No handler let an exception through to the application's backstop.
        const QByteArray errors = program.readAllStandardError();
        QVERIFY2(!errors.contains(Application::unguardedHandlerMessage), errors.constData());
        QCOMPARE(storedEvents(storePath), events);
        // Written at the end, not merely left alone: the store had no options before.
        QVERIFY(IniFile(storePath).ValueExists(QStringLiteral("Startup"), QStringLiteral("Cycle")));
    }
};

QTEST_GUILESS_MAIN(tst_dovrel)
#include "tst_dovrel.moc"
