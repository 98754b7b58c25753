#pragma once

#include <QObject>
#include <QPointer>
#include <QWidget>

// Holds back the drawing of a window while the object lives, and resumes it on every way out, so
// that nothing of the window is drawn half-updated. Qt draws only from the event loop, and only
// what was marked changed; the lock matters where a modal loop runs meanwhile (an error box): the
// window's update requests are kept back and one is handed on when the lock ends, which draws
// what changed and nothing more. (Switching the window's updates off and on instead would repaint
// it whole, every child included.)
class DrawingLock : public QObject {
    Q_OBJECT

public:
    explicit DrawingLock(QWidget *window);
    ~DrawingLock() override;

    DrawingLock(const DrawingLock &) = delete;
    DrawingLock &operator=(const DrawingLock &) = delete;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QPointer<QWidget> m_window;
    bool m_updateHeld = false;
};
