#pragma once

#include <QString>

// The editor's description field holds at most this many places (UTF-16 units).
constexpr int descriptionPlaces = 40;

// At most `places` places of the text; a character beyond the basic plane that the cut would halve
// is left out whole.
QString cutToPlaces(const QString &text, qsizetype places);

// The description on one line, as the list and the store keep it: every run of control characters
// (line breaks, tabs) becomes one blank, and half a character is dropped.
QString cleanedDescription(const QString &text);

// A description as the editor's field can hold it: cut to its places, on one line.
QString fittedDescription(const QString &text);
