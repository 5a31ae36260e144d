// SPDX-License-Identifier: MIT
// PayoffByPanel: "pay it off by" a date, with the extra per payment that it needs.
#pragma once

#include "PayoffBy.h"
#include "NumberFormat.h"

#include <QWidget>

class TDateEdit;
class QLabel;
class QPushButton;

/// A date field, the extra per payment that pays the loan off by that date (found to the cent
/// with FindPayoffExtra, with the loan's other changes), and a button that makes it the
/// schedule's extra. Where no extra reaches the date it names the earliest date that one does.
///
/// Component names: edtPayoffBy, lblPayoffExtra, btnUseExtra.
class PayoffByPanel : public QWidget
{
    Q_OBJECT

public:
    PayoffByPanel(const NumberFormat &format, QWidget *parent);

    /// Finds the extra again for this loan, with its changes (its own extra is what the button
    /// would replace). A loan that cannot be laid out shows no extra.
    void setLoan(const LoanTerms &terms);
    /// Shows `date` in the field and finds the extra for it.
    void setDate(const CivilDate &date);
    CivilDate date() const;
    /// The last result, where the loan could be laid out.
    const PayoffExtra &result() const { return m_result; }

    TDateEdit *edtPayoffBy;
    QLabel *lblPayoffExtra;
    QPushButton *btnUseExtra;

Q_SIGNALS:
    /// The user chose to make `extra` the schedule's extra per payment.
    void useExtra(Cents extra);

private:
    void find();

    NumberFormat m_format;
    LoanTerms m_terms;
    PayoffExtra m_result;
    bool m_found = false;
    bool m_haveLoan = false;
};
