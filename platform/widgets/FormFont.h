#pragma once

#include <QFont>

// The sans serif the forms are laid out for, at a character height in pixels. Liberation Sans comes
// first: its widths are close to those the layouts were measured with, so captions and the help text
// fit their places; DejaVu Sans stands in where it is missing.
QFont formFont(int pixelSize);
