#include "MainWindowFixture.h"

#include "core/DateTime.h"
#include "support/ModalDriver.h"
#include "support/PaintRecorder.h"
#include "support/TestSandbox.h"
#include "widgets/RaisedLabel.h"
#include "widgets/StatusBar.h"
#include "widgets/StringGrid.h"

#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QTest>

namespace {

QRect inWindow(const QWidget *widget)
{
    return QRect(widget->mapTo(widget->window(), QPoint()), widget->size());
}

// 15 March 2024 (a Friday) at 12:00 and some seconds.
TDateTime noonAnd(int seconds)
{
    return EncodeDate(2024, 3, 15) + EncodeTime(12, 0, seconds, 0) + 1e-9;
}

} // namespace

class tst_repaint : public QObject, private MainWindowFixture {
    Q_OBJECT

    QWidget *statusPanel() const { return window->StatusBar1->findChild<QLabel *>(QStringLiteral("panel")); }

    // Fails unless every painted widget is one of `changed`, lies within one of them or beneath one
    // of them, and the painted area lies within `allowed`; each widget of `changed` and the status
    // line's text must have been painted.
    void verifyPaintedOnly(const PaintRecorder &recorder, const QList<QWidget *> &changed, const QRegion &allowed)
    {
        for (QWidget *widget : recorder.painted) {
            const bool beneathAChange = std::any_of(changed.begin(), changed.end(), [widget](QWidget *c) {
                return c == widget || c->isAncestorOf(widget) || widget->isAncestorOf(c);
            });
            QVERIFY2(beneathAChange, qPrintable(QStringLiteral("%1 (%2) was repainted")
                                                    .arg(widget->objectName(), widget->metaObject()->className())));
        }
        for (QWidget *widget : changed + QList<QWidget *>{statusPanel()})
            QVERIFY2(recorder.painted.contains(widget), qPrintable(widget->objectName() + QStringLiteral(" was not repainted")));
        QCOMPARE(recorder.area.subtracted(allowed), QRegion());
    }

private Q_SLOTS:
    void initTestCase() { setUpApplication(); }

    void init()
    {
        sandbox = std::make_unique<TestSandbox>(noonAnd(28));
        openWindow();
        // Due on 16 March at 13:02, a day, an hour and a minute or so ahead.
        for (int row = 1; row <= 3; ++row)
            addEvent(row, QStringLiteral("Event %1").arg(row), "3/16/2024", "01:02 PM");
        window->grid->setRow(1);
        window->Timer1Timer();
        paintPendingUpdates();
    }

    void cleanup() { tearDown(); }

    void aTickOfTheSecondsRepaintsOnlyWhatChanged()
    {
        const QStringList before = {window->lblAll->caption(), window->lblSecs->caption(),
                                    window->grid->cell(EventColumn::Day, 1)};
        PaintRecorder recorder(window.get());
        sandbox->setNow(noonAnd(29));
        window->Timer1Timer();
        paintPendingUpdates();

        // The seconds number of the breakdown, the last digit of the seconds total, the status
        // line and the When cells changed; nothing else did.
        QCOMPARE((QStringList{window->lblAll->caption(), window->lblSecs->caption(),
                              window->grid->cell(EventColumn::Day, 1)}),
                 before);
        QRegion allowed = QRegion(inWindow(window->lblAll2)) + inWindow(window->lblSecs2) + inWindow(window->StatusBar1);
        for (int row = 1; row <= 3; ++row) {
            const QRect cell = window->grid->visualRect(
                window->grid->model()->index(row - 1, EventColumn::When));
            allowed += cell.translated(window->grid->viewport()->mapTo(window.get(), QPoint()));
        }
        verifyPaintedOnly(recorder, {window->lblAll2, window->lblSecs2, window->StatusBar1, window->grid->viewport()}, allowed);
    }

    void aTickWithABlankRowSelectedRepaintsOnlyTheStatusLine()
    {
        window->grid->setRow(4);
        paintPendingUpdates();
        PaintRecorder recorder(window.get());
        sandbox->setNow(noonAnd(29));
        window->Timer1Timer();
        paintPendingUpdates();
        verifyPaintedOnly(recorder, {window->StatusBar1}, inWindow(window->StatusBar1));
    }

    void nothingIsDrawnWhileTheTickShowsABox()
    {
        addEvent(4, QStringLiteral("Broken"), "3/16/2024", "99:99 XY");
        window->grid->setRow(4);
        PaintRecorder recorder(window.get());
        qsizetype paintsWhileOpen = -1;
        answerNextModal([&](QWidget *box) {
            paintsWhileOpen = recorder.painted.size();
            clickButton(box, QStringLiteral("OK"));
        });
        window->Timer1Timer();
        QCOMPARE(paintsWhileOpen, 0);
        paintPendingUpdates();
        QVERIFY(recorder.painted.contains(window->lblName));
        QCOMPARE(window->lblName->caption(), QStringLiteral("Broken"));
    }
};

QTEST_MAIN(tst_repaint)
#include "tst_repaint.moc"
