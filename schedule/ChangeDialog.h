// SPDX-License-Identifier: MIT
// ChangeDialog: adds or edits one change during the loan.
#pragma once

#include "LoanChanges.h"

#include <QDialog>

class QComboBox;
class TDateEdit;
class QDialogButtonBox;
class QLabel;
class TFnpNumericEdit;

/// A small modal dialog: the kind of change, its date, and its amount or rate where the kind
/// has one. OK checks the values and says in the dialog what is wrong; Escape cancels.
/// Component names: cmbKind, edtChangeDate, edtChangeAmount, edtChangeRate, lblChangeProblem.
class ChangeDialog : public QDialog
{
    Q_OBJECT

public:
    /// `change` fills the fields; `others` are the loan's other changes (to refuse a second
    /// interest-only date or extra range end).
    ChangeDialog(const LoanChange &change, std::vector<LoanChange> others, QWidget *parent);

    /// The change as the fields hold it, once the dialog was accepted.
    LoanChange change() const { return m_change; }

    QComboBox *cmbKind;
    TDateEdit *edtChangeDate;
    TFnpNumericEdit *edtChangeAmount;
    TFnpNumericEdit *edtChangeRate;
    QLabel *lblChangeProblem;
    QDialogButtonBox *buttons;

    void accept() override;

private:
    void showKind();
    /// Shows what is wrong with the fields, as an alert.
    void tellProblem(const QString &text);

    LoanChange m_change;
    std::vector<LoanChange> m_others;
    QLabel *m_amountCaption = nullptr;
    QLabel *m_rateCaption = nullptr;
    QLabel *m_dateCaption = nullptr;
};
