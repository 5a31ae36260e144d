// SPDX-License-Identifier: MIT
// TfrmRefinance: "what if I refinance on a date", for the loan of a schedule window.
#pragma once

#include "DateFormat.h"
#include "LoanSchedule.h"
#include "NumberFormat.h"
#include "Refinance.h"

#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <QWidget>

class QGridLayout;
class QLabel;
class QPushButton;
class TDateEdit;
class TFnpNumericEdit;

/// A window of its own for one loan, opened from its schedule window (File > Refinance): the
/// day of refinancing, the new rate, term and fees, and what that does (Refinance): the balance
/// then, the payments made, the current and the new payment, the monthly saving, the break-even
/// month and the lifetime saving, exact to the cent. Every edit works the figures out again;
/// terms that cannot be refinanced leave the figures empty and the notice says why (as an alert
/// once the user leaves the field). Copy (tab-separated plain figures and an HTML table), Help
/// (F1) and Close (Escape).
///
/// Names follow the schedule window's: edt fields with their lbl...Caption labels, the
/// figures lbl<RefinanceSummaryItem::Name> in pnlResults, lblNotice, btn buttons. Each figure is
/// heard as "caption: value".
class TfrmRefinance : public QWidget
{
    Q_OBJECT

public:
    /// `loan` is the loan as its schedule window lays it out; the fields start with today, its
    /// rate and term, and no fees.
    TfrmRefinance(const ScheduleInputs &loan, const NumberFormat &format, const DateFormat &dates,
                  QWidget *parent);

    const ScheduleInputs &loan() const { return m_loan; }
    /// The refinancing the window shows; nothing while the terms are refused.
    const std::optional<Refinancing> &refinancing() const { return m_refinancing; }
    /// The figure of item `name` ("Balance", "BreakEven"), as shown.
    QLabel *figure(const std::string &name) const;

    QLabel *lblLoan;
    TDateEdit *edtDate;
    TFnpNumericEdit *edtRate;
    TFnpNumericEdit *edtYears;
    TFnpNumericEdit *edtFees;
    QLabel *lblNotice;
    QPushButton *btnCopy;
    QPushButton *btnHelp;
    QPushButton *btnClose;

    /// Works the figures out from the fields; `tell` alerts assistive technology to a refusal.
    void Recalculate(bool tell = false);
    void btnCopyClick();
    void btnHelpClick();
    void btnCloseClick();

private:
    void createComponents();
    void showFigures();
    void refuse(const QString &reason, bool tell);
    void reserveWidths();
    /// Lays the fields and the figures out `columns` pairs to a row.
    void arrange(int columns);
    void placeOnScreen();
    RefinanceTerms terms() const;

    ScheduleInputs m_loan;
    NumberFormat m_format;
    DateFormat m_dates;
    std::optional<Refinancing> m_refinancing;
    /// Each figure by its name: the label of its caption, its value, and the caption's words.
    struct Figure
    {
        QLabel *caption;
        QLabel *value;
        QString words;
    };
    std::map<std::string, Figure> m_figures;
    /// The captions and what they caption, in reading order, of the fields and the figures.
    std::vector<std::pair<QWidget *, QWidget *>> m_fieldPairs;
    std::vector<std::pair<QWidget *, QWidget *>> m_figurePairs;
    QGridLayout *m_fieldGrid = nullptr;
    QGridLayout *m_figureGrid = nullptr;
};
