/*
 * Pairs a left press with a later left release inside the widget through one flag; pressing
 * another button in between clears it, so no click results.
 */
#include "widgets/ClickTracker.h"

#include <QMouseEvent>
#include <QWidget>

void ClickTracker::press(QMouseEvent *event)
{
    m_pressed = event->button() == Qt::LeftButton;
    event->setAccepted(m_pressed);
}

bool ClickTracker::release(QMouseEvent *event, const QWidget *widget)
{
    if (event->button() != Qt::LeftButton) {
        event->ignore();
        return false;
    }
    const bool click = m_pressed && widget->rect().contains(event->position().toPoint());
    m_pressed = false;
    return click;
}
