// SPDX-License-Identifier: MIT
// The radio group: one exclusive choice by every path (mouse, arrows, Space, the accessible
// action), its click raised once per change, the focus and the screen reader on the chosen item.
#include "RadioGroup.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include <QAccessible>
#include <QAccessibleInterface>
#include <QLineEdit>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

namespace {

// A window with a field before and after a three-column group, as the loan window has them.
class RadioGroupTest : public ::testing::Test
{
public:
    void SetUp() override
    {
        auto *layout = new QVBoxLayout(&window);
        before = new QLineEdit(&window);
        group = new TRadioGroup(&window);
        group->setObjectName(QStringLiteral("rgLoan"));
        group->setColumns(3);
        group->setItems({QStringLiteral(" 100"), QStringLiteral(" 250"), QStringLiteral(" 500"),
                         QStringLiteral(" 1000"), QStringLiteral(" 2000"), QStringLiteral(" 2500"),
                         QStringLiteral(" 3000"), QStringLiteral(" 4000"),
                         QStringLiteral(" 5000")});
        group->setItemIndex(3);
        group->setMinimumSize(159, 66);
        after = new QLineEdit(&window);
        layout->addWidget(before);
        layout->addWidget(group);
        layout->addWidget(after);
        window.show();
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        before->setFocus(Qt::TabFocusReason);
    }

    void key(Qt::Key k, Qt::KeyboardModifiers mods = Qt::NoModifier)
    {
        QTest::keyClick(window.windowHandle(), k, mods);
    }

    int checkedCount() const
    {
        int n = 0;
        for (int i = 0; i < group->items().size(); ++i)
            n += group->button(i)->isChecked() ? 1 : 0;
        return n;
    }

    QWidget window;
    QLineEdit *before = nullptr;
    TRadioGroup *group = nullptr;
    QLineEdit *after = nullptr;
};

struct Path
{
    const char *name;
    int target;
    std::function<void(RadioGroupTest &, int target)> choose;
};

[[maybe_unused]] void PrintTo(const Path &path, std::ostream *os)
{
    *os << path.name;
}

class RadioGroupPaths : public RadioGroupTest, public ::testing::WithParamInterface<Path>
{
};

TEST_P(RadioGroupPaths, ChooseOneItemAndClickOnce)
{
    QSignalSpy clicks(group, &TRadioGroup::itemClicked);
    const int target = GetParam().target;
    GetParam().choose(*this, target);
    QTRY_COMPARE_WITH_TIMEOUT(group->itemIndex(), target, 2000);
    QCoreApplication::processEvents();
    EXPECT_EQ(clicks.count(), 1);
    EXPECT_EQ(checkedCount(), 1);
    EXPECT_TRUE(group->button(target)->isChecked());
    EXPECT_EQ(QApplication::focusWidget(), group->button(target)) << "the focus is on the choice";
}

INSTANTIATE_TEST_SUITE_P(
    Paths, RadioGroupPaths,
    ::testing::Values(Path {"Mouse", 8,
                            [](RadioGroupTest &f, int item) {
                                QTest::mouseClick(f.group->button(item), Qt::LeftButton);
                            }},
                      Path {"ArrowDown", 4,
                            [](RadioGroupTest &f, int) {
                                f.key(Qt::Key_Tab);
                                f.key(Qt::Key_Down);
                            }},
                      Path {"ArrowUpWrapsRound", 8,
                            [](RadioGroupTest &f, int) {
                                f.group->setItemIndex(0);
                                f.key(Qt::Key_Tab);
                                f.key(Qt::Key_Up);
                            }},
                      Path {"AccessiblePress", 8,
                            [](RadioGroupTest &f, int item) {
                                QAccessible::queryAccessibleInterface(f.group->button(item))
                                    ->actionInterface()
                                    ->doAction(QAccessibleActionInterface::pressAction());
                            }},
                      Path {"AccessibleToggle", 8,
                            [](RadioGroupTest &f, int item) {
                                QAccessible::queryAccessibleInterface(f.group->button(item))
                                    ->actionInterface()
                                    ->doAction(QAccessibleActionInterface::toggleAction());
                            }}),
    [](const auto &row) { return std::string(row.param.name); });

TEST_F(RadioGroupTest, TheChosenItemAgainChangesNothing)
{
    QSignalSpy clicks(group, &TRadioGroup::itemClicked);
    QTest::mouseClick(group->button(3), Qt::LeftButton);
    key(Qt::Key_Space);
    QAccessible::queryAccessibleInterface(group->button(3))
        ->actionInterface()
        ->doAction(QAccessibleActionInterface::toggleAction());
    QCoreApplication::processEvents();
    EXPECT_EQ(clicks.count(), 0);
    EXPECT_EQ(checkedCount(), 1);
    EXPECT_TRUE(group->button(3)->isChecked()) << "Toggle must not uncheck the choice";
}

TEST_F(RadioGroupTest, TabEntersOnTheChoiceAndLeavesAsOneStop)
{
    key(Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), group->button(3));
    key(Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), after);
    key(Qt::Key_Tab, Qt::ShiftModifier);
    EXPECT_EQ(QApplication::focusWidget(), group->button(3));
    key(Qt::Key_Tab, Qt::ShiftModifier);
    EXPECT_EQ(QApplication::focusWidget(), before);
}

// What a screen reader reads of the item that has the focus.
TEST_F(RadioGroupTest, TheFocusedItemIsACheckedRadioButton)
{
    key(Qt::Key_Tab);
    QAccessibleInterface *item = QAccessible::queryAccessibleInterface(group->button(3));
    EXPECT_EQ(item->role(), QAccessible::RadioButton);
    EXPECT_TRUE(item->state().checked);
    EXPECT_TRUE(item->state().focused);
    EXPECT_EQ(item->text(QAccessible::Name), "1000");
    EXPECT_FALSE(QAccessible::queryAccessibleInterface(group->button(4))->state().checked);
}

} // namespace
