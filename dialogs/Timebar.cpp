/*
 * Lets the user pick a time of day on a bar, with keys, in a field or by taking the current time.
 * The field ovcTime holds the picked time and the two pointers mirror it. Mouse events on the bar
 * go from eventFilter through drawPointer and Xtotime into the field; keys and edits change the
 * field first, and placePointerFromField then moves the pointers through TimetoX. settime fills
 * just the field, and the pointers follow when the dialog is shown.
 */
#include "dialogs/Timebar.h"

#include "core/Clock.h"
#include "core/DateFormat.h"
#include "core/LocaleSettings.h"
#include "widgets/Application.h"
#include "widgets/FormSetup.h"
#include "widgets/TimeField.h"

#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>

namespace {

// True from a press on the bar until its release; one for every picker, reset whenever one is shown.
bool dragging = false;

constexpr int barLeft = 8;
constexpr int barTop = 8;
// The day takes 480 of these pixels, one for every three minutes (24 * 60 / 3); the rest is margin
// at both ends.
constexpr int barWidth = 495;
constexpr int barHeight = 42;

QLabel *imageLabel(QWidget *parent, const char *name, const QString &resource, const QRect &place)
{
    auto *label = makeNamed<QLabel>(parent, name);
    label->setPixmap(QPixmap(resource));
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setGeometry(place);
    return label;
}

} // namespace

TfrmTimePopup::TfrmTimePopup(QWidget *owner)
    : QDialog(owner)
{
    setObjectName(QStringLiteral("frmTimePopup"));
    createControls();
    connectHandlers();
    // Runs from construction on; FormShow sets the caption itself, so it is current before the
    // next tick.
    Timer1->start();
}

void TfrmTimePopup::createControls()
{
    setWindowTitle(QStringLiteral("Time Entry"));
    setUpFixedDialog(this, QSize(512, 125), 13);

    // Created in the form's order: later images lie on top, so both pointers cover the bar.
    Image1 = imageLabel(this, "Image1", QStringLiteral(":/dialogs/timebar.png"),
                        QRect(barLeft, barTop, barWidth, barHeight));
    Image1->setCursor(Qt::UpArrowCursor);
    Image1->setToolTip(QStringLiteral("Click to select time"));
    imBot = imageLabel(this, "imBot", QStringLiteral(":/dialogs/pointer-up.png"), QRect(0, 0, 11, 6));
    imTop = imageLabel(this, "imTop", QStringLiteral(":/dialogs/pointer-down.png"), QRect(0, 0, 11, 6));
    Image2 = imageLabel(this, "Image2", QStringLiteral(":/dialogs/moon.png"), QRect(389, 56, 17, 16));
    Image3 = imageLabel(this, "Image3", QStringLiteral(":/dialogs/sun.png"), QRect(149, 56, 16, 16));

    sbNow = makeNamed<QToolButton>(this, "sbNow");
    sbNow->setGeometry(6, 91, 155, 28);
    // A click here leaves the focus on one of the three controls whose keys the form filters, so
    // the arrow keys go on working afterwards.
    sbNow->setFocusPolicy(Qt::NoFocus);

    btOK = makeNamed<QPushButton>(this, "btOK", QStringLiteral("OK"));
    btOK->setGeometry(320, 91, 89, 28);
    btOK->setDefault(true);

    btCancel = makeNamed<QPushButton>(this, "btCancel", QStringLiteral("Cancel"));
    btCancel->setGeometry(416, 91, 89, 28);

    ovcTime = makeNamed<TimeField>(this, "ovcTime");
    ovcTime->setGeometry(183, 92, 89, 25);

    setTabOrder(btOK, btCancel);
    setTabOrder(btCancel, ovcTime);
    ovcTime->setFocus();

    Timer1 = makeNamed<QTimer>(this, "Timer1");
    Timer1->setInterval(1000);
}

void TfrmTimePopup::connectHandlers()
{
    // The form sees every key before the focused control does; the bar and the lower pointer report
    // their mouse events as bar positions.
    for (QWidget *focusable : {static_cast<QWidget *>(btOK), static_cast<QWidget *>(btCancel),
                               static_cast<QWidget *>(ovcTime)})
        focusable->installEventFilter(this);
    Image1->installEventFilter(this);
    imBot->installEventFilter(this);

    Application::connectGuarded(sbNow, &QToolButton::clicked, this, &TfrmTimePopup::sbNowClick);
    Application::connectGuarded(btOK, &QPushButton::clicked, this, &TfrmTimePopup::btOKClick);
    Application::connectGuarded(btCancel, &QPushButton::clicked, this, &TfrmTimePopup::btCancelClick);
    Application::connectGuarded(ovcTime, &TimeField::userChanged, this, &TfrmTimePopup::ovcTimeChange);
    Application::connectGuarded(Timer1, &QTimer::timeout, this, &TfrmTimePopup::Timer1Timer);
}

void TfrmTimePopup::settime(TDateTime value)
{
    ovcTime->setAsDateTime(value == 0 ? Now() : value);
}

// The division drops what is left of three minutes: 12:00 gives 720 / 3 + 7 = 247, and so do 12:01
// and 12:02. The results run from 7 to 486.
int TfrmTimePopup::TimetoX(int hour, int minute)
{
    return (60 * hour + minute) / 3 + 7;
}

// For x = 247 the minutes are 239 * 3 = 717, which is 11:57, and adjustTo5Minutes makes it 12:00,
// the time that TimetoX puts there.
void TfrmTimePopup::Xtotime(int x, int &hour, int &minute)
{
    // The offset is 8 here against 7 in TimetoX, so a mark picks the time just after it.
    const int minutes = (x - 8) * 3;
    if (minutes <= 0) {
        hour = 0;
        minute = 0;
        return;
    }
    hour = minutes / 60;
    minute = minutes % 60;
    adjustTo5Minutes(hour, minute);
}

// Expects the multiples of three that Xtotime yields. The table is fixed and does not always pick
// the nearest mark: 18 goes to 15 and 42 to 45. Any minute not listed becomes 0.
void TfrmTimePopup::adjustTo5Minutes(int &hour, int &minute)
{
    switch (minute) {
    case 0:
        minute = 0;
        break;
    case 3: case 6:
        minute = 5;
        break;
    case 9: case 12:
        minute = 10;
        break;
    case 15: case 18:
        minute = 15;
        break;
    case 21:
        minute = 20;
        break;
    case 24:
        minute = 25;
        break;
    case 27: case 30:
        minute = 30;
        break;
    case 33: case 36:
        minute = 35;
        break;
    case 39:
        minute = 40;
        break;
    case 42: case 45:
        minute = 45;
        break;
    case 48: case 51:
        minute = 50;
        break;
    case 54:
        minute = 55;
        break;
    case 57: case 60:
        minute = 60;
        break;
    default:
        minute = 0;
        break;
    }
    // Carries into the hour, and past the last hour back to midnight: 23:57 at the right end of
    // the bar becomes 0:00.
    if (minute == 60) {
        minute = 0;
        ++hour;
    }
    if (hour >= 24)
        hour = 0;
}

void TfrmTimePopup::drawPointer(int x, bool setTime)
{
    // Accepts x from 7 to 487 at the sizes set above, which covers all that TimetoX returns.
    // Beyond that, pointers and field stay as they are, so a drag past an end keeps the last time.
    if (x < Image1->x() - 1 || x + imTop->width() / 2 > Image1->width() - 3)
        return;
    // x counts from the bar's left edge. That edge lies at 8 and half a pointer is 5 wide, so
    // adding 3 puts the pointer's middle over x.
    imTop->move(x + 3, Image1->y());
    imBot->move(imTop->x(), Image1->y() + Image1->height() - imBot->height());
    // False when x came from the field: going back through Xtotime would round the user's time,
    // turning 10:07 into 10:05.
    if (setTime) {
        int hour, minute;
        Xtotime(x, hour, minute);
        ovcTime->setAsDateTime(EncodeTime(hour, minute, 0, 0));
    }
}

void TfrmTimePopup::Image1MouseDown(int x)
{
    dragging = true;
    drawPointer(x, true);
}

void TfrmTimePopup::Image1MouseMove(int x)
{
    if (dragging)
        drawPointer(x, true);
}

void TfrmTimePopup::Image1MouseUp()
{
    dragging = false;
}

void TfrmTimePopup::btOKClick()
{
    accept();
}

void TfrmTimePopup::btCancelClick()
{
    // The button's own modal result.
    reject();
}

void TfrmTimePopup::FormShow()
{
    Image1->resize(barWidth, barHeight);
    // A double click on the bar sets the flag and closes the dialog before the button is released,
    // so it may still be set here.
    dragging = false;
    placePointerFromField();
    setClockCaption();
}

// Sets key to 0 for a key it has used, which tells eventFilter to keep it from the focused
// control. Steps stop at the ends of the day instead of wrapping: Up turns 10:59 into 11:00 but
// leaves 23:59, and the key still counts as used. A step also sets the seconds to 0.
void TfrmTimePopup::FormKeyDown(int &key)
{
    const auto [hour, minute, second, millisecond] = decodedTime(ovcTime->asDateTime());
    const auto stepTo = [this](int h, int m) { ovcTime->setAsDateTime(EncodeTime(h, m, 0, 0)); };
    switch (key) {
    case Qt::Key_Up:
        if (minute < 59)
            stepTo(hour, minute + 1);
        else if (hour < 23)
            stepTo(hour + 1, 0);
        key = 0;
        break;
    case Qt::Key_Down:
        if (minute > 0)
            stepTo(hour, minute - 1);
        else if (hour > 0)
            stepTo(hour - 1, 0);
        key = 0;
        break;
    case Qt::Key_PageUp:
        if (hour < 23)
            stepTo(hour + 1, minute);
        key = 0;
        break;
    case Qt::Key_PageDown:
        if (hour > 0)
            stepTo(hour - 1, minute);
        key = 0;
        break;
    case Qt::Key_Home:
        ovcTime->setAsDateTime(Now());
        key = 0;
        break;
    default:
        break;
    }
    placePointerFromField();
}

void TfrmTimePopup::ovcTimeChange()
{
    placePointerFromField();
}

void TfrmTimePopup::sbNowClick()
{
    // Read once, so that field and pointers cannot differ when the minute changes in between.
    const TDateTime now = Now();
    const ClockTime time = decodedTime(now);
    ovcTime->setAsDateTime(now);
    drawPointer(TimetoX(time.hour, time.minute), false);
    setClockCaption();
}

void TfrmTimePopup::Timer1Timer()
{
    setClockCaption();
}

void TfrmTimePopup::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    Application::guard([this] { FormShow(); });
}

bool TfrmTimePopup::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress && watched != Image1 && watched != imBot) {
        int key = static_cast<QKeyEvent *>(event)->key();
        Application::guard([&] { FormKeyDown(key); });
        return key == 0;
    }
    if (watched != Image1 && watched != imBot)
        return QDialog::eventFilter(watched, event);

    // Converts through the dialog, so the bar and the moving lower pointer give the same scale:
    // with imBot at 250, a press at its local 5 gives 255 - 8 = 247.
    const auto barPosition = [&] {
        const QPoint local = static_cast<QMouseEvent *>(event)->position().toPoint();
        return static_cast<QWidget *>(watched)->mapTo(this, local).x() - Image1->x();
    };
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        Application::guard([&] { Image1MouseDown(barPosition()); });
        return true;
    case QEvent::MouseMove:
        Application::guard([&] { Image1MouseMove(barPosition()); });
        return true;
    case QEvent::MouseButtonRelease:
        Application::guard([&] { Image1MouseUp(); });
        return true;
    case QEvent::MouseButtonDblClick:
        // The second press of a double click picks the time as well; only the bar's closes the
        // dialog, the lower pointer knows presses alone.
        Application::guard([&] {
            Image1MouseDown(barPosition());
            if (watched == Image1)
                btOKClick();
        });
        return true;
    default:
        return QDialog::eventFilter(watched, event);
    }
}

void TfrmTimePopup::placePointerFromField()
{
    const ClockTime time = decodedTime(ovcTime->asDateTime());
    drawPointer(TimetoX(time.hour, time.minute), false);
}

void TfrmTimePopup::setClockCaption()
{
    sbNow->setText(QStringLiteral("It is now ") + FormatDateTime(LocaleSettings::current().shortTimeFormat, Now()));
}
