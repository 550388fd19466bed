// SPDX-License-Identifier: GPL-3.0-or-later
#include "query/GeneralDate.h"

#include <QStringBuilder>

namespace {

// The long time format without its time zone part.
QString timeFormatWithoutZone(const QLocale& locale)
{
    const QString format = locale.timeFormat(QLocale::LongFormat);
    QString out;
    bool quoted = false;
    for (const QChar c : format) {
        // The quote marks are copied to the result too, since parseTimeFormat() needs them to find
        // literal text. A doubled quote flips the flag twice and leaves it as it was.
        if (c == QLatin1Char('\''))
            quoted = !quoted;
        // Each unquoted "t" goes, so "HH:mm:ss tttt" becomes "HH:mm:ss " and simplified() then
        // cuts the blank left at the end.
        if (!quoted && c == QLatin1Char('t'))
            continue;
        out.append(c);
    }
    return out.simplified();
}

// Hours, minutes and seconds: below 100, written digit by digit without a temporary string.
void appendNumber(QString& out, int n, int width)
{
    // With width 2, 7 gives "07"; with width 1 it gives "7", while 12 gives "12" either way.
    if (n >= 10 || width == 2)
        out += QChar(u'0' + n / 10 % 10);
    out += QChar(u'0' + n % 10);
}

}

GeneralDate::GeneralDate()
    : m_locale(QLocale::system())
    , m_dateFormat(m_locale.dateFormat(QLocale::ShortFormat))
    , m_timeFormat(timeFormatWithoutZone(m_locale))
{
    // Runs in the body because it fills m_tokens, m_am and m_pm, which are declared after
    // m_timeFormat and must be constructed first.
    m_simpleTime = parseTimeFormat();
}

QString GeneralDate::text(const QDateTime& dt) const
{
    if (!dt.isValid())
        return QString();
    const QDate date = dt.date();
    const QTime time = dt.time();
    // operator[] inserts a null string for a day not seen before, and the null test below then
    // formats it once. All times of one day share the entry through its Julian day number.
    QString& day = m_days[date.toJulianDay()];
    if (day.isNull())
        day = m_locale.toString(date, m_dateFormat);
    // Only exact midnight drops the time; half a second later it is shown as usual.
    if (time == QTime(0, 0))
        return day;
    return day % QLatin1Char(' ') % timeText(time);
}

QString GeneralDate::timeText(const QTime& t) const
{
    if (!m_simpleTime)
        return m_locale.toString(t, m_timeFormat);
    QString out;
    out.reserve(16);
    for (const Token& k : m_tokens) {
        switch (k.part) {
        case Part::Literal:
            out += k.literal;
            break;
        case Part::Hour24:
            appendNumber(out, t.hour(), k.width);
            break;
        case Part::Hour12:
            // Hours 0 and 12 both show as 12, and 13 shows as 1.
            appendNumber(out, t.hour() % 12 == 0 ? 12 : t.hour() % 12, k.width);
            break;
        case Part::Minute:
            appendNumber(out, t.minute(), k.width);
            break;
        case Part::Second:
            appendNumber(out, t.second(), k.width);
            break;
        case Part::AmPm:
            out += t.hour() < 12 ? m_am : m_pm;
            break;
        }
    }
    return out;
}

// Splits the format into tokens that timeText() replays for each time. After a false return the
// tokens may be incomplete, but m_simpleTime is then false and timeText() doesn't read them.
bool GeneralDate::parseTimeFormat()
{
    bool twelveHour = false;
    bool hasAmPm = false;
    const QString& f = m_timeFormat;
    for (int i = 0; i < f.size();) {
        const QChar c = f.at(i);
        int run = 1;
        // Counts equal characters in a row, so "mm" is one token of width 2 rather than two
        // minutes.
        while (i + run < f.size() && f.at(i + run) == c)
            ++run;
        if (c == QLatin1Char('\'')) {
            const int close = f.indexOf(QLatin1Char('\''), i + 1);
            // An unclosed quote or a doubled one is left to the locale's own formatting.
            if (close < 0 || close == i + 1)
                return false;
            m_tokens.append({ Part::Literal, 0, f.mid(i + 1, close - i - 1) });
            i = close + 1;
            continue;
        }
        if (c == QLatin1Char('H') || c == QLatin1Char('h') || c == QLatin1Char('m')
            || c == QLatin1Char('s')) {
            if (run > 2)
                return false;
            const Part part = c == QLatin1Char('H') ? Part::Hour24
                : c == QLatin1Char('h')             ? Part::Hour12
                : c == QLatin1Char('m')             ? Part::Minute
                                                    : Part::Second;
            twelveHour |= part == Part::Hour12;
            m_tokens.append({ part, run, QString() });
        } else if ((c == QLatin1Char('A') || c == QLatin1Char('a')) && i + 1 < f.size()
            && (f.at(i + 1) == QLatin1Char('P') || f.at(i + 1) == QLatin1Char('p'))) {
            hasAmPm = true;
            const bool upper = c == QLatin1Char('A');
            // The first letter decides the case: "AP" gives upper-case texts, "ap" lower-case
            // ones.
            m_am = upper ? m_locale.amText().toUpper() : m_locale.amText().toLower();
            m_pm = upper ? m_locale.pmText().toUpper() : m_locale.pmText().toLower();
            m_tokens.append({ Part::AmPm, 2, QString() });
            run = 2;
        } else if (c.isLetter()) {
            // Any other letter may be a format code, such as "z" for milliseconds, and must not be
            // printed as plain text.
            return false;
        } else {
            m_tokens.append({ Part::Literal, 0, QString(run, c) });
        }
        i += run;
    }
    // "h" without AM/PM means the 24-hour clock to the locale.
    if (twelveHour && !hasAmPm) {
        // Has to wait until the whole format is read, because the AM/PM mark may follow the hour.
        // With "h:mm" alone, 15:05 is then written as "15:05", not "3:05".
        for (Token& k : m_tokens) {
            if (k.part == Part::Hour12)
                k.part = Part::Hour24;
        }
    }
    return true;
}
