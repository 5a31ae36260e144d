// SPDX-License-Identifier: MIT
// The print preview command: lays out the chart of the current grid and shows its preview.
#include "Main.h"

// temporary: replaced by the commands change
void TfrmMain::mnuFilePrintClick(QObject *) { }

// temporary: replaced by the commands change
void TfrmMain::MyPreview() { }
