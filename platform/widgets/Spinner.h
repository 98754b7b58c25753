#pragma once

#include <QTimer>
#include <QWidget>

// A vertical pair of arrow buttons. A left press on one half emits clicked() at once with that
// half's state (upper 2, lower 3), and again while the button is held and the mouse stays on it:
// the first repeat after repeatDelay(0), each following one sooner, down to a floor.
class Spinner : public QWidget {
    Q_OBJECT

public:
    explicit Spinner(QWidget *parent = nullptr);

    static constexpr int upperHalfState = 2;
    static constexpr int lowerHalfState = 3;

    // The wait in milliseconds before repeat number `repeat` (0 for the first): 500 ms first, then
    // each wait a quarter shorter than the one before (acceleration 5 on a scale of 0 to 10),
    // never below 50 ms.
    static int repeatDelay(int repeat);

    QSize sizeHint() const override;

Q_SIGNALS:
    void clicked(int state);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    QRect halfRect(int state) const;
    int stateAt(const QPoint &pos) const;
    void repeatClick();
    void emitClick();
    void release();

    QTimer m_repeatTimer;
    int m_pressedState = 0; // the half held down, 0 when none
    bool m_overPressedHalf = false;
    int m_repeats = 0;
};
