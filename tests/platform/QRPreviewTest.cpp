// SPDX-License-Identifier: MIT
// The preview control: page number, zoom, the two fit modes, scroll positions and painting.
#include "QRPreview.h"

#include "QuickReport.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QScrollBar>
#include <QTest>

namespace {

// Three pages of 400 x 600 units; each a black box of 100 x 50 at its top left corner.
class PreviewControl : public ::testing::Test
{
protected:
    void SetUp() override
    {
        for (int n = 0; n < 3; ++n) {
            TQRPage page;
            page.size = QSizeF(400, 600);
            TQRPageItem box;
            box.kind = TQRPageItem::Kind::Rectangle;
            box.rect = QRectF(0, 0, 100, 50);
            page.items.push_back(box);
            pages.addPage(page);
        }
        view.setPages(&pages);
        view.resize(300, 200);
        view.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    }

    int hMax() const { return view.horizontalScrollBar()->maximum(); }
    int vMax() const { return view.verticalScrollBar()->maximum(); }

    TQRPrinter pages;
    TQRPreview view;
};

constexpr int Margin = TQRPreview::DeskMargin;

TEST_F(PreviewControl, ZoomScalesThePageAndItsScrollRange)
{
    view.setZoom(100);
    const QSize viewport = view.viewport()->size();
    EXPECT_EQ(hMax(), 400 + 2 * Margin - viewport.width());
    EXPECT_EQ(vMax(), 600 + 2 * Margin - viewport.height());
    view.setZoom(200);
    EXPECT_EQ(view.Zoom(), 200);
    EXPECT_EQ(hMax(), 800 + 2 * Margin - view.viewport()->width());
    EXPECT_EQ(vMax(), 1200 + 2 * Margin - view.viewport()->height());
}

TEST_F(PreviewControl, NewPageNumberShowsThatPageFromItsTopLeft)
{
    view.setHorzScrollBarPosition(40);
    view.setVertScrollBarPosition(70);
    view.setPageNumber(3);
    EXPECT_EQ(view.PageNumber(), 3);
    EXPECT_EQ(view.HorzScrollBarPosition(), 0);
    EXPECT_EQ(view.VertScrollBarPosition(), 0);
}

TEST_F(PreviewControl, PageNumberOutsideThePagesOrUnchangedDoesNothing)
{
    view.setPageNumber(2);
    view.setHorzScrollBarPosition(40);
    view.setVertScrollBarPosition(70);
    for (int number : {0, -1, 4, 2}) {
        view.setPageNumber(number);
        EXPECT_EQ(view.PageNumber(), 2) << number;
        EXPECT_EQ(view.HorzScrollBarPosition(), 40) << number;
        EXPECT_EQ(view.VertScrollBarPosition(), 70) << number;
    }
}

TEST_F(PreviewControl, ScrollPositionsAreClampedToTheRange)
{
    view.setHorzScrollBarPosition(-50);
    view.setVertScrollBarPosition(-50);
    EXPECT_EQ(view.HorzScrollBarPosition(), 0);
    EXPECT_EQ(view.VertScrollBarPosition(), 0);
    view.setHorzScrollBarPosition(100000);
    view.setVertScrollBarPosition(100000);
    EXPECT_EQ(view.HorzScrollBarPosition(), hMax());
    EXPECT_EQ(view.VertScrollBarPosition(), vMax());
}

TEST_F(PreviewControl, WholePageFitsAndKeepsFittingWhenResized)
{
    view.ZoomToFit();
    // 300 x 200 less the margins: the height decides, 180 / 600.
    EXPECT_EQ(view.Zoom(), 30);
    EXPECT_EQ(hMax(), 0);
    EXPECT_EQ(vMax(), 0);
    view.resize(300, 400);
    QTest::qWait(0);
    EXPECT_EQ(view.Zoom(), 63) << "380 / 600";
    EXPECT_EQ(vMax(), 0);
}

TEST_F(PreviewControl, PageWidthFitsBesideTheVerticalBarAndKeepsFitting)
{
    view.ZoomToWidth();
    const int bar = view.verticalScrollBar()->sizeHint().width();
    EXPECT_EQ(view.Zoom(), (300 - 2 * Margin - bar) * 100 / 400);
    EXPECT_EQ(hMax(), 0);
    EXPECT_GT(vMax(), 0);
    view.resize(500, 200);
    QTest::qWait(0);
    EXPECT_EQ(view.Zoom(), (500 - 2 * Margin - bar) * 100 / 400);
    EXPECT_EQ(hMax(), 0);
}

TEST_F(PreviewControl, SettingZoomEndsTheFit)
{
    view.ZoomToFit();
    view.setZoom(100);
    view.resize(300, 400);
    QTest::qWait(0);
    EXPECT_EQ(view.Zoom(), 100);
}

TEST_F(PreviewControl, PaintsThePageWhiteOnTheDeskWithItsContents)
{
    view.setZoom(100);
    const QImage image = view.viewport()->grab().toImage();
    const qreal ratio = image.devicePixelRatio();
    const auto at
        = [&](int x, int y) { return QColor(image.pixel(int(x * ratio), int(y * ratio))); };
    EXPECT_LT(at(Margin / 2, Margin / 2).lightness(), 200) << "the desk";
    EXPECT_EQ(at(Margin + 200, Margin + 100), QColor(Qt::white)) << "the paper";
    EXPECT_LT(at(Margin + 50, Margin).lightness(), 80) << "the box's top edge";
    EXPECT_LT(at(Margin, Margin + 25).lightness(), 80) << "the box's left edge";
    EXPECT_EQ(at(Margin + 50, Margin + 25), QColor(Qt::white)) << "inside the box";
}

} // namespace
