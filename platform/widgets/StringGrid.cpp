#include "widgets/StringGrid.h"

#include <QContextMenuEvent>
#include <QHeaderView>
#include <QMouseEvent>
#include <QScrollBar>

#include <algorithm>

StringGrid::StringGrid(QWidget *parent)
    : QTableWidget(parent)
{
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    setShowGrid(true);
    setWordWrap(false);
    // Tab leaves the grid for the next control rather than walking its cells.
    setTabKeyNavigation(false);

    verticalHeader()->hide();
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);

    // The header is the fixed row: it holds text, nothing more. Clicking it must not select a
    // column, and the user does not resize columns.
    horizontalHeader()->setSectionsClickable(false);
    horizontalHeader()->setHighlightSections(false);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    horizontalHeader()->viewport()->installEventFilter(this);

    connect(this, &QAbstractItemView::doubleClicked, this, [this] { Q_EMIT doubleClicked(); });
}

int StringGrid::rows() const
{
    return rowCount() + 1;
}

void StringGrid::setRows(int count)
{
    setRowCount(std::max(count - 1, 0));
    ensureCurrentRow();
}

int StringGrid::cols() const
{
    return columnCount();
}

void StringGrid::setCols(int count)
{
    const int previous = columnCount();
    setColumnCount(std::max(count, 0));
    // Without an item a header section shows its number; the fixed row starts out blank instead.
    for (int col = previous; col < columnCount(); ++col)
        setHorizontalHeaderItem(col, new QTableWidgetItem);
    ensureCurrentRow();
}

bool StringGrid::contains(int col, int row) const
{
    return col >= 0 && col < cols() && row >= 0 && row < rows();
}

QString StringGrid::cell(int col, int row) const
{
    if (!contains(col, row))
        return {};
    const QTableWidgetItem *held = row == 0 ? horizontalHeaderItem(col) : item(row - 1, col);
    return held ? held->text() : QString();
}

void StringGrid::setCell(int col, int row, const QString &text)
{
    if (!contains(col, row))
        return;
    QTableWidgetItem *held = row == 0 ? horizontalHeaderItem(col) : item(row - 1, col);
    if (held) {
        held->setText(text);
    } else if (!text.isEmpty()) {
        // Cells come into being when first given text, so a large empty grid costs nothing.
        if (row == 0)
            setHorizontalHeaderItem(col, new QTableWidgetItem(text));
        else
            setItem(row - 1, col, new QTableWidgetItem(text));
    }
}

QStringList StringGrid::rowCells(int row) const
{
    QStringList cells;
    cells.reserve(cols());
    for (int col = 0; col < cols(); ++col)
        cells.append(cell(col, row));
    return cells;
}

void StringGrid::setRowCells(int row, const QStringList &cells)
{
    for (int col = 0; col < cols(); ++col)
        setCell(col, row, col < cells.size() ? cells.at(col) : QString());
}

int StringGrid::row() const
{
    return std::max(currentRow(), 0) + 1;
}

void StringGrid::setRow(int row)
{
    if (row < 1 || row >= rows() || cols() == 0)
        return;
    setCurrentCell(row - 1, std::max(currentColumn(), 0));
}

int StringGrid::topRow() const
{
    return verticalScrollBar()->value() + 1;
}

void StringGrid::setTopRow(int row)
{
    verticalScrollBar()->setValue(row - 1);
}

int StringGrid::colWidth(int col) const
{
    return columnWidth(col);
}

void StringGrid::setColWidth(int col, int width)
{
    setColumnWidth(col, std::max(width, 0));
}

void StringGrid::setDefaultRowHeight(int height)
{
    verticalHeader()->setMinimumSectionSize(std::min(verticalHeader()->minimumSectionSize(), height));
    verticalHeader()->setDefaultSectionSize(height);
    horizontalHeader()->setFixedHeight(height);
}

void StringGrid::ensureCurrentRow()
{
    // There is always a selected row once the grid has a cell below the fixed row.
    if (currentRow() < 0 && rowCount() > 0 && columnCount() > 0)
        setCurrentCell(0, 0);
}

void StringGrid::changeEvent(QEvent *event)
{
    // Below a style sheet (the main window's splitter has one) the header and its viewport, which
    // the header paints with, no longer inherit the grid's font and fall back to the platform's; the
    // fixed row is written in the cells' font.
    if (event->type() == QEvent::FontChange) {
        horizontalHeader()->setFont(font());
        horizontalHeader()->viewport()->setFont(font());
    }
    QTableWidget::changeEvent(event);
}

void StringGrid::contextMenuEvent(QContextMenuEvent *event)
{
    // Where the window system asks for the menu at the press of the right button, the menu would
    // take the release; it opens at the release instead (buttonReleased).
    if (event->reason() != QContextMenuEvent::Mouse)
        Q_EMIT contextMenuRequested(event->globalPos());
    event->accept();
}

bool StringGrid::eventFilter(QObject *watched, QEvent *event)
{
    // The fixed row is the header's viewport; for the mouse and the menu it is part of the grid.
    if (watched == horizontalHeader()->viewport()) {
        if (event->type() == QEvent::ContextMenu
            && static_cast<QContextMenuEvent *>(event)->reason() == QContextMenuEvent::Mouse)
            return true;
        if (event->type() == QEvent::MouseButtonRelease)
            buttonReleased(static_cast<QMouseEvent *>(event), horizontalHeader()->viewport());
    }
    return QTableWidget::eventFilter(watched, event);
}

void StringGrid::buttonReleased(const QMouseEvent *event, const QWidget *over)
{
    Q_EMIT mouseReleased();
    if (event->button() == Qt::RightButton && over->rect().contains(event->position().toPoint()))
        Q_EMIT contextMenuRequested(event->globalPosition().toPoint());
}

void StringGrid::mousePressEvent(QMouseEvent *event)
{
    // Only the left button moves the selection; the right one opens the context menu for the row
    // that is selected already.
    if (event->button() == Qt::LeftButton)
        QTableWidget::mousePressEvent(event);
    else
        event->accept();
}

void StringGrid::mouseDoubleClickEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        QTableWidget::mouseDoubleClickEvent(event);
    else
        event->accept();
}

void StringGrid::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        QTableWidget::mouseReleaseEvent(event);
    else
        event->accept();
    buttonReleased(event, viewport());
}

QItemSelectionModel::SelectionFlags StringGrid::selectionCommand(const QModelIndex &index,
                                                                 const QEvent *event) const
{
    // A Ctrl-click on the selected row would leave no row highlighted; it reselects it instead.
    const QItemSelectionModel::SelectionFlags command = QTableWidget::selectionCommand(index, event);
    if (command.testFlag(QItemSelectionModel::Deselect) || command.testFlag(QItemSelectionModel::Toggle))
        return QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows;
    return command;
}
