// SPDX-License-Identifier: MIT
// The main window's commands: disclaimer, about, exit, help, internet and printer setup.
#include "Main.h"

// temporary: replaced by the commands change
void TfrmMain::mnuFileExitClick(QObject *)
{
    close();
}

// temporary: replaced by the commands change
void TfrmMain::mnuHelpAboutClick(QObject *) { }

// temporary: replaced by the commands change
void TfrmMain::mnuHelpDisclaimClick(QObject *) { }

// temporary: replaced by the commands change
void TfrmMain::btnAgreeClick(QObject *) { }

// temporary: replaced by the commands change
void TfrmMain::mnuFilePrinterSetupClick(QObject *) { }

// temporary: replaced by the commands change
void TfrmMain::mnuInternetWebHomeClick(QObject *) { }

// temporary: replaced by the commands change
void TfrmMain::mnuInternetWebSuggestClick(QObject *) { }

// temporary: replaced by the commands change
void TfrmMain::mnuInternetEmailSupportClick(QObject *) { }

// temporary: replaced by the commands change
void TfrmMain::mnuInternetEmailSuggestClick(QObject *) { }

// temporary: replaced by the commands change
void TfrmMain::mnuHelpContentsClick(QObject *) { }

// temporary: replaced by the commands change
void TfrmMain::mnuHelpSearchClick(QObject *) { }

// temporary: replaced by the commands change
void TfrmMain::mnuHelpHowClick(QObject *) { }
