// SPDX-License-Identifier: MIT
// The loan schedule commands of the main window: the double-click on a cell, the pop-up menu's
// and the File menu's "Loan Schedule...", each opening a schedule window of its own.
#include "Main.h"

#include "Errors.h"
#include "InfoMessage.h"
#include "LoanGrid.h"
#include "LoanSchedule.h"
#include "ScheduleWindow.h"
#include "StringAlignGrid.h"

#include <cmath>
#include <stdexcept>

#include <QAction>
#include <QContextMenuEvent>

namespace {

bool isInnerCell(int col, int row)
{
    return col >= 1 && col < LoanGrid::ColCount && row >= 1 && row < LoanGrid::RowCount;
}

} // namespace

void TfrmMain::scheduleTableCompleted(const SpreadInputs &inputs)
{
    m_completedTable = inputs;
    mnuFileSchedule->setEnabled(true);
    mnuPopSchedule->setEnabled(true);
}

void TfrmMain::scheduleTableCleared()
{
    m_completedTable.reset();
    mnuFileSchedule->setEnabled(false);
    mnuPopSchedule->setEnabled(false);
}

TfrmSchedule *TfrmMain::openSchedule(int col, int row)
{
    if (!m_completedTable || !isInnerCell(col, row))
        return nullptr;
    ScheduleInputs loan;
    try {
        const CellLoan cell = LoanAtCell(*m_completedTable, col, row);
        loan.Amount = CentsFromValue(cell.Loan.value());
        loan.Rate = NanoPercentFromValue(cell.Rate.value());
        loan.Payment = CentsFromValue(cell.Payment.value());
        if (cell.Years != std::floor(cell.Years) || cell.Years < 1 || cell.Years > 999)
            throw std::invalid_argument("term");
        loan.Years = int(cell.Years);
        loan.Extra = 0;
        loan.FirstPayment = TfrmSchedule::defaultFirstPayment();
        auto *window = new TfrmSchedule(loan, m_numberFormat, this);
        window->show();
        window->raise();
        window->activateWindow();
        return window;
    } catch (const std::invalid_argument &) {
        // A cell of the grid may hold a loan that no payment plan exists for: a payment or an
        // amount of zero or less.
        ShowInfoMessage(QStringLiteral("This loan has no schedule: it needs an amount and a "
                                       "payment above zero and a term of 1 to 999 years."));
    } catch (const EMathError &) {
        ShowInfoMessage(QStringLiteral("The schedule of this loan cannot be calculated: its "
                                       "amounts are too large."));
    }
    return nullptr;
}

void TfrmMain::grdLSDblClick(int col, int row)
{
    openSchedule(col, row);
}

void TfrmMain::mnuFileScheduleClick(QObject *)
{
    openSchedule(LoanGrid::CentreCol, LoanGrid::CentreRow);
}

void TfrmMain::mnuPopScheduleClick(QObject *)
{
    openSchedule(m_popupCell.x(), m_popupCell.y());
}

void TfrmMain::schedulePopupAt(QObject *watched, const QContextMenuEvent &event)
{
    // The loan of the cell under the pointer; from the keyboard the cell under the grid's
    // keyboard cursor, or the centre's where the grid has none (the menu opened from another
    // control). A heading has no loan.
    m_popupCell = QPoint(LoanGrid::CentreCol, LoanGrid::CentreRow);
    if (watched == grdLS->viewport()) {
        if (event.reason() == QContextMenuEvent::Keyboard) {
            const QPoint cursor = grdLS->keyboardCell();
            if (isInnerCell(cursor.x(), cursor.y()))
                m_popupCell = cursor;
        } else {
            const QModelIndex cell = grdLS->indexAt(event.pos());
            m_popupCell = cell.isValid() ? QPoint(cell.column(), cell.row()) : QPoint(-1, -1);
        }
    }
    mnuPopSchedule->setEnabled(m_completedTable && isInnerCell(m_popupCell.x(), m_popupCell.y()));
}
