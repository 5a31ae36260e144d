// SPDX-License-Identifier: MIT
// The numeric field end to end: keys, focus, clipboard, dialogs and menus on a real QLineEdit.
#include "FnpNumericEdit.h"

#include "Errors.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDialog>
#include <QInputMethodEvent>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

// Failure messages show texts as texts.
[[maybe_unused]] static void PrintTo(const QString &text, std::ostream *os)
{
    *os << '"' << text.toStdString() << '"';
}

namespace {

// Two fields in a shown window, so that the focus can move from one to the other; every event
// of the first field is recorded by name, in order.
class NumericField : public testing::Test
{
protected:
    void SetUp() override
    {
        // The texts below are written with a full stop, whatever the machine's locale says.
        TFnpNumericEdit::setDecimalSeparator(u'.');
        window.resize(240, 80);
        field = new TFnpNumericEdit(&window);
        other = new TFnpNumericEdit(&window);
        other->move(0, 40);
        for (auto [signal, name] : {std::pair {&TFnpNumericEdit::OnEnter, "Enter"},
                                    std::pair {&TFnpNumericEdit::OnExit, "Exit"},
                                    std::pair {&TFnpNumericEdit::OnInvalidEntry, "InvalidEntry"},
                                    std::pair {&TFnpNumericEdit::OnChange, "Change"},
                                    std::pair {&TFnpNumericEdit::OnValidChange, "ValidChange"}}) {
            QObject::connect(field, signal, field, [this, name = name](QObject *sender) {
                EXPECT_EQ(sender, field);
                events.emplace_back(name);
            });
        }
        window.show();
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        QGuiApplication::clipboard()->clear();
        events.clear();
    }

    // Enters the field as a Tab key does.
    void focusField()
    {
        other->setFocus(Qt::OtherFocusReason);
        field->setFocus(Qt::TabFocusReason);
        events.clear();
    }

    std::vector<std::string> countOf(const char *name) const
    {
        std::vector<std::string> found;
        for (const auto &event : events)
            if (event == name)
                found.push_back(event);
        return found;
    }

    QWidget window;
    TFnpNumericEdit *field = nullptr;
    TFnpNumericEdit *other = nullptr;
    std::vector<std::string> events;
};

using Events = std::vector<std::string>;

TEST_F(NumericField, StartsShowingZeroWithTwoDecimals)
{
    TFnpNumericEdit fresh;
    EXPECT_EQ(fresh.text(), QStringLiteral("0.00"));
    EXPECT_EQ(fresh.width(), 73);
    EXPECT_EQ(fresh.sizeHint().width(), 73);
    EXPECT_EQ(fresh.Decimals(), 2);
    EXPECT_EQ(fresh.Alignment(), TAlignment::taRightJustify);
    EXPECT_TRUE(fresh.alignment().testFlag(Qt::AlignRight));
    EXPECT_EQ(fresh.MinValue(), 0);
    EXPECT_EQ(fresh.MaxValue(), 0);
    EXPECT_TRUE(fresh.AutoSelect());
    EXPECT_EQ(fresh.DisplayPattern(), QStringLiteral("0.00"));
}

TEST_F(NumericField, KeepsItsVersionWhateverIsAssigned)
{
    field->setVersion(QStringLiteral("2.0"));
    EXPECT_EQ(field->Version(), QStringLiteral("1.00.08"));
    EXPECT_EQ(field->property("Version").toString(), QStringLiteral("1.00.08"));
}

TEST_F(NumericField, ClampsDecimalsAndReshows)
{
    field->setDecimals(12);
    EXPECT_EQ(field->Decimals(), 9);
    EXPECT_EQ(field->text(), QStringLiteral("0.000000000"));
    field->setDecimals(-1);
    EXPECT_EQ(field->Decimals(), 0);
    EXPECT_EQ(field->text(), QStringLiteral("0"));
    EXPECT_EQ(field->DisplayPattern(), QStringLiteral("0"));
}

TEST_F(NumericField, LosesDigitsForGoodWhenDecimalsShrink)
{
    field->setDecimals(3);
    field->setValue(8.75);
    EXPECT_EQ(field->text(), QStringLiteral("8.750"));
    field->setDecimals(0);
    EXPECT_EQ(field->text(), QStringLiteral("9"));
    field->setDecimals(2);
    EXPECT_EQ(field->text(), QStringLiteral("9.00"));
}

TEST_F(NumericField, ReformatDoesNotRaiseOnChange)
{
    field->setValue(8.75);
    events.clear();
    field->setDecimals(3);
    EXPECT_EQ(countOf("Change"), Events {});
}

TEST_F(NumericField, WritesAndReadsValueThroughTheText)
{
    field->setDecimals(1);
    field->setValue(1.25);
    EXPECT_EQ(field->text(), QStringLiteral("1.3"));
    EXPECT_EQ(field->Value(), 1.3);
    field->setProperty("Value", 786.7);
    EXPECT_EQ(field->text(), QStringLiteral("786.7"));
}

TEST_F(NumericField, RaisesConvertErrorForATextThatIsNotANumber)
{
    // The change notification reads the value too, so the write itself already fails.
    EXPECT_THROW(field->setText(QStringLiteral("12a")), EConvertError);
    EXPECT_EQ(field->text(), QStringLiteral("12a"));
    try {
        field->Value();
        ADD_FAILURE() << "no error";
    } catch (const EConvertError &error) {
        EXPECT_STREQ(error.what(), "'12a' is not a valid floating point value");
    }
    EXPECT_THROW(field->Reformat(), EConvertError);
}

TEST_F(NumericField, ReadsItsTextOnAChangeOnlyForAValidChangeListener)
{
    // Nothing listens to the second field's OnValidChange, so a change does not parse its text;
    // reading the value still fails for a text that is not a number.
    EXPECT_NO_THROW(other->setText(QStringLiteral("12a")));
    EXPECT_THROW(other->Value(), EConvertError);
    QObject::connect(other, &TFnpNumericEdit::OnValidChange, other, [] {});
    EXPECT_THROW(other->setText(QStringLiteral("12b")), EConvertError);
}

TEST_F(NumericField, RaisesValidChangeOnlyInsideTheRange)
{
    // With both ends at 0 only the value 0 is inside.
    field->setValue(5);
    EXPECT_EQ(events, (Events {"Change"}));
    events.clear();
    field->setValue(0);
    EXPECT_EQ(events, (Events {"Change", "ValidChange"}));
}

TEST_F(NumericField, DoesNotRaiseOnChangeWhileLoading)
{
    field->setLoading(true);
    field->setValue(3);
    field->setLoading(false);
    EXPECT_EQ(field->text(), QStringLiteral("3.00"));
    EXPECT_EQ(countOf("Change"), Events {});
}

TEST_F(NumericField, ChangesJustificationAndKeepsTheText)
{
    field->setValue(42);
    field->setAlignment(TAlignment::taCenter);
    EXPECT_TRUE(field->alignment().testFlag(Qt::AlignHCenter));
    field->setProperty("Alignment", QVariant::fromValue(TAlignment::taLeftJustify));
    EXPECT_EQ(field->property("Alignment").value<TAlignment>(), TAlignment::taLeftJustify);
    EXPECT_TRUE(field->alignment().testFlag(Qt::AlignLeft));
    EXPECT_EQ(field->text(), QStringLiteral("42.00"));
}

TEST_F(NumericField, SelectsEverythingWhenTabbedIntoThenRaisesOnEnter)
{
    field->setValue(100000);
    bool selectedAtEnter = false;
    QObject::connect(field, &TFnpNumericEdit::OnEnter, field,
                     [&] { selectedAtEnter = field->selectedText() == field->text(); });
    other->setFocus(Qt::OtherFocusReason);
    QTest::keyClick(window.windowHandle(), Qt::Key_Tab, Qt::ShiftModifier);
    ASSERT_TRUE(field->hasFocus());
    EXPECT_TRUE(selectedAtEnter);
}

TEST_F(NumericField, RightClickEntersSelectingTheText)
{
    // Only a left press places the caret; entering by any other way selects the number.
    field->setValue(100000);
    other->setFocus(Qt::OtherFocusReason);
    events.clear();
    QTest::mousePress(field, Qt::RightButton, {}, QPoint(5, field->height() / 2));
    if (QWidget *popup = QApplication::activePopupWidget())
        popup->close();
    QTest::mouseRelease(field, Qt::RightButton, {}, QPoint(5, field->height() / 2));
    ASSERT_TRUE(field->hasFocus());
    EXPECT_EQ(field->selectedText(), field->text());
    EXPECT_EQ(events, Events {"Enter"});
}

TEST_F(NumericField, TypedDigitsReplaceTheSelectedNumber)
{
    field->setValue(100000);
    focusField();
    QTest::keyClicks(field, QStringLiteral("25"));
    EXPECT_EQ(field->text(), QStringLiteral("25.00"));
    EXPECT_EQ(field->cursorPosition(), 2);
}

TEST_F(NumericField, StrayKeysKeepTheSelectedNumber)
{
    field->setValue(100000);
    focusField();
    QTest::keyClick(field, Qt::Key_Escape);
    QTest::keyClick(field, Qt::Key_A);
    QTest::keyClick(field, Qt::Key_Minus);
    EXPECT_EQ(field->text(), QStringLiteral("100000.00"));
    EXPECT_EQ(field->selectedText(), field->text());
}

TEST_F(NumericField, DiscardsCtrlZ)
{
    focusField();
    QTest::keyClicks(field, QStringLiteral("5"));
    QTest::keyClick(field, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(field->text(), QStringLiteral("5.00"));
    EXPECT_FALSE(field->isUndoAvailable());
}

TEST_F(NumericField, AltWithADigitTypesNothing)
{
    // Alt+digit is an accelerator of the window; it must not reach the number.
    field->setValue(1);
    field->setCursorPosition(1);
    QTest::keyClick(field, Qt::Key_5, Qt::AltModifier);
    EXPECT_EQ(field->text(), QStringLiteral("1.00"));
}

TEST_F(NumericField, KeepsTheCaretWhenEnteredWithoutAutoSelect)
{
    field->setAutoSelect(false);
    field->setValue(12);
    field->setCursorPosition(1);
    focusField();
    EXPECT_FALSE(field->hasSelectedText());
    EXPECT_EQ(field->cursorPosition(), 1);
}

TEST_F(NumericField, ReadOnlyFieldCopiesButKeepsItsText)
{
    field->setValue(12);
    field->setReadOnly(true);
    field->selectAll();
    QTest::keyClick(field, Qt::Key_C, Qt::ControlModifier);
    QTest::keyClick(field, Qt::Key_X, Qt::ControlModifier);
    QTest::keyClick(field, Qt::Key_Delete);
    QTest::keyClicks(field, QStringLiteral("7"));
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("12.00"));
    EXPECT_EQ(field->text(), QStringLiteral("12.00"));
}

TEST_F(NumericField, MovesTheCaretWithArrowKeys)
{
    field->setValue(12);
    field->setCursorPosition(0);
    QTest::keyClick(field, Qt::Key_End);
    QTest::keyClick(field, Qt::Key_Left);
    QTest::keyClicks(field, QStringLiteral("7"));
    EXPECT_EQ(field->text(), QStringLiteral("12.07"));
}

TEST_F(NumericField, DeleteKeyOnSelectionRaisesOneChange)
{
    field->setDecimals(0);
    field->setValue(123);
    field->setSelection(1, 1);
    events.clear();
    QTest::keyClick(field, Qt::Key_Delete, Qt::ShiftModifier);
    EXPECT_EQ(field->text(), QStringLiteral("13"));
    EXPECT_EQ(countOf("Change"), Events {"Change"});
}

TEST_F(NumericField, LetsTheKeyPressHandlerReplaceAKey)
{
    field->setOnKeyPress([this](QObject *sender, char16_t &key) {
        EXPECT_EQ(sender, field);
        if (key == u'a')
            key = u'7';
    });
    field->setCursorPosition(1);
    QTest::keyClick(field, Qt::Key_A);
    EXPECT_EQ(field->text(), QStringLiteral("7.00"));
}

TEST_F(NumericField, CutPutsTheSelectionOnTheClipboard)
{
    field->setValue(12.34);
    field->setSelection(0, 2);
    QTest::keyClick(field, Qt::Key_X, Qt::ControlModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("12"));
    EXPECT_EQ(field->text(), QStringLiteral("0.34"));
}

TEST_F(NumericField, PasteDropsThousandsSeparators)
{
    QGuiApplication::clipboard()->setText(QStringLiteral("1,234.56"));
    field->selectAll();
    QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(field->text(), QStringLiteral("1234.56"));
}

TEST_F(NumericField, ShiftInsertPastesThroughTheRules)
{
    QGuiApplication::clipboard()->setText(QStringLiteral("9x"));
    field->setValue(5);
    field->selectAll();
    QTest::keyClick(field, Qt::Key_Insert, Qt::ShiftModifier);
    EXPECT_EQ(field->text(), QStringLiteral("9.00"));
}

struct LeaveCase
{
    const char *name;
    double minValue;
    double maxValue;
    double value;
    std::vector<std::string> expected;
};

class LeavingTheField : public NumericField, public testing::WithParamInterface<LeaveCase>
{
};

TEST_P(LeavingTheField, ChecksTheRangeOnlyWhenThereIsOne)
{
    const LeaveCase &c = GetParam();
    field->setMinValue(c.minValue);
    field->setMaxValue(c.maxValue);
    field->setValue(c.value);
    const QString shown = field->text();
    focusField();
    QTest::keyClick(window.windowHandle(), Qt::Key_Tab);
    EXPECT_TRUE(other->hasFocus());
    EXPECT_EQ(events, c.expected);
    EXPECT_EQ(field->text(), shown);
}

INSTANTIATE_TEST_SUITE_P(
    Range, LeavingTheField,
    testing::Values(LeaveCase {"BelowRange", 1, 999, 0, {"InvalidEntry", "Exit"}},
                    LeaveCase {"AboveRange", 1, 999, 1000, {"InvalidEntry", "Exit"}},
                    LeaveCase {"InsideRange", 1, 999, 30, {"Exit"}},
                    LeaveCase {"NoRange", 0, 0, -5, {"Exit"}}),
    [](const auto &row) { return std::string(row.param.name); });

TEST_F(NumericField, DoesNotLeaveForAPopUpMenu)
{
    focusField();
    QFocusEvent out(QEvent::FocusOut, Qt::PopupFocusReason);
    QApplication::sendEvent(field, &out);
    QFocusEvent in(QEvent::FocusIn, Qt::PopupFocusReason);
    QApplication::sendEvent(field, &in);
    EXPECT_EQ(events, Events {});
}

// A dialog with one field, an OK button that is the default and a Cancel button.
class FieldInDialog : public testing::Test
{
protected:
    void SetUp() override
    {
        TFnpNumericEdit::setDecimalSeparator(u'.');
        dialog.resize(240, 80);
        field = new TFnpNumericEdit(&dialog);
        ok = new QPushButton(QStringLiteral("OK"), &dialog);
        ok->move(100, 0);
        ok->setDefault(true);
        QObject::connect(ok, &QPushButton::clicked, &dialog, &QDialog::accept);
        dialog.show();
        dialog.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
        field->setValue(42);
        ok->setFocus(Qt::OtherFocusReason);
        field->setFocus(Qt::TabFocusReason);
        ASSERT_EQ(field->selectedText(), field->text());
    }

    QDialog dialog;
    TFnpNumericEdit *field = nullptr;
    QPushButton *ok = nullptr;
};

TEST_F(FieldInDialog, EnterPressesTheDefaultButtonOnceAndKeepsTheNumber)
{
    QSignalSpy clicked(ok, &QPushButton::clicked);
    QTest::keyClick(field, Qt::Key_Return);
    EXPECT_EQ(clicked.count(), 1);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(field->text(), QStringLiteral("42.00"));
    EXPECT_EQ(field->selectedText(), field->text());
}

TEST_F(FieldInDialog, EscapeCancelsTheDialogAndKeepsTheNumber)
{
    QSignalSpy rejected(&dialog, &QDialog::rejected);
    QTest::keyClick(field, Qt::Key_Escape);
    EXPECT_EQ(rejected.count(), 1);
    EXPECT_EQ(field->text(), QStringLiteral("42.00"));
}

TEST_F(FieldInDialog, PastedEnterIsOfferedToTheDialogToo)
{
    QGuiApplication::clipboard()->setText(QStringLiteral("7\r"));
    QSignalSpy clicked(ok, &QPushButton::clicked);
    QString seenByTheButton;
    QObject::connect(ok, &QPushButton::clicked, [&] { seenByTheButton = field->text(); });
    // The window hears that the digit before the Enter is in before the Enter reaches it.
    QStringList order;
    QObject::connect(field, &TFnpNumericEdit::OnPasted, [&] { order << "pasted"; });
    QObject::connect(ok, &QPushButton::clicked, [&] { order << "clicked"; });
    field->paste();
    EXPECT_EQ(clicked.count(), 1);
    EXPECT_EQ(seenByTheButton, QStringLiteral("7.00")) << "the digit pasted before the Enter";
    EXPECT_EQ(field->text(), QStringLiteral("7.00"));
    EXPECT_EQ(order, (QStringList {"pasted", "clicked", "pasted"}));
    EXPECT_FALSE(field->isPasting());
}

// A paste notifies each character as typed, with isPasting() true until its last is in; then
// OnPasted, once. A paste refused whole raises only OnTooLong.
TEST_F(NumericField, APasteTellsWhenItsLastCharacterIsIn)
{
    field->setValue(5);
    QStringList heard;
    QObject::connect(field, &QLineEdit::textChanged, [&](const QString &text) {
        heard << (field->isPasting() ? "typing " : "done ") + text;
    });
    QObject::connect(field, &TFnpNumericEdit::OnPasted, [&] {
        heard << "pasted " + field->text() + (field->isPasting() ? " (still pasting)" : "");
    });
    QObject::connect(field, &TFnpNumericEdit::OnTooLong, [&] { heard << "too long"; });
    QGuiApplication::clipboard()->setText(QStringLiteral("12"));
    field->selectAll();
    field->paste();
    EXPECT_EQ(heard, (QStringList {"typing 0.00", "typing 1.00", "typing 12.00", "pasted 12.00"}));
    heard.clear();
    QGuiApplication::clipboard()->setText(QString(400, u'9'));
    field->selectAll();
    field->paste();
    EXPECT_EQ(heard, (QStringList {"too long"}));
    EXPECT_EQ(field->text(), QStringLiteral("12.00"));
}

QAction *actionNamed(QMenu *menu, const char *name)
{
    for (QAction *action : menu->actions())
        if (action->objectName() == QLatin1String(name))
            return action;
    return nullptr;
}

TEST_F(NumericField, ContextMenuOffersOnlyCommandsThroughTheRules)
{
    field->selectAll();
    std::unique_ptr<QMenu> menu(field->createStandardContextMenu());
    QStringList names;
    for (QAction *action : menu->actions())
        if (!action->isSeparator())
            names << action->objectName();
    EXPECT_EQ(names,
              (QStringList {"edit-cut", "edit-copy", "edit-paste", "edit-delete", "select-all"}));
}

TEST_F(NumericField, ContextMenuDeleteKeepsTheLayout)
{
    field->setValue(123.45);
    field->selectAll();
    std::unique_ptr<QMenu> menu(field->createStandardContextMenu());
    actionNamed(menu.get(), "edit-delete")->trigger();
    EXPECT_EQ(field->text(), QStringLiteral("0.00"));
}

TEST_F(NumericField, ContextMenuPasteFiltersTheClipboard)
{
    QGuiApplication::clipboard()->setText(QStringLiteral("abc-12x"));
    field->selectAll();
    std::unique_ptr<QMenu> menu(field->createStandardContextMenu());
    actionNamed(menu.get(), "edit-paste")->trigger();
    EXPECT_EQ(field->text(), QStringLiteral("12.00"));
}

TEST_F(NumericField, RightClickShowsTheFieldsOwnMenu)
{
    QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(5, 5),
                            field->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(field, &event);
    auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
    ASSERT_NE(menu, nullptr);
    EXPECT_NE(actionNamed(menu, "edit-paste"), nullptr);
    EXPECT_EQ(actionNamed(menu, "edit-undo"), nullptr);
    menu->close();
}

TEST_F(NumericField, RefusesDroppedText)
{
    QMimeData data;
    data.setText(QStringLiteral("abc"));
    QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton,
                          Qt::NoModifier);
    QApplication::sendEvent(field, &enter);
    EXPECT_FALSE(enter.isAccepted());
    EXPECT_FALSE(field->acceptDrops());
}

TEST_F(NumericField, TakesInputMethodTextThroughTheRules)
{
    EXPECT_FALSE(field->testAttribute(Qt::WA_InputMethodEnabled));
    field->setCursorPosition(1);
    QInputMethodEvent event;
    event.setCommitString(QStringLiteral("a7"));
    QApplication::sendEvent(field, &event);
    EXPECT_EQ(field->text(), QStringLiteral("7.00"));
}

TEST_F(NumericField, StaysUsableAfterAHandlerThrows)
{
    bool throwOnce = true;
    QObject::connect(field, &TFnpNumericEdit::OnChange, field, [&] {
        if (std::exchange(throwOnce, false))
            throw std::runtime_error("handler failed");
    });
    EXPECT_THROW(field->setValue(5), std::runtime_error);
    EXPECT_EQ(field->text(), QStringLiteral("5.00"));
    events.clear();
    // A text set through the QLineEdit base still reaches the change notification.
    static_cast<QLineEdit *>(field)->setText(QStringLiteral("6.00"));
    EXPECT_EQ(countOf("Change"), Events {"Change"});
}

class DecimalSeparator : public NumericField
{
protected:
    void TearDown() override { TFnpNumericEdit::setDecimalSeparator(u'.'); }
};

TEST_F(DecimalSeparator, ChangeReshowsExistingFields)
{
    field->setValue(1.5);
    TFnpNumericEdit::setDecimalSeparator(u',');
    EXPECT_EQ(field->text(), QStringLiteral("1,50"));
    EXPECT_EQ(field->Value(), 1.5);
    field->setCursorPosition(0);
    QTest::keyClicks(field, QStringLiteral(",25"));
    EXPECT_EQ(field->text(), QStringLiteral("1,25"));
}

TEST_F(DecimalSeparator, RefusesADigit)
{
    TFnpNumericEdit::setDecimalSeparator(u'5');
    EXPECT_EQ(TFnpNumericEdit::decimalSeparator(), QChar(u'.'));
}

} // namespace
