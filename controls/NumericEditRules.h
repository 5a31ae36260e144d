// SPDX-License-Identifier: MIT
// The editing rules of the numeric field, over its text, caret and selection; no widget.
#pragma once

#include <functional>
#include <optional>

#include <QChar>
#include <QString>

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

    /// Enter (13) and Escape (27) are offered to the containing window as dialog keys before
    /// anything else sees them.
    static bool isDialogKey(char16_t key) { return key == 13 || key == 27; }
    /// The character after the dialog-key offer: Enter has been used up and becomes 0.
    static char16_t afterDialogKey(char16_t key) { return key == 13 ? 0 : key; }
    /// Ctrl+C (3), Ctrl+X (24) and Ctrl+V (22) typed into the field are clipboard commands.
    static Command commandOf(char16_t key);

    /// One character, after the dialog-key offer and the key-press handler. Code 0 (a used-up
    /// Enter or a character the handler swallowed) changes nothing.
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
    /// `value` in the layout: rounded to `decimals` decimals halves away from zero, judged on
    /// its first 18 significant digits. No thousands separators, "-" only when the shown number
    /// is not zero, all integer digits written out. Raises EInvalidOp for NaN and infinities.
    QString format(double value) const;
    /// The text as a number with the separator, rounded to the nearest double. Raises
    /// EConvertError "'<text>' is not a valid floating point value" for anything else.
    double read(const QString &text) const;

private:
    enum class Disposition { Discarded, Consumed };
    Disposition keyCharAsSpecified(State &state, char16_t key, QString &afterDeletion) const;
    int integerDigits(const QString &text) const;

    int m_decimals;
    double m_minValue;
    QChar m_separator;
};
