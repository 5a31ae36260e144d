// SPDX-License-Identifier: MIT
// A tree view as assistive technology meets it: a table of the rows it shows, whose rows open
// and close.
#include "AccessibleTreeView.h"

#include "AccessibleParts.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QHash>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QPersistentModelIndex>
#include <QPointer>
#include <QTreeView>

#include <algorithm>
#include <vector>

namespace {

constexpr const char *kAccessibleTree = "ratemeshAccessibleTree";

const QString &expandAction()
{
    static const QString name = QStringLiteral("Expand");
    return name;
}

const QString &collapseAction()
{
    static const QString name = QStringLiteral("Collapse");
    return name;
}

// ---- the rows a tree view shows

// The rows the view shows, in order, are its root's children, each followed by the rows it
// shows inside it where it is open; hidden rows are left out. Counted afresh from the view's
// public state on every question: the view tells no one when Expand All or Collapse All
// changes it, so that anything kept from one question to the next could be out of date.

bool opens(const QTreeView *view, const QModelIndex &row)
{
    return !(row.flags() & Qt::ItemNeverHasChildren) && view->isExpanded(row);
}

int rowsInside(const QTreeView *view, const QModelIndex &parent)
{
    const QAbstractItemModel *model = view->model();
    int count = 0;
    const int rows = model->rowCount(parent);
    for (int r = 0; r < rows; ++r) {
        if (view->isRowHidden(r, parent))
            continue;
        ++count;
        const QModelIndex row = model->index(r, 0, parent);
        if (opens(view, row))
            count += rowsInside(view, row);
    }
    return count;
}

int shownRowCount(const QTreeView *view)
{
    return view->model() ? rowsInside(view, view->rootIndex()) : 0;
}

// The first cell of shown row `row`, or an invalid index.
QModelIndex shownRow(const QTreeView *view, int row)
{
    const QAbstractItemModel *model = view->model();
    if (!model || row < 0)
        return {};
    QModelIndex parent = view->rootIndex();
    int left = row;
    for (;;) {
        const int rows = model->rowCount(parent);
        bool inside = false;
        for (int r = 0; r < rows && !inside; ++r) {
            if (view->isRowHidden(r, parent))
                continue;
            const QModelIndex index = model->index(r, 0, parent);
            if (left == 0)
                return index;
            --left;
            if (!opens(view, index))
                continue;
            const int below = rowsInside(view, index);
            if (left < below) {
                parent = index;
                inside = true;
            } else {
                left -= below;
            }
        }
        if (!inside)
            return {};
    }
}

int shownRowOf(const QTreeView *view, const QModelIndex &index)
{
    const QAbstractItemModel *model = view->model();
    if (!model || !index.isValid() || index.model() != model)
        return -1;
    // The row's ancestors up to the root, outermost first.
    std::vector<QModelIndex> chain;
    const QModelIndex root = view->rootIndex();
    QModelIndex step = index.sibling(index.row(), 0);
    for (; step.isValid() && step != root; step = step.parent())
        chain.push_back(step);
    if (step != root)
        return -1;
    std::reverse(chain.begin(), chain.end());
    int row = 0;
    for (std::size_t level = 0; level < chain.size(); ++level) {
        const QModelIndex &item = chain[level];
        const QModelIndex parent = item.parent();
        if (view->isRowHidden(item.row(), parent))
            return -1;
        for (int r = 0; r < item.row(); ++r) {
            if (view->isRowHidden(r, parent))
                continue;
            ++row;
            const QModelIndex before = model->index(r, 0, parent);
            if (opens(view, before))
                row += rowsInside(view, before);
        }
        if (level + 1 < chain.size()) {
            if (!opens(view, item))
                return -1;
            ++row; // the open row itself, above the rows inside it
        }
    }
    return row;
}

bool headerShown(const QTreeView *view)
{
    return view->header() && !view->header()->isHidden();
}

int columnCountOf(const QTreeView *view)
{
    return view->model() ? view->model()->columnCount(view->rootIndex()) : 0;
}

// Selecting (`on`) or clearing a row or a cell of `view`: selecting one clears the rest where
// the view selects one at a time.
QItemSelectionModel::SelectionFlags selectingFlags(const QTreeView *view, bool on)
{
    if (!on)
        return QItemSelectionModel::Deselect;
    return view->selectionMode() == QAbstractItemView::SingleSelection
        ? QItemSelectionModel::ClearAndSelect
        : QItemSelectionModel::Select;
}

QAccessibleInterface *cellOf(QTreeView *view, const QModelIndex &index);
QAccessibleInterface *headerOf(QTreeView *view, int column);

// ---- a cell

class TreeCellAccessible : public QAccessibleInterface,
                           public QAccessibleTableCellInterface,
                           public QAccessibleActionInterface
{
    Q_DECLARE_TR_FUNCTIONS(AccessibleTreeView)

public:
    TreeCellAccessible(QTreeView *view, const QModelIndex &index)
        : m_view(view)
        , m_index(index)
    { }

    QModelIndex index() const { return m_index; }
    QTreeView *view() const { return m_view; }

    bool isValid() const override { return m_view && m_index.isValid(); }
    QObject *object() const override { return nullptr; }
    QWindow *window() const override { return m_view ? m_view->window()->windowHandle() : nullptr; }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }
    QAccessibleInterface *parent() const override
    {
        return m_view ? QAccessible::queryAccessibleInterface(m_view.data()) : nullptr;
    }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }

    QString text(QAccessible::Text t) const override
    {
        if (!isValid())
            return {};
        switch (t) {
        case QAccessible::Name: {
            const QString spoken = m_index.data(Qt::AccessibleTextRole).toString();
            return spoken.isEmpty() ? m_index.data(Qt::DisplayRole).toString() : spoken;
        }
        case QAccessible::Description:
            return m_index.data(Qt::AccessibleDescriptionRole).toString();
        default:
            return {};
        }
    }
    void setText(QAccessible::Text, const QString &) override { }

    QRect rect() const override
    {
        if (!isValid())
            return {};
        const QRect r = m_view->visualRect(m_index);
        if (r.isNull())
            return {};
        return QRect(m_view->viewport()->mapToGlobal(r.topLeft()), r.size());
    }
    QAccessible::Role role() const override { return QAccessible::TreeItem; }

    QAccessible::State state() const override
    {
        QAccessible::State st;
        if (!isValid())
            return st;
        const int row = rowIndex();
        const QRect shown = m_view->visualRect(m_index);
        if (row < 0 || shown.isNull() || !m_view->viewport()->rect().intersects(shown)) {
            st.invisible = row < 0;
            st.offscreen = true;
        }
        const Qt::ItemFlags flags = m_index.flags();
        if (flags & Qt::ItemIsSelectable) {
            st.selectable = true;
            st.focusable = true;
            st.multiSelectable = m_view->selectionMode() == QAbstractItemView::MultiSelection;
            st.extSelectable = m_view->selectionMode() == QAbstractItemView::ExtendedSelection;
        }
        if (!(flags & Qt::ItemIsEnabled))
            st.disabled = true;
        if (QItemSelectionModel *selection = m_view->selectionModel()) {
            st.selected = selection->isSelected(m_index);
            const QModelIndex current = selection->currentIndex();
            st.focused = m_view->hasFocus() && current.isValid()
                && current.sibling(current.row(), 0) == rowStart()
                && (m_view->allColumnsShowFocus() || current.column() == m_index.column());
        }
        if (canOpen()) {
            st.expandable = true;
            st.expanded = m_view->isExpanded(rowStart());
            st.collapsed = !st.expanded;
        }
        return st;
    }

    void *interface_cast(QAccessible::InterfaceType t) override
    {
        if (t == QAccessible::TableCellInterface)
            return static_cast<QAccessibleTableCellInterface *>(this);
        if (t == QAccessible::ActionInterface)
            return static_cast<QAccessibleActionInterface *>(this);
        return nullptr;
    }

    // As a cell of the table.
    bool isSelected() const override
    {
        return isValid() && m_view->selectionModel()
            && m_view->selectionModel()->isSelected(m_index);
    }
    QList<QAccessibleInterface *> columnHeaderCells() const override
    {
        if (!isValid() || !headerShown(m_view))
            return {};
        return {headerOf(m_view, m_index.column())};
    }
    QList<QAccessibleInterface *> rowHeaderCells() const override { return {}; }
    int columnIndex() const override { return isValid() ? m_index.column() : -1; }
    int rowIndex() const override { return isValid() ? shownRowOf(m_view, m_index) : -1; }
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QAccessibleInterface *table() const override { return parent(); }

    // Its actions: a row that holds rows opens and closes, any other is selected.
    QStringList actionNames() const override
    {
        if (!isValid())
            return {};
        if (canOpen())
            return {toggleAction(),
                    m_view->isExpanded(rowStart()) ? collapseAction() : expandAction(),
                    setFocusAction()};
        return {toggleAction(), setFocusAction()};
    }
    QString localizedActionName(const QString &name) const override
    {
        if (name == expandAction())
            return tr("Expand");
        if (name == collapseAction())
            return tr("Collapse");
        return QAccessibleActionInterface::localizedActionName(name);
    }
    QString localizedActionDescription(const QString &name) const override
    {
        if (name == toggleAction())
            return canOpen() ? tr("Opens or closes the row") : tr("Selects the row or clears it");
        if (name == expandAction())
            return tr("Shows the rows inside this row");
        if (name == collapseAction())
            return tr("Hides the rows inside this row");
        if (name == setFocusAction())
            return tr("Makes this the current row");
        return QAccessibleActionInterface::localizedActionDescription(name);
    }
    void doAction(const QString &name) override
    {
        if (!isValid())
            return;
        const QModelIndex row = rowStart();
        if (canOpen()
            && (name == toggleAction() || name == expandAction() || name == collapseAction())) {
            const bool open
                = name == toggleAction() ? !m_view->isExpanded(row) : name == expandAction();
            m_view->setExpanded(row, open);
        } else if (name == toggleAction()) {
            select(!isSelected());
        } else if (name == setFocusAction()) {
            m_view->setFocus(Qt::OtherFocusReason);
            if (QItemSelectionModel *selection = m_view->selectionModel())
                selection->setCurrentIndex(m_index, selectionFlags(true));
        }
    }
    QStringList keyBindingsForAction(const QString &name) const override
    {
        if (name == expandAction())
            return {QStringLiteral("Right")};
        if (name == collapseAction())
            return {QStringLiteral("Left")};
        return {};
    }

private:
    QModelIndex rowStart() const { return m_index.sibling(m_index.row(), 0); }
    bool canOpen() const
    {
        if (!isValid())
            return false;
        const QModelIndex row = rowStart();
        return !(row.flags() & Qt::ItemNeverHasChildren) && m_view->model()->hasChildren(row);
    }
    QItemSelectionModel::SelectionFlags selectionFlags(bool on) const
    {
        QItemSelectionModel::SelectionFlags flags = selectingFlags(m_view, on);
        if (m_view->selectionBehavior() == QAbstractItemView::SelectRows)
            flags |= QItemSelectionModel::Rows;
        return flags;
    }
    void select(bool on)
    {
        if (m_view->selectionMode() == QAbstractItemView::NoSelection || !m_view->selectionModel())
            return;
        m_view->selectionModel()->select(m_index, selectionFlags(on));
    }

    QPointer<QTreeView> m_view;
    QPersistentModelIndex m_index;
};

// ---- a column's heading

class TreeHeaderAccessible : public QAccessibleInterface
{
public:
    TreeHeaderAccessible(QTreeView *view, int column)
        : m_view(view)
        , m_column(column)
    { }

    int column() const { return m_column; }
    QTreeView *view() const { return m_view; }

    bool isValid() const override
    {
        return m_view && m_view->model() && m_column < columnCountOf(m_view);
    }
    QObject *object() const override { return nullptr; }
    QWindow *window() const override { return m_view ? m_view->window()->windowHandle() : nullptr; }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }
    QAccessibleInterface *parent() const override
    {
        return m_view ? QAccessible::queryAccessibleInterface(m_view.data()) : nullptr;
    }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QString text(QAccessible::Text t) const override
    {
        if (!isValid())
            return {};
        const QAbstractItemModel *model = m_view->model();
        switch (t) {
        case QAccessible::Name: {
            const QString spoken
                = model->headerData(m_column, Qt::Horizontal, Qt::AccessibleTextRole).toString();
            return spoken.isEmpty()
                ? model->headerData(m_column, Qt::Horizontal, Qt::DisplayRole).toString()
                : spoken;
        }
        case QAccessible::Description: {
            const QString description
                = model->headerData(m_column, Qt::Horizontal, Qt::AccessibleDescriptionRole)
                      .toString();
            return description.isEmpty()
                ? model->headerData(m_column, Qt::Horizontal, Qt::ToolTipRole).toString()
                : description;
        }
        default:
            return {};
        }
    }
    void setText(QAccessible::Text, const QString &) override { }
    QRect rect() const override
    {
        if (!isValid() || !headerShown(m_view))
            return {};
        QHeaderView *header = m_view->header();
        const QRect r(header->sectionViewportPosition(m_column), 0, header->sectionSize(m_column),
                      header->height());
        return QRect(header->viewport()->mapToGlobal(r.topLeft()), r.size());
    }
    QAccessible::Role role() const override { return QAccessible::ColumnHeader; }
    QAccessible::State state() const override
    {
        QAccessible::State st;
        if (!isValid() || !headerShown(m_view))
            st.invisible = true;
        return st;
    }

private:
    QPointer<QTreeView> m_view;
    int m_column;
};

// ---- the table

class TreeTableAccessible : public QAccessibleWidget, public QAccessibleTableInterface
{
public:
    explicit TreeTableAccessible(QTreeView *view)
        : QAccessibleWidget(view, QAccessible::Tree)
    { }
    ~TreeTableAccessible() override
    {
        for (QAccessible::Id id : std::as_const(m_cells))
            QAccessible::deleteAccessibleInterface(id);
        for (QAccessible::Id id : std::as_const(m_headers))
            QAccessible::deleteAccessibleInterface(id);
    }

    QTreeView *view() const { return static_cast<QTreeView *>(widget()); }

    void *interface_cast(QAccessible::InterfaceType t) override
    {
        if (t == QAccessible::TableInterface)
            return static_cast<QAccessibleTableInterface *>(this);
        return QAccessibleWidget::interface_cast(t);
    }

    // The children are the headings, where they show, then the cells row by row, as the view
    // numbers them in the focus and selection events it sends.
    int childCount() const override
    {
        return (shownRowCount(view()) + (headerShown(view()) ? 1 : 0)) * columnCountOf(view());
    }
    QAccessibleInterface *child(int index) const override
    {
        const int columns = columnCountOf(view());
        if (index < 0 || columns == 0)
            return nullptr;
        if (headerShown(view())) {
            if (index < columns)
                return header(index);
            index -= columns;
        }
        return cellAt(index / columns, index % columns);
    }
    int indexOfChild(const QAccessibleInterface *child) const override
    {
        const int columns = columnCountOf(view());
        const int headings = headerShown(view()) ? columns : 0;
        if (auto *cell = dynamic_cast<const TreeCellAccessible *>(child)) {
            if (cell->view() != view() || !cell->isValid())
                return -1;
            const int row = cell->rowIndex();
            return row < 0 ? -1 : headings + row * columns + cell->columnIndex();
        }
        if (auto *heading = dynamic_cast<const TreeHeaderAccessible *>(child))
            return heading->view() == view() && headings ? heading->column() : -1;
        return -1;
    }
    QAccessibleInterface *childAt(int x, int y) const override
    {
        QTreeView *v = view();
        const QPoint global(x, y);
        if (headerShown(v)) {
            QHeaderView *h = v->header();
            const QPoint at = h->viewport()->mapFromGlobal(global);
            if (h->viewport()->rect().contains(at)) {
                const int column = h->logicalIndexAt(at.x());
                return column >= 0 ? header(column) : nullptr;
            }
        }
        const QPoint at = v->viewport()->mapFromGlobal(global);
        const QModelIndex index = v->indexAt(at);
        return index.isValid() ? cell(index) : nullptr;
    }
    QAccessibleInterface *focusChild() const override
    {
        QItemSelectionModel *selection = view()->selectionModel();
        const QModelIndex current = selection ? selection->currentIndex() : QModelIndex();
        if (!current.isValid() || shownRowOf(view(), current) < 0)
            return nullptr;
        return cell(current);
    }

    // QAccessibleTableInterface
    QAccessibleInterface *caption() const override { return nullptr; }
    QAccessibleInterface *summary() const override { return nullptr; }
    QAccessibleInterface *cellAt(int row, int column) const override
    {
        if (column < 0 || column >= columnCountOf(view()))
            return nullptr;
        const QModelIndex first = shownRow(view(), row);
        return first.isValid() ? cell(first.sibling(first.row(), column)) : nullptr;
    }
    int selectedCellCount() const override { return int(selectedCells().size()); }
    QList<QAccessibleInterface *> selectedCells() const override
    {
        QList<QAccessibleInterface *> cells;
        if (QItemSelectionModel *selection = view()->selectionModel()) {
            const QModelIndexList indexes = selection->selectedIndexes();
            for (const QModelIndex &index : indexes)
                if (shownRowOf(view(), index) >= 0)
                    cells << cell(index);
        }
        return cells;
    }
    QString columnDescription(int column) const override
    {
        const QAbstractItemModel *model = view()->model();
        return model ? model->headerData(column, Qt::Horizontal).toString() : QString();
    }
    QString rowDescription(int row) const override
    {
        return shownRow(view(), row).data(Qt::AccessibleDescriptionRole).toString();
    }
    int selectedColumnCount() const override { return int(selectedColumns().size()); }
    int selectedRowCount() const override { return int(selectedRows().size()); }
    int columnCount() const override { return columnCountOf(view()); }
    int rowCount() const override { return shownRowCount(view()); }
    QList<int> selectedColumns() const override
    {
        QList<int> columns;
        if (QItemSelectionModel *selection = view()->selectionModel())
            for (const QModelIndex &index : selection->selectedColumns(0))
                columns << index.column();
        return columns;
    }
    // The rows a selection holds, by their number among the rows shown.
    QList<int> selectedRows() const override
    {
        QList<int> rows;
        if (QItemSelectionModel *selection = view()->selectionModel()) {
            for (const QModelIndex &index : selection->selectedRows(0)) {
                const int row = shownRowOf(view(), index);
                if (row >= 0)
                    rows << row;
            }
        }
        std::sort(rows.begin(), rows.end());
        return rows;
    }
    bool isColumnSelected(int column) const override
    {
        QItemSelectionModel *selection = view()->selectionModel();
        return selection && selection->isColumnSelected(column, view()->rootIndex());
    }
    bool isRowSelected(int row) const override
    {
        QItemSelectionModel *selection = view()->selectionModel();
        const QModelIndex first = shownRow(view(), row);
        return selection && first.isValid()
            && selection->isRowSelected(first.row(), first.parent());
    }
    bool selectRow(int row) override { return chooseRow(row, true); }
    bool unselectRow(int row) override { return chooseRow(row, false); }
    bool selectColumn(int) override { return false; }
    bool unselectColumn(int) override { return false; }

    void modelChange(QAccessibleTableModelChangeEvent *) override
    {
        // The rows are counted afresh on every question; what goes are the cells of rows that
        // are no longer in the model.
        for (auto it = m_cells.begin(); it != m_cells.end();) {
            auto *c = dynamic_cast<TreeCellAccessible *>(QAccessible::accessibleInterface(*it));
            if (c && c->isValid() && c->index() == it.key()) {
                ++it;
                continue;
            }
            if (c)
                QAccessible::deleteAccessibleInterface(*it);
            it = m_cells.erase(it);
        }
    }

    /// The one interface of the cell at `index`, made on first use.
    QAccessibleInterface *cell(const QModelIndex &index) const
    {
        if (!index.isValid())
            return nullptr;
        if (const auto found = m_cells.constFind(index); found != m_cells.cend()) {
            auto *c = dynamic_cast<TreeCellAccessible *>(QAccessible::accessibleInterface(*found));
            // A model that was reset or changed its rows may have another row at the same place.
            if (c && c->isValid() && c->index() == index)
                return c;
            if (c)
                QAccessible::deleteAccessibleInterface(*found);
            m_cells.erase(found);
        }
        auto *c = new TreeCellAccessible(view(), index);
        m_cells.insert(index, QAccessible::registerAccessibleInterface(c));
        return c;
    }
    QAccessibleInterface *header(int column) const
    {
        if (const auto found = m_headers.constFind(column); found != m_headers.cend())
            if (QAccessibleInterface *h = QAccessible::accessibleInterface(*found))
                return h;
        auto *h = new TreeHeaderAccessible(view(), column);
        m_headers.insert(column, QAccessible::registerAccessibleInterface(h));
        return h;
    }

private:
    bool chooseRow(int row, bool on)
    {
        QTreeView *v = view();
        QItemSelectionModel *selection = v->selectionModel();
        const QModelIndex first = shownRow(v, row);
        if (!selection || !first.isValid() || v->selectionMode() == QAbstractItemView::NoSelection
            || v->selectionBehavior() == QAbstractItemView::SelectColumns)
            return false;
        selection->select(first, selectingFlags(v, on) | QItemSelectionModel::Rows);
        return true;
    }

    mutable QHash<QModelIndex, QAccessible::Id> m_cells;
    mutable QHash<int, QAccessible::Id> m_headers;
};

QAccessibleInterface *cellOf(QTreeView *view, const QModelIndex &index)
{
    auto *table = dynamic_cast<TreeTableAccessible *>(QAccessible::queryAccessibleInterface(view));
    return table ? table->cell(index) : nullptr;
}

QAccessibleInterface *headerOf(QTreeView *view, int column)
{
    auto *table = dynamic_cast<TreeTableAccessible *>(QAccessible::queryAccessibleInterface(view));
    return table ? table->header(column) : nullptr;
}

QAccessibleInterface *treeFactory(const QString &, QObject *object)
{
    auto *view = qobject_cast<QTreeView *>(object);
    if (!view || !view->property(kAccessibleTree).toBool())
        return nullptr;
    return new TreeTableAccessible(view);
}

// A row opened or closed: the rows below it moved, and the row's state changed.
void tellOpened(QTreeView *view, const QModelIndex &row, bool open)
{
    if (!QAccessible::isActive())
        return;
    const int at = shownRowOf(view, row);
    if (at < 0)
        return;
    // The rows inside it, shown now or until now.
    const int inside = rowsInside(view, row);
    if (inside > 0) {
        QAccessibleTableModelChangeEvent rows(view,
                                              open ? QAccessibleTableModelChangeEvent::RowsInserted
                                                   : QAccessibleTableModelChangeEvent::RowsRemoved);
        rows.setFirstRow(at + 1);
        rows.setLastRow(at + inside);
        QAccessible::updateAccessibility(&rows);
    }
    if (QAccessibleInterface *cell = cellOf(view, row)) {
        QAccessible::State changed;
        changed.expanded = true;
        changed.collapsed = true;
        QAccessibleStateChangeEvent state(cell, changed);
        QAccessible::updateAccessibility(&state);
    }
    // The accessibility bridge passes neither of those on; a row the user is on is told as
    // focused again, with its new state, which a screen reader reads out.
    const QModelIndex current = view->currentIndex();
    if (view->hasFocus() && current.isValid() && current.sibling(current.row(), 0) == row)
        if (QAccessibleInterface *cell = cellOf(view, current)) {
            QAccessibleEvent focus(cell, QAccessible::Focus);
            QAccessible::updateAccessibility(&focus);
        }
}

} // namespace

void InstallAccessibleTreeView(QTreeView *view)
{
    static const bool installed = [] {
        QAccessible::installFactory(treeFactory);
        return true;
    }();
    (void)installed;
    view->setProperty(kAccessibleTree, true);
    // An interface Qt made for the view before it was marked is Qt's own: dropped, so that the
    // next request gets this one.
    DropAccessibleInterfaceUnless<TreeTableAccessible>(view);
    QObject::connect(view, &QTreeView::expanded, view,
                     [view](const QModelIndex &row) { tellOpened(view, row, true); });
    QObject::connect(view, &QTreeView::collapsed, view,
                     [view](const QModelIndex &row) { tellOpened(view, row, false); });
}

void AccessibleTreeRowsChanged(QTreeView *view)
{
    if (!QAccessible::isActive())
        return;
    QAccessibleTableModelChangeEvent rows(view, QAccessibleTableModelChangeEvent::ModelReset);
    QAccessible::updateAccessibility(&rows);
}
