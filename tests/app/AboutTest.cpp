// SPDX-License-Identifier: MIT
// The about box: its fixed frame, the layout of its texts, its two links and how it closes.
#include "About.h"

#include "ExplorerButton.h"
#include "UrlLabel.h"

#include <gtest/gtest.h>

#include <ostream>
#include <vector>

#include <QGuiApplication>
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
                    Placement {"Label4", 23, 76, 0, 0}, Placement {"Label5", 25, 90, 0, 0},
                    Placement {"Label6", 25, 105, 0, 0}, Placement {"Label3", 23, 129, 0, 0},
                    Placement {"UrlLabel1", 208, 129, 0, 0}, Placement {"Label1", 334, 129, 60, 0},
                    Placement {"Label7", 25, 144, 0, 0}, Placement {"Label10", 25, 159, 0, 0},
                    Placement {"Label12", 25, 174, 0, 0}, Placement {"Label2", 26, 198, 0, 0},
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
        const QColor expected = label == box.Label2 ? QColor(Qt::gray) : QColor(Qt::black);
        EXPECT_EQ(label->palette().color(QPalette::WindowText), expected)
            << label->objectName().toStdString();
    }
    EXPECT_EQ(box.Label1->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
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
