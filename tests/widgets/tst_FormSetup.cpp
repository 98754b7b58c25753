/*
 * Checks two helpers for building forms: makeNamed() creates a child widget with an object name,
 * and setUpFixedDialog() gives a dialog its flags, size and font. The first tests read the
 * properties straight back, while the last one shows the dialog, since its frame is known only
 * then.
 */
#include "widgets/FormSetup.h"

#include "support/WindowChecks.h"

#include <QDialog>
#include <QPushButton>
#include <QScreen>
#include <QTest>

class tst_FormSetup : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void cleanup() { verifyNoWindowLeftVisible(); }

    void aNamedWidgetTakesItsArgumentsAndItsParent()
    {
        QWidget form;
        QPushButton *button = makeNamed<QPushButton>(&form, "btOK", QStringLiteral("OK"));
        QCOMPARE(button->objectName(), QStringLiteral("btOK"));
        QCOMPARE(button->text(), QStringLiteral("OK"));
        QCOMPARE(button->parentWidget(), &form);
    }

    void aFixedDialogHasOnlyATitleAndACloseBox()
    {
        QDialog dialog;
        setUpFixedDialog(&dialog, QSize(360, 200), 13);
        const Qt::WindowFlags flags = dialog.windowFlags();
        // The type is a value within several bits, so it is masked out and compared whole.
        QCOMPARE(flags & Qt::WindowType_Mask, Qt::Dialog);
        QVERIFY(flags & Qt::CustomizeWindowHint);
        QVERIFY(flags & Qt::WindowTitleHint);
        QVERIFY(flags & Qt::WindowCloseButtonHint);
        QVERIFY(!(flags & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
        // Equal minimum and maximum sizes are what keep the user from resizing the dialog.
        QCOMPARE(dialog.minimumSize(), QSize(360, 200));
        QCOMPARE(dialog.maximumSize(), QSize(360, 200));
        QCOMPARE(dialog.font().pixelSize(), 13);
    }

    void aFixedDialogIsCentredWithItsFrame()
    {
        QWidget owner;
        // Small and near the corner, so centring on the owner instead of its screen would give a
        // clearly different place.
        owner.setGeometry(10, 10, 100, 100);
        QDialog dialog(&owner);
        setUpFixedDialog(&dialog, QSize(361, 201), 13);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        // Without a frame, centring the client area would pass as well, so the test insists on
        // one.
        QVERIFY(dialog.frameGeometry() != dialog.geometry());
        QTRY_COMPARE(dialog.frameGeometry().center(), owner.screen()->geometry().center());
        dialog.hide();
    }
};

QTEST_MAIN(tst_FormSetup)
#include "tst_FormSetup.moc"
