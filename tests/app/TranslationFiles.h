// SPDX-License-Identifier: MIT
// The program's .ts files as the tests read them, and a pseudo-language made from them.
#pragma once

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QTranslator>
#include <QXmlStreamReader>

#include <vector>

namespace translationfiles {

struct Message
{
    QString context;
    QString source;
    QString comment;
    QString type; ///< the translation's type attribute: "", "unfinished", "vanished", "obsolete"
    bool numerus = false;
    QStringList forms; ///< the translation, or its plural forms
};

struct TsFile
{
    QString language; ///< the TS element's language attribute, "de_DE"
    std::vector<Message> messages;
    QString error; ///< where the XML could not be read
};

inline QString folder()
{
    return QStringLiteral(RATEMESH_SOURCE_DIR "/translations");
}

inline QStringList tsFiles()
{
    return QDir(folder()).entryList({QStringLiteral("*.ts")}, QDir::Files, QDir::Name);
}

// The text of the element the reader stands at; lupdate writes a character that XML cannot hold
// (the carriage return of a line break) as <byte value="xd"/>.
inline QString elementText(QXmlStreamReader &xml)
{
    QString text;
    int depth = 1;
    while (depth > 0 && !xml.atEnd()) {
        xml.readNext();
        if (xml.isCharacters()) {
            text += xml.text();
        } else if (xml.isStartElement()) {
            ++depth;
            if (xml.name() == QLatin1String("byte")) {
                bool ok = false;
                const QString value = xml.attributes().value(QLatin1String("value")).toString();
                const uint code = value.mid(1).toUInt(&ok, 16);
                if (ok)
                    text += QChar(char16_t(code));
            }
        } else if (xml.isEndElement()) {
            --depth;
        }
    }
    return text;
}

inline TsFile read(const QString &name)
{
    TsFile ts;
    QFile file(QDir(folder()).filePath(name));
    if (!file.open(QIODevice::ReadOnly)) {
        ts.error = file.errorString();
        return ts;
    }
    QXmlStreamReader xml(&file);
    QString context;
    Message message;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isEndElement() && xml.name() == QLatin1String("message")) {
            ts.messages.push_back(message);
            continue;
        }
        if (!xml.isStartElement())
            continue;
        const auto element = xml.name();
        if (element == QLatin1String("TS")) {
            ts.language = xml.attributes().value(QLatin1String("language")).toString();
        } else if (element == QLatin1String("name")) {
            context = elementText(xml);
        } else if (element == QLatin1String("message")) {
            message = Message {context, {}, {}, {}, false, {}};
            message.numerus
                = xml.attributes().value(QLatin1String("numerus")) == QLatin1String("yes");
        } else if (element == QLatin1String("source")) {
            message.source = elementText(xml);
        } else if (element == QLatin1String("comment")) {
            message.comment = elementText(xml);
        } else if (element == QLatin1String("translation")) {
            message.type = xml.attributes().value(QLatin1String("type")).toString();
            if (!message.numerus)
                message.forms << elementText(xml);
        } else if (element == QLatin1String("numerusform")) {
            message.forms << elementText(xml);
        }
    }
    if (xml.hasError())
        ts.error = xml.errorString();
    return ts;
}

/// Every message of every .ts file of the program.
inline std::vector<Message> allMessages()
{
    std::vector<Message> all;
    for (const QString &name : tsFiles()) {
        const TsFile ts = read(name);
        all.insert(all.end(), ts.messages.begin(), ts.messages.end());
    }
    return all;
}

inline const QString &openMark()
{
    static const QString mark = QStringLiteral("\u27E6");
    return mark;
}
inline const QString &closeMark()
{
    static const QString mark = QStringLiteral("\u27E7");
    return mark;
}

/// A pseudo-language: every text that a .ts file of the program holds comes back between
/// "⟦" and "⟧", as do Qt's own texts (Debian's translations carry those). A text that the program
/// never marked, or marked under a context that differs from the one it asks with at run time,
/// finds no entry and stays as it is, without the marks.
class PseudoTranslator : public QTranslator
{
public:
    PseudoTranslator()
    {
        for (const Message &m : allMessages())
            m_known.insert(key(m.context, m.source, m.comment));
    }

    bool isEmpty() const override { return false; }

    QString translate(const char *context, const char *sourceText, const char *disambiguation,
                      int) const override
    {
        if (!context || !sourceText || !*sourceText)
            return {};
        const QString ctx = QString::fromUtf8(context);
        const QString source = QString::fromUtf8(sourceText);
        static const QRegularExpression qtClass(QStringLiteral("^Q[A-Z]"));
        if (!qtClass.match(ctx).hasMatch()
            && !m_known.contains(key(ctx, source, QString::fromUtf8(disambiguation))))
            return {};
        return openMark() + source + closeMark();
    }

private:
    static QString key(const QString &context, const QString &source, const QString &comment)
    {
        return context + QChar(0) + source + QChar(0) + comment;
    }
    QSet<QString> m_known;
};

/// `text` without the marked parts (innermost first, so a marked text inside another goes too).
inline QString unmarked(QString text)
{
    static const QRegularExpression inner(QStringLiteral("\u27E6[^\u27E6\u27E7]*\u27E7"));
    for (;;) {
        QString next = text;
        next.replace(inner, QStringLiteral(" "));
        if (next == text)
            return text;
        text = next;
    }
}

/// The words of `text` left in English after its marked parts are taken out: runs of two or
/// more Latin letters, other than the program's name and the English names of months, days and
/// the time zone that dates written in the fixed United States locale and UTC of the tests use.
inline QStringList englishWords(const QString &text)
{
    static const QSet<QString> allowed = [] {
        QSet<QString> words {QStringLiteral("Ratemesh"), QStringLiteral("AM"), QStringLiteral("PM"),
                             QStringLiteral("UTC")};
        const QLocale us(QLocale::English, QLocale::UnitedStates);
        for (int m = 1; m <= 12; ++m) {
            words << us.monthName(m, QLocale::LongFormat) << us.monthName(m, QLocale::ShortFormat);
            words << us.standaloneMonthName(m, QLocale::ShortFormat);
        }
        for (int d = 1; d <= 7; ++d)
            words << us.dayName(d, QLocale::LongFormat) << us.dayName(d, QLocale::ShortFormat);
        return words;
    }();
    static const QRegularExpression word(QStringLiteral("[A-Za-z]{2,}"));
    // Web and mail addresses are no words of any language.
    static const QRegularExpression address(QStringLiteral("\\S+@\\S+|www\\.\\S+"));
    QStringList found;
    for (const auto &match : word.globalMatch(unmarked(text).remove(address)))
        if (!allowed.contains(match.captured()))
            found << match.captured();
    return found;
}

} // namespace translationfiles
