// SPDX-License-Identifier: MIT
// The link label: which target a click opens, its colours while pressed, and "Copy".
#include "UrlLabel.h"

#include <gtest/gtest.h>

#include <ostream>
#include <memory>
#include <string>
#include <vector>

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QMenu>
#include <QTest>

namespace {

// Every test captures the opener: no test may start a browser or a mail program.
class UrlLabelTest : public testing::Test
{
protected:
    void SetUp() override
    {
        m_previous = TUrlLabel::setOpener([this](const QString &target) {
            opened.push_back(target);
            events.push_back("open");
            if (m_label)
                colourAtOpen = m_label->fontColor();
        });
    }
    void TearDown() override { TUrlLabel::setOpener(m_previous); }

    // A shown label on its own window, so real mouse events reach it.
    TUrlLabel &shownLabel()
    {
        m_window = std::make_unique<QWidget>();
        m_window->resize(300, 100);
        m_label = new TUrlLabel(QStringLiteral("www.millbranch.example"), m_window.get());
        m_label->setURL(QStringLiteral("http://www.millbranch.example/"));
        m_label->setGeometry(20, 20, 200, 20);
        m_window->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(m_window.get()));
        QObject::connect(m_label, &TUrlLabel::OnClick, [this] { events.push_back("OnClick"); });
        return *m_label;
    }

    std::vector<QString> opened;
    std::vector<std::string> events;
    QColor colourAtOpen;

private:
    TUrlLabel::Opener m_previous;
    std::unique_ptr<QWidget> m_window;
    TUrlLabel *m_label = nullptr;
};

const QColor Blue(0, 0, 255);
const QColor Purple(128, 0, 128);
const QPoint Inside(10, 10);
const QPoint Outside(250, 80); // on the window, off the label

struct TargetCase
{
    const char *name;
    QString url;
    QString caption;
    QString expected; // empty: nothing may be opened
    friend void PrintTo(const TargetCase &c, std::ostream *os) { *os << c.name; }
};

class UrlLabelTargetTest : public UrlLabelTest, public testing::WithParamInterface<TargetCase>
{
};

TEST_P(UrlLabelTargetTest, ClickOpensTheRightTargetOrNothing)
{
    const TargetCase &c = GetParam();
    TUrlLabel label(c.caption);
    label.setURL(c.url);
    int clicks = 0;
    QObject::connect(&label, &TUrlLabel::OnClick, [&] { ++clicks; });

    label.Click();

    EXPECT_EQ(clicks, 1) << "OnClick comes whether or not anything is opened";
    if (c.expected.isEmpty()) {
        EXPECT_TRUE(opened.empty()) << opened.front().toStdString();
    } else {
        ASSERT_EQ(opened.size(), 1u);
        EXPECT_EQ(opened.front(), c.expected);
    }
}

const QString Home = QStringLiteral("http://www.millbranch.example/");
const QString HomeCaption = QStringLiteral("www.millbranch.example");

INSTANTIATE_TEST_SUITE_P(
    BlankRules, UrlLabelTargetTest,
    testing::Values(
        TargetCase {"UrlWins", Home, HomeCaption, Home},
        TargetCase {"EmptyUrlOpensCaption", QString(), HomeCaption, HomeCaption},
        TargetCase {"SpacesOnlyUrlOpensCaption", QStringLiteral("   "), HomeCaption, HomeCaption},
        TargetCase {"ControlCharsCountAsBlanks", QStringLiteral("\t\r\n \x01\x1f"), HomeCaption,
                    HomeCaption},
        TargetCase {"UrlKeepsItsBlanks", QStringLiteral("  mailto:work@millbranch.example\t"),
                    HomeCaption, QStringLiteral("  mailto:work@millbranch.example\t")},
        TargetCase {"CaptionKeepsItsBlanks", QString(), QStringLiteral(" www.a.example "),
                    QStringLiteral(" www.a.example ")},
        TargetCase {"Code33IsNotBlank", QStringLiteral(" ! "), HomeCaption, QStringLiteral(" ! ")},
        TargetCase {"BothEmpty", QString(), QString(), QString()},
        TargetCase {"BothBlank", QStringLiteral(" \t"), QStringLiteral("\x20\x0b"), QString()}),
    [](const testing::TestParamInfo<TargetCase> &row) { return std::string(row.param.name); });

TEST_F(UrlLabelTest, LooksLikeALink)
{
    TUrlLabel label;
    EXPECT_EQ(label.fontColor(), Blue);
    EXPECT_TRUE(label.font().underline());
    EXPECT_EQ(label.cursor().shape(), Qt::PointingHandCursor);
    EXPECT_EQ(label.ActiveColor(), Purple);
    EXPECT_TRUE(label.URL().isEmpty());
}

TEST_F(UrlLabelTest, OnClickIsRaisedBeforeTheTargetOpens)
{
    TUrlLabel label(HomeCaption);
    QObject::connect(&label, &TUrlLabel::OnClick, [this] { events.push_back("OnClick"); });
    label.Click();
    EXPECT_EQ(events, (std::vector<std::string> {"OnClick", "open"}));
}

TEST_F(UrlLabelTest, ClickFromCodeOnAHiddenLabelOpensItsUrlAndKeepsTheColour)
{
    TUrlLabel label(QStringLiteral("support"));
    label.setURL(QStringLiteral("mailto:support@millbranch.example"));
    label.hide();
    label.Click();
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened.front(), QStringLiteral("mailto:support@millbranch.example"));
    EXPECT_EQ(label.fontColor(), Blue);
}

TEST_F(UrlLabelTest, LeftPressShowsActiveColourAndReleaseOverLabelOpensBeforeRestoring)
{
    TUrlLabel &label = shownLabel();
    QTest::mousePress(&label, Qt::LeftButton, {}, Inside);
    EXPECT_EQ(label.fontColor(), Purple);
    EXPECT_TRUE(opened.empty()) << "a press alone opens nothing";

    QTest::mouseRelease(&label, Qt::LeftButton, {}, Inside);
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened.front(), Home);
    EXPECT_EQ(colourAtOpen, Purple) << "the target opens while the label still shows it";
    EXPECT_EQ(events, (std::vector<std::string> {"OnClick", "open"}));
    EXPECT_EQ(label.fontColor(), Blue);
}

TEST_F(UrlLabelTest, ReleaseOutsideOpensNothingAndRestoresTheColour)
{
    TUrlLabel &label = shownLabel();
    QTest::mousePress(&label, Qt::LeftButton, {}, Inside);
    QTest::mouseMove(&label, label.mapFrom(label.window(), Outside));
    QTest::mouseRelease(&label, Qt::LeftButton, {}, label.mapFrom(label.window(), Outside));
    EXPECT_TRUE(opened.empty());
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(label.fontColor(), Blue);
}

TEST_F(UrlLabelTest, RightButtonLeavesTheColourAndOpensNothing)
{
    TUrlLabel &label = shownLabel();
    QTest::mousePress(&label, Qt::RightButton, {}, Inside);
    EXPECT_EQ(label.fontColor(), Blue);
    QTest::mouseRelease(&label, Qt::RightButton, {}, Inside);
    EXPECT_EQ(label.fontColor(), Blue);
    EXPECT_TRUE(opened.empty());
}

TEST_F(UrlLabelTest, ReleaseRestoresTheColourSavedAtThePress)
{
    TUrlLabel &label = shownLabel();
    const QColor green(0, 128, 0);
    label.setFontColor(green);
    QTest::mousePress(&label, Qt::LeftButton, {}, Inside);
    EXPECT_EQ(label.fontColor(), Purple);
    label.setFontColor(QColor(255, 0, 0)); // changed while the button is held
    QTest::mouseRelease(&label, Qt::LeftButton, {}, Inside);
    EXPECT_EQ(label.fontColor(), green);
}

TEST_F(UrlLabelTest, ActiveColourIsWhatThePressShows)
{
    TUrlLabel &label = shownLabel();
    const QColor orange(255, 128, 0);
    label.setActiveColor(orange);
    QTest::mousePress(&label, Qt::LeftButton, {}, Inside);
    EXPECT_EQ(label.fontColor(), orange);
    QTest::mouseRelease(&label, Qt::LeftButton, {}, Inside);
    EXPECT_EQ(label.fontColor(), Blue);
}

TEST_F(UrlLabelTest, ContextMenuOffersCopyOnly)
{
    TUrlLabel label(HomeCaption);
    ASSERT_NE(label.LinkMenu(), nullptr);
    const QList<QAction *> actions = label.LinkMenu()->actions();
    ASSERT_EQ(actions.size(), 1);
    EXPECT_EQ(actions.front()->text(), QStringLiteral("Copy"));
    EXPECT_EQ(label.contextMenuPolicy(), Qt::DefaultContextMenu);
}

TEST_F(UrlLabelTest, CopyPutsTheCaptionNotTheUrlOnTheClipboard)
{
    TUrlLabel label(HomeCaption);
    label.setURL(Home);
    QGuiApplication::clipboard()->setText(QStringLiteral("before"));
    label.CopyItem()->trigger();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), HomeCaption);
    EXPECT_TRUE(opened.empty());
}

} // namespace
