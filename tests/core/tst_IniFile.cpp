/*
 * Pins down how an IniFile reads damaged, foreign and hand-written stores and how commit()
 * replaces the file on disk. A typical test puts bytes or values into a store, commits, and then
 * looks at the raw file or at a second IniFile opened on the same path, so nothing is taken from
 * the first object's memory. Disk failures are provoked by guard objects in a narrow inner scope;
 * the refusal message is carried out of that scope and compared only after the guard has restored
 * the process-wide state.
 */
#include "core/Exceptions.h"
#include "core/IniFile.h"
#include "core/StoredFile.h"
#include "support/TestFiles.h"
#include "support/TestSandbox.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>
#include <QTest>

#include <cerrno>
#include <csignal>
#include <sys/resource.h>
#include <unistd.h>

namespace {

// Lets no file of this process grow beyond `bytes`, as a full disk would; undone on destruction.
class FileSizeLimit {
public:
    // The signal is ignored before the limit drops, because SIGXFSZ ends the process by default;
    // when it is ignored, an oversized write just fails with EFBIG. Only the soft limit is
    // lowered: an ordinary process may raise it again up to the hard limit, but could not win back
    // a lowered hard limit.
    explicit FileSizeLimit(rlim_t bytes)
    {
        getrlimit(RLIMIT_FSIZE, &m_saved);
        m_savedHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = m_saved;
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    // Lifts the limit first and restores the signal handler second, so there is no moment in which
    // an oversized write could meet the old handler and end the process.
    ~FileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &m_saved);
        std::signal(SIGXFSZ, m_savedHandler);
    }
    FileSizeLimit(const FileSizeLimit &) = delete;
    FileSizeLimit &operator=(const FileSizeLimit &) = delete;

private:
    rlimit m_saved{};
    void (*m_savedHandler)(int) = nullptr;
};

// The message with which commit() refuses the write; empty when the write is done.
QString refusalOf(IniFile &store)
{
    try {
        store.commit();
    } catch (const EIniFileException &error) {
        return error.message();
    }
    return QString();
}

// `text` in UTF-16 with a byte-order mark, as Windows' Notepad saves it.
QByteArray utf16WithBom(const QString &text, bool bigEndian)
{
    QByteArray bytes = bigEndian ? QByteArray("\xFE\xFF") : QByteArray("\xFF\xFE");
    // A QChar is one UTF-16 code unit, so a character beyond U+FFFF is written as its two
    // surrogates in turn. For 東, U+6771, the little-endian bytes are 71 67 and the big-endian ones
    // 67 71.
    for (const QChar c : text) {
        const char high = static_cast<char>(c.unicode() >> 8);
        const char low = static_cast<char>(c.unicode() & 0xFF);
        bytes.append(bigEndian ? high : low).append(bigEndian ? low : high);
    }
    return bytes;
}

// Makes the disk sync with this number (1 the new file's data, 2 its folder after the rename) fail
// with this error (EIO as a failing disk, EINVAL as a file system that cannot sync a folder); undone
// on destruction.
class FailingDiskSync {
public:
    // The counter is reset before the hook goes in, so calls are numbered from 1 for each guard.
    // The hook is a plain function and can reach only static state, which means that two guards
    // must not be alive at the same time.
    explicit FailingDiskSync(int failingCall, int error = EIO)
    {
        s_failingCall = failingCall;
        s_error = error;
        s_calls = 0;
        setDiskSyncForTesting(&sync);
    }
    ~FailingDiskSync() { setDiskSyncForTesting(nullptr); }
    FailingDiskSync(const FailingDiskSync &) = delete;
    FailingDiskSync &operator=(const FailingDiskSync &) = delete;

private:
    // Syncs other than the chosen one go to the real fsync(). The chosen one does nothing but
    // report failure the way fsync() does, -1 with the reason in errno.
    static int sync(int fd)
    {
        if (++s_calls != s_failingCall)
            return ::fsync(fd);
        errno = s_error;
        return -1;
    }
    static inline int s_failingCall = 0;
    static inline int s_error = 0;
    static inline int s_calls = 0;
};

} // namespace

// QTest calls init() and cleanup() around each data row, not just around each function, and
// cleanup() also after a failure. So each row gets a new TestSandbox; absentAndEmptyKeys() relies
// on finding no dovr2.ini in it.
class tst_IniFile : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init() { m_sandbox = std::make_unique<TestSandbox>(); }
    void cleanup() { m_sandbox.reset(); }

    void valueRoundTrip_data();
    void valueRoundTrip();
    void ordinaryValuesAreWrittenPlainly();
    void namesIgnoreCase();
    void newFileKeepsWrittenOrder();
    void existingEntriesKeepTheirPlace();
    void absentAndEmptyKeys();
    void readInteger_data();
    void readInteger();
    void readBool_data();
    void readBool();
    void handWrittenFile();
    void oldWindowsCodePageFile();
    void textForms_data();
    void textForms();
    void damagedFile_data();
    void damagedFile();
    void uncommittedWritesNeverReachTheDisk();
    void readOnlyFolderRefusesTheWrite();
    void missingFolderRefusesTheWrite();
    void fullDiskLeavesTheOldFileWhole();
    void failedDiskSyncRefusesTheWrite_data();
    void failedDiskSyncRefusesTheWrite();
    void aFolderTheFileSystemCannotSyncIsNoFailedWrite();
    void fileBeyondTheSizeLimitIsNeverReplaced();
    void leftoverTemporaryFileIsIgnored();

private:
    QString storePath() const { return m_sandbox->filePath(QStringLiteral("dovr2.ini")); }
    std::unique_ptr<TestSandbox> m_sandbox;
};

void tst_IniFile::valueRoundTrip_data()
{
    QTest::addColumn<QString>("value");
    QTest::newRow("plain description") << QStringLiteral("Dentist appointment");
    QTest::newRow("leading and trailing blanks") << QStringLiteral("  Birthday  ");
    QTest::newRow("only blanks") << QStringLiteral("   ");
    QTest::newRow("tab at the end") << QStringLiteral("x\t");
    QTest::newRow("enclosed in quotes") << QStringLiteral("\"quoted\"");
    QTest::newRow("starts with a quote") << QStringLiteral("\"open");
    QTest::newRow("ends with a quote") << QStringLiteral("close\"");
    QTest::newRow("a single quote") << QStringLiteral("\"");
    QTest::newRow("equals, semicolon, bracket") << QStringLiteral("[a]=b; c=[d");
    QTest::newRow("starts with a semicolon") << QStringLiteral(";not a comment");
    QTest::newRow("non-ASCII letters") << QStringLiteral("Grüße aus Ærøskøbing – 東京 🎉");
    QTest::newRow("path with blanks") << QStringLiteral("/home/ann/My Pictures/sunset beach.bmp");
    // Contains \n, \x41 and \t as plain text. If escapes were also resolved in an unquoted value,
    // this path would come back with a line break, an A and a tab.
    QTest::newRow("backslashes kept as written") << QStringLiteral("C:\\new\\x41\\table.bmp");
    QTest::newRow("backslashes in a quoted value") << QStringLiteral(" C:\\new\\\"x\" ");
    QTest::newRow("line break") << QStringLiteral("first\nsecond");
    QTest::newRow("carriage return and line feed") << QStringLiteral("first\r\nsecond");
    QTest::newRow("other control characters") << QStringLiteral("bell\x07 escape\x1b del\x7f");
    QTest::newRow("empty") << QString();
    QTest::newRow("time text with blanks") << QStringLiteral("09:05   ");
    QTest::newRow("negative day number") << QStringLiteral("-1");
}

void tst_IniFile::valueRoundTrip()
{
    QFETCH(QString, value);
    IniFile writer(storePath());
    writer.WriteString(QStringLiteral("Entry1"), QStringLiteral("Desc"), value);
    // A neighbour right behind the value under test: if a line break or an open quote got through,
    // this key would be damaged or missing.
    writer.WriteString(QStringLiteral("Entry1"), QStringLiteral("After"), QStringLiteral("next"));
    writer.commit();

    const IniFile reader(storePath());
    // The default differs from an empty string, so the empty row passes only if the key is really
    // found.
    QCOMPARE(reader.ReadString(QStringLiteral("Entry1"), QStringLiteral("Desc"), QStringLiteral("absent")), value);
    QCOMPARE(reader.ReadString(QStringLiteral("Entry1"), QStringLiteral("After"), QString()), QStringLiteral("next"));
    // No value may break a line: the section header and exactly two key lines.
    QCOMPARE(fileContents(storePath()).count('\n'), 3);
}

void tst_IniFile::ordinaryValuesAreWrittenPlainly()
{
    IniFile store(storePath());
    store.WriteString(QStringLiteral("Entry1"), QStringLiteral("Desc"), QStringLiteral("Moon landing \"50\""));
    store.WriteInteger(QStringLiteral("Entry1"), QStringLiteral("Date"), -25567);
    store.WriteString(QStringLiteral("Entry1"), QStringLiteral("Time"), QStringLiteral("08:17 PM"));
    store.WriteBool(QStringLiteral("Startup"), QStringLiteral("Run"), true);
    store.WriteBool(QStringLiteral("Startup"), QStringLiteral("Cycle"), false);
    store.WriteString(QStringLiteral("Options"), QStringLiteral("Bitmap"), QString());
    store.commit();

    // Compares the exact bytes: no blanks around the equals sign, booleans as 1 and 0, an empty
    // value as a bare key, and an empty line between sections but not before the first or after
    // the last.
    QCOMPARE(fileContents(storePath()),
             QByteArray("[Entry1]\nDesc=Moon landing \"50\"\nDate=-25567\nTime=08:17 PM\n"
                        "\n[Startup]\nRun=1\nCycle=0\n"
                        "\n[Options]\nBitmap=\n"));
}

void tst_IniFile::namesIgnoreCase()
{
    IniFile store(storePath());
    store.WriteString(QStringLiteral("Lastone"), QStringLiteral("Top"), QStringLiteral("3"));
    store.WriteString(QStringLiteral("LASTONE"), QStringLiteral("top"), QStringLiteral("4"));
    // Read before commit(), so a pending write has to be visible to the store that made it.
    QCOMPARE(store.ReadInteger(QStringLiteral("lastOne"), QStringLiteral("TOP"), 0), 4);
    store.commit();

    // One section and one key, under the names first written.
    QCOMPARE(fileContents(storePath()), QByteArray("[Lastone]\nTop=4\n"));
}

// The keys go in as Desc, Date, Time, which is not alphabetical; a store that kept its keys sorted
// would put Date first.
void tst_IniFile::newFileKeepsWrittenOrder()
{
    IniFile store(storePath());
    for (int n = 1; n <= 3; ++n) {
        const QString section = QStringLiteral("Entry%1").arg(n);
        store.WriteString(section, QStringLiteral("Desc"), QString());
        store.WriteInteger(section, QStringLiteral("Date"), 0);
        store.WriteString(section, QStringLiteral("Time"), QString());
    }
    store.WriteInteger(QStringLiteral("Split"), QStringLiteral("Pos"), 120);
    store.commit();

    QCOMPARE(fileContents(storePath()),
             QByteArray("[Entry1]\nDesc=\nDate=0\nTime=\n"
                        "\n[Entry2]\nDesc=\nDate=0\nTime=\n"
                        "\n[Entry3]\nDesc=\nDate=0\nTime=\n"
                        "\n[Split]\nPos=120\n"));
}

// A changed value stays in its place, a new key goes to the end of its section and a new section
// to the end of the file. The empty line between sections is added although the old file had none.
void tst_IniFile::existingEntriesKeepTheirPlace()
{
    writeTestFile(storePath(), "[Split]\nPos=5\n[Entry1]\nDesc=a\nTime=x\n");
    IniFile store(storePath());
    store.WriteString(QStringLiteral("Entry1"), QStringLiteral("Date"), QStringLiteral("7"));
    store.WriteString(QStringLiteral("Entry1"), QStringLiteral("Desc"), QStringLiteral("b"));
    store.WriteString(QStringLiteral("Options"), QStringLiteral("Bitmap"), QStringLiteral("p"));
    store.WriteInteger(QStringLiteral("split"), QStringLiteral("pos"), 6);
    store.commit();

    QCOMPARE(fileContents(storePath()),
             QByteArray("[Split]\nPos=6\n\n[Entry1]\nDesc=b\nTime=x\nDate=7\n\n[Options]\nBitmap=p\n"));
}

void tst_IniFile::absentAndEmptyKeys()
{
    const IniFile missingFile(storePath());
    QCOMPARE(missingFile.ReadString(QStringLiteral("Entry1"), QStringLiteral("Desc"), QStringLiteral("dflt")),
             QStringLiteral("dflt"));
    QVERIFY(!QFileInfo::exists(storePath()));

    writeTestFile(storePath(), "[Entry1]\nDesc=\nTime=   \n");
    const IniFile store(storePath());
    // A key that is present with nothing or only blanks after the equals sign gives an empty
    // string; the default is for absent keys and sections. Numbers differ: readInteger_data()
    // expects the default for an empty value.
    QCOMPARE(store.ReadString(QStringLiteral("Entry1"), QStringLiteral("Desc"), QStringLiteral("dflt")), QString());
    QCOMPARE(store.ReadString(QStringLiteral("Entry1"), QStringLiteral("Time"), QStringLiteral("dflt")), QString());
    QCOMPARE(store.ReadString(QStringLiteral("Entry1"), QStringLiteral("Date"), QStringLiteral("dflt")),
             QStringLiteral("dflt"));
    QCOMPARE(store.ReadString(QStringLiteral("Entry2"), QStringLiteral("Desc"), QStringLiteral("dflt")),
             QStringLiteral("dflt"));
}

void tst_IniFile::readInteger_data()
{
    QTest::addColumn<QByteArray>("stored");
    QTest::addColumn<int>("expected");
    QTest::newRow("decimal") << QByteArray("Run=5") << 5;
    QTest::newRow("negative") << QByteArray("Run=-25567") << -25567;
    QTest::newRow("0x prefix") << QByteArray("Run=0x1") << 1;
    QTest::newRow("dollar prefix") << QByteArray("Run=$1F") << 31;
    QTest::newRow("blanks around") << QByteArray("Run =  12  ") << 12;
    QTest::newRow("word gives the default") << QByteArray("Run=abc") << 99;
    QTest::newRow("trailing letters give the default") << QByteArray("Run=12abc") << 99;
    QTest::newRow("empty gives the default") << QByteArray("Run=") << 99;
    QTest::newRow("beyond 32 bits gives the default") << QByteArray("Run=2147483648") << 99;
    // Written as a subtraction because 2147483648 does not fit an int; the literal -2147483648
    // would have a wider type than the column.
    QTest::newRow("smallest 32-bit number") << QByteArray("Run=-2147483648") << -2147483647 - 1;
    QTest::newRow("absent gives the default") << QByteArray("Cycle=1") << 99;
}

void tst_IniFile::readInteger()
{
    QFETCH(QByteArray, stored);
    QFETCH(int, expected);
    writeTestFile(storePath(), "[Startup]\n" + stored + "\n");
    QCOMPARE(IniFile(storePath()).ReadInteger(QStringLiteral("Startup"), QStringLiteral("Run"), 99), expected);
}

// The value is taken as a number, in the same decimal and prefixed forms that ReadInteger()
// accepts, and a number other than 0 counts as true. Text that is no number gives the default.
void tst_IniFile::readBool_data()
{
    QTest::addColumn<QByteArray>("stored");
    QTest::addColumn<bool>("defaultValue");
    QTest::addColumn<bool>("expected");
    QTest::newRow("1 is true") << QByteArray("Run=1") << false << true;
    QTest::newRow("0 is false") << QByteArray("Run=0") << true << false;
    QTest::newRow("5 is true") << QByteArray("Run=5") << false << true;
    QTest::newRow("0x1 is true") << QByteArray("Run=0x1") << false << true;
    QTest::newRow("$0 is false") << QByteArray("Run=$0") << true << false;
    QTest::newRow("word gives default false") << QByteArray("Run=abc") << false << false;
    QTest::newRow("word gives default true") << QByteArray("Run=yes") << true << true;
    QTest::newRow("absent gives the default") << QByteArray("") << true << true;
}

void tst_IniFile::readBool()
{
    QFETCH(QByteArray, stored);
    QFETCH(bool, defaultValue);
    QFETCH(bool, expected);
    writeTestFile(storePath(), "[Startup]\n" + stored + "\n");
    QCOMPARE(IniFile(storePath()).ReadBool(QStringLiteral("Startup"), QStringLiteral("Run"), defaultValue), expected);
}

// Blanks around section names, keys and bare values are dropped, quotes keep inner blanks, and a
// value may itself contain an equals sign because the first one splits the line. Date, which
// follows the unclosed [Entry1, still belongs to Entry1, and of the two Desc lines the first wins.
void tst_IniFile::handWrittenFile()
{
    writeTestFile(storePath(),
              "\xEF\xBB\xBF"
              "Orphan=before any section\r\n"
              "; a comment\r\n"
              "  [ Entry1 ]  \r\n"
              "  Desc  =  Summer holiday  \r\n"
              "Time=\"  10:00 AM \"\r\n"
              "no equals sign here\r\n"
              "=value without a key\r\n"
              "[Entry1\r\n"
              "Date=45000\r\n"
              "Desc=second one loses\r\n"
              "[Options]\r\n"
              "Bitmap=/tmp/a=b.bmp\r\n");
    const IniFile store(storePath());
    QCOMPARE(store.ReadString(QStringLiteral("Entry1"), QStringLiteral("Desc"), {}), QStringLiteral("Summer holiday"));
    QCOMPARE(store.ReadString(QStringLiteral("Entry1"), QStringLiteral("Time"), {}), QStringLiteral("  10:00 AM "));
    QCOMPARE(store.ReadInteger(QStringLiteral("Entry1"), QStringLiteral("Date"), 0), 45000);
    QCOMPARE(store.ReadString(QStringLiteral("Options"), QStringLiteral("Bitmap"), {}), QStringLiteral("/tmp/a=b.bmp"));
    // Keys ahead of the first header are dropped, not filed under a section with an empty name.
    QCOMPARE(store.ReadString(QString(), QStringLiteral("Orphan"), QStringLiteral("none")), QStringLiteral("none"));
    QCOMPARE(store.ReadString(QStringLiteral("Entry1"), QStringLiteral("no equals sign here"), QStringLiteral("none")),
             QStringLiteral("none"));
}

void tst_IniFile::oldWindowsCodePageFile()
{
    // The literal is split before the e because a hex escape takes every hex digit that follows,
    // and e is one. FC DF is not valid UTF-8, so the line is read as Windows-1252.
    writeTestFile(storePath(), "[Entry1]\nDesc=Gr\xFC\xDF" "e\n");
    QCOMPARE(IniFile(storePath()).ReadString(QStringLiteral("Entry1"), QStringLiteral("Desc"), {}),
             QStringLiteral("Grüße"));

    // One stray byte does not garble the lines that are UTF-8.
    writeTestFile(storePath(), "[Entry1]\nDesc=Caf\xC3\xA9\n[Entry2]\nDesc=\xFF\n");
    const IniFile mixed(storePath());
    QCOMPARE(mixed.ReadString(QStringLiteral("Entry1"), QStringLiteral("Desc"), {}), QStringLiteral("Café"));
    QCOMPARE(mixed.ReadString(QStringLiteral("Entry2"), QStringLiteral("Desc"), {}), QStringLiteral("ÿ"));
}

void tst_IniFile::textForms_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    const QString text = QStringLiteral("[Entry1]\r\nDesc=Grüße aus 東京 🎉\r\n[Entry2]\r\nDesc=b\r\n");
    QTest::newRow("UTF-8 with a byte-order mark")
        << "\xEF\xBB\xBF" + text.toUtf8() << QStringLiteral("Grüße aus 東京 🎉") << QStringLiteral("b");
    QTest::newRow("UTF-16 LE with a byte-order mark")
        << utf16WithBom(text, false) << QStringLiteral("Grüße aus 東京 🎉") << QStringLiteral("b");
    QTest::newRow("UTF-16 BE with a byte-order mark")
        << utf16WithBom(text, true) << QStringLiteral("Grüße aus 東京 🎉") << QStringLiteral("b");
    QTest::newRow("UTF-16 with bare CR line ends")
        << utf16WithBom(QStringLiteral("[Entry1]\rDesc=a\r[Entry2]\rDesc=b"), false) << QStringLiteral("a")
        << QStringLiteral("b");
    QTest::newRow("bare CR line ends") << QByteArray("[Entry1]\rDesc=a\r[Entry2]\rDesc=b\r") << QStringLiteral("a")
                                       << QStringLiteral("b");
    QTest::newRow("mixed line ends") << QByteArray("\r\n[Entry1]\r\n\rDesc=a\n\n[Entry2]\rDesc=b")
                                     << QStringLiteral("a") << QStringLiteral("b");
    QTest::newRow("Windows-1252 text") << QByteArray("[Entry1]\nDesc=\x93Quote\x94 \x96 it\x92s \x80 5\x85\n"
                                                     "[Entry2]\nDesc=Caf\xE9\n")
                                       << QStringLiteral("“Quote” – it’s € 5…") << QStringLiteral("Café");
    // Windows-1252 assigns no character to these five bytes; each becomes the control character of
    // the same number, 81 giving U+0081, so the text survives being written back.
    QTest::newRow("bytes Windows-1252 leaves undefined") << QByteArray("[Entry1]\nDesc=\x81\x8D\x8F\x90\x9D\n"
                                                                       "[Entry2]\nDesc=\x9F\x8A\n")
                                                         << QStringLiteral("\u0081\u008D\u008F\u0090\u009D")
                                                         << QStringLiteral("ŸŠ");
    // C3 opens a two-byte UTF-8 sequence that the line end cuts off, so that line falls back to
    // Windows-1252 as a whole, while the line with C3 A9 is still read as UTF-8. The choice is
    // made line by line.
    QTest::newRow("UTF-8 line beside a Windows-1252 line")
        << QByteArray("[Entry1]\nDesc=Caf\xC3\xA9\n[Entry2]\nDesc=\x80\xC3\n") << QStringLiteral("Café")
        << QStringLiteral("€Ã");
    // About 11.1 million bytes of comments come before Entry1 and another 1.2 million before
    // Entry2, so largestStoredFile must stay above roughly 12.3 million bytes for this row to be
    // read.
    QTest::newRow("values behind a large junk section")
        << QByteArray("; junk that an old tool left behind\r\n").repeated(300000) + "[Entry1]\r\nDesc=a\r\n"
               + QByteArray("; more junk\n").repeated(100000) + "[Entry2]\nDesc=b\n"
        << QStringLiteral("a") << QStringLiteral("b");
}

void tst_IniFile::textForms()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, first);
    QFETCH(QString, second);
    writeTestFile(storePath(), bytes);
    const auto checkValues = [&] {
        const IniFile store(storePath());
        QCOMPARE(store.ReadString(QStringLiteral("Entry1"), QStringLiteral("Desc"), QStringLiteral("absent")), first);
        QCOMPARE(store.ReadString(QStringLiteral("Entry2"), QStringLiteral("Desc"), QStringLiteral("absent")), second);
    };
    checkValues();

    // Written back, the store is plain UTF-8 with LF line ends, and its text has not changed.
    IniFile(storePath()).commit();
    const QByteArray written = fileContents(storePath());
    // ConvertInitialBom keeps a leading byte-order mark in the text, where the decoder would
    // otherwise drop it and the startsWith() check could not see it. Stateless makes a sequence
    // cut off at the end an error instead of something to be continued.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
    const QString writtenText = utf8(written);
    QVERIFY(!utf8.hasError());
    QVERIFY(!writtenText.startsWith(QChar(0xFEFF)));
    QVERIFY(!written.contains('\r'));
    checkValues();
}

void tst_IniFile::damagedFile_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QByteArray binary;
    // 7919 is odd, so its multiples modulo 256 run through every byte value before repeating: the
    // 4096 bytes hold each value 16 times, in a scrambled order that is the same in each run.
    for (int i = 0; i < 4096; ++i)
        binary += static_cast<char>((i * 7919) % 256);
    QTest::newRow("binary bytes") << binary;
    // The length is given because a constructor without it would stop at the NUL; the lines have 9
    // + 9 + 7 = 25 bytes.
    QTest::newRow("NUL bytes inside a value") << QByteArray("[Entry1]\nDesc=a\0b\nDate=3\n", 25);
    QTest::newRow("huge file of one line") << QByteArray("[Entry1]\nDesc=") + QByteArray(9 * 1024 * 1024, 'x');
    QTest::newRow("many repeated sections") << QByteArray("[Entry1]\nDate=3\n").repeated(20000);
    QByteArray distinct;
    for (int n = 0; n < 50000; ++n)
        distinct += "[Entry" + QByteArray::number(n) + "]\nKey" + QByteArray::number(n) + "=3\n";
    QTest::newRow("many distinct sections") << distinct;
    QTest::newRow("unterminated quote and escapes") << QByteArray("[Entry1]\nDesc=\"abc\\\nTime=\"\\x4\"\nDate=3\n");
}

void tst_IniFile::damagedFile()
{
    QFETCH(QByteArray, bytes);
    writeTestFile(storePath(), bytes);
    IniFile store(storePath());
    // The results are not checked: how much can be read from damaged bytes is left open, but
    // reading must neither throw nor crash.
    store.ReadString(QStringLiteral("Entry1"), QStringLiteral("Desc"), {});
    store.ReadInteger(QStringLiteral("Entry1"), QStringLiteral("Date"), 0);
    // Whatever was readable, the store can be written again and then reads back what was written.
    store.WriteString(QStringLiteral("Entry1"), QStringLiteral("Desc"), QStringLiteral("fresh"));
    store.commit();
    QCOMPARE(IniFile(storePath()).ReadString(QStringLiteral("Entry1"), QStringLiteral("Desc"), {}),
             QStringLiteral("fresh"));
}

void tst_IniFile::uncommittedWritesNeverReachTheDisk()
{
    {
        // The inner scope destroys the store before the check, which shows that the destructor
        // does not commit.
        IniFile store(storePath());
        store.WriteString(QStringLiteral("Entry1"), QStringLiteral("Desc"), QStringLiteral("lost"));
    }
    QVERIFY(!QFileInfo::exists(storePath()));
}

void tst_IniFile::readOnlyFolderRefusesTheWrite()
{
    if (geteuid() == 0)
        QSKIP("The super-user may write into a read-only folder.");
    writeTestFile(storePath(), "[Entry1]\nDesc=old\n");
    // Without write permission on the folder no file can be created or renamed in it, though
    // dovr2.ini itself remains writable. The refusal therefore also shows that commit() does not
    // fall back to overwriting in place.
    QFile::setPermissions(m_sandbox->executableFolder(), QFile::ReadOwner | QFile::ExeOwner);

    IniFile store(storePath());
    store.WriteString(QStringLiteral("Entry1"), QStringLiteral("Desc"), QStringLiteral("new"));
    QString message;
    try {
        store.commit();
    } catch (const EIniFileException &error) {
        message = error.message();
    }
    // Has to come before the comparisons: a failed QCOMPARE returns at once and would leave the
    // folder read-only when the sandbox is torn down.
    QFile::setPermissions(m_sandbox->executableFolder(),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QCOMPARE(message, QStringLiteral("Unable to write to ") + storePath());
    QCOMPARE(fileContents(storePath()), QByteArray("[Entry1]\nDesc=old\n"));
}

// Opening a store in a folder that does not exist is no error; only commit() refuses, and its
// message names the store's own path.
void tst_IniFile::missingFolderRefusesTheWrite()
{
    const QString path = m_sandbox->executableFolder() + QStringLiteral("/gone/dovr2.ini");
    IniFile store(path);
    store.WriteString(QStringLiteral("Entry1"), QStringLiteral("Desc"), QStringLiteral("new"));
    try {
        store.commit();
        QFAIL("commit() reported success");
    } catch (const EIniFileException &error) {
        QCOMPARE(error.message(), QStringLiteral("Unable to write to ") + path);
    }
}

void tst_IniFile::fullDiskLeavesTheOldFileWhole()
{
    const QByteArray old = "[Entry1]\nDesc=old\n";
    writeTestFile(storePath(), old);
    IniFile store(storePath());
    // The new text takes 900 bytes, 33 of them for [Entry1] and its Desc line, so it runs into the
    // limit of 64 set below, while the old file of 18 bytes lies under it.
    for (int n = 1; n <= 26; ++n)
        store.WriteString(QStringLiteral("Entry%1").arg(n), QStringLiteral("Desc"), QStringLiteral("a long description"));

    QString message;
    {
        const FileSizeLimit fullDisk(64);
        message = refusalOf(store);
    }
    QCOMPARE(message, QStringLiteral("Unable to write to ") + storePath());
    QCOMPARE(fileContents(storePath()), old);
    QCOMPARE(QDir(m_sandbox->executableFolder()).entryList(QDir::Files), QStringList{QStringLiteral("dovr2.ini")});
}

void tst_IniFile::failedDiskSyncRefusesTheWrite_data()
{
    QTest::addColumn<int>("failingCall");
    QTest::addColumn<QByteArray>("left");
    QTest::newRow("the new file's data: the old file stays") << 1 << QByteArray("[Entry1]\nDesc=old\n");
    // A refusal after the rename does not mean that the old contents are still there: the new file
    // is already in place, and only its survival of a crash is uncertain. A caller can conclude
    // from the message only that the write is not assured.
    QTest::newRow("the folder after the rename: the new file is whole") << 2 << QByteArray("[Entry1]\nDesc=new\n");
}

void tst_IniFile::failedDiskSyncRefusesTheWrite()
{
    QFETCH(int, failingCall);
    QFETCH(QByteArray, left);
    writeTestFile(storePath(), "[Entry1]\nDesc=old\n");
    IniFile store(storePath());
    store.WriteString(QStringLiteral("Entry1"), QStringLiteral("Desc"), QStringLiteral("new"));

    QString message;
    {
        const FailingDiskSync failingDisk(failingCall);
        message = refusalOf(store);
    }
    QCOMPARE(message, QStringLiteral("Unable to write to ") + storePath());
    QCOMPARE(fileContents(storePath()), left);
    QCOMPARE(QDir(m_sandbox->executableFolder()).entryList(QDir::Files), QStringList{QStringLiteral("dovr2.ini")});
}

// EINVAL for a folder means that the file system offers no such sync, so commit() treats the write
// as done; EIO at the same call is a refusal in failedDiskSyncRefusesTheWrite().
void tst_IniFile::aFolderTheFileSystemCannotSyncIsNoFailedWrite()
{
    IniFile store(storePath());
    store.WriteString(QStringLiteral("Entry1"), QStringLiteral("Desc"), QStringLiteral("new"));
    {
        const FailingDiskSync folderNotSyncable(2, EINVAL);
        QCOMPARE(refusalOf(store), QString());
    }
    QCOMPARE(fileContents(storePath()), QByteArray("[Entry1]\nDesc=new\n"));
}

void tst_IniFile::fileBeyondTheSizeLimitIsNeverReplaced()
{
    // A sparse file: as large as the limit and one byte more, without filling the disk.
    const QByteArray start = "[Entry1]\nDesc=old\n";
    writeTestFile(storePath(), start);
    QVERIFY(QFile::resize(storePath(), largestStoredFile + 1));

    IniFile store(storePath());
    QCOMPARE(store.ReadString(QStringLiteral("Entry1"), QStringLiteral("Desc"), QStringLiteral("unread")),
             QStringLiteral("unread"));
    store.WriteString(QStringLiteral("Entry1"), QStringLiteral("Desc"), QStringLiteral("new"));
    // The old contents were never loaded, as the default returned above shows, so writing would
    // replace them with the one new value; commit() must refuse.
    QCOMPARE(refusalOf(store), QStringLiteral("Unable to write to ") + storePath());
    QFile file(storePath());
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.size(), largestStoredFile + 1);
    QCOMPARE(file.read(start.size()), start);
}

void tst_IniFile::leftoverTemporaryFileIsIgnored()
{
    // What a write cut off between the temporary file and the rename leaves behind.
    writeTestFile(storePath(), "[Entry1]\nDesc=old\n");
    // The name is the store's own plus a suffix, so the store must open exactly dovr2.ini and not
    // pick up a neighbour, and the leftover must not hinder a later commit(). What becomes of the
    // leftover itself is not checked.
    writeTestFile(storePath() + QStringLiteral(".Xy12Ab"), "[Entry1]\nDesc=half wri");

    IniFile store(storePath());
    QCOMPARE(store.ReadString(QStringLiteral("Entry1"), QStringLiteral("Desc"), {}), QStringLiteral("old"));
    store.WriteString(QStringLiteral("Entry1"), QStringLiteral("Desc"), QStringLiteral("new"));
    store.commit();
    QCOMPARE(IniFile(storePath()).ReadString(QStringLiteral("Entry1"), QStringLiteral("Desc"), {}),
             QStringLiteral("new"));
}

QTEST_GUILESS_MAIN(tst_IniFile)
#include "tst_IniFile.moc"
