// SPDX-License-Identifier: MIT
// The string grid: cell texts, colours, the single selection, clicks and accessibility.
#include "StringAlignGrid.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QAccessibleInterface>
#include <QLineEdit>
#include <QPainter>
#include <QSignalSpy>
#include <QTest>

namespace {

class StringAlignGridTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        grid.setColCount(8);
        grid.setRowCount(12);
        grid.setDefaultColWidth(69);
        grid.setDefaultRowHeight(20);
        grid.resize(564, 257);
        grid.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&grid));
    }

    QColor backgroundAt(int col, int row) const
    {
        return grid.model()->index(row, col).data(Qt::BackgroundRole).value<QColor>();
    }

    // The click point in the middle of a cell, in viewport coordinates.
    QPoint centreOf(int col, int row) const
    {
        return grid.visualRect(grid.model()->index(row, col)).center();
    }

    TStringAlignGrid grid;
};

TEST_F(StringAlignGridTest, KeepsTextsAddressedByColumnThenRow)
{
    grid.setCell(4, 6, QStringLiteral(" $786.70"));
    grid.setCell(0, 1, QStringLiteral(" $95,000"));
    EXPECT_EQ(grid.cell(4, 6), " $786.70");
    EXPECT_EQ(grid.cell(6, 4), "");
    EXPECT_EQ(grid.model()->index(6, 4).data().toString(), " $786.70");
    EXPECT_EQ(grid.cell(0, 1), " $95,000");
    grid.clearCells();
    EXPECT_EQ(grid.cell(4, 6), "");
    EXPECT_EQ(grid.cell(0, 1), "");
}

TEST_F(StringAlignGridTest, IgnoresCellsOutsideTheGrid)
{
    grid.setCell(8, 0, QStringLiteral("x"));
    grid.setCell(0, 12, QStringLiteral("x"));
    grid.setCell(-1, 3, QStringLiteral("x"));
    EXPECT_EQ(grid.cell(8, 0), "");
    EXPECT_EQ(grid.cell(-1, 3), "");
}

TEST_F(StringAlignGridTest, CellsOf69By20FillTheLoanGridBand)
{
    // Each cell plus its one-pixel line, inside the two-pixel sunken frame: 564 wide.
    EXPECT_EQ(grid.colWidth(3), 69);
    EXPECT_EQ(grid.columnWidth(3), 70);
    EXPECT_EQ(grid.rowHeight(5), 21);
    EXPECT_EQ(8 * grid.columnWidth(0) + 2 * grid.frameWidth(), 564);
    EXPECT_LE(12 * grid.rowHeight(0) + 2 * grid.frameWidth(), 257);
}

TEST_F(StringAlignGridTest, ColumnColourWinsOverRowColourOnInnerCellsOnly)
{
    grid.setColorCol(4, QColor(255, 255, 0));
    grid.setColorRow(6, QColor(0, 255, 0));
    EXPECT_EQ(backgroundAt(4, 2), QColor(255, 255, 0));
    EXPECT_EQ(backgroundAt(2, 6), QColor(0, 255, 0));
    EXPECT_EQ(backgroundAt(4, 6), QColor(255, 255, 0));
    EXPECT_EQ(backgroundAt(3, 3), QColor(Qt::white));
    // Headers keep the button face.
    EXPECT_NE(backgroundAt(4, 0), QColor(255, 255, 0));
    EXPECT_NE(backgroundAt(0, 6), QColor(0, 255, 0));
    grid.setColorCol(4, QColor());
    EXPECT_EQ(backgroundAt(4, 2), QColor(Qt::white));
}

TEST_F(StringAlignGridTest, SelectsOneInnerCellAndNeverAHeader)
{
    grid.selectCell(4, 6);
    grid.selectCell(2, 3);
    EXPECT_EQ(grid.selectedCol(), 2);
    EXPECT_EQ(grid.selectedRow(), 3);
    EXPECT_EQ(grid.selectionModel()->selectedIndexes().size(), 1);
    grid.selectCell(0, 5);
    grid.selectCell(5, 0);
    EXPECT_EQ(grid.selectedCol(), 2);
    EXPECT_EQ(grid.selectedRow(), 3);
}

TEST_F(StringAlignGridTest, DrawsTheSelectionYellowWithBlackText)
{
    EXPECT_EQ(grid.palette().color(QPalette::Active, QPalette::Highlight), QColor(255, 255, 0));
    EXPECT_EQ(grid.palette().color(QPalette::Inactive, QPalette::Highlight), QColor(255, 255, 0));
    EXPECT_EQ(grid.palette().color(QPalette::Active, QPalette::HighlightedText), QColor(Qt::black));
    grid.selectCell(3, 3);
    const QImage image = grid.grab().toImage();
    const QPoint p = grid.viewport()->mapTo(
        &grid, grid.visualRect(grid.model()->index(3, 3)).topLeft() + QPoint(3, 3));
    EXPECT_EQ(image.pixelColor(p * image.devicePixelRatio()), QColor(255, 255, 0));
}

TEST_F(StringAlignGridTest, ClickSelectsTheInnerCellThenReports)
{
    QSignalSpy clicks(&grid, &TStringAlignGrid::cellClicked);
    int selectedAtSignal = -1;
    QObject::connect(&grid, &TStringAlignGrid::cellClicked, &grid, [&](int, int) {
        selectedAtSignal = grid.selectedCol() * 100 + grid.selectedRow();
    });
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, centreOf(2, 9));
    ASSERT_EQ(clicks.size(), 1);
    EXPECT_EQ(clicks.at(0).at(0).toInt(), 2);
    EXPECT_EQ(clicks.at(0).at(1).toInt(), 9);
    EXPECT_EQ(selectedAtSignal, 209);
}

TEST_F(StringAlignGridTest, ClickOnAHeaderReportsWithoutMovingTheSelection)
{
    grid.selectCell(4, 6);
    QSignalSpy clicks(&grid, &TStringAlignGrid::cellClicked);
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, centreOf(0, 3));
    EXPECT_EQ(clicks.size(), 1);
    EXPECT_EQ(grid.selectedCol(), 4);
    EXPECT_EQ(grid.selectedRow(), 6);
}

TEST_F(StringAlignGridTest, TakesNoFocusAndNoEdits)
{
    EXPECT_EQ(grid.focusPolicy(), Qt::NoFocus);
    EXPECT_EQ(grid.editTriggers(), QAbstractItemView::NoEditTriggers);
    EXPECT_FALSE(grid.model()->flags(grid.model()->index(3, 3)) & Qt::ItemIsEditable);
    QTest::mouseDClick(grid.viewport(), Qt::LeftButton, {}, centreOf(3, 3));
    EXPECT_EQ(grid.indexWidget(grid.model()->index(3, 3)), nullptr);
    EXPECT_EQ(grid.findChild<QLineEdit *>(), nullptr);
}

TEST_F(StringAlignGridTest, WritesInsideAnUpdateAreAnnouncedOnce)
{
    QSignalSpy changes(grid.model(), &QAbstractItemModel::dataChanged);
    grid.beginUpdate();
    grid.setCell(1, 1, QStringLiteral("a"));
    grid.setCell(2, 2, QStringLiteral("b"));
    EXPECT_EQ(changes.size(), 0);
    grid.endUpdate();
    EXPECT_EQ(changes.size(), 1);
    EXPECT_EQ(grid.cell(2, 2), "b");
}

// Dark pixels inside a cell: its text was drawn.
int inkIn(TStringAlignGrid &grid, int col, int row)
{
    grid.viewport()->repaint();
    const QImage image = grid.viewport()->grab().toImage();
    const QRect r = grid.visualRect(grid.model()->index(row, col)).adjusted(1, 1, -2, -2);
    int n = 0;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            if (qGray(image.pixel(x * image.devicePixelRatio(), y * image.devicePixelRatio()))
                < 100)
                ++n;
    return n;
}

TEST_F(StringAlignGridTest, DrawsEveryTextIncludingCharactersTheFontLacks)
{
    EXPECT_EQ(inkIn(grid, 3, 3), 0);
    grid.setCell(3, 3, QStringLiteral(" $786.70"));
    grid.setCell(3, 4, QStringLiteral("786,70\u202F\u20AC"));
    grid.setCell(3, 5, QStringLiteral("\u4E07"));
    EXPECT_GT(inkIn(grid, 3, 3), 10);
    EXPECT_GT(inkIn(grid, 3, 4), 10);
    EXPECT_GT(inkIn(grid, 3, 5), 5);
}

// The grid at the loan window's size and in its font, painted into an image, where the
// texts and the lines are looked at pixel by pixel.
class StringAlignGridPaintTest : public StringAlignGridTest
{
protected:
    void SetUp() override
    {
        QFont arial(QStringLiteral("Arial"));
        arial.setPixelSize(11);
        grid.setFont(arial);
        StringAlignGridTest::SetUp();
    }

    QImage paint()
    {
        grid.viewport()->repaint();
        return grid.viewport()->grab().toImage();
    }

    // A cell's own pixels, in viewport coordinates, without the lines to its right and below.
    QRect cellRect(int col, int row) const
    {
        return grid.visualRect(grid.model()->index(row, col));
    }

    static QColor at(const QImage &image, QPoint p)
    {
        return image.pixelColor(p * image.devicePixelRatio());
    }

    // The columns of the viewport, in logical pixels, that hold ink (pixels darker than the
    // grid lines) in the rows
    // of the cell; the whole width of the grid is searched, so ink that spills into the
    // neighbours counts too.
    static QPair<int, int> inkColumns(const QImage &image, const QRect &cell)
    {
        const qreal dpr = image.devicePixelRatio();
        int first = -1, last = -1;
        for (int x = 0; x < int(image.width() / dpr); ++x)
            for (int y = cell.top() + 1; y < cell.bottom(); ++y)
                if (qGray(image.pixel(int(x * dpr), int(y * dpr))) < 120) {
                    if (first < 0)
                        first = x;
                    last = x;
                    break;
                }
        return {first, last};
    }

    // Where the same text, drawn plainly in the same font, has ink: its ink width.
    int plainInkWidth(const QString &text) const
    {
        QImage image(300, 40, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter p(&image);
        p.setFont(grid.font());
        p.setPen(Qt::black);
        p.drawText(QRect(0, 0, 300, 40), Qt::AlignCenter, text);
        p.end();
        const auto [first, last] = inkColumns(image, QRect(0, 0, 300, 40));
        return last - first + 1;
    }
};

TEST_F(StringAlignGridPaintTest, LinesBetweenInnerCellsShowOnWhiteAndOnYellow)
{
    grid.setColorCol(4, QColor(255, 255, 0));
    const QImage image = paint();
    struct Probe
    {
        const char *where;
        QPoint line;
        QPoint cell;
    };
    const QRect white = cellRect(2, 3);
    const QRect yellow = cellRect(4, 3);
    for (const Probe &probe : {
             Probe {"right of a white cell", QPoint(white.right() + 1, white.center().y()),
                    white.center()},
             Probe {"below a white cell", QPoint(white.center().x(), white.bottom() + 1),
                    white.center()},
             Probe {"below a yellow cell", QPoint(yellow.center().x(), yellow.bottom() + 1),
                    yellow.center()},
         }) {
        const QColor line = at(image, probe.line);
        const QColor cell = at(image, probe.cell);
        EXPECT_GE(std::abs(qGray(line.rgb()) - qGray(cell.rgb())), 40)
            << probe.where << ": line " << qPrintable(line.name()) << " on "
            << qPrintable(cell.name());
    }
}

TEST_F(StringAlignGridPaintTest, ATextThatFitsKeepsTheGridsSize)
{
    grid.setCell(3, 3, QStringLiteral(" $786.70"));
    const auto [first, last] = inkColumns(paint(), cellRect(3, 3));
    EXPECT_NEAR(last - first + 1, plainInkWidth(QStringLiteral(" $786.70")), 1);
}

// Wider than the 69 pixels of a cell in the grid's font: drawn whole in a smaller size.
class StringAlignGridWideTextTest : public StringAlignGridPaintTest,
                                    public ::testing::WithParamInterface<const char *>
{
};

TEST_P(StringAlignGridWideTextTest, IsDrawnSmallerAndWholeInsideItsCell)
{
    const QString text = QString::fromUtf8(GetParam());
    ASSERT_GT(plainInkWidth(text), 69) << "the case must overflow a cell";
    for (const QPoint cell : {QPoint(0, 5), QPoint(3, 5), QPoint(7, 5)}) {
        grid.clearCells();
        grid.setCell(cell.x(), cell.y(), text);
        const QRect r = cellRect(cell.x(), cell.y());
        const auto [first, last] = inkColumns(paint(), r);
        EXPECT_GT(first, r.left()) << "column " << cell.x() << ": cut or touching on the left";
        EXPECT_LT(last, r.right()) << "column " << cell.x() << ": cut or touching on the right";
        // Shrunk no more than it must: the text still spans most of the cell.
        EXPECT_GE(last - first + 1, r.width() * 8 / 10) << "column " << cell.x();
    }
}

INSTANTIATE_TEST_SUITE_P(Texts, StringAlignGridWideTextTest,
                         ::testing::Values("$9,999,999,999.99", " $69,882,340.61",
                                           "1.0000005E10 / 12.125%",
                                           // Through the full text engine: the font lacks
                                           // these characters.
                                           "$9,999,999,999 \u4E07"));

TEST_F(StringAlignGridTest, CellTextsAreReadableByAssistiveTechnology)
{
    grid.setCell(0, 0, QStringLiteral(" Loan / Rate"));
    grid.setCell(4, 6, QStringLiteral(" $786.70"));
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(&grid);
    ASSERT_NE(iface, nullptr);
    QAccessibleTableInterface *table = iface->tableInterface();
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->columnCount(), 8);
    EXPECT_EQ(table->rowCount(), 12);
    QAccessibleInterface *corner = table->cellAt(0, 0);
    QAccessibleInterface *centre = table->cellAt(6, 4);
    ASSERT_NE(corner, nullptr);
    ASSERT_NE(centre, nullptr);
    // The spaces that place a text in its cell are not read out.
    EXPECT_EQ(corner->text(QAccessible::Name), "Loan / Rate");
    EXPECT_EQ(centre->text(QAccessible::Name), "$786.70");
    EXPECT_EQ(grid.cell(4, 6), " $786.70") << "the cell itself keeps them";
}

} // namespace

// The keyboard cursor: a window hands the grid the focus; the cursor then walks the inner
// cells and leaves the selection alone.
class StringAlignGridKeyboardTest : public StringAlignGridTest
{
protected:
    void SetUp() override
    {
        StringAlignGridTest::SetUp();
        grid.selectCell(4, 6);
        grid.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&grid));
    }

    void key(Qt::Key k, Qt::KeyboardModifiers mods = Qt::NoModifier)
    {
        QTest::keyClick(&grid, k, mods);
    }
};

TEST_F(StringAlignGridKeyboardTest, HasNoCursorUntilItHasTheFocus)
{
    EXPECT_EQ(grid.keyboardCell(), QPoint());
    EXPECT_FALSE(grid.currentIndex().isValid()) << "no cell may claim the focus";
    grid.setFocus(Qt::OtherFocusReason);
    ASSERT_TRUE(grid.hasFocus());
    EXPECT_EQ(grid.keyboardCell(), QPoint(4, 6)) << "starts on the selected cell";
    EXPECT_EQ(grid.currentIndex(), grid.model()->index(6, 4));
}

struct CursorMove
{
    const char *name;
    Qt::Key key;
    Qt::KeyboardModifiers mods;
    QPoint from;
    QPoint to;
};

class StringAlignGridCursorMoves : public StringAlignGridKeyboardTest,
                                   public ::testing::WithParamInterface<CursorMove>
{
};

TEST_P(StringAlignGridCursorMoves, MovesOverInnerCellsOnly)
{
    const CursorMove &m = GetParam();
    grid.setFocus(Qt::OtherFocusReason);
    // Walk to the start cell from the centre with plain arrows.
    for (int c = 4; c != m.from.x(); c += m.from.x() > 4 ? 1 : -1)
        key(m.from.x() > 4 ? Qt::Key_Right : Qt::Key_Left);
    for (int r = 6; r != m.from.y(); r += m.from.y() > 6 ? 1 : -1)
        key(m.from.y() > 6 ? Qt::Key_Down : Qt::Key_Up);
    ASSERT_EQ(grid.keyboardCell(), m.from);
    key(m.key, m.mods);
    EXPECT_EQ(grid.keyboardCell(), m.to);
    EXPECT_EQ(grid.selectedCol(), 4);
    EXPECT_EQ(grid.selectedRow(), 6);
}

INSTANTIATE_TEST_SUITE_P(
    Keys, StringAlignGridCursorMoves,
    ::testing::Values(CursorMove {"Left", Qt::Key_Left, {}, {4, 6}, {3, 6}},
                      CursorMove {"LeftStopsBeforeTheRowHeaders", Qt::Key_Left, {}, {1, 6}, {1, 6}},
                      CursorMove {"Right", Qt::Key_Right, {}, {4, 6}, {5, 6}},
                      CursorMove {"RightStopsAtTheLastColumn", Qt::Key_Right, {}, {7, 3}, {7, 3}},
                      CursorMove {"UpStopsBelowTheColumnHeaders", Qt::Key_Up, {}, {2, 1}, {2, 1}},
                      CursorMove {"DownStopsAtTheLastRow", Qt::Key_Down, {}, {4, 11}, {4, 11}},
                      CursorMove {"Home", Qt::Key_Home, {}, {5, 8}, {1, 8}},
                      CursorMove {"End", Qt::Key_End, {}, {2, 3}, {7, 3}},
                      CursorMove {"CtrlHome", Qt::Key_Home, Qt::ControlModifier, {5, 8}, {1, 1}},
                      CursorMove {"CtrlEnd", Qt::Key_End, Qt::ControlModifier, {2, 3}, {7, 11}}),
    [](const auto &row) { return std::string(row.param.name); });

TEST_F(StringAlignGridKeyboardTest, EnterReportsTheCellUnderTheCursor)
{
    QSignalSpy activated(&grid, &TStringAlignGrid::cellActivated);
    QSignalSpy clicked(&grid, &TStringAlignGrid::cellClicked);
    grid.setFocus(Qt::OtherFocusReason);
    key(Qt::Key_Right);
    key(Qt::Key_Up);
    key(Qt::Key_Return);
    ASSERT_EQ(activated.count(), 1);
    EXPECT_EQ(activated.at(0).at(0).toInt(), 5);
    EXPECT_EQ(activated.at(0).at(1).toInt(), 5);
    EXPECT_EQ(clicked.count(), 0);
}

TEST_F(StringAlignGridKeyboardTest, LosingTheFocusEndsTheCursorButAPopupKeepsIt)
{
    QLineEdit other;
    other.show();
    grid.setFocus(Qt::OtherFocusReason);
    key(Qt::Key_Left);
    QFocusEvent popup(QEvent::FocusOut, Qt::PopupFocusReason);
    QCoreApplication::sendEvent(&grid, &popup);
    EXPECT_EQ(grid.keyboardCell(), QPoint(3, 6)) << "the pop-up's commands need the cell";
    QFocusEvent tab(QEvent::FocusOut, Qt::TabFocusReason);
    QCoreApplication::sendEvent(&grid, &tab);
    EXPECT_EQ(grid.keyboardCell(), QPoint());
    EXPECT_FALSE(grid.currentIndex().isValid());
}

TEST_F(StringAlignGridKeyboardTest, MenuKeyOpensTheViewportMenuAtTheCursorCell)
{
    struct MenuSpy : QObject
    {
        QPoint pos;
        int count = 0;
        bool eventFilter(QObject *, QEvent *e) override
        {
            if (e->type() != QEvent::ContextMenu)
                return false;
            ++count;
            pos = static_cast<QContextMenuEvent *>(e)->pos();
            return true;
        }
    } spy;
    grid.viewport()->installEventFilter(&spy);
    grid.setFocus(Qt::OtherFocusReason);
    key(Qt::Key_Down);
    QContextMenuEvent menuKey(QContextMenuEvent::Keyboard, QPoint(0, 0),
                              grid.mapToGlobal(QPoint(0, 0)));
    QCoreApplication::sendEvent(&grid, &menuKey);
    EXPECT_EQ(spy.count, 1);
    EXPECT_TRUE(grid.visualRect(grid.model()->index(7, 4)).contains(spy.pos));
    key(Qt::Key_F10, Qt::ShiftModifier);
    EXPECT_EQ(spy.count, 2);
}

TEST_F(StringAlignGridKeyboardTest, HeadersAndDescriptionsReachAssistiveTechnology)
{
    grid.setCell(0, 0, QStringLiteral(" Loan / Rate"));
    grid.setCell(4, 0, QStringLiteral("8.75%"));
    grid.setCell(0, 6, QStringLiteral(" $100,000"));
    grid.setCell(4, 6, QStringLiteral(" $786.70"));
    grid.setCellDescription(4, 6, QStringLiteral("Your loan"));
    QAccessibleInterface *table = QAccessible::queryAccessibleInterface(&grid);
    ASSERT_TRUE(table && table->tableInterface());
    QAccessibleInterface *centre = table->tableInterface()->cellAt(6, 4);
    ASSERT_TRUE(centre && centre->tableCellInterface());
    EXPECT_EQ(centre->text(QAccessible::Description), "Your loan");
    const auto colHeaders = centre->tableCellInterface()->columnHeaderCells();
    const auto rowHeaders = centre->tableCellInterface()->rowHeaderCells();
    ASSERT_EQ(colHeaders.size(), 1);
    ASSERT_EQ(rowHeaders.size(), 1);
    EXPECT_EQ(colHeaders.at(0)->text(QAccessible::Name), "8.75%");
    EXPECT_EQ(rowHeaders.at(0)->text(QAccessible::Name), "$100,000");
    EXPECT_EQ(grid.model()->headerData(0, Qt::Horizontal).toString(), "Loan / Rate");
    EXPECT_FALSE(centre->state().focused) << "the grid does not have the focus";
    grid.setFocus(Qt::OtherFocusReason);
    EXPECT_TRUE(centre->state().focused);
}
