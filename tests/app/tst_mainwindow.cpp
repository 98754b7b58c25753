/*
 * Drives the main window through its life with the clock under control: opening, layout, the
 * once-a-tick update of labels and list, cycling, the spinner, hints and the right-click menu. For
 * each test function or data row, init() makes a sandbox set to noon on 15 March 2024 and opens a
 * window in it, and cleanup() tears both down, so nothing carries over. A typical test fills list
 * rows with addEvent(), sets the clock, calls Timer1Timer() by hand and compares the captions or
 * cells that follow. The clock has to be set before the tick, since the tick turns it into text.
 * Where a tick will open a message box, the answer is queued first, because the call does not
 * return until the box is closed.
 */
#include "MainWindowFixture.h"

#include "core/DateTime.h"
#include "core/RegIniFile.h"
#include "support/ModalDriver.h"
#include "support/TestSandbox.h"
#include "widgets/Application.h"
#include "widgets/FormMagnet.h"
#include "widgets/MenuButton.h"
#include "widgets/RaisedLabel.h"
#include "widgets/Spinner.h"
#include "widgets/StatusBar.h"
#include "widgets/StringGrid.h"
#include "widgets/TileBackground.h"

#include <QAction>
#include <QFile>
#include <QHeaderView>
#include <QMenu>
#include <QScreen>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <QToolTip>
#include <QWindow>

#include <memory>

namespace {

// 15 March 2024 (a Friday) at the given time of day.
TDateTime march15(int hour, int minute, int second)
{
    // A TDateTime counts days and keeps the time of day as the fraction, so a date and a time
    // simply add up: noon adds 0.5. For the same reason the clock tests below can write `- 1` or
    // `+ 2` to move by whole days.
    return EncodeDate(2024, 3, 15) + EncodeTime(hour, minute, second, 0);
}

} // namespace

// Moc needs QObject to be the first base. The fixture beside it supplies the window, the sandbox
// and addEvent(). QTest runs the private slots as tests and calls a slot named with the suffix
// _data first to fill the table for its namesake; functions outside the slots section, such as
// captions(), are plain helpers.
class tst_mainwindow : public QObject, private MainWindowFixture {
    Q_OBJECT

private:
    // Reads the eleven labels in a fixed order: the event's name, the breakdown (three labels),
    // weekends, days, hours, minutes, and the total of seconds (three labels). The expected lists
    // below depend on this order, so a label added or moved here means changing them as well.
    QStringList captions() const
    {
        QStringList texts;
        for (RaisedLabel *label : {window->lblName, window->lblAll, window->lblAll2, window->lblAll3,
                                   window->lblWeekend, window->lblDays, window->lblHour, window->lblMin,
                                   window->lblSecs, window->lblSecs2, window->lblSecs3})
            texts << label->caption();
        return texts;
    }

private Q_SLOTS:
    void initTestCase() { setUpApplication(); }

    void init()
    {
        // The sandbox comes before the window, because the window already shows the sandbox's time
        // and reads its stored settings while opening.
        sandbox = std::make_unique<TestSandbox>(march15(12, 0, 0));
        openWindow();
    }

    void cleanup() { tearDown(); }

    void startUpShowsAnEmptyWindow()
    {
        QCOMPARE(window->windowTitle(), QStringLiteral("Dovrel! by Halvenor Corporation"));
        // The desktop's name for the program (window class, icon name) is the title.
        QCOMPARE(QCoreApplication::applicationName(), QStringLiteral("Dovrel!"));
        QCOMPARE(window->windowIconText(), QStringLiteral("Dovrel!"));
        // Before the first tick with an event all eleven captions are empty, which other tests use
        // as their starting point.
        QCOMPARE(captions(), QStringList(11, QString()));
        QCOMPARE(window->grid->rowCells(0),
                 (QStringList{"Description", "Date", "Time", "Day", "When"}));
        QCOMPARE(window->StatusBar1->text(), QStringLiteral("It is now Friday 3/15/2024 at 12:00:00 PM"));
        QVERIFY(window->Stayontop1->isChecked());
        QVERIFY(window->acFormMagnet1->formTopmost());
        QVERIFY(window->Timer1->isActive());
        // Row 0 is the fixed row with the headings, which leaves rows 1 to 25 for events.
        QCOMPARE(window->grid->rows(), 26);
        QCOMPARE(window->grid->cols(), 5);
    }

    void firstStartCentresTheWindowAndCreatesTheKey()
    {
        const QPoint screenCentre = window->screen()->geometry().center();
        QCOMPARE(window->frameGeometry().center(), screenCentre);
        QFile hive(RegIniFile::hivePath());
        QVERIFY(hive.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(hive.readAll());
        QVERIFY(text.contains(QStringLiteral("[HKEY_CURRENT_USER\\Software\\Halvenor Corporation\\Dovrel]")));
        // The key exists after the first start, but no placement has been written yet; that is the
        // state in which the window is centred.
        QVERIFY(!text.contains(QStringLiteral("Position")));
    }

    void thePlacementComesBackAtTheNextStart()
    {
        window->setGeometry(50, 60, 600, 450);
        // Destroying the window and opening another one in the same sandbox amounts to a restart:
        // the stored settings survive, the window's own state does not.
        window.reset();
        openWindow();
        QCOMPARE(window->geometry(), QRect(50, 60, 600, 450));
    }

    void anEmptyStoredPlacementCentresTheWindow()
    {
        // The window goes first, so that nothing it stores on its way out can replace the empty
        // value written next. An empty placement has to behave like a missing one.
        window.reset();
        RegIniFile(QStringLiteral("Software\\Halvenor Corporation\\Dovrel"))
            .WriteString(QStringLiteral("Position"), QStringLiteral("frmMain"), QString());
        openWindow();
        const QPoint screenCentre = window->screen()->geometry().center();
        QCOMPARE(window->frameGeometry().center(), screenCentre);
    }

    void layoutFollowsThePixelsPerInch_data()
    {
        QTest::addColumn<int>("ppi");
        QTest::addColumn<int>("outerWidth");
        QTest::addColumn<QList<int>>("widths");
        // The first four columns take 180 + 68 + 68 + 40 = 356 pixels, and the last gets the outer
        // width less 391, here 576 - 391 = 185. At an outer width of 391 it is therefore exactly
        // 0, the next row's case.
        QTest::newRow("96 ppi at the design width") << 96 << 576 << QList<int>{180, 68, 68, 40, 185};
        QTest::newRow("96 ppi, narrow window: last column zero or less") << 96 << 391 << QList<int>{180, 68, 68, 40, 0};
        // The fixed widths grow by 120/96, so 180 becomes 225 and 68 becomes 85. The 391 taken off
        // becomes 488.75, cut to 488, while the outer width of 576 goes in as it is, which leaves
        // 88 for the last column.
        QTest::newRow("120 ppi: the outer width is not scaled") << 120 << 576 << QList<int>{225, 85, 85, 50, 576 - 488};
    }

    void layoutFollowsThePixelsPerInch()
    {
        QFETCH(int, ppi);
        QFETCH(int, outerWidth);
        QFETCH(QList<int>, widths);
        QCOMPARE(TfrmMain::columnWidths(ppi, outerWidth), widths);
    }

    // Also run on a screen of 120 pixels per inch (see CMakeLists.txt).
    void theColumnsFitTheGrid()
    {
        const int screenPixelsPerInch = qEnvironmentVariableIsSet("QT_FONT_DPI") ? qEnvironmentVariableIntValue("QT_FONT_DPI") : 96;
        // Checked first, since the widths expected below are computed from this figure; with
        // another resolution the comparison would prove nothing about the intended screen.
        QCOMPARE(window->logicalDpiX(), screenPixelsPerInch);
        const QList<int> widths = TfrmMain::columnWidths(window->logicalDpiX(), window->frameGeometry().width());
        int total = 0;
        for (int col = 0; col < widths.size(); ++col) {
            QCOMPARE(window->grid->columnWidth(col), widths[col]);
            total += widths[col];
        }
        // The widths derive from the outer width of the frame, while the grid has only its
        // viewport to show them in. If the sum went over that, a horizontal scroll bar would
        // appear.
        QVERIFY(total <= window->grid->viewport()->width());
        QVERIFY(!window->grid->horizontalScrollBar()->isVisible());
    }

    void theFixedRowIsPaintedInTheCellsFont()
    {
        // The header paints on its viewport, whose font must not fall back to the platform's below
        // the splitter's style sheet (seen at 120 pixels per inch, where that font is larger).
        QHeaderView *header = window->grid->horizontalHeader();
        QCOMPARE(header->font(), window->grid->font());
        QCOMPARE(header->viewport()->font(), window->grid->font());
    }

    void minimumTrackWidth()
    {
        // With 190 as the second argument the result is 205 at 96 pixels per inch and 256 at 120,
        // as 205 * 120 / 96 = 256.25 loses its fraction. When the third argument is 200, less than
        // 205, the second argument comes back instead.
        QCOMPARE(TfrmMain::minimumTrackWidth(96, 132 + 58, 1920), 205);
        QCOMPARE(TfrmMain::minimumTrackWidth(120, 132 + 58, 1920), 256);
        QCOMPARE(TfrmMain::minimumTrackWidth(96, 132 + 58, 200), 190);
    }

    void rightHandButtonsLineUpFromTheRightEdge()
    {
        // The positions below hold for the designed size only, so the size is checked first. The
        // four right-hand buttons stand 64 pixels apart, from 495 down to 303; btDelete at 132 is
        // not part of that series.
        QCOMPARE(window->frameGeometry().size(), TfrmMain::designedSize);
        QCOMPARE(window->btClose->x(), 495);
        QCOMPARE(window->btAbout->x(), 431);
        QCOMPARE(window->btCopy->x(), 367);
        QCOMPARE(window->btOptions->x(), 303);
        QCOMPARE(window->btDelete->x(), 132);
        QCOMPARE(window->scroll->x(), window->width() - 15 - 5);
    }

    // Resizing must leave the timer as it found it. A handler that simply started the timer at its
    // end would set a stopped one going again, for example after an invalid date had stopped it.
    void resizingKeepsAStoppedTimerStopped()
    {
        window->Timer1->stop();
        window->resize(600, 450);
        QVERIFY(!window->Timer1->isActive());
        window->Timer1->start();
        window->resize(610, 450);
        QVERIFY(window->Timer1->isActive());
    }

    void findFirstBlankRow()
    {
        QCOMPARE(window->findFirstBlankRow(), 1);
        for (int row = 1; row <= 7; ++row)
            addEvent(row, QStringLiteral("Event %1").arg(row), "3/16/2024", "09:00 AM");
        QCOMPARE(window->findFirstBlankRow(), 8);
        // A single space is text: the row counts as used, and the search moves on to row 9. Code
        // that trims the description before testing it would break this.
        window->grid->setCell(EventColumn::Description, 8, QStringLiteral(" "));
        QCOMPARE(window->findFirstBlankRow(), 9);
        for (int row = 9; row <= 25; ++row)
            addEvent(row, QStringLiteral("Event %1").arg(row), "3/16/2024", "09:00 AM");
        // With rows 1 to 25 all used there is no blank row, and the answer is -1; callers must not
        // take the result for a row without checking it.
        QCOMPARE(window->findFirstBlankRow(), -1);
    }

    void figuresOfTheSelectedEvent_data()
    {
        QTest::addColumn<TDateTime>("now");
        QTest::addColumn<QString>("date");
        QTest::addColumn<QString>("time");
        QTest::addColumn<QStringList>("expected"); // lblAll .. lblSecs3

        QTest::newRow("first second of the event's minute")
            << march15(9, 0, 0) << "3/15/2024" << "09:00 AM"
            << QStringList{"", "0", "seconds", "0 weekends", "0 days", "0 hours (0 waking hours)",
                           "0 minutes", "", "0", "seconds"};
        QTest::newRow("one second after")
            << march15(9, 0, 1) << "3/15/2024" << "09:00 AM"
            << QStringList{"", "1", "second", "0 weekends", "0 days", "0 hours (0 waking hours)",
                           "0 minutes", "", "1", "second"};
        // The total of seconds is split over two labels, so that its last digit can change alone:
        // 3,600 becomes "3,60" and "0". The waking hours agree with two thirds of the hours,
        // rounded: 1 hour gives 0.67, shown as 1 but with the plural, and 2 hours give 1.33, shown
        // as 1 with the singular. Both wordings are expected as they stand.
        QTest::newRow("one hour: 1 waking hours")
            << march15(10, 0, 0) << "3/15/2024" << "09:00 AM"
            << QStringList{"1 hour ", "0", "seconds", "0 weekends", "0 days", "1 hour (1 waking hours)",
                           "60 minutes", "3,60", "0", "seconds"};
        QTest::newRow("two hours: 1 waking hour")
            << march15(11, 0, 0) << "3/15/2024" << "09:00 AM"
            << QStringList{"2 hours ", "0", "seconds", "0 weekends", "0 days", "2 hours (1 waking hour)",
                           "120 minutes", "7,20", "0", "seconds"};
        // 16 minutes 40 seconds are 1,000 seconds. The thousands separator belongs to the whole
        // number and stays when the last digit is split off, hence "1,00" and "0".
        QTest::newRow("1,000 seconds keep the separator")
            << march15(9, 16, 40) << "3/15/2024" << "09:00 AM"
            << QStringList{"16 minutes ", "40", "seconds", "0 weekends", "0 days", "0 hours (0 waking hours)",
                           "16 minutes", "1,00", "0", "seconds"};
        // From Friday noon to Monday 9:00 is 2 days 21 hours, or 69 hours, 4,140 minutes and
        // 248,400 seconds. The separate count says 3 days, so it is not the number of whole days
        // in the breakdown. Two thirds of 69 give the 46 waking hours.
        QTest::newRow("an event ahead: the weekend to come")
            << march15(12, 0, 0) << "3/18/2024" << "09:00 AM"
            << QStringList{"2 days 21 hours ", "0", "seconds", "1 weekend", "3 days", "69 hours (46 waking hours)",
                           "4,140 minutes", "248,40", "0", "seconds"};
    }

    void figuresOfTheSelectedEvent()
    {
        QFETCH(TDateTime, now);
        QFETCH(QString, date);
        QFETCH(QString, time);
        QFETCH(QStringList, expected);
        sandbox->setNow(now);
        addEvent(1, QStringLiteral("Meeting"), date, time);
        window->grid->setRow(1);
        // Called directly instead of waiting for Timer1, so the captions belong to exactly the
        // time set above.
        window->Timer1Timer();
        QCOMPARE(captions(), QStringList{"Meeting"} + expected);
    }

    void figuresStandRightOfTheirNeighbours()
    {
        sandbox->setNow(march15(12, 0, 0));
        // This time gives a breakdown of days, hours and minutes, so lblAll has a text and a
        // width; with an empty label the distances would say little about real captions.
        addEvent(1, QStringLiteral("Meeting"), "3/16/2024", "01:02 PM");
        window->Timer1Timer();
        QCOMPARE(window->lblAll2->x(), window->lblAll->x() + window->lblAll->width() + 1);
        QCOMPARE(window->lblAll3->x(), window->lblAll2->x() + window->lblAll2->width() + 3);
        QCOMPARE(window->lblSecs2->x(), window->lblSecs->x() + window->lblSecs->width());
        QCOMPARE(window->lblSecs3->x(), window->lblSecs2->x() + window->lblSecs2->width() + 3);
        QCOMPARE(window->lblAll->x(), 30);
        QCOMPARE(window->lblSecs->x(), 30);
    }

    void everyRowGetsItsDayAndWhen()
    {
        addEvent(1, QStringLiteral("A"), "3/16/2024", "12:00 PM");
        // The unreadable row lies between two good ones and is not the selected row. Its When cell
        // stays empty, row 3 is still worked out, and no message box is expected, as none is
        // answered here.
        addEvent(2, QStringLiteral("Bad"), "not a date", "12:00 PM");
        addEvent(3, QStringLiteral("C"), "3/14/2024", "11:59 AM");
        window->Timer1Timer();
        QCOMPARE(window->grid->cell(EventColumn::Day, 1), QStringLiteral("Sat"));
        QCOMPARE(window->grid->cell(EventColumn::When, 1), QStringLiteral("1 dy "));
        QCOMPARE(window->grid->cell(EventColumn::When, 2), QString());
        QCOMPARE(window->grid->cell(EventColumn::Day, 3), QStringLiteral("Thu"));
        // The event lies 1 day and 1 minute in the past, at 11:59 the day before; the When text
        // gives the distance without saying in which direction.
        QCOMPARE(window->grid->cell(EventColumn::When, 3), QStringLiteral("1 dy 1 min "));
    }

    void aRowsNewTextsAreReadAtTheNextTick_data()
    {
        QTest::addColumn<QString>("date");
        QTest::addColumn<QString>("time");
        QTest::addColumn<QString>("day");
        QTest::addColumn<QString>("when");
        QTest::newRow("another date") << "3/17/2024" << "12:00 PM" << "Sun" << "2 dys ";
        QTest::newRow("another time") << "3/16/2024" << "12:01 PM" << "Sat" << "1 dy 1 min ";
        // 00:30 AM is read as half past midnight, so from noon on the 15th it is 12 hours 30
        // minutes to the event, although its date is the next day's.
        QTest::newRow("another time across midnight") << "3/16/2024" << "00:30 AM" << "Sat" << "12 hrs 30 mins ";
        // Texts worked out earlier stay when the row stops being readable. A row that could never
        // be read keeps empty cells instead, as everyRowGetsItsDayAndWhen() shows.
        QTest::newRow("a date that no longer reads keeps the texts") << "3/99/2024" << "12:00 PM" << "Sat" << "1 dy ";
        QTest::newRow("a time that no longer reads keeps the texts") << "3/16/2024" << "x" << "Sat" << "1 dy ";
    }

    void aRowsNewTextsAreReadAtTheNextTick()
    {
        QFETCH(QString, date);
        QFETCH(QString, time);
        QFETCH(QString, day);
        QFETCH(QString, when);
        addEvent(1, QStringLiteral("A"), "3/16/2024", "12:00 PM");
        // The changes go to row 2 while row 1 stays selected and valid: an unreadable date in the
        // selected row would open a message box and stop the timer.
        addEvent(2, QStringLiteral("B"), "3/16/2024", "12:00 PM");
        window->Timer1Timer();
        window->grid->setCell(EventColumn::Date, 2, date);
        window->grid->setCell(EventColumn::Time, 2, time);
        window->Timer1Timer();
        QCOMPARE(window->grid->cell(EventColumn::Day, 2), day);
        QCOMPARE(window->grid->cell(EventColumn::When, 2), when);
    }

    // A failed reading must not stick to the row. If the tick remembered row 2 as unreadable
    // without comparing its texts again, the corrected date would never get its day.
    void aNewTextReadsAgainAfterAnUnreadableOne()
    {
        addEvent(1, QStringLiteral("A"), "3/16/2024", "12:00 PM");
        addEvent(2, QStringLiteral("B"), "x", "12:00 PM");
        window->Timer1Timer();
        QCOMPARE(window->grid->cell(EventColumn::Day, 2), QString());
        window->grid->setCell(EventColumn::Date, 2, QStringLiteral("3/16/2024"));
        window->Timer1Timer();
        QCOMPARE(window->grid->cell(EventColumn::Day, 2), QStringLiteral("Sat"));
    }

    void exchangedRowsKeepTheirOwnDays()
    {
        addEvent(1, QStringLiteral("A"), "3/16/2024", "12:00 PM");
        addEvent(2, QStringLiteral("B"), "3/18/2024", "12:00 PM");
        window->Timer1Timer();
        const QStringList first = window->grid->rowCells(1);
        window->grid->setRowCells(1, window->grid->rowCells(2));
        window->grid->setRowCells(2, first);
        // The exchange carries over all five cells, so the Day texts would be right even if the
        // tick did nothing. Emptying this one forces the tick to work out Monday for the event now
        // in row 1, which would fail if it went by what row 1 held before.
        window->grid->setCell(EventColumn::Day, 1, QString());
        window->Timer1Timer();
        QCOMPARE(window->grid->rowCells(1), (QStringList{"B", "3/18/2024", "12:00 PM", "Mon", "3 dys "}));
        QCOMPARE(window->grid->rowCells(2), (QStringList{"A", "3/16/2024", "12:00 PM", "Sat", "1 dy "}));
    }

    void theFiguresFollowAClockMovedBackOrForward_data()
    {
        QTest::addColumn<TDateTime>("now");
        QTest::addColumn<QString>("when");
        QTest::addColumn<QString>("days");
        // At noon on the 14th the event is 2 days ahead; at noon on the 17th it is 1 day past.
        // Both the list and the label must follow, so neither may assume that time only moves on
        // by a second.
        QTest::newRow("a day back") << march15(12, 0, 0) - 1 << "2 dys " << "2 days";
        QTest::newRow("two days forward, past the event") << march15(12, 0, 0) + 2 << "1 dy " << "1 day";
    }

    void theFiguresFollowAClockMovedBackOrForward()
    {
        QFETCH(TDateTime, now);
        QFETCH(QString, when);
        QFETCH(QString, days);
        addEvent(1, QStringLiteral("A"), "3/16/2024", "12:00 PM");
        window->Timer1Timer();
        sandbox->setNow(now);
        window->Timer1Timer();
        QCOMPARE(window->grid->cell(EventColumn::When, 1), when);
        QCOMPARE(window->lblDays->caption(), days);
    }

    void aBlankRowSelectedLeavesEveryText()
    {
        addEvent(1, QStringLiteral("A"), "3/16/2024", "12:00 PM");
        window->Timer1Timer();
        const QStringList shown = captions();
        window->grid->setRow(2);
        // Five seconds on, the event in row 1 is 23:59:55 away, less than a day. The "1 dy "
        // expected below therefore shows that a tick with a blank row selected leaves the list's
        // texts alone too, not just the labels.
        sandbox->advanceSeconds(5);
        window->Timer1Timer();
        QCOMPARE(captions(), shown);
        QCOMPARE(window->grid->cell(EventColumn::When, 1), QStringLiteral("1 dy "));
    }

    void cyclingStepsOnEveryThirdTickAndWraps()
    {
        for (int row = 1; row <= 3; ++row)
            addEvent(row, QStringLiteral("Event %1").arg(row), "3/16/2024", "09:00 AM");
        window->Cyclethroughevents1->trigger();
        QVERIFY(window->Cyclethroughevents1->isChecked());
        QList<int> rows;
        for (int tick = 0; tick < 9; ++tick) {
            window->Timer1Timer();
            rows << window->grid->row();
        }
        // The selection moves on ticks 3, 6 and 9: from 1 to 2, to 3, and back to 1, because row 4
        // is blank. The values are read after each tick, so the third entry is already the new
        // row.
        QCOMPARE(rows, (QList<int>{1, 1, 2, 2, 2, 3, 3, 3, 1}));
        window->Cyclethroughevents1->trigger();
        QVERIFY(!window->Cyclethroughevents1->isChecked());
    }

    // With 25 events there is no blank row to mark the end of the list, and findFirstBlankRow()
    // gives -1, so the wrap has to come from the grid's last row.
    void cyclingWrapsFromRow25()
    {
        for (int row = 1; row <= 25; ++row)
            addEvent(row, QStringLiteral("Event %1").arg(row), "3/16/2024", "09:00 AM");
        window->grid->setRow(25);
        window->Cyclethroughevents1Click();
        for (int tick = 0; tick < 3; ++tick)
            window->Timer1Timer();
        QCOMPARE(window->grid->row(), 1);
    }

    void theCopyNoticeIsHeldForThreeTicks()
    {
        // Set up by hand as a copy would leave it. Each tick takes one off while the notice
        // stands: after three ticks the hold is used up, and only the fourth writes the time again
        // and ends the bold type.
        statusHold = 3;
        window->StatusBar1->setText(QStringLiteral("Date was copied to the clipboard"));
        window->StatusBar1->setBold(true);
        for (int tick = 0; tick < 3; ++tick) {
            window->Timer1Timer();
            QCOMPARE(window->StatusBar1->text(), QStringLiteral("Date was copied to the clipboard"));
            QVERIFY(window->StatusBar1->isBold());
        }
        window->Timer1Timer();
        QVERIFY(window->StatusBar1->text().startsWith(QStringLiteral("It is now Friday")));
        QVERIFY(!window->StatusBar1->isBold());
    }

    void theTickLeavesDrawingOn()
    {
        addEvent(1, QStringLiteral("A"), "3/16/2024", "12:00 PM");
        window->Timer1Timer();
        // A tick that returned with updates disabled would leave the window frozen on its last
        // painted state, while captions and cells still compared as correct.
        QVERIFY(window->updatesEnabled());
    }

    void anInvalidDateOrTimeIsReportedOnceAndStopsTheTimer_data()
    {
        QTest::addColumn<QString>("date");
        QTest::addColumn<QString>("time");
        QTest::addColumn<QStringList>("messages");
        QTest::newRow("date") << "31/31/2024" << "09:00 AM" << QStringList{"Invalid date"};
        QTest::newRow("time") << "3/16/2024" << "99:99 XY" << QStringList{"Invalid time"};
        QTest::newRow("both, the date's first") << "x" << "y" << QStringList{"Invalid date", "Invalid time"};
    }

    void anInvalidDateOrTimeIsReportedOnceAndStopsTheTimer()
    {
        QFETCH(QString, date);
        QFETCH(QString, time);
        QFETCH(QStringList, messages);
        addEvent(1, QStringLiteral("Broken"), date, time);
        QStringList shown;
        // The function queues itself again before it presses OK, since that press lets the tick go
        // on and open the next box, which then needs its answer waiting. It has to be a
        // std::function so that it can name itself, and `shown` tells when no further box is due.
        std::function<void(QWidget *)> answer = [&](QWidget *box) {
            shown << static_cast<QMessageBox *>(box)->text();
            if (shown.size() < messages.size())
                answerNextModal(answer);
            clickButton(box, QStringLiteral("OK"));
        };
        answerNextModal(answer);
        window->Timer1Timer();
        QCOMPARE(shown, messages);
        QVERIFY(!window->Timer1->isActive());
        // The name is shown even though the date or time cannot be read, so the user sees which
        // event the box is about.
        QCOMPARE(window->lblName->caption(), QStringLiteral("Broken"));
    }

    void theInvalidTimeBoxBelongsToTheMainWindowWhileAnotherIsActive()
    {
        // Another top-level window takes the activation, so a box that picked the active window as
        // its parent would end up with this one. The box must name the main window itself.
        QWidget otherProgram;
        otherProgram.show();
        otherProgram.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&otherProgram));
        addEvent(1, QStringLiteral("Broken"), "3/16/2024", "99:99 XY");
        QWidget *owner = nullptr;
        QWindow *transientParent = nullptr;
        // Owner and transient parent are noted while the box is open, before OK is pressed; its
        // window handle is needed for the second one.
        answerNextModal([&](QWidget *box) {
            owner = box->parentWidget();
            transientParent = box->windowHandle()->transientParent();
            clickButton(box, QStringLiteral("OK"));
        });
        window->Timer1Timer();
        QCOMPARE(owner, window.get());
        QCOMPARE(transientParent, window->windowHandle());
    }

    // Pressed and released through the window, as the window system delivers the clicks.
    void aRightClickOnTheListShowsTheFiguresAndTheListsMenu_data()
    {
        QTest::addColumn<bool>("onFixedRow");
        QTest::newRow("on an event row") << false;
        QTest::newRow("on the fixed row") << true;
    }

    void aRightClickOnTheListShowsTheFiguresAndTheListsMenu()
    {
        QFETCH(bool, onFixedRow);
        addEvent(1, QStringLiteral("Meeting"), "3/16/2024", "12:00 PM");
        // No tick has run yet, so the name is still empty. When it appears below, the right click
        // has brought it.
        QCOMPARE(window->lblName->caption(), QString());
        QWidget *area = onFixedRow ? window->grid->horizontalHeader()->viewport() : window->grid->viewport();
        // The point is mapped to window coordinates, because the events go to the window and Qt
        // itself finds the widget under them. Sending them straight to the viewport would skip
        // that search, and with it any widget that catches the click on the way.
        const QPoint at = area->mapTo(window.get(), QPoint(40, area->height() / (onFixedRow ? 2 : 10)));

        QTest::mousePress(window->windowHandle(), Qt::RightButton, {}, at);
        QTest::mouseRelease(window->windowHandle(), Qt::RightButton, {}, at);

        QCOMPARE(window->lblName->caption(), QStringLiteral("Meeting"));
        QTRY_VERIFY(window->PopupMenu1->isVisible());
        QVERIFY(!window->PopupMenu2->isVisible());
        // An open popup grabs the mouse and would get in the way of the next data row.
        window->PopupMenu1->close();
    }

    void aLabelShowsItsOwnHintOrNone_data()
    {
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("hint");
        const QString clipboardHint = QStringLiteral("Click anywhere to send to the clipboard");
        for (const char *name : {"lblName", "lblAll", "lblWeekend", "lblDays", "lblHour", "lblMin", "lblSecs"})
            QTest::newRow(name) << QString::fromLatin1(name) << clipboardHint;
        for (const char *name : {"lblAll2", "lblAll3", "lblSecs2", "lblSecs3"})
            QTest::newRow(name) << QString::fromLatin1(name) << QString();
    }

    void aLabelShowsItsOwnHintOrNone()
    {
        QFETCH(QString, label);
        QFETCH(QString, hint);
        sandbox->setNow(march15(12, 0, 0));
        // The time is chosen so that the breakdown labels have text; an empty label has no area
        // for the mouse to rest on, which the size check below would report.
        addEvent(1, QStringLiteral("Meeting"), "3/16/2024", "01:02 PM");
        window->Timer1Timer();
        // The mouse rests first on the background, whose hint shows, then on the label.
        const auto rest = [](QWidget *on, const QPoint &at) {
            QHelpEvent request(QEvent::ToolTip, at, on->mapToGlobal(at));
            QApplication::sendEvent(on, &request);
        };
        rest(window->EsTile1, QPoint(window->EsTile1->width() - 30, window->EsTile1->height() - 10));
        QTRY_VERIFY(QToolTip::isVisible());
        auto *target = window->findChild<RaisedLabel *>(label);
        QVERIFY(target && !target->size().isEmpty());

        rest(target, target->rect().center());

        // A label without a hint has to take the background's hint away. QToolTip hides after a
        // short delay, so both branches wait for it; a tip left over would also make the next data
        // row's first check pass too early.
        if (hint.isEmpty()) {
            QTRY_VERIFY(!QToolTip::isVisible());
        } else {
            QVERIFY(QToolTip::isVisible());
            QCOMPARE(QToolTip::text(), hint);
            QToolTip::hideText();
            QTRY_VERIFY(!QToolTip::isVisible());
        }
    }

    void theSpinnerStepsWithoutWrapping_data()
    {
        QTest::addColumn<int>("events");
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("state");
        QTest::addColumn<int>("to");
        // State 2 is the upper half and moves up, 3 is the lower half and moves down. Up stops at
        // row 1 and down stops at the last event. From a blank row up still works, 5 to 4, while
        // down stays put. In a full list, where there is no blank row to stop at, down must still
        // reach row 25.
        QTest::newRow("upper half at row 1") << 3 << 1 << 2 << 1;
        QTest::newRow("upper half moves up") << 3 << 3 << 2 << 2;
        QTest::newRow("lower half moves down") << 3 << 1 << 3 << 2;
        QTest::newRow("lower half at the last event") << 3 << 3 << 3 << 3;
        QTest::newRow("lower half on a blank row") << 3 << 5 << 3 << 5;
        QTest::newRow("upper half on a blank row") << 3 << 5 << 2 << 4;
        QTest::newRow("empty list, lower half") << 0 << 1 << 3 << 1;
        QTest::newRow("full list, lower half to row 25") << 25 << 24 << 3 << 25;
    }

    void theSpinnerStepsWithoutWrapping()
    {
        QFETCH(int, events);
        QFETCH(int, from);
        QFETCH(int, state);
        QFETCH(int, to);
        for (int row = 1; row <= events; ++row)
            addEvent(row, QStringLiteral("Event %1").arg(row), "3/16/2024", "09:00 AM");
        window->grid->setRow(from);
        window->scrollClick(state);
        QCOMPARE(window->grid->row(), to);
    }
};

// Supplies main() with a QApplication. As the class is declared in a .cpp file, moc's output for
// it is included right below; without that the program does not link.
QTEST_MAIN(tst_mainwindow)
#include "tst_mainwindow.moc"
