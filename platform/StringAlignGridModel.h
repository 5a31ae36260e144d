// SPDX-License-Identifier: MIT
// TStringAlignGridModel: the cell texts, descriptions and colours behind a TStringAlignGrid.
#pragma once

#include <QAbstractTableModel>
#include <QColor>
#include <QString>
#include <QVector>

#include <algorithm>
#include <utility>

/// The grid's cells as a table model: texts read by the view and by assistive technology, each
/// cell's description, the per-column and per-row colours. Changes made between beginUpdate()
/// and endUpdate() are announced once, as one change of the whole table. Its parent is the grid,
/// which says which rows and columns are fixed.
class TStringAlignGridModel : public QAbstractTableModel
{
public:
    TStringAlignGridModel(int cols, int rows, QObject *parent)
        : QAbstractTableModel(parent)
        , m_cols(cols)
        , m_rows(rows)
        , m_cells(cols * rows)
    { }

    int rowCount(const QModelIndex &parent = {}) const override
    {
        return parent.isValid() ? 0 : m_rows;
    }
    int columnCount(const QModelIndex &parent = {}) const override
    {
        return parent.isValid() ? 0 : m_cols;
    }

    Qt::ItemFlags flags(const QModelIndex &index) const override
    {
        if (!index.isValid())
            return Qt::NoItemFlags;
        if (isFixed(index.column(), index.row()))
            return Qt::ItemIsEnabled;
        return Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    }

    QVariant data(const QModelIndex &index, int role) const override;

    // The first row and column are the headers: assistive technology reads them with each cell,
    // without the spaces that place them in their cells.
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override
    {
        if (role != Qt::DisplayRole && role != Qt::AccessibleTextRole)
            return {};
        return (orientation == Qt::Horizontal ? cell(section, 0) : cell(0, section)).trimmed();
    }

    void setDescription(int col, int row, const QString &text)
    {
        if (!inRange(col, row))
            return;
        m_descriptions.resize(m_cols * m_rows);
        m_descriptions[row * m_cols + col] = text;
    }

    QString cell(int col, int row) const
    {
        if (!inRange(col, row))
            return {};
        return m_cells.at(row * m_cols + col);
    }

    void setCell(int col, int row, const QString &text)
    {
        if (!inRange(col, row))
            return;
        QString &slot = m_cells[row * m_cols + col];
        if (slot == text)
            return;
        slot = text;
        if (m_updating > 0) {
            m_pendingChange = true;
            return;
        }
        const QModelIndex i = index(row, col);
        emit dataChanged(i, i, {Qt::DisplayRole});
    }

    void beginUpdate() { ++m_updating; }
    void endUpdate()
    {
        if (m_updating > 0 && --m_updating == 0 && std::exchange(m_pendingChange, false))
            emit dataChanged(index(0, 0), index(m_rows - 1, m_cols - 1), {Qt::DisplayRole});
    }

    void clearCells()
    {
        m_cells.fill(QString());
        emit dataChanged(index(0, 0), index(m_rows - 1, m_cols - 1), {Qt::DisplayRole});
    }

    void resize(int cols, int rows)
    {
        if (cols == m_cols && rows == m_rows)
            return;
        beginResetModel();
        QVector<QString> cells(cols * rows);
        for (int r = 0; r < std::min(rows, m_rows); ++r)
            for (int c = 0; c < std::min(cols, m_cols); ++c)
                cells[r * cols + c] = m_cells.at(r * m_cols + c);
        m_cells = std::move(cells);
        m_descriptions.clear();
        m_cols = cols;
        m_rows = rows;
        endResetModel();
    }

    QColor colorCol(int col) const { return m_colorCol.value(col); }
    QColor colorRow(int row) const { return m_colorRow.value(row); }

    void setColorCol(int col, const QColor &color)
    {
        if (col < 0 || col >= m_cols)
            return;
        if (m_colorCol.size() <= col)
            m_colorCol.resize(col + 1);
        m_colorCol[col] = color;
        emit dataChanged(index(0, col), index(m_rows - 1, col), {Qt::BackgroundRole});
    }

    void setColorRow(int row, const QColor &color)
    {
        if (row < 0 || row >= m_rows)
            return;
        if (m_colorRow.size() <= row)
            m_colorRow.resize(row + 1);
        m_colorRow[row] = color;
        emit dataChanged(index(row, 0), index(row, m_cols - 1), {Qt::BackgroundRole});
    }

    bool inRange(int col, int row) const
    {
        return col >= 0 && col < m_cols && row >= 0 && row < m_rows;
    }

    /// Whether the cell lies in the grid's fixed rows or columns.
    bool isFixed(int col, int row) const;

private:
    int m_cols;
    int m_rows;
    QVector<QString> m_cells;
    QVector<QString> m_descriptions;
    QVector<QColor> m_colorCol;
    QVector<QColor> m_colorRow;
    int m_updating = 0;
    bool m_pendingChange = false;
};
