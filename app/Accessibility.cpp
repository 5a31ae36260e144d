// SPDX-License-Identifier: MIT
// The main window without a mouse and through a screen reader: names, descriptions, F6 into the
// loan grid and back, and the disclaimer from the keyboard.
#include "Main.h"

#include "AccessibleParts.h"
#include "Application.h"
#include "ExceptionGuard.h"
#include "ExplorerButton.h"
#include "FnpNumericEdit.h"
#include "LoanGrid.h"
#include "Nstatln.h"
#include "RadioGroup.h"
#include "StringAlignGrid.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QAction>
#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QMenu>
#include <QShortcut>

namespace {

// A label that works as a button, such as the toolbar's title, which opens the about box: a
// link to assistive technology, whose action raises the label's linkActivated() once the caller
// has its answer.
class CommandLabelAccessible : public LabelLinkAccessible
{
public:
    using LabelLinkAccessible::LabelLinkAccessible;

protected:
    void queuePress() override
    {
        QLabel *l = label();
        QMetaObject::invokeMethod(
            l, [l] { emit l->linkActivated(QString()); }, Qt::QueuedConnection);
    }
};

constexpr const char *kCommandLabel = "ratemeshCommandLabel";

QAccessibleInterface *mainWindowFactory(const QString &, QObject *object)
{
    auto *label = qobject_cast<QLabel *>(object);
    if (label && label->property(kCommandLabel).toBool())
        return new CommandLabelAccessible(label);
    // The status line is where a screen reader looks for the program's status.
    if (auto *status = qobject_cast<TNStatusLine *>(object))
        return new QAccessibleWidget(status, QAccessible::StatusBar);
    return nullptr;
}

QString gridDescription(int mode)
{
    switch (mode) {
    case 0:
        return TfrmMain::tr("Monthly payments for loan amounts and interest rates");
    case 1:
        return TfrmMain::tr("Loan amounts for monthly payments and interest rates");
    case 2:
        return TfrmMain::tr("Interest rates for loan amounts and monthly payments");
    default:
        return {};
    }
}

} // namespace

void TfrmMain::setUpKeyboardAndNames()
{
    static const bool factoryInstalled = [] {
        QAccessible::installFactory(mainWindowFactory);
        return true;
    }();
    (void)factoryInstalled;

    // The window tells its activation as the window system has it (WindowAccessible).
    MarkWindowAccessible(this, QAccessible::Window);

    // The bands and panels.
    Panel2->setAccessibleName(tr("Toolbar"));
    Panel1->setAccessibleName(tr("Loan inputs"));
    pnlDisclaim->setAccessibleName(tr("Disclaimer"));
    Panel3->setAccessibleName(tr("Notice"));
    NStatusLine1->setAccessibleName(tr("Status line"));
    // Panels group controls; a bare frame would read as a window inside the window.
    MarkWidgetRole(Panel2, QAccessible::ToolBar);
    for (QFrame *panel : {Panel1, pnlDisclaim, Panel3})
        MarkWidgetRole(panel, QAccessible::Grouping);

    // The title opens the about box; it is told as a link that does so.
    lblTitle->setProperty(kCommandLabel, true);
    DropEarlyAccessibleInterface(lblTitle, QAccessible::Link);
    DropEarlyAccessibleInterface(NStatusLine1, QAccessible::StatusBar);
    lblTitle->setAccessibleDescription(tr("Opens the about box"));
    connect(lblTitle, &QLabel::linkActivated, this, [this] {
        if (lblTitle->isEnabled())
            RunGuarded(lblTitle, [this] { mnuHelpAboutClick(lblTitle); });
    });

    // The toolbar buttons show only pictures: their hints name and describe them.
    for (TExplorerButton *b : {btnPrint, btnDisclaim, btnHelp, btnExit})
        b->setAccessibleDescription(b->toolTip());
    btnAgree->setAccessibleName(btnAgree->text().trimmed());
    btnAgree->setAccessibleDescription(btnAgree->toolTip());
    // Tab and the disclaimer's own showing reach the agree button; Enter or Space press it.
    btnAgree->setFocusPolicy(Qt::TabFocus);

    // Each field keeps one name whatever its caption in the mode ("Rate" or "Rate:"), and the
    // payment is not spelled out as the letters of "PMT:". Groups are named by the labels
    // above them (their buddies); the descriptions say what each holds.
    edtLoan->setAccessibleName(tr("Loan"));
    edtTerm->setAccessibleName(tr("Years"));
    edtInterest->setAccessibleName(tr("Rate"));
    edtPayment->setAccessibleName(tr("Monthly payment"));
    edtLoan->setAccessibleDescription(tr("Loan amount"));
    edtTerm->setAccessibleDescription(tr("Term of the loan in years, 1 to 999"));
    edtInterest->setAccessibleDescription(tr("Annual interest rate in percent"));
    edtPayment->setAccessibleDescription(tr("Monthly payment"));
    rgCalculate->setAccessibleDescription(tr("What the loan grid computes"));
    rgLoan->setAccessibleName(tr("Increment Loan Amounts By:"));
    rgLoan->setAccessibleDescription(tr("Step between the grid's loan amounts"));
    rgInterest->setAccessibleName(tr("Increment Interest Rates By:"));
    rgInterest->setAccessibleDescription(tr("Step between the grid's interest rates"));
    rgPayments->setAccessibleName(tr("Increment Payments By:"));
    rgPayments->setAccessibleDescription(tr("Step between the grid's payments"));

    // The grid: what it shows, and which cell is the user's own loan besides the yellow cross.
    grdLS->setAccessibleName(tr("Loan grid"));
    grdLS->setCellDescription(LoanGrid::CentreCol, LoanGrid::CentreRow,
                              tr("Your loan, from the values you entered"));
    describeGrid();
    connect(rgCalculate, &TRadioGroup::itemClicked, this, &TfrmMain::describeGrid);

    // Help > Disclaimer shows the panel without the toolbar's button.
    mnuHelpDisclaim = new QAction(tr("&Disclaimer"), Help1);
    mnuHelpDisclaim->setObjectName(QStringLiteral("mnuHelpDisclaim"));
    Help1->insertAction(N6, mnuHelpDisclaim);
    connect(mnuHelpDisclaim, &QAction::triggered, this, [this] {
        RunGuarded(mnuHelpDisclaim, [this] { mnuHelpDisclaimClick(mnuHelpDisclaim); });
    });

    // F6 and Shift+F6 move between the input panel and the grid, as in many programs; Escape
    // leaves the grid too.
    for (const QKeySequence &key :
         {QKeySequence(Qt::Key_F6), QKeySequence(Qt::SHIFT | Qt::Key_F6)}) {
        auto *shortcut = new QShortcut(key, this);
        shortcut->setContext(Qt::WindowShortcut);
        connect(shortcut, &QShortcut::activated, this, &TfrmMain::switchPanelAndGrid);
    }
    auto *help = new QShortcut(QKeySequence(Qt::Key_F1), this);
    help->setContext(Qt::WindowShortcut);
    connect(help, &QShortcut::activated, this,
            [this] { RunGuarded(this, [this] { helpForFocus(); }); });
    auto *escape = new QShortcut(QKeySequence(Qt::Key_Escape), grdLS);
    escape->setContext(Qt::WidgetShortcut);
    connect(escape, &QShortcut::activated, this, &TfrmMain::leaveGrid);
}

void TfrmMain::describeGrid()
{
    grdLS->setAccessibleDescription(gridDescription(int(FCalcMode)));
}

void TfrmMain::switchPanelAndGrid()
{
    if (grdLS->hasFocus()) {
        leaveGrid();
        return;
    }
    // The grid is locked while the disclaimer shows.
    if (!grdLS->isEnabled() || !grdLS->isVisible())
        return;
    QWidget *focus = QApplication::focusWidget();
    if (focus && focus->window() == this && Panel1->isAncestorOf(focus))
        m_focusBeforeGrid = focus;
    // Leaving a field this way is an exit like any other: the grid then shows its table.
    RunGuarded(grdLS, [this] { grdLS->setFocus(Qt::ShortcutFocusReason); });
}

void TfrmMain::leaveGrid()
{
    if (!grdLS->hasFocus())
        return;
    QWidget *back = m_focusBeforeGrid;
    if (!back || !back->isVisible() || !back->isEnabled())
        back = firstField();
    back->setFocus(Qt::ShortcutFocusReason);
}

QWidget *TfrmMain::firstField() const
{
    return field(CalcModeOf(FCalcMode).focus);
}

bool TfrmMain::focusNextPrevChild(bool next)
{
    // Only what the user can see takes the focus: while the disclaimer covers the input panel,
    // its button is the one stop.
    if (pnlDisclaim->isVisible()) {
        btnAgree->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
        return true;
    }
    return QMainWindow::focusNextPrevChild(next);
}
