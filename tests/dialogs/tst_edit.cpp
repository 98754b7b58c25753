/*
 * Fills in a dialog for one description, date and time, presses its buttons and checks the
 * outcome: an error box with the dialog left open, acceptance with the description tidied, or
 * cancelling. The time can also come from the picker in dialogs/Timebar.h, which the clock button
 * opens, and those tests work in the picker while the editor waits for it. Modal dialogs block
 * their caller, so the answer is arranged with answerNextModal before the click or exec that
 * brings one up. Date and time start from the sandbox clock, 3/15/2024 at 14:22:33.
 */
#include "dialogs/edit.h"

#include "DialogFixture.h"
#include "core/DateTime.h"
#include "dialogs/Timebar.h"
#include "support/ModalDriver.h"
#include "widgets/DateField.h"
#include "widgets/TimeField.h"

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include <functional>

// The private slots are run as tests. The helper at the end is private but no slot, so QtTest does
// not take it for one.
class tst_edit : public QObject, private DialogFixture {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { setUpResources(); }
    void init() { setUp(); }
    void cleanup() { tearDown(); }

    void controlsStandWhereTheFormPutsThem_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("place");
        QTest::newRow("description") << "edName" << QRect(104, 16, 217, 24);
        QTest::newRow("date") << "edDate" << QRect(104, 56, 129, 24);
        QTest::newRow("time") << "edTime" << QRect(104, 96, 130, 25);
        QTest::newRow("clock button") << "SpeedButton2" << QRect(239, 96, 25, 25);
        QTest::newRow("help text") << "Memo1" << QRect(8, 130, 344, 190);
        QTest::newRow("OK") << "btOK" << QRect(184, 328, 75, 25);
        QTest::newRow("Cancel") << "btCancel" << QRect(272, 328, 75, 25);
    }

    void controlsStandWhereTheFormPutsThem()
    {
        QFETCH(QString, name);
        QFETCH(QRect, place);
        TfrmEdit editor(nullptr);
        QCOMPARE(editor.size(), QSize(360, 361));
        QCOMPARE(editor.windowTitle(), QStringLiteral("Add/Edit description, date and time"));
        auto *control = editor.findChild<QWidget *>(name);
        QVERIFY(control);
        QCOMPARE(control->geometry(), place);
    }

    void labelsAndHelpText()
    {
        TfrmEdit editor(nullptr);
        QCOMPARE(editor.Label1->text(), QStringLiteral("Description"));
        QCOMPARE(editor.Label2->text(), QStringLiteral("Date:"));
        QCOMPARE(editor.Label3->text(), QStringLiteral("Time:"));
        QCOMPARE(editor.Label1->pos(), QPoint(24, 18));
        QCOMPARE(editor.Label2->pos(), QPoint(60, 60));
        QCOMPARE(editor.Label3->pos(), QPoint(58, 100));
        const QStringList lines = editor.Memo1->toPlainText().split(QLatin1Char('\n'));
        QCOMPARE(lines.size(), 10);
        // The comparison is exact, so the double blank and the blank at the end belong to the
        // expected text.
        QCOMPARE(lines.at(0), QStringLiteral("Enter a date that is in the past or future.  Past dates will "));
        QCOMPARE(lines.at(6), QStringLiteral("If you don't know the time use 12:00 AM."));
        QCOMPARE(lines.at(8), QStringLiteral("The description field is mandatory and the fields will be "));
        QCOMPARE(lines.at(9), QStringLiteral("sorted by description automatically."));
        QVERIFY(lines.at(2).isEmpty() && lines.at(5).isEmpty() && lines.at(7).isEmpty());
        QVERIFY(editor.Memo1->isReadOnly());
        // Keeps Tab from stopping in the help text. A mouse click can still put the focus there,
        // as a later test does.
        QVERIFY(!(editor.Memo1->focusPolicy() & Qt::TabFocus));
        QVERIFY(!editor.SpeedButton2->icon().isNull());
        QCOMPARE(editor.SpeedButton2->toolTip(), QStringLiteral("Popup time"));
    }

    void opensWithTheCurrentDateAndTime()
    {
        TfrmEdit editor(nullptr);
        QCOMPARE(editor.edDate->text(), QStringLiteral("3/15/2024"));
        QCOMPARE(editor.edTime->asString(), QStringLiteral("02:22 PM"));
        // The field holds more than it shows: the text stops at the minute, the value keeps the 33
        // seconds.
        QCOMPARE(editor.edTime->asDateTime(), EncodeTime(14, 22, 33, 0));
        // The dialog is asked, not the application, because it is not shown yet: this is the child
        // that will have the focus when it is.
        QCOMPARE(editor.focusWidget(), editor.edName);
    }

    void tabOrderFollowsTheForm()
    {
        TfrmEdit editor(nullptr);
        editor.show();
        editor.activateWindow();
        // Keyboard focus belongs to the active window, so the checks have to wait until the editor
        // is that window.
        QVERIFY(QTest::qWaitForWindowActive(&editor));
        // The date field stands here as its focus proxy, the widget that really holds the focus.
        // The description is repeated at the end to show that the chain closes. The clock button
        // and the help text are not stops in it.
        const QList<QWidget *> order = {editor.edName, editor.edDate->focusProxy(), editor.edTime,
                                        editor.btOK, editor.btCancel, editor.edName};
        QCOMPARE(QApplication::focusWidget(), order.first());
        for (int i = 1; i < order.size(); ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), order.at(i));
        }
        editor.hide();
    }

    void okWithEverythingUsableCloses()
    {
        TfrmEdit editor(nullptr);
        answerNextModal([&](QWidget *) {
            QTest::keyClicks(editor.edName, QStringLiteral("Dentist"));
            // Return in the description presses OK. Nothing else needs typing, as the date and
            // time are usable from the start.
            QTest::keyClick(editor.edName, Qt::Key_Return);
        });
        QCOMPARE(editor.exec(), int(QDialog::Accepted));
        QCOMPARE(editor.edName->text(), QStringLiteral("Dentist"));
        QCOMPARE(editor.edDate->text(), QStringLiteral("3/15/2024"));
        QCOMPARE(editor.edTime->asString(), QStringLiteral("02:22 PM"));
    }

    void okIsRefused_data()
    {
        QTest::addColumn<QString>("description");
        QTest::addColumn<QString>("date");
        QTest::addColumn<QString>("time");
        QTest::addColumn<QString>("message");
        // Each row spoils one field and leaves the other two usable, so the message shows which
        // check refused.
        QTest::newRow("empty description") << "" << "3/15/2024" << "09:05 PM" << "The description cannot be blank.";
        QTest::newRow("description of blanks") << "   " << "3/15/2024" << "09:05 PM" << "The description cannot be blank.";
        QTest::newRow("date that does not read") << "Dentist" << "31/31/2024" << "09:05 PM" << "Invalid date";
        QTest::newRow("empty date") << "Dentist" << "" << "09:05 PM" << "Invalid date";
        // A real calendar date, but its TDateTime value is 0, and that is refused like a date that
        // cannot be read.
        QTest::newRow("the day numbered 0") << "Dentist" << "12/30/1899" << "09:05 PM" << "Invalid date";
        // Zero-width characters and the byte order mark are not white space to Qt, so trimming
        // alone would leave text here and let the description pass.
        QTest::newRow("description of invisible characters")
            << QString::fromUtf8("\u200B\u200D\uFEFF \u200B") << "3/15/2024" << "09:05 PM" << "The description cannot be blank.";
        QTest::newRow("time text that is no time") << "Dentist" << "3/15/2024" << "9:o5 PM" << "Invalid time";
        // Well-formed digits are not enough: 19 is no hour to go with PM.
        QTest::newRow("time text that does not read") << "Dentist" << "3/15/2024" << "19:05 PM" << "Invalid time";
    }

    void okIsRefused()
    {
        QFETCH(QString, description);
        QFETCH(QString, date);
        QFETCH(QString, time);
        QFETCH(QString, message);
        TfrmEdit editor(nullptr);
        editor.edName->setText(description);
        editor.edDate->setText(date);
        editor.edTime->setAsString(time);
        // Shown without exec, so the test keeps control and can see that the dialog is still open
        // after the refusal.
        editor.show();
        const QString shown = pressOkAnsweringTheErrorBox(editor);
        QCOMPARE(shown, message);
        QVERIFY(editor.isVisible());
        // Rejected is also the result before any answer, so the visibility check above is what
        // tells a refusal from a cancel.
        QCOMPARE(editor.result(), int(QDialog::Rejected));
        // The refused text stays in the field for the user to correct.
        QCOMPARE(editor.edDate->text(), date);
        editor.hide();
    }

    void blankDescriptionRefusedThenAccepted()
    {
        TfrmEdit editor(nullptr);
        editor.show();
        // A new editor has an empty description, so the first OK is refused without any
        // preparation.
        QCOMPARE(pressOkAnsweringTheErrorBox(editor), QStringLiteral("The description cannot be blank."));
        QVERIFY(editor.isVisible());
        QTest::keyClicks(editor.edName, QStringLiteral("Holiday"));
        // No answer is arranged for this click, since no error box should come once there is a
        // description.
        editor.btOK->click();
        QVERIFY(!editor.isVisible());
        QCOMPARE(editor.result(), int(QDialog::Accepted));
        QCOMPARE(editor.edName->text(), QStringLiteral("Holiday"));
    }

    void descriptionTakesFortyCharacters()
    {
        TfrmEdit editor(nullptr);
        QTest::keyClicks(editor.edName, QString(45, QLatin1Char('a')));
        QCOMPARE(editor.edName->text(), QString(40, QLatin1Char('a')));

        // 44 characters, so the cut has to drop exactly TAIL. Text set by code is checked as well
        // as typed text, because both must keep to the limit.
        const QString given = QStringLiteral("0123456789012345678901234567890123456789TAIL");
        editor.edName->setText(given);
        QCOMPARE(editor.edName->text(), given.left(40));
        editor.show();
        editor.btOK->click();
        QCOMPARE(editor.result(), int(QDialog::Accepted));
        QCOMPARE(editor.edName->text(), given.left(40));
    }

    void theFortyPlaceCutLeavesNoHalfCharacter()
    {
        // A character beyond the basic plane takes two places; cut in half it would not survive
        // the store.
        TfrmEdit editor(nullptr);
        // 39 letters and one character of two UTF-16 units make 41. The limit of 40 falls inside
        // the pair, and the half that is left has to go too, which leaves the 39 letters.
        const QString letters(39, QLatin1Char('a'));
        editor.edName->setText(letters + QString::fromUtf8("\xF0\x9F\x8E\x89"));
        editor.show();
        editor.btOK->click();
        QCOMPARE(editor.result(), int(QDialog::Accepted));
        QCOMPARE(editor.edName->text(), letters);
    }

    void descriptionStaysOnOneLine_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("pasted");
        QTest::addColumn<QString>("kept");
        QTest::newRow("pasted line break") << "Line one\nLine two" << true << "Line one Line two";
        // CR LF counts as one break and becomes one blank, not two.
        QTest::newRow("pasted CR LF and tab") << "a\r\nb\tc" << true << "a b c";
        QTest::newRow("given line break") << "Trip\r\nto Oslo" << false << "Trip to Oslo";
        // A break at the end is dropped and leaves no blank behind.
        QTest::newRow("given trailing line break") << "Trip\n" << false << "Trip";
    }

    void descriptionStaysOnOneLine()
    {
        QFETCH(QString, text);
        QFETCH(bool, pasted);
        QFETCH(QString, kept);
        TfrmEdit editor(nullptr);
        if (pasted) {
            QGuiApplication::clipboard()->setText(text);
            editor.edName->paste();
            // Pasted text must be free of line breaks at once. For text set by code the test looks
            // at the outcome after OK.
            QVERIFY(!editor.edName->text().contains(QLatin1Char('\n')));
        } else {
            editor.edName->setText(text);
        }
        editor.show();
        editor.btOK->click();
        QCOMPARE(editor.result(), int(QDialog::Accepted));
        QCOMPARE(editor.edName->text(), kept);
    }

    void escapeAndCloseBoxCancel_data()
    {
        QTest::addColumn<bool>("escape");
        QTest::newRow("Escape") << true;
        QTest::newRow("close box") << false;
    }

    void escapeAndCloseBoxCancel()
    {
        QFETCH(bool, escape);
        TfrmEdit editor(nullptr);
        answerNextModal([&](QWidget *dialog) {
            // With a description typed the editor could be accepted, so the Rejected below comes
            // from the way it was closed.
            QTest::keyClicks(editor.edName, QStringLiteral("Dentist"));
            if (escape)
                QTest::keyClick(editor.edName, Qt::Key_Escape);
            else
                dialog->close();
        });
        QCOMPARE(editor.exec(), int(QDialog::Rejected));
    }

    void twoDigitYears_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("text");
        QTest::addColumn<TDateTime>("date");
        // The two rows lie on either side of the split: 49 goes to the 2000s and 50 to the 1900s.
        QTest::newRow("49 means 2049") << "6/1/49" << "6/1/2049" << EncodeDate(2049, 6, 1);
        QTest::newRow("50 means 1950") << "6/1/50" << "6/1/1950" << EncodeDate(1950, 6, 1);
    }

    void twoDigitYears()
    {
        QFETCH(QString, typed);
        QFETCH(QString, text);
        QFETCH(TDateTime, date);
        TfrmEdit editor(nullptr);
        // Without a description OK would be refused, whatever the date.
        editor.edName->setText(QStringLiteral("Birthday"));
        auto *dateEdit = editor.edDate->findChild<QLineEdit *>();
        // The box already holds the sandbox's date, so it is emptied before typing.
        dateEdit->clear();
        QTest::keyClicks(dateEdit, typed);
        editor.show();
        editor.btOK->click();
        QCOMPARE(editor.result(), int(QDialog::Accepted));
        // After OK the text has the full year as well, so what is shown and the value agree.
        QCOMPARE(editor.edDate->text(), text);
        QCOMPARE(editor.edDate->date(), date);
    }

    void timeTextIsEightCharactersAndKeepsTheSeconds()
    {
        TfrmEdit editor(nullptr);
        // The day number 45000 and the 250 milliseconds are dropped. The 30 seconds are kept,
        // although the text has no place for them.
        editor.edTime->setAsDateTime(45000 + EncodeTime(9, 5, 30, 250));
        QCOMPARE(editor.edTime->asString(), QStringLiteral("09:05 AM"));
        QCOMPARE(editor.edTime->asDateTime(), EncodeTime(9, 5, 30, 0));
    }

    void pickerStartsAtTheFieldsTimeOrNow_data()
    {
        QTest::addColumn<QString>("fieldText");
        QTest::addColumn<TDateTime>("pickerStart");
        QTest::newRow("the field's time") << "09:05 PM" << EncodeTime(21, 5, 0, 0);
        QTest::newRow("a bad time text means now") << "9:o5" << EncodeTime(14, 22, 33, 0);
        // Midnight is the value 0, which the picker's settime takes as "no time given", so 12:00
        // AM cannot be the picker's starting time.
        QTest::newRow("midnight means now") << "12:00 AM" << EncodeTime(14, 22, 33, 0);
    }

    void pickerStartsAtTheFieldsTimeOrNow()
    {
        QFETCH(QString, fieldText);
        QFETCH(TDateTime, pickerStart);
        TfrmEdit editor(nullptr);
        editor.edTime->setAsString(fieldText);
        // Noted before the picker opens, because one row starts with a text that is no time, and
        // cancelling has to leave even that untouched.
        const bool validBefore = editor.edTime->hasValidTime();
        const QString textBefore = editor.edTime->asString();
        editor.show();
        // No time of day is negative, so the comparison fails if the picker was never opened.
        TDateTime seen = -1;
        answerNextModal([&](QWidget *dialog) {
            // The cast makes sure that the dialog is the picker. A failed QVERIFY leaves just the
            // lambda, not the test around it.
            auto *picker = qobject_cast<TfrmTimePopup *>(dialog);
            QVERIFY(picker);
            seen = picker->ovcTime->asDateTime();
            clickButton(dialog, QStringLiteral("Cancel"));
        });
        editor.SpeedButton2->click();
        QCOMPARE(seen, pickerStart);
        // Cancel leaves the editor's time as it was.
        QCOMPARE(editor.edTime->hasValidTime(), validBefore);
        QCOMPARE(editor.edTime->asString(), textBefore);
        editor.hide();
    }

    void pickedTimeComesBackOnOk()
    {
        TfrmEdit editor(nullptr);
        editor.show();
        // The focus starts elsewhere, so that finding it in the time field afterwards is the
        // picker's doing.
        editor.edName->setFocus();
        answerNextModal([&](QWidget *dialog) {
            auto *picker = qobject_cast<TfrmTimePopup *>(dialog);
            QVERIFY(picker);
            // Six hours at 20 pixels an hour to the right of noon's 247: x 367, which picks 18:00.
            QTest::mousePress(picker->Image1, Qt::LeftButton, {}, QPoint(247 + 20 * 6, 20));
            QTest::mouseRelease(picker->Image1, Qt::LeftButton, {}, QPoint(247 + 20 * 6, 20));
            clickButton(dialog, QStringLiteral("OK"));
        });
        editor.SpeedButton2->click();
        QCOMPARE(editor.edTime->asString(), QStringLiteral("06:00 PM"));
        // Exactly 0.75, so the 33 seconds that the field opened with are gone.
        QCOMPARE(editor.edTime->asDateTime(), 0.75);
        QCOMPARE(editor.focusWidget(), editor.edTime);
        // Selected, so typed digits replace it.
        QCOMPARE(editor.edTime->selectedText(), editor.edTime->text());
        editor.hide();
    }

    void tabFromTheHelpTextGoesToTheDescription()
    {
        TfrmEdit editor(nullptr);
        editor.show();
        editor.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&editor));
        // A text area gets its mouse events through its viewport, while the focus goes to the area
        // itself.
        QTest::mouseClick(editor.Memo1->viewport(), Qt::LeftButton, {}, QPoint(20, 20));
        QCOMPARE(QApplication::focusWidget(), editor.Memo1);
        QTest::keyClick(editor.Memo1, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), editor.edName);
        QTest::mouseClick(editor.Memo1->viewport(), Qt::LeftButton, {}, QPoint(20, 20));
        // Going backwards enters the chain at its end, btCancel, just as Tab above entered it at
        // its start.
        QTest::keyClick(editor.Memo1, Qt::Key_Backtab);
        QCOMPARE(QApplication::focusWidget(), editor.btCancel);
        editor.hide();
    }

    void dateTextBoxFillsTheField()
    {
        TfrmEdit editor(nullptr);
        editor.show();
        // The text box has the full height of the field and leaves 18 pixels free at its right:
        // 111 of 129.
        QCOMPARE(editor.edDate->focusProxy()->geometry(), QRect(0, 0, 129 - 18, 24));
        editor.hide();
    }

private:
    // Presses OK, answers the error box that it should bring, and returns the box's text.
    static QString pressOkAnsweringTheErrorBox(TfrmEdit &editor)
    {
        QString shown;
        // Runs while the click below is still waiting for the box, and hands the text out through
        // the captured variable.
        answerNextModal([&](QWidget *dialog) {
            auto *box = qobject_cast<QMessageBox *>(dialog);
            // On failure these macros return without a value. That is allowed in the lambda, but
            // would not compile directly in a function that returns a QString.
            QVERIFY(box);
            QCOMPARE(box->windowTitle(), QStringLiteral("Error"));
            shown = box->text();
            clickButton(dialog, QStringLiteral("OK"));
        });
        editor.btOK->click();
        // Empty if a check failed before the text was read, so the caller's comparison with its
        // message fails too.
        return shown;
    }
};

QTEST_MAIN(tst_edit)
#include "tst_edit.moc"
