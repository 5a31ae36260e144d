// SPDX-License-Identifier: MIT
// The flat picture button: clicks, accelerator, focus, hints and the caption colours.
#include "ExplorerButton.h"
#include "Pictures.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QEnterEvent>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

namespace {

// How many pixels of a picture are close to `color`.
int countNear(const QImage &image, const QColor &color)
{
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (std::abs(c.red() - color.red()) < 40 && std::abs(c.green() - color.green()) < 40
                && std::abs(c.blue() - color.blue()) < 40)
                ++n;
        }
    return n;
}

class ExplorerButtonTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        auto *layout = new QVBoxLayout(&window);
        edit = new QLineEdit(&window);
        button = new TExplorerButton(&window);
        layout->addWidget(edit);
        layout->addWidget(button);
        button->setFixedSize(92, 33);
        window.show();
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        edit->setFocus();
    }

    QWidget window;
    QLineEdit *edit = nullptr;
    TExplorerButton *button = nullptr;
};

TEST_F(ExplorerButtonTest, ClickReportsAndLeavesTheFocusWhereItWas)
{
    QSignalSpy clicks(button, &QAbstractButton::clicked);
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_EQ(clicks.size(), 1);
    EXPECT_TRUE(edit->hasFocus());
}

TEST_F(ExplorerButtonTest, DisabledButtonIgnoresClicks)
{
    QSignalSpy clicks(button, &QAbstractButton::clicked);
    button->setEnabled(false);
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_EQ(clicks.size(), 0);
}

TEST_F(ExplorerButtonTest, AmpersandGivesTheAltAccelerator)
{
    button->setText(QStringLiteral("&Agree"));
    QSignalSpy clicks(button, &QAbstractButton::clicked);
    QTest::keyClick(window.windowHandle(), Qt::Key_A, Qt::AltModifier);
    // An accelerator shows the button pressed for a moment before it clicks.
    EXPECT_TRUE(clicks.size() == 1 || clicks.wait(1000));
    EXPECT_EQ(clicks.size(), 1);
}

TEST_F(ExplorerButtonTest, HintIsToolTipAndStatusTip)
{
    button->setHint(QStringLiteral("Click To Continue"));
    EXPECT_EQ(button->toolTip(), "Click To Continue");
    EXPECT_EQ(button->statusTip(), "Click To Continue");
}

TEST_F(ExplorerButtonTest, CaptionTurnsToTheHotColourUnderThePointer)
{
    QFont f(QStringLiteral("Arial"));
    f.setPixelSize(12);
    button->setFont(f);
    button->setText(QStringLiteral("  I Agree"));
    button->setCaptionColor(Qt::black);
    button->setHotCaptionColor(Qt::red);
    const QImage cold = button->grab().toImage();
    QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
    QApplication::sendEvent(button, &enter);
    ASSERT_TRUE(button->isHot());
    const QImage hot = button->grab().toImage();
    EXPECT_EQ(countNear(cold, Qt::red), 0);
    EXPECT_GT(countNear(hot, Qt::red), 10);
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(button, &leave);
    EXPECT_EQ(countNear(button->grab().toImage(), Qt::red), 0);
}

// The pixels of the button's edge, where the bevel and the focus frame are drawn.
QVector<QRgb> edgeOf(const QImage &image)
{
    QVector<QRgb> edge;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (x < 4 || y < 4 || x >= image.width() - 4 || y >= image.height() - 4)
                edge.append(image.pixel(x, y));
    return edge;
}

int differing(const QVector<QRgb> &a, const QVector<QRgb> &b)
{
    int n = 0;
    for (qsizetype i = 0; i < std::min(a.size(), b.size()); ++i)
        n += a.at(i) != b.at(i);
    return n;
}

// However the focus reaches a flat button (the disclaimer hands it to its agree button; Tab
// reaches it too), it shows, and it goes again with the focus.
class ExplorerButtonFocusTest : public ExplorerButtonTest,
                                public ::testing::WithParamInterface<Qt::FocusReason>
{
};

TEST_P(ExplorerButtonFocusTest, FocusedButtonShowsAFrameAndLosesItWithTheFocus)
{
    button->setText(QStringLiteral("  I Agree"));
    button->setPicture(PictureIcon(Picture::Agree), PictureSize(Picture::Agree));
    button->setFocusPolicy(Qt::TabFocus);
    const QImage unfocused = button->grab().toImage();
    button->setFocus(GetParam());
    ASSERT_TRUE(button->hasFocus());
    const QImage focused = button->grab().toImage();
    // A frame all round the button: far more pixels than a stray one or two.
    EXPECT_GT(differing(edgeOf(unfocused), edgeOf(focused)), 2 * (92 + 33));
    edit->setFocus();
    ASSERT_FALSE(button->hasFocus());
    EXPECT_EQ(button->grab().toImage(), unfocused);
}

INSTANTIATE_TEST_SUITE_P(Reasons, ExplorerButtonFocusTest,
                         ::testing::Values(Qt::OtherFocusReason, Qt::ActiveWindowFocusReason,
                                           Qt::TabFocusReason));

TEST_F(ExplorerButtonTest, ToolbarButtonWithoutFocusOrPointerLiesFlat)
{
    // As on the toolbar: a picture only, bevel on, never focused.
    button->setPicture(PictureIcon(Picture::Help), PictureSize(Picture::Help));
    button->setBevel(true);
    button->setFixedSize(25, 24);
    const QVector<QRgb> edge = edgeOf(button->grab().toImage());
    ASSERT_FALSE(edge.isEmpty());
    EXPECT_EQ(std::count(edge.begin(), edge.end(), edge.first()), edge.size());
    // Under the pointer it stands raised, as it always did.
    QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
    QApplication::sendEvent(button, &enter);
    const QVector<QRgb> hot = edgeOf(button->grab().toImage());
    EXPECT_GT(differing(edge, hot), 25 + 24);
}

TEST_F(ExplorerButtonTest, DisabledPictureLosesItsColours)
{
    const QIcon icon = PictureIcon(Picture::Agree);
    const QImage normal = icon.pixmap(QSize(36, 36), QIcon::Normal).toImage();
    const QImage disabled = icon.pixmap(QSize(36, 36), QIcon::Disabled).toImage();
    EXPECT_GT(countNear(normal, QColor(40, 190, 40)), 10);
    EXPECT_EQ(countNear(disabled, QColor(40, 190, 40)), 0);
}

TEST_F(ExplorerButtonTest, PicturesAreDrawnAtTheScreenScale)
{
    // At twice the pixel density the picture is painted with twice the pixels, not magnified.
    const QPixmap pm = PictureIcon(Picture::Help).pixmap(QSize(16, 16), 2.0);
    EXPECT_EQ(pm.size(), QSize(32, 32));
    EXPECT_DOUBLE_EQ(pm.devicePixelRatio(), 2.0);
}

} // namespace
