#pragma once

#include "StrToInt.h" // safeStrToInt lives with the run-time conversions, so the sort can use it too

#include <QString>

// Sounds the exclamation beep, then shows a modal error box with the text and one OK button.
void errorBox(const QString &text);
