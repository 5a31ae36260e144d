// SPDX-License-Identifier: MIT
// The loan schedule as text for other programs: CSV files and the clipboard.
#include "ScheduleExport.h"

#include <QStringList>

namespace {

QStringList headings()
{
    return {QStringLiteral("No"),       QStringLiteral("Date"),      QStringLiteral("Payment"),
            QStringLiteral("Interest"), QStringLiteral("Principal"), QStringLiteral("Extra"),
            QStringLiteral("Balance")};
}

QString plain(Cents cents)
{
    return QString::fromStdString(FormatPlainCents(cents));
}

template<class Line> void forEachLine(const Schedule &schedule, Line &&line)
{
    line(headings());
    for (const ScheduleRow &r : schedule.Months)
        line(QStringList {QString::number(r.Number), QString::fromStdString(FormatIsoDate(r.Date)),
                          plain(r.Payment), plain(r.Interest), plain(r.Principal), plain(r.Extra),
                          plain(r.Balance)});
    const ScheduleTotals &t = schedule.Totals;
    line(QStringList {QStringLiteral("Total"), QString(), plain(t.Payments), plain(t.Interest),
                      plain(t.Principal), plain(t.Extra), QString()});
}

QString field(const QString &text, QChar separator)
{
    if (!text.contains(separator) && !text.contains(QLatin1Char('"'))
        && !text.contains(QLatin1Char('\n')) && !text.contains(QLatin1Char('\r')))
        return text;
    QString quoted = text;
    quoted.replace(QLatin1String("\""), QLatin1String("\"\""));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

QString escapeHtml(const QString &text)
{
    return text.toHtmlEscaped();
}

} // namespace

QString ScheduleDelimitedText(const Schedule &schedule, QChar separator, const QString &lineEnd)
{
    QString out;
    out.reserve(int(schedule.Months.size() + 2) * 64);
    forEachLine(schedule, [&](const QStringList &fields) {
        for (qsizetype i = 0; i < fields.size(); ++i) {
            if (i > 0)
                out += separator;
            out += field(fields[i], separator);
        }
        out += lineEnd;
    });
    return out;
}

QString ScheduleCsv(const Schedule &schedule)
{
    return ScheduleDelimitedText(schedule, QLatin1Char(','), QStringLiteral("\r\n"));
}

QString ScheduleTsv(const Schedule &schedule)
{
    return ScheduleDelimitedText(schedule, QLatin1Char('\t'), QStringLiteral("\n"));
}

QString ScheduleHtml(const Schedule &schedule, const QString &caption)
{
    QString out = QStringLiteral("<html><head><meta charset=\"utf-8\"></head><body><table>");
    if (!caption.isEmpty())
        out += QStringLiteral("<caption>") + escapeHtml(caption) + QStringLiteral("</caption>");
    bool head = true;
    forEachLine(schedule, [&](const QStringList &fields) {
        out += QStringLiteral("<tr>");
        for (const QString &f : fields) {
            out += head ? QStringLiteral("<th>") : QStringLiteral("<td>");
            out += escapeHtml(f);
            out += head ? QStringLiteral("</th>") : QStringLiteral("</td>");
        }
        out += QStringLiteral("</tr>\n");
        head = false;
    });
    out += QStringLiteral("</table></body></html>");
    return out;
}
