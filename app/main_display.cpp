// The live display: the one-second refresh, the figures of the selected event and the Day and
// When columns of every event.

#include "app/main.h"

#include "app/util.h"
#include "core/Clock.h"
#include "core/DateFormat.h"
#include "widgets/DrawingLock.h"
#include "widgets/RaisedLabel.h"
#include "widgets/Spinner.h"
#include "widgets/StatusBar.h"
#include "widgets/StringGrid.h"

#include <QAction>
#include <QScopeGuard>
#include <QTimer>

namespace {

// "%.0n <word>%s": a total with its plural word.
QString totalText(double total, const QString &word)
{
    return FormatThousands(total) + QLatin1Char(' ') + word + TfrmMain::dplural(total);
}

} // namespace

QString TfrmMain::statusLine() const
{
    // One reading of the clock, so that weekday, date and time agree at midnight too.
    const TDateTime now = Now();
    return QStringLiteral("It is now %1 %2 at %3")
        .arg(FormatDateTime(QStringLiteral("dddd"), now), DateToStr(now), TimeToStr(now));
}

void TfrmMain::Timer1Timer()
{
    DrawingLock lock(this);
    ++ticksSinceReset;
    if (Cyclethroughevents1->isChecked() && ticksSinceReset % 3 == 0) {
        const int next = grid->row() + 1;
        if (next > grid->rows() - 1 || grid->cell(EventColumn::Description, next).isEmpty())
            grid->setRow(1);
        else
            grid->setRow(next);
    }
    if (statusHold > 0) {
        --statusHold;
    } else {
        StatusBar1->setBold(false);
        StatusBar1->setText(statusLine());
    }
    doDateDiff();
}

void TfrmMain::doDateDiff()
{
    const int row = grid->row();
    if (grid->cell(EventColumn::Description, row).isEmpty())
        return;

    // What does not read counts as 0: day 0 plus the time, or midnight of the date.
    const RowMoments::Moment moment = rowMoments.of(row, grid->cell(EventColumn::Date, row),
                                                    grid->cell(EventColumn::Time, row), Now());
    if (!moment.date) {
        Timer1->stop();
        errorBox(QStringLiteral("Invalid date"));
    }
    if (!moment.time) {
        Timer1->stop();
        errorBox(QStringLiteral("Invalid time"));
    }

    TDateDiffRec rec;
    computedatediff(rec, Now(), moment.value());

    QString secondsNumber;
    QString secondsWord;
    lblName->setCaption(grid->cell(EventColumn::Description, row));
    lblAll->setCaption(ymdhms(rec, false, secondsNumber, secondsWord, true));
    lblAll2->setCaption(secondsNumber);
    lblAll3->setCaption(secondsWord);
    lblWeekend->setCaption(totalText(rec.weekends, QStringLiteral("weekend")));
    lblDays->setCaption(totalText(rec.totalDays, QStringLiteral("day")));
    // The waking hours are two thirds of the hours, printed rounded but not truncated first.
    const long double wakingHours = static_cast<long double>(rec.totalHours) * 2 / 3;
    lblHour->setCaption(QStringLiteral("%1 (%2 waking hour%3)")
                            .arg(totalText(rec.totalHours, QStringLiteral("hour")), FormatThousands(wakingHours),
                                 dplural(static_cast<double>(wakingHours))));
    lblMin->setCaption(totalText(rec.totalMinutes, QStringLiteral("minute")));

    lblAll2->move(lblAll->x() + lblAll->width() + 1, lblAll2->y());
    lblAll3->move(lblAll2->x() + lblAll2->width() + 3, lblAll3->y());

    // The seconds total is split by characters: its last one stands apart, so that the changing
    // digit does not shift the rest.
    const QString seconds = FormatThousands(rec.totalSeconds);
    lblSecs->setCaption(seconds.left(seconds.size() - 1));
    lblSecs2->setCaption(seconds.right(1));
    lblSecs3->setCaption(QStringLiteral("second") + dplural(rec.totalSeconds));

    lblSecs2->move(lblSecs->x() + lblSecs->width(), lblSecs2->y());
    lblSecs3->move(lblSecs2->x() + lblSecs2->width() + 3, lblSecs3->y());

    doAll();
}

void TfrmMain::doAll()
{
    if (inDoAll)
        return;
    inDoAll = true;
    const auto release = qScopeGuard([] { inDoAll = false; });
    // One reading of the clock serves every row of the pass.
    const TDateTime now = Now();
    for (int row = 1; row < grid->rows() && !grid->cell(EventColumn::Description, row).isEmpty(); ++row) {
        // A row whose date or time does not read (a hand-edited store) keeps its old texts; the
        // rows below it are still refreshed, and nothing is reported on every tick.
        const RowMoments::Moment moment = rowMoments.of(row, grid->cell(EventColumn::Date, row),
                                                        grid->cell(EventColumn::Time, row), now);
        if (!moment.reads())
            continue;
        TDateDiffRec rec;
        computedatediff(rec, now, moment.value());
        QString secondsNumber;
        QString secondsWord;
        grid->setCell(EventColumn::Day, row, moment.weekday);
        grid->setCell(EventColumn::When, row, ymdhms(rec, true, secondsNumber, secondsWord, false));
    }
}

void TfrmMain::scrollClick(int state)
{
    if (state == Spinner::upperHalfState && grid->row() > 1)
        grid->setRow(grid->row() - 1);
    else if (state == Spinner::lowerHalfState && grid->row() < lastEventRow())
        grid->setRow(grid->row() + 1);
    doDateDiff();
}

void TfrmMain::gridMouseUp()
{
    doDateDiff();
}

void TfrmMain::Cyclethroughevents1Click()
{
    Cyclethroughevents1->setChecked(!Cyclethroughevents1->isChecked());
    ticksSinceReset = 0;
}
