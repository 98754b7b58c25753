#pragma once

#include <QDialog>

class DateField;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QToolButton;
class TimeField;

// The event editor: one event's description, date and time of day. Its caller fills the three entry
// fields, shows it modally and, after OK, reads their texts back.
class TfrmEdit : public QDialog {
    Q_OBJECT

public:
    explicit TfrmEdit(QWidget *owner);

    void FormCreate();
    // Closes with OK once the description, the date and the time are all usable.
    void btOKClick();
    // Picks the time on the time bar.
    void SpeedButton2Click();

    TimeField *edTime;
    QLabel *Label1;
    QLabel *Label2;
    QLabel *Label3;
    QPushButton *btOK;
    QPushButton *btCancel;
    QLineEdit *edName;
    QToolButton *SpeedButton2;
    QPlainTextEdit *Memo1;
    DateField *edDate;

private:
    void createControls();
    void connectHandlers();
    void cleanDescription();
};
