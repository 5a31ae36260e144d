// SPDX-License-Identifier: MIT
// TScheduleCommand: the main window's loan schedule commands, which open a schedule window for
// the loan of one cell of the grid.
#pragma once

#include "NumberFormat.h"
#include "SpreadTable.h"

#include <optional>

#include <QPoint>

class QAction;
class QContextMenuEvent;
class QObject;
class QWidget;
class TStringAlignGrid;
class TfrmSchedule;

/// What the double-click on a cell, the pop-up menu's and the File menu's "Loan Schedule..."
/// need to know of the main window's table, and the opening of a schedule window. The two menu
/// items are enabled while there is a completed table (the pop-up's only over a cell that holds
/// a loan).
class TScheduleCommand
{
public:
    TScheduleCommand(TStringAlignGrid *grid, QAction *fileItem, QAction *popupItem);

    /// The table of `inputs` was computed to its end: its cells have loans.
    void tableCompleted(const SpreadInputs &inputs);
    /// The table was emptied or shows the sample: no cell has a loan.
    void tableCleared();
    /// The pop-up menu opens from `watched`: the loan of the cell under the pointer; from the
    /// keyboard the cell under the grid's keyboard cursor, or the centre's where the grid has
    /// none (the menu opened from another control). A heading has no loan.
    void popupAt(QObject *watched, const QContextMenuEvent &event);
    QPoint popupCell() const { return m_popupCell; }

    /// Opens the schedule of inner cell (col, row) of the last completed table in a window of
    /// its own, owned by `owner`; nothing for a header cell or before a table is complete. A
    /// cell whose loan has no schedule is explained in a message. Returns the new window, or
    /// null.
    TfrmSchedule *open(int col, int row, const NumberFormat &format, QWidget *owner);

private:
    TStringAlignGrid *m_grid;
    QAction *m_fileItem;
    QAction *m_popupItem;
    std::optional<SpreadInputs> m_completedTable;
    QPoint m_popupCell;
};
