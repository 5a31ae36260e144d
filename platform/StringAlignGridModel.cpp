// SPDX-License-Identifier: MIT
// TStringAlignGridModel: the cell texts, descriptions and colours behind a TStringAlignGrid.
#include "StringAlignGridModel.h"

#include "StringAlignGrid.h"

#include <QApplication>
#include <QPalette>

QVariant TStringAlignGridModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid())
        return {};
    const int col = index.column();
    const int row = index.row();
    switch (role) {
    case Qt::DisplayRole:
        return m_cells.at(row * m_cols + col);
    // The spaces that place a text in its cell are not read out.
    case Qt::AccessibleTextRole:
        return m_cells.at(row * m_cols + col).trimmed();
    case Qt::AccessibleDescriptionRole:
        return m_descriptions.value(row * m_cols + col);
    case Qt::TextAlignmentRole:
        return int(Qt::AlignCenter);
    case Qt::ForegroundRole:
        return QColor(Qt::black);
    case Qt::BackgroundRole:
        if (isFixed(col, row))
            return QApplication::palette().color(QPalette::Button);
        if (m_colorCol.value(col).isValid())
            return m_colorCol.value(col);
        if (m_colorRow.value(row).isValid())
            return m_colorRow.value(row);
        return QColor(Qt::white);
    default:
        return {};
    }
}

bool TStringAlignGridModel::isFixed(int col, int row) const
{
    auto *grid = static_cast<TStringAlignGrid *>(QObject::parent());
    return col < grid->fixedCols() || row < grid->fixedRows();
}
