// SPDX-License-Identifier: MIT
// A tree view as assistive technology meets it: a table of the rows it shows, whose rows open
// and close.
#pragma once

class QModelIndex;
class QTreeView;

/// Gives `view` the program's own accessible interface: a tree (a table) whose rows are the rows
/// the view shows, in order, so that a row's number is the same whether the rows above it are
/// open or closed; the selected and the current row are told by that number. Each cell has the
/// row's text in its column, its description (Qt::AccessibleDescriptionRole of the model) and,
/// where its row holds rows of its own, the expandable and expanded states with the actions
/// Toggle, Expand and Collapse that open and close the row; Toggle on any other row selects it,
/// as Qt's own cells do. Opening and closing a row is told as rows inserted or removed and as
/// the row's change of state.
void InstallAccessibleTreeView(QTreeView *view);

/// The number of `index`'s row among the rows `view` shows, counted from 0; -1 where the row is
/// hidden or inside a closed row.
int AccessibleTreeRow(const QTreeView *view, const QModelIndex &index);

/// Tells assistive technology that `view` shows other rows than before without a row opening or
/// closing one at a time (Expand All, Collapse All).
void AccessibleTreeRowsChanged(QTreeView *view);
