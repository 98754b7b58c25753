/*
 * Counts a left release as a click only after a left press and inside the widget; releases of
 * other buttons leave the flag alone.
 */
#include "LeftClick.h"

#include <QMouseEvent>
#include <QWidget>

void LeftClick::press(QMouseEvent *event)
{
    m_pressed = event->button() == Qt::LeftButton;
    event->setAccepted(m_pressed);
}

bool LeftClick::release(QMouseEvent *event, const QWidget *widget)
{
    if (event->button() != Qt::LeftButton) {
        event->ignore();
        return false;
    }
    const bool click = m_pressed && widget->rect().contains(event->position().toPoint());
    m_pressed = false;
    return click;
}
