/*
 * Writes and reads the one-line form in which a sample process hands its fields to the driver.
 * Fields come out in key order, as QMap keeps them.
 */
#include "bench/sample_line.h"

#include <QStringList>

QString FormatSampleLine(const SampleLine& fields)
{
    QStringList parts;
    for (auto it = fields.cbegin(); it != fields.cend(); ++it)
        parts.append(it.key() + QLatin1Char('=') + it.value());
    return parts.join(QLatin1Char(' '));
}

SampleLine ParseSampleLine(const QString& output)
{
    const QStringList lines = output.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    // Searched from the end, so other output printed before the sample's line is passed over.
    for (auto line = lines.crbegin(); line != lines.crend(); ++line) {
        SampleLine fields;
        for (const QString& part : line->split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
            const qsizetype equals = part.indexOf(QLatin1Char('='));
            // Splits at the first '=' only: "a=b=c" gives "a" the value "b=c", and a part with an
            // empty key is dropped.
            if (equals > 0)
                fields.insert(part.left(equals), part.mid(equals + 1));
        }
        if (!fields.isEmpty())
            return fields;
    }
    return {};
}
