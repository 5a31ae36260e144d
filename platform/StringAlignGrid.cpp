// SPDX-License-Identifier: MIT
// TStringAlignGrid: a read-only grid of centred cell texts with per-column and per-row colours.
#include "StringAlignGrid.h"

#include "StringAlignGridModel.h"
#include "TextFit.h"

#include <QAbstractTableModel>
#include <QAccessible>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QTimer>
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
// The least free space between a cell's text and either side of the cell.
static constexpr int kTextMargin = 1;

TStringAlignGrid::TStringAlignGrid(QWidget *parent)
    : QTableView(parent)
    , m_model(new TStringAlignGridModel(5, 5, this))
{
    // The grid draws its own fixed rows and columns; Qt's headers never show. Hidden before the
    // model arrives, they are never measured: a header sizes its sections in a bold font, one
    // more font to load that nothing on the screen uses.
    for (QHeaderView *header : {horizontalHeader(), verticalHeader()})
        header->hide();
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
    // Only the selection: the current cell is the keyboard cursor's, and there is none while
    // the grid lacks the focus, so that no cell claims the focus a field holds.
    selectionModel()->select(m_model->index(row, col), QItemSelectionModel::ClearAndSelect);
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
//
// A number is never cut: a text wider than its cell is drawn in a smaller size of the grid's
// font, just small enough to fit, and the cell keeps its size.
void TStringAlignGrid::paintEvent(QPaintEvent *event)
{
    QPainter p(viewport());
    const QRect dirty = event->rect();
    const QPalette &pal = palette();
    // The lines between inner cells must show on white and on the yellow cross alike; the
    // style's own table line colour is too light for the yellow. The fixed cells keep light
    // lines: on the button face they read as the raised edges of the headers.
    const QColor innerLine = pal.color(QPalette::Dark);
    const QColor fixedLine = pal.color(QPalette::Light);
    const QColor button = pal.color(QPalette::Button);
    const int selCol = selectedCol();
    const int selRow = selectedRow();
    const int cols = m_model->columnCount();
    if (m_rawFontKey != font()) {
        m_rawFontKey = font();
        m_rawFont = QRawFont::fromFont(font());
        m_smallerRawFonts.clear();
        m_textCache.clear();
    }
    m_textCache.resize(m_model->rowCount() * cols);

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
            const bool fixed = m_model->isFixed(col, row);
            QColor fill = Qt::white;
            if (selected)
                fill = pal.color(QPalette::Highlight);
            else if (fixed)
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
                const int room = textRoom(cellRect.width());
                if (cached.source != text || cached.room != room)
                    cached = layoutText(text, room);
                if (cached.glyphs.glyphIndexes().isEmpty()) {
                    p.setFont(cached.font);
                    p.drawText(cellRect, Qt::AlignCenter | Qt::TextSingleLine | Qt::TextDontClip,
                               text);
                } else {
                    const qreal left = cellRect.left() + (cellRect.width() - cached.width) / 2;
                    const qreal baseline = cellRect.top()
                        + (cellRect.height() - cached.ascent - cached.descent) / 2.0
                        + cached.ascent;
                    // Rounded down, so that a text that fills the room does not start half a
                    // pixel late and end on the line.
                    p.drawGlyphRun(QPointF(std::floor(left), std::round(baseline)), cached.glyphs);
                }
            }
            p.setPen(fixed ? fixedLine : innerLine);
            p.drawLine(cellRect.right() + 1, cellRect.top(), cellRect.right() + 1,
                       cellRect.bottom() + 1);
            p.drawLine(cellRect.left(), cellRect.bottom() + 1, cellRect.right() + 1,
                       cellRect.bottom() + 1);
        }
    }
    paintKeyboardCursor(p);
}

int TStringAlignGrid::textRoom(int cellWidth)
{
    return std::max(cellWidth - 2 * kTextMargin, 1);
}

TStringAlignGrid::CachedText TStringAlignGrid::layoutText(const QString &text, int room) const
{
    CachedText cached;
    cached.source = text;
    cached.room = room;
    cached.font = font();
    if (!m_rawFont.isValid() || !layoutGlyphs(cached, m_rawFont)) {
        // The full text engine, in the largest whole size below the grid's that fits.
        cached.font = FontToFit(cached.font, text, room);
        cached.width = QFontMetricsF(cached.font).horizontalAdvance(text);
        return cached;
    }
    if (cached.width <= room)
        return cached;
    // Glyph widths grow with the size, so the size in proportion fits; hinting can round the
    // advances up a little, so step down further until it does. Sizes go in quarter pixels and
    // each is made once: a font of a new size renders every glyph anew, which for a table of
    // wide numbers in as many sizes cost several times the whole repaint.
    int quarters = QuarterPixelsInProportion(m_rawFont.pixelSize(), cached.width, room);
    for (; quarters >= 4; --quarters) {
        layoutGlyphs(cached, rawFontOfSize(quarters));
        if (cached.width <= room)
            break;
    }
    return cached;
}

const QRawFont &TStringAlignGrid::rawFontOfSize(int quarterPixels) const
{
    auto found = m_smallerRawFonts.constFind(quarterPixels);
    if (found == m_smallerRawFonts.cend()) {
        QRawFont smaller = m_rawFont;
        smaller.setPixelSize(quarterPixels / 4.0);
        found = m_smallerRawFonts.insert(quarterPixels, smaller);
    }
    return *found;
}

bool TStringAlignGrid::layoutGlyphs(CachedText &cached, const QRawFont &rawFont)
{
    const QList<quint32> indexes = rawFont.glyphIndexesForString(cached.source);
    // Glyph 0 is the font's "missing" box: leave such texts to the full text engine.
    if (indexes.isEmpty() || indexes.contains(0u))
        return false;
    const QList<QPointF> advances = rawFont.advancesForGlyphIndexes(indexes);
    QList<QPointF> positions;
    positions.reserve(advances.size());
    qreal x = 0;
    for (const QPointF &a : advances) {
        positions.append(QPointF(x, 0));
        x += a.x();
    }
    cached.glyphs = QGlyphRun();
    cached.glyphs.setRawFont(rawFont);
    cached.glyphs.setGlyphIndexes(indexes);
    cached.glyphs.setPositions(positions);
    cached.width = x;
    cached.ascent = rawFont.ascent();
    cached.descent = rawFont.descent();
    return true;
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

QPoint TStringAlignGrid::keyboardCell() const
{
    return m_cursorActive ? m_cursor : QPoint();
}

void TStringAlignGrid::setCellDescription(int col, int row, const QString &description)
{
    m_model->setDescription(col, row, description);
}

// The keyboard cursor walks the inner cells only; the headers are read with each cell.
void TStringAlignGrid::keyPressEvent(QKeyEvent *event)
{
    if (!m_cursorActive) {
        event->ignore();
        return;
    }
    const int firstCol = m_fixedCols;
    const int firstRow = m_fixedRows;
    const int lastCol = m_model->columnCount() - 1;
    const int lastRow = m_model->rowCount() - 1;
    const bool ctrl = event->modifiers().testFlag(Qt::ControlModifier);
    int col = m_cursor.x();
    int row = m_cursor.y();
    switch (event->key()) {
    case Qt::Key_Left:
        col = std::max(col - 1, firstCol);
        break;
    case Qt::Key_Right:
        col = std::min(col + 1, lastCol);
        break;
    case Qt::Key_Up:
        row = std::max(row - 1, firstRow);
        break;
    case Qt::Key_Down:
        row = std::min(row + 1, lastRow);
        break;
    case Qt::Key_Home:
        col = firstCol;
        if (ctrl)
            row = firstRow;
        break;
    case Qt::Key_End:
        col = lastCol;
        if (ctrl)
            row = lastRow;
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        event->accept();
        emit cellActivated(m_cursor.x(), m_cursor.y());
        return;
    case Qt::Key_Menu:
        // Some platforms turn the Menu key into a context menu event, others deliver the key.
        event->accept();
        if (!QApplication::activePopupWidget())
            openMenuAtKeyboardCell();
        return;
    case Qt::Key_F10:
        if (event->modifiers() == Qt::ShiftModifier) {
            event->accept();
            openMenuAtKeyboardCell();
            return;
        }
        event->ignore();
        return;
    default:
        // Escape, F6 and the like belong to the window.
        event->ignore();
        return;
    }
    event->accept();
    moveKeyboardCursor(col, row);
}

void TStringAlignGrid::moveKeyboardCursor(int col, int row)
{
    const int lastCol = m_model->columnCount() - 1;
    const int lastRow = m_model->rowCount() - 1;
    col = std::clamp(col, std::min(m_fixedCols, lastCol), lastCol);
    row = std::clamp(row, std::min(m_fixedRows, lastRow), lastRow);
    m_cursor = QPoint(col, row);
    // The current cell follows the cursor; the table view tells assistive technology.
    selectionModel()->setCurrentIndex(m_model->index(row, col), QItemSelectionModel::NoUpdate);
    viewport()->update();
}

void TStringAlignGrid::focusInEvent(QFocusEvent *event)
{
    m_cursorActive = true;
    // The first visit starts on the selected cell, the user's own loan in the window; later
    // visits go back to where the user left the cursor.
    const bool innerCell = m_model->inRange(m_cursor.x(), m_cursor.y())
        && !m_model->isFixed(m_cursor.x(), m_cursor.y());
    if (!innerCell)
        m_cursor = selectedCol() >= 0 ? QPoint(selectedCol(), selectedRow())
                                      : QPoint(m_fixedCols, m_fixedRows);
    moveKeyboardCursor(m_cursor.x(), m_cursor.y());
    QTableView::focusInEvent(event);
    // The grid itself is announced as focused once this handler returns; the cell comes after
    // it, so that a screen reader ends on the cell.
    QTimer::singleShot(0, this, &TStringAlignGrid::announceKeyboardCell);
}

void TStringAlignGrid::focusOutEvent(QFocusEvent *event)
{
    QTableView::focusOutEvent(event);
    // A pop-up menu or a dialog opened from the grid keeps the cursor for its commands.
    const Qt::FocusReason reason = event->reason();
    if (reason == Qt::PopupFocusReason || reason == Qt::ActiveWindowFocusReason)
        return;
    m_cursorActive = false;
    selectionModel()->setCurrentIndex(QModelIndex(), QItemSelectionModel::NoUpdate);
    viewport()->update();
}

void TStringAlignGrid::announceKeyboardCell()
{
    if (!hasFocus() || !m_cursorActive || !QAccessible::isActive())
        return;
    QAccessibleInterface *table = QAccessible::queryAccessibleInterface(this);
    if (!table || !table->tableInterface())
        return;
    QAccessibleInterface *cell = table->tableInterface()->cellAt(m_cursor.y(), m_cursor.x());
    if (!cell)
        return;
    QAccessibleEvent focus(this, QAccessible::Focus);
    focus.setChild(table->indexOfChild(cell));
    QAccessible::updateAccessibility(&focus);
}

void TStringAlignGrid::contextMenuEvent(QContextMenuEvent *event)
{
    if (event->reason() == QContextMenuEvent::Keyboard && m_cursorActive) {
        event->accept();
        openMenuAtKeyboardCell();
        return;
    }
    QTableView::contextMenuEvent(event);
}

// The viewport's context menu is the one a right click opens; from the keyboard it opens at the
// centre of the cell under the cursor.
void TStringAlignGrid::openMenuAtKeyboardCell()
{
    if (!m_cursorActive)
        return;
    const QPoint pos = visualRect(m_model->index(m_cursor.y(), m_cursor.x())).center();
    QContextMenuEvent menu(QContextMenuEvent::Keyboard, pos, viewport()->mapToGlobal(pos));
    QCoreApplication::sendEvent(viewport(), &menu);
}

void TStringAlignGrid::paintKeyboardCursor(QPainter &painter)
{
    if (!m_cursorActive || !hasFocus())
        return;
    const QRect cell = visualRect(m_model->index(m_cursor.y(), m_cursor.x()));
    // A dashed frame inside the cell: it shows on white and on the yellow cross alike.
    painter.setPen(QPen(Qt::black, 1, Qt::DashLine));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(cell.adjusted(1, 1, -kLineWidth - 2, -kLineWidth - 2));
}
