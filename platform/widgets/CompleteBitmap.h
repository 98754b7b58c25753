#pragma once

#include <QByteArray>

// True when a Windows bitmap file (.bmp) holds every pixel that its header promises: the header,
// the colour table and the pixel data (rows, or a run-length stream that sets each pixel once in
// order) all lie within the file. Qt's reader fills what a cut-off or gappy file leaves out with
// whatever memory held, so a file that fails here is no bitmap to show.
bool holdsEveryPixel(const QByteArray &file);
