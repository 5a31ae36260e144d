// SPDX-License-Identifier: MIT
// ScheduleModel: the loan schedule as a tree of years, each holding its months.
#include "ScheduleModel.h"

#include <algorithm>
#include <set>
#include <utility>

#include <QFont>

namespace {

// An index's internal id: 0 for a year, the year's row + 1 for one of its months.
constexpr quintptr YearId = 0;

} // namespace

ScheduleModel::ScheduleModel(QObject *parent)
    : QAbstractItemModel(parent)
{ }

void ScheduleModel::setDocument(std::shared_ptr<const ScheduleDocument> document)
{
    beginResetModel();
    m_document = std::move(document);
    m_columns = m_document ? ScheduleColumns(*m_document) : std::vector<ScheduleColumn>();
    endResetModel();
}

QModelIndex ScheduleModel::index(int row, int column, const QModelIndex &parent) const
{
    if (!m_document || column < 0 || column >= columnCount() || row < 0)
        return {};
    if (!parent.isValid())
        return row < int(m_document->Years.size()) ? createIndex(row, column, YearId)
                                                   : QModelIndex();
    if (parent.internalId() != YearId || parent.column() != 0)
        return {};
    return row < rowCount(parent) ? createIndex(row, column, quintptr(parent.row()) + 1)
                                  : QModelIndex();
}

QModelIndex ScheduleModel::parent(const QModelIndex &child) const
{
    if (!child.isValid() || child.internalId() == YearId)
        return {};
    return createIndex(int(child.internalId() - 1), 0, YearId);
}

int ScheduleModel::rowCount(const QModelIndex &parent) const
{
    if (!m_document)
        return 0;
    if (!parent.isValid())
        return int(m_document->Years.size());
    if (parent.internalId() != YearId || parent.column() != 0)
        return 0;
    const std::vector<std::size_t> &starts = m_document->YearStarts;
    const auto year = std::size_t(parent.row());
    if (year >= starts.size())
        return 0;
    const std::size_t end
        = year + 1 < starts.size() ? starts[year + 1] : m_document->Result.Months.size();
    return int(end - starts[year]);
}

int ScheduleModel::columnCount(const QModelIndex &) const
{
    return m_document ? int(m_columns.size()) : ColumnCount;
}

Qt::ItemFlags ScheduleModel::flags(const QModelIndex &index) const
{
    // Without this the view remembers every month as opened too when Expand All opens the
    // years; Qt keeps those in a hash that the months' indexes fill unevenly, and Collapse All
    // then took minutes for a 999-year loan.
    Qt::ItemFlags result = QAbstractItemModel::flags(index);
    if (index.isValid() && index.internalId() != YearId)
        result |= Qt::ItemNeverHasChildren;
    return result;
}

const ScheduleRow *ScheduleModel::rowAt(const QModelIndex &index) const
{
    if (!m_document || !index.isValid())
        return nullptr;
    if (index.internalId() == YearId)
        return &m_document->Years.at(std::size_t(index.row()));
    const std::size_t month
        = m_document->YearStarts.at(index.internalId() - 1) + std::size_t(index.row());
    return &m_document->Result.Months.at(month);
}

QString ScheduleModel::text(const ScheduleRow &row, bool year, int column) const
{
    if (!m_document || column < 0 || column >= int(m_columns.size()))
        return {};
    return QString::fromStdString(
        ScheduleCellText(*m_document, m_columns[std::size_t(column)].Id,
                         year ? ScheduleLineKind::Year : ScheduleLineKind::Month, row));
}

QVariant ScheduleModel::data(const QModelIndex &index, int role) const
{
    const ScheduleRow *row = rowAt(index);
    if (!row)
        return {};
    const bool year = index.internalId() == YearId;
    switch (role) {
    case Qt::DisplayRole:
        return text(*row, year, index.column());
    case Qt::TextAlignmentRole:
        return QVariant::fromValue(
            Qt::AlignVCenter
            | (m_columns[std::size_t(index.column())].Amount ? Qt::AlignRight : Qt::AlignLeft));
    case Qt::FontRole:
        return year && m_yearFont ? QVariant(*m_yearFont) : QVariant();
    case Qt::ToolTipRole:
        if (year && index.column() == ColDate)
            return tr("Date of the year's last payment");
        // A payment where a change applies says which, wherever the pointer rests on it.
        if (!year && row->Marks)
            return QString::fromStdString(ScheduleRowNote(row->Marks));
        return {};
    case Qt::AccessibleDescriptionRole:
        if (year)
            return tr("Year %1, sums of its payments and the balance at its end").arg(row->Number);
        if (row->Marks)
            return tr("Payment %1: %2")
                .arg(row->Number)
                .arg(QString::fromStdString(ScheduleRowNote(row->Marks)));
        return tr("Payment %1").arg(row->Number);
    default:
        return {};
    }
}

QVariant ScheduleModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    const std::vector<ScheduleColumn> columns
        = m_document ? m_columns : ScheduleColumns(ScheduleDocument {});
    if (orientation != Qt::Horizontal || section < 0 || section >= int(columns.size()))
        return {};
    const ScheduleColumn &column = columns[std::size_t(section)];
    if (role == Qt::DisplayRole)
        return QString::fromStdString(column.Heading);
    if (role == Qt::TextAlignmentRole)
        return QVariant::fromValue(Qt::AlignVCenter
                                   | (column.Amount ? Qt::AlignRight : Qt::AlignLeft));
    if (role == Qt::ToolTipRole)
        return QString::fromStdString(column.Description);
    return {};
}

QStringList ScheduleModel::widestTexts(int column) const
{
    QStringList texts {headerData(column, Qt::Horizontal).toString()};
    if (!m_document || m_document->Years.empty())
        return texts;
    const ScheduleDocument &d = *m_document;
    if (column < 0 || column >= int(m_columns.size()))
        return texts;
    switch (m_columns[std::size_t(column)].Id) {
    case ScheduleColumnId::Number:
        texts << text(d.Years.back(), true, column) << text(d.Result.Months.back(), false, column);
        return texts;
    case ScheduleColumnId::Date:
        // Short formats with month names differ in width from month to month.
        for (std::size_t i = 0; i < d.Result.Months.size() && i < 12; ++i)
            texts << text(d.Result.Months[i], false, column);
        texts << text(d.Result.Months.back(), false, column);
        return texts;
    case ScheduleColumnId::Rate:
    case ScheduleColumnId::Note: {
        // Words and rates, not amounts: each different text the column holds, a year's (all
        // its months' notes together) as well as a month's.
        const bool note = m_columns[std::size_t(column)].Id == ScheduleColumnId::Note;
        std::set<std::pair<bool, long long>> seen;
        for (const bool year : {true, false})
            for (const ScheduleRow &row : year ? d.Years : d.Result.Months)
                if (seen.insert({year, note ? (long long)row.Marks : (long long)row.Rate}).second)
                    texts << text(row, year, column);
        return texts;
    }
    default:
        break;
    }
    const ScheduleColumnId id = m_columns[std::size_t(column)].Id;
    const auto less = [id](const ScheduleRow &a, const ScheduleRow &b) {
        return ScheduleCellAmount(id, a) < ScheduleCellAmount(id, b);
    };
    for (const std::vector<ScheduleRow> *rows : {&d.Years, &d.Result.Months}) {
        const auto [low, high] = std::minmax_element(rows->begin(), rows->end(), less);
        texts << text(*low, false, column) << text(*high, false, column);
    }
    return texts;
}
