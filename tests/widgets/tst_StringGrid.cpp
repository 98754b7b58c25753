/*
 * Drives a grid whose row 0 is the header and whose table rows start at 1, while the Qt model
 * beneath counts table rows from 0, so grid row r is model row r - 1. Some tests only write and
 * read cells on a hidden grid; the others show one, mostly through shownGrid(), and send mouse or
 * key events to it. They then compare the selected row, the scroll position and the signals. Tests
 * that need a laid-out grid wait for exposure before they measure or click.
 */
#include "widgets/StringGrid.h"

#include "support/WindowChecks.h"
#include "widgets/FormFont.h"

#include <QApplication>
#include <QHeaderView>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <memory>
#include <utility>

namespace {

// A shown grid shaped like the event list, about five rows high, every row's first cell naming it.
std::unique_ptr<StringGrid> shownGrid()
{
    // Row 0 stays blank here, because the loop fills only the 25 table rows, 1 to 25. The caller
    // owns the grid, so it is destroyed when the test function returns, even after a failed check.
    auto grid = std::make_unique<StringGrid>();
    grid->setRows(26);
    grid->setCols(5);
    grid->setDefaultRowHeight(19);
    for (int r = 1; r < 26; ++r)
        grid->setCell(0, r, QStringLiteral("row %1").arg(r));
    // Six rows of 19 pixels make 114: the header and five table rows. The frame takes its width at
    // the top and at the bottom, so it is added twice.
    grid->resize(300, 19 * 6 + 2 * grid->frameWidth());
    grid->show();
    // A null result tells the caller that the window never appeared, so each caller checks the
    // pointer before using it.
    if (!QTest::qWaitForWindowExposed(grid.get()))
        return nullptr;
    return grid;
}

QPoint centreOfRow(const StringGrid &grid, int row)
{
    // The model leaves the header out, so grid row 4 is model row 3. The point is in viewport
    // coordinates, which is why the clicks go to grid->viewport(). The row must be scrolled into
    // view for a click there to hit it.
    return grid.visualRect(grid.model()->index(row - 1, 0)).center();
}

// The columns of an image in which some pixel is dark, as text is: first and last.
std::pair<int, int> inkColumns(const QImage &image)
{
    // Both ends stay -1 when no pixel is dark, so a caller must rule that out before subtracting
    // them: -1 minus -1 would pass for a width of 0.
    int first = -1;
    int last = -1;
    for (int x = 0; x < image.width(); ++x) {
        for (int y = 0; y < image.height(); ++y) {
            // Grey values run from 0 for black to 255 for white. The limit of 96 leaves out the
            // paler pixels at the smoothed edges of letters.
            if (qGray(image.pixel(x, y)) < 96) {
                if (first < 0)
                    first = x;
                last = x;
                // One dark pixel settles the column, so the rest of it need not be read.
                break;
            }
        }
    }
    return {first, last};
}

} // namespace

class tst_StringGrid : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void cleanup()
    {
        verifyNoWindowLeftVisible();
    }

    void cellsOutsideTheGridReadEmptyAndIgnoreWrites_data()
    {
        QTest::addColumn<int>("col");
        QTest::addColumn<int>("row");
        // With 26 rows and 5 columns the valid rows are 0 to 25 and the valid columns 0 to 4, so
        // 26 and 5 are the first values past the end.
        QTest::newRow("row past the last") << 0 << 26;
        QTest::newRow("negative row") << 0 << -1;
        QTest::newRow("column past the last") << 5 << 1;
        QTest::newRow("negative column") << -1 << 0;
    }

    void cellsOutsideTheGridReadEmptyAndIgnoreWrites()
    {
        QFETCH(int, col);
        QFETCH(int, row);
        StringGrid grid;
        grid.setRows(26);
        grid.setCols(5);

        grid.setCell(col, row, QStringLiteral("lost"));

        QCOMPARE(grid.cell(col, row), QString());
        // A write outside must not make the grid grow to fit it.
        QCOMPARE(grid.rows(), 26);
        QCOMPARE(grid.cols(), 5);
        // A row outside the grid still reads as one empty string per column. In the two column
        // cases the row itself exists, and this shows that the text did not land in another of its
        // cells.
        QCOMPARE(grid.rowCells(row), QStringList(5, QString()));
    }

    void rowZeroIsTheHeader()
    {
        StringGrid grid;
        grid.setRows(26);
        grid.setCols(5);

        grid.setCell(1, 0, QStringLiteral("Date"));

        QCOMPARE(grid.cell(1, 0), QStringLiteral("Date"));
        // Cell and header data are two views of the same text, so a write to row 0 must show up in
        // both.
        QCOMPARE(grid.model()->headerData(1, Qt::Horizontal).toString(), QStringLiteral("Date"));
        // A header cell never written is blank, not a column number.
        QCOMPARE(grid.model()->headerData(2, Qt::Horizontal).toString(), QString());
        // The table row right below the header must not receive the header's text.
        QCOMPARE(grid.cell(1, 1), QString());
    }

    void settingARowByPositionClearsTheRest()
    {
        StringGrid grid;
        grid.setRows(3);
        grid.setCols(4);
        grid.setRowCells(2, {"a", "b", "c", "d"});

        grid.setRowCells(2, {"x", "y"});

        // Two values are given for four columns: the old "c" and "d" have to go, not stay behind
        // the new "x" and "y".
        QCOMPARE(grid.rowCells(2), (QStringList{"x", "y", "", ""}));
        QCOMPARE(grid.rowCells(1), QStringList(4, QString()));
    }

    void selectionNeverLeavesTheTableRows()
    {
        StringGrid grid;
        grid.setRows(26);
        grid.setCols(5);
        // A grid that has just been given its rows already has the first table row selected, with
        // no call to setRow().
        QCOMPARE(grid.row(), 1);

        grid.setRow(25);
        QCOMPARE(grid.row(), 25);
        // The three values are the header row, a negative row and the first row past the end. Each
        // is ignored and not clamped: clamping 0 would have moved the selection from 25 to 1.
        for (int outside : {0, -1, 26}) {
            grid.setRow(outside);
            QCOMPARE(grid.row(), 25);
        }
    }

    void selectingARowScrollsItIntoView()
    {
        const auto grid = shownGrid();
        QVERIFY(grid);
        QCOMPARE(grid->topRow(), 1);

        grid->setRow(20);

        // About five rows fit, so row 20 cannot be seen while row 1 is on top. The view has to
        // scroll, but not so far that row 20 disappears above the top edge.
        QVERIFY2(grid->topRow() > 1 && grid->topRow() <= 20, qPrintable(QString::number(grid->topRow())));
        // Model row 19 is grid row 20. Its lower edge has to fit in the viewport, so a row that is
        // only partly scrolled in fails.
        QVERIFY(grid->visualRect(grid->model()->index(19, 0)).bottom() <= grid->viewport()->height());
        grid->hide();
    }

    void topRowIsTheFirstVisibleRow()
    {
        // Set right after show(), before any event was processed, as a window's show handler does.
        const auto grid = std::make_unique<StringGrid>();
        grid->setRows(26);
        grid->setCols(5);
        grid->setDefaultRowHeight(19);
        grid->resize(300, 19 * 6 + 2 * grid->frameWidth());
        grid->show();

        // The grid has to remember this position through the layout work that follows, since the
        // check comes only after the window is exposed.
        grid->setTopRow(10);
        QVERIFY(QTest::qWaitForWindowExposed(grid.get()));

        QCOMPARE(grid->topRow(), 10);
        // rowAt() takes a height in the viewport and returns a model row, hence the added 1. This
        // checks what is really drawn at the top, apart from what topRow() reports.
        QCOMPARE(grid->rowAt(1) + 1, 10);
        // Scrolling does not move the selection, which is still on the first row.
        QCOMPARE(grid->row(), 1);
        grid->hide();
    }

    void leftPressSelectsAndReleaseReportsIt()
    {
        const auto grid = shownGrid();
        QVERIFY(grid);
        int rowAtRelease = 0;
        // The row is read inside the handler, so the test fails if the signal comes before the
        // selection has moved. Reading it after the click could not tell the two orders apart.
        connect(grid.get(), &StringGrid::mouseReleased, this, [&] { rowAtRelease = grid->row(); });

        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, centreOfRow(*grid, 4));

        QCOMPARE(grid->row(), 4);
        QCOMPARE(rowAtRelease, 4);
        grid->hide();
    }

    void otherClicksLeaveTheSelection_data()
    {
        QTest::addColumn<Qt::MouseButton>("button");
        QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
        QTest::addColumn<int>("row");
        QTest::newRow("right button on another row") << Qt::RightButton << Qt::KeyboardModifiers() << 5;
        QTest::newRow("middle button on another row") << Qt::MiddleButton << Qt::KeyboardModifiers() << 5;
        // Ctrl-click is aimed at row 3, the one already selected, because there Qt's usual
        // handling would toggle the row off and leave nothing selected.
        QTest::newRow("ctrl-click on the selected row") << Qt::LeftButton
                                                        << Qt::KeyboardModifiers(Qt::ControlModifier) << 3;
    }

    void otherClicksLeaveTheSelection()
    {
        QFETCH(Qt::MouseButton, button);
        QFETCH(Qt::KeyboardModifiers, modifiers);
        QFETCH(int, row);
        const auto grid = shownGrid();
        QVERIFY(grid);
        grid->setRow(3);
        QSignalSpy released(grid.get(), &StringGrid::mouseReleased);

        QTest::mouseClick(grid->viewport(), button, modifiers, centreOfRow(*grid, row));

        // The release is reported for every button, even when the click changes no selection.
        QCOMPARE(released.count(), 1);
        QCOMPARE(grid->row(), 3);
        // row() alone could still answer 3 with no row highlighted, so the selection model is
        // asked too. Grid row 3 is model row 2.
        QCOMPARE(grid->selectionModel()->selectedRows(), QModelIndexList{grid->model()->index(2, 0)});
        grid->hide();
    }

    // Through the window, as the window system delivers it: there the press of the right button
    // already asks for a context menu, which would take the release.
    void rightReleaseAsksForTheMenuAfterReportingTheRelease_data()
    {
        QTest::addColumn<bool>("overFixedRow");
        QTest::newRow("over an event row") << false;
        QTest::newRow("over the fixed row") << true;
    }

    void rightReleaseAsksForTheMenuAfterReportingTheRelease()
    {
        QFETCH(bool, overFixedRow);
        const auto grid = shownGrid();
        QVERIFY(grid);
        grid->setRow(3);
        // The header is a widget of its own with its own viewport, so a click over the fixed row
        // arrives there and not at the grid's viewport.
        QWidget *over = overFixedRow ? grid->horizontalHeader()->viewport() : grid->viewport();
        const QPoint at = overFixedRow ? QPoint(grid->horizontalHeader()->sectionPosition(1) + 5, 5)
                                       : centreOfRow(*grid, 2);
        // Events sent to the window handle need window coordinates, while the point was worked out
        // inside one of the viewports.
        const QPoint inWindow = over->mapTo(grid.get(), at);
        QStringList emitted;
        QPoint menuAt;
        connect(grid.get(), &StringGrid::mouseReleased, this, [&] { emitted << "released"; });
        connect(grid.get(), &StringGrid::contextMenuRequested, this, [&](const QPoint &globalPos) {
            emitted << "menu";
            menuAt = globalPos;
        });

        QTest::mousePress(grid->windowHandle(), Qt::RightButton, {}, inWindow);
        // The press alone must emit nothing. A menu opened at this moment would take the release,
        // and mouseReleased would be lost.
        QCOMPARE(emitted, QStringList());
        QTest::mouseRelease(grid->windowHandle(), Qt::RightButton, {}, inWindow);

        // One shared list records both signals, so it proves their order as well as their number.
        QCOMPARE(emitted, (QStringList{"released", "menu"}));
        // The menu position is in screen coordinates and has to match the clicked point, whichever
        // of the two viewports took the click.
        QCOMPARE(menuAt, over->mapToGlobal(at));
        QCOMPARE(grid->row(), 3);
        grid->hide();
    }

    void leftReleaseOverTheFixedRowIsReported()
    {
        const auto grid = shownGrid();
        QVERIFY(grid);
        QSignalSpy released(grid.get(), &StringGrid::mouseReleased);
        QSignalSpy menu(grid.get(), &StringGrid::contextMenuRequested);
        QHeaderView *header = grid->horizontalHeader();

        QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, QPoint(header->sectionPosition(1) + 5, 5));

        QCOMPARE(released.count(), 1);
        QCOMPARE(menu.count(), 0);
        grid->hide();
    }

    void theFixedRowIsDrawnInTheCellsFont()
    {
        // Under a style sheet a widget no longer inherits its parent's font, so the header would
        // fall back to the platform's font; the main window's splitter carries one.
        QWidget window;
        window.setStyleSheet(QStringLiteral("QSplitter::handle { background: lime; }"));
        auto *grid = new StringGrid(&window);
        grid->setFont(formFont(11));
        grid->setRows(3);
        grid->setCols(1);
        grid->resize(200, 100);
        grid->setColWidth(0, 150);
        grid->setCell(0, 0, QStringLiteral("Description"));
        grid->setCell(0, 2, QStringLiteral("Description")); // row 1 is selected, drawn otherwise
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));

        QHeaderView *header = grid->horizontalHeader();
        // The grab leaves out one pixel on each side, so that a dark border or grid line is not
        // counted as text.
        const QImage fixedRow =
            header->viewport()->grab(QRect(1, 1, header->sectionSize(0) - 2, header->height() - 2)).toImage();
        // Model row 1 is grid row 2, where the same word was written.
        const QRect cellRect = grid->visualRect(grid->model()->index(1, 0)).adjusted(1, 1, -2, -2);
        const QImage cell = grid->viewport()->grab(cellRect).toImage();
        const auto [fixedFirst, fixedLast] = inkColumns(fixedRow);
        const auto [cellFirst, cellLast] = inkColumns(cell);
        // Without ink in both images the comparison below would be between two blank pictures.
        QVERIFY(fixedFirst >= 0 && cellFirst >= 0);
        // The same word in the same font has the same width, wherever each image places it. One
        // pixel of difference is allowed for rounding.
        QVERIFY2(qAbs((fixedLast - fixedFirst) - (cellLast - cellFirst)) <= 1,
                 qPrintable(QStringLiteral("the fixed row's text is %1 pixels wide, the cell's %2")
                                .arg(fixedLast - fixedFirst).arg(cellLast - cellFirst)));
        window.hide();
    }

    void headerClickSelectsNothing()
    {
        const auto grid = shownGrid();
        QVERIFY(grid);
        grid->setRow(3);
        QHeaderView *header = grid->horizontalHeader();

        QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, QPoint(header->sectionPosition(1) + 5, 5));

        QCOMPARE(grid->row(), 3);
        // The count catches a header click that selects a whole column or clears the row.
        QCOMPARE(grid->selectionModel()->selectedRows().size(), 1);
        grid->hide();
    }

    void doubleClickOnACell()
    {
        const auto grid = shownGrid();
        QVERIFY(grid);
        QSignalSpy doubleClicks(grid.get(), &StringGrid::doubleClicked);

        // A double click reaches the widget as a click followed by the double-click event.
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, centreOfRow(*grid, 2));
        QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, centreOfRow(*grid, 2));

        QCOMPARE(doubleClicks.count(), 1);
        QCOMPARE(grid->row(), 2);
        grid->hide();
    }

    void rowHeightAndWidths()
    {
        const auto grid = shownGrid();
        QVERIFY(grid);
        // The default row height holds for the header as well, and the header widget must really
        // have that height.
        QCOMPARE(grid->rowHeight(0), 19);
        QCOMPARE(grid->horizontalHeader()->height(), 19);

        grid->setColWidth(0, 180);
        // A negative width is taken as 0, which hides the column.
        grid->setColWidth(4, -50);

        QCOMPARE(grid->colWidth(0), 180);
        QCOMPARE(grid->colWidth(4), 0);
        grid->hide();
    }

    void tabLeavesTheGrid()
    {
        QWidget window;
        auto *grid = new StringGrid(&window);
        grid->setRows(26);
        grid->setCols(5);
        auto *next = new QPushButton(QStringLiteral("&Add"), &window);
        next->move(0, 200);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        grid->setFocus();
        // Qt's table views by default keep Tab for moving from cell to cell. Here it has to go on
        // to the next widget in the window.
        QTest::keyClick(grid, Qt::Key_Tab);
        QVERIFY(next->hasFocus());
    }
};

QTEST_MAIN(tst_StringGrid)
#include "tst_StringGrid.moc"
