#pragma once

class QWidget;

// Places a window of fixed size, frame included, in the middle of the screen that its owner (or else
// the primary screen) is on. Called before the first show it centres the window as far as its frame
// is known then, and again once a window manager has framed it.
void centreOnScreen(QWidget *window);
