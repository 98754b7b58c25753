#pragma once

#include "core/DateTime.h"

#include <QDialog>

class QLabel;
class QPushButton;
class QTimer;
class QToolButton;
class TimeField;

// The time picker: a time of day chosen on a 24-hour bar (three minutes per pixel, snapped to five
// minutes), with keys, by typing, or as the present moment. Laid out in pixels and never rescaled.
class TfrmTimePopup : public QDialog {
    Q_OBJECT

public:
    explicit TfrmTimePopup(QWidget *owner);

    // Sets the time field before the dialog is shown; 0 means the present moment.
    void settime(TDateTime value);

    // Where a time of day lies on the bar, in bar positions (pixels from the bar's left edge).
    static int TimetoX(int hour, int minute);
    // The snapped time at a bar position.
    static void Xtotime(int x, int &hour, int &minute);
    static void adjustTo5Minutes(int &hour, int &minute);
    // Centres both pointers over bar position x (7 to 487, else nothing happens) and, when asked,
    // sets the time field from it.
    void drawPointer(int x, bool setTime);

    void Image1MouseDown(int x);
    void Image1MouseMove(int x);
    void Image1MouseUp();
    void btOKClick();
    void btCancelClick();
    void FormShow();
    void FormKeyDown(int &key);
    void ovcTimeChange();
    void sbNowClick();
    void Timer1Timer();

    QLabel *Image1;
    QLabel *imBot;
    QLabel *imTop;
    QLabel *Image2;
    QLabel *Image3;
    QToolButton *sbNow;
    QPushButton *btOK;
    QPushButton *btCancel;
    TimeField *ovcTime;
    QTimer *Timer1;

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void createControls();
    void connectHandlers();
    void placePointerFromField();
    void setClockCaption();
};
