// SPDX-License-Identifier: MIT
// ChangesList: the schedule window's list of changes during the loan.
#pragma once

#include "LoanChanges.h"
#include "NumberFormat.h"

#include <functional>
#include <optional>
#include <vector>

#include <QWidget>

class QCheckBox;
class QPushButton;
class QTableView;
class ChangesModel;

/// A table of the loan's changes, sorted by date, with real column headers (Date, Change,
/// Amount or rate, Applies) for assistive technology, and the commands Add, Edit and Remove.
/// Insert adds, Enter (or a double-click) edits and Delete removes the current row. The two
/// choices below it: lower the payment after a lump sum, keep the payment at a rate change.
/// Each edit raises changesEdited; the window lays the loan out again and hands the effects
/// back with setEffects, so that a change that touches no payment says so in its row.
///
/// Component names: tvChanges, btnAddChange, btnEditChange, btnRemoveChange, chkLowerPayment,
/// chkKeepPayment.
class ChangesList : public QWidget
{
    Q_OBJECT

public:
    ChangesList(const NumberFormat &format, QWidget *parent);
    ~ChangesList() override;

    /// Opens the dialog for a change and returns it, or nothing where the user cancels. The
    /// program shows ChangeDialog modally; tests answer instead.
    using ChangeEditor = std::function<std::optional<LoanChange>(
        QWidget *parent, const LoanChange &change, const std::vector<LoanChange> &others)>;
    static void setChangeEditor(ChangeEditor editor);

    const LoanChanges &changes() const { return m_changes; }
    /// Shows `changes` (sorted by date) without raising changesEdited.
    void setChanges(const LoanChanges &changes);
    /// The schedule's ChangeEffects for the list as changes() holds it.
    void setEffects(const std::vector<ChangeEffect> &effects);
    /// The date a new change starts with (the next payment after today's, say).
    void setNewChangeDate(const CivilDate &date) { m_newDate = date; }

    QTableView *tvChanges;
    QPushButton *btnAddChange;
    QPushButton *btnEditChange;
    QPushButton *btnRemoveChange;
    QCheckBox *chkLowerPayment;
    QCheckBox *chkKeepPayment;

    void btnAddChangeClick();
    void btnEditChangeClick();
    void btnRemoveChangeClick();

Q_SIGNALS:
    void changesEdited();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void commit(LoanChanges changes, int selectIndex);
    int currentIndex() const;
    void updateButtons();

    LoanChanges m_changes;
    NumberFormat m_format;
    ChangesModel *m_model;
    CivilDate m_newDate {2027, 1, 1};
};
