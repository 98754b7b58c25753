/*
 * Joins a line edit, a button and a popup calendar into one date entry. The text in the line edit
 * is the only state: it is parsed anew on each read, and typing, setDate and a calendar pick all
 * end up in it. When editing finishes, text that reads as a date is rewritten in the short format.
 */
#include "widgets/DateField.h"

#include "core/Clock.h"
#include "core/DateFormat.h"
#include "widgets/Application.h"
#include "widgets/FormFont.h"

#include <QCalendarWidget>
#include <QFrame>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

constexpr int epoch = 1950; // two-digit years fall into epoch .. epoch + 99

QDate qDateOf(TDateTime value)
{
    const CivilDate date = decodedDate(value);
    return QDate(date.year, date.month, date.day);
}

} // namespace

DateField::DateField(QWidget *parent)
    : QWidget(parent)
    , m_edit(new QLineEdit(this))
    , m_button(new QToolButton(this))
    , m_popup(new QFrame(this, Qt::Popup))
    , m_calendar(new QCalendarWidget(m_popup))
{
    m_edit->setObjectName(QStringLiteral("edit"));
    m_button->setObjectName(QStringLiteral("dropDown"));
    m_calendar->setObjectName(QStringLiteral("calendar"));

    // The text box fills the field's height, as the button does.
    m_edit->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_edit);
    layout->addWidget(m_button);
    setFocusProxy(m_edit);

    m_button->setArrowType(Qt::DownArrow);
    // A click on the button leaves the keyboard focus in the text box.
    m_button->setFocusPolicy(Qt::NoFocus);
    m_button->setFixedWidth(18);
    m_button->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);

    m_popup->setFrameShape(QFrame::Box);
    auto *popupLayout = new QVBoxLayout(m_popup);
    popupLayout->setContentsMargins(1, 1, 1, 1);
    popupLayout->addWidget(m_calendar);
    m_calendar->setFont(formFont(11));
    m_calendar->setDateRange(QDate(1, 1, 1), QDate(9999, 12, 31));
    m_calendar->setGridVisible(true);

    Application::connectGuarded(m_edit, &QLineEdit::editingFinished, this, &DateField::tidyText);
    Application::connectGuarded(m_button, &QToolButton::clicked, this, &DateField::dropDownCalendar);
    // A double click can report both signals; the second call only sets the same text again.
    Application::connectGuarded(m_calendar, &QCalendarWidget::clicked, this, &DateField::takeCalendarDate);
    Application::connectGuarded(m_calendar, &QCalendarWidget::activated, this, &DateField::takeCalendarDate);
}

DateField::~DateField()
{
    // Destroying a field whose text has the focus takes the focus away, and the text would then be
    // tidied on a field that is already half gone.
    disconnect(m_edit, nullptr, this, nullptr);
}

TDateTime DateField::date() const
{
    // Unreadable text and the value 0 look alike here; readDate tells them apart.
    return readDate(m_edit->text()).value_or(0);
}

void DateField::setDate(TDateTime value)
{
    m_edit->setText(DateToStr(value));
}

QString DateField::text() const
{
    const std::optional<TDateTime> value = readDate(m_edit->text());
    return value ? DateToStr(*value) : m_edit->text();
}

void DateField::setText(const QString &text)
{
    m_edit->setText(text);
}

std::optional<TDateTime> DateField::readDate(const QString &text)
{
    // With the epoch at 1950, a typed 49 means 2049 and 50 means 1950.
    return ReadDate(text, epoch);
}

void DateField::tidyText()
{
    // Unreadable text stays as typed. setText does not emit editingFinished, so the rewrite cannot
    // call this slot again.
    if (readDate(m_edit->text()))
        m_edit->setText(text());
}

void DateField::dropDownCalendar()
{
    const std::optional<TDateTime> shown = readDate(m_edit->text());
    // Text that does not read as a date opens the calendar on today, leaving the text itself
    // unchanged until a day is picked.
    m_calendar->setSelectedDate(qDateOf(shown.value_or(Now())));
    m_popup->adjustSize();
    // The popup is a window of its own, so the field's bottom left corner must be mapped to global
    // coordinates.
    m_popup->move(mapToGlobal(QPoint(0, height())));
    m_popup->show();
    m_calendar->setFocus(Qt::PopupFocusReason);
}

void DateField::takeCalendarDate(QDate date)
{
    m_popup->hide();
    setDate(EncodeDate(date.year(), date.month(), date.day()));
    m_edit->setFocus(Qt::PopupFocusReason);
}
