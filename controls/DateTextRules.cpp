// SPDX-License-Identifier: MIT
// The date field's rules over its text.
#include "DateTextRules.h"

#include <QDate>
#include <QStringList>

#include <algorithm>
#include <array>

namespace {

// The English names, which the field always reads; its messages name a month in the reader's
// language.
const std::array<const char *, 12> kMonthNames {QT_TRANSLATE_NOOP("DateTextRules", "January"),
                                                QT_TRANSLATE_NOOP("DateTextRules", "February"),
                                                QT_TRANSLATE_NOOP("DateTextRules", "March"),
                                                QT_TRANSLATE_NOOP("DateTextRules", "April"),
                                                QT_TRANSLATE_NOOP("DateTextRules", "May"),
                                                QT_TRANSLATE_NOOP("DateTextRules", "June"),
                                                QT_TRANSLATE_NOOP("DateTextRules", "July"),
                                                QT_TRANSLATE_NOOP("DateTextRules", "August"),
                                                QT_TRANSLATE_NOOP("DateTextRules", "September"),
                                                QT_TRANSLATE_NOOP("DateTextRules", "October"),
                                                QT_TRANSLATE_NOOP("DateTextRules", "November"),
                                                QT_TRANSLATE_NOOP("DateTextRules", "December")};

bool isSeparator(QChar c)
{
    return c == u'/' || c == u'.' || c == u'-' || c == u',' || c.isSpace();
}

} // namespace

DateTextRules::DateTextRules(const QString &shortFormat, const QStringList &monthNames)
    : m_order {Part::Month, Part::Day, Part::Year}
    , m_pattern(shortFormat)
{
    for (const char *name : kMonthNames)
        m_monthNames << QString::fromLatin1(name);
    if (monthNames.size() % 12 == 0)
        m_monthNames << monthNames;
    if (!m_pattern.contains(QLatin1String("yyyy")))
        m_pattern.replace(QLatin1String("yy"), QLatin1String("yyyy"));
    // The order of the parts is the order of their first letters in the pattern; a pattern
    // without all three keeps the month, day, year order.
    std::array<std::pair<qsizetype, Part>, 3> at {{{m_pattern.indexOf(u'd'), Part::Day},
                                                   {m_pattern.indexOf(u'M'), Part::Month},
                                                   {m_pattern.indexOf(u'y'), Part::Year}}};
    if (std::all_of(at.begin(), at.end(), [](const auto &p) { return p.first >= 0; })) {
        std::sort(at.begin(), at.end());
        for (int i = 0; i < 3; ++i)
            m_order[i] = at[i].second;
    } else {
        m_pattern = QStringLiteral("M/d/yyyy");
    }
}

namespace {

QStringList monthNamesOf(const QLocale &locale)
{
    QStringList names;
    for (QLocale::FormatType type : {QLocale::LongFormat, QLocale::ShortFormat})
        for (int m = 1; m <= 12; ++m)
            names << locale.monthName(m, type);
    return names;
}

} // namespace

DateTextRules::DateTextRules(const QLocale &locale)
    : DateTextRules(locale.dateFormat(QLocale::ShortFormat), monthNamesOf(locale))
{
    m_locale = locale;
}

QString DateTextRules::format(const CivilDate &date) const
{
    return m_locale.toString(QDate(date.Year, date.Month, date.Day), m_pattern);
}

QString DateTextRules::howToType() const
{
    const CivilDate example {2028, 3, 15};
    return tr("Type the date as %1 or %2.")
        .arg(format(example), QString::fromStdString(FormatIsoDate(example)));
}

int DateTextRules::monthNamed(const QString &word) const
{
    // The name in full or as the locale shortens it, or its first three letters or more.
    for (qsizetype i = 0; i < m_monthNames.size(); ++i) {
        const QString &name = m_monthNames[i];
        if (word.compare(name, Qt::CaseInsensitive) == 0
            || (word.size() >= 3 && name.startsWith(word, Qt::CaseInsensitive)))
            return int(i % 12) + 1;
    }
    return 0;
}

DateTextRules::Reading DateTextRules::read(const QString &text) const
{
    const QString trimmed = text.trimmed();
    auto refused = [&](const QString &why) { return Reading {std::nullopt, why}; };
    const QString notADate = tr("\"%1\" is not a date. %2").arg(trimmed, howToType());
    if (trimmed.isEmpty())
        return refused(tr("The date is empty. %1").arg(howToType()));
    QStringList groups;
    QString group;
    // Runs of digits and runs of letters (a month's name) are the parts; anything else but a
    // separator makes the text no date.
    for (QChar c : trimmed + QLatin1Char(' ')) {
        const bool digit = c >= u'0' && c <= u'9';
        const bool letter = c.isLetter();
        if (!group.isEmpty() && (isSeparator(c) || (digit != group.front().isDigit()))) {
            groups << group;
            group.clear();
        }
        if (digit || letter)
            group += c;
        else if (!isSeparator(c))
            return refused(notADate);
    }
    if (groups.size() != 3)
        return refused(notADate);
    // A named month stands where the format has the month, wherever the user put it.
    for (qsizetype i = 0; i < groups.size(); ++i) {
        if (!groups[i].front().isLetter())
            continue;
        const int named = monthNamed(groups[i]);
        if (named == 0)
            return refused(notADate);
        groups[i] = QString::number(named);
        const qsizetype monthAt
            = std::find(std::begin(m_order), std::end(m_order), Part::Month) - std::begin(m_order);
        if (i != monthAt)
            groups.swapItemsAt(i, monthAt);
        break;
    }

    int day = 0;
    int month = 0;
    int year = 0;
    // A first group of four digits with hyphens is ISO's year-month-day, in every locale.
    const bool iso = groups[0].size() == 4 && trimmed.count(u'-') == 2;
    for (int i = 0; i < 3; ++i) {
        const Part part = iso ? std::array {Part::Year, Part::Month, Part::Day}[i] : m_order[i];
        const QString &digits = groups[i];
        if (part == Part::Year) {
            if (digits.size() != 4 && digits.size() != 2)
                return refused(tr("Type the year with four digits. %1").arg(howToType()));
            year = digits.toInt() + (digits.size() == 2 ? 2000 : 0);
        } else if (digits.size() > 2) {
            return refused(notADate);
        } else {
            (part == Part::Day ? day : month) = digits.toInt();
        }
    }
    if (month < 1 || month > 12)
        return refused(tr("There is no month %1: a month is 1 to 12.").arg(month));
    if (year < MinYear || year > MaxYear)
        return refused(tr("The year must lie between %1 and %2.").arg(MinYear).arg(MaxYear));
    const int days = DaysInMonth(year, month);
    if (day < 1 || day > days)
        return refused(tr("%1 %2 has %3 days: there is no day %4.")
                           .arg(tr(kMonthNames[month - 1]))
                           .arg(year)
                           .arg(days)
                           .arg(day));
    const CivilDate date {year, month, day};
    if (m_latest < date)
        return refused(
            tr("%1 is too late here: the latest date is %2.").arg(format(date), format(m_latest)));
    return Reading {date, QString()};
}
