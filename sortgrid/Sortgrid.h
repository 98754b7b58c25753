#pragma once

class StringGrid;

// Sorting of a range of grid rows by the text of one column. Keys are compared without regard to
// the case of the letters a to z, byte by byte in their UTF-8 form; every other character keeps its
// case. Whole rows move: every cell of a row travels with its key.

// Sorts rows FromRow to ToRow of AGrid by column Col. The rows are ordered in a hidden index grid
// and written back into AGrid once each; nothing outside the range changes, nor the selected row,
// the first visible row or the numbers of rows and columns. A range that does not lie within rows
// 1 to the last row (an empty one, ToRow = FromRow - 1, is fine), or a column the grid does not
// have, leaves the grid as it is.
void sortGrid(StringGrid *AGrid, int FromRow, int ToRow, int Col, bool Descending);

// Sorts rows Lo to Hi of AGrid in place by exchanging whole rows: a quicksort that hands every
// range of at most five rows to bubbleSortRows. Equal keys may change their order.
void quickSortRows(StringGrid *AGrid, int Lo, int Hi, int Col, bool Descending);

// Sorts rows Lo to Hi of AGrid in place by exchanging neighbouring rows; equal keys keep their order.
void bubbleSortRows(StringGrid *AGrid, int Lo, int Hi, int Col, bool Descending);
