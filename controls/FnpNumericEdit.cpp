// SPDX-License-Identifier: MIT
// TFnpNumericEdit: the one-line field in which the user types every number of the program.
#include "FnpNumericEdit.h"

#include "NumberFormat.h"
#include "NumericEditRules.h"
#include "TextFit.h"

#include <algorithm>

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QFocusEvent>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMetaMethod>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QScopedValueRollback>
#include <QStyle>
#include <QStyleOptionFrame>

namespace {

constexpr int DefaultWidth = 73;

bool acceptableSeparator(QChar c)
{
    return !c.isNull() && !c.isDigit() && c != u'-' && !c.isSpace()
        && c.category() != QChar::Other_Control && !c.isSurrogate();
}

QChar &separatorStore()
{
    static QChar separator = [] {
        const QString point = QString::fromStdString(ReadNumberFormat().DecimalPoint);
        return point.size() == 1 && acceptableSeparator(point.at(0)) ? point.at(0) : QChar(u'.');
    }();
    return separator;
}

Qt::Alignment toQt(TAlignment alignment)
{
    switch (alignment) {
    case TAlignment::taLeftJustify:
        return Qt::AlignLeft | Qt::AlignVCenter;
    case TAlignment::taCenter:
        return Qt::AlignHCenter | Qt::AlignVCenter;
    case TAlignment::taRightJustify:
        break;
    }
    return Qt::AlignRight | Qt::AlignVCenter;
}

bool isNavigationKey(int key)
{
    switch (key) {
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Home:
    case Qt::Key_End:
    case Qt::Key_Up:
    case Qt::Key_Down:
        return true;
    default:
        return false;
    }
}

// The character code a key stands for, as a Windows edit would receive it;
// CharCode::NoCharacter for a key that types nothing.
char16_t charCodeOf(const QKeyEvent *event)
{
    const int key = event->key();
    const bool control = event->modifiers().testFlag(Qt::ControlModifier);
    switch (key) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return control ? CharCode::CtrlEnter : CharCode::Enter;
    case Qt::Key_Escape:
        return CharCode::Escape;
    case Qt::Key_Backspace:
        return control ? CharCode::CtrlBackspace : CharCode::Backspace;
    default:
        break;
    }
    if (control && key >= Qt::Key_A && key <= Qt::Key_Z)
        return char16_t(CharCode::CtrlA + (key - Qt::Key_A));
    // Ctrl with a digit or a sign types nothing, as in the edits the field's users know; Alt with
    // a key is a menu or button accelerator and types nothing either.
    if (control || event->modifiers().testFlag(Qt::AltModifier))
        return CharCode::NoCharacter;
    const QString text = event->text();
    if (text.size() == 1)
        return text.at(0).unicode();
    return CharCode::NoCharacter;
}

} // namespace

TFnpNumericEdit::TFnpNumericEdit(QWidget *parent)
    : QLineEdit(parent)
{
    // Measured once: the line edit's size hint lays out a sample text in the field's font, and
    // nothing below changes its height.
    m_designHeight = QLineEdit::sizeHint().height();
    resize(DefaultWidth, m_designHeight);
    QLineEdit::setAlignment(toQt(m_alignment));
    // Text must never arrive except through the editing rules: no drops, no composition.
    setAcceptDrops(false);
    setDragEnabled(false);
    setAttribute(Qt::WA_InputMethodEnabled, false);
    m_designFont = font();
    connect(this, &QLineEdit::textChanged, this, &TFnpNumericEdit::onForeignTextChange);
    // After the repair of a foreign edit, so that the text measured is the one that stays.
    connect(this, &QLineEdit::textChanged, this, &TFnpNumericEdit::fitText);
    {
        QScopedValueRollback applying(m_applying, true);
        QLineEdit::setText(rules().format(0));
    }
    m_ownText = text();
    Reformat();
}

TFnpNumericEdit::~TFnpNumericEdit() = default;

NumericEditRules TFnpNumericEdit::rules() const
{
    return NumericEditRules(m_decimals, m_minValue, decimalSeparator());
}

void TFnpNumericEdit::setAlignment(TAlignment alignment)
{
    if (alignment == m_alignment)
        return;
    m_alignment = alignment;
    QLineEdit::setAlignment(toQt(alignment));
}

void TFnpNumericEdit::setDecimals(int decimals)
{
    m_decimals = std::clamp(decimals, 0, 9);
    Reformat();
}

void TFnpNumericEdit::setMaxValue(double value)
{
    m_maxValue = value;
}

void TFnpNumericEdit::setMinValue(double value)
{
    m_minValue = value;
}

double TFnpNumericEdit::Value() const
{
    return rules().read(text());
}

void TFnpNumericEdit::setValue(double value)
{
    const QString shown = rules().format(value);
    if (shown != text())
        writeText(shown, !m_loading);
}

QString TFnpNumericEdit::Version() const
{
    return QStringLiteral("1.00.08");
}

QString TFnpNumericEdit::DisplayPattern() const
{
    return rules().displayPattern();
}

void TFnpNumericEdit::Reformat()
{
    const NumericEditRules r = rules();
    const QString shown = r.format(r.read(text()));
    if (shown != text())
        writeText(shown, false);
}

QChar TFnpNumericEdit::decimalSeparator()
{
    return separatorStore();
}

void TFnpNumericEdit::setDecimalSeparator(QChar separator)
{
    if (!acceptableSeparator(separator))
        separator = u'.';
    const QChar old = separatorStore();
    if (old == separator)
        return;
    separatorStore() = separator;
    if (!qApp)
        return;
    const auto widgets = QApplication::allWidgets();
    for (QWidget *widget : widgets)
        if (auto *field = qobject_cast<TFnpNumericEdit *>(widget))
            field->replaceSeparator(old, separator);
}

void TFnpNumericEdit::replaceSeparator(QChar from, QChar to)
{
    QString changed = text();
    changed.replace(from, to);
    if (changed != text())
        writeText(changed, false);
}

QSize TFnpNumericEdit::sizeHint() const
{
    return {DefaultWidth, font() == m_designFont ? QLineEdit::sizeHint().height() : m_designHeight};
}

// No digit may be hidden: QLineEdit scrolls a text wider than the field, so that the digits on
// one side go out of sight (a loan of 90000000000000 in the main window's field showed
// "00000000000000." and half a digit). Such a text is laid out and drawn in a smaller size of the
// field's font, so the caret, the selection and the mouse follow it as they always do.
void TFnpNumericEdit::fitText()
{
    if (m_fitting)
        return;
    const QFont wanted = FontToFit(m_designFont, text(), textRoom());
    if (wanted == font())
        return;
    QScopedValueRollback fitting(m_fitting, true);
    if (font() == m_designFont)
        m_designHeight = QLineEdit::sizeHint().height();
    if (wanted == m_designFont && !m_designFontSet)
        setFont(QFont()); // back to inheriting it
    else
        setFont(wanted);
}

// The width the text may take without QLineEdit scrolling it.
qreal TFnpNumericEdit::textRoom() const
{
    QStyleOptionFrame panel;
    initStyleOption(&panel);
    const QRect contents = style()
                               ->subElementRect(QStyle::SE_LineEditContents, &panel, this)
                               .marginsRemoved(textMargins());
    // QLineEdit keeps two pixels clear on each side and one for the caret after the text, and
    // scrolls once the text with the overhang of the font's glyphs would not fit; it rounds the
    // text's width, so half a pixel more is kept.
    const QFontMetrics metrics(m_designFont);
    const int overhang
        = 2 * std::max(0, -metrics.minLeftBearing()) + std::max(0, -metrics.minRightBearing());
    return contents.width() - 2 * 2 - 1 - overhang - 0.5;
}

// A number is held while it can be shown whole in half the given size: more would shrink it until
// it looked empty (a million pasted digits were drawn one pixel high).
bool TFnpNumericEdit::holds(const QString &candidate) const
{
    QFont half = m_designFont;
    if (half.pixelSize() > 0)
        half.setPixelSize(std::max(1, half.pixelSize() / 2));
    else
        half.setPointSizeF(half.pointSizeF() / 2);
    return QFontMetricsF(half).horizontalAdvance(candidate) <= textRoom();
}

// Only an edit that lengthens the text is refused, so that a number written through Value that
// is already too long can still be shortened.
bool TFnpNumericEdit::refusesGrowth(const QString &from, const QString &to) const
{
    return to.size() > from.size() && !holds(to);
}

void TFnpNumericEdit::refuseTooLong(bool later)
{
    QApplication::beep();
    if (!later) {
        Q_EMIT OnTooLong(this);
        return;
    }
    QMetaObject::invokeMethod(
        this, [this] { Q_EMIT OnTooLong(this); }, Qt::QueuedConnection);
}

void TFnpNumericEdit::changeEvent(QEvent *event)
{
    QLineEdit::changeEvent(event);
    if (m_fitting)
        return;
    if (event->type() == QEvent::FontChange) {
        m_designFont = font();
        m_designFontSet = testAttribute(Qt::WA_SetFont);
        m_designHeight = QLineEdit::sizeHint().height();
        fitText();
    } else if (event->type() == QEvent::StyleChange) {
        fitText();
    }
}

void TFnpNumericEdit::resizeEvent(QResizeEvent *event)
{
    QLineEdit::resizeEvent(event);
    fitText();
}

void TFnpNumericEdit::setText(const QString &newText)
{
    if (newText != text())
        writeText(newText, !m_loading);
}

void TFnpNumericEdit::writeText(const QString &newText, bool withOnChange)
{
    {
        QScopedValueRollback applying(m_applying, true);
        QLineEdit::setText(newText);
    }
    m_ownText = text();
    // Raised here rather than from inside QLineEdit, so that a handler's exception unwinds
    // through our own frames only.
    changeNotification(withOnChange);
}

void TFnpNumericEdit::changeNotification(bool withOnChange)
{
    if (withOnChange)
        Q_EMIT OnChange(this);
    // Only a listener needs to know whether the new text is a valid value: without one the text
    // is not parsed on every keystroke (an unreadable text then fails at its next reading).
    static const QMetaMethod validChange = QMetaMethod::fromSignal(&TFnpNumericEdit::OnValidChange);
    if (!isSignalConnected(validChange))
        return;
    const double value = Value();
    if (m_minValue <= value && value <= m_maxValue)
        Q_EMIT OnValidChange(this);
}

namespace {

NumericEditRules::State stateOf(const QLineEdit &edit)
{
    NumericEditRules::State state;
    state.text = edit.text();
    if (edit.hasSelectedText()) {
        state.caret = edit.selectionStart();
        state.selLength = edit.selectionLength();
    } else {
        state.caret = edit.cursorPosition();
    }
    return state;
}

} // namespace

// Text set through a QLineEdit pointer: Qt's accessibility (a screen reader, dictation or an
// on-screen keyboard setting, inserting or deleting text) does that. The field's own writes
// notify themselves. A foreign text with digits is the whole new text the caller wants: it goes
// through the editing rules as a paste over the whole old text, so that "200" set over "0.00"
// reads 200.00 (a paste of only the characters that differ would keep the old zeros: 2.00).
// An edit that brings only characters the rules drop is refused, as such a stray key would
// be; one that leaves nothing the rules could type deletes what it removed by the rules. The
// text keeps its layout, so Value can always read it, and nothing here can show a message
// inside the caller's request.
void TFnpNumericEdit::onForeignTextChange()
{
    if (m_applying)
        return;
    const QString foreign = text();
    const QString own = m_ownText;
    {
        QScopedValueRollback applying(m_applying, true);
        QLineEdit::setText(own);
    }
    if (!isReadOnly()) {
        // The common start and end of the two texts frame the edit.
        const qsizetype shorter = std::min(own.size(), foreign.size());
        qsizetype prefix = 0;
        while (prefix < shorter && own.at(prefix) == foreign.at(prefix))
            ++prefix;
        qsizetype suffix = 0;
        while (suffix < shorter - prefix
               && own.at(own.size() - 1 - suffix) == foreign.at(foreign.size() - 1 - suffix))
            ++suffix;
        const QString inserted = foreign.mid(prefix, foreign.size() - prefix - suffix);
        const NumericEditRules r = rules();
        const auto usable
            = [&r](QChar c) { return c.isDigit() || c == u'-' || c == r.separator(); };
        const bool onlyDropped
            = !inserted.isEmpty() && std::none_of(inserted.begin(), inserted.end(), usable);
        if (!onlyDropped) {
            NumericEditRules::State state;
            state.text = own;
            const NumericEditRules::State before = stateOf(*this);
            NumericEditRules::Effect effect;
            if (std::none_of(foreign.begin(), foreign.end(), usable)) {
                state.caret = int(prefix);
                state.selLength = int(own.size() - prefix - suffix);
                r.deleteSelection(state);
            } else {
                state.selLength = int(own.size());
                effect = r.paste(state, foreign);
            }
            if (refusesGrowth(own, state.text))
                refuseTooLong(true); // the old text has been put back already
            else
                applyState(before, state, effect);
        }
    }
    // Qt tells assistive technology about the text it set once this returns; tell it what the
    // field shows instead.
    QMetaObject::invokeMethod(
        this,
        [this, foreign] {
            if (QAccessible::isActive() && text() != foreign) {
                QAccessibleTextUpdateEvent update(this, 0, foreign, text());
                QAccessible::updateAccessibility(&update);
            }
        },
        Qt::QueuedConnection);
}

void TFnpNumericEdit::applyState(const NumericEditRules::State &before,
                                 const NumericEditRules::State &after,
                                 NumericEditRules::Effect effect)
{
    if (after == before && !effect.changeNotification)
        return;
    const bool changed = after.text != text();
    {
        QScopedValueRollback applying(m_applying, true);
        if (changed)
            QLineEdit::setText(after.text);
        m_ownText = text();
        if (after.selLength > 0)
            setSelection(after.caret, after.selLength);
        else
            setCursorPosition(after.caret);
    }
    if (effect.changeNotification)
        changeNotification(true);
    else if (changed)
        changeNotification(false);
}

std::optional<char16_t> TFnpNumericEdit::beforeRules(char16_t key)
{
    QPointer<TFnpNumericEdit> self(this);
    if (NumericEditRules::isDialogKey(key)) {
        // Offered to the window first, so that a dialog's default or cancel button responds
        // as it does for any other field. Key events climb from the parent to the window.
        QKeyEvent dialogKey(QEvent::KeyPress,
                            key == CharCode::Enter ? Qt::Key_Return : Qt::Key_Escape,
                            Qt::NoModifier, QString(QChar(key)));
        if (QWidget *parent = parentWidget())
            QCoreApplication::sendEvent(parent, &dialogKey);
        if (!self)
            return std::nullopt;
        key = NumericEditRules::afterDialogKey(key);
    }
    if (m_onKeyPress) {
        // A copy: the handler may replace itself while it runs.
        const KeyPressHandler handler = m_onKeyPress;
        handler(this, key);
        if (!self)
            return std::nullopt;
    }
    return key;
}

void TFnpNumericEdit::handleChar(char16_t typed)
{
    const std::optional<char16_t> key = beforeRules(typed);
    if (!key)
        return;
    // A read-only field still copies; nothing else reaches its text.
    if (isReadOnly()) {
        if (NumericEditRules::commandOf(*key) == NumericEditRules::Command::Copy)
            copy();
        return;
    }
    switch (NumericEditRules::commandOf(*key)) {
    case NumericEditRules::Command::Copy:
        copy();
        return;
    case NumericEditRules::Command::Cut:
        cut();
        return;
    case NumericEditRules::Command::Paste:
        paste();
        return;
    case NumericEditRules::Command::Edit:
        break;
    }
    NumericEditRules::State state = stateOf(*this);
    const NumericEditRules::State before = state;
    const NumericEditRules::Effect effect = rules().keyChar(state, *key);
    if (refusesGrowth(before.text, state.text)) {
        refuseTooLong(false);
        return;
    }
    applyState(before, state, effect);
}

void TFnpNumericEdit::handleDeleteKey()
{
    if (isReadOnly())
        return;
    NumericEditRules::State state = stateOf(*this);
    const NumericEditRules::State before = state;
    const NumericEditRules::Effect effect = rules().deleteKey(state);
    applyState(before, state, effect);
}

void TFnpNumericEdit::cut()
{
    if (isReadOnly())
        return;
    NumericEditRules::State state = stateOf(*this);
    const NumericEditRules::State before = state;
    const std::optional<QString> copied = rules().cut(state);
    if (!copied)
        return;
    QGuiApplication::clipboard()->setText(*copied);
    applyState(before, state, {});
}

void TFnpNumericEdit::paste()
{
    if (isReadOnly())
        return;
    pasteText(QGuiApplication::clipboard()->text());
}

void TFnpNumericEdit::pasteText(const QString &clip)
{
    QPointer<TFnpNumericEdit> self(this);
    const NumericEditRules r = rules();
    NumericEditRules::State state = stateOf(*this);
    const NumericEditRules::State before = state;
    {
        // The whole paste by the rules alone: one that would not fit is refused before the
        // selection goes, so that nothing of it reaches the text or the window.
        NumericEditRules::State whole = state;
        r.paste(whole, clip, [](char16_t key) -> std::optional<char16_t> {
            return NumericEditRules::afterDialogKey(key);
        });
        if (refusesGrowth(before.text, whole.text)) {
            refuseTooLong(false);
            return;
        }
    }
    // While the characters go in, isPasting() tells the window that more are coming, so that
    // it can take the paste as one edit (OnPasted) rather than lay out each prefix of it.
    m_pasting = true;
    const auto pasted = [this, &self] {
        if (!self)
            return false;
        m_pasting = false;
        Q_EMIT OnPasted(this);
        return bool(self);
    };
    r.deleteSelection(state);
    applyState(before, state, {});
    // Each pasted character is handled as if typed: the window (for a pasted Enter) and the
    // key-press handler see the field as the characters before it left it.
    for (const QChar ch : clip) {
        if (!self)
            return;
        // What is pasted before an Enter or Escape is in the field when the window sees the key.
        if (NumericEditRules::isDialogKey(ch.unicode())) {
            if (!pasted())
                return;
            m_pasting = true;
        }
        const std::optional<char16_t> key = beforeRules(ch.unicode());
        // A pasted Enter may have closed and deleted the window around the field.
        if (!self)
            return;
        if (!key)
            break;
        NumericEditRules::State typed = stateOf(*this);
        const NumericEditRules::State previous = typed;
        // keyChar, not handleChar: a Ctrl+V code inside the clipboard must not paste again.
        const NumericEditRules::Effect effect = r.keyChar(typed, *key);
        // The key-press handler may have made the paste longer than the rules alone did.
        if (refusesGrowth(previous.text, typed.text)) {
            pasted();
            if (self)
                refuseTooLong(false);
            return;
        }
        applyState(previous, typed, effect);
    }
    pasted();
}

void TFnpNumericEdit::keyPressEvent(QKeyEvent *event)
{
    const int key = event->key();
    const Qt::KeyboardModifiers modifiers = event->modifiers();
    if (key == Qt::Key_Delete) {
        // Shift+Delete and Ctrl+Delete delete too; none of them bypasses the rules.
        event->accept();
        handleDeleteKey();
        return;
    }
    if (key == Qt::Key_Insert) {
        event->accept();
        if (modifiers.testFlag(Qt::ShiftModifier))
            paste();
        else if (modifiers.testFlag(Qt::ControlModifier))
            copy();
        return;
    }
    if (isNavigationKey(key) || event->matches(QKeySequence::SelectAll)) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    if (key == Qt::Key_Tab || key == Qt::Key_Backtab) {
        event->ignore();
        return;
    }
    const char16_t code = charCodeOf(event);
    if (code == CharCode::NoCharacter) {
        // Function keys and the like belong to the window.
        event->ignore();
        return;
    }
    event->accept();
    handleChar(code);
}

void TFnpNumericEdit::focusInEvent(QFocusEvent *event)
{
    const NumericEditRules::State before = stateOf(*this);
    QLineEdit::focusInEvent(event);
    const Qt::FocusReason reason = event->reason();
    m_inMenuBar = false;
    // Coming back from a pop-up menu, the menu bar or another window is not entering the field;
    // the first activation of the window that holds it is.
    if (reason == Qt::PopupFocusReason
        || ((reason == Qt::ActiveWindowFocusReason || reason == Qt::MenuBarFocusReason)
            && m_entered))
        return;
    m_entered = true;
    const bool byLeftMouse = reason == Qt::MouseFocusReason
        && QGuiApplication::mouseButtons().testFlag(Qt::LeftButton);
    if (m_autoSelect && !byLeftMouse) {
        selectAll();
    } else if (!m_autoSelect && stateOf(*this) != before) {
        if (before.selLength > 0)
            setSelection(before.caret, before.selLength);
        else
            setCursorPosition(before.caret);
    }
    Q_EMIT OnEnter(this);
}

void TFnpNumericEdit::focusOutEvent(QFocusEvent *event)
{
    QLineEdit::focusOutEvent(event);
    const Qt::FocusReason reason = event->reason();
    if (reason == Qt::PopupFocusReason || reason == Qt::ActiveWindowFocusReason)
        return;
    if (reason == Qt::MenuBarFocusReason) {
        // Alt, F10 or a menu's Alt letter lends the focus to the menu bar while the user opens
        // a menu: that is not leaving the field. Where the focus goes from the menu bar decides.
        m_inMenuBar = true;
        connect(qApp, &QApplication::focusChanged, this, &TFnpNumericEdit::afterMenuBar,
                Qt::UniqueConnection);
        return;
    }
    leave();
}

void TFnpNumericEdit::afterMenuBar(QWidget *, QWidget *now)
{
    if (!m_inMenuBar || !now || now == this || now->window() != window()
        || qobject_cast<QMenuBar *>(now) || qobject_cast<QMenu *>(now))
        return;
    // The user went on from the menu bar to another control of the window.
    m_inMenuBar = false;
    leave();
}

void TFnpNumericEdit::leave()
{
    m_entered = false;
    if (m_minValue != m_maxValue) {
        const double value = Value();
        if (value < m_minValue || value > m_maxValue) {
            QPointer<TFnpNumericEdit> self(this);
            Q_EMIT OnInvalidEntry(this);
            if (!self)
                return;
        }
    }
    Q_EMIT OnExit(this);
}

QMenu *TFnpNumericEdit::createStandardContextMenu()
{
    auto *menu = new QMenu(this);
    menu->setObjectName(QStringLiteral("qt_edit_menu"));
    const bool selected = hasSelectedText();
    const bool editable = !isReadOnly();
    const auto addCommand = [menu](const QString &caption, const char *name,
                                   QKeySequence::StandardKey key, bool enabled) {
        const QString shortcut = QKeySequence(key).toString(QKeySequence::NativeText);
        QAction *action
            = menu->addAction(shortcut.isEmpty() ? caption : caption + u'\t' + shortcut);
        action->setObjectName(QString::fromLatin1(name));
        action->setEnabled(enabled);
        return action;
    };
    const QString clip = QGuiApplication::clipboard()->text();
    connect(addCommand(tr("Cu&t"), "edit-cut", QKeySequence::Cut, editable && selected),
            &QAction::triggered, this, &TFnpNumericEdit::cut);
    connect(addCommand(tr("&Copy"), "edit-copy", QKeySequence::Copy, selected), &QAction::triggered,
            this, &QLineEdit::copy);
    connect(
        addCommand(tr("&Paste"), "edit-paste", QKeySequence::Paste, editable && !clip.isEmpty()),
        &QAction::triggered, this, &TFnpNumericEdit::paste);
    connect(addCommand(tr("Delete"), "edit-delete", QKeySequence::UnknownKey, editable && selected),
            &QAction::triggered, this, &TFnpNumericEdit::handleDeleteKey);
    menu->addSeparator();
    connect(addCommand(tr("Select All"), "select-all", QKeySequence::SelectAll,
                       !text().isEmpty() && selectedText() != text()),
            &QAction::triggered, this, &QLineEdit::selectAll);
    return menu;
}

void TFnpNumericEdit::contextMenuEvent(QContextMenuEvent *event)
{
    QMenu *menu = createStandardContextMenu();
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(event->globalPos());
}

void TFnpNumericEdit::mouseReleaseEvent(QMouseEvent *event)
{
    // The middle button pastes the X11 selection; through the rules like any other paste.
    if (event->button() == Qt::MiddleButton && QGuiApplication::clipboard()->supportsSelection()) {
        event->accept();
        if (!isReadOnly()) {
            deselect();
            pasteText(QGuiApplication::clipboard()->text(QClipboard::Selection));
        }
        return;
    }
    QLineEdit::mouseReleaseEvent(event);
}

void TFnpNumericEdit::inputMethodEvent(QInputMethodEvent *event)
{
    // Input methods are switched off; should one still deliver text, the committed characters
    // go through the rules as typed ones and nothing is composed inside the field.
    event->accept();
    const QString committed = event->commitString();
    QPointer<TFnpNumericEdit> self(this);
    for (const QChar ch : committed) {
        handleChar(ch.unicode());
        if (!self)
            return;
    }
}

void TFnpNumericEdit::dragEnterEvent(QDragEnterEvent *event)
{
    event->ignore();
}

void TFnpNumericEdit::dragMoveEvent(QDragMoveEvent *event)
{
    event->ignore();
}

void TFnpNumericEdit::dropEvent(QDropEvent *event)
{
    event->ignore();
}
