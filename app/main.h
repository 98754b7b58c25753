#pragma once

#include "app/RowMoments.h"
#include "core/DateTime.h"

#include <QList>
#include <QSize>
#include <QString>
#include <QWidget>

class AboutBox;
class AutoRun;
class FormMagnet;
class IniFile;
class MenuButton;
class QAction;
class QFileDialog;
class QLabel;
class QMenu;
class QPlainTextEdit;
class QPushButton;
class QTimer;
class RaisedLabel;
class Spinner;
class Splitter;
class StatusBar;
class StringGrid;
class TWinPlace;
class TileBackground;

// The difference between two moments: a calendar breakdown with borrowing, and totals.
struct TDateDiffRec {
    qint32 years = 0;
    qint32 months = 0;
    qint32 days = 0;
    qint32 hours = 0;
    qint32 minutes = 0;
    qint32 seconds = 0;
    double totalSeconds = 0;
    double totalMinutes = 0;
    double totalHours = 0;
    double weekends = 0;
    double totalDays = 0;
    bool inFuture = false;
};

// The list's columns, left to right; row 0 holds their headers.
namespace EventColumn {
enum : int { Description, Date, Time, Day, When };
}

// An event as the store keeps it: description, day number and time text.
struct StoredEvent {
    QString desc;
    qint32 date = 0;
    QString time;
    friend bool operator==(const StoredEvent &, const StoredEvent &) = default;
};

// Leap years for the month table of the breakdown: divisible by 4, not by 4000, and not a century
// unless divisible by 400.
bool isLeapYear(int year);

// -1 when the date format holds "yyyy", else the 1-based position of the first "yy", or 0.
int twoDigitYearPos(const QString &format);

// Timer ticks since cycling was last reset; cycling steps on every third tick.
extern qint32 ticksSinceReset;
// Ticks during which the status line keeps the notice of a copy.
extern qint32 statusHold;
// Guards the refresh of the Day and When columns against re-entry.
extern bool inDoAll;

// The main window: the figures of the selected event over a tiled background, the list of events
// below, the button bar and the status line. Its methods are spread over the files named at each
// group below; main_form.cpp builds the components and binds their events to the handlers.
class TfrmMain : public QWidget {
    Q_OBJECT

public:
    explicit TfrmMain(QWidget *parent = nullptr);
    ~TfrmMain() override;

    // The window's size as designed, frame included.
    static constexpr QSize designedSize{576, 426};

    // Date difference engine (pure; uses nothing of the window): main_datediff.cpp.
    static void computedatediff(TDateDiffRec &rec, TDateTime first, TDateTime second);
    static QString ymdhms(const TDateDiffRec &rec, bool abbreviated, QString &secondsNumber,
                          QString &secondsWord, bool secondsLeftOut);
    static QString iplural(qint32 value);
    static QString dplural(double value);

    // Layout rules (main.cpp): the widths of the five columns, and the part of the minimum window width beyond
    // one border and one frame, for a screen of this many pixels per inch.
    static QList<int> columnWidths(int pixelsPerInch, int outerWidth);
    static qint32 minimumTrackWidth(int pixelsPerInch, int deleteButtonRight, int screenWidth);

    // Start-up, layout and shut-down: main.cpp; fix2000 in main_fix2000.cpp.
    void FormCreate();
    void FormShow();
    void FormResize();
    void Panel1Resize();
    void redrawColumnWidth();
    void FormClose();
    void FormDestroy();
    void btCloseClick();
    // The end of the session (SIGTERM, SIGINT): writes the store as a close does; the exit status, 1
    // when the write was refused.
    int closeAtSessionEnd();
    int findFirstBlankRow() const;
    int lastEventRow() const; // the row before the first blank one; the last row of a full list
    void fix2000();

    // Live display: main_display.cpp.
    void Timer1Timer();
    void doDateDiff();
    void doAll();
    void gridMouseUp();
    void scrollClick(int state);
    void Cyclethroughevents1Click();

    // Event store: main_store.cpp.
    void readGrid();
    void writeGrid();
    qint32 myStrToDate(const QString &text) const;
    void ConvertOldDovrIniFile();

    // List commands: main_commands.cpp.
    void btAddClick();
    void btEditClick();
    void btDeleteClick();

    // Clipboard report, options menu and about box: main_report.cpp.
    void EsTile1Click();
    void Stayontop1Click();
    void Runonreboot1Click();
    void Loaddifferentbackgroundbitmap1Click();
    void btAboutClick();

    // Components, by their names in the form (made in main_form.cpp).
    Splitter *Split = nullptr;
    StringGrid *grid = nullptr;
    QWidget *Panel1 = nullptr;
    QPushButton *btAdd = nullptr;
    QPushButton *btEdit = nullptr;
    QPushButton *btDelete = nullptr;
    QPushButton *btAbout = nullptr;
    QPushButton *btClose = nullptr;
    StatusBar *StatusBar1 = nullptr;
    QTimer *Timer1 = nullptr;
    Spinner *scroll = nullptr;
    QMenu *PopupMenu1 = nullptr;
    QAction *Add1 = nullptr;
    QAction *Edit1 = nullptr;
    QAction *Delete1 = nullptr;
    TWinPlace *WinPlace1 = nullptr;
    RaisedLabel *lblName = nullptr;
    RaisedLabel *lblAll = nullptr;
    RaisedLabel *lblWeekend = nullptr;
    RaisedLabel *lblDays = nullptr;
    RaisedLabel *lblHour = nullptr;
    RaisedLabel *lblMin = nullptr;
    RaisedLabel *lblSecs = nullptr;
    TileBackground *EsTile1 = nullptr;
    RaisedLabel *lblSecs3 = nullptr;
    RaisedLabel *lblSecs2 = nullptr;
    RaisedLabel *lblAll2 = nullptr;
    RaisedLabel *lblAll3 = nullptr;
    QPlainTextEdit *Memo1 = nullptr;
    QPushButton *btCopy = nullptr;
    MenuButton *btOptions = nullptr;
    QMenu *PopupMenu2 = nullptr;
    QAction *Stayontop1 = nullptr;
    QAction *Cyclethroughevents1 = nullptr;
    QAction *Runonreboot1 = nullptr;
    QAction *N1 = nullptr;
    QAction *Loaddifferentbackgroundbitmap1 = nullptr;
    FormMagnet *acFormMagnet1 = nullptr;
    AboutBox *acQuickAboutBox1 = nullptr;
    AutoRun *acAppAutoRun1 = nullptr;
    QFileDialog *OpenDialog1 = nullptr; // made when a bitmap is first chosen
    QLabel *Image1 = nullptr;

protected:
    void showEvent(QShowEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void createControls();  // main_form.cpp
    void connectHandlers(); // main_form.cpp
    void applyMinimumTrackWidth();
    QString statusLine() const;
    int pixelsPerInch() const;
    int outerWidth() const;
    // Puts the stored events into the rows after the grid's last event; those that find no room are
    // held past the last row (main_store.cpp).
    void placeStoredEvents(const IniFile &store);

    qint32 minTrackWidth = 0;
    bool savedCycle = false;
    QString bitmapFile;
    // Events that the store held beyond the grid's last row; written back, so none is lost.
    QList<StoredEvent> eventsPastLastRow;
    // Whether this run has read the stored events, and the stored options; a write never puts
    // what this run did not read over what the store holds.
    bool eventsRead = false;
    bool optionsRead = false;
    // What each event row's date and time texts read as, for the refresh.
    RowMoments rowMoments;
    bool formShown = false;
    bool centreWhenShown = false;
};
