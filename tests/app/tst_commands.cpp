/*
 * Runs the main window's Add, Edit and Delete commands through its buttons, menu items and grid,
 * then checks the list, the selection, the cycling setting and the store file. init() gives each
 * test a new sandbox and window, and the test writes its events straight into the grid. The answer
 * to a dialog has to be set up before the command is triggered, because the command returns once
 * the dialog has closed. Those answers record what they saw in the test's local variables, which
 * are compared afterwards. The refresh timer is stopped, so time passes through explicit
 * Timer1Timer() calls.
 */
#include "MainWindowFixture.h"

#include "core/IniFile.h"
#include "dialogs/edit.h"
#include "support/ModalDriver.h"
#include "support/TestSandbox.h"
#include "widgets/Application.h"
#include "widgets/DateField.h"
#include "widgets/RaisedLabel.h"
#include "widgets/StringGrid.h"
#include "widgets/TimeField.h"

#include <QAction>
#include <QFile>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <memory>

namespace {

// What the editor showed when it opened, and how it is answered.
struct EditorVisit {
    QString name;
    QString date;
    QString time;
    // Starts as the value the tests do not expect, so an editor that never opened cannot pass as
    // one that held cycling off.
    bool cyclingChecked = true;
    int ticksWhileOpen = 0; // refresh ticks run while the editor is open
    // No row has this number, so a comparison fails when the editor was never visited.
    int selectedRowAfterTicks = -1;
};

// The number is padded to two digits so that text order equals number order: "Event 02" sorts
// before "Event 10", while an unpadded "Event 2" would sort after it.
QStringList numberedEvents(int count)
{
    QStringList names;
    for (int n = 1; n <= count; ++n)
        names << QStringLiteral("Event %1").arg(n, 2, 10, QLatin1Char('0'));
    return names;
}

} // namespace

// QObject has to stay the first base, as moc requires. The fixture adds the sandbox, the window
// and the helpers.
class tst_commands : public QObject, private MainWindowFixture {
    Q_OBJECT

private:
    // Asked from the current window each time, since some tests destroy the window and open
    // another; a kept pointer would dangle.
    StringGrid *grid() const { return window->grid; }

    // Description n goes to row n + 1, as row 0 is not part of the list. Only the grid is written,
    // not the store, so a store file found later comes from the command under test. Day and When
    // are left as they are.
    void fillList(const QStringList &descriptions)
    {
        for (int n = 0; n < descriptions.size(); ++n)
            addEvent(n + 1, descriptions[n], QStringLiteral("3/16/2024"), QStringLiteral("09:00 AM"));
    }

    // The descriptions of rows 1 to 25, up to the last one that is not empty.
    QStringList listed() const
    {
        QStringList names;
        for (int row = 1; row < grid()->rows(); ++row)
            names << grid()->cell(EventColumn::Description, row);
        // Only blanks at the end are dropped. A blank row between two events stays as an empty
        // string, so a gap in the list makes a comparison fail.
        while (!names.isEmpty() && names.last().isEmpty())
            names.removeLast();
        return names;
    }

    QString storePath() const { return sandbox->filePath(QStringLiteral("dovr2.ini")); }

    // Reads the file anew on each call. The loop goes one entry past the 25 rows of the list, so a
    // surplus Entry26 would show up. Unlike listed(), it skips empty descriptions wherever they
    // stand.
    QStringList stored() const
    {
        const IniFile store(storePath());
        QStringList names;
        for (int n = 1; n <= 26; ++n) {
            const QString name = store.ReadString(QStringLiteral("Entry%1").arg(n), QStringLiteral("Desc"), QString());
            if (!name.isEmpty())
                names << name;
        }
        return names;
    }

    // Answers the next editor: records what it shows, lets `fill` change its fields, then presses OK
    // or Cancel.
    void answerEditor(EditorVisit &visit, bool ok, std::function<void(TfrmEdit *)> fill = {})
    {
        // visit is captured by reference and has to live until the dialog is answered; ok and fill
        // are copied, because this function has returned by then.
        answerNextModal([this, &visit, ok, fill](QWidget *modal) {
            auto *editor = qobject_cast<TfrmEdit *>(modal);
            QVERIFY2(editor, modal->metaObject()->className());
            visit.name = editor->edName->text();
            visit.date = editor->edDate->text();
            visit.time = editor->edTime->asString();
            visit.cyclingChecked = window->Cyclethroughevents1->isChecked();
            // The ticks run after the fields are recorded and before fill changes them. The row
            // read next therefore tells whether a refresh moved the selection behind the open
            // editor.
            for (int tick = 0; tick < visit.ticksWhileOpen; ++tick)
                window->Timer1Timer();
            visit.selectedRowAfterTicks = grid()->row();
            if (fill)
                fill(editor);
            (ok ? editor->btOK : editor->btCancel)->click();
        });
    }

    // The time goes through setAsString(), so a text that does not read as a time leaves that
    // field empty instead of failing here.
    static void fillEditor(TfrmEdit *editor, const QString &name, const QString &date, const QString &time)
    {
        editor->edName->setText(name);
        editor->edDate->setText(date);
        editor->edTime->setAsString(time);
    }

    // Answers the next message box with OK and returns its caption and text through the arguments.
    void answerMessageBox(QString &caption, QString &text)
    {
        // Both strings are filled when the box appears. Without a box they keep their initial
        // empty value, and the caller's comparisons fail.
        answerNextModal([&caption, &text](QWidget *modal) {
            auto *box = qobject_cast<QMessageBox *>(modal);
            QVERIFY2(box, modal->metaObject()->className());
            caption = box->windowTitle();
            text = box->text();
            clickButton(box, QStringLiteral("OK"));
        });
    }

    // Hides the fixture's function of the same name, so init() and the tests that reopen the
    // window get one with a stopped timer. The qualified call below is what keeps this from
    // calling itself.
    void openWindow()
    {
        MainWindowFixture::openWindow();
        // The tests tick the refresh themselves, so nothing moves while they look.
        window->Timer1->stop();
    }

    // trigger() toggles the item, so this works from the off state; were cycling already on, it
    // would be switched off and the check would fail.
    void turnCyclingOn()
    {
        window->Cyclethroughevents1->trigger();
        QVERIFY(window->Cyclethroughevents1->isChecked());
    }

private Q_SLOTS:
    void initTestCase() { setUpApplication(); }

    void init()
    {
        // The sandbox comes first because the window reads its list from the store in it while
        // opening.
        sandbox = std::make_unique<TestSandbox>();
        openWindow();
    }

    void cleanup() { tearDown(); }

    void refusals_data()
    {
        // The command is an object name. "grid" names neither a button nor an action, which sends
        // that row to the double-click branch. With 25 events the list is full, so Add is refused;
        // with 2 events, row 3 is the first blank one.
        QTest::addColumn<int>("events");
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("message");
        QTest::newRow("Add button with 25 events") << 25 << "btAdd" << "Maximum number of rows reached";
        QTest::newRow("Add menu item with 25 events") << 25 << "Add1" << "Maximum number of rows reached";
        QTest::newRow("Edit button on a blank row") << 2 << "btEdit" << "Nothing to edit";
        QTest::newRow("Edit menu item on a blank row") << 2 << "Edit1" << "Nothing to edit";
        QTest::newRow("double click on a blank row") << 2 << "grid" << "Nothing to edit";
        QTest::newRow("Delete button on a blank row") << 2 << "btDelete" << "Nothing to delete";
        QTest::newRow("Delete menu item on a blank row") << 2 << "Delete1" << "Nothing to delete";
    }

    // Also shows each button, menu item and the double click reaching its command.
    void refusals()
    {
        QFETCH(int, events);
        QFETCH(QString, command);
        QFETCH(QString, message);
        fillList(numberedEvents(events));
        grid()->setRow(events == 25 ? 25 : 3);
        // Cycling is on beforehand so that the check at the end can show that a refused command
        // does not leave it off.
        turnCyclingOn();
        const QStringList before = listed();

        QString caption;
        QString text;
        answerMessageBox(caption, text);
        if (auto *button = window->findChild<QPushButton *>(command)) {
            button->click();
        } else if (auto *item = window->findChild<QAction *>(command)) {
            item->trigger();
        } else {
            // The grid counts rows with the header as row 0, its model without it: grid row 3 is
            // model row 2.
            const QRect cell = grid()->visualRect(
                grid()->model()->index(grid()->row() - 1, EventColumn::Description));
            // A double click reaches the widget as a click followed by the double-click event.
            QTest::mouseClick(grid()->viewport(), Qt::LeftButton, {}, cell.center());
            QTest::mouseDClick(grid()->viewport(), Qt::LeftButton, {}, cell.center());
        }

        QCOMPARE(text, message);
        QCOMPARE(caption, QStringLiteral("Error"));
        QCOMPARE(listed(), before);
        QVERIFY(window->Cyclethroughevents1->isChecked());
        // A refused command must not write the store, and nothing else in this test does.
        QVERIFY(!QFile::exists(storePath()));
    }

    void addSortsTheNewEventIn_data()
    {
        QTest::addColumn<QStringList>("events");
        QTest::addColumn<QString>("description");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("empty list: row 1")
            << QStringList{} << "Dentist" << QStringList{"Dentist"};
        // "Anniversary" enters at row 25 and sorts to row 1, so each of the 24 others moves down
        // by one.
        QTest::newRow("24 events: into row 25, then all 25 sorted")
            << numberedEvents(24) << "Anniversary" << QStringList{"Anniversary"} + numberedEvents(24);
        // With case taken into account, "Cherry" would come first, since C (67) is below a (97).
        QTest::newRow("letters compared without their case")
            << QStringList{"banana", "Cherry"} << "apple" << QStringList{"apple", "banana", "Cherry"};
        QTest::newRow("last by description stays in the new row")
            << QStringList{"a", "b"} << "C" << QStringList{"a", "b", "C"};
    }

    void addSortsTheNewEventIn()
    {
        QFETCH(QStringList, events);
        QFETCH(QString, description);
        QFETCH(QStringList, expected);
        fillList(events);
        grid()->setRow(1);
        const int topRow = grid()->topRow();

        EditorVisit visit;
        answerEditor(visit, true, [&](TfrmEdit *editor) {
            fillEditor(editor, description, QStringLiteral("3/20/2024"), QStringLiteral("09:30 AM"));
        });
        window->btAdd->click();

        // The editor opens on the present moment with no description.
        QCOMPARE(visit.name, QString());
        // These constants hold only while the program takes noon on this day as the present
        // moment.
        QCOMPARE(visit.date, QStringLiteral("3/15/2024"));
        QCOMPARE(visit.time, QStringLiteral("12:00 PM"));

        QCOMPARE(listed(), expected);
        // List positions start at 0 and grid rows at 1: "C" at position 2 of the expected list has
        // to be in row 3.
        const int placed = static_cast<int>(expected.indexOf(description)) + 1;
        // No tick has run, so the weekday comes from Add itself; 3/20/2024 is a Wednesday. The
        // When cell is still empty.
        QCOMPARE(grid()->rowCells(placed),
                 (QStringList{description, "3/20/2024", "09:30 AM", "Wed", ""}));
        // The selection is a row number and does not follow the new event, even when sorting puts
        // another event into row 1.
        QCOMPARE(grid()->row(), 1);
        QCOMPARE(grid()->topRow(), topRow);
        QCOMPARE(stored(), expected);
    }

    void addCancelledChangesNothing()
    {
        // Deliberately out of order: a sort after Cancel would turn the list into "a", "b" and be
        // noticed.
        fillList({"b", "a"});
        EditorVisit visit;
        answerEditor(visit, false, [](TfrmEdit *editor) {
            fillEditor(editor, QStringLiteral("New"), QStringLiteral("3/20/2024"), QStringLiteral("09:30 AM"));
        });
        window->btAdd->click();
        QCOMPARE(listed(), (QStringList{"b", "a"}));
        QVERIFY(!QFile::exists(storePath()));
    }

    void addWithABlankRowSelectedGetsNoWhenText()
    {
        fillList({"Alpha", "Beta"});
        // Row 7 is blank and stays selected, while Gamma lands in row 3. The tick after the
        // command shows that the refresh then leaves Gamma's When cell empty.
        grid()->setRow(7);
        EditorVisit visit;
        answerEditor(visit, true, [](TfrmEdit *editor) {
            fillEditor(editor, QStringLiteral("Gamma"), QStringLiteral("3/18/2024"), QStringLiteral("12:00 PM"));
        });
        window->btAdd->click();
        window->Timer1Timer();
        QCOMPARE(grid()->rowCells(3), (QStringList{"Gamma", "3/18/2024", "12:00 PM", "Mon", ""}));
        QCOMPARE(grid()->row(), 7);
    }

    // The third column tells whether a store file exists afterwards. The two commands differ on
    // Cancel: Add writes nothing, Edit stores the list all the same.
    void cyclingIsHeldOffAndPutBack_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<bool>("stored");
        QTest::newRow("Add, OK") << "btAdd" << true << true;
        QTest::newRow("Add, Cancel") << "btAdd" << false << false;
        QTest::newRow("Edit, OK") << "btEdit" << true << true;
        QTest::newRow("Edit, Cancel") << "btEdit" << false << true;
    }

    void cyclingIsHeldOffAndPutBack()
    {
        QFETCH(QString, command);
        QFETCH(bool, ok);
        // Hides the stored() helper within this test, which looks at the file itself instead.
        QFETCH(bool, stored);
        fillList({"Alpha", "Beta", "Gamma"});
        grid()->setRow(2);
        turnCyclingOn();
        // A start other than 0 makes a reset visible: with three ticks in the dialog, a reset
        // before them would end at 3 and one after them at 0, against 2 + 3 = 5 without any.
        ticksSinceReset = 2;

        EditorVisit visit;
        visit.ticksWhileOpen = 3; // enough for cycling to step, were it on
        answerEditor(visit, ok, [](TfrmEdit *editor) { editor->edName->setText(QStringLiteral("Delta")); });
        window->findChild<QPushButton *>(command)->click();

        QVERIFY(!visit.cyclingChecked);
        QCOMPARE(visit.selectedRowAfterTicks, 2);
        QVERIFY(window->Cyclethroughevents1->isChecked());
        QCOMPARE(ticksSinceReset, 5); // the three ticks in the dialog, and no reset
        QCOMPARE(QFile::exists(storePath()), stored);
        if (stored) {
            // The stored setting has to be the user's, not the off state held during the dialog.
            // The default of false makes a missing key fail as well.
            QVERIFY(IniFile(storePath()).ReadBool(QStringLiteral("Startup"), QStringLiteral("Cycle"), false));
        }
    }

    void deleteHoldsCyclingOffAndPutsItBack()
    {
        fillList({"Alpha", "Beta", "Gamma"});
        grid()->setRow(2);
        turnCyclingOn();
        // Starts true so that the check below fails if the question is never asked.
        bool checkedDuringQuestion = true;
        answerNextModal([&](QWidget *box) {
            checkedDuringQuestion = window->Cyclethroughevents1->isChecked();
            clickButton(box, QStringLiteral("Yes"));
        });
        window->btDelete->click();
        QVERIFY(!checkedDuringQuestion);
        QVERIFY(window->Cyclethroughevents1->isChecked());
    }

    // Cancel discards the editor's fields, but the command goes on to sort and store. The list
    // starts unsorted to show this: "b" moves from row 1 to row 2, and the selection stays on row
    // 1, now "a".
    void editCancelledStillSortsAndStores()
    {
        fillList({"b", "C", "a"});
        grid()->setRow(1);
        EditorVisit visit;
        answerEditor(visit, false);
        window->btEdit->click();
        QCOMPARE(visit.name, QStringLiteral("b"));
        QCOMPARE(visit.date, QStringLiteral("3/16/2024"));
        QCOMPARE(visit.time, QStringLiteral("09:00 AM"));
        QCOMPARE(listed(), (QStringList{"a", "b", "C"}));
        QCOMPARE(stored(), (QStringList{"a", "b", "C"}));
        QCOMPARE(grid()->row(), 1);
    }

    void anEditThatMovesTheEventLeavesTheSelection()
    {
        fillList({"Apple", "Banana", "Cherry"});
        // Marks the row so that its move from 1 to 3 can be followed. Both old values travel with
        // the event and are out of date there: the new date is a Wednesday, yet the cell still
        // says "Sat".
        grid()->setCell(EventColumn::Day, 1, QStringLiteral("Sat"));
        grid()->setCell(EventColumn::When, 1, QStringLiteral("1 dy "));
        grid()->setRow(1);
        const int topRow = grid()->topRow();
        EditorVisit visit;
        answerEditor(visit, true, [](TfrmEdit *editor) {
            fillEditor(editor, QStringLiteral("Zucchini"), QStringLiteral("3/20/2024"), QStringLiteral("07:15 PM"));
        });
        window->Edit1->trigger();
        QCOMPARE(listed(), (QStringList{"Banana", "Cherry", "Zucchini"}));
        // Day and When wait for the refresh.
        QCOMPARE(grid()->rowCells(3), (QStringList{"Zucchini", "3/20/2024", "07:15 PM", "Sat", "1 dy "}));
        QCOMPARE(grid()->row(), 1);
        QCOMPARE(grid()->topRow(), topRow);
        QCOMPARE(stored(), (QStringList{"Banana", "Cherry", "Zucchini"}));
    }

    // The changed event stands in row 25 and has to reach row 1, which fails if the sort leaves
    // out the last row. "Event 25" is the one renamed, so 24 numbered events remain.
    void editOfAFullListSortsAllRows()
    {
        fillList(numberedEvents(25));
        grid()->setRow(25);
        EditorVisit visit;
        answerEditor(visit, true, [](TfrmEdit *editor) { editor->edName->setText(QStringLiteral("Event 00")); });
        window->btEdit->click();
        QCOMPARE(listed(), QStringList{"Event 00"} + numberedEvents(24));
    }

    void editShowsAndKeepsTheFirst40Characters()
    {
        const QString longName = QStringLiteral("A description typed into the store by hand, too long");
        // The first window goes before the file is written, and the next is opened after it, since
        // the list is read on opening.
        window.reset();
        {
            // The inner block closes the file, so its content is written out before the new window
            // reads it.
            QFile store(storePath());
            QVERIFY(store.open(QIODevice::WriteOnly));
            store.write(QStringLiteral("[Entry1]\nDesc=%1\nDate=45367\nTime=09:00 AM\n").arg(longName).toUtf8());
        }
        openWindow();
        // The cut happens on loading, before any editor opens: 52 characters become 40, ending in
        // the middle of "hand".
        QCOMPARE(grid()->cell(EventColumn::Description, 1), longName.left(40));
        grid()->setRow(1);
        EditorVisit visit;
        answerEditor(visit, true);
        window->btEdit->click();
        QCOMPARE(visit.name, longName.left(40));
        QCOMPARE(grid()->cell(EventColumn::Description, 1), longName.left(40));
        QCOMPARE(stored(), QStringList{longName.left(40)});
    }

    void editReadsATimeTextWrittenByHand()
    {
        // The list reads "9:05 PM" as a time, so the editor does too, and OK writes the field's text.
        window.reset();
        {
            QFile store(storePath());
            QVERIFY(store.open(QIODevice::WriteOnly));
            // "9:05 PM" has seven characters where the mask wants eight, so
            // TimeField::setAsString() can read it only through its second way, ReadTime().
            store.write("[Entry1]\nDesc=Dentist\nDate=45367\nTime=9:05 PM\n");
        }
        openWindow();
        grid()->setRow(1);
        EditorVisit visit;
        bool validTime = false;
        answerEditor(visit, true, [&](TfrmEdit *editor) {
            // Noted before the line below can replace the time, and checked once the editor has
            // closed.
            validTime = editor->edTime->hasValidTime();
            if (!validTime)
                editor->edTime->setAsDateTime(0.5); // lets OK close the editor all the same
        });
        window->btEdit->click();
        QVERIFY(validTime);
        QCOMPARE(visit.time, QStringLiteral("09:05 PM"));
        QCOMPARE(grid()->cell(EventColumn::Time, 1), QStringLiteral("09:05 PM"));
    }

    // The date fails before an editor is shown, so the one dialog to answer is a message box. Its
    // caption is the application title, unlike the "Error" of the refusals.
    void editOfADateThatIsNotADate()
    {
        fillList({"Alpha", "Broken", "Gamma"});
        grid()->setCell(EventColumn::Date, 2, QStringLiteral("13/45/2024"));
        grid()->setRow(2);
        turnCyclingOn();
        const QStringList before = grid()->rowCells(2);

        QString caption;
        QString text;
        answerMessageBox(caption, text);
        window->btEdit->click();

        QCOMPARE(caption, QStringLiteral("Dovrel!"));
        QCOMPARE(text, QStringLiteral("'13/45/2024' is not a valid date"));
        QCOMPARE(listed(), (QStringList{"Alpha", "Broken", "Gamma"}));
        QCOMPARE(grid()->rowCells(2), before);
        // The failure must not skip the step that puts cycling back, nor leave an editor behind as
        // a child of the window.
        QVERIFY(window->Cyclethroughevents1->isChecked());
        QVERIFY(window->findChildren<TfrmEdit *>().isEmpty());
        QVERIFY(!QFile::exists(storePath()));
    }

    // "Yes" and "No" are button captions to click; "Escape" and "close box" name other ways out,
    // and both have to count as No.
    void deleteAsksFirst_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("Yes") << "Yes" << QStringList{"Alpha", "Gamma"};
        QTest::newRow("No") << "No" << QStringList{"Alpha", "Beta", "Gamma"};
        QTest::newRow("Escape") << "Escape" << QStringList{"Alpha", "Beta", "Gamma"};
        QTest::newRow("close box") << "close box" << QStringList{"Alpha", "Beta", "Gamma"};
    }

    void deleteAsksFirst()
    {
        QFETCH(QString, answer);
        QFETCH(QStringList, expected);
        fillList({"Alpha", "Beta", "Gamma"});
        grid()->setRow(2);
        QString caption;
        QString text;
        // Neither start value is an expected one, so a box that never appeared fails the
        // comparisons.
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        QMessageBox::StandardButton defaultButton = QMessageBox::NoButton;
        answerNextModal([&](QWidget *modal) {
            auto *box = qobject_cast<QMessageBox *>(modal);
            QVERIFY(box);
            caption = box->windowTitle();
            text = box->text();
            icon = box->icon();
            // defaultButton() returns the button object; standardButton() turns it into the enum
            // value, which can still be compared after the box has gone.
            defaultButton = box->standardButton(box->defaultButton());
            if (answer == QLatin1String("Escape"))
                QTest::keyClick(box, Qt::Key_Escape);
            else if (answer == QLatin1String("close box"))
                box->close();
            else
                clickButton(box, answer);
        });
        window->Delete1->trigger();
        QCOMPARE(caption, QStringLiteral("Confirm"));
        QCOMPARE(text, QStringLiteral("Really delete Beta?"));
        QCOMPARE(icon, QMessageBox::Question);
        QCOMPARE(defaultButton, QMessageBox::Yes);
        QCOMPARE(listed(), expected);
        QCOMPARE(grid()->row(), 2);
        // Even after Yes the deletion is in the grid alone; aDeletionIsStoredWhenTheWindowCloses()
        // covers when it reaches the file.
        QVERIFY(!QFile::exists(storePath()));
    }

    void deleteClosesTheGap_data()
    {
        QTest::addColumn<int>("events");
        QTest::addColumn<int>("selected");
        QTest::addColumn<QStringList>("expected");
        const QStringList full = numberedEvents(25);
        QTest::newRow("first of three") << 3 << 1 << QStringList{"Event 02", "Event 03"};
        QTest::newRow("last of three: the selected row turns blank") << 3 << 3 << QStringList{"Event 01", "Event 02"};
        QTest::newRow("row 1 of a full list") << 25 << 1 << full.mid(1);
        QTest::newRow("row 25 of a full list: nothing moves") << 25 << 25 << full.mid(0, 24);
    }

    void deleteClosesTheGap()
    {
        QFETCH(int, events);
        QFETCH(int, selected);
        QFETCH(QStringList, expected);
        fillList(numberedEvents(events));
        // Different texts in each row show whether Day and When move up together with their event.
        for (int row = 1; row <= events; ++row) {
            grid()->setCell(EventColumn::Day, row, QStringLiteral("Day %1").arg(row));
            grid()->setCell(EventColumn::When, row, QStringLiteral("When %1").arg(row));
        }
        // Starts with the header row, so an index into this list equals the grid's row number.
        QList<QStringList> before;
        for (int row = 0; row < grid()->rows(); ++row)
            before << grid()->rowCells(row);
        grid()->setRow(selected);

        answerNextModal([](QWidget *box) { clickButton(box, QStringLiteral("Yes")); });
        window->btDelete->click();

        QCOMPARE(listed(), expected);
        for (int row = 1; row < grid()->rows(); ++row) {
            // Rows above the deleted one keep their cells, the others take those of the row below,
            // and row 25, with nothing below it, turns blank. With row 1 of 25 deleted, row 1 gets
            // the old row 2 and row 24 the old row 25.
            const QStringList cells = row < selected ? before[row] : row < 25 ? before[row + 1] : QStringList(5, QString());
            QCOMPARE(grid()->rowCells(row), cells);
        }
        QCOMPARE(grid()->row(), selected);
    }

    void deletingTheLastEventLeavesItsFigures()
    {
        fillList({"Alpha", "Beta"});
        grid()->setRow(2);
        // Brings Beta into the label first; otherwise the later comparison would not show that the
        // name was kept. After the deletion row 2 is blank but still selected, and a tick on it
        // leaves the label alone.
        window->Timer1Timer();
        QCOMPARE(window->lblName->caption(), QStringLiteral("Beta"));
        answerNextModal([](QWidget *box) { clickButton(box, QStringLiteral("Yes")); });
        window->btDelete->click();
        window->Timer1Timer();
        QCOMPARE(window->lblName->caption(), QStringLiteral("Beta"));
        QCOMPARE(grid()->cell(EventColumn::Description, 2), QString());
    }

    void aDeletionIsStoredWhenTheWindowCloses()
    {
        fillList({"Alpha", "Beta", "Gamma"});
        // Puts all three events into the file, so the first comparison after the deletion shows
        // that the file is still the old one and the second that closing the window rewrites it.
        window->writeGrid();
        grid()->setRow(2);
        answerNextModal([](QWidget *box) { clickButton(box, QStringLiteral("Yes")); });
        window->btDelete->click();
        QCOMPARE(stored(), (QStringList{"Alpha", "Beta", "Gamma"}));
        QVERIFY(window->close());
        QCOMPARE(stored(), (QStringList{"Alpha", "Gamma"}));
    }
};

// Supplies main(), which runs the private slots as tests, once per row where a _data slot exists.
// Because the class is defined in a source file, its moc output has to be included after it.
QTEST_MAIN(tst_commands)
#include "tst_commands.moc"
