// The main window's start-up, layout and shut-down.

#include "app/main.h"

#include "core/Exceptions.h"
#include "widgets/Application.h"
#include "widgets/MenuButton.h"
#include "widgets/OuterGeometry.h"
#include "widgets/RaisedLabel.h"
#include "widgets/Spinner.h"
#include "widgets/Splitter.h"
#include "widgets/StatusBar.h"
#include "widgets/StringGrid.h"
#include "winplace/WinPlace.h"

#include <QCloseEvent>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QToolTip>
#include <QWindow>

#include <iostream>

namespace {

// The window as designed: its outer rectangle, frame included.
const QRect designedOuterRect(QPoint(484, 152), TfrmMain::designedSize);

} // namespace

qint32 ticksSinceReset = 0;
qint32 statusHold = 0;
bool inDoAll = false;

TfrmMain::TfrmMain(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("frmMain"));
    createControls();
    connectHandlers();
    Application::guard([this] { FormCreate(); });
    Application::setMainWindow(this);
}

TfrmMain::~TfrmMain()
{
    Application::guard([this] { FormDestroy(); });
}

QList<int> TfrmMain::columnWidths(int pixelsPerInch, int outerWidth)
{
    const int p = pixelsPerInch;
    QList<int> widths = {p * 180 / 96, p * 68 / 96, p * 68 / 96, p * 40 / 96};
    // The outer width is in the screen's pixels already; only the design constants are scaled.
    widths.append(outerWidth - widths[0] - widths[1] - widths[2] - widths[3] - p * 35 / 96);
    return widths;
}

qint32 TfrmMain::minimumTrackWidth(int pixelsPerInch, int deleteButtonRight, int screenWidth)
{
    const qint32 width = pixelsPerInch * (deleteButtonRight + 15) / 96;
    return width > screenWidth ? screenWidth - 10 : width;
}

void TfrmMain::FormCreate()
{
    fix2000();
    ConvertOldDovrIniFile();
    WinPlace1->IniFileName = QStringLiteral("Software\\Halvenor Corporation\\Dovrel");
    // Centre the window only while no placement is stored; one that cannot be read counts as none.
    centreWhenShown = WinPlace1->storedPlacement().isEmpty();
    setWindowTitle(QStringLiteral("Dovrel! by Halvenor Corporation"));
    minTrackWidth = minimumTrackWidth(pixelsPerInch(), btDelete->x() + btDelete->width(),
                                      screen()->geometry().width());
    applyMinimumTrackWidth();

    QPalette hintPalette = QToolTip::palette();
    hintPalette.setColor(QPalette::ToolTipBase, QColor(0, 255, 255));
    hintPalette.setColor(QPalette::ToolTipText, Qt::black);
    QToolTip::setPalette(hintPalette);

    for (RaisedLabel *label : {lblAll, lblAll2, lblAll3, lblWeekend, lblDays, lblHour, lblMin, lblSecs,
                               lblSecs2, lblSecs3, lblName})
        label->setCaption(QString());
}

void TfrmMain::applyMinimumTrackWidth()
{
    // The window's minimum width counts its client area, without the frame's two sides.
    const QMargins frame = windowHandle() ? windowHandle()->frameMargins() : QMargins();
    const int minimumOuterWidth = minTrackWidth + frame.left(); // one border and one frame width more
    setMinimumWidth(std::max(0, minimumOuterWidth - frame.left() - frame.right()));
}

void TfrmMain::FormShow()
{
    ticksSinceReset = 0;
    WinPlace1->RestorePlacement();
    readGrid();
    const QStringList headers = {QStringLiteral("Description"), QStringLiteral("Date"),
                                 QStringLiteral("Time"), QStringLiteral("Day"), QStringLiteral("When")};
    for (int col = 0; col < headers.size(); ++col)
        grid->setCell(col, 0, headers[col]);
    StatusBar1->setText(statusLine());
    doDateDiff();
    Timer1->start();
    statusHold = 0;
}

int TfrmMain::pixelsPerInch() const
{
    return logicalDpiX();
}

int TfrmMain::outerWidth() const
{
    return frameGeometry().width();
}

void TfrmMain::redrawColumnWidth()
{
    const QList<int> widths = columnWidths(pixelsPerInch(), outerWidth());
    for (int col = 0; col < widths.size(); ++col)
        grid->setColWidth(col, widths[col]);
}

void TfrmMain::FormResize()
{
    const bool timerWasOn = Timer1->isActive();
    if (timerWasOn)
        Timer1->stop();
    scroll->move(Split->width() - scroll->width() - 5, scroll->y());
    redrawColumnWidth();
    const int width = outerWidth();
    btClose->move(width - btClose->width() - 20, btClose->y());
    btAbout->move(btClose->x() - btAbout->width() - 3, btAbout->y());
    btCopy->move(btAbout->x() - btCopy->width() - 3, btCopy->y());
    btOptions->move(btCopy->x() - btOptions->width() - 3, btOptions->y());
    if (timerWasOn)
        Timer1->start(); // a fresh second, so resizing does not bring ticks faster than one a second
}

void TfrmMain::Panel1Resize()
{
    redrawColumnWidth();
}

void TfrmMain::FormClose()
{
    writeGrid();
}

void TfrmMain::FormDestroy()
{
    WinPlace1->SavePlacement();
}

void TfrmMain::btCloseClick()
{
    close();
}

int TfrmMain::closeAtSessionEnd()
{
    // No one is left to answer an error box: a refused write is told on stderr, and the store on
    // disk stays as it was.
    try {
        FormClose();
        return 0;
    } catch (const EIniFileException &error) {
        std::cerr << qPrintable(error.message()) << std::endl;
    } catch (const std::exception &error) {
        std::cerr << error.what() << std::endl;
    }
    return 1;
}

int TfrmMain::findFirstBlankRow() const
{
    for (int row = 1; row < grid->rows(); ++row) {
        if (grid->cell(EventColumn::Description, row).isEmpty())
            return row;
    }
    return -1;
}

int TfrmMain::lastEventRow() const
{
    const int firstBlank = findFirstBlankRow();
    return firstBlank < 0 ? grid->rows() - 1 : firstBlank - 1;
}

void TfrmMain::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (formShown)
        return;
    formShown = true;
    // The designed place and size are the outer ones, frame included, which the window keeps once
    // the window system has framed it.
    OuterGeometry *outer = OuterGeometry::of(this);
    outer->setNormalRect(designedOuterRect);
    // The minimum width counts the frame, which the window system tells only once it has framed us.
    applyMinimumTrackWidth();
    Application::connectGuarded(outer, &OuterGeometry::frameKnown, this,
                                &TfrmMain::applyMinimumTrackWidth);
    Application::guard([this] { FormShow(); });
    if (centreWhenShown) {
        QRect centred = designedOuterRect;
        centred.moveCenter(screen()->geometry().center());
        outer->setNormalRect(centred);
    }
}

void TfrmMain::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    Application::guard([this] { FormResize(); });
}

void TfrmMain::closeEvent(QCloseEvent *event)
{
    // A store that cannot be written keeps the window open, so the events are not lost.
    try {
        FormClose();
        event->accept();
    } catch (...) {
        event->ignore();
        Application::reportException(std::current_exception());
    }
}

bool TfrmMain::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == Panel1 && event->type() == QEvent::Resize)
        Application::guard([this] { Panel1Resize(); });
    return QWidget::eventFilter(watched, event);
}
