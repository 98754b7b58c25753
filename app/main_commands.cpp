// The list commands: add, edit and delete an event.

#include "app/main.h"

#include "app/util.h"
#include "core/Clock.h"
#include "core/DateFormat.h"
#include "dialogs/edit.h"
#include "sortgrid/Sortgrid.h"
#include "widgets/DateField.h"
#include "widgets/MessageDialog.h"
#include "widgets/StringGrid.h"
#include "widgets/TimeField.h"

#include <QAction>
#include <QLineEdit>
#include <QScopeGuard>

namespace {

// Cycling would move the selection away from the row a dialog works on, so it stays off while the
// dialog is open; the returned guard puts the check mark back on every way out, errors included.
[[nodiscard]] auto suspendCycling(QAction *cycleItem, bool &savedCycle)
{
    savedCycle = cycleItem->isChecked();
    cycleItem->setChecked(false);
    return qScopeGuard([cycleItem, &savedCycle] { cycleItem->setChecked(savedCycle); });
}

// The three cells of an event that the editor fills: description, date text and time text.
void copyEditorIntoRow(const TfrmEdit &editor, StringGrid *grid, int row)
{
    grid->setCell(EventColumn::Description, row, editor.edName->text());
    grid->setCell(EventColumn::Date, row, editor.edDate->text());
    grid->setCell(EventColumn::Time, row, editor.edTime->asString());
}

} // namespace

void TfrmMain::btAddClick()
{
    const int row = findFirstBlankRow();
    if (row < 0) {
        errorBox(QStringLiteral("Maximum number of rows reached"));
        return;
    }
    bool added = false;
    {
        const auto cycling = suspendCycling(Cyclethroughevents1, savedCycle);
        TfrmEdit editor(this);
        editor.edDate->setText(DateToStr(Now()));
        editor.edTime->setAsDateTime(Now());
        if (editor.exec() == QDialog::Accepted) {
            copyEditorIntoRow(editor, grid, row);
            grid->setCell(EventColumn::Day, row,
                          FormatDateTime(QStringLiteral("ddd"), StrToDate(editor.edDate->text())));
            sortGrid(grid, 1, row, EventColumn::Description, false);
            added = true;
        }
    }
    if (added)
        writeGrid();
}

void TfrmMain::btEditClick()
{
    if (grid->cell(EventColumn::Description, grid->row()).isEmpty()) {
        errorBox(QStringLiteral("Nothing to edit"));
        return;
    }
    {
        const auto cycling = suspendCycling(Cyclethroughevents1, savedCycle);
        {
            TfrmEdit editor(this);
            const int row = grid->row();
            editor.edName->setText(grid->cell(EventColumn::Description, row));
            editor.edDate->setDate(StrToDate(grid->cell(EventColumn::Date, row)));
            editor.edTime->setAsString(grid->cell(EventColumn::Time, row));
            if (editor.exec() == QDialog::Accepted) {
                // The refresh ran during the dialog; the selection is read again all the same.
                copyEditorIntoRow(editor, grid, grid->row());
            }
        }
        sortGrid(grid, 1, lastEventRow(), EventColumn::Description, false);
    }
    writeGrid();
}

void TfrmMain::btDeleteClick()
{
    if (grid->cell(EventColumn::Description, grid->row()).isEmpty()) {
        errorBox(QStringLiteral("Nothing to delete"));
        return;
    }
    const auto cycling = suspendCycling(Cyclethroughevents1, savedCycle);
    const QString question = QStringLiteral("Really delete ")
        + grid->cell(EventColumn::Description, grid->row()) + QStringLiteral("?");
    if (MessageDlg(question, MessageType::Confirmation, QMessageBox::Yes | QMessageBox::No) != QMessageBox::Yes)
        return;
    const int lastRow = grid->rows() - 1;
    for (int row = grid->row(); row < lastRow; ++row)
        grid->setRowCells(row, grid->rowCells(row + 1));
    grid->setRowCells(lastRow, {});
}
