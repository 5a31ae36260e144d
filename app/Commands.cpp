// SPDX-License-Identifier: MIT
// The main window's commands: disclaimer, about, exit, help, internet and printer setup.
#include "Main.h"

#include "About.h"
#include "ExplorerButton.h"
#include "HelpViewer.h"
#include "QuickReport.h"
#include "Resources.h"
#include "StringAlignGrid.h"
#include "UrlLabel.h"

#include <memory>

#include <QFrame>
#include <QLabel>
#include <QPrintDialog>

void TfrmMain::mnuHelpDisclaimClick(QObject *)
{
    pnlDisclaim->show();
    pnlDisclaim->raise();
    // Only the notice's own button stays live on the window; menus and fields keep working.
    grdLS->setEnabled(false);
    btnExit->setEnabled(false);
    btnHelp->setEnabled(false);
    btnPrint->setEnabled(false);
    btnDisclaim->setEnabled(false);
    lblTitle->setEnabled(false);
}

void TfrmMain::btnAgreeClick(QObject *)
{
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
    UrlMillbranch->Click();
}

void TfrmMain::mnuInternetWebSuggestClick(QObject *)
{
    UrlSuggest->Click();
}

void TfrmMain::mnuInternetEmailSupportClick(QObject *)
{
    UrlEmailSupport->Click();
}

void TfrmMain::mnuInternetEmailSuggestClick(QObject *)
{
    UrlEmailSuggest->Click();
}

void TfrmMain::mnuFilePrinterSetupClick(QObject *)
{
    if (!PrinterSetupDialog1) {
        PrinterSetupDialog1 = new QPrintDialog(&CurrentPrinter(), this);
        PrinterSetupDialog1->setObjectName(QStringLiteral("PrinterSetupDialog1"));
        PrinterSetupDialog1->setWindowTitle(tr("Print Setup"));
        // Choosing a printer and its paper; pages and copies belong to the print command.
        PrinterSetupDialog1->setOptions(QAbstractPrintDialog::PrintShowPageSize);
    }
    // Qt applies what the user confirms to the printer; a cancel leaves it as it was.
    PrinterSetupDialog1->exec();
}
