#pragma once

#include <QList>
#include <QRect>

// Fits a window's outer rectangle to the screens' available areas (the screens less their panels):
// no larger than the area of the screen that holds most of it (or, when none holds any, the
// nearest). One that fits stays where it is while a strip along its top edge, where the title bar
// is, lies in that area; otherwise it is moved the least way that puts it wholly in the area.
QRect fitToScreens(const QRect &outer, const QList<QRect> &availableAreas);

// The same, for the screens that the application has now.
QRect fitToScreens(const QRect &outer);
