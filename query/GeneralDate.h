// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDateTime>
#include <QHash>
#include <QLocale>
#include <QString>
#include <QVector>

// The system's general date: the short date, and the long time without its zone when the time is
// not midnight. Made for long lists: the format is read once and each day's text is kept, since
// the locale's own formatting parses the format on every call. Keep one while filling a list.
class GeneralDate {
public:
    GeneralDate();
    // Empty for an invalid date.
    QString text(const QDateTime& dt) const;

private:
    enum class Part { Literal, Hour24, Hour12, Minute, Second, AmPm };
    struct Token {
        Part part;
        int width;
        QString literal;
    };

    // False when the time format has tokens not done here; the locale then formats the time.
    bool parseTimeFormat();
    QString timeText(const QTime& t) const;

    QLocale m_locale;
    QString m_dateFormat;
    QString m_timeFormat;
    QVector<Token> m_tokens;
    QString m_am;
    QString m_pm;
    bool m_simpleTime = false;
    mutable QHash<qint64, QString> m_days;
};
