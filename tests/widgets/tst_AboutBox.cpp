/*
 * Opens a modal dialog and inspects it while it is up. Since execute() blocks until the dialog
 * closes, each test first queues a callback with answerNextModal(), which runs inside that
 * blocking call, copies what it needs into locals and closes the dialog. The comparisons come
 * after execute() has returned, so they work on the copies and not on the dialog. cleanup() then
 * checks that no window has stayed visible.
 */
#include "support/ModalDriver.h"
#include "support/WindowChecks.h"
#include "widgets/AboutBox.h"

#include <QApplication>
#include <QFontInfo>
#include <QLabel>
#include <QPushButton>
#include <QTest>

class tst_AboutBox : public QObject {
    Q_OBJECT

    struct Seen {
        QString caption;
        bool modal = false;
        int width = 0;
        QStringList texts;
        bool hasIcon = false;
        bool okIsDefault = false;
    };

    // Gathers the dialog's state by searching its children by type, so the layout may change
    // without breaking the test. Labels with empty text are skipped, and the two flags are or-ed
    // together: one label with a pixmap, or one default button reading exactly "OK", is enough.
    static Seen look(QWidget *dialog)
    {
        Seen seen;
        seen.caption = dialog->windowTitle();
        seen.modal = dialog->isModal();
        seen.width = dialog->width();
        for (const QLabel *label : dialog->findChildren<QLabel *>()) {
            if (!label->text().isEmpty())
                seen.texts.append(label->text());
            seen.hasIcon |= !label->pixmap().isNull();
        }
        for (const QPushButton *button : dialog->findChildren<QPushButton *>())
            seen.okIsDefault |= button->text() == QLatin1String("OK") && button->isDefault();
        return seen;
    }

private Q_SLOTS:
    void cleanup()
    {
        verifyNoWindowLeftVisible();
    }

    void showsItsSettingsModallyUntilOk()
    {
        QPixmap icon(32, 32);
        icon.fill(Qt::blue);
        AboutBox box;
        box.setTitle(QStringLiteral("Dovrel!"));
        box.setNotice(QStringLiteral("Copyright 2026"));
        box.setDescription(QStringLiteral("Counts the time until your events, and since them, to the second."));
        box.setIcon(icon);
        box.setWidth(300);

        Seen seen;
        // Has to be queued before execute(), which does not return until something closes the
        // dialog.
        answerNextModal([&](QWidget *dialog) {
            seen = look(dialog);
            clickButton(dialog, QStringLiteral("OK"));
        });
        box.execute(nullptr);

        QCOMPARE(seen.caption, QStringLiteral("About"));
        QVERIFY(seen.modal);
        QCOMPARE(seen.width, 300);
        QVERIFY(seen.texts.contains(QStringLiteral("Dovrel!")));
        QVERIFY(seen.texts.contains(QStringLiteral("Copyright 2026")));
        QVERIFY(seen.texts.contains(QStringLiteral("Counts the time until your events, and since them, to the second.")));
        QVERIFY(seen.hasIcon);
        QVERIFY(seen.okIsDefault);
    }

    void escapeClosesItToo()
    {
        AboutBox box;
        box.setTitle(QStringLiteral("Dovrel!"));
        bool answered = false;
        answerNextModal([&](QWidget *dialog) {
            answered = true;
            QTest::keyClick(dialog, Qt::Key_Escape);
        });
        box.execute(nullptr);
        // Tells a dialog closed by Escape from an execute() that returned without showing one.
        QVERIFY(answered);
    }

    void opensOverItsParentWithTheDefaultWidth()
    {
        QWidget window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        AboutBox box;
        box.setTitle(QStringLiteral("Dovrel!"));
        int width = 0;
        QWidget *owner = nullptr;
        int titlePixels = 0;
        int textPixels = 0;
        answerNextModal([&](QWidget *dialog) {
            width = dialog->width();
            owner = dialog->parentWidget();
            // QFontInfo gives the pixel size really used; QFont::pixelSize() would be -1 for a
            // font set in points.
            titlePixels = QFontInfo(dialog->findChild<QLabel *>(QStringLiteral("title"))->font()).pixelSize();
            textPixels = QFontInfo(dialog->font()).pixelSize();
            clickButton(dialog, QStringLiteral("OK"));
        });
        box.execute(&window);
        QCOMPARE(width, 300);
        QCOMPARE(owner, &window);
        QVERIFY(titlePixels > textPixels);
        window.hide();
    }
};

QTEST_MAIN(tst_AboutBox)
#include "tst_AboutBox.moc"
