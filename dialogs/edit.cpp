/*
 * Builds the event dialog at fixed pixel positions, starts it at the present moment and lets the
 * OK button close it only when the description, date and time pass their checks. The entry fields
 * themselves hold the result: handlers read them, write corrected text back, and the caller finds
 * the final values there. The description is cleaned on each user edit, trimmed when editing ends
 * and cleaned again on OK, because text set by code does not pass through the edit handler.
 */
#include "dialogs/edit.h"

#include "core/Clock.h"
#include "core/DateFormat.h"
#include "dialogs/DescriptionText.h"
#include "dialogs/Timebar.h"
#include "widgets/Application.h"
#include "widgets/DateField.h"
#include "widgets/ErrorBox.h"
#include "widgets/FormFont.h"
#include "widgets/FormSetup.h"
#include "widgets/TimeField.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolButton>

#include <algorithm>

namespace {

const QString helpText = QStringLiteral(
    "Enter a date that is in the past or future.  Past dates will \n"
    "count up, and dates in the future will count down.\n"
    "\n"
    "In the first case the clock runs forward, \n"
    "and in the second it runs backward.\n"
    "\n"
    "If you don't know the time use 12:00 AM.\n"
    "\n"
    "The description field is mandatory and the fields will be \n"
    "sorted by description automatically.");

QLabel *label(QWidget *parent, const char *name, const QString &caption, const QRect &place)
{
    // Only the right edge moves: a 68-pixel place whose caption needs 80 becomes 80 wide, while a
    // shorter caption keeps its 68.
    auto *label = makeNamed<QLabel>(parent, name, caption);
    // Like a self-sizing label: never narrower than its caption.
    label->setGeometry(place.adjusted(0, 0, qMax(0, label->sizeHint().width() - place.width()), 0));
    return label;
}

} // namespace

TfrmEdit::TfrmEdit(QWidget *owner)
    : QDialog(owner)
{
    setObjectName(QStringLiteral("frmEdit"));
    // This step must come first, since the next two dereference the widgets it makes.
    createControls();
    connectHandlers();
    FormCreate();
}

void TfrmEdit::createControls()
{
    setWindowTitle(QStringLiteral("Add/Edit description, date and time"));
    setUpFixedDialog(this, QSize(360, 361), 13);
    QPalette black = palette();
    black.setColor(QPalette::WindowText, Qt::black);
    black.setColor(QPalette::Text, Qt::black);
    setPalette(black);

    edTime = makeNamed<TimeField>(this, "edTime");
    edTime->setGeometry(104, 96, 130, 25);

    Label1 = label(this, "Label1", QStringLiteral("Description"), QRect(24, 18, 68, 16));
    Label2 = label(this, "Label2", QStringLiteral("Date:"), QRect(60, 60, 32, 16));
    Label3 = label(this, "Label3", QStringLiteral("Time:"), QRect(58, 100, 34, 16));

    btOK = makeNamed<QPushButton>(this, "btOK", QStringLiteral("OK"));
    btOK->setGeometry(184, 328, 75, 25);
    btOK->setFont(formFont(11));
    btOK->setDefault(true);
    btCancel = makeNamed<QPushButton>(this, "btCancel", QStringLiteral("Cancel"));
    btCancel->setGeometry(272, 328, 75, 25);
    btCancel->setFont(formFont(11));

    edName = makeNamed<QLineEdit>(this, "edName");
    edName->setGeometry(104, 16, 217, 24);
    edName->setMaxLength(descriptionPlaces);

    SpeedButton2 = makeNamed<QToolButton>(this, "SpeedButton2");
    SpeedButton2->setGeometry(239, 96, 25, 25);
    // A click on the button leaves the keyboard focus in whichever field has it.
    SpeedButton2->setFocusPolicy(Qt::NoFocus);
    SpeedButton2->setToolTip(QStringLiteral("Popup time"));
    // One image holds two 16 by 16 pictures side by side: the left for normal use, the right for
    // the disabled button.
    const QPixmap glyphs(QStringLiteral(":/dialogs/clock.png"));
    QIcon clock(glyphs.copy(0, 0, 16, 16));
    clock.addPixmap(glyphs.copy(16, 0, 16, 16), QIcon::Disabled);
    SpeedButton2->setIcon(clock);
    SpeedButton2->setIconSize(QSize(16, 16));

    Memo1 = makeNamed<QPlainTextEdit>(this, "Memo1");
    Memo1->setGeometry(8, 130, 344, 190);
    Memo1->setReadOnly(true);
    Memo1->setFocusPolicy(Qt::ClickFocus);
    // Base is the background of a text area; giving it the window colour makes the read-only help
    // look like part of the dialog.
    QPalette face = Memo1->palette();
    face.setColor(QPalette::Base, face.color(QPalette::Window));
    Memo1->setPalette(face);
    Memo1->setPlainText(helpText);

    edDate = makeNamed<DateField>(this, "edDate");
    edDate->setGeometry(104, 56, 129, 24);

    // Each call places its second widget right after its first, so the chain has to be built from
    // front to back.
    setTabOrder(edName, edDate);
    setTabOrder(edDate, edTime);
    setTabOrder(edTime, btOK);
    setTabOrder(btOK, btCancel);
    // The help text comes last: it takes the focus only from a click, and Tab goes on from it to the
    // description.
    setTabOrder(btCancel, Memo1);
    Memo1->setTabChangesFocus(true);
    edName->setFocus();
}

void TfrmEdit::connectHandlers()
{
    // textEdited reports only the user's changes, so the setText() inside the handler does not
    // call it again.
    Application::connectGuarded(edName, &QLineEdit::textEdited, this, &TfrmEdit::cleanDescription);
    // The field trims its blanks when it is left.
    Application::connectGuarded(edName, &QLineEdit::editingFinished, this, [this] {
        // Trimming waits until here because on every keystroke it would remove the blank just
        // typed between two words.
        if (edName->text() != edName->text().trimmed())
            edName->setText(edName->text().trimmed());
    });
    Application::connectGuarded(btOK, &QPushButton::clicked, this, &TfrmEdit::btOKClick);
    connect(btCancel, &QPushButton::clicked, this, &QDialog::reject);
    Application::connectGuarded(SpeedButton2, &QToolButton::clicked, this, &TfrmEdit::SpeedButton2Click);
}

void TfrmEdit::FormCreate()
{
    edDate->setDate(Now());
    edTime->setAsDateTime(Now());
}

void TfrmEdit::btOKClick()
{
    QString description = cleanedDescription(edName->text()).trimmed();
    // trimmed() strips only white space, so a text of nothing but invisible formatting marks is
    // cleared here to count as blank.
    if (std::all_of(description.cbegin(), description.cend(), isBlankOrInvisible))
        description.clear();
    // Written back before the checks, so the user sees the text that was judged and the caller
    // reads the same one.
    if (description != edName->text())
        edName->setText(description);
    // The first check that fails is the only one reported, and returning without accept() keeps
    // the dialog open.
    if (description.isEmpty()) {
        errorBox(QStringLiteral("The description cannot be blank."));
        return;
    }
    // Day number 0 is the store's "no date", so 30 December 1899 cannot be kept either.
    if (edDate->date() == 0) {
        errorBox(QStringLiteral("Invalid date"));
        return;
    }
    if (!edTime->hasValidTime()) {
        errorBox(QStringLiteral("Invalid time"));
        return;
    }
    accept();
}

void TfrmEdit::SpeedButton2Click()
{
    // The picker lives until this function ends, so its time field can still be read after exec()
    // returns. Cancelling it leaves edTime as it was.
    TfrmTimePopup picker(this);
    picker.settime(edTime->asDateTime());
    if (picker.exec() == QDialog::Accepted) {
        edTime->setAsDateTime(picker.ovcTime->asDateTime());
        edTime->setFocus();
        // Selected as on entry, also when the field had the focus before, so typing replaces it.
        edTime->selectAll();
    }
}

void TfrmEdit::cleanDescription()
{
    const QString text = edName->text();
    const QString oneLine = cleanedDescription(text);
    // Returning early matters: setText() would drop the selection and the undo history even for an
    // equal text.
    if (oneLine == text)
        return;
    // Cleaning just the part before the cursor gives its new place: if 2 of 10 characters there
    // go, it lands at 8. setText() moves the cursor to the end, so this is worked out first.
    const int cursor = cleanedDescription(text.left(edName->cursorPosition())).length();
    edName->setText(oneLine);
    edName->setCursorPosition(cursor);
}
