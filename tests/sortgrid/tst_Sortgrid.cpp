/*
 * Runs sortGrid on grids of 26 rows and checks key order, the order of equal keys, the sort
 * column, the view and ranges that must be refused. fill() writes each row's starting number into
 * column 1, and after the sort that number shows where a row came from, so whole rows can be
 * compared with a copy taken before. Table-driven tests get their cases from the function of the
 * same name ending in _data. Five equal keys are expected to keep their order, while six, seven or
 * twelve are expected in one particular other order.
 */
#include "sortgrid/Sortgrid.h"
#include "support/WindowChecks.h"
#include "widgets/StringGrid.h"

#include <QApplication>
#include <QList>
#include <QSet>
#include <QTest>

#include <algorithm>

namespace {

constexpr int gridRows = 26; // the event list: header row and 25 event rows
constexpr int gridCols = 5;

// A grid shaped like the event list. Rows fromRow onward hold the keys in column 0 and, in the
// other columns, texts naming the row they started in, so a moved row can be traced; the header
// and every other row hold texts of their own, so a stray write shows.
void fill(StringGrid &grid, int fromRow, const QStringList &keys)
{
    // Sized before anything is written, so that rows 0 to 25 and columns 0 to 4 exist for the
    // texts below.
    grid.setRows(gridRows);
    grid.setCols(gridCols);
    const QStringList header{QStringLiteral("Description"), QStringLiteral("Date"), QStringLiteral("Time"),
                             QStringLiteral("Day"), QStringLiteral("When")};
    grid.setRowCells(0, header);
    for (int r = 1; r < gridRows; ++r) {
        // With fromRow 4 and three keys, rows 4 to 6 get index 0 to 2 and hold the keys; row 3
        // gives -1 and row 7 gives 3, so both get an "outside" text.
        const int index = r - fromRow;
        const bool keyed = index >= 0 && index < keys.size();
        // Column 1 must stay a bare number, because originsOf() and ordersKeys() turn it back into
        // a row index.
        grid.setRowCells(r, {keyed ? keys.at(index) : QStringLiteral("outside %1").arg(r), QString::number(r),
                             QStringLiteral("time %1").arg(r), QStringLiteral("day %1").arg(r),
                             QStringLiteral("when %1").arg(r)});
    }
}

QList<QStringList> allRows(const StringGrid &grid)
{
    QList<QStringList> rows;
    for (int r = 0; r < grid.rows(); ++r)
        rows.append(grid.rowCells(r));
    return rows;
}

// Both ends are included. Rows with the same key look alike here; originsOf() tells them apart.
QStringList keysOf(const StringGrid &grid, int fromRow, int toRow)
{
    QStringList keys;
    for (int r = fromRow; r <= toRow; ++r)
        keys.append(grid.cell(0, r));
    return keys;
}

// The rows the range's rows started in, in their present order.
QList<int> originsOf(const StringGrid &grid, int fromRow, int toRow)
{
    // A text in column 1 that is no number would come out as 0, the header's row.
    QList<int> origins;
    for (int r = fromRow; r <= toRow; ++r)
        origins.append(grid.cell(1, r).toInt());
    return origins;
}

// Both ends count: sequence(7, 12) gives six numbers.
QList<int> sequence(int first, int last)
{
    QList<int> numbers;
    for (int n = first; n <= last; ++n)
        numbers.append(n);
    return numbers;
}

QStringList repeated(const QString &key, int count)
{
    QStringList keys;
    for (int n = 0; n < count; ++n)
        keys.append(key);
    return keys;
}

} // namespace

class tst_Sortgrid : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Qt Test runs this after each test function and each data row, so a window left open is
    // reported against the case that left it.
    void cleanup()
    {
        verifyNoWindowLeftVisible();
    }

    // The end of the range follows from the number of keys, so "sorted" must be as long as "keys",
    // and the range has to lie within rows 1 to 25.
    void ordersKeys_data()
    {
        QTest::addColumn<int>("fromRow");
        QTest::addColumn<QStringList>("keys");
        QTest::addColumn<bool>("descending");
        QTest::addColumn<QStringList>("sorted");

        QTest::newRow("one row stays") << 1 << QStringList{"x"} << false << QStringList{"x"};
        QTest::newRow("two rows out of order are exchanged") << 1 << QStringList{"b", "a"} << false
                                                             << QStringList{"a", "b"};
        QTest::newRow("two rows out of order, descending") << 1 << QStringList{"a", "b"} << true
                                                           << QStringList{"b", "a"};
        // Case is ignored, so A ties with a, and b with B. A starts in row 2 and a in row 4, so A
        // stays ahead; b in row 1 stays ahead of B in row 3.
        QTest::newRow("five rows keep equal keys in order") << 1 << QStringList{"b", "A", "B", "a", "c"} << false
                                                            << QStringList{"A", "a", "b", "B", "c"};
        // Descending turns the groups round but not the rows within them: b still precedes B, and
        // A still precedes a.
        QTest::newRow("five rows keep equal keys in order, descending")
            << 1 << QStringList{"b", "A", "B", "a", "c"} << true << QStringList{"c", "b", "B", "A", "a"};
        // One row more than above and ties no longer keep their order: apple, Apple, APPLE come
        // out the other way round.
        QTest::newRow("six rows may reorder equal keys")
            << 1 << QStringList{"apple", "Apple", "APPLE", "banana", "app", "b"} << false
            << QStringList{"app", "APPLE", "Apple", "apple", "b", "banana"};
        // The tied rows come out as APPLE, Apple, apple here too, so with equal keys a descending
        // result is not the mirror of the ascending one.
        QTest::newRow("six rows may reorder equal keys, descending")
            << 1 << QStringList{"apple", "Apple", "APPLE", "banana", "app", "b"} << true
            << QStringList{"banana", "b", "APPLE", "Apple", "apple", "app"};
        QTest::newRow("a prefix sorts first") << 1 << QStringList{"apple", "app", "ap"} << false
                                              << QStringList{"ap", "app", "apple"};
        // The empty key is a prefix of every other key, and a space (32) lies below the letters.
        QTest::newRow("an empty key sorts before all") << 1 << QStringList{"b", "", "a", " "} << false
                                                       << QStringList{"", " ", "a", "b"};
        // The underscore (95) lies between Z (90) and a (97), so it follows the letters only if
        // they are compared as capitals. Compared as small letters, _x would come first.
        QTest::newRow("underscore sorts after every letter") << 1 << QStringList{"_x", "Zulu", "zebra"} << false
                                                             << QStringList{"zebra", "Zulu", "_x"};
        // The letters tie with case ignored, so the second character decides: the hyphen is 45,
        // the digit 1 is 49.
        QTest::newRow("hyphen sorts before a digit") << 1 << QStringList{"a1", "A-"} << false
                                                     << QStringList{"A-", "a1"};
        QTest::newRow("digits compare as characters") << 1 << QStringList{"9", "10", "100"} << false
                                                      << QStringList{"10", "100", "9"};
        // Case is folded for plain letters only: z and Z tie and keep their order, while É
        // (U+00C9) and é (U+00E9) differ and follow their code points.
        QTest::newRow("accented letters keep their case, after z")
            << 1 << QStringList{QStringLiteral("é"), "z", QStringLiteral("É"), "Z"} << false
            << QStringList{"z", "Z", QStringLiteral("É"), QStringLiteral("é")};
        QTest::newRow("a range further down") << 4 << QStringList{"c", "a", "b"} << false
                                              << QStringList{"a", "b", "c"};
        // Six keys from row 20 end at 20 + 6 - 1 = 25, the grid's last row.
        QTest::newRow("the last row of the list") << 20 << QStringList{"f", "e", "d", "c", "b", "a"} << false
                                                  << QStringList{"a", "b", "c", "d", "e", "f"};
        QTest::newRow("a full list of 25 events")
            << 1
            << QStringList{"kiwi", "Fig",   "date",  "Lime",   "apple", "Yuzu",  "grape", "Cherry", "banana",
                           "Mango", "olive", "Peach", "quince", "Nut",   "elder", "Raisin", "sloe",  "Tomato",
                           "ugli",  "Vanilla", "wheat", "Xigua", "honeydew", "Jujube", "Ice"}
            << false
            << QStringList{"apple", "banana", "Cherry", "date",   "elder",  "Fig",   "grape",  "honeydew", "Ice",
                           "Jujube", "kiwi",  "Lime",   "Mango",  "Nut",    "olive", "Peach",  "quince",   "Raisin",
                           "sloe",   "Tomato", "ugli",  "Vanilla", "wheat", "Xigua", "Yuzu"};
    }

    void ordersKeys()
    {
        QFETCH(int, fromRow);
        QFETCH(QStringList, keys);
        QFETCH(bool, descending);
        QFETCH(QStringList, sorted);
        const int toRow = fromRow + static_cast<int>(keys.size()) - 1;
        StringGrid grid;
        fill(grid, fromRow, keys);
        const QList<QStringList> before = allRows(grid);

        sortGrid(&grid, fromRow, toRow, 0, descending);

        QCOMPARE(keysOf(grid, fromRow, toRow), sorted);
        QCOMPARE(grid.rows(), gridRows);
        QCOMPARE(grid.cols(), gridCols);
        QSet<int> origins;
        for (int r = 0; r < gridRows; ++r) {
            // The header and the rows around the range must keep every cell, not just their keys.
            if (r < fromRow || r > toRow) {
                QCOMPARE(grid.rowCells(r), before.at(r));
                continue;
            }
            // Every cell came along with its key from one row of the range.
            const int origin = grid.cell(1, r).toInt();
            // Checked before origin serves as an index into the saved rows. A text that is no
            // number gives 0, which is below every fromRow in the table.
            QVERIFY2(origin >= fromRow && origin <= toRow, qPrintable(QString::number(r)));
            QCOMPARE(grid.rowCells(r), before.at(origin));
            origins.insert(origin);
        }
        // The set holds each origin once, so a size equal to the number of keys means that no row
        // was lost or doubled.
        QCOMPARE(origins.size(), keys.size());
    }

    // The exact order of ties is part of what is expected: a sort that kept equal keys in place
    // would fail every case but the five-row one.
    void equalKeysFromTheQuicksort_data()
    {
        QTest::addColumn<QStringList>("keys");
        QTest::addColumn<bool>("descending");
        QTest::addColumn<QList<int>>("origins");

        QList<int> reversedSix = sequence(1, 6);
        std::reverse(reversedSix.begin(), reversedSix.end());
        QList<int> reversedSeven = sequence(1, 7);
        std::reverse(reversedSeven.begin(), reversedSeven.end());
        // 7 to 12, then 1 to 6: the two halves change places, and each keeps its own order.
        const QList<int> twelve = sequence(7, 12) + sequence(1, 6);

        QTest::newRow("six equal keys come out reversed") << repeated("same", 6) << false << reversedSix;
        QTest::newRow("six equal keys come out reversed, descending") << repeated("same", 6) << true << reversedSix;
        QTest::newRow("six keys equal but for case come out reversed")
            << QStringList{"abc", "ABC", "Abc", "aBc", "abC", "ABc"} << false << reversedSix;
        QTest::newRow("seven equal keys come out reversed") << repeated("same", 7) << false << reversedSeven;
        QTest::newRow("seven equal keys come out reversed, descending")
            << repeated("same", 7) << true << reversedSeven;
        QTest::newRow("twelve equal keys as 7 to 12, then 1 to 6") << repeated("same", 12) << false << twelve;
        QTest::newRow("twelve equal keys as 7 to 12, then 1 to 6, descending")
            << repeated("same", 12) << true << twelve;
        QTest::newRow("five equal keys keep their order") << repeated("same", 5) << false << sequence(1, 5);
    }

    void equalKeysFromTheQuicksort()
    {
        QFETCH(QStringList, keys);
        QFETCH(bool, descending);
        QFETCH(QList<int>, origins);
        StringGrid grid;
        fill(grid, 1, keys);

        // The range starts at row 1, so the number of keys is also its last row.
        sortGrid(&grid, 1, static_cast<int>(keys.size()), 0, descending);

        QCOMPARE(originsOf(grid, 1, static_cast<int>(keys.size())), origins);
    }

    // Keys within a list must differ even with case ignored. Ties are not mirrored: six equal keys
    // come out as 6 to 1 in both directions.
    void descendingReversesAscending_data()
    {
        QTest::addColumn<QStringList>("keys");
        QTest::newRow("six words") << QStringList{"delta", "Alpha", "echo", "Charlie", "bravo", "foxtrot"};
        QTest::newRow("mixed characters") << QStringList{"_x", "Zulu", "A-", "a1", "10", "9", "", QStringLiteral("é"),
                                                         QStringLiteral("É"), "z~"};
        QTest::newRow("twenty-five numbers") << [] {
            QStringList keys;
            // 7 and 25 share no factor, so each number from 100 to 124 appears once, beginning
            // 100, 107, 114, 121, 103. All have three digits, so their order as text is their
            // order as numbers.
            for (int n = 0; n < 25; ++n)
                keys.append(QString::number((n * 7) % 25 + 100));
            return keys;
        }();
    }

    void descendingReversesAscending()
    {
        QFETCH(QStringList, keys);
        const int toRow = static_cast<int>(keys.size());
        StringGrid ascending;
        fill(ascending, 1, keys);
        sortGrid(&ascending, 1, toRow, 0, false);
        StringGrid descending;
        fill(descending, 1, keys);
        sortGrid(&descending, 1, toRow, 0, true);

        // Read from the last row up. Whole rows are compared, so a right key with another row's
        // cells fails as well.
        QList<QStringList> reversed;
        for (int r = toRow; r >= 1; --r)
            reversed.append(ascending.rowCells(r));
        QList<QStringList> descendingRows;
        for (int r = 1; r <= toRow; ++r)
            descendingRows.append(descending.rowCells(r));
        QCOMPARE(descendingRows, reversed);
    }

    void sortsByAnotherColumn()
    {
        StringGrid grid;
        fill(grid, 1, {"a", "b", "c", "d", "e", "f", "g"});
        // Column 1 counts down while the keys count up.
        for (int r = 1; r <= 7; ++r)
            grid.setCell(1, r, QString::number(8 - r));

        // Row 7 holds 1 in column 1 and the key g, so it has to come first and bring g along.
        // Single digits sort alike as text and as numbers.
        sortGrid(&grid, 1, 7, 1, false);

        QCOMPARE(keysOf(grid, 1, 7), (QStringList{"g", "f", "e", "d", "c", "b", "a"}));
    }

    void leavesTheSelectionAndTheView()
    {
        StringGrid grid;
        grid.setDefaultRowHeight(19);
        // 26 rows of 19 pixels need 494, far more than the 120 given, so the grid has something to
        // scroll.
        grid.resize(300, 120);
        fill(grid, 1, {"y", "x", "w", "v", "u", "t", "s", "r", "q", "p", "o", "n", "m",
                       "l", "k", "j", "i", "h", "g", "f", "e", "d", "c", "b", "a"});
        grid.show();
        QVERIFY(QTest::qWaitForWindowExposed(&grid));
        grid.setTopRow(8);
        grid.setRow(10);
        // Read back after setRow(), which may scroll too. If the grid still stood at row 1, an
        // unchanged top row would prove little.
        const int topRow = grid.topRow();
        QVERIFY(topRow > 1);

        sortGrid(&grid, 1, 25, 0, false);
        // Queued work runs first, so that a late change of the view would show in the checks.
        QCoreApplication::processEvents();

        QCOMPARE(grid.cell(0, 1), QStringLiteral("a"));
        // The selection is a position and does not follow its text: row 10 held p before the sort
        // and holds j after it.
        QCOMPARE(grid.row(), 10);
        QCOMPARE(grid.topRow(), topRow);
        QCOMPARE(grid.rows(), gridRows);
        QCOMPARE(grid.cols(), gridCols);
        grid.hide();
    }

    // Rows 1 to 25 and columns 0 to 4 can be sorted; each case oversteps one of these limits or
    // has its end before its start.
    void rangeOutsideTheGridDoesNothing_data()
    {
        QTest::addColumn<int>("fromRow");
        QTest::addColumn<int>("toRow");
        QTest::addColumn<int>("col");
        QTest::newRow("empty range") << 5 << 4 << 0;
        // Row 0 exists, yet the whole call must be refused, not cut down to rows 1 to 25.
        QTest::newRow("from the header row") << 0 << 25 << 0;
        QTest::newRow("past the last row") << 1 << 26 << 0;
        QTest::newRow("end more than one before the start") << 5 << 3 << 0;
        QTest::newRow("negative start") << -3 << 4 << 0;
        QTest::newRow("column past the last") << 1 << 25 << 5;
        QTest::newRow("negative column") << 1 << 25 << -1;
    }

    void rangeOutsideTheGridDoesNothing()
    {
        QFETCH(int, fromRow);
        QFETCH(int, toRow);
        QFETCH(int, col);
        StringGrid grid;
        // The keys run backwards, so even a partly sorted range would differ from the copy.
        fill(grid, 1, {"y", "x", "w", "v", "u", "t", "s", "r", "q", "p", "o", "n", "m",
                       "l", "k", "j", "i", "h", "g", "f", "e", "d", "c", "b", "a"});
        const QList<QStringList> before = allRows(grid);

        sortGrid(&grid, fromRow, toRow, col, false);

        QCOMPARE(allRows(grid), before);
    }
};

QTEST_MAIN(tst_Sortgrid)
#include "tst_Sortgrid.moc"
