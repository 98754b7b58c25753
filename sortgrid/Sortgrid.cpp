#include "sortgrid/Sortgrid.h"

#include "core/StrToInt.h"
#include "widgets/StringGrid.h"

#include <QByteArray>
#include <QStringList>

#include <algorithm>
#include <cstring>

namespace {

// The key as it is compared: its UTF-8 bytes with a to z folded to A to Z and nothing else folded.
QByteArray upperCased(const QString &text)
{
    QByteArray bytes = text.toUtf8();
    for (char &byte : bytes) {
        if (byte >= 'a' && byte <= 'z')
            byte = static_cast<char>(byte - 'a' + 'A');
    }
    return bytes;
}

// Below zero when left sorts first: the first differing byte decides, as an unsigned value; a
// prefix sorts before the longer text.
int compareKeys(const QString &left, const QString &right)
{
    const QByteArray a = upperCased(left);
    const QByteArray b = upperCased(right);
    const qsizetype common = std::min(a.size(), b.size());
    const int bytes = common > 0 ? std::memcmp(a.constData(), b.constData(), static_cast<size_t>(common)) : 0;
    if (bytes != 0)
        return bytes;
    return a.size() < b.size() ? -1 : (a.size() > b.size() ? 1 : 0);
}

// Whether `key` belongs strictly before `other` in the requested direction.
bool precedes(const QString &key, const QString &other, bool descending)
{
    const int order = compareKeys(key, other);
    return descending ? order > 0 : order < 0;
}

// Rows a and b end with each other's cells in every column; swapList holds row a meanwhile.
void exchangeRows(StringGrid *grid, QStringList &swapList, int colCount, int a, int b)
{
    swapList.clear();
    for (int col = 0; col < colCount; ++col)
        swapList.append(grid->cell(col, a));
    grid->setRowCells(a, grid->rowCells(b));
    for (int col = 0; col < colCount; ++col)
        grid->setCell(col, b, swapList.at(col));
}

} // namespace

void sortGrid(StringGrid *AGrid, int FromRow, int ToRow, int Col, bool Descending)
{
    if (!AGrid || FromRow < 1 || ToRow > AGrid->rows() - 1 || ToRow < FromRow - 1 || Col < 0
        || Col >= AGrid->cols())
        return;

    StringGrid indexGrid;
    indexGrid.setRows(AGrid->rows());
    indexGrid.setCols(2);
    for (int r = FromRow; r <= ToRow; ++r) {
        indexGrid.setCell(0, r, QString::number(r));
        indexGrid.setCell(1, r, AGrid->cell(Col, r));
    }
    quickSortRows(&indexGrid, FromRow, ToRow, 1, Descending);

    // Every row is read in its unsorted state before any is written, and each is written once.
    StringGrid reorderGrid;
    reorderGrid.setRows(AGrid->rows());
    reorderGrid.setCols(AGrid->cols());
    for (int r = FromRow; r <= ToRow; ++r)
        reorderGrid.setRowCells(r, AGrid->rowCells(safeStrToInt(indexGrid.cell(0, r))));
    for (int r = FromRow; r <= ToRow; ++r)
        AGrid->setRowCells(r, reorderGrid.rowCells(r));
}

void quickSortRows(StringGrid *AGrid, int Lo, int Hi, int Col, bool Descending)
{
    if (Hi - Lo < 5) {
        bubbleSortRows(AGrid, Lo, Hi, Col, Descending);
        return;
    }

    int i = Lo;
    int j = Hi;
    {
        QStringList swapList;
        const int colCount = AGrid->cols();
        // The pivot is the text, read once: it does not follow its row when rows move.
        const QString pivot = AGrid->cell(Col, (Lo + Hi) / 2);
        while (i <= j) {
            while (precedes(AGrid->cell(Col, i), pivot, Descending))
                ++i;
            while (precedes(pivot, AGrid->cell(Col, j), Descending))
                --j;
            if (i <= j) {
                exchangeRows(AGrid, swapList, colCount, i, j);
                ++i;
                --j;
            }
        }
    }
    quickSortRows(AGrid, Lo, j, Col, Descending);
    quickSortRows(AGrid, i, Hi, Col, Descending);
}

void bubbleSortRows(StringGrid *AGrid, int Lo, int Hi, int Col, bool Descending)
{
    QStringList swapList;
    const int colCount = AGrid->cols();
    bool exchanged = true;
    while (exchanged) {
        exchanged = false;
        for (int k = Lo; k < Hi; ++k) {
            if (precedes(AGrid->cell(Col, k + 1), AGrid->cell(Col, k), Descending)) {
                exchangeRows(AGrid, swapList, colCount, k + 1, k);
                exchanged = true;
            }
        }
    }
}
