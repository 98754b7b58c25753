// The event store dovr2.ini beside the executable, and the conversion of the older dovr.ini.

#include "app/main.h"

#include "core/AutoRun.h"
#include "core/DateFormat.h"
#include "core/Exceptions.h"
#include "core/ExecutableLocation.h"
#include "core/IniFile.h"
#include "core/StrToInt.h"
#include "dialogs/DescriptionText.h"
#include "widgets/Splitter.h"
#include "widgets/StringGrid.h"
#include "widgets/TileBackground.h"
#include "widgets/TimeField.h"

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

// A time text as the time field writes it has 8 places; a stored one is cut to far more than any
// time text uses, so that no damaged value can slow the window down.
constexpr qsizetype timePlaces = 40;

bool holdsEntry(const IniFile &store, const QString &section)
{
    return store.ValueExists(section, descKey) || store.ValueExists(section, dateKey)
        || store.ValueExists(section, timeKey);
}

// The entry sections to read: 1 to the list's, and those after them, without a gap, that hold the
// events which found no room in the list.
int entrySectionCount(const IniFile &store, int listSections)
{
    int count = listSections;
    while (holdsEntry(store, entrySection(count + 1)))
        ++count;
    return count;
}

// The usable events of dovr2.ini, in section order; an entry without Desc or Time, or whose Date
// is no event day, is left out. Texts longer than the editor can hold are cut.
QList<StoredEvent> readEvents(const IniFile &store, int listSections)
{
    QList<StoredEvent> events;
    const int count = entrySectionCount(store, listSections);
    for (int n = 1; n <= count; ++n) {
        const QString section = entrySection(n);
        const qint32 day = store.ReadInteger(section, dateKey, 0);
        if (store.ValueExists(section, descKey) && isEventDay(day) && store.ValueExists(section, timeKey))
            events.append({fittedDescription(store.ReadString(section, descKey, QString())), day,
                           cutToPlaces(store.ReadString(section, timeKey, QString()), timePlaces)});
    }
    return events;
}

// What the conversion makes of the entries of dovr.ini.
struct OldEvents {
    QList<StoredEvent> events;
    bool allConverted = true; // false when an entry with a description has a date that does not read
};

// The events of dovr.ini, whose dates are texts: an entry without a description is a blank row; one
// without a time is at midnight.
OldEvents readOldEvents(const IniFile &oldStore, int listSections,
                        const std::function<qint32(const QString &dateText)> &dayOf)
{
    const QString midnight = TimeField::textFor(0);

    OldEvents old;
    const int count = entrySectionCount(oldStore, listSections);
    for (int n = 1; n <= count; ++n) {
        const QString section = entrySection(n);
        const QString desc = oldStore.ReadString(section, descKey, QString());
        if (desc.isEmpty())
            continue;
        const qint32 day = dayOf(oldStore.ReadString(section, dateKey, QString()));
        if (!isEventDay(day)) {
            old.allConverted = false;
            continue;
        }
        const QString time = oldStore.ReadString(section, timeKey, QString());
        old.events.append({fittedDescription(desc), day, time.isEmpty() ? midnight : cutToPlaces(time, timePlaces)});
    }
    return old;
}

// Sections 1 onward, one for each event and at least sectionCount; those past the events are
// written blank, and so are those that held events past the list before, so that none of them is
// read again.
void writeEvents(IniFile &store, const QList<StoredEvent> &events, int sectionCount)
{
    const int count = std::max(sectionCount, static_cast<int>(events.size()));
    for (int n = 1; n <= count || holdsEntry(store, entrySection(n)); ++n) {
        const StoredEvent event = n <= events.size() ? events[n - 1] : StoredEvent();
        const QString section = entrySection(n);
        store.WriteString(section, descKey, event.desc);
        store.WriteInteger(section, dateKey, event.date);
        store.WriteString(section, timeKey, event.time);
    }
}

// Under the first name of dovr.ini.unconverted, dovr.ini.unconverted.2, ... that is free: one set
// aside before holds events of its own.
void setAside(const QString &path)
{
    for (int n = 1;; ++n) {
        const QString target = path + QStringLiteral(".unconverted") + (n > 1 ? QStringLiteral(".%1").arg(n) : QString());
        if (!QFileInfo::exists(target)) {
            QFile::rename(path, target);
            return;
        }
    }
}

} // namespace

qint32 TfrmMain::myStrToDate(const QString &text) const
{
    try {
        return static_cast<qint32>(std::trunc(StrToDate(text)));
    } catch (const EConvertError &) {
        return 0;
    }
}

void TfrmMain::writeGrid()
{
    IniFile store(storePath());
    // A run whose reading did not complete shows none of the stored events: they are taken in now,
    // so that the write keeps them.
    if (!eventsRead)
        placeStoredEvents(store);
    QList<StoredEvent> events;
    for (int row = 1; row < grid->rows(); ++row)
        events.append({grid->cell(EventColumn::Description, row),
                       myStrToDate(grid->cell(EventColumn::Date, row)), grid->cell(EventColumn::Time, row)});
    // The sections past the last row are blank unless the store held more events than fit.
    events += eventsPastLastRow;
    writeEvents(store, events, grid->rows());
    // Options that this run did not read stay as they are stored.
    if (optionsRead) {
        store.WriteInteger(QStringLiteral("Split"), QStringLiteral("Pos"), Split->position());
        store.WriteInteger(QStringLiteral("Lastone"), QStringLiteral("Top"), grid->topRow());
        store.WriteInteger(QStringLiteral("Lastone"), QStringLiteral("Last"), grid->row());
        store.WriteBool(QStringLiteral("Startup"), QStringLiteral("Run"), Runonreboot1->isChecked());
        store.WriteBool(QStringLiteral("Startup"), QStringLiteral("Cycle"), Cyclethroughevents1->isChecked());
        store.WriteString(QStringLiteral("Options"), QStringLiteral("Bitmap"), bitmapFile);
    }
    store.commit();
}

void TfrmMain::placeStoredEvents(const IniFile &store)
{
    const QList<StoredEvent> events = readEvents(store, grid->rows());
    const int lastRow = grid->rows() - 1;
    qsizetype placed = 0;
    for (int row = lastEventRow() + 1; placed < events.size() && row <= lastRow; ++placed, ++row) {
        grid->setCell(EventColumn::Description, row, events[placed].desc);
        grid->setCell(EventColumn::Date, row, DateToStr(events[placed].date));
        grid->setCell(EventColumn::Time, row, events[placed].time);
    }
    eventsPastLastRow = events.mid(placed);
    eventsRead = true;
}

void TfrmMain::readGrid()
{
    const IniFile store(storePath());

    const std::optional<qint32> position = ValToInt(store.ReadString(QStringLiteral("Split"), QStringLiteral("Pos"), QString()));
    if (position)
        Split->setPosition(*position);

    placeStoredEvents(store);

    const int lastRow = grid->rows() - 1;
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
    optionsRead = true;
}

void TfrmMain::ConvertOldDovrIniFile()
{
    if (!QFileInfo(oldStorePath()).isFile() || !QFileInfo(storePath()).isFile())
        return;
    const IniFile oldStore(oldStorePath());
    IniFile store(storePath());

    // The events of dovr2.ini stay; the old store's events join them, those already there (as after
    // a conversion whose deletion of dovr.ini failed) not twice. Those that find no room in the list
    // are kept in the sections after it, and come up as rows become free.
    const QList<StoredEvent> kept = readEvents(store, grid->rows());
    const OldEvents old = readOldEvents(oldStore, grid->rows(), [this](const QString &dateText) {
        return myStrToDate(dateText);
    });
    QList<StoredEvent> events = kept;
    for (const StoredEvent &event : old.events) {
        if (!kept.contains(event))
            events.append(event);
    }
    // A store whose events were all converted before leaves the window settings as the user has set
    // them since.
    const bool convertedBefore = !old.events.isEmpty() && events.size() == kept.size();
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
    // The old store is never read again: deleted once all its events are in dovr2.ini, otherwise set
    // aside, so that the events whose dates did not read are not lost.
    if (old.allConverted)
        QFile::remove(oldStorePath());
    else
        setAside(oldStorePath());
}
