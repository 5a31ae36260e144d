// SPDX-License-Identifier: MIT
// ScheduleModel: the loan schedule as a tree of years, each holding its months.
#pragma once

#include "ScheduleDocument.h"
#include "ScheduleText.h"

#include <memory>
#include <optional>
#include <vector>

#include <QFont>

#include <QAbstractItemModel>

/// The rows of the schedule window's table. Top-level rows are the years with their sums and
/// the balance at their end; each year's children are its months. The columns are the
/// document's ScheduleColumns, the texts its ScheduleCellText, made when a row is painted, so a
/// 999-year loan costs no more to open than a short one.
class ScheduleModel : public QAbstractItemModel
{
    Q_OBJECT

public:
    /// The columns of today's schedule, in ScheduleColumns' order.
    enum Column {
        ColNo,
        ColDate,
        ColPayment,
        ColInterest,
        ColPrincipal,
        ColExtra,
        ColBalance,
        ColumnCount
    };

    explicit ScheduleModel(QObject *parent = nullptr);

    void setDocument(std::shared_ptr<const ScheduleDocument> document);
    const ScheduleDocument *document() const { return m_document.get(); }
    /// The font of the years' lines (the table's font in bold).
    void setYearFont(const QFont &font) { m_yearFont = font; }

    QModelIndex index(int row, int column, const QModelIndex &parent = {}) const override;
    QModelIndex parent(const QModelIndex &child) const override;
    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    /// Months never hold rows: the view then keeps no record of them as opened or closed.
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

    /// The row behind an index: a year's sums or one month.
    const ScheduleRow *rowAt(const QModelIndex &index) const;
    /// The text of `row` in `column`, as the table shows it.
    QString text(const ScheduleRow &row, bool year, int column) const;
    /// The widest text that `column` can show for this schedule: the heading or the longest of
    /// the texts of the column's extreme values (the digits of the program's fonts are all
    /// equally wide).
    QStringList widestTexts(int column) const;

private:
    std::shared_ptr<const ScheduleDocument> m_document;
    std::vector<ScheduleColumn> m_columns;
    std::optional<QFont> m_yearFont;
};
