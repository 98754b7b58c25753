#pragma once

#include <QList>
#include <QString>

// A date or time pattern of the language described in LocaleSettings.h, cut into its pieces.

// One piece of a date or time pattern: a run of one repeated ASCII letter (letter and count), or
// literal text (letter null), quoted text ('...', with '' standing for one quote) included.
struct PatternToken {
    QChar letter;
    int count = 0;
    QString literal;
};
QList<PatternToken> tokenizePattern(const QString &pattern);

// The ASCII letters are the pattern's field letters; every other character stands for itself.
bool isPatternLetter(QChar c);
