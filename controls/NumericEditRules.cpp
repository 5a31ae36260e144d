// SPDX-License-Identifier: MIT
// The editing rules of the numeric field, over its text, caret and selection; no widget.
#include "NumericEditRules.h"

#include "Errors.h"
#include "TextToNumber.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>

namespace {

bool isDigit(char16_t c)
{
    return c >= u'0' && c <= u'9';
}

// Character k of the text, counted from 1; 0 outside the text, so that the rules stay safe on a
// text that someone else put into the field.
char16_t charAt(const QString &text, int k)
{
    return k >= 1 && k <= text.size() ? text.at(k - 1).unicode() : char16_t(0);
}

void setChar(QString &text, int k, char16_t c)
{
    if (k >= 1 && k <= text.size())
        text[k - 1] = QChar(c);
}

void removeChar(QString &text, int k)
{
    if (k >= 1 && k <= text.size())
        text.remove(k - 1, 1);
}

void normalise(NumericEditRules::State &state)
{
    state.caret = std::clamp(state.caret, 0, int(state.text.size()));
    state.selLength = std::clamp(state.selLength, 0, int(state.text.size()) - state.caret);
}

// Adds one to a string of decimal digits.
void increment(std::string &digits)
{
    for (auto it = digits.rbegin(); it != digits.rend(); ++it) {
        if (*it != '9') {
            ++*it;
            return;
        }
        *it = '0';
    }
    digits.insert(digits.begin(), '1');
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
    case 3:
        return Command::Copy;
    case 22:
        return Command::Paste;
    case 24:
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
    if (key == 0 || key == 27 || (key == u'-' && m_minValue >= 0))
        return {};
    State work = state;
    QString afterDeletion;
    if (keyCharAsSpecified(work, key, afterDeletion) == Disposition::Discarded)
        return {};
    state = work;
    // A selection deleted on the way is not itself reported as a change; what the character
    // then did to the text is.
    return {work.text != afterDeletion};
}

NumericEditRules::Disposition NumericEditRules::keyCharAsSpecified(State &state, char16_t key,
                                                                   QString &afterDeletion) const
{
    const QChar sep = m_separator;
    const int D = m_decimals;

    bool deletedSelection = false;
    if (key == sep.unicode())
        state.selLength = 0;
    else
        deletedSelection = deleteSelection(state);
    afterDeletion = state.text;

    QString &text = state.text;
    int &c = state.caret;
    const bool minus = text.contains(u'-');
    const int N = int(text.size());

    std::optional<Disposition> done;
    if (!(key == 8 || isDigit(key) || key == u'-' || key == sep.unicode())) {
        done = Disposition::Discarded;
    } else if (key == u'0' && c == 0) {
        done = Disposition::Discarded;
    } else if (key == sep.unicode() && D == 0) {
        done = Disposition::Discarded;
    } else if (key == u'-') {
        if (m_minValue < 0) {
            if (!text.contains(u'-')) {
                text.prepend(u'-');
                ++c;
            } else {
                removeChar(text, 1);
                c = std::max(c - 1, 0);
            }
        }
        done = Disposition::Consumed;
    } else if (c == N && D > 0 && key != 8 && key != sep.unicode()) {
        done = Disposition::Discarded; // the decimals are full
    } else if (key == sep.unicode()) {
        c = std::max(N - D, 0);
        done = Disposition::Consumed;
    }

    // The caret never rests in front of the minus sign when something is typed.
    if (minus && c == 0)
        c = 1;
    state.selLength = 0;
    if (done)
        return *done;

    if (key == 8) {
        if (!deletedSelection)
            deleteChar(state, false);
        return Disposition::Consumed;
    }

    // A digit. A lone leading zero is replaced rather than pushed along.
    if (minus && c <= 2 && charAt(text, 2) == u'0') {
        setChar(text, 2, key);
        c = 2;
        return Disposition::Consumed;
    }
    if (c <= 1 && charAt(text, 1) == u'0') {
        setChar(text, 1, key);
        c = 1;
        return Disposition::Consumed;
    }

    const int N2 = int(text.size());
    const bool inDecimals = D > 0 && c >= N2 - D;
    if (inDecimals) {
        setChar(text, c + 1, key);
        c = std::min(c + 1, N2);
        return Disposition::Consumed;
    }
    if (integerDigits(text) >= MaxIntegerDigits)
        return Disposition::Discarded;
    // Insert mode in the integer part, at its end too.
    text.insert(c, QChar(key));
    ++c;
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
    int &c = state.caret;
    const int N = int(text.size());
    const int p = forward ? c + 1 : c;
    if (p == 0 || p == N + 1)
        return;
    const bool minus = text.contains(u'-');
    const int D = m_decimals;

    if (D == 0) {
        if (p == 2 && N == 2 && minus) {
            text = QStringLiteral("-0");
            c = 1;
        } else if (p == 1 && N == 1) {
            text = QStringLiteral("0");
            c = 1;
        } else {
            removeChar(text, p);
            c = p - 1;
        }
        return;
    }

    const int S = N - D;
    if (p > S) {
        // Later decimals move one place left; there are still D of them.
        removeChar(text, p);
        text.append(u'0');
        c = p - 1;
    } else if (p == S) {
        c = forward ? S : S - 1; // the separator stays; the caret passes it
    } else if (p == 2 && S == 3 && minus) {
        setChar(text, 2, u'0');
        c = 1;
    } else if (p == 1 && S == 2) {
        setChar(text, 1, u'0');
        c = 1;
    } else {
        removeChar(text, p);
        c = p - 1;
    }
    c = std::clamp(c, 0, int(text.size()));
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
    if (!std::isfinite(value))
        throw EInvalidOp();
    const int D = m_decimals;

    // The exact decimal expansion of the double: 767 significant digits cover every double.
    char buffer[800];
    const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value),
                                         std::chars_format::scientific, 766);
    (void)ec;
    std::string expansion(buffer, end);
    const std::size_t ePos = expansion.find('e');
    int exponent = std::stoi(expansion.substr(ePos + 1));
    std::string digits;
    for (std::size_t i = 0; i < ePos; ++i)
        if (expansion[i] != '.')
            digits.push_back(expansion[i]);

    // First to 18 significant digits, halves away from zero...
    if (digits[18] >= '5') {
        std::string first = digits.substr(0, 18);
        increment(first);
        if (first.size() > 18) {
            first.pop_back();
            ++exponent;
        }
        digits = first;
    } else {
        digits.resize(18);
    }

    // ...then to D decimals, halves away from zero. Digit i stands for 10^(exponent - i).
    const int lastKept = exponent + D;
    std::string kept;
    if (lastKept >= 0) {
        kept = digits.substr(0, std::min(lastKept + 1, 18));
        if (lastKept > 17)
            kept.append(std::size_t(lastKept - 17), '0');
    }
    const int firstDropped = lastKept + 1;
    const bool roundUp = firstDropped >= 0 && firstDropped < 18 && digits[firstDropped] >= '5';
    if (kept.empty())
        kept = "0";
    if (roundUp)
        increment(kept);
    if (kept.size() < std::size_t(D + 1))
        kept.insert(0, std::size_t(D + 1) - kept.size(), '0');
    // Leading zeros of the integer part go, one digit at least stays.
    std::size_t integerLength = kept.size() - std::size_t(D);
    std::size_t skip = 0;
    while (skip + 1 < integerLength && kept[skip] == '0')
        ++skip;
    kept.erase(0, skip);
    integerLength -= skip;

    const bool zero = kept.find_first_not_of('0') == std::string::npos;
    QString text;
    if (std::signbit(value) && !zero)
        text.append(u'-');
    text.append(QString::fromLatin1(kept.data(), qsizetype(integerLength)));
    if (D > 0) {
        text.append(m_separator);
        text.append(QString::fromLatin1(kept.data() + integerLength, D));
    }
    return text;
}

double NumericEditRules::read(const QString &text) const
{
    return TextToFloat(text.toStdString(), QString(m_separator).toStdString());
}
