/*
 * Picks one screen area for a window, by largest overlap or else by nearest centre, then shrinks
 * the window to that area and moves it only if needed. The second overload feeds in the current
 * screens; the first depends on its arguments alone.
 */
#include "widgets/FitToScreens.h"

#include <QGuiApplication>
#include <QScreen>

#include <algorithm>

namespace {

// How much of the top edge must lie on a screen for the title bar to be grabbed.
constexpr int gripWidth = 100;
constexpr int gripHeight = 20;

qint64 overlap(const QRect &area, const QRect &outer)
{
    const QRect common = area.intersected(outer);
    return common.isEmpty() ? 0 : qint64(common.width()) * common.height();
}

qint64 squaredDistance(const QRect &area, const QRect &outer)
{
    const QPoint offset = area.center() - outer.center();
    // Widened before multiplying, so distant screens cannot overflow an int.
    return qint64(offset.x()) * offset.x() + qint64(offset.y()) * offset.y();
}

} // namespace

QRect fitToScreens(const QRect &outer, const QList<QRect> &availableAreas)
{
    if (availableAreas.isEmpty())
        return outer;
    const auto most = std::max_element(availableAreas.begin(), availableAreas.end(), [&](const QRect &a, const QRect &b) {
        return overlap(a, outer) < overlap(b, outer);
    });
    const QRect area = overlap(*most, outer) > 0
        ? *most
        : *std::min_element(availableAreas.begin(), availableAreas.end(), [&](const QRect &a, const QRect &b) {
              return squaredDistance(a, outer) < squaredDistance(b, outer);
          });

    const QSize size = outer.size().boundedTo(area.size());
    // A window smaller than the grip must show its whole width or height instead.
    const int gripX = std::min(gripWidth, size.width());
    const int gripY = std::min(gripHeight, size.height());
    // For an area from 0 to 1920 and a window 800 wide, left may run from -700 to 1820, which
    // keeps 100 pixels in view.
    const bool reachable = outer.left() >= area.left() - size.width() + gripX
        && outer.left() <= area.left() + area.width() - gripX && outer.top() >= area.top()
        && outer.top() <= area.top() + area.height() - gripY;
    // The clamps below need size bounded to the area, otherwise their upper limit could fall under
    // the lower one.
    if (reachable && size == outer.size())
        return outer;
    // Out of reach or too large, it is not as the user left it any more: bring it wholly into view.
    return QRect(QPoint(std::clamp(outer.left(), area.left(), area.left() + area.width() - size.width()),
                        std::clamp(outer.top(), area.top(), area.top() + area.height() - size.height())),
                 size);
}

QRect fitToScreens(const QRect &outer)
{
    QList<QRect> areas;
    for (const QScreen *screen : QGuiApplication::screens())
        areas.append(screen->availableGeometry());
    return fitToScreens(outer, areas);
}
