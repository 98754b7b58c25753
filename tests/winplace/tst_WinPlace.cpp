/*
 * Checks that a window's placement survives a trip through the registry store, and that missing,
 * damaged or senseless values leave the window as it was. The helpers go round TWinPlace: store()
 * and storedValue() use RegIniFile directly and hiveContents() reads the raw file, so the number
 * parsing and the text format are judged from outside the class. Where a save is meant to succeed
 * the window is shown first, because SavePlacement() refuses a window without a native handle. The
 * expected texts follow the ten-number layout that SavePlacement() writes, with right and bottom
 * one past the last pixel.
 */
#include "core/Exceptions.h"
#include "core/RegIniFile.h"
#include "support/TestFiles.h"
#include "support/TestSandbox.h"
#include "support/WindowChecks.h"
#include "winplace/WinPlace.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QScreen>
#include <QTest>
#include <QWidget>

namespace {

const QString dovrelKey = QStringLiteral("Software\\Halvenor Corporation\\Dovrel");

// A missing value reads as "absent", which matches no expected placement text. The section and
// value name must agree with those PlacedWindow sets, or the tests would look in a different place
// from the one TWinPlace writes.
QString storedValue()
{
    return RegIniFile(dovrelKey).ReadString(QStringLiteral("Position"), QStringLiteral("frmMain"), QStringLiteral("absent"));
}

// Lets a test plant text that no window would ever produce, such as coordinates at the limits of
// 32 bits.
void store(const QString &value)
{
    RegIniFile(dovrelKey).WriteString(QStringLiteral("Position"), QStringLiteral("frmMain"), value);
}

QByteArray hiveContents()
{
    return fileContents(RegIniFile::hivePath());
}

// A main window with its placement store set up as the program sets it up.
struct PlacedWindow {
    // The comma expression names the window before TWinPlace is constructed, since that
    // constructor copies objectName() into Identifier once. Naming it in the body would leave
    // Identifier empty.
    PlacedWindow()
        : place((window.setObjectName(QStringLiteral("frmMain")), &window))
    {
        place.IniFileName = dovrelKey;
        place.Section = QStringLiteral("Position");
    }
    // The window must stay declared before the place. It is then constructed first and destroyed
    // last, so the place detaches from its parent in time; in the other order QWidget would try to
    // delete a child that is a member and not on the heap.
    QWidget window;
    TWinPlace place;
};

} // namespace

// Qt Test runs init() and cleanup() around every data row, not just around every function, so rows
// share no stored value through m_sandbox. The _data() functions run before init() and must not
// rely on the sandbox.
class tst_WinPlace : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init() { m_sandbox = std::make_unique<TestSandbox>(); }
    void cleanup();

    void defaults();
    void nextNumber_data();
    void nextNumber();
    void nextNumberCutsTheRest();
    void appendNumber();
    void savedValueFormat();
    void saveThenRestore_data();
    void saveThenRestore();
    void restoreBeforeTheWindowExistsFitsTheFrame();
    void firstStart();
    void nothingIsApplied_data();
    void nothingIsApplied();
    void aRectangleOutOfReachIsBroughtOnTheScreen_data();
    void aRectangleOutOfReachIsBroughtOnTheScreen();
    void valueOfAnotherTypeReadsAsNone();
    void damagedHive();
    void windowThatNeverExistedIsNotSaved();

private:
    std::unique_ptr<TestSandbox> m_sandbox;
};

// Resetting here also ends the old sandbox before the next one begins. Left to the assignment in
// init(), the new one would be constructed while the old still existed.
void tst_WinPlace::cleanup()
{
    m_sandbox.reset();
    verifyNoWindowLeftVisible();
}

// Section comes from ExecutableLocation::fileName() and Identifier from the owner's object name,
// so the owner has to be named before the place is made.
void tst_WinPlace::defaults()
{
    QWidget owner;
    owner.setObjectName(QStringLiteral("frmMain"));
    const TWinPlace place(&owner);
    QCOMPARE(place.IniFileName, QStringLiteral("Software\\Halvenor Corporation\\"));
    QCOMPARE(place.Section, QStringLiteral("dovrel"));
    QCOMPARE(place.Identifier, QStringLiteral("frmMain"));
    QCOMPARE(place.Delimiter, QStringLiteral(" "));
    QCOMPARE(place.parent(), &owner);
}

// Each row gives a text, a delimiter and the ten numbers that successive reads must return. The
// second number has the default 1 and the others 0, which is why an empty text yields 0, 1, 0 and
// so on.
void tst_WinPlace::nextNumber_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("delimiter");
    QTest::addColumn<QList<int>>("numbers");
    QTest::newRow("ten numbers with the final delimiter")
        << QStringLiteral("0 1 -1 -1 -1 -1 -484 -152 1060 578 ") << QStringLiteral(" ")
        << QList<int>{0, 1, -1, -1, -1, -1, -484, -152, 1060, 578};
    QTest::newRow("fewer than ten: the rest take their defaults")
        << QStringLiteral("0 3 5 ") << QStringLiteral(" ") << QList<int>{0, 3, 5, 0, 0, 0, 0, 0, 0, 0};
    QTest::newRow("no final delimiter: the last rest is read again and again")
        << QStringLiteral("5 1 7") << QStringLiteral(" ") << QList<int>{5, 1, 7, 7, 7, 7, 7, 7, 7, 7};
    // The first read leaves " 2 3 ", so the second token is empty and takes the default 1; the 2
    // then moves on to the third field.
    QTest::newRow("two delimiters in a row: an empty token")
        << QStringLiteral("0  2 3 ") << QStringLiteral(" ") << QList<int>{0, 1, 2, 3, 0, 0, 0, 0, 0, 0};
    QTest::newRow("delimiter of several characters")
        << QStringLiteral("1, 2, 3, 4, ") << QStringLiteral(", ") << QList<int>{1, 2, 3, 4, 0, 0, 0, 0, 0, 0};
    // The first token is "1,2", which is no number and gives 0. The 3 therefore lands in the
    // second field.
    QTest::newRow("a lone comma is no delimiter of several characters")
        << QStringLiteral("1,2, 3, ") << QStringLiteral(", ") << QList<int>{0, 3, 0, 0, 0, 0, 0, 0, 0, 0};
    QTest::newRow("words take the default")
        << QStringLiteral("x abc 7 ") << QStringLiteral(" ") << QList<int>{0, 1, 7, 0, 0, 0, 0, 0, 0, 0};
    // One step past either limit gives the default, while the limits themselves are read. The
    // lowest int is written as -2147483647 - 1 because C++ has no negative literals and 2147483648
    // alone does not fit an int.
    QTest::newRow("beyond 32 bits takes the default")
        << QStringLiteral("2147483648 -2147483649 2147483647 -2147483648 ") << QStringLiteral(" ")
        << QList<int>{0, 1, 2147483647, -2147483647 - 1, 0, 0, 0, 0, 0, 0};
    QTest::newRow("hexadecimal as the platform reads it")
        << QStringLiteral("$1F 0x10 ") << QStringLiteral(" ") << QList<int>{31, 16, 0, 0, 0, 0, 0, 0, 0, 0};
    // After the first token the rest is "9 ", zeros, "7 ": 255 characters are kept whole, 256 lose
    // their final delimiter, so that the 7 is then read for every field that follows.
    QTest::newRow("rest of exactly 255 characters is kept")
        << QStringLiteral("1 9 ") + QString(251, QLatin1Char('0')) + QStringLiteral("7 ") << QStringLiteral(" ")
        << QList<int>{1, 9, 7, 0, 0, 0, 0, 0, 0, 0};
    // The rest is 2 + 252 + 2 = 256 characters, against 2 + 251 + 2 = 255 in the row above, so
    // just the last space is lost.
    QTest::newRow("rest over 255 characters is cut")
        << QStringLiteral("1 9 ") + QString(252, QLatin1Char('0')) + QStringLiteral("7 ") << QStringLiteral(" ")
        << QList<int>{1, 9, 7, 7, 7, 7, 7, 7, 7, 7};
    QTest::newRow("empty delimiter: the whole text each time")
        << QStringLiteral("42") << QString() << QList<int>{42, 42, 42, 42, 42, 42, 42, 42, 42, 42};
    QTest::newRow("empty value") << QString() << QStringLiteral(" ") << QList<int>{0, 1, 0, 0, 0, 0, 0, 0, 0, 0};
}

// Reads ten fields from one string, as RestorePlacement() does. NextNumber() shortens the string
// in place, so the result of each read depends on those before it.
void tst_WinPlace::nextNumber()
{
    QFETCH(QString, value);
    QFETCH(QString, delimiter);
    QFETCH(QList<int>, numbers);
    QWidget owner;
    TWinPlace place(&owner);
    place.Delimiter = delimiter;
    QList<int> read;
    for (int field = 0; field < 10; ++field)
        read.append(place.NextNumber(value, field == 1 ? 1 : 0));
    QCOMPARE(read, numbers);
}

// Looks at what is left in the string: 300 characters after the delimiter shrink to 255, and a
// last number without a delimiter stays there to be read again.
void tst_WinPlace::nextNumberCutsTheRest()
{
    QWidget owner;
    TWinPlace place(&owner);
    QString s = QStringLiteral("12 ") + QString(300, QLatin1Char('x'));
    QCOMPARE(place.NextNumber(s, 0), 12);
    QCOMPARE(s, QString(255, QLatin1Char('x')));

    QString last = QStringLiteral("7");
    QCOMPARE(place.NextNumber(last, 0), 7);
    QCOMPARE(last, QStringLiteral("7"));
}

void tst_WinPlace::appendNumber()
{
    QWidget owner;
    TWinPlace place(&owner);
    place.Delimiter = QStringLiteral(", ");
    QCOMPARE(place.AppendNumber(place.AppendNumber(QString(), 0), -2147483647 - 1), QStringLiteral("0, -2147483648, "));
}

// QRect takes its second point as the last pixel inside, so 484 to 1059 is 576 wide and is stored
// with right edge 484 + 576 = 1060. The frame is subtracted because setGeometry() places the
// client area while the stored rectangle is the outer one.
void tst_WinPlace::savedValueFormat()
{
    PlacedWindow placed;
    placed.window.show();
    const QMargins frame = placed.window.windowHandle()->frameMargins();
    placed.window.setGeometry(QRect(QPoint(484, 152), QPoint(1059, 577)).marginsRemoved(frame));
    placed.place.SavePlacement();
    placed.window.hide();
    QCOMPARE(storedValue(), QStringLiteral("0 1 -1 -1 -1 -1 484 152 1060 578 "));
}

// The show command and flags are the second and first stored numbers. A window both minimised and
// maximised is stored as command 2, and only flag 2 remembers the maximised part.
void tst_WinPlace::saveThenRestore_data()
{
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<Qt::WindowStates>("state");
    QTest::addColumn<int>("showCommand");
    QTest::addColumn<int>("flags");
    QTest::newRow("normal, partly left of the screen")
        << QRect(-250, 30, 400, 300) << Qt::WindowStates(Qt::WindowNoState) << 1 << 0;
    QTest::newRow("normal, on the screen") << QRect(50, 60, 500, 420) << Qt::WindowStates(Qt::WindowNoState) << 1 << 0;
    QTest::newRow("minimised") << QRect(-20, 30, 350, 250) << Qt::WindowStates(Qt::WindowMinimized) << 2 << 0;
    QTest::newRow("maximised keeps its normal rectangle")
        << QRect(-70, 40, 300, 200) << Qt::WindowStates(Qt::WindowMaximized) << 3 << 0;
    QTest::newRow("minimised from maximised returns maximised")
        << QRect(40, 50, 300, 200) << (Qt::WindowMinimized | Qt::WindowMaximized) << 2 << 2;
}

void tst_WinPlace::saveThenRestore()
{
    QFETCH(QRect, geometry);
    QFETCH(Qt::WindowStates, state);
    QFETCH(int, showCommand);
    QFETCH(int, flags);

    PlacedWindow left;
    left.window.setGeometry(geometry);
    left.window.show();
    left.window.setWindowState(state);
    QCOMPARE(left.window.normalGeometry(), geometry);
    left.place.SavePlacement();
    left.window.hide();
    const QString saved = storedValue();
    QCOMPARE(saved.section(QLatin1Char(' '), 0, 0).toInt(), flags);
    QCOMPARE(saved.section(QLatin1Char(' '), 1, 1).toInt(), showCommand);

    // Every start comes back in the state left and with the same normal rectangle.
    for (int start = 1; start <= 3; ++start) {
        // Each start begins at another geometry, so the expected one can come only from the store.
        // Saving again and comparing the text catches a rectangle that creeps by the frame size
        // from one start to the next.
        PlacedWindow next;
        next.window.setGeometry(100, 100, 200, 150);
        next.window.show();
        next.place.RestorePlacement();
        QCOMPARE(next.window.windowState(), state);
        QCOMPARE(next.window.normalGeometry(), geometry);
        next.place.SavePlacement();
        next.window.hide();
        QCOMPARE(storedValue(), saved);
    }
}

// The stored edges -40 to 460 and 30 to 330 mean an outer size of 500 by 300. The frame is unknown
// while there is no native window, so the fit can be seen only after show(), and saving must give
// back the same text.
void tst_WinPlace::restoreBeforeTheWindowExistsFitsTheFrame()
{
    store(QStringLiteral("0 1 -1 -1 -1 -1 -40 30 460 330 "));
    PlacedWindow placed;
    placed.place.RestorePlacement();
    QVERIFY(!placed.window.windowHandle());
    placed.window.show();
    QCOMPARE(placed.window.frameGeometry(), QRect(-40, 30, 500, 300));
    placed.place.SavePlacement();
    placed.window.hide();
    QCOMPARE(storedValue(), QStringLiteral("0 1 -1 -1 -1 -1 -40 30 460 330 "));
}

// Restoring creates the program's key but not its "Position" subkey, which appears with the first
// save. The expected 118 128 422 332 assumes a frame of 2 pixels on every side: 120 - 2, 130 - 2,
// 120 + 300 + 2 and 130 + 200 + 2.
void tst_WinPlace::firstStart()
{
    PlacedWindow placed;
    placed.window.setGeometry(120, 130, 300, 200);
    placed.window.show();
    placed.place.RestorePlacement();
    QCOMPARE(placed.window.geometry(), QRect(120, 130, 300, 200));
    QVERIFY(hiveContents().contains("[HKEY_CURRENT_USER\\Software\\Halvenor Corporation\\Dovrel]\n"));
    QVERIFY(!hiveContents().contains("Position"));

    placed.place.SavePlacement();
    placed.window.hide();
    QVERIFY(hiveContents().contains("[HKEY_CURRENT_USER\\Software\\Halvenor Corporation\\Dovrel\\Position]\n"));
    QCOMPARE(storedValue(), QStringLiteral("0 1 -1 -1 -1 -1 118 128 422 332 "));
}

// Values are given in the hive's own syntax so that types other than strings can be planted. In
// each row the right edge ends up no greater than the left; words, for instance, all become 0.
void tst_WinPlace::nothingIsApplied_data()
{
    QTest::addColumn<QByteArray>("value"); // as the hive holds it
    QTest::newRow("empty value") << QByteArray("\"\"");
    QTest::newRow("all zeros") << QByteArray("\"0 0 0 0 0 0 0 0 0 0 \"");
    QTest::newRow("no final delimiter: right equals left") << QByteArray("\"5 1 7\"");
    // The show command is 3, yet the window must not be maximised: a refused rectangle discards
    // the state as well.
    QTest::newRow("right left of left") << QByteArray("\"0 3 -1 -1 -1 -1 500 100 400 300 \"");
    QTest::newRow("words") << QByteArray("\"left top right bottom\"");
    QTest::newRow("a dword value: none") << QByteArray("dword:0000000a");
    QTest::newRow("a binary value: none") << QByteArray("hex:30,20,31,20");
}

void tst_WinPlace::nothingIsApplied()
{
    QFETCH(QByteArray, value);
    writeTestPlacementValue(value);
    PlacedWindow placed;
    placed.window.setGeometry(120, 130, 300, 200);
    placed.window.show();
    placed.place.RestorePlacement();
    QCOMPARE(placed.window.geometry(), QRect(120, 130, 300, 200));
    QCOMPARE(placed.window.windowState(), Qt::WindowNoState);
    placed.window.hide();
}

// The last two rows span 4294967295 pixels, more than 32 bits can hold, so they also exercise the
// width arithmetic in RestorePlacement().
void tst_WinPlace::aRectangleOutOfReachIsBroughtOnTheScreen_data()
{
    QTest::addColumn<QString>("value");
    QTest::newRow("far right of and below the screen") << QStringLiteral("0 1 -1 -1 -1 -1 5000 6000 5400 6300 ");
    QTest::newRow("far left of and above the screen") << QStringLiteral("0 1 -1 -1 -1 -1 -5000 -6000 -4600 -5700 ");
    QTest::newRow("title bar above the screen") << QStringLiteral("0 1 -1 -1 -1 -1 100 -50 500 250 ");
    QTest::newRow("the whole 32-bit range") << QStringLiteral("0 1 0 0 0 0 -2147483648 -2147483648 2147483647 2147483647 ");
    QTest::newRow("the whole range, maximised") << QStringLiteral("0 3 0 0 0 0 -2147483648 -2147483648 2147483647 2147483647 ");
}

void tst_WinPlace::aRectangleOutOfReachIsBroughtOnTheScreen()
{
    QFETCH(QString, value);
    store(value);
    PlacedWindow placed;
    placed.window.show();
    placed.place.RestorePlacement();
    // Leaves the maximised state of the last row, so that the frame measured below is that of the
    // normal rectangle. The check is retried because the window system may apply the change later.
    placed.window.setWindowState(Qt::WindowNoState);
    const QRect available = placed.window.screen()->availableGeometry();
    QTRY_VERIFY(available.contains(placed.window.frameGeometry()));
    placed.window.hide();
}

// storedPlacement() must return empty text here and let no registry exception out.
void tst_WinPlace::valueOfAnotherTypeReadsAsNone()
{
    writeTestPlacementValue("dword:0000000a");
    const PlacedWindow placed;
    QCOMPARE(placed.place.storedPlacement(), QString());
}

void tst_WinPlace::damagedHive()
{
    QDir().mkpath(QFileInfo(RegIniFile::hivePath()).absolutePath());
    {
        QFile hive(RegIniFile::hivePath());
        QVERIFY(hive.open(QIODevice::WriteOnly));
        hive.write("[HKEY_CURRENT_USER\\Software\\Halvenor Corporation\\Dovrel\\Position]\n\"frmMain\"=\"0 1 \x01\xff\xfe");
    }
    PlacedWindow placed;
    placed.window.setGeometry(120, 130, 300, 200);
    placed.window.show();
    placed.place.RestorePlacement();
    QCOMPARE(placed.window.geometry(), QRect(120, 130, 300, 200));
    placed.place.SavePlacement();
    placed.window.hide();
    QCOMPARE(storedValue(), QStringLiteral("0 1 -1 -1 -1 -1 118 128 422 332 "));
}

// A value is stored beforehand so that the test can tell a refused save from one that overwrites
// or clears the earlier placement.
void tst_WinPlace::windowThatNeverExistedIsNotSaved()
{
    store(QStringLiteral("0 1 -1 -1 -1 -1 10 10 200 200 "));
    PlacedWindow placed;
    try {
        placed.place.SavePlacement();
        QFAIL("SavePlacement saved a window that never existed");
    } catch (const EAbort &error) {
        QCOMPARE(error.message(), QStringLiteral("TWinPlace: Unable to retrieve window placement"));
    }
    QCOMPARE(storedValue(), QStringLiteral("0 1 -1 -1 -1 -1 10 10 200 200 "));
}

QTEST_MAIN(tst_WinPlace)
#include "tst_WinPlace.moc"
