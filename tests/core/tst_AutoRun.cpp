/*
 * Tests AutoRun against real files in a sandboxed configuration folder: where the desktop entry
 * lies, what it says, when it is written and when it is removed. Each test builds an AutoRun for
 * the same title, switches it and compares the file's bytes with those entryFor() puts together.
 * The sandbox is replaced around each test and each data row, so no entry carries over from one to
 * the next.
 */
#include "core/AutoRun.h"
#include "core/ExecutableLocation.h"
#include "support/TestFiles.h"
#include "support/TestSandbox.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>

namespace {

// The complete text expected in the file, so a missing, added or reordered line fails the
// comparison too.
QByteArray entryFor(const QByteArray &execLine)
{
    return "[Desktop Entry]\nType=Application\nName=Dovrel!\nExec=" + execLine + "\n";
}

} // namespace

class tst_AutoRun : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init() { m_sandbox = std::make_unique<TestSandbox>(); }
    // Destroys the old sandbox before init() builds the next one; assigning over it would have two
    // alive at once.
    void cleanup() { m_sandbox.reset(); }

    void entryLivesInTheAutostartFolder();
    void switchingOnAndOff();
    void matchingEntryIsNotRewritten();
    void differingEntryIsReplaced();
    void executablePathIsQuoted_data();
    void executablePathIsQuoted();

private:
    // Works out the expected path without asking AutoRun, so that the tests do not merely compare
    // its answer with itself.
    QString entryPath() const { return m_sandbox->configHome() + QStringLiteral("/autostart/Dovrel!.desktop"); }
    std::unique_ptr<TestSandbox> m_sandbox;
};

void tst_AutoRun::entryLivesInTheAutostartFolder()
{
    QCOMPARE(AutoRun(QStringLiteral("Dovrel!")).entryPath(), entryPath());
}

void tst_AutoRun::switchingOnAndOff()
{
    AutoRun autoRun(QStringLiteral("Dovrel!"));
    QVERIFY(!autoRun.autoRun());

    // Switching off when there is no entry must neither fail nor leave a file behind.
    autoRun.setAutoRun(false);
    QVERIFY(!QFileInfo::exists(entryPath()));

    autoRun.setAutoRun(true);
    QVERIFY(autoRun.autoRun());
    QCOMPARE(fileContents(entryPath()), entryFor("\"" + m_sandbox->executableFolder().toUtf8() + "/dovrel\" /autorun"));
    // The entry must be the only file in the folder, so a temporary file left from writing would
    // show here.
    QCOMPARE(QDir(m_sandbox->configHome() + QStringLiteral("/autostart")).entryList(QDir::Files),
             QStringList{QStringLiteral("Dovrel!.desktop")});

    autoRun.setAutoRun(false);
    QVERIFY(!autoRun.autoRun());
    QVERIFY(!QFileInfo::exists(entryPath()));
}

void tst_AutoRun::matchingEntryIsNotRewritten()
{
    AutoRun autoRun(QStringLiteral("Dovrel!"));
    autoRun.setAutoRun(true);
    // A time far in the past, which a rewrite would replace with the present one.
    const QDateTime longAgo(QDate(2001, 2, 3), QTime(4, 5, 6), Qt::UTC);
    {
        QFile entry(entryPath());
        QVERIFY(entry.open(QIODevice::ReadWrite));
        QVERIFY(entry.setFileTime(longAgo, QFileDevice::FileModificationTime));
    }
    // Holds the file's metadata change time. It is read after setFileTime(), which changes it as
    // well, and it catches a rewrite that put the old modification time back.
    const auto inode = QFileInfo(entryPath()).fileTime(QFileDevice::FileMetadataChangeTime);

    autoRun.setAutoRun(true);
    QCOMPARE(QFileInfo(entryPath()).lastModified().toUTC(), longAgo);
    QCOMPARE(QFileInfo(entryPath()).fileTime(QFileDevice::FileMetadataChangeTime), inode);
}

void tst_AutoRun::differingEntryIsReplaced()
{
    // An entry left by a copy of the program that has since moved.
    writeTestFile(entryPath(), entryFor("\"/old/place/dovrel\" /autorun"));
    AutoRun autoRun(QStringLiteral("Dovrel!"));
    // An entry under the right title that starts another path counts as switched off.
    QVERIFY(!autoRun.autoRun());
    autoRun.setAutoRun(true);
    QVERIFY(autoRun.autoRun());
    QVERIFY(fileContents(entryPath()).contains(m_sandbox->executableFolder().toUtf8()));

    // Switching off removes whatever entry is there under the title.
    writeTestFile(entryPath(), "anything");
    autoRun.setAutoRun(false);
    QVERIFY(!QFileInfo::exists(entryPath()));
}

void tst_AutoRun::executablePathIsQuoted_data()
{
    QTest::addColumn<QString>("executable");
    QTest::addColumn<QByteArray>("execLine");
    QTest::newRow("plain path") << QStringLiteral("/usr/bin/dovrel") << QByteArray("\"/usr/bin/dovrel\" /autorun");
    QTest::newRow("path with blanks") << QStringLiteral("/home/ann/My Programs/dovrel")
                                      << QByteArray("\"/home/ann/My Programs/dovrel\" /autorun");
    // Two layers of escaping add up. Inside the quoted argument each of these characters gets a
    // backslash, and the entry's string value then doubles that backslash, so the file holds two
    // before each character.
    QTest::newRow("quote, backtick and dollar") << QStringLiteral("/opt/\"a\" `b` $c/dovrel")
                                                << QByteArray("\"/opt/\\\\\"a\\\\\" \\\\`b\\\\` \\\\$c/dovrel\" /autorun");
    // The same two layers turn one backslash into two and then four; the C++ literal doubles them
    // once more to eight.
    QTest::newRow("backslash") << QStringLiteral("/opt/a\\b/dovrel") << QByteArray("\"/opt/a\\\\\\\\b/dovrel\" /autorun");
    // A percent sign begins a field code in an Exec line, so a literal one is doubled.
    QTest::newRow("percent sign") << QStringLiteral("/opt/100%/dovrel") << QByteArray("\"/opt/100%%/dovrel\" /autorun");
    // The expected bytes are the UTF-8 form of the letter, whatever the encoding of the system
    // locale.
    QTest::newRow("non-ASCII letters") << QStringLiteral("/home/jörg/Programme/dovrel")
                                       << QByteArray("\"/home/j\xC3\xB6rg/Programme/dovrel\" /autorun");
}

void tst_AutoRun::executablePathIsQuoted()
{
    QFETCH(QString, executable);
    QFETCH(QByteArray, execLine);
    // Has to come after init(), whose new sandbox brings its own executable path, and before the
    // entry is written.
    ExecutableLocation::setFilePathForTesting(executable);
    AutoRun autoRun(QStringLiteral("Dovrel!"));
    autoRun.setAutoRun(true);
    QCOMPARE(fileContents(entryPath()), entryFor(execLine));
    // The escaped entry must also be recognised when read back, or the setting would look switched
    // off right after being switched on.
    QVERIFY(autoRun.autoRun());
}

// Runs on a QCoreApplication, so the tests need no display.
QTEST_GUILESS_MAIN(tst_AutoRun)
#include "tst_AutoRun.moc"
