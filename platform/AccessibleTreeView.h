// SPDX-License-Identifier: MIT
// A tree view as assistive technology meets it: a table of the rows it shows, whose rows open
// and close.
#pragma once

class QTreeView;

/// Gives `view` the program's own accessible interface: a tree (a table) whose rows are the rows
/// the view shows, in order, so that a row's number is its place on the screen, whichever rows
/// above it are open, and the selected and the current row are told by that number, not by
/// their place within the row that holds them. Each cell has its text, its description
/// (Qt::AccessibleDescriptionRole of the model) and, where its row holds rows of its own, the
/// expandable and expanded states with the actions Toggle, Expand and Collapse that open and
/// close the row; Toggle on any other row selects it, as Qt's own cells do. Opening and closing
/// a row is told as rows inserted or removed and as the row's change of state, and the row the
/// user is on is told as focused again.
void InstallAccessibleTreeView(QTreeView *view);

/// Tells assistive technology that `view` shows other rows than before without a row opening or
/// closing one at a time (Expand All, Collapse All).
void AccessibleTreeRowsChanged(QTreeView *view);
