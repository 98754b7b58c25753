// The cost of the main window's one-second refresh with 25 events, and of its start to the first
// paint, each against a minimal Qt window measured in the same run. Timings on a shared machine
// wander; the ratios are what to compare.
//
//   bench_tick [--ticks N] [--starts N] [--no-callgrind]
//
// Where valgrind is installed, callgrind also counts the instructions of a tick and of a start.
//   bench_tick --first-paint main|minimal <folder>   (one start, run by the benchmark itself)

#include "MinimalWindow.h"
#include "app/main.h"
#include "core/ExecutableLocation.h"
#include "core/IniFile.h"
#include "core/LocaleSettings.h"
#include "support/PaintRecorder.h"
#include "support/TestLocales.h"
#include "support/TestSandbox.h"
#include "widgets/Application.h"

#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>

namespace {

// CPU time of the whole process, its threads together, since it started. Callers take differences,
// except firstPaint(), which wants the time from the start.
double cpuMs()
{
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

// Takes its list by value because it sorts it. With an even count it returns the upper of the two
// middle values: 1, 2, 3, 4 gives 3. An empty list gives 0.
double median(QList<double> values)
{
    std::sort(values.begin(), values.end());
    return values.isEmpty() ? 0 : values[values.size() / 2];
}

// An empty list, as after --starts 0, gives 0 instead of a division by zero.
double mean(const QList<double> &values)
{
    double sum = 0;
    for (double value : values)
        sum += value;
    return values.isEmpty() ? 0 : sum / static_cast<double>(values.size());
}

// The rectangles of a QRegion do not overlap, so their sum counts each pixel once.
qint64 regionArea(const QRegion &region)
{
    qint64 area = 0;
    for (const QRect &rect : region)
        area += qint64(rect.width()) * rect.height();
    return area;
}

// 25 events, a week apart, the first selected.
void writeStore(const QString &folder)
{
    IniFile store(folder + QStringLiteral("/dovr2.ini"));
    for (int n = 1; n <= 25; ++n) {
        const QString section = QStringLiteral("Entry%1").arg(n);
        store.WriteString(section, QStringLiteral("Desc"), QStringLiteral("Event %1").arg(n, 2, 10, QLatin1Char('0')));
        // Day 45366 is 15 March 2024, the day the sandbox clock starts on. Entry 13 falls on it,
        // entry 1 lies 84 days before and entry 25 lies 84 days after, so the list holds past and
        // coming events.
        store.WriteInteger(section, QStringLiteral("Date"), 45366 + 7 * (n - 13));
        store.WriteString(section, QStringLiteral("Time"), QStringLiteral("09:%1 AM").arg(n, 2, 10, QLatin1Char('0')));
    }
    store.WriteInteger(QStringLiteral("Lastone"), QStringLiteral("Last"), 1);
    store.commit();
}

// What one window's ticks cost.
struct TickFigures {
    QList<double> cpu;
    QList<double> wall;
    QList<double> paints;
    QList<double> areaShare;

    // Adds one value to each list per call. The recorder is cleared first, so that paints from
    // before this tick, such as those caused by the other window, are not counted.
    void measure(QWidget *window, PaintRecorder &recorder, void (*tickAndPaint)(QWidget *))
    {
        recorder.clear();
        QElapsedTimer wallClock;
        wallClock.start();
        // The CPU readings lie inside the wall clock's span, so the wall time also includes the
        // cost of taking them.
        const double cpuBefore = cpuMs();
        tickAndPaint(window);
        cpu << cpuMs() - cpuBefore;
        wall << static_cast<double>(wallClock.nsecsElapsed()) / 1e6;
        paints << static_cast<double>(recorder.painted.size());
        // Clipped to the window's rectangle and divided by its area: 1.0 means that the whole
        // window was painted.
        areaShare << static_cast<double>(regionArea(recorder.area & window->rect()))
                / (static_cast<double>(window->width()) * window->height());
    }
};

// One tick and its painting; named, so that a profiler can count each window's ticks alone.
[[gnu::noinline]] void tickMainWindow(QWidget *window)
{
    // The cast is unchecked; main() must pair this function with the TfrmMain window and
    // tickMinimalWindow() with the other one.
    static_cast<TfrmMain *>(window)->Timer1Timer();
    paintPendingUpdates();
}

// Kept out of line like its counterpart, since callgrind finds it by its name; inlined, it would
// have no calls to count.
[[gnu::noinline]] void tickMinimalWindow(QWidget *window)
{
    static_cast<MinimalWindow *>(window)->tick();
    paintPendingUpdates();
}

// Milliseconds, one entry in each list per child process that runStart() has run.
struct StartFigures {
    QList<double> cpu;
    QList<double> wall;
};

// One start in a process of its own: the CPU time from the process's start, and the wall time from
// main(), to the end of the window's first paint.
int firstPaint(const QString &kind, const QString &folder, int &argc, char **argv, const QElapsedTimer &sinceMain)
{
    Application application(argc, argv);
    std::unique_ptr<QWidget> window;
    if (kind == QLatin1String("main")) {
        // The folder and the locale must be set before the window is constructed, so that it
        // starts from the benchmark's store. The minimal window reads no files and ignores the
        // folder.
        ExecutableLocation::setFilePathForTesting(folder + QStringLiteral("/dovrel"));
        LocaleSettings::setCurrent(TestLocales::enUS());
        window = std::make_unique<TfrmMain>();
    } else {
        window = std::make_unique<MinimalWindow>();
    }
    // Attached before show(), so that the first paint cannot slip by unrecorded.
    PaintRecorder recorder(window.get());
    window->show();
    // Sleeps until events arrive instead of spinning, which would add CPU time to the figure being
    // measured.
    while (recorder.painted.isEmpty())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    std::printf("%.3f %.3f\n", cpuMs(), static_cast<double>(sinceMain.nsecsElapsed()) / 1e6);
    // _Exit() does not flush the standard streams, and output to a pipe is buffered; without this
    // line the parent would read nothing.
    std::fflush(stdout);
    std::_Exit(0); // no shut-down: the next start finds the same files
}

// Runs this same executable with --first-paint and reads back the two numbers it prints, CPU time
// first. A failed start ends the whole benchmark, so the lists stay equally long.
void runStart(const QString &kind, const QString &folder, StartFigures &figures)
{
    QProcess child;
    child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--first-paint"), kind, folder});
    // The result is not looked at: a child that failed to start or hung for a minute leaves no
    // output, and empty text splits into one field, not two.
    child.waitForFinished(60000);
    const QStringList fields = QString::fromLatin1(child.readAllStandardOutput()).split(QLatin1Char(' '));
    if (fields.size() != 2) {
        std::fprintf(stderr, "bench_tick: the %s start reported nothing\n", qPrintable(kind));
        std::exit(1);
    }
    figures.cpu << fields[0].toDouble();
    figures.wall << fields[1].toDouble();
}

// Column widths match the heading that main() prints. The ratio is left out when the minimal
// figure is 0, as it is when nothing was measured.
void printRow(const char *what, double mainFigure, double minimalFigure, int decimals = 3)
{
    std::printf("%-48s", what);
    std::printf("%12.*f", decimals, mainFigure);
    std::printf("%12.*f", decimals, minimalFigure);
    if (minimalFigure > 0)
        std::printf("%10.2f", mainFigure / minimalFigure);
    std::printf("\n");
}

// Instructions, counted by callgrind: the total of a run, or of the calls of one function in it.
double callgrindInstructions(const QStringList &arguments, const QString &onlyIn = {})
{
    // Deleted with its contents on return, so the result has to be read within this function.
    QTemporaryDir scratch;
    const QString out = scratch.filePath(QStringLiteral("callgrind.out"));
    QStringList valgrind = {QStringLiteral("--tool=callgrind"), QStringLiteral("--callgrind-out-file=") + out};
    // Counting starts switched off and is toggled on entering and leaving the function, which
    // keeps start-up and the other window out of the sum. The stars let the bare name match the
    // full one with its namespace and parameters.
    if (!onlyIn.isEmpty())
        valgrind << QStringLiteral("--collect-atstart=no") << QStringLiteral("--toggle-collect=*") + onlyIn + QLatin1Char('*');
    QProcess run;
    run.start(QStringLiteral("valgrind"), valgrind + QStringList{QCoreApplication::applicationFilePath()} + arguments);
    // Up to ten minutes, because a program runs many times slower under callgrind.
    run.waitForFinished(600000);
    QFile result(out);
    if (!result.open(QIODevice::ReadOnly))
        return 0;
    // Takes the number after the first blank of the first matching line: "totals: 5000" gives
    // 5000. Without such a line or without an output file the result is 0.
    for (const QByteArray &line : result.readAll().split('\n')) {
        if (line.startsWith("summary:") || line.startsWith("totals:"))
            return line.split(' ').value(1).toDouble();
    }
    return 0;
}

// The value is the argument that follows the name. A missing name, or one that comes last, gives
// the fallback; a value that is not a number gives 0.
int argument(const QStringList &arguments, const QString &name, int fallback)
{
    const qsizetype at = arguments.indexOf(name);
    return at >= 0 && at + 1 < arguments.size() ? arguments[at + 1].toInt() : fallback;
}

} // namespace

int main(int argc, char *argv[])
{
    // Started before anything else, so that a child's wall time covers all of main().
    QElapsedTimer sinceMain;
    sinceMain.start();
    // Registers the resources explicitly, which Qt requires when they are linked in from a static
    // library.
    Q_INIT_RESOURCE(main);
    Q_INIT_RESOURCE(dialogs);
    Application::setTitle(QStringLiteral("Dovrel!"));
    // Must branch off before the Application below is created, because firstPaint() creates its
    // own and a process can have only one.
    if (argc == 4 && qstrcmp(argv[1], "--first-paint") == 0)
        return firstPaint(QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]), argc, argv, sinceMain);

    Application application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    const int ticks = argument(arguments, QStringLiteral("--ticks"), 120);
    const int starts = argument(arguments, QStringLiteral("--starts"), 9);

    // The fraction 28/86400 is 28 seconds of a day. Declared before the windows, the sandbox
    // outlives them; the store must also be written before the main window is constructed.
    TestSandbox sandbox(45366.5 + 28.0 / 86400); // 15 March 2024 12:00:28
    writeStore(sandbox.executableFolder());

    TfrmMain mainWindow;
    mainWindow.show();
    MinimalWindow minimal;
    minimal.show();
    // A window that is not exposed does not paint, so its ticks would measure nothing.
    if (!QTest::qWaitForWindowExposed(&mainWindow) || !QTest::qWaitForWindowExposed(&minimal))
        return 1;
    mainWindow.Timer1->stop(); // the benchmark ticks
    // Gets the painting left over from showing the windows done before the recorders exist, so
    // that the first tick does not pay for it.
    paintPendingUpdates();

    PaintRecorder mainPaints(&mainWindow);
    PaintRecorder minimalPaints(&minimal);
    TickFigures mainTicks;
    TickFigures minimalTicks;
    // The two windows take turns within each round, so that a slow spell of the machine burdens
    // both and the ratio suffers less.
    for (int tick = 0; tick < ticks; ++tick) {
        sandbox.advanceSeconds(1);
        mainTicks.measure(&mainWindow, mainPaints, tickMainWindow);
        minimalTicks.measure(&minimal, minimalPaints, tickMinimalWindow);
    }

    StartFigures mainStarts;
    StartFigures minimalStarts;
    for (int start = 0; start < starts; ++start) {
        runStart(QStringLiteral("main"), sandbox.executableFolder(), mainStarts);
        runStart(QStringLiteral("minimal"), sandbox.executableFolder(), minimalStarts);
    }

    std::printf("Dovrel! refresh benchmark: 25 events, %d ticks, %d starts, platform %s\n\n", ticks, starts,
                qPrintable(QGuiApplication::platformName()));
    std::printf("%-48s%12s%12s%10s\n", "", "main window", "minimal", "ratio");
    printRow("tick CPU time, mean (ms)", mean(mainTicks.cpu), mean(minimalTicks.cpu));
    printRow("tick CPU time, median (ms)", median(mainTicks.cpu), median(minimalTicks.cpu));
    printRow("tick wall time, median (ms)", median(mainTicks.wall), median(minimalTicks.wall));
    printRow("paint events per tick, mean", mean(mainTicks.paints), mean(minimalTicks.paints));
    printRow("window area repainted per tick (%)", 100 * mean(mainTicks.areaShare), 100 * mean(minimalTicks.areaShare));
    printRow("start to first paint, CPU median (ms)", median(mainStarts.cpu), median(minimalStarts.cpu));
    printRow("start to first paint, wall median (ms)", median(mainStarts.wall), median(minimalStarts.wall));

    // Also what ends the recursion: the tick runs under callgrind pass --no-callgrind, or each
    // would start callgrind again.
    if (arguments.contains(QStringLiteral("--no-callgrind")) || QStandardPaths::findExecutable(QStringLiteral("valgrind")).isEmpty())
        return 0;
    const int countedTicks = 20;
    // A full benchmark run with 20 ticks and no starts. Only the calls of the named function are
    // counted, so the sum divided by 20 is the cost of one tick.
    const QStringList tickRun = {QStringLiteral("--ticks"), QString::number(countedTicks), QStringLiteral("--starts"),
                                 QStringLiteral("0"), QStringLiteral("--no-callgrind")};
    // Used without a function name, so the count covers the child's whole life up to its first
    // paint.
    const auto startRun = [&](const char *kind) {
        return QStringList{QStringLiteral("--first-paint"), QLatin1String(kind), sandbox.executableFolder()};
    };
    printRow("tick instructions (thousands)",
             callgrindInstructions(tickRun, QStringLiteral("tickMainWindow")) / countedTicks / 1e3,
             callgrindInstructions(tickRun, QStringLiteral("tickMinimalWindow")) / countedTicks / 1e3, 0);
    printRow("start to first paint, instructions (millions)", callgrindInstructions(startRun("main")) / 1e6,
             callgrindInstructions(startRun("minimal")) / 1e6, 1);
    return 0;
}
