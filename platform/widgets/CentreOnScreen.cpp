#include "CentreOnScreen.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace {

void moveFrameToScreenCentre(QWidget *window)
{
    const QWidget *owner = window->parentWidget();
    const QScreen *screen = owner ? owner->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    // move() places the frame, so the frame is what gets centred.
    QRect frame = window->frameGeometry();
    frame.moveCenter(screen->geometry().center());
    if (frame.topLeft() != window->frameGeometry().topLeft())
        window->move(frame.topLeft());
}

// A window manager frames a window only once it has been shown; from the first move or paint after
// that the frame is known, and the window is centred once more with it. A window that is painted
// without a frame has none to wait for.
class CentreWhenFramed : public QObject {
public:
    explicit CentreWhenFramed(QWidget *window)
        : QObject(window)
    {
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        auto *window = static_cast<QWidget *>(watched);
        const QEvent::Type type = event->type();
        if ((type != QEvent::Move && type != QEvent::Paint) || !window->isVisible())
            return false;
        const bool framed = window->frameGeometry() != window->geometry();
        if (framed)
            moveFrameToScreenCentre(window);
        if (framed || type == QEvent::Paint) {
            window->removeEventFilter(this);
            deleteLater();
        }
        return false;
    }
};

} // namespace

void centreOnScreen(QWidget *window)
{
    moveFrameToScreenCentre(window);
    new CentreWhenFramed(window);
}
