// The main window's form: every component with its place, size, font, hint and tab order, and the
// bindings of its events to the handlers.

#include "app/main.h"

#include "core/AutoRun.h"
#include "widgets/AboutBox.h"
#include "widgets/Application.h"
#include "widgets/FormFont.h"
#include "widgets/FormMagnet.h"
#include "widgets/FormSetup.h"
#include "widgets/MenuButton.h"
#include "widgets/NoHint.h"
#include "widgets/RaisedLabel.h"
#include "widgets/Spinner.h"
#include "widgets/Splitter.h"
#include "widgets/StatusBar.h"
#include "widgets/StringGrid.h"
#include "widgets/TileBackground.h"
#include "winplace/WinPlace.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// Shared by the tile and the figure labels that get a hint, so both show the same words.
const QString clipboardHint = QStringLiteral("Click anywhere to send to the clipboard");

// The size is in pixels, not points, because the labels are placed at fixed pixel positions. The
// figures 21 pixels high stand on rows 27 or 28 pixels apart (tops 37, 64, 91, 119, 146, 173), and
// a font that grew with the screen's resolution could overrun them.
QFont figureFont(int pixelHeight)
{
    QFont font(QStringLiteral("Times New Roman"));
    font.setPixelSize(pixelHeight);
    font.setBold(true);
    return font;
}

RaisedLabel *makeFigureLabel(QWidget *parent, const char *name, int left, int top, int pixelHeight,
                             bool withHint)
{
    auto *label = makeNamed<RaisedLabel>(parent, name);
    label->setFont(figureFont(pixelHeight));
    label->move(left, top);
    // Qt passes a tooltip event that a widget does not answer on to its parent. The labels lie on
    // the tile, which has the clipboard hint, so a label without a hint must be told so explicitly
    // or the tile's would appear over it.
    if (withHint)
        label->setToolTip(clipboardHint);
    else
        showNoHint(label);
    return label;
}

// Top and height are the same for the whole row: 8 above, 25 for the button and 8 below make up
// the 41 pixels of Panel1. A change to one of them needs a change to the others.
QPushButton *makeButton(QWidget *parent, const char *name, const QString &caption, const QString &hint,
                        int left, int width)
{
    auto *button = makeNamed<QPushButton>(parent, name, caption);
    button->setGeometry(left, 8, width, 25);
    button->setToolTip(hint);
    return button;
}

QAction *makeMenuItem(QMenu *menu, const char *name, const QString &caption, bool checkable)
{
    // The menu becomes the parent of the action it creates, so the returned pointer is good for as
    // long as the menu lives and must not be deleted by the caller.
    QAction *item = menu->addAction(caption);
    item->setObjectName(QLatin1String(name));
    item->setCheckable(checkable);
    return item;
}

} // namespace

// Creates the controls from the outside in, each parent before its children, and stores them in
// the fields. connectHandlers takes those fields as signal senders and readGrid writes to them, so
// this method has to run before both.
void TfrmMain::createControls()
{
    const QFont font = formFont(11);
    setFont(font);
    resize(designedSize);
    // Has to agree with the initial check mark of Stayontop1 below: Stayontop1Click works out the
    // next state from the mark alone, so a mismatch would make the first click do nothing visible.
    setWindowFlag(Qt::WindowStaysOnTopHint, true);
    setWindowIcon(QIcon(QStringLiteral(":/icons/dovrel.png")));
    setWindowIconText(Application::title());

    auto *clientLayout = new QVBoxLayout(this);
    clientLayout->setContentsMargins(0, 0, 0, 0);
    clientLayout->setSpacing(0);

    Split = makeNamed<Splitter>(this, "Split");
    // A starting value; readGrid replaces it when the store holds a number under Split/Pos.
    Split->setPosition(200);
    // With stretch 1 the splitter takes all the height that the status bar leaves when the window
    // is resized.
    clientLayout->addWidget(Split, 1);

    // Upper section: the figures over the tiled background.
    EsTile1 = makeNamed<TileBackground>(Split, "EsTile1");
    EsTile1->setToolTip(clipboardHint);
    // Shown until readGrid or Loaddifferentbackgroundbitmap1Click sets another bitmap.
    EsTile1->setBitmap(QPixmap(QStringLiteral(":/backgrounds/initial.bmp")));
    Split->addWidget(EsTile1);

    lblName = makeFigureLabel(EsTile1, "lblName", 5, 2, 29, true);
    lblName->setTextColor(QColor(0, 0, 128));
    lblAll = makeFigureLabel(EsTile1, "lblAll", 30, 37, 21, true);
    lblAll2 = makeFigureLabel(EsTile1, "lblAll2", 110, 37, 21, false);
    lblAll3 = makeFigureLabel(EsTile1, "lblAll3", 174, 37, 21, false);
    lblWeekend = makeFigureLabel(EsTile1, "lblWeekend", 30, 64, 21, true);
    lblDays = makeFigureLabel(EsTile1, "lblDays", 30, 91, 21, true);
    lblHour = makeFigureLabel(EsTile1, "lblHour", 30, 119, 21, true);
    lblMin = makeFigureLabel(EsTile1, "lblMin", 30, 146, 21, true);
    lblSecs = makeFigureLabel(EsTile1, "lblSecs", 30, 173, 21, true);
    lblSecs2 = makeFigureLabel(EsTile1, "lblSecs2", 118, 173, 21, false);
    lblSecs3 = makeFigureLabel(EsTile1, "lblSecs3", 198, 173, 21, false);

    // Holds the fallback background and stays hidden: when a bitmap file does not load, readGrid
    // and Loaddifferentbackgroundbitmap1Click give this label's pixmap to EsTile1.
    Image1 = makeNamed<QLabel>(EsTile1, "Image1");
    Image1->setPixmap(QPixmap(QStringLiteral(":/backgrounds/second.bmp")));
    Image1->hide();

    scroll = makeNamed<Spinner>(EsTile1, "scroll");
    scroll->setGeometry(0, 0, 15, 25);
    scroll->setToolTip(QStringLiteral("Scroll to next/previous item"));

    Memo1 = makeNamed<QPlainTextEdit>(EsTile1, "Memo1");
    // Without wrapping, each line that EsTile1Click puts in the memo stays one line, whatever the
    // memo's width.
    Memo1->setLineWrapMode(QPlainTextEdit::NoWrap);
    Memo1->hide();

    // Lower section: the list and the button bar.
    auto *lowerSection = new QWidget;
    auto *lowerLayout = new QVBoxLayout(lowerSection);
    lowerLayout->setContentsMargins(0, 0, 0, 0);
    lowerLayout->setSpacing(0);
    // The section was created without a parent, so this call brings it into the window. It comes
    // after EsTile1, which makes it the lower one.
    Split->addWidget(lowerSection);

    grid = makeNamed<StringGrid>(lowerSection, "grid");
    // Events live in rows 1 to 25; writeGrid and placeStoredEvents both start at row 1 and stop at
    // rows() - 1, so row 0 never holds one. The count also sets how many entry sections of the
    // store are read and written at least, and the hint below names the 25, so change them
    // together.
    grid->setRows(26);
    grid->setCols(5);
    grid->setDefaultRowHeight(19);
    grid->setToolTip(QStringLiteral("Add up to 25 items.  Double click to edit."));
    lowerLayout->addWidget(grid, 1);

    Panel1 = makeNamed<QWidget>(lowerSection, "Panel1");
    Panel1->setFixedHeight(41);
    lowerLayout->addWidget(Panel1);

    btAdd = makeButton(Panel1, "btAdd", QStringLiteral("&Add"), QStringLiteral("Add new item"), 8, 58);
    btEdit = makeButton(Panel1, "btEdit", QStringLiteral("&Edit"), QStringLiteral("Edit current item"), 70, 58);
    btDelete = makeButton(Panel1, "btDelete", QStringLiteral("&Delete"), QStringLiteral("Delete current item"), 132, 58);
    // This button and the next three start at left 0, one over the other; their geometry here
    // settles just the top and the size.
    btCopy = makeButton(Panel1, "btCopy", QStringLiteral("Copy"), QStringLiteral("Copy to clipboard"), 0, 61);
    btAbout = makeButton(Panel1, "btAbout", QStringLiteral("A&bout"), QString(), 0, 61);
    btClose = makeButton(Panel1, "btClose", QStringLiteral("E&xit"), QString(), 0, 61);
    btOptions = makeNamed<MenuButton>(Panel1, "btOptions");
    btOptions->setText(QStringLiteral("Options"));
    btOptions->setGeometry(0, 8, 61, 25);
    // The platform's fonts for item views, buttons and menus would override the inherited one.
    for (QWidget *control : std::initializer_list<QWidget *>{grid, btAdd, btEdit, btDelete, btCopy, btAbout,
                                                             btClose, btOptions})
        control->setFont(font);
    // Each call puts its second widget directly after its first, so the pairs have to follow the
    // chain from btAdd to btOptions. A new button needs its pair at the right point in this order.
    setTabOrder(btAdd, btEdit);
    setTabOrder(btEdit, btDelete);
    setTabOrder(btDelete, btCopy);
    setTabOrder(btCopy, btAbout);
    setTabOrder(btAbout, btClose);
    setTabOrder(btClose, btOptions);

    StatusBar1 = makeNamed<StatusBar>(this, "StatusBar1");
    StatusBar1->setFont(font);
    clientLayout->addWidget(StatusBar1);

    Timer1 = makeNamed<QTimer>(this, "Timer1");
    // Sets the length of a tick to one second but does not start the timer.
    Timer1->setInterval(1000);

    PopupMenu1 = makeNamed<QMenu>(this, "PopupMenu1");
    Add1 = makeMenuItem(PopupMenu1, "Add1", QStringLiteral("Add"), false);
    Edit1 = makeMenuItem(PopupMenu1, "Edit1", QStringLiteral("Edit"), false);
    Delete1 = makeMenuItem(PopupMenu1, "Delete1", QStringLiteral("Delete"), false);

    PopupMenu2 = makeNamed<QMenu>(this, "PopupMenu2");
    Stayontop1 = makeMenuItem(PopupMenu2, "Stayontop1", QStringLiteral("Stay on top"), true);
    Stayontop1->setChecked(true);
    Cyclethroughevents1 = makeMenuItem(PopupMenu2, "Cyclethroughevents1", QStringLiteral("Cycle through events"), true);
    Runonreboot1 = makeMenuItem(PopupMenu2, "Runonreboot1", QStringLiteral("Run on re-boot?"), true);
    // A separator is an action too, but it does not come from makeMenuItem and so gets its object
    // name by hand.
    N1 = PopupMenu2->addSeparator();
    N1->setObjectName(QStringLiteral("N1"));
    Loaddifferentbackgroundbitmap1 = makeMenuItem(PopupMenu2, "Loaddifferentbackgroundbitmap1",
                                                  QStringLiteral("Load different background bitmap"), false);
    PopupMenu1->setFont(font);
    PopupMenu2->setFont(font);
    // The button shares this menu with the form's own context menu, so both show the same check
    // marks. The call has to wait until PopupMenu2 exists.
    btOptions->setDropDownMenu(PopupMenu2);

    WinPlace1 = makeNamed<TWinPlace>(this, "WinPlace1");
    WinPlace1->Section = QStringLiteral("Position");
    WinPlace1->Identifier = QStringLiteral("frmMain");
    WinPlace1->Delimiter = QStringLiteral(" ");
    // Not the event store: the splitter position and the grid's current row go to dovr2.ini
    // through writeGrid.
    WinPlace1->IniFileName = QStringLiteral("WinPlace.INI");

    acFormMagnet1 = makeNamed<FormMagnet>(this, "acFormMagnet1");
    acFormMagnet1->setGlue(true);
    acFormMagnet1->setFormDragable(true);

    acQuickAboutBox1 = makeNamed<AboutBox>(this, "acQuickAboutBox1");
    acQuickAboutBox1->setTitle(QStringLiteral("Dovrel!"));
    acQuickAboutBox1->setWidth(300);
    acQuickAboutBox1->setIcon(QPixmap(QStringLiteral(":/icons/dovrel.png")));
    acQuickAboutBox1->setNotice(QStringLiteral("Copyright \u00A9 2026 Halvenor Corporation"));
    acQuickAboutBox1->setDescription(
        QStringLiteral("Counts the time left until your events, or the time gone since them, "
                       "to the second."));

    // Gets its state from the Runonreboot1 check mark, first in readGrid and later in
    // Runonreboot1Click.
    acAppAutoRun1 = makeNamed<AutoRun>(this, "acAppAutoRun1", Application::title());
    // OpenDialog1 is made when a bitmap is first chosen: its file system model and icons would
    // cost the start-up a third of its time.
}

void TfrmMain::connectHandlers()
{
    // Each handler runs inside the application's guard, so an error ends in its error box.
    Application::connectGuarded(btClose, &QPushButton::clicked, this, &TfrmMain::btCloseClick);
    // Button, menu item and, for editing, a double click in the grid lead to the same handler, so
    // a change to the handler holds for all the ways of reaching it.
    Application::connectGuarded(btAdd, &QPushButton::clicked, this, &TfrmMain::btAddClick);
    Application::connectGuarded(Add1, &QAction::triggered, this, &TfrmMain::btAddClick);
    Application::connectGuarded(btEdit, &QPushButton::clicked, this, &TfrmMain::btEditClick);
    Application::connectGuarded(Edit1, &QAction::triggered, this, &TfrmMain::btEditClick);
    Application::connectGuarded(grid, &StringGrid::doubleClicked, this, &TfrmMain::btEditClick);
    Application::connectGuarded(btDelete, &QPushButton::clicked, this, &TfrmMain::btDeleteClick);
    Application::connectGuarded(Delete1, &QAction::triggered, this, &TfrmMain::btDeleteClick);
    Application::connectGuarded(Timer1, &QTimer::timeout, this, &TfrmMain::Timer1Timer);
    Application::connectGuarded(grid, &StringGrid::mouseReleased, this, &TfrmMain::gridMouseUp);
    Application::connectGuarded(EsTile1, &TileBackground::clicked, this, &TfrmMain::EsTile1Click);
    // The labels cover parts of the tile, and a click on one arrives as the label's own signal.
    // Binding it to the tile's handler lets it copy the report just as a click beside it does.
    for (RaisedLabel *label : {lblName, lblAll, lblAll2, lblWeekend, lblDays, lblHour, lblMin, lblSecs})
        Application::connectGuarded(label, &RaisedLabel::clicked, this, &TfrmMain::EsTile1Click);
    Application::connectGuarded(btCopy, &QPushButton::clicked, this, &TfrmMain::EsTile1Click);
    // The handlers of the three option items turn their own check marks, so the mark that the menu
    // has already turned is put back first.
    for (const auto &[item, handler] : {std::pair{Stayontop1, &TfrmMain::Stayontop1Click},
                                        std::pair{Cyclethroughevents1, &TfrmMain::Cyclethroughevents1Click},
                                        std::pair{Runonreboot1, &TfrmMain::Runonreboot1Click}})
        Application::connectGuarded(item, &QAction::triggered, this, [this, item, handler] {
            // Say Stayontop1 is checked and the user picks it: Qt unchecks it, this line checks it
            // again, and Stayontop1Click then unchecks it and passes false on. Without this line
            // the two turns would cancel out and the option could never change. setChecked does
            // not emit triggered, so the handler is not entered twice.
            item->setChecked(!item->isChecked());
            (this->*handler)();
        });
    Application::connectGuarded(Loaddifferentbackgroundbitmap1, &QAction::triggered, this,
                                &TfrmMain::Loaddifferentbackgroundbitmap1Click);
    Application::connectGuarded(btAbout, &QPushButton::clicked, this, &TfrmMain::btAboutClick);
    Application::connectGuarded(scroll, &Spinner::clicked, this, &TfrmMain::scrollClick);

    // The grid reports a global position, which popup can use as it is. popup returns at once; the
    // choice arrives later through the triggered signal of the item.
    Application::connectGuarded(grid, &StringGrid::contextMenuRequested, this,
                                [this](const QPoint &globalPos) { PopupMenu1->popup(globalPos); });
    // Without this policy Qt does not emit customContextMenuRequested. Its position is relative to
    // the form, hence the mapToGlobal below.
    setContextMenuPolicy(Qt::CustomContextMenu);
    Application::connectGuarded(this, &QWidget::customContextMenuRequested, this,
                                [this](const QPoint &pos) { PopupMenu2->popup(mapToGlobal(pos)); });

    // Lets the form's eventFilter see the panel's events before the panel does.
    Panel1->installEventFilter(this);
}
