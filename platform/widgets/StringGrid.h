#pragma once

#include <QStringList>
#include <QTableWidget>

// A grid of text cells addressed as (column, row). Row 0 is the fixed header row, shown as the
// horizontal header so that it never scrolls; rows 1 and below are the table's rows. Whole rows are
// selected, one at a time, and cells are not edited in place. A cell that was never written, and
// any cell outside the grid, reads as empty text. Instances that are never shown work as plain
// cell stores.
class StringGrid : public QTableWidget {
    Q_OBJECT

public:
    explicit StringGrid(QWidget *parent = nullptr);

    int rows() const; // the fixed row 0 included, so never below 1
    void setRows(int count);
    int cols() const;
    void setCols(int count);

    QString cell(int col, int row) const;
    void setCell(int col, int row, const QString &text); // ignored outside the grid
    QStringList rowCells(int row) const;                 // one item per column, in column order
    void setRowCells(int row, const QStringList &cells); // by position; a missing item clears its cell

    // Scrolling follows the grid's size, so the two setters scroll only a grid that is shown or
    // being shown (from its window's show handler on).
    int row() const;        // the selected row, 1 .. rows() - 1
    void setRow(int row);   // selects it and scrolls it into view; ignored outside 1 .. rows() - 1
    int topRow() const;     // the first visible row below the fixed one
    void setTopRow(int row); // held within the rows that can come first

    int colWidth(int col) const;
    void setColWidth(int col, int width); // zero or less gives the column no width
    void setDefaultRowHeight(int height); // the fixed row's height too

Q_SIGNALS:
    // Any mouse button released over the grid, the fixed row included, after the selection moved.
    void mouseReleased();
    // The grid's context menu is asked for at this place on the screen: when the right button is
    // released over the grid (the fixed row included, and after mouseReleased), or by the menu key.
    void contextMenuRequested(const QPoint &globalPos);
    void doubleClicked(); // a left double click on a cell

protected:
    void changeEvent(QEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex &index,
                                                         const QEvent *event) const override;

private:
    bool contains(int col, int row) const;
    void ensureCurrentRow();
    void buttonReleased(const QMouseEvent *event, const QWidget *over);
};
