// SPDX-License-Identifier: MIT
// The date field's rules over its text: which texts are dates, and how a date is shown; no
// widget.
#pragma once

#include "CivilDate.h"

#include <optional>

#include <QCoreApplication>
#include <QLocale>
#include <QString>
#include <QStringList>

/// Reads and writes the text of a date field. A date is typed in the user's short date format
/// (its order of day, month and year, with any of "/", ".", "-", "," or spaces between them, one
/// or two digits for day and month, four digits for the year or two for a year of 2000..2099)
/// or in ISO form (2028-03-15). The month may also be named, as formats such as "d MMM yyyy"
/// show it: in full, by its short name, or by the first three letters of its name, in English
/// or in the names given. A text that is no date, or names a day that does not exist, is
/// refused with a reason to tell the user.
class DateTextRules
{
    Q_DECLARE_TR_FUNCTIONS(DateTextRules)

public:
    static constexpr int MinYear = 1900;
    static constexpr int MaxYear = 9999;

    /// `shortFormat` is the user's short date format as a Qt date pattern ("M/d/yy",
    /// "dd.MM.yyyy", "yyyy-MM-dd"); a two-digit year is shown with four digits.
    /// `monthNames` are further names of the months in the user's language, each list of 12
    /// in order (long names, short names, ...).
    explicit DateTextRules(const QString &shortFormat, const QStringList &monthNames = {});
    /// The user's locale: its short date format, and its names of the months both to read and
    /// to show.
    explicit DateTextRules(const QLocale &locale);

    /// The pattern the field shows dates in.
    QString pattern() const { return m_pattern; }
    /// `date` as the field shows it.
    QString format(const CivilDate &date) const;

    struct Reading
    {
        std::optional<CivilDate> date;
        QString reason; ///< why the text was refused; empty for a date
    };
    /// The date `text` names, or the reason it names none.
    Reading read(const QString &text) const;

    /// How a date is typed, with an example in the user's format and in ISO form.
    QString howToType() const;

    /// The latest date the field takes (by default 31 December of MaxYear); a later one is
    /// refused with that date as the reason.
    CivilDate latest() const { return m_latest; }
    void setLatest(const CivilDate &latest) { m_latest = latest; }

private:
    enum class Part { Day, Month, Year };
    int monthNamed(const QString &word) const;

    Part m_order[3];
    QStringList m_monthNames; // in groups of 12
    QLocale m_locale = QLocale::c(); // shows the months' names
    QString m_pattern;
    CivilDate m_latest {MaxYear, 12, 31};
};
