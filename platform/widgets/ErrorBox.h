#pragma once

#include <QString>

// Sounds the exclamation beep, then shows a modal error box with the text and one OK button; used
// for every refusal of the program's own checks.
void errorBox(const QString &text);
