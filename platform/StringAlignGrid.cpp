// SPDX-License-Identifier: MIT
// TStringAlignGrid: a read-only grid of centred cell texts with per-column and per-row colours.
#include "StringAlignGrid.h"

#include <QAbstractTableModel>
#include <QApplication>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QFontMetrics>
#include <QPainter>
#include <QPalette>
#include <QStyle>

#include <cmath>
#include <utility>

// The grid line that QTableView draws inside each section, to the right of and below the cell.
static constexpr int kLineWidth = 1;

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

    QVariant data(const QModelIndex &index, int role) const override
    {
        if (!index.isValid())
            return {};
        const int col = index.column();
        const int row = index.row();
        switch (role) {
        case Qt::DisplayRole:
        case Qt::AccessibleTextRole:
            return m_cells.at(row * m_cols + col);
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

    bool isFixed(int col, int row) const
    {
        auto *grid = static_cast<TStringAlignGrid *>(QObject::parent());
        return col < grid->fixedCols() || row < grid->fixedRows();
    }

private:
    int m_cols;
    int m_rows;
    QVector<QString> m_cells;
    QVector<QColor> m_colorCol;
    QVector<QColor> m_colorRow;
    int m_updating = 0;
    bool m_pendingChange = false;
};

TStringAlignGrid::TStringAlignGrid(QWidget *parent)
    : QTableView(parent)
    , m_model(new TStringAlignGridModel(5, 5, this))
{
    setModel(m_model);
    setFocusPolicy(Qt::NoFocus);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setAutoScroll(false);
    setTabKeyNavigation(false);
    setDragEnabled(false);
    setCornerButtonEnabled(false);
    setWordWrap(false);
    setShowGrid(true);
    setGridStyle(Qt::SolidLine);
    setFrameStyle(QFrame::WinPanel | QFrame::Sunken);
    setMouseTracking(false);

    for (QHeaderView *header : {horizontalHeader(), verticalHeader()}) {
        header->hide();
        header->setMinimumSectionSize(1);
        header->setSectionResizeMode(QHeaderView::Fixed);
        header->setHighlightSections(false);
    }

    // The selected cell keeps its yellow and black whether or not the window is active.
    QPalette pal = palette();
    for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        pal.setColor(group, QPalette::Highlight, QColor(255, 255, 0));
        pal.setColor(group, QPalette::HighlightedText, Qt::black);
        pal.setColor(group, QPalette::Text, Qt::black);
        pal.setColor(group, QPalette::Base, Qt::white);
    }
    setPalette(pal);
    applySizes();
}

TStringAlignGrid::~TStringAlignGrid() = default;

int TStringAlignGrid::colCount() const
{
    return m_model->columnCount();
}

void TStringAlignGrid::setColCount(int count)
{
    m_model->resize(std::max(count, 1), m_model->rowCount());
    m_colWidths.resize(m_model->columnCount(), m_defaultColWidth);
    applySizes();
}

int TStringAlignGrid::rowCount() const
{
    return m_model->rowCount();
}

void TStringAlignGrid::setRowCount(int count)
{
    m_model->resize(m_model->columnCount(), std::max(count, 1));
    applySizes();
}

QString TStringAlignGrid::cell(int col, int row) const
{
    return m_model->cell(col, row);
}

void TStringAlignGrid::setCell(int col, int row, const QString &text)
{
    m_model->setCell(col, row, text);
}

void TStringAlignGrid::beginUpdate()
{
    m_model->beginUpdate();
}

void TStringAlignGrid::endUpdate()
{
    m_model->endUpdate();
}

void TStringAlignGrid::clearCells()
{
    m_model->clearCells();
}

void TStringAlignGrid::setDefaultColWidth(int width)
{
    m_defaultColWidth = std::max(width, 0);
    m_colWidths.fill(m_defaultColWidth, m_model->columnCount());
    applySizes();
}

void TStringAlignGrid::setDefaultRowHeight(int height)
{
    m_defaultRowHeight = std::max(height, 0);
    applySizes();
}

int TStringAlignGrid::colWidth(int col) const
{
    return m_colWidths.value(col, m_defaultColWidth);
}

void TStringAlignGrid::setColWidth(int col, int width)
{
    if (col < 0 || col >= m_model->columnCount())
        return;
    m_colWidths.resize(m_model->columnCount(), m_defaultColWidth);
    if (m_colWidths[col] == width)
        return;
    m_colWidths[col] = std::max(width, 0);
    setColumnWidth(col, m_colWidths[col] + kLineWidth);
}

QColor TStringAlignGrid::colorCol(int col) const
{
    return m_model->colorCol(col);
}

void TStringAlignGrid::setColorCol(int col, const QColor &color)
{
    m_model->setColorCol(col, color);
}

QColor TStringAlignGrid::colorRow(int row) const
{
    return m_model->colorRow(row);
}

void TStringAlignGrid::setColorRow(int row, const QColor &color)
{
    m_model->setColorRow(row, color);
}

void TStringAlignGrid::selectCell(int col, int row)
{
    if (!m_model->inRange(col, row) || m_model->isFixed(col, row))
        return;
    const QModelIndex i = m_model->index(row, col);
    selectionModel()->setCurrentIndex(i, QItemSelectionModel::ClearAndSelect);
}

int TStringAlignGrid::selectedCol() const
{
    const QModelIndexList sel = selectionModel()->selectedIndexes();
    return sel.isEmpty() ? -1 : sel.first().column();
}

int TStringAlignGrid::selectedRow() const
{
    const QModelIndexList sel = selectionModel()->selectedIndexes();
    return sel.isEmpty() ? -1 : sel.first().row();
}

// The grid paints its cells itself: a fill, a centred text and the line to the right and below.
// The style's per-cell panel and its text layout (eliding, wrapping, line breaking) cost
// several times as much, and the grid repaints all 96 cells, most with new texts, every time
// the table is recomputed. Cell texts are single lines of digits and signs, so each is laid out
// once into glyphs of the grid's font and kept until the text changes; a text with a character
// the font lacks goes through the full text engine, which finds a fallback font for it.
void TStringAlignGrid::paintEvent(QPaintEvent *event)
{
    QPainter p(viewport());
    const QRect dirty = event->rect();
    const QPalette &pal = palette();
    const QColor gridColor = QColor::fromRgba(
        static_cast<QRgb>(style()->styleHint(QStyle::SH_Table_GridLineColor, nullptr, this)));
    const QColor button = pal.color(QPalette::Button);
    const int selCol = selectedCol();
    const int selRow = selectedRow();
    const int cols = m_model->columnCount();
    if (m_rawFontKey != font()) {
        m_rawFontKey = font();
        m_rawFont = QRawFont::fromFont(font());
        m_textCache.clear();
    }
    m_textCache.resize(m_model->rowCount() * cols);
    const QFontMetrics fm(font());
    p.setFont(font());

    for (int row = 0; row < m_model->rowCount(); ++row) {
        const int y = rowViewportPosition(row);
        const int h = rowHeight(row);
        if (y > dirty.bottom() || y + h <= dirty.top())
            continue;
        for (int col = 0; col < cols; ++col) {
            const int x = columnViewportPosition(col);
            const int w = columnWidth(col);
            if (x > dirty.right() || x + w <= dirty.left())
                continue;
            const QRect cellRect(x, y, w - kLineWidth, h - kLineWidth);
            const bool selected = col == selCol && row == selRow;
            QColor fill = Qt::white;
            if (selected)
                fill = pal.color(QPalette::Highlight);
            else if (m_model->isFixed(col, row))
                fill = button;
            else if (m_model->colorCol(col).isValid())
                fill = m_model->colorCol(col);
            else if (m_model->colorRow(row).isValid())
                fill = m_model->colorRow(row);
            p.fillRect(cellRect, fill);

            const QString text = m_model->cell(col, row);
            if (!text.isEmpty()) {
                p.setPen(selected ? pal.color(QPalette::HighlightedText) : QColor(Qt::black));
                CachedText &cached = m_textCache[row * cols + col];
                if (cached.source != text)
                    cached = layoutText(text);
                if (cached.glyphs.glyphIndexes().isEmpty()) {
                    p.drawText(cellRect, Qt::AlignCenter | Qt::TextSingleLine, text);
                } else {
                    const qreal left = cellRect.left() + (cellRect.width() - cached.width) / 2;
                    const qreal baseline = cellRect.top()
                        + (cellRect.height() - fm.ascent() - fm.descent()) / 2.0 + fm.ascent();
                    p.drawGlyphRun(QPointF(std::round(left), std::round(baseline)), cached.glyphs);
                }
            }
            p.setPen(gridColor);
            p.drawLine(cellRect.right() + 1, cellRect.top(), cellRect.right() + 1,
                       cellRect.bottom() + 1);
            p.drawLine(cellRect.left(), cellRect.bottom() + 1, cellRect.right() + 1,
                       cellRect.bottom() + 1);
        }
    }
}

TStringAlignGrid::CachedText TStringAlignGrid::layoutText(const QString &text) const
{
    CachedText cached;
    cached.source = text;
    if (!m_rawFont.isValid())
        return cached;
    const QList<quint32> indexes = m_rawFont.glyphIndexesForString(text);
    // Glyph 0 is the font's "missing" box: leave such texts to the full text engine.
    if (indexes.isEmpty() || indexes.contains(0u))
        return cached;
    const QList<QPointF> advances = m_rawFont.advancesForGlyphIndexes(indexes);
    QList<QPointF> positions;
    positions.reserve(advances.size());
    qreal x = 0;
    for (const QPointF &a : advances) {
        positions.append(QPointF(x, 0));
        x += a.x();
    }
    cached.glyphs.setRawFont(m_rawFont);
    cached.glyphs.setGlyphIndexes(indexes);
    cached.glyphs.setPositions(positions);
    cached.width = x;
    return cached;
}

void TStringAlignGrid::applySizes()
{
    m_colWidths.resize(m_model->columnCount(), m_defaultColWidth);
    for (int c = 0; c < m_model->columnCount(); ++c)
        setColumnWidth(c, m_colWidths.at(c) + kLineWidth);
    verticalHeader()->setDefaultSectionSize(m_defaultRowHeight + kLineWidth);
    for (int r = 0; r < m_model->rowCount(); ++r)
        setRowHeight(r, m_defaultRowHeight + kLineWidth);
}

// The mouse only picks a cell and reports the click: no drag selection, no editing, no
// scrolling to a partly visible cell.
void TStringAlignGrid::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton) {
        event->ignore();
        return;
    }
    m_pressed = true;
    const QModelIndex i = indexAt(event->position().toPoint());
    if (i.isValid())
        selectCell(i.column(), i.row());
    event->accept();
}

void TStringAlignGrid::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton || !m_pressed) {
        event->ignore();
        return;
    }
    m_pressed = false;
    event->accept();
    const QModelIndex i = indexAt(event->position().toPoint());
    if (i.isValid())
        emit cellClicked(i.column(), i.row());
}

void TStringAlignGrid::mouseMoveEvent(QMouseEvent *event)
{
    event->accept();
}

void TStringAlignGrid::mouseDoubleClickEvent(QMouseEvent *event)
{
    // A double click is a second press, as the user sees it, and then a double click.
    mousePressEvent(event);
    if (event->button() != Qt::LeftButton)
        return;
    const QModelIndex i = indexAt(event->position().toPoint());
    if (i.isValid())
        emit cellDoubleClicked(i.column(), i.row());
}

void TStringAlignGrid::wheelEvent(QWheelEvent *event)
{
    event->ignore();
}

void TStringAlignGrid::keyPressEvent(QKeyEvent *event)
{
    event->ignore();
}
