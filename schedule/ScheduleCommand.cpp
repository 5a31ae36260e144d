// SPDX-License-Identifier: MIT
// TScheduleCommand: the main window's loan schedule commands.
#include "ScheduleCommand.h"

#include "Errors.h"
#include "InfoMessage.h"
#include "LoanGrid.h"
#include "LoanSchedule.h"
#include "ScheduleText.h"
#include "ScheduleWindow.h"
#include "StringAlignGrid.h"

#include <stdexcept>

#include <QAction>
#include <QContextMenuEvent>

namespace {

bool isInnerCell(int col, int row)
{
    return col >= 1 && col < LoanGrid::ColCount && row >= 1 && row < LoanGrid::RowCount;
}

} // namespace

TScheduleCommand::TScheduleCommand(TStringAlignGrid *grid, QAction *fileItem, QAction *popupItem)
    : m_grid(grid)
    , m_fileItem(fileItem)
    , m_popupItem(popupItem)
{ }

void TScheduleCommand::tableCompleted(const SpreadInputs &inputs)
{
    m_completedTable = inputs;
    m_fileItem->setEnabled(true);
    m_popupItem->setEnabled(true);
}

void TScheduleCommand::tableCleared()
{
    m_completedTable.reset();
    m_fileItem->setEnabled(false);
    m_popupItem->setEnabled(false);
}

void TScheduleCommand::popupAt(QObject *watched, const QContextMenuEvent &event)
{
    m_popupCell = QPoint(LoanGrid::CentreCol, LoanGrid::CentreRow);
    if (watched == m_grid->viewport()) {
        if (event.reason() == QContextMenuEvent::Keyboard) {
            const QPoint cursor = m_grid->keyboardCell();
            if (isInnerCell(cursor.x(), cursor.y()))
                m_popupCell = cursor;
        } else {
            const QModelIndex cell = m_grid->indexAt(event.pos());
            m_popupCell = cell.isValid() ? QPoint(cell.column(), cell.row()) : QPoint(-1, -1);
        }
    }
    m_popupItem->setEnabled(m_completedTable && isInnerCell(m_popupCell.x(), m_popupCell.y()));
}

TfrmSchedule *TScheduleCommand::open(int col, int row, const NumberFormat &format, QWidget *owner)
{
    if (!m_completedTable || !isInnerCell(col, row))
        return nullptr;
    try {
        const CellLoan cell = LoanAtCell(*m_completedTable, col, row);
        const ScheduleInputs loan
            = ScheduleInputsOfLoan(cell.Loan.value(), cell.Rate.value(), cell.Years,
                                   cell.Payment.value(), DefaultFirstPayment(LocalToday()));
        auto *window = new TfrmSchedule(loan, format, owner);
        window->show();
        window->raise();
        window->activateWindow();
        return window;
    } catch (const std::invalid_argument &) {
        // A cell of the grid may hold a loan that no payment plan exists for: a payment or an
        // amount of zero or less.
        ShowInfoMessage(QString::fromStdString(ScheduleNoScheduleMessage()));
    } catch (const EMathError &) {
        ShowInfoMessage(QString::fromStdString(ScheduleOverflowMessage()));
    }
    return nullptr;
}
