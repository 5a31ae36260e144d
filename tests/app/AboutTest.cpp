// SPDX-License-Identifier: MIT
// The about box: its fixed frame, the layout of its texts, its two links and how it closes.
#include "About.h"

#include "ExplorerButton.h"
#include "UrlLabel.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <ostream>
#include <vector>

#include <QGuiApplication>
#include <QImage>
#include <QtMath>
#include <QLabel>
#include <QScreen>
#include <QTest>
#include <QTimer>

namespace {

class AboutTest : public testing::Test
{
protected:
    void SetUp() override
    {
        m_previous = TUrlLabel::setOpener([this](const QString &t) { opened.push_back(t); });
    }
    void TearDown() override { TUrlLabel::setOpener(m_previous); }

    std::vector<QString> opened;

private:
    TUrlLabel::Opener m_previous;
};

TEST_F(AboutTest, IsAFixedDialogWithoutCloseOrSizeButtons)
{
    TAboutBox box;
    EXPECT_EQ(box.windowTitle(), QStringLiteral("Compliments of Millbranch Software"));
    EXPECT_EQ(box.size(), QSize(428, 273));
    EXPECT_EQ(box.minimumSize(), box.maximumSize());
    const Qt::WindowFlags flags = box.windowFlags();
    EXPECT_TRUE(flags.testFlag(Qt::CustomizeWindowHint));
    EXPECT_TRUE(flags.testFlag(Qt::WindowTitleHint));
    EXPECT_FALSE(flags.testFlag(Qt::WindowCloseButtonHint));
    EXPECT_FALSE(flags.testFlag(Qt::WindowSystemMenuHint));
    EXPECT_FALSE(flags.testFlag(Qt::WindowMinimizeButtonHint));
    EXPECT_FALSE(flags.testFlag(Qt::WindowMaximizeButtonHint));
    EXPECT_EQ(box.font().family(), QStringLiteral("Arial"));
    EXPECT_EQ(box.font().pixelSize(), 13);
}

struct Placement
{
    const char *name;
    int left;
    int top;
    int width; // 0: sized to its text
    int height;
    friend void PrintTo(const Placement &c, std::ostream *os) { *os << c.name; }
};

class AboutLayoutTest : public AboutTest, public testing::WithParamInterface<Placement>
{
};

TEST_P(AboutLayoutTest, ComponentStandsWhereDesigned)
{
    const Placement &p = GetParam();
    TAboutBox box;
    auto *w = box.findChild<QWidget *>(QLatin1String(p.name));
    ASSERT_NE(w, nullptr) << p.name;
    EXPECT_EQ(w->pos(), QPoint(p.left, p.top));
    if (p.width) {
        EXPECT_EQ(w->width(), p.width);
    }
    if (p.height) {
        EXPECT_EQ(w->height(), p.height);
    }
    const bool onDialog = QLatin1String(p.name) == QLatin1String("Panel1")
        || QLatin1String(p.name) == QLatin1String("BtnClose");
    EXPECT_EQ(w->parentWidget(), onDialog ? static_cast<QWidget *>(&box) : box.Panel1);
    // Everything inside the panel stays within its bevels.
    if (!onDialog) {
        EXPECT_LE(w->geometry().right(), box.Panel1->width() - 3) << p.name;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Design, AboutLayoutTest,
    testing::Values(Placement {"Panel1", 4, 6, 421, 226}, Placement {"Image1", 10, 9, 400, 35},
                    Placement {"Label9", 25, 50, 0, 0}, Placement {"UrlLabel2", 239, 50, 0, 0},
                    Placement {"Label4", 25, 76, 0, 0}, Placement {"Label5", 25, 90, 0, 0},
                    Placement {"Label6", 25, 105, 0, 0}, Placement {"Label3", 25, 129, 0, 0},
                    Placement {"UrlLabel1", 208, 129, 0, 0}, Placement {"Label1", 334, 129, 60, 0},
                    Placement {"Label7", 25, 144, 0, 0}, Placement {"Label10", 25, 159, 0, 0},
                    Placement {"Label12", 25, 174, 0, 0}, Placement {"Label2", 25, 198, 0, 0},
                    Placement {"BtnClose", 106, 239, 216, 29}),
    [](const testing::TestParamInfo<Placement> &row) { return std::string(row.param.name); });

TEST_F(AboutTest, TextsOnOneLineDoNotRunIntoEachOther)
{
    TAboutBox box;
    EXPECT_LT(box.Label9->geometry().right(), box.UrlLabel2->x());
    EXPECT_LT(box.Label3->geometry().right(), box.UrlLabel1->x());
    EXPECT_LT(box.UrlLabel1->geometry().right(),
              box.Label1->geometry().right()
                  - box.Label1->fontMetrics().horizontalAdvance(box.Label1->text()));
}

TEST_F(AboutTest, LabelsAreSmallArialBlackAndTheNoticeGrey)
{
    TAboutBox box;
    for (QLabel *label : {box.Label9, box.Label4, box.Label5, box.Label6, box.Label3, box.Label1,
                          box.Label7, box.Label10, box.Label12, box.Label2}) {
        EXPECT_EQ(label->font().family(), QStringLiteral("Arial"))
            << label->objectName().toStdString();
        EXPECT_EQ(label->font().pixelSize(), 11) << label->objectName().toStdString();
        EXPECT_FALSE(label->text().trimmed().isEmpty()) << label->objectName().toStdString();
        EXPECT_FALSE(label->autoFillBackground()) << "the white panel shows behind the texts";
        if (label == box.Label2)
            continue;
        EXPECT_EQ(label->palette().color(QPalette::WindowText), QColor(Qt::black))
            << label->objectName().toStdString();
    }
    EXPECT_EQ(box.Label1->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
}

// WCAG's relative luminance and contrast ratio.
double luminance(const QColor &c)
{
    const auto channel = [](double v) {
        v /= 255.0;
        return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(c.red()) + 0.7152 * channel(c.green()) + 0.0722 * channel(c.blue());
}

TEST_F(AboutTest, NoticeIsGreyAndStillEasyToRead)
{
    TAboutBox box;
    const QColor grey = box.Label2->palette().color(QPalette::WindowText);
    EXPECT_TRUE(grey.red() == grey.green() && grey.green() == grey.blue()) << "grey";
    EXPECT_GT(grey.red(), 0x40) << "lighter than the black lines";
    const double ratio = (1.0 + 0.05) / (luminance(grey) + 0.05); // against the white panel
    EXPECT_GE(ratio, 4.5) << grey.name().toStdString();
}

// ---- the box as drawn, at the scale the test runs at (also run at 2x)

// What the box shows, one device pixel per image pixel, with each label's rectangle on it.
class DrawnAboutBox
{
public:
    DrawnAboutBox()
    {
        box.show();
        (void)QTest::qWaitForWindowExposed(&box);
        image = box.grab().toImage();
        dpr = image.devicePixelRatio();
    }

    QRect deviceRect(const QWidget *label) const
    {
        const QRect r(label->mapTo(&box, QPoint(0, 0)), label->size());
        return QRect(qRound(r.x() * dpr), qRound(r.y() * dpr), qRound(r.width() * dpr),
                     qRound(r.height() * dpr));
    }

    // Ink: a pixel clearly darker than the white panel (black, grey or blue text).
    bool ink(int x, int y) const { return qGray(image.pixel(x, y)) < 200; }

    int leftmostInk(const QWidget *label) const
    {
        const QRect r = deviceRect(label);
        for (int x = r.left(); x <= r.right(); ++x)
            for (int y = r.top(); y <= r.bottom(); ++y)
                if (ink(x, y))
                    return x;
        return -1;
    }

    // The baseline: the lowest row of the text's body, where most glyphs end. Rows of an
    // underline (ink across nearly the whole text) and the few pixels of descenders are left
    // out: the last row whose ink is at least a quarter of the fullest row's.
    int baseline(const QWidget *label) const
    {
        const QRect r = deviceRect(label);
        std::vector<int> counts;
        int widest = 0;
        for (int y = r.top(); y <= r.bottom() + 2; ++y) {
            int n = 0;
            for (int x = r.left(); x <= r.right(); ++x)
                n += ink(x, y) ? 1 : 0;
            counts.push_back(n);
        }
        const int inked = leftmostInk(label) < 0 ? 0 : r.right() - leftmostInk(label);
        for (int &n : counts)
            if (n > inked * 8 / 10)
                n = 0; // an underline
        for (int n : counts)
            widest = std::max(widest, n);
        for (int i = int(counts.size()) - 1; i >= 0; --i)
            if (widest > 0 && counts[i] * 4 >= widest)
                return r.top() + i;
        return -1;
    }

    TAboutBox box;
    QImage image;
    double dpr = 1;
};

TEST_F(AboutTest, EveryLineOfTheTextStartsAtOneLeftEdge)
{
    DrawnAboutBox drawn;
    TAboutBox &b = drawn.box;
    const int left = drawn.leftmostInk(b.Label5);
    ASSERT_GT(left, 0);
    for (QLabel *line :
         {b.Label9, b.Label4, b.Label6, b.Label3, b.Label7, b.Label10, b.Label12, b.Label2}) {
        // Glyphs differ in their side bearings by up to a pixel; a misplaced label is off by 2.
        EXPECT_LE(std::abs(drawn.leftmostInk(line) - left), qCeil(drawn.dpr))
            << line->objectName().toStdString() << " at " << drawn.dpr << "x";
    }
}

TEST_F(AboutTest, TextsOnOneLineShareTheirBaseline)
{
    DrawnAboutBox drawn;
    TAboutBox &b = drawn.box;
    EXPECT_EQ(drawn.baseline(b.UrlLabel2), drawn.baseline(b.Label9)) << drawn.dpr << "x";
    EXPECT_EQ(drawn.baseline(b.UrlLabel1), drawn.baseline(b.Label3)) << drawn.dpr << "x";
    EXPECT_EQ(drawn.baseline(b.Label1), drawn.baseline(b.Label3)) << drawn.dpr << "x";
    EXPECT_GT(drawn.baseline(b.Label3), drawn.deviceRect(b.Label3).top());
}

TEST_F(AboutTest, BannerIsTheFullWidthPicture)
{
    TAboutBox box;
    const QPixmap banner = box.Image1->pixmap();
    ASSERT_FALSE(banner.isNull());
    EXPECT_EQ(banner.deviceIndependentSize().toSize(), QSize(400, 35));
}

TEST_F(AboutTest, CloseButtonShowsOnlyThePicture)
{
    TAboutBox box;
    EXPECT_TRUE(box.BtnClose->text().isEmpty());
    EXPECT_TRUE(box.BtnClose->toolTip().isEmpty());
    EXPECT_FALSE(box.BtnClose->picture().isNull());
    EXPECT_EQ(box.BtnClose->iconSize(), QSize(17, 17));
    EXPECT_TRUE(box.BtnClose->bevel());
}

TEST_F(AboutTest, LinksShowTheirAddressesAndOpenThem)
{
    TAboutBox box;
    EXPECT_EQ(box.UrlLabel1->text(), QStringLiteral("www.millbranch.example"));
    EXPECT_EQ(box.UrlLabel2->text(), QStringLiteral("custom@millbranch.example"));
    EXPECT_EQ(box.UrlLabel1->font().pixelSize(), 11);
    EXPECT_TRUE(box.UrlLabel2->font().underline());

    box.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&box));
    QTest::mouseClick(box.UrlLabel1, Qt::LeftButton, {}, QPoint(5, 5));
    QTest::mouseClick(box.UrlLabel2, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(opened,
              (std::vector<QString> {QStringLiteral("https://www.millbranch.example/"),
                                     QStringLiteral("mailto:custom@millbranch.example")}));
    EXPECT_TRUE(box.isVisible()) << "a link leaves the box open";
}

TEST_F(AboutTest, CloseButtonEndsTheModalLoopWithCancel)
{
    TAboutBox box;
    QTimer::singleShot(0, &box, [&] {
        EXPECT_TRUE(box.isVisible());
        QTest::mouseClick(box.BtnClose, Qt::LeftButton);
    });
    EXPECT_EQ(box.exec(), QDialog::Rejected);
    EXPECT_FALSE(box.isVisible());
}

TEST_F(AboutTest, EscapeClosesTheBox)
{
    TAboutBox box;
    QTimer::singleShot(0, &box, [&] { QTest::keyClick(&box, Qt::Key_Escape); });
    EXPECT_EQ(box.exec(), QDialog::Rejected);
}

TEST_F(AboutTest, OpensCentredOnTheScreenWhereverItsOwnerStands)
{
    QWidget owner;
    owner.setGeometry(0, 0, 200, 150);
    owner.show();
    TAboutBox box(&owner);
    const QPoint screenCentre = QGuiApplication::primaryScreen()->availableGeometry().center();
    for (int showing = 0; showing < 2; ++showing) {
        box.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&box));
        EXPECT_LE((box.frameGeometry().center() - screenCentre).manhattanLength(), 1);
        box.move(10, 10);
        box.hide();
    }
}

} // namespace
