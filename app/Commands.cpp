// SPDX-License-Identifier: MIT
// The main window's commands: disclaimer, about, exit, help, internet and printer setup.
#include "Main.h"

#include "About.h"
#include "ExplorerButton.h"
#include "FnpNumericEdit.h"
#include "HelpViewer.h"
#include "PrintCommand.h"
#include "QuickReport.h"
#include "RadioGroup.h"
#include "Resources.h"
#include "StringAlignGrid.h"
#include "UrlLabel.h"

#include <memory>

#include <QApplication>
#include <QDialogButtonBox>
#include <QFrame>
#include <QLabel>
#include <QPrintDialog>
#include <QPushButton>

void TfrmMain::mnuHelpDisclaimClick(QObject *)
{
    // Taken first: locking the grid would move the focus on from it by itself.
    QWidget *focus = QApplication::focusWidget();
    if (focus == grdLS)
        focus = m_focusBeforeGrid;
    pnlDisclaim->show();
    pnlDisclaim->raise();
    // Only the notice's own button stays live on the window; menus and fields keep working.
    grdLS->setEnabled(false);
    btnExit->setEnabled(false);
    btnHelp->setEnabled(false);
    btnPrint->setEnabled(false);
    btnDisclaim->setEnabled(false);
    lblTitle->setEnabled(false);
    // The notice is read and agreed to from the keyboard too: the focus goes to its button,
    // and comes back where it was when the user agrees. The notice stands over the panel as a
    // dialog would: a field keeps its input meanwhile, so the move is neither leaving nor
    // entering it (nothing is computed, as the panel's showing never computed anything).
    if (focus && focus->window() == this && !pnlDisclaim->isAncestorOf(focus))
        m_focusBeforeDisclaimer = focus;
    btnAgree->setFocus(qobject_cast<TFnpNumericEdit *>(focus) ? Qt::ActiveWindowFocusReason
                                                              : Qt::OtherFocusReason);
}

void TfrmMain::btnAgreeClick(QObject *)
{
    QWidget *back = m_focusBeforeDisclaimer;
    Qt::FocusReason reason = Qt::ActiveWindowFocusReason;
    if (!back || !back->isVisible() || !back->isEnabled()) {
        back = firstField();
        reason = Qt::OtherFocusReason;
    }
    if (!qobject_cast<TFnpNumericEdit *>(back))
        reason = Qt::OtherFocusReason;
    // Before the panel hides: hiding the focused button would send the focus on by itself.
    if (btnAgree->hasFocus() || !QApplication::focusWidget())
        back->setFocus(reason);
    pnlDisclaim->hide();
    grdLS->setEnabled(true);
    btnExit->setEnabled(true);
    btnHelp->setEnabled(true);
    // Print preview needs a table; before the first one it stays as it started, disabled.
    if (GridCalculated == 1)
        btnPrint->setEnabled(true);
    btnDisclaim->setEnabled(true);
    lblTitle->setEnabled(true);
}

void TfrmMain::mnuHelpAboutClick(QObject *)
{
    // Whatever the last command changed is drawn before the modal box freezes the window.
    repaint();
    // A fresh box for each showing, freed when it closes, also if showing it fails.
    const auto box = std::make_unique<TAboutBox>(this);
    box->exec();
}

void TfrmMain::mnuFileExitClick(QObject *)
{
    // Nothing is kept between runs, so there is nothing to ask about.
    close();
}

void TfrmMain::mnuHelpContentsClick(QObject *)
{
    HelpViewer::forWindow(this, RatemeshResources::helpRoot())->showContents();
}

void TfrmMain::helpForFocus()
{
    // The page on the part of the window the user is in.
    const QWidget *focus = QApplication::focusWidget();
    const char *page = HelpViewer::ContentsPage;
    if (focus == grdLS)
        page = "grid.html";
    else if (focus && (focus == rgCalculate || rgCalculate->isAncestorOf(focus)))
        page = "modes.html";
    else if (focus && (rgLoan->isAncestorOf(focus) || rgInterest->isAncestorOf(focus)
                       || rgPayments->isAncestorOf(focus)))
        page = "increments.html";
    else if (qobject_cast<const TFnpNumericEdit *>(focus))
        page = "fields.html";
    HelpViewer::forWindow(this, RatemeshResources::helpRoot())->showPage(QString::fromLatin1(page));
}

void TfrmMain::mnuHelpSearchClick(QObject *)
{
    HelpViewer::forWindow(this, RatemeshResources::helpRoot())->showSearch(QString());
}

void TfrmMain::mnuHelpHowClick(QObject *)
{
    HelpViewer::forWindow(this, RatemeshResources::helpRoot())->showHowToUse();
}

void TfrmMain::mnuInternetWebHomeClick(QObject *)
{
    createHiddenLinks();
    UrlMillbranch->Click();
}

void TfrmMain::mnuInternetWebSuggestClick(QObject *)
{
    createHiddenLinks();
    UrlSuggest->Click();
}

void TfrmMain::mnuInternetEmailSupportClick(QObject *)
{
    createHiddenLinks();
    UrlEmailSupport->Click();
}

void TfrmMain::mnuInternetEmailSuggestClick(QObject *)
{
    createHiddenLinks();
    UrlEmailSuggest->Click();
}

void TfrmMain::mnuFilePrinterSetupClick(QObject *)
{
    QPrinter &printer = CurrentPrinter();
    // Without a printer the dialog shows the file that the chart will be written to, and the
    // user may name another.
    ProposeChartFile(printer);
    // Qt's dialog puts the printer chosen in its list on the printer at once, before the user
    // confirms; a cancel must leave every setting as it was, the printer included.
    const PrinterSettings before(printer);
    // A fresh dialog each time: one kept from before would still show the choice then made.
    const auto dialog = std::make_unique<QPrintDialog>(&printer, this);
    PrinterSetupDialog1 = dialog.get();
    struct Forget
    {
        QPrintDialog *&dialog;
        ~Forget() { dialog = nullptr; }
    } forget {PrinterSetupDialog1};
    dialog->setObjectName(QStringLiteral("PrinterSetupDialog1"));
    dialog->setWindowTitle(tr("Print Setup"));
    // Choosing a printer or the PDF file, and the paper; pages and copies belong to the print
    // command. Without "print to file" a machine without printers would offer nothing at all.
    dialog->setOptions(QAbstractPrintDialog::PrintShowPageSize | QAbstractPrintDialog::PrintToFile);
    // The dialog only takes the settings; the chart is printed from its preview.
    if (auto *buttons = dialog->findChild<QDialogButtonBox *>())
        if (QPushButton *ok = buttons->button(QDialogButtonBox::Ok))
            ok->setText(tr("OK"));
    // Wide enough that the file's folder shows, not only the end of its name.
    dialog->setMinimumWidth(600);
    if (dialog->exec() != QDialog::Accepted)
        before.restore(printer);
}
