#include "widgets/FormMagnet.h"

#include <QMouseEvent>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include <cstdlib>

FormMagnet::FormMagnet(QWidget *form)
    : QObject(form)
    , m_form(form)
    , m_topmost(form->windowFlags().testFlag(Qt::WindowStaysOnTopHint))
{
    form->installEventFilter(this);
}

void FormMagnet::setFormTopmost(bool on)
{
    if (on == m_topmost)
        return;
    m_topmost = on;
    if (QWindow *window = m_form->windowHandle()) {
        // QWidget::setWindowFlag would hide a shown window; the native window takes the hint as it
        // is. The widget's own copy of the flags is brought in line without telling the window
        // system again, so a later re-creation of the native window keeps the state.
        window->setFlag(Qt::WindowStaysOnTopHint, on);
        Qt::WindowFlags flags = m_form->windowFlags();
        flags.setFlag(Qt::WindowStaysOnTopHint, on);
        m_form->overrideWindowFlags(flags);
    } else {
        m_form->setWindowFlag(Qt::WindowStaysOnTopHint, on);
    }
}

bool FormMagnet::formTopmost() const
{
    return m_topmost;
}

void FormMagnet::setGlue(bool on)
{
    m_glue = on;
}

void FormMagnet::setFormDragable(bool on)
{
    m_dragable = on;
    if (!on)
        m_dragging = false;
}

bool FormMagnet::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != m_form || !m_dragable)
        return false;
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        return startDrag(static_cast<QMouseEvent *>(event));
    case QEvent::MouseMove:
        if (m_dragging) {
            dragTo(static_cast<QMouseEvent *>(event)->globalPosition().toPoint());
            return true;
        }
        return false;
    case QEvent::MouseButtonRelease:
        if (m_dragging && static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton) {
            m_dragging = false;
            return true;
        }
        return false;
    default:
        return false;
    }
}

bool FormMagnet::startDrag(QMouseEvent *event)
{
    // A press that a child control let through reaches the form too; only the form's own free
    // area starts a drag.
    if (event->button() != Qt::LeftButton || m_form->childAt(event->position().toPoint()))
        return false;
    QWindow *window = m_form->windowHandle();
    if (window && window->startSystemMove())
        return true; // the window manager moves the window, with its own edge snapping if any
    m_dragging = true;
    m_pressOffset = event->globalPosition().toPoint() - m_form->frameGeometry().topLeft();
    return true;
}

void FormMagnet::dragTo(const QPoint &globalPos)
{
    const QPoint topLeft = globalPos - m_pressOffset;
    m_form->move(m_glue ? glued(topLeft) : topLeft);
}

QPoint FormMagnet::glued(const QPoint &topLeft) const
{
    const QScreen *screen = m_form->screen();
    if (!screen)
        return topLeft;
    const QRect area = screen->availableGeometry();
    const QSize size = m_form->frameGeometry().size();
    const auto snap = [](int position, int length, int areaStart, int areaLength) {
        const int end = position + length;
        const int areaEnd = areaStart + areaLength;
        if (std::abs(position - areaStart) <= snapDistance)
            return areaStart;
        if (std::abs(end - areaEnd) <= snapDistance)
            return areaEnd - length;
        return position;
    };
    return {snap(topLeft.x(), size.width(), area.x(), area.width()),
            snap(topLeft.y(), size.height(), area.y(), area.height())};
}
