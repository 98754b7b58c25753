/*
 * Tests a registry-like store that keeps keys and values in a REGEDIT4 text file, the hive. Tests
 * prepare the file as raw bytes or through RegIniFile, then check both what an object reads back
 * and what the file holds. A second object is often opened on the same key, so that the value must
 * come from disk and not from the writer's memory. Failures are compared by the message of
 * ERegistryException. The tests share no hive, because each run gets its own sandbox.
 */
#include "core/Exceptions.h"
#include "core/RegIniFile.h"
#include "core/StoredFile.h"
#include "support/TestFiles.h"
#include "support/TestSandbox.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTest>

#include <cerrno>

namespace {

// The path leaves out the root; in the hive it appears below HKEY_CURRENT_USER.
const QString dovrelKey = QStringLiteral("Software\\Halvenor Corporation\\Dovrel");

QByteArray hiveContents()
{
    return fileContents(RegIniFile::hivePath());
}

// Call this before constructing the RegIniFile under test, as the tests here do, so that the
// object meets these bytes when it opens its key.
void writeHive(const QByteArray &bytes)
{
    writeTestFile(RegIniFile::hivePath(), bytes);
}

// Gives the message of the registry error that the action throws. If nothing is thrown it gives
// "no error", so a comparison with an expected message fails readably. Exceptions of other types
// pass through.
QString errorOf(const std::function<void()> &action)
{
    try {
        action();
    } catch (const ERegistryException &error) {
        return error.message();
    }
    return QStringLiteral("no error");
}

} // namespace

class tst_RegIniFile : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // QTest calls init() and cleanup() around each test function and each data row, so a row never
    // sees the hive of the row before.
    void init() { m_sandbox = std::make_unique<TestSandbox>(); }
    void cleanup() { m_sandbox.reset(); }

    void hiveLivesInTheConfigFolder();
    void openingCreatesTheKeyPath();
    void openingAnExistingKeyLeavesTheHiveAlone();
    void missingSubkeyOrValueGivesTheDefault();
    void stringRoundTrip_data();
    void stringRoundTrip();
    void namesIgnoreCase();
    void valueOfAnotherType_data();
    void valueOfAnotherType();
    void dwordValuesAreWrittenInHex();
    void hiveWrittenByAnotherEditor();
    void damagedHive_data();
    void damagedHive();
    void hugeHiveLoadsQuickly();
    void refusedWrites();
    void failedDiskSyncRefusesTheWrite();
    void hiveBeyondTheSizeLimitIsNeverReplaced();

private:
    // Held by pointer because one test object lives for the whole run, while the sandbox has to be
    // rebuilt for each test.
    std::unique_ptr<TestSandbox> m_sandbox;
};

void tst_RegIniFile::hiveLivesInTheConfigFolder()
{
    QCOMPARE(RegIniFile::hivePath(), m_sandbox->configHome() + QStringLiteral("/Halvenor Corporation/registry.reg"));
}

void tst_RegIniFile::openingCreatesTheKeyPath()
{
    // Asking for the path must not create the file; only opening a key does.
    QVERIFY(!QFileInfo::exists(RegIniFile::hivePath()));
    RegIniFile registry(dovrelKey);
    // Reading from a missing subkey must not create it: the contents expected next end at Dovrel,
    // with no Position header.
    QCOMPARE(registry.ReadString(QStringLiteral("Position"), QStringLiteral("frmMain"), QString()), QString());
    // Every parent gets its own header, outermost first and after a blank line. The root alone
    // gets none.
    QCOMPARE(hiveContents(), QByteArray("REGEDIT4\n"
                                        "\n[HKEY_CURRENT_USER\\Software]\n"
                                        "\n[HKEY_CURRENT_USER\\Software\\Halvenor Corporation]\n"
                                        "\n[HKEY_CURRENT_USER\\Software\\Halvenor Corporation\\Dovrel]\n"));

    registry.WriteString(QStringLiteral("Position"), QStringLiteral("frmMain"), QStringLiteral("0 1 "));
    QVERIFY(hiveContents().endsWith("\n[HKEY_CURRENT_USER\\Software\\Halvenor Corporation\\Dovrel\\Position]\n"
                                    "\"frmMain\"=\"0 1 \"\n"));
}

void tst_RegIniFile::openingAnExistingKeyLeavesTheHiveAlone()
{
    const QByteArray handWritten = "REGEDIT4\n; kept by hand\n[HKEY_CURRENT_USER\\Software\\Halvenor Corporation\\Dovrel]\n";
    writeHive(handWritten);
    // Differs from the stored key in case and has a trailing backslash, but must still find it.
    // Equal bytes afterwards show that the comment line stays and that no headers are added for
    // the parents, which this hive lacks.
    RegIniFile registry(QStringLiteral("software\\HALVENOR corporation\\Dovrel\\"));
    QCOMPARE(hiveContents(), handWritten);
}

void tst_RegIniFile::missingSubkeyOrValueGivesTheDefault()
{
    // Position exists but lacks frmMain, and Elsewhere doesn't exist at all; both lookups must end
    // in the caller's default.
    writeHive("REGEDIT4\n[HKEY_CURRENT_USER\\Software\\Halvenor Corporation\\Dovrel\\Position]\n\"other\"=\"x\"\n");
    const RegIniFile registry(dovrelKey);
    QCOMPARE(registry.ReadString(QStringLiteral("Position"), QStringLiteral("frmMain"), QStringLiteral("dflt")),
             QStringLiteral("dflt"));
    QCOMPARE(registry.ReadString(QStringLiteral("Elsewhere"), QStringLiteral("frmMain"), QStringLiteral("dflt")),
             QStringLiteral("dflt"));
}

void tst_RegIniFile::stringRoundTrip_data()
{
    QTest::addColumn<QString>("value");
    QTest::newRow("placement") << QStringLiteral("0 1 -1 -1 -1 -1 -484 -152 1060 578 ");
    QTest::newRow("empty") << QString();
    // The text ends in a backslash. Written without escaping, it would stand right before the
    // closing quote and escape it.
    QTest::newRow("quotes and backslashes") << QStringLiteral("\"C:\\Program Files\\dovrel.exe\" /autorun\\");
    QTest::newRow("line breaks") << QStringLiteral("one\ntwo\r\nthree");
    // If its line break reached the file as it is, the second line would read as a value of its
    // own.
    QTest::newRow("brackets and equals") << QStringLiteral("[HKEY_CURRENT_USER\\x]\n\"a\"=\"b\"");
    QTest::newRow("non-ASCII letters") << QStringLiteral("Grüße – 東京");
}

void tst_RegIniFile::stringRoundTrip()
{
    QFETCH(QString, value);
    // The temporary object is gone at the end of the statement, so the next one can find the value
    // only in the file.
    RegIniFile(dovrelKey).WriteString(QStringLiteral("Position"), QStringLiteral("frmMain"), value);
    // The default "absent" tells a lost value from a stored empty one. In the count below, the
    // REGEDIT4 line adds one, four keys add two each and the value adds one: 1 + 8 + 1 = 10.
    QCOMPARE(RegIniFile(dovrelKey).ReadString(QStringLiteral("Position"), QStringLiteral("frmMain"), QStringLiteral("absent")),
             value);
    // No value breaks a line: the four key lines with their blank lines, and one value line.
    QCOMPARE(hiveContents().count('\n'), 10);
}

void tst_RegIniFile::namesIgnoreCase()
{
    RegIniFile registry(dovrelKey);
    registry.WriteString(QStringLiteral("Position"), QStringLiteral("frmMain"), QStringLiteral("a"));
    registry.WriteString(QStringLiteral("POSITION"), QStringLiteral("FRMMAIN"), QStringLiteral("b"));
    const RegIniFile reopened(QStringLiteral("SOFTWARE\\halvenor corporation\\dovrel"));
    QCOMPARE(reopened.ReadString(QStringLiteral("position"), QStringLiteral("frmmain"), QString()), QStringLiteral("b"));
    // These searches are case-sensitive, so they also fix which spelling stays in the hive: that
    // of the first write, although the second write changed the data to "b".
    QCOMPARE(hiveContents().count("Position]"), 1);
    QCOMPARE(hiveContents().count("\"frmMain\"=\"b\""), 1);
}

void tst_RegIniFile::valueOfAnotherType_data()
{
    QTest::addColumn<QByteArray>("valueLine");
    QTest::newRow("dword") << QByteArray("\"frmMain\"=dword:0000000a");
    QTest::newRow("binary") << QByteArray("\"frmMain\"=hex:01,02,03");
    QTest::newRow("expandable string") << QByteArray("\"frmMain\"=hex(2):25,00,00,00");
}

void tst_RegIniFile::valueOfAnotherType()
{
    QFETCH(QByteArray, valueLine);
    writeHive("REGEDIT4\n\n[HKEY_CURRENT_USER\\Software\\Halvenor Corporation\\Dovrel\\Position]\n" + valueLine + "\n");
    const RegIniFile registry(dovrelKey);
    // A value that exists with another type is an error, not a reason to return the default.
    QCOMPARE(errorOf([&] { registry.ReadString(QStringLiteral("Position"), QStringLiteral("frmMain"), QString()); }),
             QStringLiteral("Invalid data type for 'frmMain'"));

    // A write puts a string in its place, and the value of another type survives other writes unchanged.
    RegIniFile writer(dovrelKey);
    // Writing a neighbour in the same key changes the hive, so the untouched value line has to
    // come through byte for byte.
    writer.WriteString(QStringLiteral("Position"), QStringLiteral("other"), QStringLiteral("x"));
    QVERIFY(hiveContents().contains(valueLine + "\n"));
    writer.WriteString(QStringLiteral("Position"), QStringLiteral("frmMain"), QStringLiteral("0 1 "));
    QCOMPARE(RegIniFile(dovrelKey).ReadString(QStringLiteral("Position"), QStringLiteral("frmMain"), QString()),
             QStringLiteral("0 1 "));
}

void tst_RegIniFile::dwordValuesAreWrittenInHex()
{
    RegIniFile registry(dovrelKey);
    registry.WriteInteger(QStringLiteral("Position"), QStringLiteral("ten"), 10);
    registry.WriteInteger(QStringLiteral("Position"), QStringLiteral("minusOne"), -1);
    // Eight lowercase digits, padded with zeros: 10 becomes 0000000a, and -1 becomes ffffffff, its
    // 32-bit two's complement. The values stand in the order they were written.
    QVERIFY(hiveContents().endsWith("Position]\n\"ten\"=dword:0000000a\n\"minusOne\"=dword:ffffffff\n"));
}

// The literal is split after \x93 because a hex escape takes in all hex digits that follow and
// would swallow the "1".
void tst_RegIniFile::hiveWrittenByAnotherEditor()
{
    // Bare CR line ends and a Windows-1252 line: read as the event store reads them.
    writeHive("REGEDIT4\r\r[HKEY_CURRENT_USER\\Software\\Halvenor Corporation\\Dovrel\\Position]\r"
              "\"frmMain\"=\"\x93" "1 2\x94\"\r");
    // Bytes 0x93 and 0x94 are curly quotes in Windows-1252 and can't start a UTF-8 character, so
    // they belong to the text and don't end the value.
    QCOMPARE(RegIniFile(dovrelKey).ReadString(QStringLiteral("Position"), QStringLiteral("frmMain"), QString()),
             QStringLiteral("“1 2”"));
}

void tst_RegIniFile::damagedHive_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QByteArray binary;
    // 7919 is odd, so every 256 steps run through all byte values once, line breaks, quotes and
    // brackets included. The data is the same in each run.
    for (int i = 0; i < 4096; ++i)
        binary += static_cast<char>((i * 7919) % 256);
    const QByteArray key = "[HKEY_CURRENT_USER\\Software\\Halvenor Corporation\\Dovrel\\Position]\n";
    QTest::newRow("binary bytes") << binary;
    QTest::newRow("values before any key") << QByteArray("\"frmMain\"=\"1 2 \"\n");
    QTest::newRow("unterminated quote") << key + "\"frmMain\"=\"1 2 \n";
    QTest::newRow("unterminated name") << key + "\"frmMain=\"1 2 \"\n";
    QTest::newRow("text after the closing quote") << key + "\"frmMain\"=\"1 2 \" junk\n";
    QTest::newRow("no equals sign") << key + "\"frmMain\" \"1 2 \"\n";
    QTest::newRow("bad dword digits") << key + "\"frmMain\"=dword:xyz\n";
    QTest::newRow("dword of more than 32 bits") << key + "\"frmMain\"=dword:1234567890\n";
    QTest::newRow("unknown data") << key + "\"frmMain\"=whatever\n";
    QTest::newRow("unclosed key header") << QByteArray("[HKEY_CURRENT_USER\\Software\\Halvenor Corporation\\Dovrel\\Position\n"
                                                       "\"frmMain\"=\"1 2 \"\n");
    // The length is given because the constructor would otherwise stop at the NUL, after 12 of the
    // 17 bytes.
    QTest::newRow("NUL bytes") << key + QByteArray("\"frmMain\"=\"1\0 2\"\n", 17);
}

void tst_RegIniFile::damagedHive()
{
    QFETCH(QByteArray, bytes);
    writeHive(bytes);
    // Neither opening nor reading may throw: a malformed line counts as no value, unlike a
    // well-formed value of another type, which ReadString reports as an error.
    RegIniFile registry(dovrelKey);
    const QString read = registry.ReadString(QStringLiteral("Position"), QStringLiteral("frmMain"), QStringLiteral("absent"));
    // Only text with a NUL in it may come back in place of the default, which leaves room for the
    // NUL row to keep its value.
    QVERIFY2(read == QStringLiteral("absent") || read.contains(QChar(0)), qPrintable(read));

    // Damage must not block later writes; a new object has to find the fresh value in the
    // resulting hive.
    registry.WriteString(QStringLiteral("Position"), QStringLiteral("frmMain"), QStringLiteral("fresh"));
    QCOMPARE(RegIniFile(dovrelKey).ReadString(QStringLiteral("Position"), QStringLiteral("frmMain"), QString()),
             QStringLiteral("fresh"));
}

void tst_RegIniFile::hugeHiveLoadsQuickly()
{
    QByteArray bytes = "REGEDIT4\n";
    for (int n = 0; n < 50000; ++n)
        bytes += "[HKEY_CURRENT_USER\\Junk\\" + QByteArray::number(n) + "]\n\"v" + QByteArray::number(n) + "\"=\"x\"\n";
    writeHive(bytes);
    QElapsedTimer timer;
    timer.start();
    const RegIniFile registry(dovrelKey);
    QCOMPARE(registry.ReadString(QStringLiteral("Position"), QStringLiteral("frmMain"), QStringLiteral("absent")),
             QStringLiteral("absent"));
    // A loose bound in milliseconds, covering the opening and one read. It is meant for growth
    // that gets out of hand: comparing each of 50000 keys with all the others would take 2.5
    // billion steps.
    QVERIFY2(timer.elapsed() < 15000, qPrintable(QString::number(timer.elapsed())));
}

void tst_RegIniFile::refusedWrites()
{
    RegIniFile registry(dovrelKey);
    registry.WriteString(QStringLiteral("Position"), QStringLiteral("frmMain"), QStringLiteral("old"));

    // A folder where the hive file should be: no hive can be written any more.
    QVERIFY(QFile::remove(RegIniFile::hivePath()));
    QVERIFY(QDir().mkpath(RegIniFile::hivePath()));
    QCOMPARE(errorOf([&] { registry.WriteString(QStringLiteral("Position"), QStringLiteral("frmMain"), QStringLiteral("new")); }),
             QStringLiteral("Failed to set data for 'frmMain'"));
    // Position already exists, so the write above fails at the value. Other must be created first,
    // so here the key is what the message names.
    QCOMPARE(errorOf([&] { registry.WriteString(QStringLiteral("Other"), QStringLiteral("frmMain"), QStringLiteral("new")); }),
             QStringLiteral("Failed to create key Other"));
    // The refused writes changed nothing, in the hive or in the object.
    QCOMPARE(registry.ReadString(QStringLiteral("Position"), QStringLiteral("frmMain"), QString()), QStringLiteral("old"));
    QCOMPARE(registry.ReadString(QStringLiteral("Other"), QStringLiteral("frmMain"), QStringLiteral("absent")),
             QStringLiteral("absent"));

    // Opening a key that cannot be persisted does not fail; the first write reports it.
    RegIniFile unwritable(QStringLiteral("Software\\Elsewhere"));
    // The empty subkey name puts the value straight into the opened key. No subkey has to be
    // created, so the error is about the data.
    QCOMPARE(errorOf([&] { unwritable.WriteString(QString(), QStringLiteral("v"), QStringLiteral("x")); }),
             QStringLiteral("Failed to set data for 'v'"));
}

void tst_RegIniFile::failedDiskSyncRefusesTheWrite()
{
    RegIniFile registry(dovrelKey);
    registry.WriteString(QStringLiteral("Position"), QStringLiteral("frmMain"), QStringLiteral("old"));
    const QByteArray old = hiveContents();

    // Fails the way a POSIX sync call does, returning -1 with the reason in errno.
    setDiskSyncForTesting([](int) {
        errno = EIO;
        return -1;
    });
    // The message is kept and compared only after the hook is removed. A failing QCOMPARE returns
    // at once and would leave the failing sync in place for the next test.
    const QString error = errorOf([&] { registry.WriteString(QStringLiteral("Position"), QStringLiteral("frmMain"), QStringLiteral("new")); });
    setDiskSyncForTesting(nullptr);
    QCOMPARE(error, QStringLiteral("Failed to set data for 'frmMain'"));
    QCOMPARE(hiveContents(), old);
    QCOMPARE(registry.ReadString(QStringLiteral("Position"), QStringLiteral("frmMain"), QString()), QStringLiteral("old"));
}

void tst_RegIniFile::hiveBeyondTheSizeLimitIsNeverReplaced()
{
    // A sparse file: as large as the limit and one byte more, without filling the disk.
    const QByteArray start = "REGEDIT4\n\n[HKEY_CURRENT_USER\\Software\\Other]\n\"v\"=\"kept\"\n";
    writeHive(start);
    // The hive now starts with valid text but is one byte too large. Opening a key must still not
    // throw; the first write must.
    QVERIFY(QFile::resize(RegIniFile::hivePath(), largestStoredFile + 1));

    RegIniFile registry(dovrelKey);
    QCOMPARE(errorOf([&] { registry.WriteString(QStringLiteral("Position"), QStringLiteral("frmMain"), QStringLiteral("new")); }),
             QStringLiteral("Failed to create key Position"));
    // Read directly and only as far as the original text, since hiveContents() would load the
    // whole oversized file.
    QFile hive(RegIniFile::hivePath());
    QVERIFY(hive.open(QIODevice::ReadOnly));
    QCOMPARE(hive.size(), largestStoredFile + 1);
    QCOMPARE(hive.read(start.size()), start);
}

QTEST_GUILESS_MAIN(tst_RegIniFile)
#include "tst_RegIniFile.moc"
