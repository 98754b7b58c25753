#include "widgets/DrawingLock.h"

#include <QCoreApplication>
#include <QEvent>

DrawingLock::DrawingLock(QWidget *window)
    : m_window(window)
{
    m_window->installEventFilter(this);
}

DrawingLock::~DrawingLock()
{
    if (!m_window)
        return;
    m_window->removeEventFilter(this);
    // The window asks for no further update while one is outstanding, so the held one goes on.
    if (m_updateHeld)
        QCoreApplication::postEvent(m_window, new QEvent(QEvent::UpdateRequest), Qt::LowEventPriority);
}

bool DrawingLock::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_window && event->type() == QEvent::UpdateRequest) {
        m_updateHeld = true;
        return true;
    }
    return QObject::eventFilter(watched, event);
}
