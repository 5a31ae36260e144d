// SPDX-License-Identifier: MIT
// The editing rules of the numeric field, over its text, caret and selection; no widget.
#pragma once

#include <functional>
#include <optional>

#include <QChar>
#include <QString>

/// The character codes the numeric field receives for keys that type no printable character, as
/// an edit control on Windows receives them. Ctrl with a letter gives the letter's place in the
/// alphabet (Ctrl+A 1 .. Ctrl+Z 26).
namespace CharCode {
enum Code : char16_t {
    /// Types nothing: an Enter used up as a dialog key, or a character the key-press handler
    /// swallowed.
    None = 0,
    CtrlA = 1,
    CtrlC = 3, ///< copy
    Backspace = 8,
    CtrlEnter = 10,
    Enter = 13,
    CtrlV = 22, ///< paste
    CtrlX = 24, ///< cut
    CtrlZ = 26,
    Escape = 27,
    CtrlBackspace = 127,
    /// A key that types no character at all (function keys, Ctrl with a digit, Alt with a key);
    /// it belongs to the window.
    NoCharacter = 0xFFFF,
};
} // namespace CharCode

/// Keeps a numeric field's text in its layout while the user types, deletes, cuts and pastes:
/// an optional "-", one or more integer digits and, when decimals > 0, the separator followed
/// by exactly `decimals` digits. The integer part is edited in insert mode, the decimals in
/// overtype mode; the separator can be passed but never removed; a digit typed over a lone
/// leading zero replaces it; the minus key toggles the sign while minValue < 0.
///
/// Keys that cannot change the number (Enter, Escape, a character the rules drop, the minus
/// key while the sign is fixed) leave text, caret and selection exactly as they were, so that a
/// stray key on a freshly selected field does not wipe the number.
class NumericEditRules
{
public:
    /// The caret is the start of the selection; selLength 0 means no selection.
    struct State
    {
        QString text;
        int caret = 0;
        int selLength = 0;
        bool operator==(const State &) const = default;
    };

    /// What the field must do after the rules have edited the state.
    struct Effect
    {
        /// Raise the field's change notification with OnChange. When false but the text
        /// changed (a deleted selection only), only the OnValidChange test runs.
        bool changeNotification = false;
    };

    /// What a character asks of the field before the editing rules proper.
    enum class Command { Edit, Copy, Cut, Paste };

    /// A typed integer part never grows beyond this many digits, so that every text the rules
    /// produce reads as a finite double.
    static constexpr int MaxIntegerDigits = 308;

    NumericEditRules(int decimals, double minValue, QChar separator);

    int decimals() const { return m_decimals; }
    double minValue() const { return m_minValue; }
    QChar separator() const { return m_separator; }

    /// Enter and Escape are offered to the containing window as dialog keys before anything
    /// else sees them.
    static bool isDialogKey(char16_t key)
    {
        return key == CharCode::Enter || key == CharCode::Escape;
    }
    /// The character after the dialog-key offer: Enter has been used up and types nothing.
    static char16_t afterDialogKey(char16_t key)
    {
        return key == CharCode::Enter ? char16_t(CharCode::None) : key;
    }
    /// Ctrl+C, Ctrl+X and Ctrl+V typed into the field are clipboard commands.
    static Command commandOf(char16_t key);

    /// One character, after the dialog-key offer and the key-press handler. CharCode::None (a
    /// used-up Enter or a character the handler swallowed) changes nothing.
    Effect keyChar(State &state, char16_t key) const;
    /// The Delete key (with or without Shift or Ctrl).
    Effect deleteKey(State &state) const;
    /// Removes the character before the caret (forward = false, backspace) or after it
    /// (forward = true, delete), keeping the layout. Clears the selection.
    void deleteChar(State &state, bool forward) const;
    /// Deletes the selected characters one backspace at a time from the end of the selection;
    /// a selected separator stays. Returns whether there was a selection.
    bool deleteSelection(State &state) const;
    /// Deletes the selection and returns the text to put on the clipboard; nothing (and no
    /// clipboard change) without a selection.
    std::optional<QString> cut(State &state) const;

    /// Called for each pasted character before the rules: offers dialog keys, runs the
    /// key-press handler, and returns the character to edit with, or nothing to stop pasting.
    using BeforeRules = std::function<std::optional<char16_t>(char16_t)>;
    /// Deletes the selection, then edits with every character of `clip` in order as if typed.
    /// Clipboard commands (Ctrl+C/V/X codes) inside `clip` are dropped like other control
    /// characters.
    Effect paste(State &state, const QString &clip, const BeforeRules &beforeRules = {}) const;

    /// "0" for no decimals, else "0." and `decimals` zeros (the "." stands for the separator).
    QString displayPattern() const;
    /// `value` in the layout, with this field's decimals and separator: FieldText in core.
    QString format(double value) const;
    /// The text as a number with this field's separator: TextToFloat in core.
    double read(const QString &text) const;

private:
    enum class Disposition { Discarded, Consumed };
    /// Applies one character to the state: deletes a selection as the character requires, then
    /// edits the text and caret. Discarded: the character itself changed nothing (a selection
    /// may still have gone; `afterDeletion` is the text after that deletion).
    Disposition applyKey(State &state, char16_t key, QString &afterDeletion) const;
    int integerDigits(const QString &text) const;

    int m_decimals;
    double m_minValue;
    QChar m_separator;
};
