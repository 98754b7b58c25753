/*
 * Drives the main window through its life in a sandbox folder and checks what it makes of its
 * store, dovr2.ini, and of an older store, dovr.ini. A typical test writes a store file, opens the
 * window, compares the grid, splitter or options with what the file should give, then closes the
 * window and looks at the file or at a second window. Closing is what writes the list and the
 * settings back, so the file is compared after the close except where a conversion has just
 * changed it at opening. The tests share the fixture's sandbox and window; a store has to be in
 * place before the window opens, because a window already open is not expected to notice it.
 */
#include "MainWindowFixture.h"

#include "core/AutoRun.h"
#include "core/DateFormat.h"
#include "core/DateTime.h"
#include "core/IniFile.h"
#include "support/ModalDriver.h"
#include "support/TestFiles.h"
#include "support/TestSandbox.h"
#include "widgets/Application.h"
#include "widgets/Splitter.h"
#include "widgets/StringGrid.h"
#include "widgets/TileBackground.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTest>

#include <memory>

namespace {

// One entry section as the store holds it.
QString entry(int number, const QString &desc, const QString &date, const QString &time)
{
    // The number is filled in first and the three texts together in one call, so a description
    // that itself holds something like %3 is not taken for a placeholder. No blank line follows
    // the section; a test that compares the whole file adds it.
    return QStringLiteral("[Entry%1]\nDesc=%2\nDate=%3\nTime=%4\n").arg(number).arg(desc, date, time);
}

// Gives the day number as the store writes it, counted from 30 December 1899 as day 0:
// dayText(2024, 3, 15) is "45366". The cast drops a fraction, if there is one, so the text is a
// whole number.
QString dayText(int year, int month, int day)
{
    return QString::number(static_cast<qint32>(EncodeDate(year, month, day)));
}

// Entries 1 to count, each a distinct event "Event nn" on a day of 2024.
QString numberedEntries(int count)
{
    // The loop counter is also the day of January, so count must not go above 31. Entry 7 becomes
    // "Event 07" on 1/7/2024; the two-digit padding gives the names one length.
    QString text;
    for (int n = 1; n <= count; ++n)
        text += entry(n, QStringLiteral("Event %1").arg(n, 2, 10, QLatin1Char('0')), dayText(2024, 1, n),
                      QStringLiteral("10:00 AM"));
    return text;
}

// Event n of numberedEntries() as a row shows it: "description | date | time".
QString numberedEvent(int n)
{
    // The padded number belongs to the name only; the day is filled in without padding, as the
    // grid shows dates. For n = 5 this gives "Event 05 | 1/5/2024 | 10:00 AM". It must stay in
    // step with numberedEntries(), since tests write with one and compare with the other.
    return QStringLiteral("Event %1 | 1/%2/2024 | 10:00 AM").arg(n, 2, 10, QLatin1Char('0')).arg(n);
}

} // namespace

// QObject has to be the first base, as moc requires. The fixture is inherited privately, which
// gives the tests direct use of its window and sandbox. A slot whose name ends in _data supplies
// the rows for the test of the same name, and that test then runs once per row.
class tst_store : public QObject, private MainWindowFixture {
    Q_OBJECT

private:
    // Takes raw bytes, so that stores with broken UTF-8, zero bytes or another encoding reach the
    // window exactly as the row spells them.
    void writeFile(const QString &name, const QByteArray &contents)
    {
        writeTestFile(sandbox->filePath(name), contents);
    }

    // For stores that are plain text: encodes as UTF-8 before writing. Contents in another
    // encoding have to go through writeFile() instead.
    void writeStore(const QString &name, const QString &text) { writeFile(name, text.toUtf8()); }

    // Decodes as UTF-8, the counterpart of writeStore(), so a text written by one compares equal
    // when read by the other if nothing touched the file in between.
    QString readStore(const QString &name) const
    {
        return QString::fromUtf8(fileContents(sandbox->filePath(name)));
    }

    // Creates and shows the window; no box may appear on the way.
    void openWindow()
    {
        // The watch has to exist before the window is made, so that a box shown while the store is
        // being read or converted is seen too. Its list of texts is then compared with an empty
        // one, which puts the text of an unexpected box into the failure message.
        const ModalWatch watch;
        MainWindowFixture::openWindow();
        QCOMPARE(watch.texts(), QStringList());
    }

    // Closes the way a user does, which writes the store, and then destroys the window so that the
    // next openWindow() starts from the file alone.
    void closeWindow()
    {
        // If the close is refused, QVERIFY leaves this helper at once and the window stays alive
        // for cleanup. It leaves only the helper, though: the calling test runs on with a failure
        // recorded.
        QVERIFY(window->close());
        window.reset();
    }

    // One full round trip: the old window writes the store and a new one reads it. What the grid
    // shows afterwards has been through the file.
    void reopenWindow()
    {
        closeWindow();
        openWindow();
    }

    // "row: description | date | time" for each event row that holds any text.
    QStringList gridEvents() const
    {
        // The row number is part of each text, so an event in the wrong row fails the comparison
        // even when its contents are right. Rows without text are left out, which lets an empty
        // list stand for an empty grid.
        QStringList rows;
        // Event rows are counted from 1; row 0 is not looked at. The first three cells are
        // description, date and time, so a row with an empty description but a date still counts,
        // and shows as "1:  | 3/15/2024 | 08:00 AM".
        for (int row = 1; row < window->grid->rows(); ++row) {
            const QStringList cells = window->grid->rowCells(row).mid(0, 3);
            if (!cells.join(QString()).isEmpty())
                rows << QStringLiteral("%1: %2").arg(row).arg(cells.join(QStringLiteral(" | ")));
        }
        return rows;
    }

    // Converted to QImage because images can be compared pixel by pixel with ==, which QPixmap
    // does not offer.
    QImage tileImage() const { return window->EsTile1->bitmap().toImage(); }

private Q_SLOTS:
    void initTestCase() { setUpApplication(); }

    // Runs before each test and each data row, so every one starts with a new sandbox and no store
    // left from the one before.
    void init()
    {
        sandbox = std::make_unique<TestSandbox>();
    }

    // Runs after each test and data row, also after a failed one, which may have left its window
    // open.
    void cleanup() { tearDown(); }

    void firstStartCreatesTheWholeStoreAtClose()
    {
        // Start at logon is switched on beforehand so that the later check means something: with
        // no store, opening has to switch it off, not merely leave it as it was.
        AutoRun(Application::title()).setAutoRun(true);
        openWindow();
        QCOMPARE(gridEvents(), QStringList());
        QCOMPARE(window->grid->row(), 1);
        QCOMPARE(window->grid->topRow(), 1);
        QVERIFY(!window->Runonreboot1->isChecked());
        QVERIFY(!AutoRun(Application::title()).autoRun());
        QVERIFY(!window->Cyclethroughevents1->isChecked());
        QCOMPARE(tileImage(), QPixmap(QStringLiteral(":/backgrounds/initial.bmp")).toImage());

        // Read before closing, since the window is gone afterwards. The starting position follows
        // from the layout, so the expected file takes it from the window rather than from a fixed
        // number.
        const int position = window->Split->position();
        closeWindow();
        QString expected;
        // The store has 26 entry sections although the list has 25 rows; the last one leaves room
        // for an event that has no row. Empty entries are written out with Date=0. The extra line
        // end is the blank line between sections.
        for (int n = 1; n <= 26; ++n)
            expected += entry(n, QString(), QStringLiteral("0"), QString()) + QLatin1Char('\n');
        expected += QStringLiteral("[Split]\nPos=%1\n\n[Lastone]\nTop=1\nLast=1\n\n"
                                   "[Startup]\nRun=0\nCycle=0\n\n[Options]\nBitmap=\n").arg(position);
        QCOMPARE(readStore(QStringLiteral("dovr2.ini")), expected);
    }

    void storedEntriesFillTheRowsFromTheTop_data()
    {
        // Each row gives the raw bytes of a store and the grid texts expected from it. The texts
        // carry row numbers, so they also state that events move up to close the gaps.
        QTest::addColumn<QByteArray>("store");
        QTest::addColumn<QStringList>("rows");
        const QString blank = QStringLiteral("Desc=\nDate=0\nTime=\n");
        QString gaps;
        // Sections 1, 5 and 9 hold events and the six others are present but empty. Reading
        // therefore has to go on past an empty section instead of stopping there, and section 5
        // ends up in row 2, section 9 in row 3.
        for (int n = 1; n <= 9; ++n) {
            if (n == 1 || n == 5 || n == 9)
                gaps += entry(n, QStringLiteral("In %1").arg(n), dayText(2024, 1, n), QStringLiteral("08:00 AM"));
            else
                gaps += QStringLiteral("[Entry%1]\n").arg(n) + blank;
        }
        QTest::newRow("sections 1, 5 and 9 close up")
            << gaps.toUtf8()
            << QStringList{"1: In 1 | 1/1/2024 | 08:00 AM", "2: In 5 | 1/5/2024 | 08:00 AM",
                           "3: In 9 | 1/9/2024 | 08:00 AM"};
        // Each of the first four sections lacks one thing: a day other than 0, a numeric day, the
        // Time key, the Desc key. Only the fifth is complete, so it lands in row 1.
        QTest::newRow("Date 0, Date not a number, no Time, no Desc: skipped")
            << (entry(1, "Zero", "0", "08:00 AM") + entry(2, "Word", "soon", "08:00 AM")
                + "[Entry3]\nDesc=No time\nDate=45366\n" + "[Entry4]\nDate=45366\nTime=08:00 AM\n"
                + entry(5, "Kept", "45366", "09:00 PM"))
                   .toUtf8()
            << QStringList{"1: Kept | 3/15/2024 | 09:00 PM"};
        // A Desc key that is there but empty differs from a missing one, which the row above
        // skips. Section 1 is absent altogether here and does not end the reading either.
        QTest::newRow("empty Desc with a date and a time is placed")
            << (entry(2, "", "45366", "08:00 AM") + entry(3, "After", "45366", "09:00 AM")).toUtf8()
            << QStringList{"1:  | 3/15/2024 | 08:00 AM", "2: After | 3/15/2024 | 09:00 AM"};
        // Day 0 stands for "no date", but its neighbours are real days. A test for greater than 0
        // would lose the event on day -1.
        QTest::newRow("day numbers -1 and 1")
            << (entry(1, "Before", "-1", "11:00 PM") + entry(2, "After", "1", "01:00 AM")).toUtf8()
            << QStringList{"1: Before | 12/29/1899 | 11:00 PM", "2: After | 12/31/1899 | 01:00 AM"};
        QTest::newRow("day beyond year 9999 skipped")
            << (entry(1, "Far", "3000000", "08:00 AM") + entry(2, "Near", "45366", "08:00 AM")).toUtf8()
            << QStringList{"1: Near | 3/15/2024 | 08:00 AM"};
        // Section and key names are matched without regard to case. The quotes round the value
        // keep its outer blanks, and \" inside them stands for one quote character.
        QTest::newRow("names in other cases, values quoted")
            << QByteArray("[entry1]\ndesc=\"  spaced \\\" \"\nDATE=45366\nTime=08:00 AM\n")
            << QStringList{"1:   spaced \"  | 3/15/2024 | 08:00 AM"};
        // Where a section is repeated, the first value found for a key counts, and keys it lacks
        // are taken from the later one. So the first event keeps "First" but gets day 45365,
        // 3/14/2024, and its time from the second [Entry1]. The two zero bytes are added as a
        // separate array because a zero inside a literal would end it there.
        QTest::newRow("damaged: binary bytes, lines without =, a repeated section")
            << (QByteArray("\x01\xff\xfe") + QByteArray(2, '\0')
                + "garbage\n[Entry1]\nDesc=First\nno equals sign\n\x80\x81\n"
                  "[Entry2]\nDesc=Second\nDate=45366\nTime=10:00 AM\n"
                  "[Entry1]\nDate=45365\nTime=09:00 AM\nDesc=ignored\n[Entry3\nDesc=x\n")
            << QStringList{"1: First | 3/14/2024 | 09:00 AM", "2: Second | 3/15/2024 | 10:00 AM"};
        // Texts far longer than the editor writes are cut as they are read, so none can slow the
        // window down.
        const QString megabytes(3 * 1024 * 1024, QLatin1Char('x'));
        QTest::newRow("damaged: a description of 3 MB, cut to the editor's 40 places")
            << (entry(1, megabytes, "45366", "08:00 AM")).toUtf8()
            << QStringList{QStringLiteral("1: %1 | 3/15/2024 | 08:00 AM").arg(megabytes.left(40))};
        QTest::newRow("damaged: a time text of 3 MB, cut to 40 places")
            << (entry(1, "Near", "45366", "08:00 AM") + entry(2, "Long time", "45366", megabytes)).toUtf8()
            << QStringList{"1: Near | 3/15/2024 | 08:00 AM",
                           QStringLiteral("2: Long time | 3/15/2024 | %1").arg(megabytes.left(40))};
        // This character takes two UTF-16 units. After 39 letters it fills places 40 and 41, so a
        // plain cut at 40 would keep half of it; the expected text stops at 39.
        const QString smiley = QStringLiteral("\U0001F600");
        QTest::newRow("a cut at 40 places that would halve a character leaves it out")
            << (entry(1, QString(39, QLatin1Char('x')) + smiley + QStringLiteral("yz"), "45366", "08:00 AM")).toUtf8()
            << QStringList{QStringLiteral("1: %1 | 3/15/2024 | 08:00 AM").arg(QString(39, QLatin1Char('x')))};
        // 20 MB without a single line end or section: the window has to open with an empty list
        // and without a box.
        QTest::newRow("damaged: a huge file of junk") << QByteArray(20 * 1024 * 1024, 'j') << QStringList();

        // Stores saved by other editors and older versions.
        const QString two = entry(1, QStringLiteral("Caf\u00e9 \u201cNoon\u201d"), "45366", "12:00 PM")
                            + entry(2, "Second", "45367", "08:00 AM");
        const QStringList twoRows{QStringLiteral("1: Caf\u00e9 \u201cNoon\u201d | 3/15/2024 | 12:00 PM"),
                                  "2: Second | 3/16/2024 | 08:00 AM"};
        // Two bytes for each UTF-16 unit and two in front for the byte-order mark.
        QByteArray utf16(two.size() * 2 + 2, '\0');
        utf16[0] = '\xff';
        utf16[1] = '\xfe';
        // Low byte first, as the mark FF FE announces. Unit i sits at bytes 2 + 2i and 3 + 2i;
        // U+201C, for instance, becomes 1C 20.
        for (int i = 0; i < two.size(); ++i) {
            utf16[2 + 2 * i] = static_cast<char>(two[i].unicode() & 0xff);
            utf16[3 + 2 * i] = static_cast<char>(two[i].unicode() >> 8);
        }
        QTest::newRow("UTF-16 with a byte-order mark") << utf16 << twoRows;
        QTest::newRow("bare CR line ends") << two.toUtf8().replace('\n', '\r') << twoRows;
        // The byte E9 followed by a blank is not valid UTF-8, so the text has to be read as
        // Windows-1252. There 93 and 94 are the curly quotes, 80 is the euro sign and 85 the
        // ellipsis, bytes that Latin-1 would turn into control characters.
        QTest::newRow("Windows-1252 text")
            << QByteArray("[Entry1]\nDesc=Caf\xe9 \x93Noon\x94 \x80 \x85\nDate=45366\nTime=12:00 PM\n")
            << QStringList{QStringLiteral("1: Caf\u00e9 \u201cNoon\u201d \u20ac \u2026 | 3/15/2024 | 12:00 PM")};
        // The comment line is 23 bytes long and is repeated 409,600 times, about 9.4 million
        // bytes. A limit on how much of the file is read would lose the events at its end.
        QTest::newRow("events behind 9 MB of comment lines")
            << (QByteArray("; comment line of junk\n").repeated(400 * 1024) + two.toUtf8()) << twoRows;
    }

    void storedEntriesFillTheRowsFromTheTop()
    {
        QFETCH(QByteArray, store);
        QFETCH(QStringList, rows);
        writeFile(QStringLiteral("dovr2.ini"), store);
        openWindow();
        QCOMPARE(gridEvents(), rows);
        // Written back at close, every event comes back unchanged.
        reopenWindow();
        QCOMPARE(gridEvents(), rows);
    }

    void eventsAreStoredAsDayNumbers_data()
    {
        QTest::addColumn<QString>("desc");
        QTest::addColumn<QString>("date");
        QTest::addColumn<QString>("storedDate");
        // The two days on either side of day 0 are stored as -1 and 1, which pins down where the
        // counting starts.
        QTest::newRow("29 December 1899") << "Before" << "12/29/1899" << "-1";
        QTest::newRow("31 December 1899") << "After" << "12/31/1899" << "1";
        QTest::newRow("15 March 2024") << "Today" << "3/15/2024" << "45366";
        QTest::newRow("year 1") << "First" << "1/1/0001" << dayText(1, 1, 1);
        // Outer blanks, quotes, =, ; and brackets all mean something in an INI file, so they must
        // survive both writing and reading. At 23 characters the text stays under the limit of 40
        // and is not cut.
        QTest::newRow("a description with blanks, quotes and signs")
            << "  \"Q\" = ; [x] Ünïcödé  " << "3/15/2024" << "45366";
    }

    void eventsAreStoredAsDayNumbers()
    {
        QFETCH(QString, desc);
        QFETCH(QString, date);
        QFETCH(QString, storedDate);
        openWindow();
        window->grid->setRowCells(1, {desc, date, QStringLiteral("07:30 PM")});
        reopenWindow();
        // The date is read as text, not as a number, so that the exact spelling in the file is
        // compared.
        QCOMPARE(IniFile(sandbox->filePath(QStringLiteral("dovr2.ini")))
                     .ReadString(QStringLiteral("Entry1"), QStringLiteral("Date"), QString()),
                 storedDate);
        QCOMPARE(gridEvents(), QStringList{QStringLiteral("1: %1 | %2 | 07:30 PM").arg(desc, date)});
    }

    void aDateThatIsNoDateIsStoredAsZeroAndNotReadBack_data()
    {
        QTest::addColumn<QString>("date");
        QTest::newRow("text") << "someday";
        // A real date, but its day number is 0, the value that marks an entry without a date. It
        // is therefore lost in the same way as "someday".
        QTest::newRow("30 December 1899, day 0") << "12/30/1899";
    }

    void aDateThatIsNoDateIsStoredAsZeroAndNotReadBack()
    {
        QFETCH(QString, date);
        openWindow();
        window->grid->setRowCells(1, {QStringLiteral("Lost"), date, QStringLiteral("07:30 PM")});
        reopenWindow();
        QCOMPARE(IniFile(sandbox->filePath(QStringLiteral("dovr2.ini")))
                     .ReadString(QStringLiteral("Entry1"), QStringLiteral("Date"), QString()),
                 QStringLiteral("0"));
        QCOMPARE(gridEvents(), QStringList());
    }

    void theEventPastTheLastRowIsKept()
    {
        // One event more than the 25 rows of the list. The window has to hold on to the last one
        // although no row shows it, and write it back at each close.
        writeStore(QStringLiteral("dovr2.ini"), numberedEntries(26));
        openWindow();
        QCOMPARE(gridEvents().size(), 25);
        QCOMPARE(gridEvents().last(), QStringLiteral("25: Event 25 | 1/25/2024 | 10:00 AM"));

        reopenWindow();
        QCOMPARE(gridEvents().size(), 25);
        QCOMPARE(gridEvents().last(), QStringLiteral("25: Event 25 | 1/25/2024 | 10:00 AM"));

        // Once a row is free, the event that did not fit comes up in it.
        window->grid->setRowCells(25, {});
        reopenWindow();
        QCOMPARE(gridEvents().size(), 25);
        QCOMPARE(gridEvents().last(), QStringLiteral("25: Event 26 | 1/26/2024 | 10:00 AM"));
        closeWindow();
        // With one event deleted, 25 remain and fit the rows, so the store is back to its usual 26
        // sections.
        QVERIFY(!readStore(QStringLiteral("dovr2.ini")).contains(QStringLiteral("Entry27")));
    }

    void theSplitterPositionIsHeldInItsRange_data()
    {
        // Numbers out of range go to the nearest end: 0 and -7 become 1, 100000 becomes the
        // largest position. A text that is no number counts as absent and leaves the layout's own
        // position, rather than being read as 0.
        QTest::addColumn<QString>("pos");
        QTest::addColumn<QString>("expected"); // a number, "unchanged" or "largest"
        QTest::newRow("150") << "150" << "150";
        QTest::newRow("not a number") << "abc" << "unchanged";
        QTest::newRow("absent") << QString() << "unchanged";
        QTest::newRow("0") << "0" << "1";
        QTest::newRow("negative") << "-7" << "1";
        QTest::newRow("beyond the height") << "100000" << "largest";
    }

    void theSplitterPositionIsHeldInItsRange()
    {
        QFETCH(QString, pos);
        QFETCH(QString, expected);
        openWindow();
        // A first window without a store shows the position the layout gives. That window is
        // dropped without a close, and the store is written afterwards, so nothing from this
        // window can reach the second one.
        const int unchanged = window->Split->position();
        window.reset();
        // A null pos stands for the absent key: the store is then an empty file, not a missing
        // one.
        writeStore(QStringLiteral("dovr2.ini"),
                   pos.isNull() ? QString() : QStringLiteral("[Split]\nPos=%1\n").arg(pos));
        openWindow();
        // The largest position leaves the list and the button bar their minimum height, and the
        // position is always where the bar really stands.
        const int largest = window->Split->height() - window->Split->handleWidth()
                            - window->Split->widget(1)->minimumSizeHint().height();
        const int position = expected == QLatin1String("unchanged") ? unchanged
                             : expected == QLatin1String("largest") ? largest
                                                                    : expected.toInt();
        QCOMPARE(window->Split->position(), position);
        // position() is compared with the real height of the upper part as well, so a value that
        // is remembered but not applied would fail here.
        QCOMPARE(window->Split->sizes().at(0), position);
    }

    void theSplitterPositionIsKeptInAMaximisedWindow()
    {
        // Beyond what the window's normal size holds: only the maximised window can show it.
        writeTestPlacementValue("\"0 3 -1 -1 -1 -1 100 100 500 400 \"");
        writeStore(QStringLiteral("dovr2.ini"), QStringLiteral("[Split]\nPos=600\n"));
        openWindow();
        // The window system may apply the maximised size some time after the window is shown, so
        // this waits for it. Checking the splitter earlier could catch it in a window still too
        // low for 600.
        QTRY_COMPARE(window->frameGeometry().size(), window->screen()->availableGeometry().size());
        QCOMPARE(window->Split->position(), 600);
        QCOMPARE(window->Split->sizes().at(0), 600);
        closeWindow();
        QVERIFY(readStore(QStringLiteral("dovr2.ini")).contains(QStringLiteral("[Split]\nPos=600\n")));
    }

    void aPlacementValueOfAnotherTypeIsTakenAsNone_data()
    {
        // Both rows are values that are not strings. The window has to open as if there were no
        // placement at all, which shows in its being centred on the screen.
        QTest::addColumn<QByteArray>("value");
        QTest::newRow("dword") << QByteArray("dword:0000000a");
        QTest::newRow("hex") << QByteArray("hex:30,20,31,20");
    }

    void aPlacementValueOfAnotherTypeIsTakenAsNone()
    {
        QFETCH(QByteArray, value);
        writeTestPlacementValue(value);
        writeStore(QStringLiteral("dovr2.ini"), entry(1, QStringLiteral("Kept"), dayText(2024, 3, 16), QStringLiteral("10:00 AM")));
        openWindow(); // no box
        QCOMPARE(window->windowTitle(), QStringLiteral("Dovrel! by Halvenor Corporation"));
        QCOMPARE(window->frameGeometry().center(), window->screen()->geometry().center());
        QCOMPARE(gridEvents(), QStringList{"1: Kept | 3/16/2024 | 10:00 AM"});
    }

    void firstVisibleAndSelectedRowsComeBack_data()
    {
        // Unlike the splitter position, a row out of range is not moved to the nearest end but
        // replaced by 1: Last 30 selects row 1, not row 25. The two values are judged separately,
        // so an unreadable Top still lets Last 3 through.
        QTest::addColumn<QString>("top");
        QTest::addColumn<QString>("last");
        QTest::addColumn<int>("topRow");
        QTest::addColumn<int>("row");
        QTest::newRow("both inside") << "10" << "12" << 10 << 12;
        QTest::newRow("Top 0") << "0" << "1" << 1 << 1;
        QTest::newRow("Top 40") << "40" << "1" << 1 << 1;
        QTest::newRow("Last 0") << "1" << "0" << 1 << 1;
        QTest::newRow("Last -1") << "1" << "-1" << 1 << 1;
        QTest::newRow("Last 30") << "1" << "30" << 1 << 1;
        QTest::newRow("Top not a number") << "x" << "3" << 1 << 3;
    }

    void firstVisibleAndSelectedRowsComeBack()
    {
        QFETCH(QString, top);
        QFETCH(QString, last);
        QFETCH(int, topRow);
        QFETCH(int, row);
        writeStore(QStringLiteral("dovr2.ini"),
                   numberedEntries(25) + QStringLiteral("[Lastone]\nTop=%1\nLast=%2\n").arg(top, last));
        openWindow();
        QCOMPARE(window->grid->topRow(), topRow);
        QCOMPARE(window->grid->row(), row);
        closeWindow();
        const IniFile store(sandbox->filePath(QStringLiteral("dovr2.ini")));
        // The close writes what the window used, so a value that was out of range in the file is
        // replaced by the corrected one.
        QCOMPARE(store.ReadInteger(QStringLiteral("Lastone"), QStringLiteral("Top"), 0), topRow);
        QCOMPARE(store.ReadInteger(QStringLiteral("Lastone"), QStringLiteral("Last"), 0), row);
    }

    void aSelectedRowOutOfViewIsScrolledIn()
    {
        writeStore(QStringLiteral("dovr2.ini"), numberedEntries(25) + QStringLiteral("[Lastone]\nTop=1\nLast=22\n"));
        openWindow();
        QCOMPARE(window->grid->row(), 22);
        // Row 22 does not fit in view with row 1 on top, so the selection wins over the stored
        // Top. How many rows fit depends on the layout, hence bounds instead of an exact row.
        QVERIFY(window->grid->topRow() > 1);
        QVERIFY(window->grid->topRow() <= 22);
    }

    void startupOptionsAreApplied_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<bool>("on");
        // A number other than 0 means on, also in hexadecimal; a text that is no number or a
        // missing key means off. At close the value is written as plain 1 or 0, so 5 comes back as
        // 1.
        QTest::newRow("1") << "1" << true;
        QTest::newRow("5") << "5" << true;
        QTest::newRow("0x1") << "0x1" << true;
        QTest::newRow("0") << "0" << false;
        QTest::newRow("abc") << "abc" << false;
        QTest::newRow("absent") << QString() << false;
    }

    void startupOptionsAreApplied()
    {
        QFETCH(QString, value);
        QFETCH(bool, on);
        // The start-at-logon entry begins in the other state, so the reading has to set it.
        AutoRun(Application::title()).setAutoRun(!on);
        writeStore(QStringLiteral("dovr2.ini"),
                   value.isNull() ? QString() : QStringLiteral("[Startup]\nRun=%1\nCycle=%1\n").arg(value));
        openWindow();
        QCOMPARE(window->Runonreboot1->isChecked(), on);
        QCOMPARE(AutoRun(Application::title()).autoRun(), on);
        QCOMPARE(window->Cyclethroughevents1->isChecked(), on);
        closeWindow();
        const IniFile store(sandbox->filePath(QStringLiteral("dovr2.ini")));
        const QString stored = on ? QStringLiteral("1") : QStringLiteral("0");
        QCOMPARE(store.ReadString(QStringLiteral("Startup"), QStringLiteral("Run"), QString()), stored);
        QCOMPARE(store.ReadString(QStringLiteral("Startup"), QStringLiteral("Cycle"), QString()), stored);
    }

    void theStoredBackgroundIsLoaded_data()
    {
        QTest::addColumn<QString>("file");     // beside the executable; empty for an empty path
        QTest::addColumn<QString>("contents"); // "picture", "text" or "none"
        QTest::addColumn<QString>("shown");    // "picture", "initial" or "second"
        // A file that is there but cannot be read as a picture gives the second built-in
        // background; a path that leads to no file, be it gone, a folder or empty, gives the
        // initial one.
        QTest::newRow("a bitmap, in a folder with blanks") << "my pictures/back ground.bmp" << "picture" << "picture";
        QTest::newRow("a file that has gone") << "gone.bmp" << "none" << "initial";
        QTest::newRow("a file that is no bitmap") << "notes.bmp" << "text" << "second";
        QTest::newRow("a folder") << "my pictures" << "none" << "initial";
        QTest::newRow("empty path") << "" << "none" << "initial";
    }

    void theStoredBackgroundIsLoaded()
    {
        QFETCH(QString, file);
        QFETCH(QString, contents);
        QFETCH(QString, shown);
        // Made for every row: the picture is saved into this folder, and the folder row needs it
        // to exist under that very path.
        QDir(sandbox->executableFolder()).mkpath(QStringLiteral("my pictures"));
        const QString path = file.isEmpty() ? QString() : sandbox->filePath(file);
        QImage picture(20, 10, QImage::Format_RGB32);
        picture.fill(Qt::magenta);
        if (contents == QLatin1String("picture"))
            QVERIFY(picture.save(path, "BMP"));
        if (contents == QLatin1String("text"))
            writeStore(file, QStringLiteral("not a picture"));
        writeStore(QStringLiteral("dovr2.ini"), QStringLiteral("[Options]\nBitmap=%1\n").arg(path));
        openWindow();
        const QImage expected = shown == QLatin1String("picture") ? picture
                                : shown == QLatin1String("second") ? window->Image1->pixmap().toImage()
                                                                   : QPixmap(QStringLiteral(":/backgrounds/initial.bmp")).toImage();
        // Images in different pixel formats never compare equal, even with the same colours, so
        // both sides are brought to one format first.
        QCOMPARE(tileImage().convertToFormat(QImage::Format_RGB32), expected.convertToFormat(QImage::Format_RGB32));
        closeWindow();
        // The path is written back as it was read, even when its picture could not be shown. The
        // default "absent" tells a missing key from an empty path.
        QCOMPARE(IniFile(sandbox->filePath(QStringLiteral("dovr2.ini")))
                     .ReadString(QStringLiteral("Options"), QStringLiteral("Bitmap"), QStringLiteral("absent")),
                 path);
    }

    void anOldStoreAloneIsConvertedOnlyAtTheNextStart()
    {
        const QString old = QStringLiteral("[Entry1]\nDesc=Old\nDate=3/15/2024\nTime=10:00 AM\n");
        writeStore(QStringLiteral("dovr.ini"), old);
        // Without dovr2.ini this start leaves the old store alone. The close then creates
        // dovr2.ini, and its presence is what lets the second start convert. All dates in the old
        // store can be read there, so it is deleted and no .unconverted copy remains.
        openWindow();
        QCOMPARE(gridEvents(), QStringList());
        QCOMPARE(readStore(QStringLiteral("dovr.ini")), old);
        closeWindow();
        QCOMPARE(readStore(QStringLiteral("dovr.ini")), old);
        QVERIFY(QFile::exists(sandbox->filePath(QStringLiteral("dovr2.ini"))));

        openWindow();
        QCOMPARE(gridEvents(), QStringList{"1: Old | 3/15/2024 | 10:00 AM"});
        QVERIFY(!QFile::exists(sandbox->filePath(QStringLiteral("dovr.ini"))));
        QVERIFY(!QFile::exists(sandbox->filePath(QStringLiteral("dovr.ini.unconverted"))));
    }

    void bothStoresAreMerged()
    {
        writeStore(QStringLiteral("dovr2.ini"),
                   entry(1, "Kept", dayText(2023, 6, 1), "09:00 AM") + entry(2, "", "0", "")
                       + QStringLiteral("[Split]\nPos=80\n[Lastone]\nTop=1\nLast=1\n"
                                        "[Startup]\nRun=1\nCycle=1\n[Options]\nBitmap=/nowhere/back.bmp\n"));
        // The old store holds dates as text. "1/2/03" becomes 2003 and "7/4/76" becomes 1976.
        // Section 5 is missing and must not end the reading; section 6 is the event dovr2.ini
        // already has, written with a text date instead of a day number, and must not be added
        // again.
        writeStore(QStringLiteral("dovr.ini"),
                   entry(1, "Old", "3/15/2024", "10:00 AM") + entry(2, "Two-digit year", "1/2/03", "11:00 AM")
                       + entry(3, "Seventies", "7/4/76", "12:00 PM") + entry(4, "No date", "someday", "01:00 PM")
                       + entry(6, "Kept", "6/1/2023", "09:00 AM")
                       + QStringLiteral("[Split]\nPos=120\n[Lastone]\nTop=1\nLast=3\n"));
        openWindow();
        // "No date" does not read as a date: the old store is set aside rather than deleted.
        QVERIFY(!QFile::exists(sandbox->filePath(QStringLiteral("dovr.ini"))));
        QVERIFY(QFile::exists(sandbox->filePath(QStringLiteral("dovr.ini.unconverted"))));
        const QStringList merged = {"1: Kept | 6/1/2023 | 09:00 AM", "2: Old | 3/15/2024 | 10:00 AM",
                                    "3: Two-digit year | 1/2/2003 | 11:00 AM",
                                    "4: Seventies | 7/4/1976 | 12:00 PM"};
        QCOMPARE(gridEvents(), merged);
        // The old store's row and splitter position replace those of dovr2.ini, 3 for 1 and 120
        // for 80. The startup options and the background, which the old store does not have, stay
        // as they were.
        QCOMPARE(window->grid->row(), 3);
        QCOMPARE(window->Split->position(), 120);
        QVERIFY(window->Runonreboot1->isChecked());
        QVERIFY(window->Cyclethroughevents1->isChecked());

        // Read while the window is still open: the conversion itself has written the store, with
        // day numbers and filled up to 26 sections, without waiting for a close.
        const IniFile store(sandbox->filePath(QStringLiteral("dovr2.ini")));
        QCOMPARE(store.ReadString(QStringLiteral("Entry3"), QStringLiteral("Date"), QString()), dayText(2003, 1, 2));
        QCOMPARE(store.ReadString(QStringLiteral("Entry26"), QStringLiteral("Date"), QString()), QStringLiteral("0"));
        QVERIFY(!store.ValueExists(QStringLiteral("Entry27"), QStringLiteral("Desc")));
        QCOMPARE(store.ReadString(QStringLiteral("Options"), QStringLiteral("Bitmap"), QString()),
                 QStringLiteral("/nowhere/back.bmp"));

        // A conversion that runs again, because dovr.ini could not be deleted, adds nothing twice
        // and leaves the window settings made since.
        window->Split->setPosition(150);
        QVERIFY(window->close());
        window.reset();
        // This old store holds one event that is already in dovr2.ini and no splitter position,
        // and the position 150 stays. Where the event is new, as in
        // anOldStoreWithoutSplitterPositionGivesOne(), the missing position is taken over as 0.
        writeStore(QStringLiteral("dovr.ini"), entry(1, "Old", "3/15/2024", "10:00 AM"));
        openWindow();
        QCOMPARE(gridEvents(), merged);
        QCOMPARE(window->Split->position(), 150);
    }

    void anOldStoreWithoutSplitterPositionGivesOne()
    {
        writeStore(QStringLiteral("dovr2.ini"), QStringLiteral("[Split]\nPos=80\n"));
        writeStore(QStringLiteral("dovr.ini"), entry(1, "Old", "3/15/2024", "10:00 AM"));
        openWindow();
        // The file says 0 because the conversion wrote it and no close has followed yet; the
        // window itself shows 1, the smallest position.
        QCOMPARE(IniFile(sandbox->filePath(QStringLiteral("dovr2.ini")))
                     .ReadString(QStringLiteral("Split"), QStringLiteral("Pos"), QString()),
                 QStringLiteral("0"));
        QCOMPARE(window->Split->position(), 1);
    }

    void theConversionLosesNothingAndMergesOnce()
    {
        writeStore(QStringLiteral("dovr2.ini"), numberedEntries(23));
        // Of the eight sections, the first repeats Event 05, the sixth is empty, and the fourth
        // and fifth have dates in forms that are not read. Four new events remain: 23 + 4 = 27, of
        // which two fill rows 24 and 25 and two are stored as Entry26 and Entry27.
        const QString old = entry(1, "Event 05", "1/5/2024", "10:00 AM")
                            + QStringLiteral("[Entry2]\nDesc=No time\nDate=3/16/2024\n")
                            + entry(3, "No time either", "3/17/2024", "") + entry(4, "ISO date", "2024-03-15", "10:00 AM")
                            + entry(5, "Other locale", "15.03.2024", "10:00 AM") + entry(6, "", "", "")
                            + entry(7, "New A", "2/1/2024", "10:00 AM") + entry(8, "New B", "2/2/2024", "11:00 AM");
        writeStore(QStringLiteral("dovr.ini"), old);
        openWindow();
        // Midnight for those without a time; what does not fit waits past the list.
        QStringList expected;
        for (int n = 1; n <= 23; ++n)
            expected << QStringLiteral("%1: %2").arg(n).arg(numberedEvent(n));
        expected << "24: No time | 3/16/2024 | 12:00 AM" << "25: No time either | 3/17/2024 | 12:00 AM";
        QCOMPARE(gridEvents(), expected);
        const IniFile converted(sandbox->filePath(QStringLiteral("dovr2.ini")));
        QCOMPARE(converted.ReadString(QStringLiteral("Entry26"), QStringLiteral("Desc"), QString()), QStringLiteral("New A"));
        QCOMPARE(converted.ReadString(QStringLiteral("Entry27"), QStringLiteral("Desc"), QString()), QStringLiteral("New B"));
        // The dates that do not read are not lost: the old store is set aside whole, never read again.
        QVERIFY(!QFile::exists(sandbox->filePath(QStringLiteral("dovr.ini"))));
        QCOMPARE(readStore(QStringLiteral("dovr.ini.unconverted")), old);

        // A converted event that the user deletes never comes back, and nothing is there twice.
        window->grid->setRow(24);
        // The answer has to be arranged before the click, because the click does not return until
        // the question box is closed.
        answerNextModal([](QWidget *box) { clickButton(box, QStringLiteral("Yes")); });
        window->btDelete->click();
        reopenWindow();
        // Index 23 is row 24, the deleted event. The one after it moves up and needs its new row
        // number, and New A comes from behind the list into row 25. New B then moves from Entry27
        // to Entry26.
        expected.removeAt(23);
        expected[23] = QStringLiteral("24: No time either | 3/17/2024 | 12:00 AM");
        expected << "25: New A | 2/1/2024 | 10:00 AM";
        QCOMPARE(gridEvents(), expected);
        reopenWindow();
        QCOMPARE(gridEvents(), expected);
        closeWindow();
        const IniFile store(sandbox->filePath(QStringLiteral("dovr2.ini")));
        QCOMPARE(store.ReadString(QStringLiteral("Entry26"), QStringLiteral("Desc"), QString()), QStringLiteral("New B"));
        QCOMPARE(store.ReadString(QStringLiteral("Entry27"), QStringLiteral("Desc"), QString()), QString());
    }

    void anOldStoreSetAsideBeforeStaysWhole()
    {
        writeStore(QStringLiteral("dovr.ini.unconverted"), QStringLiteral("earlier"));
        // An empty dovr2.ini is enough for the conversion to run; what matters is that the file is
        // there.
        writeStore(QStringLiteral("dovr2.ini"), QString());
        const QString old = entry(1, "ISO date", "2024-03-15", "10:00 AM");
        writeStore(QStringLiteral("dovr.ini"), old);
        openWindow();
        QCOMPARE(readStore(QStringLiteral("dovr.ini.unconverted")), QStringLiteral("earlier"));
        // The name was already taken, so the next copy gets a number at its end and the earlier
        // one is not overwritten.
        QCOMPARE(readStore(QStringLiteral("dovr.ini.unconverted.2")), old);
        QVERIFY(!QFile::exists(sandbox->filePath(QStringLiteral("dovr.ini"))));
    }

    void aRunThatDidNotReadTheStoreKeepsWhatItHolds_data()
    {
        QTest::addColumn<QStringList>("added"); // events this run puts into the list
        QTest::newRow("nothing added") << QStringList();
        QTest::newRow("an event added") << QStringList{"Added", "3/20/2024", "09:00 AM"};
    }

    void aRunThatDidNotReadTheStoreKeepsWhatItHolds()
    {
        QFETCH(QStringList, added);
        const QString path = sandbox->filePath(QStringLiteral("dovr2.ini"));
        writeStore(QStringLiteral("dovr2.ini"),
                   numberedEntries(25) + entry(26, "Event 26", dayText(2024, 1, 26), "10:00 AM")
                       + QStringLiteral("[Split]\nPos=77\n[Lastone]\nTop=3\nLast=4\n"
                                        "[Startup]\nRun=0\nCycle=1\n[Options]\nBitmap=/nowhere/back.bmp\n"));
        // Made but never shown, the window never reads the store; it is closed all the same.
        window = std::make_unique<TfrmMain>();
        // The grid of this window is empty although the store is full. Writing the grid out as it
        // stands would wipe the 26 events, so the close has to join the two.
        if (!added.isEmpty())
            window->grid->setRowCells(1, added);
        QVERIFY(window->close());
        window.reset();

        // The added event comes first and the stored ones follow in their old order, 27 in all, so
        // the store grows past its usual 26 sections.
        QStringList expected;
        if (!added.isEmpty())
            expected << QStringLiteral("Added | 3/20/2024 | 09:00 AM");
        for (int n = 1; n <= 26; ++n)
            expected << numberedEvent(n);
        QStringList stored;
        const IniFile store(path);
        // Runs over the sections until one has no Desc key and passes over empty entries. A gap in
        // the numbering would end the loop early and show as missing events.
        for (int n = 1; store.ValueExists(QStringLiteral("Entry%1").arg(n), QStringLiteral("Desc")); ++n) {
            const QString section = QStringLiteral("Entry%1").arg(n);
            if (!store.ReadString(section, QStringLiteral("Desc"), QString()).isEmpty())
                stored << QStringLiteral("%1 | %2 | %3")
                              .arg(store.ReadString(section, QStringLiteral("Desc"), QString()),
                                   DateToStr(store.ReadInteger(section, QStringLiteral("Date"), 0)),
                                   store.ReadString(section, QStringLiteral("Time"), QString()));
        }
        QCOMPARE(stored, expected);
        QCOMPARE(store.ReadString(QStringLiteral("Split"), QStringLiteral("Pos"), QString()), QStringLiteral("77"));
        QCOMPARE(store.ReadString(QStringLiteral("Lastone"), QStringLiteral("Last"), QString()), QStringLiteral("4"));
        QCOMPARE(store.ReadString(QStringLiteral("Startup"), QStringLiteral("Cycle"), QString()), QStringLiteral("1"));
        QCOMPARE(store.ReadString(QStringLiteral("Options"), QStringLiteral("Bitmap"), QString()),
                 QStringLiteral("/nowhere/back.bmp"));
    }

    void theSessionEndWritesTheStoreWithoutABox()
    {
        openWindow();
        window->grid->setRowCells(1, {QStringLiteral("Unsaved"), QStringLiteral("3/15/2024"), QStringLiteral("10:00 AM")});
        {
            // A folder where the store belongs refuses the write: told on stderr, not in a box.
            QVERIFY(QDir(sandbox->executableFolder()).mkdir(QStringLiteral("dovr2.ini")));
            const ModalWatch watch;
            QCOMPARE(window->closeAtSessionEnd(), 1);
            QCOMPARE(watch.texts(), QStringList());
            // rmdir removes only an empty folder, so the refused write must not have left a file
            // in it.
            QVERIFY(QDir(sandbox->executableFolder()).rmdir(QStringLiteral("dovr2.ini")));
        }
        // With the folder gone the same window can write: 1 above means the store was not written,
        // 0 that it was. The window is then dropped without close(), so the event found below was
        // saved by this call.
        QCOMPARE(window->closeAtSessionEnd(), 0);
        window.reset();
        openWindow();
        QCOMPARE(gridEvents(), QStringList{"1: Unsaved | 3/15/2024 | 10:00 AM"});
    }

    void aRefusedWriteAtCloseKeepsTheWindowOpen()
    {
        openWindow();
        window->grid->setRowCells(1, {QStringLiteral("Unsaved"), QStringLiteral("3/15/2024"), QStringLiteral("10:00 AM")});
        // A folder where the store belongs refuses the write, even for root.
        QVERIFY(QDir(sandbox->executableFolder()).mkdir(QStringLiteral("dovr2.ini")));
        QString title;
        QString text;
        // The handler is set up before close(), which waits inside the box. Title and text are
        // copied out and compared afterwards, because a QVERIFY that fails in the lambda leaves
        // only the lambda; if no box came, both would be empty and the comparisons would fail.
        answerNextModal([&](QWidget *modal) {
            auto *box = qobject_cast<QMessageBox *>(modal);
            QVERIFY(box);
            title = box->windowTitle();
            text = box->text();
            clickButton(box, QStringLiteral("OK"));
        });
        QVERIFY(!window->close());
        QCOMPARE(title, QStringLiteral("Dovrel!"));
        QCOMPARE(text, QStringLiteral("Unable to write to %1").arg(sandbox->filePath(QStringLiteral("dovr2.ini"))));
        QVERIFY(window->isVisible());

        // The close can be tried again once the way is clear.
        QVERIFY(QDir(sandbox->executableFolder()).rmdir(QStringLiteral("dovr2.ini")));
        reopenWindow();
        QCOMPARE(gridEvents(), QStringList{"1: Unsaved | 3/15/2024 | 10:00 AM"});
    }
};

// Supplies main() for the test program. The class with Q_OBJECT is declared in a .cpp, so the code
// moc generates for it has to be included at the end, after the class is known.
QTEST_MAIN(tst_store)
#include "tst_store.moc"
