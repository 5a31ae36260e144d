// SPDX-License-Identifier: MIT
// The date field's rules over its text.
#include "DateTextRules.h"

#include <QDate>
#include <QRegularExpression>
#include <QStringList>

#include <algorithm>
#include <array>

namespace {

const std::array<const char *, 12> kMonthNames {"January", "February", "March",     "April",
                                                "May",     "June",     "July",      "August",
                                                "September", "October", "November", "December"};

bool isSeparator(QChar c)
{
    return c == u'/' || c == u'.' || c == u'-' || c.isSpace();
}

} // namespace

DateTextRules::DateTextRules(const QString &shortFormat)
    : m_order {Part::Month, Part::Day, Part::Year}
    , m_pattern(shortFormat)
{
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

QString DateTextRules::format(const CivilDate &date) const
{
    return QDate(date.Year, date.Month, date.Day).toString(m_pattern);
}

QString DateTextRules::howToType() const
{
    const CivilDate example {2028, 3, 15};
    return QStringLiteral("Type the date as %1 or %2.")
        .arg(format(example), QString::fromStdString(FormatIsoDate(example)));
}

DateTextRules::Reading DateTextRules::read(const QString &text) const
{
    const QString trimmed = text.trimmed();
    auto refused = [&](const QString &why) { return Reading {std::nullopt, why}; };
    const QString notADate = QStringLiteral("\"%1\" is not a date. %2").arg(trimmed, howToType());
    if (trimmed.isEmpty())
        return refused(QStringLiteral("The date is empty. %1").arg(howToType()));
    if (!std::all_of(trimmed.begin(), trimmed.end(),
                     [](QChar c) { return (c >= u'0' && c <= u'9') || isSeparator(c); }))
        return refused(notADate);
    const QStringList groups = trimmed.split(
        QRegularExpression(QStringLiteral("[/.\\-\\s]+")), Qt::SkipEmptyParts);
    if (groups.size() != 3)
        return refused(notADate);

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
                return refused(QStringLiteral("Type the year with four digits. %1").arg(howToType()));
            year = digits.toInt() + (digits.size() == 2 ? 2000 : 0);
        } else if (digits.size() > 2) {
            return refused(notADate);
        } else {
            (part == Part::Day ? day : month) = digits.toInt();
        }
    }
    if (month < 1 || month > 12)
        return refused(QStringLiteral("There is no month %1: a month is 1 to 12.").arg(month));
    if (year < MinYear || year > MaxYear)
        return refused(QStringLiteral("The year must lie between %1 and %2.")
                           .arg(MinYear)
                           .arg(MaxYear));
    const int days = DaysInMonth(year, month);
    if (day < 1 || day > days)
        return refused(QStringLiteral("%1 %2 has %3 days: there is no day %4.")
                           .arg(QLatin1String(kMonthNames[month - 1]))
                           .arg(year)
                           .arg(days)
                           .arg(day));
    const CivilDate date {year, month, day};
    if (m_latest < date)
        return refused(QStringLiteral("%1 is too late here: the latest date is %2.")
                           .arg(format(date), format(m_latest)));
    return Reading {date, QString()};
}
