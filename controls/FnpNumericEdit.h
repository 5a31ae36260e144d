// SPDX-License-Identifier: MIT
// TFnpNumericEdit: the one-line field in which the user types every number of the program.
#pragma once

#include "NumericEditRules.h"

#include <functional>
#include <optional>

#include <QLineEdit>

class QMenu;

/// Justification of the text inside a numeric field.
enum class TAlignment { taLeftJustify, taRightJustify, taCenter };

/// A field that holds one signed decimal number with a fixed number of decimals. Its text always
/// keeps one layout: an optional "-", one or more integer digits and, when Decimals is above 0,
/// the decimal separator followed by exactly Decimals digits. Every key, cut and paste goes
/// through NumericEditRules; the field keeps no number apart from its text.
///
/// Events carry the sender. OnEnter is raised when the focus arrives from another widget or
/// when the window first activates with the focus in the field; OnExit and OnInvalidEntry when
/// the focus leaves for another widget. Opening a pop-up menu or a menu of the window's menu
/// bar (by mouse or keyboard), or switching to another window and back, neither enters nor
/// leaves; going on from the menu bar to another control leaves.
///
/// Text set from outside through QLineEdit (as assistive technology, dictation and on-screen
/// keyboards do, through Qt's accessible text interface) is handled as a paste of the whole
/// new text over the whole old one, by the editing rules: "200" set over "0.00" shows
/// "200.00". An edit that brings only characters the rules drop is refused; one that leaves
/// no digit deletes what it removed by the rules. No such edit leaves a text that Value cannot
/// read.
///
/// Keys: the arrows, Home and End move the caret (with Shift they select) and Ctrl+A selects
/// all; Delete deletes with any modifier; Ctrl+C and Ctrl+Insert copy, Ctrl+X cuts, Ctrl+V and
/// Shift+Insert paste. Enter and Escape are first offered to the window as key presses, so a
/// QDialog's default and cancel buttons respond; then they change nothing. Every other
/// character goes through the editing rules (Ctrl+Z and other control characters are dropped:
/// there is no undo). Tab, function keys and Ctrl with a non-letter are left to the window.
///
/// Room: the field holds a number as long as it can show it whole in at least half the size of
/// the font it was given. A paste, a text set from outside or a typed character that would make
/// the text longer than that is refused as a whole: the text, the caret, the selection, the font
/// and the size stay as they were, the field beeps and raises OnTooLong (for the window to say
/// why), and no change notification is raised. A shorter edit of a text that is already too long
/// (written through Value) is not refused.
///
/// Failures: reading Value (and everything that reads it: Reformat, setDecimals, leaving the
/// field with a range, the change notification) raises EConvertError
/// "'<text>' is not a valid floating point value" for a text that is not a number. The field
/// catches nothing; an exception thrown by a connected handler passes through and leaves the
/// field usable.
class TFnpNumericEdit : public QLineEdit
{
    Q_OBJECT
    Q_PROPERTY(TAlignment Alignment READ Alignment WRITE setAlignment)
    Q_PROPERTY(int Decimals READ Decimals WRITE setDecimals)
    Q_PROPERTY(double MaxValue READ MaxValue WRITE setMaxValue)
    Q_PROPERTY(double MinValue READ MinValue WRITE setMinValue)
    Q_PROPERTY(double Value READ Value WRITE setValue)
    Q_PROPERTY(QString Version READ Version WRITE setVersion STORED false)
    Q_PROPERTY(bool AutoSelect READ AutoSelect WRITE setAutoSelect)

public:
    /// Called for every character before the editing rules see it, typed or pasted. The handler
    /// may replace `key` or set it to 0 to swallow it. Enter arrives as 0 (it has been offered to
    /// the window already), Escape as 27.
    using KeyPressHandler = std::function<void(QObject *sender, char16_t &key)>;

    /// Width 73, right-justified, two decimals, range 0..0, showing "0.00" (with the current
    /// decimal separator).
    explicit TFnpNumericEdit(QWidget *parent = nullptr);
    ~TFnpNumericEdit() override;

    /// Justification of the text; maps onto Qt::AlignLeft, Qt::AlignRight or Qt::AlignHCenter
    /// (vertically centred). Replaces QLineEdit's own setAlignment on purpose.
    TAlignment Alignment() const { return m_alignment; }
    void setAlignment(TAlignment alignment);

    /// Digits after the separator, 0..9; values outside are clamped. Every write re-shows the
    /// current number with the new count (Reformat), also when the count is unchanged, so digits
    /// dropped by fewer decimals do not come back.
    int Decimals() const { return m_decimals; }
    void setDecimals(int decimals);

    /// The valid range [MinValue, MaxValue]. Writing stores the value and does nothing else.
    /// The minus key toggles the sign only while MinValue is below 0. With MinValue == MaxValue
    /// leaving the field checks nothing.
    double MaxValue() const { return m_maxValue; }
    void setMaxValue(double value);
    double MinValue() const { return m_minValue; }
    void setMinValue(double value);

    /// The number shown, parsed from the text on every read (rounded to the nearest double);
    /// raises EConvertError when the text is not a number. Writing shows the value rounded to
    /// Decimals decimals, halves away from zero judged on its first 18 significant digits;
    /// magnitudes of 10^18 and more are written out in full (digits past the 18th as zeros) and
    /// a negative value that rounds to zero shows without a sign. Writing NaN or an infinity
    /// raises EInvalidOp and leaves the text alone.
    double Value() const;
    void setValue(double value);

    /// "1.00.08". Writing it has no effect.
    QString Version() const;
    void setVersion(const QString &) { }

    /// Whether entering the field (except by a left mouse press in it) selects the whole text.
    /// Default true.
    bool AutoSelect() const { return m_autoSelect; }
    void setAutoSelect(bool autoSelect) { m_autoSelect = autoSelect; }

    /// "0" when Decimals is 0, otherwise "0." followed by Decimals zeros; the full stop stands
    /// for the decimal separator.
    QString DisplayPattern() const;

    /// Re-shows the current number in DisplayPattern without raising OnChange (OnValidChange
    /// is still tested). Raises EConvertError when the text is not a number.
    void Reformat();

    /// Replaces the text as it is, without the editing rules, then raises the change
    /// notification (which, while OnValidChange is connected, raises EConvertError for a text
    /// that is not a number). Meant for
    /// tests and repairs; numbers are written through setValue. Replaces QLineEdit::setText so
    /// that the notification runs here and not inside QLineEdit.
    void setText(const QString &text);

    /// While a window applies its stored settings to the field, writing Value does not raise
    /// OnChange.
    void setLoading(bool loading) { m_loading = loading; }
    bool isLoading() const { return m_loading; }
    /// Whether a paste is handing its characters to the editing rules: each changes the text
    /// and is notified as typed, and OnPasted follows the last.
    bool isPasting() const { return m_pasting; }

    void setOnKeyPress(KeyPressHandler handler) { m_onKeyPress = std::move(handler); }

    /// The decimal separator of every numeric field. By default the one of the user's locale
    /// (ReadNumberFormat().DecimalPoint, "." when it is not a single character). Setting it
    /// re-shows every existing field with the new separator; a digit, "-", a control character
    /// or a character outside the Basic Multilingual Plane is refused and "." is used instead.
    static QChar decimalSeparator();
    static void setDecimalSeparator(QChar separator);

    /// The field's context menu: Cut, Copy, Paste, Delete and Select All, all through the
    /// editing rules. There is no undo. Replaces QLineEdit's standard menu on purpose.
    QMenu *createStandardContextMenu();

    /// The size hint of the field in the font it was given, also while a long number is shown
    /// smaller.
    QSize sizeHint() const override;

    /// The font the field was given. A number wider than the field is shown whole in a smaller
    /// size of it (font() is then that size) and the field keeps its size; the caret and the
    /// selection follow the text as drawn. A shorter number brings the given size back.
    QFont designFont() const { return m_designFont; }

public Q_SLOTS:
    /// Copies the selection to the clipboard as plain text, then deletes it by the editing
    /// rules. No OnChange (OnValidChange is still tested). Does nothing when read-only.
    void cut();
    /// Deletes the selection, then hands each character of the clipboard's plain text to the
    /// editing rules as if typed. Does nothing when read-only.
    void paste();

Q_SIGNALS:
    /// The text changed (not raised by Reformat, cut, and the deletion that begins a paste).
    void OnChange(QObject *sender);
    /// Raised after every change notification while MinValue <= Value <= MaxValue. The text is
    /// read for this test only while something is connected to this signal.
    void OnValidChange(QObject *sender);
    /// Raised once on leaving when MinValue != MaxValue and Value lies outside the range;
    /// before OnExit. The text stays, and the focus leaves anyway (a handler may set it back).
    void OnInvalidEntry(QObject *sender);
    /// A paste, a typed character or a text set from outside was refused whole because the
    /// number would not fit the field (see Room above). Raised once per refused edit; for a text
    /// set from outside, after the request that set it has returned.
    void OnTooLong(QObject *sender);
    /// A paste has handed its characters to the editing rules: raised after the last (also
    /// where the paste stopped early), and before a pasted Enter or Escape is offered to the
    /// window. Not raised for a paste refused whole, which changes nothing.
    void OnPasted(QObject *sender);
    /// The focus arrived (after the text has been selected).
    void OnEnter(QObject *sender);
    /// The focus left (after OnInvalidEntry).
    void OnExit(QObject *sender);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void inputMethodEvent(QInputMethodEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dropEvent(QDropEvent *event) override;
    void changeEvent(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    NumericEditRules rules() const;
    std::optional<char16_t> beforeRules(char16_t key);
    void applyState(const NumericEditRules::State &before, const NumericEditRules::State &after,
                    NumericEditRules::Effect effect);
    void handleChar(char16_t typed);
    void handleDeleteKey();
    void pasteText(const QString &clip);
    void writeText(const QString &text, bool withOnChange);
    void changeNotification(bool withOnChange);
    void onForeignTextChange();
    void afterMenuBar(QWidget *old, QWidget *now);
    void leave();
    void replaceSeparator(QChar from, QChar to);
    void fitText();
    qreal textRoom() const;
    bool holds(const QString &text) const;
    bool refusesGrowth(const QString &from, const QString &to) const;
    void refuseTooLong(bool later);

    TAlignment m_alignment = TAlignment::taRightJustify;
    int m_decimals = 2;
    double m_maxValue = 0;
    double m_minValue = 0;
    bool m_autoSelect = true;
    bool m_loading = false;
    bool m_applying = false;
    bool m_pasting = false;
    bool m_entered = false;
    bool m_inMenuBar = false;
    QString m_ownText; // the text as the field itself last wrote it
    QFont m_designFont; // the font the field was given; font() may be a smaller size of it
    bool m_designFontSet = false; // given to the field itself rather than inherited
    bool m_fitting = false;
    int m_designHeight = 0; // QLineEdit's height hint in the given font
    KeyPressHandler m_onKeyPress;
};
