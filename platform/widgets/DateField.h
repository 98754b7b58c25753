#pragma once

#include "core/DateTime.h"

#include <QWidget>

#include <optional>

class QCalendarWidget;
class QFrame;
class QLineEdit;
class QToolButton;

// A date field: typed entry in the short date format, and a button at its right edge that drops down
// a month calendar. A one- or two-digit year typed into it means a year from 1950 to 2049.
class DateField : public QWidget {
    Q_OBJECT

public:
    explicit DateField(QWidget *parent = nullptr);
    ~DateField() override;

    // The date the text reads as, at midnight; 0 when the text does not read as a date.
    TDateTime date() const;
    // Shows the date part of the value in the short date format.
    void setDate(TDateTime value);

    // The date in the short date format once the text reads as one (a typed two-digit year comes
    // back widened); otherwise the text as typed.
    QString text() const;
    void setText(const QString &text);

    // Day, month and year in the order of the short date format, separated by the date separator.
    static std::optional<TDateTime> readDate(const QString &text);

private:
    void tidyText();
    void dropDownCalendar();
    void takeCalendarDate(QDate date);

    QLineEdit *m_edit;
    QToolButton *m_button;
    QFrame *m_popup;
    QCalendarWidget *m_calendar;
};
