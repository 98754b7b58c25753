// The event store dovr2.ini beside the executable, and the conversion of the older dovr.ini.

#include "main.h"

#include "AutoRun.h"
#include "DateFormat.h"
#include "Exceptions.h"
#include "ExecutableLocation.h"
#include "IniFile.h"
#include "Splitter.h"
#include "StrToInt.h"
#include "StringGrid.h"
#include "TileBackground.h"

#include <QAction>
#include <QFile>
#include <QFileInfo>
#include <QLabel>

#include <algorithm>
#include <cmath>
#include <functional>

namespace {

const QString descKey = QStringLiteral("Desc");
const QString dateKey = QStringLiteral("Date");
const QString timeKey = QStringLiteral("Time");

QString storePath()
{
    return ExecutableLocation::folder() + QStringLiteral("/dovr2.ini");
}

QString oldStorePath()
{
    return ExecutableLocation::folder() + QStringLiteral("/dovr.ini");
}

QString entrySection(int number)
{
    return QStringLiteral("Entry%1").arg(number);
}

// A day number that dates an event: not 0 (no date set) and within the calendar, so that its date
// text reads back as a date.
bool isEventDay(qint32 day)
{
    static const qint32 firstDay = static_cast<qint32>(EncodeDate(1, 1, 1));
    static const qint32 lastDay = static_cast<qint32>(EncodeDate(9999, 12, 31));
    return day != 0 && day >= firstDay && day <= lastDay;
}

// The usable entries of sections 1 to sectionCount, in section order; an entry without Desc or
// Time, or whose date is no event day, is left out.
QList<StoredEvent> readEvents(const IniFile &store, int sectionCount,
                              const std::function<qint32(const QString &section)> &dayOf)
{
    QList<StoredEvent> events;
    for (int n = 1; n <= sectionCount; ++n) {
        const QString section = entrySection(n);
        const QString desc = store.ReadString(section, descKey, QString());
        const qint32 day = dayOf(section);
        const QString time = store.ReadString(section, timeKey, QString());
        if (store.ValueExists(section, descKey) && isEventDay(day) && store.ValueExists(section, timeKey))
            events.append({desc, day, time});
    }
    return events;
}

// Sections 1 onward, one for each event and at least sectionCount; those past the events are
// written blank.
void writeEvents(IniFile &store, const QList<StoredEvent> &events, int sectionCount)
{
    const int count = std::max(sectionCount, static_cast<int>(events.size()));
    for (int n = 1; n <= count; ++n) {
        const StoredEvent event = n <= events.size() ? events[n - 1] : StoredEvent();
        const QString section = entrySection(n);
        store.WriteString(section, descKey, event.desc);
        store.WriteInteger(section, dateKey, event.date);
        store.WriteString(section, timeKey, event.time);
    }
}

} // namespace

qint32 TfrmMain::myStrToDate(const QString &text) const
{
    try {
        return static_cast<qint32>(std::trunc(StrToDate(text)));
    } catch (const Exception &) {
        return 0;
    }
}

void TfrmMain::writeGrid()
{
    IniFile store(storePath());
    QList<StoredEvent> events;
    for (int row = 1; row < grid->rows(); ++row)
        events.append({grid->cell(0, row), myStrToDate(grid->cell(1, row)), grid->cell(2, row)});
    // The section one past the last row is blank unless the store held more events than fit.
    events += eventsPastLastRow;
    writeEvents(store, events, grid->rows());
    store.WriteInteger(QStringLiteral("Split"), QStringLiteral("Pos"), Split->position());
    store.WriteInteger(QStringLiteral("Lastone"), QStringLiteral("Top"), grid->topRow());
    store.WriteInteger(QStringLiteral("Lastone"), QStringLiteral("Last"), grid->row());
    store.WriteBool(QStringLiteral("Startup"), QStringLiteral("Run"), Runonreboot1->isChecked());
    store.WriteBool(QStringLiteral("Startup"), QStringLiteral("Cycle"), Cyclethroughevents1->isChecked());
    store.WriteString(QStringLiteral("Options"), QStringLiteral("Bitmap"), bitmapFile);
    store.commit();
}

void TfrmMain::readGrid()
{
    const IniFile store(storePath());

    const std::optional<qint32> position = ValToInt(store.ReadString(QStringLiteral("Split"), QStringLiteral("Pos"), QString()));
    if (position)
        Split->setPosition(*position);

    const QList<StoredEvent> events = readEvents(store, grid->rows(), [&store](const QString &section) {
        return store.ReadInteger(section, dateKey, 0);
    });
    const int lastRow = grid->rows() - 1;
    for (int i = 0; i < events.size() && i < lastRow; ++i) {
        grid->setCell(0, i + 1, events[i].desc);
        grid->setCell(1, i + 1, DateToStr(events[i].date));
        grid->setCell(2, i + 1, events[i].time);
    }
    eventsPastLastRow = events.mid(lastRow);

    const qint32 top = store.ReadInteger(QStringLiteral("Lastone"), QStringLiteral("Top"), 1);
    if (top >= 1 && top <= lastRow)
        grid->setTopRow(top);
    const qint32 last = store.ReadInteger(QStringLiteral("Lastone"), QStringLiteral("Last"), 1);
    if (last >= 1 && last <= lastRow)
        grid->setRow(last);

    Runonreboot1->setChecked(store.ReadBool(QStringLiteral("Startup"), QStringLiteral("Run"), false));
    acAppAutoRun1->setAutoRun(Runonreboot1->isChecked());
    Cyclethroughevents1->setChecked(store.ReadBool(QStringLiteral("Startup"), QStringLiteral("Cycle"), false));
    ticksSinceReset = 0;

    bitmapFile = store.ReadString(QStringLiteral("Options"), QStringLiteral("Bitmap"), QString());
    if (QFileInfo(bitmapFile).isFile()) {
        try {
            EsTile1->setBitmap(TileBackground::loadBitmap(bitmapFile));
        } catch (const Exception &) {
            EsTile1->setBitmap(Image1->pixmap());
        }
    }
}

void TfrmMain::ConvertOldDovrIniFile()
{
    if (!QFileInfo(oldStorePath()).isFile() || !QFileInfo(storePath()).isFile())
        return;
    const IniFile oldStore(oldStorePath());
    IniFile store(storePath());

    // The events of dovr2.ini stay; the old store's events join them, those already there (as after
    // a conversion whose deletion of dovr.ini failed) not twice.
    const QList<StoredEvent> kept = readEvents(store, grid->rows(), [&store](const QString &section) {
        return store.ReadInteger(section, dateKey, 0);
    });
    const QList<StoredEvent> old = readEvents(oldStore, grid->rows(), [this, &oldStore](const QString &section) {
        return myStrToDate(oldStore.ReadString(section, dateKey, QString()));
    });
    QList<StoredEvent> events = kept;
    const int lastRow = grid->rows() - 1;
    bool everyOldEventKept = true;
    for (const StoredEvent &event : old) {
        if (kept.contains(event))
            continue;
        if (events.size() >= lastRow)
            everyOldEventKept = false;
        else
            events.append(event);
    }
    // A store whose events were all converted before (its deletion failed, or some found no room)
    // leaves the window settings as the user has set them since.
    const bool convertedBefore = !old.isEmpty() && events.size() == kept.size();
    writeEvents(store, events, grid->rows());

    if (!convertedBefore) {
        store.WriteInteger(QStringLiteral("Split"), QStringLiteral("Pos"),
                           oldStore.ReadInteger(QStringLiteral("Split"), QStringLiteral("Pos"), 0));
        store.WriteInteger(QStringLiteral("Lastone"), QStringLiteral("Top"),
                           oldStore.ReadInteger(QStringLiteral("Lastone"), QStringLiteral("Top"), 1));
        store.WriteInteger(QStringLiteral("Lastone"), QStringLiteral("Last"),
                           oldStore.ReadInteger(QStringLiteral("Lastone"), QStringLiteral("Last"), 1));
    }
    store.commit();
    // An old store whose events did not all find room stays, so that none of them is lost.
    if (everyOldEventKept)
        QFile::remove(oldStorePath());
}
