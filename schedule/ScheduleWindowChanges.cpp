// SPDX-License-Identifier: MIT
// TfrmSchedule: the changes during the loan and "pay off by", below the summary.
#include "ScheduleWindow.h"

#include "ChangesList.h"
#include "DateEdit.h"
#include "ExceptionGuard.h"
#include "FnpNumericEdit.h"
#include "PayoffByPanel.h"

#include <QFontMetrics>
#include <QFrame>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QTableView>
#include <QVBoxLayout>

void TfrmSchedule::createChanges(QBoxLayout *layout)
{
    auto *box = new QFrame(this);
    box->setObjectName(QStringLiteral("pnlChangesBox"));
    box->setFrameStyle(QFrame::StyledPanel | QFrame::Raised);
    auto *column = new QVBoxLayout(box);
    column->setContentsMargins(8, 4, 8, 4);
    column->setSpacing(4);

    auto *top = new QHBoxLayout;
    auto *caption = new QLabel(tr("Chan&ges during the loan:"), box);
    caption->setObjectName(QStringLiteral("lblChangesCaption"));
    lstChanges = new ChangesList(m_format, box);
    caption->setBuddy(lstChanges->tvChanges);
    pnlPayoffBy = new PayoffByPanel(m_format, box);
    top->addWidget(caption);
    top->addStretch(1);
    top->addWidget(pnlPayoffBy, 3);
    column->addLayout(top);
    column->addWidget(lstChanges);
    // Room for a few changes; the list scrolls beyond them, and the schedule keeps the rest.
    const int row = QFontMetrics(lstChanges->tvChanges->font()).height() + 8;
    lstChanges->tvChanges->setMinimumHeight(
        row * 2 + lstChanges->tvChanges->horizontalHeader()->sizeHint().height());
    lstChanges->tvChanges->setMaximumHeight(
        row * 4 + lstChanges->tvChanges->horizontalHeader()->sizeHint().height());
    layout->addWidget(box);

    lstChanges->setChanges(m_inputs.Changes);
    pnlPayoffBy->setDate(m_document->Result.Totals.Payoff);
    connect(lstChanges, &ChangesList::changesEdited, this,
            [this] { RunGuarded(lstChanges, [this] { Recalculate(); }); });
    // A pay-off date that is no date is told as the window's other refusals are, as an alert.
    connect(pnlPayoffBy->edtPayoffBy, &TDateEdit::dateRefused, this, &TfrmSchedule::tellRefusal);
    connect(pnlPayoffBy, &PayoffByPanel::useExtra, this,
            [this](Cents extra) { RunGuarded(pnlPayoffBy, [this, extra] { useExtra(extra); }); });
}

void TfrmSchedule::showChanges()
{
    const ScheduleDocument &d = *m_document;
    lstChanges->setEffects(d.Result.ChangeEffects);
    lstChanges->setNewChangeDate(d.Inputs.FirstPayment);
    pnlPayoffBy->setLoan(d.Inputs);
}

void TfrmSchedule::useExtra(Cents extra)
{
    // The field's new text lays the loan out; the same amount again changes nothing.
    edtExtra->setValue(static_cast<double>(extra) / 100.0);
    if (!fieldsShowTheLoan())
        Recalculate();
}
