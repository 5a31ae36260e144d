// SPDX-License-Identifier: MIT
// TStringAlignGrid: a read-only grid of centred cell texts with per-column and per-row colours.
#pragma once

#include <QColor>
#include <QFont>
#include <QGlyphRun>
#include <QHash>
#include <QPoint>
#include <QRawFont>
#include <QString>
#include <QTableView>
#include <QVector>

class TStringAlignGridModel;

/// A fixed grid of cell texts, addressed (column, row) as the loan tables are. The first
/// FixedCols columns and FixedRows rows are headers drawn on the button face; the other cells
/// are white unless ColorCol or ColorRow gives their column or row a colour. One inner cell is
/// selected at a time and drawn yellow with black text. The user cannot edit, select ranges,
/// scroll or tab into the grid; a click selects the inner cell under the pointer and is then
/// reported by cellClicked().
///
/// Widths and heights are those of the cell itself; the one-pixel grid line to its right and
/// below comes on top, so eight columns of 69 with the frame fill 564 pixels.
///
/// Cell texts are the model's display data, so assistive technology reads them through Qt's
/// table accessibility; the first row and column also serve as the table's column and row
/// headers (the corner cell heads both), and a cell can carry a description of its own.
///
/// The grid stays out of the Tab order, but a window may give it the focus (setFocus). It then
/// shows a keyboard cursor, a frame around one inner cell, that the arrow keys, Home, End,
/// Ctrl+Home and Ctrl+End move over the inner cells; the selection stays where it is. Enter
/// reports the cell under the cursor through cellActivated(), and the Menu key or Shift+F10
/// opens the viewport's context menu at that cell. The cursor is the table's current cell, so
/// assistive technology follows it and reads each cell with its headers. The cursor lasts while
/// the grid has the focus, and also while a pop-up menu or a dialog opened from the grid has it.
class TStringAlignGrid : public QTableView
{
    Q_OBJECT

public:
    explicit TStringAlignGrid(QWidget *parent = nullptr);
    ~TStringAlignGrid() override;

    int colCount() const;
    void setColCount(int count);
    int rowCount() const;
    void setRowCount(int count);

    int fixedCols() const { return m_fixedCols; }
    int fixedRows() const { return m_fixedRows; }

    QString cell(int col, int row) const;
    void setCell(int col, int row, const QString &text);
    /// Between these, cell changes are collected and announced once at endUpdate(), so that
    /// writing a whole table repaints and informs assistive technology once. Calls nest.
    void beginUpdate();
    void endUpdate();

    /// Empties every cell.
    void clearCells();

    int defaultColWidth() const { return m_defaultColWidth; }
    void setDefaultColWidth(int width);
    int defaultRowHeight() const { return m_defaultRowHeight; }
    void setDefaultRowHeight(int height);
    int colWidth(int col) const;
    void setColWidth(int col, int width);

    /// The background of the inner cells of a column or row; an invalid colour means none.
    /// Where both are set the column's colour wins.
    QColor colorCol(int col) const;
    void setColorCol(int col, const QColor &color);
    QColor colorRow(int row) const;
    void setColorRow(int row, const QColor &color);

    /// Selects the single cell (col, row); fixed cells cannot be selected.
    void selectCell(int col, int row);
    int selectedCol() const;
    int selectedRow() const;

    /// The inner cell under the keyboard cursor as (column, row); an invalid QPoint while the
    /// grid has no keyboard cursor.
    QPoint keyboardCell() const;

    /// A description of the inner cell (col, row) for assistive technology; empty for none.
    void setCellDescription(int col, int row, const QString &description);

signals:
    /// A mouse click released over the grid, after the clicked inner cell became the selection.
    void cellClicked(int col, int row);
    /// A double click on cell (col, row), the cell under the pointer, headers included. The
    /// click before it has already been reported by cellClicked().
    void cellDoubleClicked(int col, int row);
    /// Enter pressed on the cell under the keyboard cursor.
    void cellActivated(int col, int row);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;

private:
    void applySizes();
    void moveKeyboardCursor(int col, int row);
    void paintKeyboardCursor(QPainter &painter);
    void announceKeyboardCell();
    void openMenuAtKeyboardCell();

    TStringAlignGridModel *m_model;
    int m_fixedCols = 1;
    int m_fixedRows = 1;
    int m_defaultColWidth = 64;
    int m_defaultRowHeight = 24;
    QVector<int> m_colWidths;
    bool m_pressed = false;
    QPoint m_cursor; // last keyboard cursor cell, kept for the next visit
    bool m_cursorActive = false;

    struct CachedText
    {
        QString source;
        int room = 0; // the width the text was fitted into
        QGlyphRun glyphs; // empty: drawn through the text engine in `font`
        QFont font;
        qreal width = 0;
        qreal ascent = 0;
        qreal descent = 0;
    };
    static int textRoom(int cellWidth);
    CachedText layoutText(const QString &text, int room) const;
    static bool layoutGlyphs(CachedText &cached, const QRawFont &rawFont);
    QVector<CachedText> m_textCache;
    QFont m_rawFontKey;
    QRawFont m_rawFont;
    // The grid's font in the smaller sizes that wide texts were fitted in, by quarter pixels.
    const QRawFont &rawFontOfSize(int quarterPixels) const;
    mutable QHash<int, QRawFont> m_smallerRawFonts;
};

/// Collects the cell changes of its lifetime into one announcement (beginUpdate/endUpdate); the
/// batch also ends when a failure leaves the scope part-way, so the cells written show.
class TGridUpdate
{
public:
    explicit TGridUpdate(TStringAlignGrid &grid)
        : m_grid(grid)
    {
        m_grid.beginUpdate();
    }
    ~TGridUpdate() { m_grid.endUpdate(); }
    TGridUpdate(const TGridUpdate &) = delete;
    TGridUpdate &operator=(const TGridUpdate &) = delete;

private:
    TStringAlignGrid &m_grid;
};
