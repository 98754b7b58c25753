#include "widgets/Splitter.h"

#include <QResizeEvent>
#include <QWindow>

#include <algorithm>

Splitter::Splitter(QWidget *parent)
    : QSplitter(Qt::Vertical, parent)
{
    setOpaqueResize(false);
    setChildrenCollapsible(false);
    setHandleWidth(3);
    setStyleSheet(QStringLiteral("QSplitter::handle { background: lime; }"));
    connect(this, &QSplitter::splitterMoved, this, [this](int pos) { m_position = pos; });
}

int Splitter::position() const
{
    return m_position;
}

void Splitter::setPosition(int position)
{
    m_position = position;
    m_wanted = position;
    if (m_laidOut)
        applyPosition();
}

void Splitter::showEvent(QShowEvent *event)
{
    QSplitter::showEvent(event);
    if (!m_laidOut) {
        // Sizes handed to a splitter before it is shown are rescaled by its first layout, so a
        // position set until now is applied once the final size is known.
        m_laidOut = true;
        applyPosition();
    }
}

void Splitter::resizeEvent(QResizeEvent *event)
{
    QSplitter::resizeEvent(event);
    if (!m_laidOut)
        return;
    if (!m_settled) {
        // Until the window is first on screen its size changes as the window system places it (its
        // frame, a restored maximised state): the position set is meant for the final size.
        const QWindow *handle = window()->windowHandle();
        m_settled = handle && handle->isExposed();
        if (!m_settled) {
            m_position = m_wanted;
            applyPosition();
            return;
        }
    }
    const int oldHeight = event->oldSize().height();
    if (oldHeight > 0) {
        m_position = static_cast<int>(static_cast<qint64>(m_position) * height() / oldHeight);
        applyPosition();
    }
}

int Splitter::largestPosition() const
{
    return height() - handleWidth() - 2;
}

void Splitter::applyPosition()
{
    m_position = std::max(1, std::min(m_position, largestPosition()));
    setSizes({m_position, std::max(0, height() - handleWidth() - m_position)});
    // The sections' minimum heights may hold the bar higher: the position is where it really is.
    m_position = sizes().value(0, m_position);
}
