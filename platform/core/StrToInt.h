#pragma once

#include <QString>
#include <optional>

// Reads a 32-bit integer the way the classic Val routine does: optional leading blanks, an optional
// sign, then decimal digits, or hexadecimal digits after "$" or "0x". The whole text must convert and
// the value must fit 32 bits (hexadecimal up to FFFFFFFF, which wraps to negative numbers).
std::optional<qint32> ValToInt(const QString &text);

// 0 to 15 for a hexadecimal digit, -1 for any other character.
int hexDigitValue(QChar c);

// ValToInt that raises EConvertError "'%s' is not a valid integer value" when the text does not convert.
qint32 StrToInt(const QString &text);

// The integer StrToInt reads from the text, or 0 when it does not convert; never raises.
int safeStrToInt(const QString &text);
