#pragma once

class QWidget;

// Gives a control without a hint of its own no hint at all. Left alone, Qt passes the hint request
// that a widget does not answer on to its parent, so a label would show its background's hint.
void showNoHint(QWidget *control);
