/*
 * Watches all events through a filter on the application and keeps the paint events whose widget
 * belongs to the given top-level window.
 */
#include "support/PaintRecorder.h"

#include <QApplication>
#include <QPaintEvent>
#include <QWidget>

PaintRecorder::PaintRecorder(QWidget *window)
    : m_window(window)
{
    qApp->installEventFilter(this);
}

PaintRecorder::~PaintRecorder()
{
    qApp->removeEventFilter(this);
}

void PaintRecorder::clear()
{
    painted.clear();
    area = {};
}

bool PaintRecorder::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Paint) {
        auto *widget = qobject_cast<QWidget *>(watched);
        if (widget && widget->window() == m_window) {
            painted << widget;
            // The region is in the widget's coordinates: a 5 by 5 update in a child at (10, 20) is
            // added at (10, 20).
            area += static_cast<QPaintEvent *>(event)->region().translated(widget->mapTo(m_window, QPoint()));
        }
    }
    // False lets the event go on, so the widget still paints.
    return false;
}

void paintPendingUpdates()
{
    // Handling events can ask for further updates, which the later passes pick up.
    for (int pass = 0; pass < 3; ++pass) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }
}
