// SPDX-License-Identifier: MIT
// PaymentPlansPanel: the schedule window's terms as lenders write them (how often the loan is
// paid, how its interest compounds, the day the money is paid out) and the payment plans of the
// loan side by side.
#pragma once

#include "LoanTerms.h"
#include "ScheduleText.h"

#include <optional>
#include <vector>

#include <QFrame>

class QComboBox;
class QLabel;
class QTableWidget;
class TDateEdit;

/// The panel "pnlTerms": "Pay:" (cboFrequency), "Interest compounded:" (cboCompounding) and
/// "Loan date:" (edtLoanDate), then the plans side by side (tblPlans) with the words that say
/// why the accelerated plans save. Choosing a row (Enter, a double-click) makes its plan the
/// schedule's. Every text comes from ScheduleText.h.
class PaymentPlansPanel : public QFrame
{
    Q_OBJECT

public:
    explicit PaymentPlansPanel(QWidget *parent);

    /// Shows the terms of `document` and, where `plans` is given, the plans side by side.
    /// Raises no signal.
    void showTerms(const ScheduleDocument &document, const std::vector<PlanComparison> *plans);

    PaymentFrequency frequency() const;
    InterestCompounding compounding() const;
    /// The loan date the user gave; nothing while the field shows the default one.
    std::optional<CivilDate> loanDate() const { return m_loanDate; }

    QComboBox *cboFrequency;
    QComboBox *cboCompounding;
    TDateEdit *edtLoanDate;
    QTableWidget *tblPlans;
    QLabel *lblPlansExplanation;

Q_SIGNALS:
    /// The user changed a term, or chose a plan's row.
    void termsChanged();
    /// The loan date's text was no date.
    void dateRefused(const QString &reason);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void choosePlan(int row);

    std::optional<CivilDate> m_loanDate;
    bool m_showing = false;
};
