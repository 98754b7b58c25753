/*
 * Checks what the main window's commands produce: the report copied to the clipboard, the
 * stay-on-top and run-on-reboot menu items, the choice of a background bitmap, and the about box.
 * Each test begins with a cleared clipboard and a window opened in a new sandbox. The copy tests
 * let showMeeting() put up one known event, trigger a copy and compare the clipboard with
 * meetingReport(). Commands that open a dialog block until it is closed, so their answers are
 * queued beforehand. storedBitmap() closes the window to read the settings, so it comes last in
 * the tests that use it.
 */
#include "MainWindowFixture.h"

#include "core/AutoRun.h"
#include "core/IniFile.h"
#include "support/ModalDriver.h"
#include "support/TestSandbox.h"
#include "widgets/Application.h"
#include "widgets/FormMagnet.h"
#include "widgets/RaisedLabel.h"
#include "widgets/StatusBar.h"
#include "widgets/StringGrid.h"
#include "widgets/TileBackground.h"

#include <QAction>
#include <QClipboard>
#include <QDialog>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include <memory>

namespace {

// These are the two texts the status line shows here. The report's first line is whatever the
// status line says at the time of copying, so either can turn up in it.
const QString notice = QStringLiteral("Date was copied to the clipboard");
const QString statusAtNoon = QStringLiteral("It is now Friday 3/15/2024 at 12:00:00 PM");

// Ends every line with CR LF, the last one included, as the copied report does. Splitting such a
// text at CR LF therefore gives one empty piece too many at the end.
QString crlfLines(const QStringList &lines)
{
    QString text;
    for (const QString &line : lines)
        text += line + QStringLiteral("\r\n");
    return text;
}

QString clipboardText()
{
    return QGuiApplication::clipboard()->text();
}

// A 4 x 4 bitmap of one colour, written as a Windows .bmp file.
QString writeBitmap(const QString &path, const QColor &colour)
{
    QImage image(4, 4, QImage::Format_RGB32);
    image.fill(colour);
    // A helper that returns a value cannot use QVERIFY, which leaves with a plain return. qFatal
    // ends the run, so no test goes on with a missing file and blames the window for it.
    if (!image.save(path, "BMP"))
        qFatal("cannot write the test bitmap %s", qPrintable(path));
    return path;
}

// An empty array is a valid argument: 0 bytes written equal its size, and an empty file results.
// The path is returned so that the call can stand inside another one.
QString writeFile(const QString &path, const QByteArray &contents)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(contents) != contents.size())
        qFatal("cannot write the test file %s", qPrintable(path));
    return path;
}

// Both sides are brought to one format first, so that a bitmap kept at another depth still counts
// as equal when its colours are. Transparency plays no part in the comparison.
bool samePixels(const QPixmap &a, const QPixmap &b)
{
    return a.toImage().convertToFormat(QImage::Format_RGB32) == b.toImage().convertToFormat(QImage::Format_RGB32);
}

} // namespace

class tst_report : public QObject, private MainWindowFixture {
    Q_OBJECT

private:
    // A meeting 1 day, 1 hour and 2 minutes ahead of the sandbox's noon, selected and shown.
    void showMeeting()
    {
        addEvent(1, QStringLiteral("Meeting"), QStringLiteral("3/16/2024"), QStringLiteral("01:02 PM"));
        window->grid->setRow(1);
        // The tick fills the labels from which the report is put together; without it the copy
        // would hold empty figures.
        window->Timer1Timer();
    }

    // The figures follow from 1 day 1 hour 2 minutes: 25 hours, 25 * 60 + 2 = 1,502 minutes and
    // 1,502 * 60 = 90,120 seconds, with two thirds of 25 hours, rounded to 17, as waking hours.
    // All lines from the breakdown to the minutes end in " or ", the last one does not.
    QString meetingReport() const
    {
        return crlfLines({statusAtNoon, "Event: Meeting", "Scheduled For 3/16/2024  01:02 PM",
                          "1 day 1 hour 2 minutes 0 seconds or ", "0 weekends or ", "1 day or ",
                          "25 hours (17 waking hours) or ", "1,502 minutes or ", "90,120 seconds"});
    }

    // Chooses `path` in the open dialog, or cancels it when `path` is empty; the message box that may
    // follow is answered with OK, its text kept in `message` and the window it belongs to in
    // `owner`. A dialog left open would hang the test, so every way out of the answer closes it.
    void loadBackground(const QString &path, QString *message = nullptr, QWidget **owner = nullptr)
    {
        answerNextModal([path, message, owner](QWidget *modal) {
            auto *dialog = qobject_cast<QFileDialog *>(modal);
            // Typed into the name field, as a user does: selectFile() leaves a focused field alone.
            auto *nameField = dialog ? dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit")) : nullptr;
            // The dialog is closed before the check, because a failing QVERIFY2 returns from this
            // function at once and would leave the dialog open. An empty path comes the same way
            // and passes the check.
            if (!nameField || path.isEmpty()) {
                modal->close();
                QVERIFY2(nameField, "the open dialog has no file name field");
                return;
            }
            if (message) {
                // Queued before the file dialog is accepted: the message box opens as soon as that
                // dialog has closed, while trigger() is still running.
                answerNextModal([message, owner](QWidget *box) {
                    *message = static_cast<QMessageBox *>(box)->text();
                    if (owner)
                        *owner = box->parentWidget();
                    clickButton(box, QStringLiteral("OK"));
                });
            }
            nameField->setText(path);
            // The call is virtual, so QFileDialog's own handling of the typed name still runs.
            static_cast<QDialog *>(dialog)->accept(); // QFileDialog's own accept() is protected
        });
        window->Loaddifferentbackgroundbitmap1->trigger();
    }

    // The window is closed before the settings file is read, so what it saves on closing is
    // included. The default "<absent>" tells a missing entry from one that is there but empty, two
    // cases an empty default would mix up.
    QString storedBitmap()
    {
        window->close();
        return IniFile(sandbox->filePath(QStringLiteral("dovr2.ini")))
            .ReadString(QStringLiteral("Options"), QStringLiteral("Bitmap"), QStringLiteral("<absent>"));
    }

private Q_SLOTS:
    void initTestCase() { setUpApplication(); }

    void init()
    {
        sandbox = std::make_unique<TestSandbox>();
        // The clipboard belongs to the whole application, not to the sandbox. A report left by the
        // test before could make a copy that did nothing look right.
        QGuiApplication::clipboard()->clear();
        openWindow();
    }

    void cleanup() { tearDown(); }

    void theReportOfTheShownEvent()
    {
        showMeeting();
        window->btCopy->click();
        QCOMPARE(clipboardText(), meetingReport());
        QVERIFY(QGuiApplication::clipboard()->mimeData()->hasText());
        QVERIFY(!QGuiApplication::clipboard()->mimeData()->hasHtml());
        // The memo keeps the report, one line to a paragraph.
        QCOMPARE(window->Memo1->toPlainText() + QLatin1Char('\n'),
                 meetingReport().replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
        QCOMPARE(window->StatusBar1->text(), notice);
        QVERIFY(window->StatusBar1->isBold());
        QCOMPARE(statusHold, 3);
    }

    void everyLabelHasItsPlace()
    {
        showMeeting();
        const QList<RaisedLabel *> labels = {window->lblName, window->lblAll, window->lblAll2, window->lblAll3,
                                            window->lblWeekend, window->lblDays, window->lblHour, window->lblMin,
                                            window->lblSecs, window->lblSecs2, window->lblSecs3};
        const QStringList names = {"Name", "All", "All2", "All3", "Weekend", "Days", "Hour", "Min", "Secs",
                                   "Secs2", "Secs3"};
        // Each caption becomes its label's own name, so a mix-up of two labels shows in the text,
        // which equal figures such as two zeros would hide. The two lists run in parallel. No tick
        // may follow before the copy, as it would write the real figures back.
        for (int i = 0; i < labels.size(); ++i)
            labels[i]->setCaption(names[i]);
        window->StatusBar1->setText(QStringLiteral("Status"));
        window->EsTile1Click();
        QCOMPARE(clipboardText(),
                 crlfLines({"Status", "Event: Name", "Scheduled For 3/16/2024  01:02 PM", "AllAll2 All3 or ",
                            "Weekend or ", "Days or ", "Hour or ", "Min or ", "SecsSecs2 Secs3"}));
    }

    void beforeAnyEventWasShownOnlyTheFixedPartsAreCopied()
    {
        window->EsTile1Click();
        // With no event shown only the fixed text is left. The three spaces after "Scheduled For"
        // are the one before the date and the two between date and time; the breakdown's line
        // begins with the space that separates lblAll2 from lblAll3.
        QCOMPARE(clipboardText(), crlfLines({statusAtNoon, "Event: ", "Scheduled For   ", "  or ", " or ",
                                             " or ", " or ", " or ", " "}));
    }

    void aBlankRowSelectedCopiesTheLastShownFigures()
    {
        showMeeting();
        // Name and figures come from the labels, which keep their last texts, while date and time
        // are read from the selected row, now a blank one. Only the third line changes.
        window->grid->setRow(2);
        window->EsTile1Click();
        QStringList lines = meetingReport().split(QStringLiteral("\r\n"));
        // Drops the empty piece after the final CR LF; crlfLines() would otherwise turn it into an
        // extra line.
        lines.removeLast();
        lines[2] = QStringLiteral("Scheduled For   ");
        QCOMPARE(clipboardText(), crlfLines(lines));
    }

    void aSecondCopyDuringTheHoldCopiesTheNotice()
    {
        showMeeting();
        window->EsTile1Click();
        window->Timer1Timer();
        QCOMPARE(statusHold, 2);
        window->EsTile1Click();
        // The status line still shows the notice on the second copy, so the notice, not the time,
        // becomes the report's first line. The hold, down to 2 after one tick, starts again at 3.
        QCOMPARE(clipboardText().section(QStringLiteral("\r\n"), 0, 0), notice);
        QCOMPARE(clipboardText().count(QStringLiteral("\r\n")), 9);
        QCOMPARE(statusHold, 3);
        QVERIFY(window->StatusBar1->isBold());
    }

    void everyBoundControlCopiesTheSameReport_data()
    {
        QTest::addColumn<QString>("control");
        // lblAll2 is in this list although it shows no hint about the clipboard; lblAll3, lblSecs2
        // and lblSecs3 have neither.
        for (const char *name : {"EsTile1", "lblName", "lblAll", "lblAll2", "lblWeekend", "lblDays", "lblHour",
                                 "lblMin", "lblSecs", "btCopy"})
            QTest::newRow(name) << QString::fromLatin1(name);
    }

    void everyBoundControlCopiesTheSameReport()
    {
        QFETCH(QString, control);
        showMeeting();
        QWidget *target = window->findChild<QWidget *>(control);
        QVERIFY(target);
        QVERIFY(target->isVisible() && !target->size().isEmpty());
        // The tile is clicked where no label covers it.
        const QPoint at = target == window->EsTile1 ? QPoint(target->width() - 30, target->height() - 10)
                                                    : target->rect().center();
        // QTest::mouseClick() hands the event straight to the target, even where a child covers
        // it. This check makes sure that a real click at the same point would arrive there too.
        QCOMPARE(target->childAt(at), nullptr);
        QTest::mouseClick(target, Qt::LeftButton, {}, at);
        QCOMPARE(clipboardText(), meetingReport());
        QCOMPARE(statusHold, 3);
    }

    void unboundLabelsCopyNothing_data()
    {
        QTest::addColumn<QString>("control");
        for (const char *name : {"lblAll3", "lblSecs2", "lblSecs3"})
            QTest::newRow(name) << QString::fromLatin1(name);
    }

    void unboundLabelsCopyNothing()
    {
        QFETCH(QString, control);
        showMeeting();
        auto *label = window->findChild<RaisedLabel *>(control);
        QVERIFY(label && !label->size().isEmpty());
        // A known text instead of an empty clipboard shows any write, even of an empty string. It
        // would also reveal a click passed on to the tile, which does copy.
        QGuiApplication::clipboard()->setText(QStringLiteral("untouched"));
        QTest::mouseClick(label, Qt::LeftButton, {}, label->rect().center());
        QCOMPARE(clipboardText(), QStringLiteral("untouched"));
        QCOMPARE(window->StatusBar1->text(), statusAtNoon);
        QCOMPARE(statusHold, 0);
    }

    // In Qt, changing the flags of a visible window with setWindowFlags() hides it, and it has to
    // be shown again. After each switch the test therefore checks that the window is visible and
    // still in its place, not just that the menu item and the magnet agree.
    void stayOnTopClickedTwiceIsBackOnTop()
    {
        const QRect geometry = window->geometry();
        window->Stayontop1->trigger();
        QVERIFY(!window->Stayontop1->isChecked());
        QVERIFY(!window->acFormMagnet1->formTopmost());
        QVERIFY(window->isVisible());
        QCOMPARE(window->geometry(), geometry);
        window->Stayontop1->trigger();
        QVERIFY(window->Stayontop1->isChecked());
        QVERIFY(window->acFormMagnet1->formTopmost());
        QVERIFY(window->isVisible());
        QCOMPARE(window->geometry(), geometry);
    }

    void runOnRebootSwitchesTheLogonEntry()
    {
        const QString entry = window->acAppAutoRun1->entryPath();
        QVERIFY(!window->Runonreboot1->isChecked());
        window->Runonreboot1->trigger();
        QVERIFY(window->Runonreboot1->isChecked());
        QVERIFY(QFileInfo::exists(entry));
        QVERIFY(window->acAppAutoRun1->autoRun());
        window->Runonreboot1->trigger();
        QVERIFY(!window->Runonreboot1->isChecked());
        QVERIFY(!QFileInfo::exists(entry));
    }

    void runOnRebootLeavesAnExistingEntryAlone()
    {
        // The entry is made directly and not through the menu item, so it is already there when
        // the item is triggered. Its date is then set far back: writing the file again would give
        // it the present time.
        window->acAppAutoRun1->setAutoRun(true);
        const QString entry = window->acAppAutoRun1->entryPath();
        const QDateTime longAgo(QDate(2001, 1, 1), QTime(0, 0));
        {
            // The inner block closes the file before the item is triggered, so the old date is
            // settled by then. ReadWrite opens the entry without emptying it.
            QFile file(entry);
            QVERIFY(file.open(QIODevice::ReadWrite));
            QVERIFY(file.setFileTime(longAgo, QFileDevice::FileModificationTime));
        }
        window->Runonreboot1->trigger();
        QVERIFY(window->Runonreboot1->isChecked());
        QCOMPARE(QFileInfo(entry).lastModified(), longAgo);
    }

    void aGoodBitmapBecomesTheBackground_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::newRow("full name") << QStringLiteral("blue.bmp");
        // The extension is left for the open dialog to add; the bitmap stored must still be the
        // full path ending in .bmp.
        QTest::newRow("name without its extension") << QStringLiteral("blue");
    }

    void aGoodBitmapBecomesTheBackground()
    {
        QFETCH(QString, typed);
        const QString path = writeBitmap(sandbox->filePath(QStringLiteral("blue.bmp")), Qt::blue);
        loadBackground(sandbox->filePath(typed));
        QVERIFY(samePixels(window->EsTile1->bitmap(), TileBackground::loadBitmap(path)));
        QCOMPARE(storedBitmap(), path);
    }

    void aFileThatIsNoBitmapGivesTheSecondBackground_data()
    {
        QTest::addColumn<QByteArray>("contents");
        QTest::addColumn<bool>("goodOneBefore");
        QTest::newRow("text, none chosen before") << QByteArray("not a picture\n") << false;
        QTest::newRow("text, a good one chosen before") << QByteArray("not a picture\n") << true;
        QTest::newRow("empty file") << QByteArray() << false;
        // The length is given because the bytes contain zeros; without it the array would end at
        // the first of them.
        QTest::newRow("bitmap header only") << QByteArray("BM\x36\x00\x00\x00", 6) << true;
    }

    void aFileThatIsNoBitmapGivesTheSecondBackground()
    {
        QFETCH(QByteArray, contents);
        QFETCH(bool, goodOneBefore);
        QString before;
        if (goodOneBefore) {
            before = writeBitmap(sandbox->filePath(QStringLiteral("good.bmp")), Qt::red);
            // No message is asked for, so no answer to a box is queued: a good bitmap must load
            // without one.
            loadBackground(before);
        }
        QString message;
        QWidget *owner = nullptr;
        loadBackground(writeFile(sandbox->filePath(QStringLiteral("broken.bmp")), contents), &message, &owner);
        QCOMPARE(message, QStringLiteral("Unable to assign bitmap."));
        // The file dialog has just closed, so no window of the program is active.
        QCOMPARE(owner, window.get());
        QVERIFY(samePixels(window->EsTile1->bitmap(), window->Image1->pixmap()));
        // The failed file leaves no trace in the settings: the good bitmap's path stays stored
        // although the window now shows the second background. With none chosen before, `before`
        // is empty, and the entry must be present and empty, not "<absent>".
        QCOMPARE(storedBitmap(), before);
    }

    void cancellingTheOpenDialogChangesNothing()
    {
        const QString path = writeBitmap(sandbox->filePath(QStringLiteral("green.bmp")), Qt::green);
        loadBackground(path);
        const QPixmap shown = window->EsTile1->bitmap();
        loadBackground(QString());
        // Equal cache keys mean the very same pixmap, so this also notices a bitmap that was
        // loaded again with equal pixels.
        QCOMPARE(window->EsTile1->bitmap().cacheKey(), shown.cacheKey());
        QCOMPARE(storedBitmap(), path);
    }

    void theAboutBoxIsModalAndOkClosesIt()
    {
        bool answered = false;
        answerNextModal([&](QWidget *box) {
            answered = true;
            QVERIFY(qobject_cast<QDialog *>(box));
            QVERIFY(box->isModal());
            QCOMPARE(box->width(), 300);
            QCOMPARE(box->findChild<QLabel *>(QStringLiteral("title"))->text(), QStringLiteral("Dovrel!"));
            QVERIFY(!box->findChild<QLabel *>(QStringLiteral("icon"))->pixmap().isNull());
            QVERIFY(!box->findChild<QLabel *>(QStringLiteral("description"))->text().isEmpty());
            clickButton(box, QStringLiteral("OK"));
        });
        window->btAbout->click();
        // The checks above run only if a box opens. Without this flag a button that did nothing
        // would pass.
        QVERIFY(answered);
        QCOMPARE(QApplication::activeModalWidget(), nullptr);
    }
};

QTEST_MAIN(tst_report)
#include "tst_report.moc"
