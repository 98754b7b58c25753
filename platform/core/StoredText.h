#pragma once

#include <QByteArrayView>
#include <QStringView>

#include <functional>

// The lines of one of the program's own text files (the event store, the registry hive), decoded:
// UTF-8 with or without a byte-order mark, or UTF-16 in either byte order with one. Lines end in
// CR LF, LF or a bare CR, which `visit` does not see. A line of an 8-bit file that is not valid
// UTF-8 is read as Windows-1252, the code page that old stores were written in on Windows; each line
// is judged by itself, so one such line does not garble the rest.
void forEachStoredLine(QByteArrayView bytes, const std::function<void(QStringView line)> &visit);
