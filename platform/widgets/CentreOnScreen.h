#pragma once

class QWidget;

// Places a window of fixed size in the middle of the screen that its owner (or else the primary
// screen) is on. Call it before the first show; the window system then leaves the place alone.
void centreOnScreen(QWidget *window);
