#include "widgets/OuterGeometry.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <QWindow>

OuterGeometry::OuterGeometry(QWidget *window)
    : QObject(window)
    , m_window(window)
{
    setObjectName(QStringLiteral("OuterGeometry"));
    window->installEventFilter(this);
}

OuterGeometry *OuterGeometry::of(QWidget *window)
{
    auto *existing = window->findChild<OuterGeometry *>(QStringLiteral("OuterGeometry"), Qt::FindDirectChildrenOnly);
    return existing ? existing : new OuterGeometry(window);
}

QRect OuterGeometry::normalRect() const
{
    if (m_normalRect.isValid())
        return m_normalRect;
    const QWindow *handle = m_window->windowHandle();
    return m_window->normalGeometry().marginsAdded(handle ? handle->frameMargins() : QMargins());
}

void OuterGeometry::setNormalRect(const QRect &outer)
{
    m_normalRect = outer;
    const QWindow *handle = m_window->windowHandle();
    const QMargins frame = handle ? handle->frameMargins() : QMargins();
    m_window->setGeometry(outer.marginsRemoved(frame));
    m_fitPending = frame.isNull() && !(handle && handle->isExposed());
}

void OuterGeometry::centreOnScreen()
{
    m_centrePending = true;
    moveToScreenCentre();
}

void OuterGeometry::moveToScreenCentre()
{
    const QWidget *owner = m_window->parentWidget();
    const QScreen *screen = owner ? owner->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    // move() places the frame, so the frame is what gets centred.
    QRect frame = m_window->frameGeometry();
    frame.moveCenter(screen->geometry().center());
    if (frame.topLeft() != m_window->frameGeometry().topLeft())
        m_window->move(frame.topLeft());
}

bool OuterGeometry::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::Show:
    case QEvent::Move:
    case QEvent::Resize:
    case QEvent::Expose:
        // Not on a change of state: the window system tells the new frame with the new size.
        if (watched == m_window && m_window->windowHandle() != m_handle) {
            m_handle = m_window->windowHandle();
            // The native window learns its frame first, before the widget sees any change.
            if (m_handle)
                m_handle->installEventFilter(this);
        }
        follow();
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

void OuterGeometry::follow()
{
    if (!m_handle || !m_window->isVisible()
        || (m_window->windowState() & (Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen)))
        return;
    const QMargins frame = m_handle->frameMargins();
    // No frame before the window is on screen means that none is known yet; after, that it has none.
    if (frame.isNull() && !m_handle->isExposed())
        return;
    if (m_knownFrame != frame) {
        m_knownFrame = frame;
        Q_EMIT frameKnown(frame);
    }
    if (m_centrePending) {
        moveToScreenCentre();
        // Until the window is on screen, the window system may still place it anew.
        m_centrePending = !m_handle->isExposed();
    }
    if (m_fitPending) {
        m_fitPending = false;
        m_window->setGeometry(m_normalRect.marginsRemoved(frame));
        return;
    }
    m_normalRect = m_window->geometry().marginsAdded(frame);
}
