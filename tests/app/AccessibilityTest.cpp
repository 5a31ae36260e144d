// SPDX-License-Identifier: MIT
// The windows as a screen reader and a keyboard-only user meet them: Qt's accessibility
// interfaces of every control, the radio groups' actions, the fields' accessible text, menus
// from the keyboard, F6 into the loan grid and back, the disclaimer and the about box.
#include "MainWindowFixture.h"

#include "AccessibleNumberTexts.h"

#include "About.h"
#include "HelpViewer.h"
#include "Preview.h"
#include "Resources.h"
#include "UrlLabel.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QAccessibleEditableTextInterface>
#include <QContextMenuEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QSignalSpy>
#include <QTextBrowser>

#include <set>
#include <string>

[[maybe_unused]] static void PrintTo(const QString &text, std::ostream *os)
{
    *os << '"' << text.toStdString() << '"';
}

[[maybe_unused]] static void PrintTo(const QStringList &texts, std::ostream *os)
{
    *os << '{' << texts.join(QStringLiteral(", ")).toStdString() << '}';
}

namespace {

QAccessibleInterface *accessibleOf(QObject *object)
{
    return QAccessible::queryAccessibleInterface(object);
}

QAccessibleInterface *accessibleOf(QWidget *top, const char *name)
{
    auto *w = top->findChild<QWidget *>(QLatin1String(name));
    if (!w && top->objectName() == QLatin1String(name))
        w = top;
    return w ? QAccessible::queryAccessibleInterface(w) : nullptr;
}

// Controls a user acts on: each of them needs a name a screen reader can say.
bool isControlRole(QAccessible::Role role)
{
    static const std::set<QAccessible::Role> roles {
        QAccessible::Button,       QAccessible::CheckBox,  QAccessible::RadioButton,
        QAccessible::EditableText, QAccessible::Link,      QAccessible::Table,
        QAccessible::List,         QAccessible::PageTab,   QAccessible::ComboBox,
        QAccessible::MenuItem,     QAccessible::Window,    QAccessible::Dialog,
        QAccessible::Grouping,     QAccessible::ButtonMenu};
    return roles.count(role) > 0;
}

// Every visible control under `iface` without a name, as a path of roles for the message. The
// cells of tables and lists are their texts; they are checked elsewhere.
void collectUnnamed(QAccessibleInterface *iface, const QString &path, QStringList &unnamed)
{
    if (!iface || iface->state().invisible)
        return;
    const QString here = path + QLatin1Char('/') + QString::number(iface->role(), 16)
        + QLatin1Char(':') + (iface->object() ? iface->object()->objectName() : QString());
    if (isControlRole(iface->role()) && iface->text(QAccessible::Name).trimmed().isEmpty())
        unnamed << here;
    if (iface->role() == QAccessible::Table || iface->role() == QAccessible::List)
        return;
    for (int i = 0; i < iface->childCount(); ++i)
        collectUnnamed(iface->child(i), here, unnamed);
}

QStringList unnamedControls(QWidget *top)
{
    QStringList unnamed;
    collectUnnamed(accessibleOf(top), QString(), unnamed);
    return unnamed;
}

// Qt's notifications to a screen reader (focus, state changes) need a real accessibility bus;
// the end-to-end tests listen there. Here the interfaces themselves are read.
class AccessibilityTest : public MainWindowFixture
{
protected:
    QStringList gridTexts() const
    {
        QStringList texts;
        for (int r = 0; r < 12; ++r)
            for (int c = 0; c < 8; ++c)
                texts << window->grdLS->cell(c, r);
        return texts;
    }

    // Types `text` over the whole field, as the user does.
    void typeInto(TFnpNumericEdit *field, const QString &text)
    {
        field->setFocus(Qt::TabFocusReason);
        field->selectAll();
        for (QChar c : text)
            QTest::keyClick(window->windowHandle(), c.toLatin1());
    }
};

// One row per control: the role, the name and the description a screen reader reads.
// States a row expects, as flags; a state not named must be off.
enum StateFlag : unsigned {
    Focused = 1,
    Disabled = 2,
    Invisible = 4,
    Checked = 8,
};

struct NamedControl
{
    const char *objectName;
    QAccessible::Role role;
    const char *name;
    const char *description; // nullptr: not checked
    unsigned states; // StateFlag bits, as the window starts
    const char *action; // the first action a screen reader offers; nullptr: none needed
};

[[maybe_unused]] void PrintTo(const NamedControl &c, std::ostream *os)
{
    *os << c.objectName;
}

class MainWindowControls : public AccessibilityTest,
                           public ::testing::WithParamInterface<NamedControl>
{
};

TEST_P(MainWindowControls, HaveTheirRoleNameStatesAndActions)
{
    const NamedControl &c = GetParam();
    QAccessibleInterface *iface = accessibleOf(window.get(), c.objectName);
    ASSERT_NE(iface, nullptr) << c.objectName;
    EXPECT_EQ(iface->role(), c.role);
    EXPECT_EQ(iface->text(QAccessible::Name), QString::fromUtf8(c.name));
    if (c.description) {
        EXPECT_EQ(iface->text(QAccessible::Description), QString::fromUtf8(c.description));
    }
    const QAccessible::State st = iface->state();
    EXPECT_EQ(bool(st.focused), bool(c.states & Focused)) << "focused";
    EXPECT_EQ(bool(st.disabled), bool(c.states & Disabled)) << "disabled";
    EXPECT_EQ(bool(st.invisible), bool(c.states & Invisible)) << "invisible";
    EXPECT_EQ(bool(st.checked), bool(c.states & Checked)) << "checked";
    if (c.action) {
        ASSERT_NE(iface->actionInterface(), nullptr);
        const QStringList actions = iface->actionInterface()->actionNames();
        ASSERT_FALSE(actions.isEmpty());
        EXPECT_EQ(actions.first(), QString::fromLatin1(c.action));
    }
}

const char *const press = "Press";

INSTANTIATE_TEST_SUITE_P(
    Table, MainWindowControls,
    ::testing::Values(
        NamedControl {"frmMain", QAccessible::Window, "Ratemesh 32, 1.2", nullptr, 0, nullptr},
        NamedControl {"lblTitle", QAccessible::Link, "Millbranch Software", "Opens the about box",
                      0, press},
        NamedControl {"btnPrint", QAccessible::Button, "Print Preview", "Print Preview", Disabled,
                      nullptr},
        NamedControl {"btnDisclaim", QAccessible::Button, "Disclaimer", "Disclaimer", 0, press},
        NamedControl {"btnHelp", QAccessible::Button, "Help", "Help", 0, press},
        NamedControl {"btnExit", QAccessible::Button, "Exit", "Exit", 0, press},
        NamedControl {"btnAgree", QAccessible::Button, "I Agree", "Click To Continue", Invisible,
                      press},
        NamedControl {"edtLoan", QAccessible::EditableText, "Loan", "Loan amount", Focused,
                      nullptr},
        NamedControl {"edtTerm", QAccessible::EditableText, "Years",
                      "Term of the loan in years, 1 to 999", 0, nullptr},
        NamedControl {"edtInterest", QAccessible::EditableText, "Rate",
                      "Annual interest rate in percent", 0, nullptr},
        NamedControl {"edtPayment", QAccessible::EditableText, "Monthly payment",
                      "Monthly payment", Invisible, nullptr},
        NamedControl {"rgCalculate", QAccessible::Grouping,
                      "Calculate:", "What the loan grid computes", 0, nullptr},
        NamedControl {"rgCalculate_0", QAccessible::RadioButton, "Payments", nullptr, Checked,
                      press},
        NamedControl {"rgCalculate_1", QAccessible::RadioButton, "Loans", nullptr, 0, press},
        NamedControl {"rgLoan", QAccessible::Grouping, "Increment Loan Amounts By:",
                      "Step between the grid's loan amounts", 0, nullptr},
        NamedControl {"rgLoan_3", QAccessible::RadioButton, "1000", nullptr, Checked, press},
        NamedControl {"rgInterest", QAccessible::Grouping, "Increment Interest Rates By:",
                      "Step between the grid's interest rates", 0, nullptr},
        NamedControl {"rgInterest_8", QAccessible::RadioButton, "1.0", nullptr, 0, press},
        NamedControl {"rgPayments", QAccessible::Grouping, "Increment Payments By:",
                      "Step between the grid's payments", Invisible, nullptr},
        NamedControl {"grdLS", QAccessible::Table, "Loan grid",
                      "Monthly payments for loan amounts and interest rates", 0, nullptr},
        NamedControl {"Panel1", QAccessible::Grouping, "Loan inputs", nullptr, 0, nullptr},
        NamedControl {"Panel2", QAccessible::ToolBar, "Toolbar", nullptr, 0, nullptr},
        NamedControl {"pnlDisclaim", QAccessible::Grouping, "Disclaimer", nullptr, Invisible,
                      nullptr},
        NamedControl {"NStatusLine1", QAccessible::StatusBar, "Status line", nullptr, 0, nullptr}),
    [](const auto &row) { return std::string(row.param.objectName); });

TEST_F(AccessibilityTest, EveryVisibleControlOfTheMainWindowHasAName)
{
    EXPECT_EQ(unnamedControls(window.get()), QStringList());
    window->mnuHelpDisclaimClick(window.get());
    EXPECT_EQ(unnamedControls(window.get()), QStringList());
}

TEST_F(AccessibilityTest, EveryControlOfTheAboutBoxHasANameAndTakesTheFocusInTurn)
{
    TAboutBox box;
    box.show();
    box.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&box));
    EXPECT_EQ(unnamedControls(&box), QStringList());
    EXPECT_EQ(accessibleOf(&box, "BtnClose")->text(QAccessible::Name), "Close");
    EXPECT_EQ(accessibleOf(&box, "UrlLabel1")->role(), QAccessible::Link);
    EXPECT_EQ(accessibleOf(&box, "UrlLabel2")->role(), QAccessible::Link);

    // The box opens on its close button; Tab goes round the two links and the button.
    QStringList visited;
    for (int i = 0; i < 4; ++i) {
        visited << (QApplication::focusWidget() ? QApplication::focusWidget()->objectName()
                                                : QStringLiteral("(none)"));
        QTest::keyClick(box.windowHandle(), Qt::Key_Tab);
    }
    EXPECT_EQ(visited, (QStringList {"BtnClose", "UrlLabel2", "UrlLabel1", "BtnClose"}));
}

// The box's text, laid out one label per line, is read as paragraphs in reading order.
TEST_F(AccessibilityTest, TheAboutBoxIsReadInParagraphs)
{
    TAboutBox box;
    QAccessibleInterface *panel = accessibleOf(box.Panel1);
    ASSERT_NE(panel, nullptr);
    QStringList read;
    for (int i = 0; i < panel->childCount(); ++i) {
        QAccessibleInterface *part = panel->child(i);
        ASSERT_NE(part, nullptr);
        EXPECT_EQ(panel->indexOfChild(part), i);
        read << QString::number(part->role(), 16) + QLatin1Char(' ') + part->text(QAccessible::Name);
    }
    const QString paragraph = QString::number(QAccessible::Paragraph, 16) + QLatin1Char(' ');
    const QString label = QString::number(QAccessible::StaticText, 16) + QLatin1Char(' ');
    const QString link = QString::number(QAccessible::Link, 16) + QLatin1Char(' ');
    EXPECT_EQ(read.value(3),
              paragraph
                  + "Millbranch Software writes small, dependable calculators for people who "
                    "borrow and lend: home buyers, lenders and the agents between them. We also "
                    "build custom calculators for banks, credit unions and web sites.");
    EXPECT_EQ(read.value(4), label + "For news and updates, please visit");
    EXPECT_TRUE(read.value(5).startsWith(link)) << read.value(5).toStdString();
    EXPECT_EQ(read.value(6),
              paragraph
                  + "any time. There you can download our other free calculators for savings, "
                    "car loans and retirement. Lenders and realtors show our calculators on their "
                    "own web pages to help their clients compare offers.");
    EXPECT_EQ(read.size(), 8) << read.join(QLatin1Char('|')).toStdString();
}

TEST_F(AccessibilityTest, AboutBoxLinksOpenWithEnterOrSpaceAndTheCloseButtonCloses)
{
    QStringList opened;
    const TUrlLabel::Opener before
        = TUrlLabel::setOpener([&](const QString &target) { opened << target; });
    TAboutBox box;
    box.show();
    box.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&box));
    auto *home = box.findChild<TUrlLabel *>(QStringLiteral("UrlLabel1"));
    auto *mail = box.findChild<TUrlLabel *>(QStringLiteral("UrlLabel2"));
    // Tab from the close button reaches the mail link, which then shows a focus frame.
    const QImage unfocused = mail->grab().toImage();
    QTest::keyClick(box.windowHandle(), Qt::Key_Tab);
    ASSERT_TRUE(mail->hasFocus());
    EXPECT_NE(mail->grab().toImage(), unfocused) << "a focused link shows a focus frame";
    home->setFocus(Qt::TabFocusReason);
    QTest::keyClick(box.windowHandle(), Qt::Key_Return);
    mail->setFocus(Qt::TabFocusReason);
    QTest::keyClick(box.windowHandle(), Qt::Key_Space);
    EXPECT_EQ(opened, (QStringList {home->target(), mail->target()}));
    EXPECT_TRUE(box.isVisible());
    box.findChild<QWidget *>(QStringLiteral("BtnClose"))->setFocus(Qt::TabFocusReason);
    QTest::keyClick(box.windowHandle(), Qt::Key_Space);
    QTRY_VERIFY_WITH_TIMEOUT(!box.isVisible(), 2000);
    TUrlLabel::setOpener(before);
}

TEST_F(AccessibilityTest, EveryControlOfThePreviewWindowHasAName)
{
    TfrmPreview preview;
    preview.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&preview));
    EXPECT_EQ(unnamedControls(&preview), QStringList());
    EXPECT_EQ(accessibleOf(&preview, "bbPrev")->text(QAccessible::Name), "Previous page");
    EXPECT_EQ(accessibleOf(&preview, "bbNext")->text(QAccessible::Name), "Next page");
    EXPECT_EQ(accessibleOf(&preview, "bbZoomW")->text(QAccessible::Description),
              "Fits the width of the page into the window");
    // No pages stored: the page is named by where it stands, as its label reads.
    EXPECT_EQ(accessibleOf(&preview, "QRPreview1")->text(QAccessible::Name), "Page 1 of 0");
    EXPECT_EQ(accessibleOf(&preview, "QRPreview1")->text(QAccessible::Name),
              preview.Label1->text());
}

TEST_F(AccessibilityTest, TheHelpViewerIsAWindowNamedByItsTitle)
{
    HelpViewer viewer(RatemeshResources::helpRoot());
    viewer.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&viewer));
    QAccessibleInterface *iface = accessibleOf(&viewer);
    EXPECT_EQ(iface->role(), QAccessible::Window);
    EXPECT_EQ(iface->text(QAccessible::Name), viewer.windowTitle());
    EXPECT_FALSE(viewer.windowTitle().isEmpty());
    EXPECT_EQ(unnamedControls(&viewer), QStringList());
}

// F1 opens the help page on the part of the main window the user is in, with the focus in it.
TEST_F(AccessibilityTest, F1OpensTheHelpPageOfWhereTheFocusIs)
{
    const std::pair<QWidget *, const char *> places[] = {
        {window->edtLoan, "fields.html"},
        {window->grdLS, "grid.html"},
        {window->rgCalculate->button(0), "modes.html"},
        {window->rgLoan->button(3), "increments.html"},
    };
    for (const auto &[place, page] : places) {
        SCOPED_TRACE(page);
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
        place->setFocus(Qt::TabFocusReason);
        press(Qt::Key_F1);
        auto *viewer = window->findChild<HelpViewer *>(QStringLiteral("HelpViewer"));
        ASSERT_NE(viewer, nullptr);
        EXPECT_TRUE(viewer->isVisible());
        EXPECT_EQ(viewer->currentPage(), page);
        EXPECT_EQ(viewer->focusWidget(), static_cast<QWidget *>(viewer->browser()))
            << "the page takes the keys";
        viewer->close();
    }
    EXPECT_EQ(messages, QStringList());
}

// The radio groups, driven through their accessible action as a screen reader does.
struct GroupAction
{
    const char *group;
    int item;
    const char *action; // Qt names: "Press", "Toggle", "SetFocus"
};

[[maybe_unused]] void PrintTo(const GroupAction &a, std::ostream *os)
{
    *os << a.group << ' ' << a.item << ' ' << a.action;
}

class RadioGroupActions : public AccessibilityTest,
                          public ::testing::WithParamInterface<GroupAction>
{
};

TEST_P(RadioGroupActions, ChooseOneItemAndRunTheGroupsClickOnce)
{
    const GroupAction &a = GetParam();
    auto *group = window->findChild<TRadioGroup *>(QLatin1String(a.group));
    ASSERT_NE(group, nullptr);
    QSignalSpy clicks(group, &TRadioGroup::itemClicked);
    const int before = group->itemIndex();
    QAccessibleInterface *item = accessibleOf(group->button(a.item));
    ASSERT_NE(item->actionInterface(), nullptr);
    EXPECT_TRUE(
        item->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()));
    item->actionInterface()->doAction(QString::fromLatin1(a.action));
    QTRY_COMPARE_WITH_TIMEOUT(group->itemIndex(), a.item, 2000);
    QCoreApplication::processEvents();

    int checked = 0;
    for (int i = 0; i < group->items().size(); ++i) {
        QAccessibleInterface *b = accessibleOf(group->button(i));
        EXPECT_EQ(b->role(), QAccessible::RadioButton);
        EXPECT_TRUE(b->state().checkable);
        if (b->state().checked) {
            ++checked;
            EXPECT_EQ(i, a.item);
        }
    }
    EXPECT_EQ(checked, 1);
    EXPECT_EQ(clicks.count(), before == a.item ? 0 : 1);
    if (group == window->rgCalculate) {
        // A new mode puts the user in its first field.
        EXPECT_EQ(int(window->calcMode()), a.item);
    } else {
        EXPECT_TRUE(item->state().focused) << "the chosen item has the focus";
        EXPECT_EQ(GridCalculated, 1) << "the click, or leaving the loan field, computes";
    }
    EXPECT_EQ(messages, QStringList());
}

INSTANTIATE_TEST_SUITE_P(Actions, RadioGroupActions,
                         ::testing::Values(GroupAction {"rgLoan", 8, "Press"},
                                           GroupAction {"rgLoan", 8, "Toggle"},
                                           GroupAction {"rgLoan", 3, "Toggle"},
                                           GroupAction {"rgInterest", 0, "SetFocus"},
                                           GroupAction {"rgCalculate", 1, "Toggle"},
                                           GroupAction {"rgCalculate", 2, "Press"}),
                         [](const auto &row) {
                             return std::string(row.param.group) + std::to_string(row.param.item)
                                 + row.param.action;
                         });

TEST_F(AccessibilityTest, TabIntoAGroupFocusesItsCheckedItem)
{
    // At creation the loan group comes just before the loan field.
    ASSERT_EQ(focusName(), "edtLoan");
    press(Qt::Key_Tab, Qt::ShiftModifier);
    QWidget *focus = QApplication::focusWidget();
    ASSERT_EQ(focus, window->rgLoan->button(3));
    QAccessibleInterface *item = accessibleOf(focus);
    EXPECT_TRUE(item->state().focused);
    EXPECT_TRUE(item->state().checked);
    EXPECT_EQ(item->text(QAccessible::Name), "1000");
    press(Qt::Key_Right);
    EXPECT_EQ(QApplication::focusWidget(), window->rgLoan->button(4));
    EXPECT_TRUE(accessibleOf(window->rgLoan->button(4))->state().checked);
    EXPECT_FALSE(accessibleOf(window->rgLoan->button(3))->state().checked);
    press(Qt::Key_Tab, Qt::ShiftModifier);
    EXPECT_EQ(focusName(), "rgInterest") << "Shift+Tab leaves the group as one stop";
}

// The fields keep their names in every mode, whatever the caption beside them says.
TEST_F(AccessibilityTest, FieldsKeepTheirNamesInEveryMode)
{
    const std::pair<TFnpNumericEdit *, const char *> fields[] = {{window->edtLoan, "Loan"},
                                                                 {window->edtTerm, "Years"},
                                                                 {window->edtInterest, "Rate"},
                                                                 {window->edtPayment,
                                                                  "Monthly payment"}};
    for (int mode : {1, 2, 0}) {
        chooseMode(mode);
        for (const auto &[field, name] : fields) {
            if (field->isVisible()) {
                EXPECT_EQ(accessibleOf(field)->text(QAccessible::Name), name) << "mode " << mode;
            }
        }
    }
}

// A whole text set through the accessible interface is the number asked for, in the money
// fields of the main window as in any numeric field.
class MainWindowAccessibleNumberTexts : public AccessibilityTest,
                                        public ::testing::WithParamInterface<AccessibleNumberText>
{
};

TEST_P(MainWindowAccessibleNumberTexts, ShowTheNumberThatWasSet)
{
    const AccessibleNumberText &row = GetParam();
    auto setInto = [&](TFnpNumericEdit *field) {
        field->setValue(row.start);
        accessibleOf(field)->setText(QAccessible::Value, QString::fromLatin1(row.set));
        EXPECT_EQ(field->text(), QString::fromLatin1(row.shows)) << field->objectName().toStdString();
    };
    setInto(window->edtLoan);
    chooseMode(1); // the payment field shows
    setInto(window->edtPayment);
    EXPECT_EQ(messages, QStringList()) << "no message inside an accessibility call";
}

INSTANTIATE_TEST_SUITE_P(Texts, MainWindowAccessibleNumberTexts,
                         ::testing::ValuesIn(kAccessibleNumberTexts),
                         [](const auto &row) { return std::string(row.param.name); });

// The fields' accessible text interface, which dictation and on-screen keyboards use.
TEST_F(AccessibilityTest, TextSetThroughTheAccessibleInterfaceKeepsTheFieldsUsable)
{
    QAccessibleInterface *term = accessibleOf(window->edtTerm);
    QAccessibleInterface *rate = accessibleOf(window->edtInterest);
    term->setText(QAccessible::Value, QStringLiteral("abc"));
    EXPECT_EQ(window->edtTerm->text(), "30");
    rate->setText(QAccessible::Value, QStringLiteral("12.5"));
    EXPECT_EQ(window->edtInterest->text(), "12.500");
    rate->editableTextInterface()->insertText(0, QStringLiteral("x"));
    EXPECT_EQ(window->edtInterest->text(), "12.500");
    term->editableTextInterface()->deleteText(0, 2);
    EXPECT_EQ(window->edtTerm->text(), "0");
    // Inserted before the zero, as the text interface asks: "150", read as one whole number.
    term->editableTextInterface()->insertText(0, QStringLiteral("15"));
    EXPECT_EQ(window->edtTerm->text(), "150");
    EXPECT_EQ(messages, QStringList()) << "no message inside an accessibility call";

    // The window reads every field afterwards without a failure.
    window->edtTerm->setFocus(Qt::TabFocusReason);
    press(Qt::Key_Tab);
    EXPECT_EQ(messages, QStringList());
    EXPECT_EQ(GridCalculated, 1);
    EXPECT_DOUBLE_EQ(window->edtInterest->Value(), 12.5);
    EXPECT_DOUBLE_EQ(window->edtTerm->Value(), 150);
}

// Alt+F and Alt+H with a term out of range: the menu opens; leaving the field is what reports.
class MenuFromTheKeyboard : public AccessibilityTest, public ::testing::WithParamInterface<Qt::Key>
{
};

TEST_P(MenuFromTheKeyboard, OpensWithoutAMessageOrARecomputation)
{
    typeInto(window->edtTerm, QStringLiteral("1000"));
    ASSERT_EQ(window->edtTerm->text(), "1000");
    messages.clear();
    const QStringList before = gridTexts();
    press(GetParam(), Qt::AltModifier);
    QMenu *expected = GetParam() == Qt::Key_F ? window->File1 : window->Help1;
    QTRY_COMPARE_WITH_TIMEOUT(QApplication::activePopupWidget(), expected, 2000);
    EXPECT_EQ(messages, QStringList());
    EXPECT_EQ(gridTexts(), before) << "a table of 1000 years would differ";
    QTest::keyClick(expected, Qt::Key_Escape);
    QTRY_VERIFY_WITH_TIMEOUT(QApplication::activePopupWidget() == nullptr, 2000);
    press(Qt::Key_Escape);
    QTRY_COMPARE_WITH_TIMEOUT(QApplication::focusWidget(), window->edtTerm, 2000);
    EXPECT_EQ(messages, QStringList());
    EXPECT_EQ(gridTexts(), before);

    // Leaving the field for another control still reports the range and computes.
    press(Qt::Key_Tab);
    EXPECT_EQ(messages,
              QStringList {QStringLiteral("The number of years must be between 1 and 999.")});
    EXPECT_NE(gridTexts(), before);
}

INSTANTIATE_TEST_SUITE_P(Menus, MenuFromTheKeyboard, ::testing::Values(Qt::Key_F, Qt::Key_H),
                         [](const auto &row) {
                             return std::string(row.param == Qt::Key_F ? "File" : "Help");
                         });

TEST_F(AccessibilityTest, GridOffersHeadersCaptionAndTheUsersOwnLoan)
{
    QAccessibleInterface *grid = accessibleOf(window->grdLS);
    QAccessibleTableInterface *table = grid->tableInterface();
    ASSERT_NE(table, nullptr);
    QAccessibleInterface *centre = table->cellAt(6, 4);
    ASSERT_NE(centre, nullptr);
    QAccessibleTableCellInterface *cell = centre->tableCellInterface();
    ASSERT_NE(cell, nullptr);
    ASSERT_EQ(cell->columnHeaderCells().size(), 1);
    ASSERT_EQ(cell->rowHeaderCells().size(), 1);
    EXPECT_EQ(cell->columnHeaderCells().at(0)->text(QAccessible::Name), "8.75%");
    EXPECT_EQ(cell->rowHeaderCells().at(0)->text(QAccessible::Name), "$100,000");
    EXPECT_EQ(centre->text(QAccessible::Description), "Your loan, from the values you entered");
    EXPECT_EQ(table->columnDescription(0), "Loan / Rate") << "the corner caption";
    EXPECT_EQ(table->columnDescription(7), "9.50%");
    EXPECT_EQ(table->rowDescription(11), "$105,000");
    EXPECT_FALSE(centre->state().focused) << "the loan field has the focus, not the grid";

    chooseMode(1);
    EXPECT_EQ(grid->text(QAccessible::Description),
              "Loan amounts for monthly payments and interest rates");
    chooseMode(2);
    EXPECT_EQ(grid->text(QAccessible::Description),
              "Interest rates for loan amounts and monthly payments");
}

TEST_F(AccessibilityTest, F6MovesIntoTheGridWhereKeysComputeNothingAndEscapeReturns)
{
    ASSERT_EQ(focusName(), "edtLoan");
    press(Qt::Key_F6);
    ASSERT_EQ(focusName(), "grdLS");
    EXPECT_EQ(GridCalculated, 1) << "leaving the field for the grid is an exit";
    EXPECT_EQ(window->grdLS->keyboardCell(), QPoint(4, 6));
    const QStringList table = gridTexts();
    for (Qt::Key k : {Qt::Key_Left, Qt::Key_Up, Qt::Key_Up, Qt::Key_Home, Qt::Key_End})
        press(k);
    press(Qt::Key_End, Qt::ControlModifier);
    EXPECT_EQ(window->grdLS->keyboardCell(), QPoint(7, 11));
    EXPECT_EQ(gridTexts(), table);
    EXPECT_EQ(window->grdLS->selectedCol(), 4);
    EXPECT_EQ(window->grdLS->selectedRow(), 6);
    EXPECT_EQ(window->grdLS->colorCol(4), QColor(255, 255, 0));
    QAccessibleInterface *corner = accessibleOf(window->grdLS)->tableInterface()->cellAt(11, 7);
    EXPECT_TRUE(corner->state().focused) << "the cursor's cell is the focused one";
    press(Qt::Key_Escape);
    EXPECT_EQ(focusName(), "edtLoan");

    // Shift+F6 goes the same way; F6 also returns, to the control that had the focus.
    window->edtTerm->setFocus(Qt::TabFocusReason);
    press(Qt::Key_F6, Qt::ShiftModifier);
    EXPECT_EQ(focusName(), "grdLS");
    EXPECT_EQ(window->grdLS->keyboardCell(), QPoint(7, 11)) << "where the user left it";
    press(Qt::Key_F6);
    EXPECT_EQ(focusName(), "edtTerm");
    EXPECT_EQ(messages, QStringList());
}

TEST_F(AccessibilityTest, MenuKeyInTheGridOpensThePopupMenu)
{
    press(Qt::Key_F6);
    ASSERT_EQ(focusName(), "grdLS");
    press(Qt::Key_Right);
    QContextMenuEvent menuKey(QContextMenuEvent::Keyboard, QPoint(0, 0),
                              window->grdLS->mapToGlobal(QPoint(0, 0)));
    QCoreApplication::sendEvent(window->grdLS, &menuKey);
    QTRY_COMPARE_WITH_TIMEOUT(QApplication::activePopupWidget(), window->mnuPop, 2000);
    const QRect cell = window->grdLS->visualRect(window->grdLS->model()->index(6, 5));
    EXPECT_TRUE(QRect(window->grdLS->viewport()->mapToGlobal(cell.topLeft()), cell.size())
                    .contains(window->mnuPop->pos()));
    EXPECT_EQ(window->grdLS->keyboardCell(), QPoint(5, 6)) << "the menu's commands see the cell";
    QTest::keyClick(window->mnuPop, Qt::Key_Escape);
    QTRY_COMPARE_WITH_TIMEOUT(QApplication::focusWidget(), window->grdLS, 2000);
}

TEST_F(AccessibilityTest, DisclaimerFromTheHelpMenuIsAgreedToWithEnter)
{
    const QList<QAction *> help = window->Help1->actions();
    const qsizetype item = help.indexOf(window->mnuHelpDisclaim);
    ASSERT_GE(item, 0);
    EXPECT_EQ(window->mnuHelpDisclaim->text(), "&Disclaimer");
    EXPECT_EQ(help.value(item + 1), window->N6) << "just before the About item's separator";

    window->mnuHelpDisclaim->trigger();
    EXPECT_TRUE(window->pnlDisclaim->isVisible());
    EXPECT_EQ(focusName(), "btnAgree");
    press(Qt::Key_Tab);
    EXPECT_EQ(focusName(), "btnAgree") << "the covered controls take no focus";
    press(Qt::Key_Tab, Qt::ShiftModifier);
    EXPECT_EQ(focusName(), "btnAgree");
    press(Qt::Key_Return);
    QTRY_VERIFY_WITH_TIMEOUT(!window->pnlDisclaim->isVisible(), 2000);
    EXPECT_EQ(focusName(), "edtLoan");
    EXPECT_EQ(GridCalculated, 0) << "showing and agreeing compute nothing";
    EXPECT_FALSE(window->btnPrint->isEnabled());

    window->mnuHelpDisclaim->trigger();
    press(Qt::Key_Space);
    QTRY_VERIFY_WITH_TIMEOUT(!window->pnlDisclaim->isVisible(), 2000);
}

TEST_F(AccessibilityTest, TheTitleIsALinkToTheAboutBox)
{
    QAccessibleInterface *title = accessibleOf(window->lblTitle);
    ASSERT_TRUE(title->actionInterface()->actionNames().contains(
        QAccessibleActionInterface::pressAction()));
    int boxes = 0;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (auto *box = qobject_cast<TAboutBox *>(QApplication::activeModalWidget())) {
            ++boxes;
            box->reject();
        }
    });
    poll.start(10);
    title->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QTRY_COMPARE_WITH_TIMEOUT(boxes, 1, 2000);
}

} // namespace
