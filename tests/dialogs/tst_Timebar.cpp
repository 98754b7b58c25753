/*
 * Drives the time picker through its real widgets and reads back the time field and the two
 * pointers. One time of day exists there in three forms, as field text, as a pointer position and
 * as a mouse x on the bar, and the tests check the conversions between them, first as static
 * functions, then through presses, drags and keys. The bar starts 8 pixels into the form and a
 * pointer is 11 wide, so a pointer centred on bar x has its left edge at x + 8 - 5, the x + 3 used
 * throughout. The present moment comes from the sandbox clock.
 */
#include "dialogs/Timebar.h"

#include "DialogFixture.h"
#include "core/DateTime.h"
#include "support/ModalDriver.h"
#include "widgets/TimeField.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

namespace {

// The bar is 42 rows high and the pointers cover its first and last 6 rows, so rows 6 to 35 are
// free of them.
constexpr int barMiddle = 20; // a row of the bar between the two pointers

// What TimetoX needs of a time. Seconds are dropped because they do not move the pointer: 14:22:00
// and 14:22:33 have the same x.
struct HourMinute {
    int hour;
    int minute;
};

HourMinute hourMinuteOf(TDateTime value)
{
    const ClockTime time = decodedTime(value);
    return {time.hour, time.minute};
}

} // namespace

// QtTest runs initTestCase once, then init and cleanup around every data row, so a row that moves
// the clock cannot affect the next one. A slot whose name ends in _data supplies the rows for the
// test of the same name.
class tst_Timebar : public QObject, private DialogFixture {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { setUpResources(); }
    void init() { setUp(); }
    void cleanup() { tearDown(); }

    void formIsFixedAndLaidOutInPixels_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("place");
        // The bar's left edge at 8 is the offset between a bar x and a form x in the pointer
        // checks further down.
        QTest::newRow("bar") << "Image1" << QRect(8, 8, 495, 42);
        QTest::newRow("moon") << "Image2" << QRect(389, 56, 17, 16);
        QTest::newRow("sun") << "Image3" << QRect(149, 56, 16, 16);
        QTest::newRow("clock button") << "sbNow" << QRect(6, 91, 155, 28);
        QTest::newRow("OK") << "btOK" << QRect(320, 91, 89, 28);
        QTest::newRow("Cancel") << "btCancel" << QRect(416, 91, 89, 28);
        QTest::newRow("time field") << "ovcTime" << QRect(183, 92, 89, 25);
    }

    void formIsFixedAndLaidOutInPixels()
    {
        QFETCH(QString, name);
        QFETCH(QRect, place);
        TfrmTimePopup picker(nullptr);
        QCOMPARE(picker.size(), QSize(512, 125));
        // Equal minimum and maximum sizes are what keep the window from being resized.
        QCOMPARE(picker.minimumSize(), picker.maximumSize());
        QCOMPARE(picker.windowTitle(), QStringLiteral("Time Entry"));
        // Found by object name, so a renamed control fails at the null check before its geometry
        // is read.
        auto *control = picker.findChild<QWidget *>(name);
        QVERIFY(control);
        QCOMPARE(control->geometry(), place);
    }

    void artworkComesFromTheResources()
    {
        TfrmTimePopup picker(nullptr);
        // These are the sizes of the pictures, not of the labels that hold them: the bar's picture
        // is 500 wide in a label of 495, the moon's 32 in a label of 17. A picture that failed to
        // load would measure 0 by 0.
        QCOMPARE(picker.Image1->pixmap().size(), QSize(500, 42));
        QCOMPARE(picker.imTop->pixmap().size(), QSize(11, 6));
        QCOMPARE(picker.imBot->pixmap().size(), QSize(11, 6));
        QCOMPARE(picker.Image2->pixmap().size(), QSize(32, 16));
        QCOMPARE(picker.Image3->pixmap().size(), QSize(32, 16));
    }

    void timeToBarPosition_data()
    {
        QTest::addColumn<int>("hour");
        QTest::addColumn<int>("minute");
        QTest::addColumn<int>("x");
        // The expected x is 7 + 20 * hour + minute / 3 in whole numbers. For 23:59 that is 7 + 460
        // + 19 = 486. Minutes 0 to 2 share a pixel and minute 3 begins the next.
        QTest::newRow("midnight on its mark") << 0 << 0 << 7;
        QTest::newRow("noon on its mark") << 12 << 0 << 247;
        QTest::newRow("last minute of the day") << 23 << 59 << 486;
        QTest::newRow("two minutes are still the first pixel") << 0 << 2 << 7;
        QTest::newRow("three minutes are the next pixel") << 0 << 3 << 8;
    }

    void timeToBarPosition()
    {
        QFETCH(int, hour);
        QFETCH(int, minute);
        QFETCH(int, x);
        QCOMPARE(TfrmTimePopup::TimetoX(hour, minute), x);
    }

    void snapsByTheFiveMinuteTable_data()
    {
        QTest::addColumn<int>("hour");
        QTest::addColumn<int>("minute");
        QTest::addColumn<int>("snappedHour");
        QTest::addColumn<int>("snappedMinute");
        // The minutes are multiples of three because a pixel stands for three minutes. This is a
        // table and not rounding to the nearest five: 18 goes to 15 although 20 is nearer, and 27
        // goes to 30 although 25 is nearer, so a rounding formula would fail here.
        const int table[][2] = {{0, 0}, {3, 5}, {6, 5}, {9, 10}, {12, 10}, {15, 15}, {18, 15}, {21, 20},
                                {24, 25}, {27, 30}, {30, 30}, {33, 35}, {36, 35}, {39, 40}, {42, 45},
                                {45, 45}, {48, 50}, {51, 50}, {54, 55}};
        for (const auto &row : table)
            QTest::addRow("minute %d gives %d", row[0], row[1]) << 10 << row[0] << 10 << row[1];
        QTest::newRow("57 carries into the next hour") << 10 << 57 << 11 << 0;
        QTest::newRow("60 carries into the next hour") << 10 << 60 << 11 << 0;
        // The carry is followed by a wrap: 23:57 becomes 24:00 and then 0:00. No day is carried,
        // since the result is just an hour and a minute.
        QTest::newRow("23:57 wraps to midnight") << 23 << 57 << 0 << 0;
        QTest::newRow("a minute outside the table gives 0") << 10 << 7 << 10 << 0;
        QTest::newRow("hour 24 wraps to 0") << 24 << 0 << 0 << 0;
    }

    void snapsByTheFiveMinuteTable()
    {
        QFETCH(int, hour);
        QFETCH(int, minute);
        QFETCH(int, snappedHour);
        QFETCH(int, snappedMinute);
        // Both arguments are read and then overwritten, so the fetched hour and minute hold the
        // snapped time afterwards.
        TfrmTimePopup::adjustTo5Minutes(hour, minute);
        QCOMPARE(hour, snappedHour);
        QCOMPARE(minute, snappedMinute);
    }

    void pressOnTheBarPicksTheSnappedTime_data()
    {
        QTest::addColumn<int>("x");
        QTest::addColumn<bool>("picks");
        QTest::addColumn<int>("hour");
        QTest::addColumn<int>("minute");
        // The 18:00 in the two rows that pick nothing is the 0.75 set before the press, left
        // unchanged.
        QTest::newRow("6 is left of the bar") << 6 << false << 18 << 0;
        QTest::newRow("7 is midnight") << 7 << true << 0 << 0;
        QTest::newRow("8 is midnight") << 8 << true << 0 << 0;
        // The rows fit three minutes a pixel counted from 8, followed by the snap table: 9 is 3
        // minutes and gives 5, 26 is 54 and gives 55, 27 is 57 and carries. TimetoX counts from 7,
        // so the two conversions are not exact inverses: 00:05 goes to x 8, but x 8 reads as
        // midnight.
        QTest::newRow("9 snaps to 00:05") << 9 << true << 0 << 5;
        QTest::newRow("10 snaps to 00:05") << 10 << true << 0 << 5;
        QTest::newRow("26 snaps to 00:55") << 26 << true << 0 << 55;
        QTest::newRow("27 carries to 01:00") << 27 << true << 1 << 0;
        QTest::newRow("28 is 01:00") << 28 << true << 1 << 0;
        QTest::newRow("247 is noon") << 247 << true << 12 << 0;
        QTest::newRow("248 is noon") << 248 << true << 12 << 0;
        QTest::newRow("486 snaps to 23:55") << 486 << true << 23 << 55;
        // By the same count 487 is 1437 minutes, or 23:57, which snaps past the end of the day.
        // Both ends of the bar therefore mean midnight.
        QTest::newRow("487 wraps to midnight") << 487 << true << 0 << 0;
        QTest::newRow("488 is right of the bar") << 488 << false << 18 << 0;
    }

    void pressOnTheBarPicksTheSnappedTime()
    {
        QFETCH(int, x);
        QFETCH(bool, picks);
        QFETCH(int, hour);
        QFETCH(int, minute);
        TfrmTimePopup picker(nullptr);
        picker.settime(0.75);
        picker.show();
        const int pointerBefore = picker.imTop->x();
        QTest::mousePress(picker.Image1, Qt::LeftButton, {}, QPoint(x, barMiddle));
        QTest::mouseRelease(picker.Image1, Qt::LeftButton, {}, QPoint(x, barMiddle));
        QCOMPARE(picker.ovcTime->asDateTime(), EncodeTime(hour, minute, 0, 0));
        // An accepted press puts the pointer under the mouse, not on the mark of the snapped time.
        // At x 10 it stands at 13, while the mark of 00:05 would put it at 11.
        QCOMPARE(picker.imTop->x(), picks ? x + 3 : pointerBefore);
        QCOMPARE(picker.imBot->x(), picker.imTop->x());
    }

    void everyPickIsOnTheFiveMinuteGrid()
    {
        TfrmTimePopup picker(nullptr);
        picker.show();
        for (int x = 7; x <= 487; ++x) {
            // The right button with Shift shows that a pick needs neither the left button nor a
            // press without modifiers.
            QTest::mousePress(picker.Image1, Qt::RightButton, Qt::ShiftModifier, QPoint(x, barMiddle));
            QTest::mouseRelease(picker.Image1, Qt::RightButton, Qt::ShiftModifier, QPoint(x, barMiddle));
            const ClockTime time = decodedTime(picker.ovcTime->asDateTime());
            QVERIFY2(time.minute % 5 == 0 && time.second == 0, qPrintable(QString::number(x)));
            QCOMPARE(picker.imTop->x(), x + 3);
        }
    }

    void pointerStandsOnTheFieldsTime_data()
    {
        QTest::addColumn<TDateTime>("time");
        QTest::addColumn<int>("left");
        // Midnight is put straight into the field in this test, because settime(0) would mean now.
        // TDateTime(0) is spelled out since a row's value must have its column's type, and a bare
        // 0 would be an int.
        QTest::newRow("midnight") << TDateTime(0) << 10;
        QTest::newRow("noon") << 0.5 << 250;
        QTest::newRow("23:59") << EncodeTime(23, 59, 0, 0) << 489;
    }

    void pointerStandsOnTheFieldsTime()
    {
        QFETCH(TDateTime, time);
        QFETCH(int, left);
        TfrmTimePopup picker(nullptr);
        picker.ovcTime->setAsDateTime(time);
        picker.show();
        QCOMPARE(picker.imTop->pos(), QPoint(left, 8));
        // The lower pointer ends level with the bar: 44 + 6 and 8 + 42 are both 50.
        QCOMPARE(picker.imBot->pos(), QPoint(left, 44));
    }

    void settimeWithZeroMeansNow_data()
    {
        QTest::addColumn<TDateTime>("given");
        QTest::addColumn<TDateTime>("shown");
        // Zero doubles as "no time given", so settime cannot ask for midnight. The field gets the
        // clock's time of day without the day number.
        QTest::newRow("0 is the present moment") << TDateTime(0) << EncodeTime(14, 22, 33, 0);
        QTest::newRow("0.75 is 18:00") << 0.75 << EncodeTime(18, 0, 0, 0);
    }

    void settimeWithZeroMeansNow()
    {
        QFETCH(TDateTime, given);
        QFETCH(TDateTime, shown);
        TfrmTimePopup picker(nullptr);
        picker.settime(given);
        QCOMPARE(picker.ovcTime->asDateTime(), shown);
    }

    void keysStepTheTime_data()
    {
        QTest::addColumn<TDateTime>("start");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<TDateTime>("result");
        const auto t = [](int h, int m, int s = 0) { return EncodeTime(h, m, s, 0); };
        // The key and modifier columns are int, so the enum values are converted here and cast
        // back in the test.
        const int none = Qt::NoModifier;
        // A step that changes the time clears the seconds, so 10:37:45 becomes 10:38:00. A step
        // refused at a limit leaves them alone, so 23:59:20 stays as it is. Home takes the clock's
        // seconds too.
        QTest::newRow("Up adds a minute") << t(10, 37, 45) << int(Qt::Key_Up) << none << t(10, 38);
        QTest::newRow("Up at 10:59 gives 11:00") << t(10, 59) << int(Qt::Key_Up) << none << t(11, 0);
        QTest::newRow("Up at 23:59 changes nothing") << t(23, 59, 20) << int(Qt::Key_Up) << none << t(23, 59, 20);
        QTest::newRow("Shift+Up acts as Up") << t(10, 37) << int(Qt::Key_Up) << int(Qt::ShiftModifier) << t(10, 38);
        QTest::newRow("Down takes a minute") << t(10, 37) << int(Qt::Key_Down) << none << t(10, 36);
        QTest::newRow("Down at 10:00 gives 09:00") << t(10, 0) << int(Qt::Key_Down) << none << t(9, 0);
        QTest::newRow("Down at 00:00 changes nothing") << t(0, 0, 30) << int(Qt::Key_Down) << none << t(0, 0, 30);
        QTest::newRow("Page Up at 10:37:45 gives 11:37:00") << t(10, 37, 45) << int(Qt::Key_PageUp) << none << t(11, 37);
        QTest::newRow("Page Up at 23:xx changes nothing") << t(23, 10, 5) << int(Qt::Key_PageUp) << none << t(23, 10, 5);
        QTest::newRow("Page Down takes an hour") << t(10, 37) << int(Qt::Key_PageDown) << none << t(9, 37);
        QTest::newRow("Page Down at 00:xx changes nothing") << t(0, 45) << int(Qt::Key_PageDown) << none << t(0, 45);
        QTest::newRow("Home is the present moment") << t(3, 3) << int(Qt::Key_Home) << none << t(14, 22, 33);
    }

    void keysStepTheTime()
    {
        QFETCH(TDateTime, start);
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(TDateTime, result);
        TfrmTimePopup picker(nullptr);
        picker.ovcTime->setAsDateTime(start);
        picker.show();
        // Gives the caret a known place before the key, for the check at the end of the test.
        picker.ovcTime->setCursorPosition(3);
        QTest::keyClick(picker.ovcTime, static_cast<Qt::Key>(key), static_cast<Qt::KeyboardModifiers>(modifiers));
        QCOMPARE(picker.ovcTime->asDateTime(), result);
        const HourMinute shown = hourMinuteOf(result);
        // After a key the pointer stands on the mark of the field's time, for refused steps as
        // well.
        QCOMPARE(picker.imTop->x(), TfrmTimePopup::TimetoX(shown.hour, shown.minute) + 3);
        // Swallowed: the field never saw the key, so its caret did not move.
        if (result == start)
            QCOMPARE(picker.ovcTime->cursorPosition(), 3);
    }

    void stepKeysAreSwallowedEvenAtTheirLimits_data()
    {
        QTest::addColumn<TDateTime>("start");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("left");
        // FormKeyDown takes the key by reference and sets it to 0 once it has dealt with it;
        // another key keeps its value and goes on to the field. The rows at the limits matter
        // because the time does not change there, so the zero is the sign that the key was
        // handled.
        QTest::newRow("Up at 23:59") << EncodeTime(23, 59, 0, 0) << int(Qt::Key_Up) << 0;
        QTest::newRow("Down at 00:00") << TDateTime(0) << int(Qt::Key_Down) << 0;
        QTest::newRow("Page Up at 23:00") << EncodeTime(23, 0, 0, 0) << int(Qt::Key_PageUp) << 0;
        QTest::newRow("Page Down at 00:30") << EncodeTime(0, 30, 0, 0) << int(Qt::Key_PageDown) << 0;
        QTest::newRow("Home") << EncodeTime(1, 0, 0, 0) << int(Qt::Key_Home) << 0;
        QTest::newRow("other keys go on to the field") << EncodeTime(1, 0, 0, 0) << int(Qt::Key_Left)
                                                      << int(Qt::Key_Left);
    }

    void stepKeysAreSwallowedEvenAtTheirLimits()
    {
        QFETCH(TDateTime, start);
        QFETCH(int, key);
        QFETCH(int, left);
        TfrmTimePopup picker(nullptr);
        picker.ovcTime->setAsDateTime(start);
        picker.FormKeyDown(key);
        QCOMPARE(key, left);
    }

    void anyKeyMovesThePointerOntoTheMark()
    {
        TfrmTimePopup picker(nullptr);
        picker.show();
        // Position 9 snaps to 00:05 and puts the pointer at 12, while the mark of 00:05 gives 7 +
        // 1 + 3 = 11. That one pixel lets the test see the key move the pointer.
        QTest::mousePress(picker.Image1, Qt::LeftButton, {}, QPoint(9, barMiddle));
        QTest::mouseRelease(picker.Image1, Qt::LeftButton, {}, QPoint(9, barMiddle));
        QCOMPARE(picker.imTop->x(), 12); // under the mouse
        // Right is not a step key: the time stays 00:05 and just the pointer is placed anew.
        QTest::keyClick(picker.ovcTime, Qt::Key_Right);
        QCOMPARE(picker.imTop->x(), TfrmTimePopup::TimetoX(0, 5) + 3); // on 00:05's mark
    }

    void dragFollowsTheMouseAndStopsAtTheEnds()
    {
        TfrmTimePopup picker(nullptr);
        picker.settime(0.75);
        picker.show();
        QTest::mousePress(picker.Image1, Qt::LeftButton, {}, QPoint(100, barMiddle));
        QTest::mouseMove(picker.Image1, QPoint(247, barMiddle));
        QCOMPARE(picker.ovcTime->asDateTime(), 0.5);
        QCOMPARE(picker.imTop->x(), 250);

        // Past the left end the pointer and the time stay at the last accepted place.
        QTest::mouseMove(picker.Image1, QPoint(7, barMiddle));
        // The move to 7 comes first so that the last accepted place is the left end itself when
        // the mouse leaves the bar.
        QTest::mouseMove(picker.Image1, QPoint(-40, barMiddle));
        QCOMPARE(picker.ovcTime->asDateTime(), TDateTime(0));
        QCOMPARE(picker.imTop->x(), 10);

        QTest::mouseMove(picker.Image1, QPoint(487, barMiddle));
        QTest::mouseMove(picker.Image1, QPoint(620, barMiddle));
        // The time is midnight at this end too, because 487 wraps. The pointer at 490 is what
        // shows that the drag reached the right end.
        QCOMPARE(picker.ovcTime->asDateTime(), TDateTime(0));
        QCOMPARE(picker.imTop->x(), 490);

        // The release outside the bar still ends the drag: later moves pick nothing.
        QTest::mouseRelease(picker.Image1, Qt::LeftButton, {}, QPoint(620, barMiddle));
        QTest::mouseMove(picker.Image1, QPoint(247, barMiddle));
        QCOMPARE(picker.ovcTime->asDateTime(), TDateTime(0));
        QCOMPARE(picker.imTop->x(), 490);
    }

    void movingWithoutAPressPicksNothing()
    {
        TfrmTimePopup picker(nullptr);
        picker.settime(0.75);
        picker.show();
        QTest::mouseMove(picker.Image1, QPoint(100, barMiddle));
        QTest::mouseMove(picker.Image1, QPoint(300, barMiddle));
        QCOMPARE(picker.ovcTime->asDateTime(), 0.75);
        // 18:00 has its mark at 7 + 360 = 367, so the pointer stays at 370 whatever the mouse
        // passes over.
        QCOMPARE(picker.imTop->x(), TfrmTimePopup::TimetoX(18, 0) + 3);
    }

    void showingEndsADragLeftOverFromAnotherPicker()
    {
        {
            // The inner block destroys this picker while its drag is still on. The next one must
            // start without a drag all the same, or the move to 300 would replace its 18:00.
            TfrmTimePopup earlier(nullptr);
            earlier.show();
            QTest::mousePress(earlier.Image1, Qt::LeftButton, {}, QPoint(100, barMiddle));
            earlier.hide(); // the release never arrives
        }
        TfrmTimePopup picker(nullptr);
        picker.settime(0.75);
        picker.show();
        QTest::mouseMove(picker.Image1, QPoint(300, barMiddle));
        QCOMPARE(picker.ovcTime->asDateTime(), 0.75);
    }

    void lowerPointerPicksLikeTheBarBeneathIt_data()
    {
        QTest::addColumn<int>("pointerX");
        QTest::addColumn<int>("barX");
        // The pointer's left edge is at form x 250 and the bar's at 8, so place p on the pointer
        // lies over bar x 242 + p.
        QTest::newRow("left edge of the pointer") << 0 << 242;
        QTest::newRow("tip of the pointer") << 5 << 247;
        QTest::newRow("right edge of the pointer") << 10 << 252;
    }

    void lowerPointerPicksLikeTheBarBeneathIt()
    {
        QFETCH(int, pointerX);
        QFETCH(int, barX);
        TfrmTimePopup picker(nullptr);
        picker.settime(0.5); // pointer centred over 247
        picker.show();
        QTest::mousePress(picker.imBot, Qt::LeftButton, {}, QPoint(pointerX, 3));
        // The press has already moved the pointer, so the same place on it now lies over another
        // part of the bar: for 0 the pointer is at 245 and the release falls on bar x 237. The
        // time and pointer expected below are still those of the press, so the release must not
        // pick again.
        QTest::mouseRelease(picker.imBot, Qt::LeftButton, {}, QPoint(pointerX, 3));
        int hour, minute;
        // Xtotime hands back its result through the two references, already snapped, so it can be
        // compared with the field as it is.
        TfrmTimePopup::Xtotime(barX, hour, minute);
        QCOMPARE(picker.ovcTime->asDateTime(), EncodeTime(hour, minute, 0, 0));
        QCOMPARE(picker.imTop->x(), barX + 3);
    }

    void doubleClickOnTheLowerPointerPicksAndStaysOpen()
    {
        TfrmTimePopup picker(nullptr);
        picker.settime(0.5); // pointer centred over 247
        picker.show();
        QTest::mouseDClick(picker.imBot, Qt::LeftButton, {}, QPoint(10, 3));
        QVERIFY(picker.isVisible());
        // Result 0 is also what a cancelled dialog has, so the visibility check above is the one
        // that shows it did not close.
        QCOMPARE(picker.result(), 0);
        int hour, minute;
        TfrmTimePopup::Xtotime(252, hour, minute);
        QCOMPARE(picker.ovcTime->asDateTime(), EncodeTime(hour, minute, 0, 0));
        picker.hide();
    }

    void upperPointerPicksNothing()
    {
        TfrmTimePopup picker(nullptr);
        picker.settime(0.5);
        picker.show();
        // This place lies over bar x 242, which would change the time if the upper pointer passed
        // its presses on as the lower one does.
        QTest::mousePress(picker.imTop, Qt::LeftButton, {}, QPoint(0, 3));
        QTest::mouseRelease(picker.imTop, Qt::LeftButton, {}, QPoint(0, 3));
        QCOMPARE(picker.ovcTime->asDateTime(), 0.5);
        QCOMPARE(picker.imTop->x(), 250);
    }

    void invalidTypedTextPutsThePointerAtMidnight()
    {
        TfrmTimePopup picker(nullptr);
        picker.settime(0.75);
        picker.show();
        // Seen at 370 first, so that the 10 below, midnight's 7 + 3, is a real move.
        QCOMPARE(picker.imTop->x(), TfrmTimePopup::TimetoX(18, 0) + 3);
        picker.ovcTime->setCursorPosition(2);
        QTest::keyClick(picker.ovcTime, Qt::Key_Backspace);
        QVERIFY(!picker.ovcTime->hasValidTime());
        QCOMPARE(picker.imTop->x(), 10);
    }

    void nowButtonTakesThePresentMoment()
    {
        TfrmTimePopup picker(nullptr);
        picker.settime(0.25);
        picker.show();
        // The clock is changed after the picker is shown, so the button has to read it at the
        // click and not reuse the time of opening. For 20:10 the mark is 7 + 400 + 3 = 410.
        sandbox->setNow(fixedDay + EncodeTime(20, 10, 5, 0));
        picker.sbNow->click();
        QCOMPARE(picker.ovcTime->asDateTime(), EncodeTime(20, 10, 5, 0));
        QCOMPARE(picker.imTop->x(), TfrmTimePopup::TimetoX(20, 10) + 3);
        QCOMPARE(picker.sbNow->text(), QStringLiteral("It is now 8:10 PM"));
    }

    void clockCaptionTicksAndLeavesTheTimeAlone()
    {
        TfrmTimePopup picker(nullptr);
        picker.settime(0.25);
        picker.show();
        QCOMPARE(picker.sbNow->text(), QStringLiteral("It is now 2:22 PM"));
        // The button stays down across the tick, so a refresh that touched the time or the pointer
        // would show. At bar x 100 the time is 4:35, whose mark would put the pointer at 101
        // instead of the 103 checked below.
        QTest::mousePress(picker.Image1, Qt::LeftButton, {}, QPoint(100, barMiddle));
        sandbox->advanceSeconds(60);
        // The sandbox clock jumps at once, but the caption follows when the picker next refreshes
        // it, so the check is repeated for up to three seconds of real time.
        QTRY_COMPARE_WITH_TIMEOUT(picker.sbNow->text(), QStringLiteral("It is now 2:23 PM"), 3000);
        int hour, minute;
        TfrmTimePopup::Xtotime(100, hour, minute);
        QCOMPARE(picker.ovcTime->asDateTime(), EncodeTime(hour, minute, 0, 0));
        QCOMPARE(picker.imTop->x(), 103);
        QTest::mouseRelease(picker.Image1, Qt::LeftButton, {}, QPoint(100, barMiddle));
    }

    void closesWithItsResult_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<int>("result");
        // In the two button rows this word is also the button text passed to clickButton.
        QTest::newRow("OK button") << "OK" << int(QDialog::Accepted);
        QTest::newRow("Enter presses OK") << "Enter" << int(QDialog::Accepted);
        QTest::newRow("Cancel button") << "Cancel" << int(QDialog::Rejected);
        QTest::newRow("Escape") << "Escape" << int(QDialog::Rejected);
        QTest::newRow("close box") << "close" << int(QDialog::Rejected);
        QTest::newRow("double click on the bar") << "double click" << int(QDialog::Accepted);
    }

    void closesWithItsResult()
    {
        QFETCH(QString, how);
        QFETCH(int, result);
        TfrmTimePopup picker(nullptr);
        picker.settime(0.75);
        // Arranged before exec, which does not return until the dialog has closed.
        answerNextModal([&](QWidget *dialog) {
            // Enter and Escape are sent to the time field, so it has to let them through to the
            // dialog.
            if (how == QLatin1String("Enter"))
                QTest::keyClick(picker.ovcTime, Qt::Key_Return);
            else if (how == QLatin1String("Escape"))
                QTest::keyClick(picker.ovcTime, Qt::Key_Escape);
            else if (how == QLatin1String("close"))
                dialog->close();
            else if (how == QLatin1String("double click"))
                QTest::mouseDClick(picker.Image1, Qt::LeftButton, {}, QPoint(247, barMiddle));
            else
                clickButton(dialog, how);
        });
        QCOMPARE(picker.exec(), result);
        // The double click picks before it accepts: x 247 is noon and replaces the 18:00 set
        // above.
        if (how == QLatin1String("double click"))
            QCOMPARE(picker.ovcTime->asDateTime(), 0.5);
    }
};

// Supplies main with a QApplication. The moc file is included below because the Q_OBJECT class is
// defined in this source file and not in a header.
QTEST_MAIN(tst_Timebar)
#include "tst_Timebar.moc"
