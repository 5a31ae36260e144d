// SPDX-License-Identifier: MIT
// The editing rules of the numeric field, over its text, caret and selection; no widget.
#include "NumericEditRules.h"

#include "Errors.h"
#include "TextToNumber.h"

#include <algorithm>

namespace {

bool isDigit(char16_t c)
{
    return c >= u'0' && c <= u'9';
}

// The character at `index` (counted from 0); 0 outside the text, so that the rules stay safe on
// a text that someone else put into the field.
char16_t charAt(const QString &text, int index)
{
    return index >= 0 && index < text.size() ? text.at(index).unicode() : char16_t(0);
}

void setCharAt(QString &text, int index, char16_t c)
{
    if (index >= 0 && index < text.size())
        text[index] = QChar(c);
}

void removeCharAt(QString &text, int index)
{
    if (index >= 0 && index < text.size())
        text.remove(index, 1);
}

void normalise(NumericEditRules::State &state)
{
    state.caret = std::clamp(state.caret, 0, int(state.text.size()));
    state.selLength = std::clamp(state.selLength, 0, int(state.text.size()) - state.caret);
}

} // namespace

NumericEditRules::NumericEditRules(int decimals, double minValue, QChar separator)
    : m_decimals(std::clamp(decimals, 0, 9))
    , m_minValue(minValue)
    , m_separator(separator)
{ }

NumericEditRules::Command NumericEditRules::commandOf(char16_t key)
{
    switch (key) {
    case CharCode::CtrlC:
        return Command::Copy;
    case CharCode::CtrlV:
        return Command::Paste;
    case CharCode::CtrlX:
        return Command::Cut;
    default:
        return Command::Edit;
    }
}

int NumericEditRules::integerDigits(const QString &text) const
{
    int n = int(text.size()) - (m_decimals > 0 ? m_decimals + 1 : 0);
    if (text.startsWith(u'-'))
        --n;
    return std::max(n, 0);
}

NumericEditRules::Effect NumericEditRules::keyChar(State &state, char16_t key) const
{
    normalise(state);
    // Keys that cannot change the number must not cost the user a selected number either.
    if (key == CharCode::None || key == CharCode::Escape || (key == u'-' && m_minValue >= 0))
        return {};
    State work = state;
    QString afterDeletion;
    if (applyKey(work, key, afterDeletion) == Disposition::Discarded)
        return {};
    state = work;
    // A selection deleted on the way is not itself reported as a change; what the character
    // then did to the text is.
    return {work.text != afterDeletion};
}

NumericEditRules::Disposition NumericEditRules::applyKey(State &state, char16_t key,
                                                         QString &afterDeletion) const
{
    const char16_t separator = m_separator.unicode();
    const int decimals = m_decimals;

    // The separator only moves the caret, so it keeps what is selected; any other character
    // replaces the selection, even one the rules then drop.
    bool deletedSelection = false;
    if (key == separator)
        state.selLength = 0;
    else
        deletedSelection = deleteSelection(state);
    afterDeletion = state.text;

    QString &text = state.text;
    int &caret = state.caret;
    const bool minus = text.contains(u'-');
    const int length = int(text.size());

    std::optional<Disposition> done;
    if (!(key == CharCode::Backspace || isDigit(key) || key == u'-' || key == separator)) {
        done = Disposition::Discarded;
    } else if (key == u'0' && caret == 0) {
        done = Disposition::Discarded;
    } else if (key == separator && decimals == 0) {
        done = Disposition::Discarded;
    } else if (key == u'-') {
        if (m_minValue < 0) {
            if (!text.contains(u'-')) {
                text.prepend(u'-');
                ++caret;
            } else {
                removeCharAt(text, 0);
                caret = std::max(caret - 1, 0);
            }
        }
        done = Disposition::Consumed;
    } else if (caret == length && decimals > 0 && key != CharCode::Backspace && key != separator) {
        done = Disposition::Discarded; // the decimals are full
    } else if (key == separator) {
        caret = std::max(length - decimals, 0); // just after the separator
        done = Disposition::Consumed;
    }

    // The caret never rests in front of the minus sign when something is typed.
    if (minus && caret == 0)
        caret = 1;
    state.selLength = 0;
    if (done)
        return *done;

    if (key == CharCode::Backspace) {
        if (!deletedSelection)
            deleteChar(state, false);
        return Disposition::Consumed;
    }

    // A digit. A lone leading zero is replaced rather than pushed along.
    if (minus && caret <= 2 && charAt(text, 1) == u'0') {
        setCharAt(text, 1, key);
        caret = 2;
        return Disposition::Consumed;
    }
    if (caret <= 1 && charAt(text, 0) == u'0') {
        setCharAt(text, 0, key);
        caret = 1;
        return Disposition::Consumed;
    }

    const int lengthNow = int(text.size());
    const bool inDecimals = decimals > 0 && caret >= lengthNow - decimals;
    if (inDecimals) {
        // Overtype: the digit takes the place of the one after the caret.
        setCharAt(text, caret, key);
        caret = std::min(caret + 1, lengthNow);
        return Disposition::Consumed;
    }
    if (integerDigits(text) >= MaxIntegerDigits)
        return Disposition::Discarded;
    // Insert mode in the integer part, at its end too.
    text.insert(caret, QChar(key));
    ++caret;
    return Disposition::Consumed;
}

NumericEditRules::Effect NumericEditRules::deleteKey(State &state) const
{
    normalise(state);
    if (state.selLength > 0) {
        deleteSelection(state);
        return {true};
    }
    const QString before = state.text;
    deleteChar(state, true);
    return {state.text != before};
}

void NumericEditRules::deleteChar(State &state, bool forward) const
{
    normalise(state);
    state.selLength = 0;
    QString &text = state.text;
    int &caret = state.caret;
    const int length = int(text.size());
    // The character to remove: the one after the caret, or the one before it.
    const int index = forward ? caret : caret - 1;
    if (index < 0 || index >= length)
        return;
    const bool minus = text.contains(u'-');
    const int decimals = m_decimals;

    if (decimals == 0) {
        if (index == 1 && length == 2 && minus) {
            text = QStringLiteral("-0");
            caret = 1;
        } else if (index == 0 && length == 1) {
            text = QStringLiteral("0");
            caret = 1;
        } else {
            removeCharAt(text, index);
            caret = index;
        }
        return;
    }

    const int separatorIndex = length - decimals - 1;
    if (index > separatorIndex) {
        // Later decimals move one place left; there are still `decimals` of them.
        removeCharAt(text, index);
        text.append(u'0');
        caret = index;
    } else if (index == separatorIndex) {
        // The separator stays; the caret passes it.
        caret = forward ? separatorIndex + 1 : separatorIndex;
    } else if (index == 1 && separatorIndex == 2 && minus) {
        setCharAt(text, 1, u'0'); // the last integer digit after a minus turns into 0
        caret = 1;
    } else if (index == 0 && separatorIndex == 1) {
        setCharAt(text, 0, u'0'); // the last integer digit turns into 0
        caret = 1;
    } else {
        removeCharAt(text, index);
        caret = index;
    }
    caret = std::clamp(caret, 0, int(text.size()));
}

bool NumericEditRules::deleteSelection(State &state) const
{
    normalise(state);
    if (state.selLength == 0)
        return false;
    const int length = state.selLength;
    state.caret += length;
    state.selLength = 0;
    for (int i = 0; i < length; ++i)
        deleteChar(state, false);
    return true;
}

std::optional<QString> NumericEditRules::cut(State &state) const
{
    normalise(state);
    if (state.selLength == 0)
        return std::nullopt;
    QString copied = state.text.mid(state.caret, state.selLength);
    deleteSelection(state);
    return copied;
}

NumericEditRules::Effect NumericEditRules::paste(State &state, const QString &clip,
                                                 const BeforeRules &beforeRules) const
{
    deleteSelection(state);
    Effect effect;
    for (const QChar ch : clip) {
        std::optional<char16_t> key = ch.unicode();
        if (beforeRules)
            key = beforeRules(*key);
        if (!key)
            break;
        // A Ctrl+V code in the clipboard must not paste again; the rules drop it as a control
        // character.
        if (keyChar(state, *key).changeNotification)
            effect.changeNotification = true;
    }
    return effect;
}

QString NumericEditRules::displayPattern() const
{
    if (m_decimals == 0)
        return QStringLiteral("0");
    return QStringLiteral("0.") + QString(m_decimals, u'0');
}

QString NumericEditRules::format(double value) const
{
    return QString::fromStdString(FieldText(value, m_decimals, QString(m_separator).toStdString()));
}

double NumericEditRules::read(const QString &text) const
{
    return TextToFloat(text.toStdString(), QString(m_separator).toStdString());
}
