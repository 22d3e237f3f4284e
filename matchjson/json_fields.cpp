/*
 * Writes a local time in fixed-width fields, zero-padded so that FieldReader::time can take them
 * back by position.
 */
#include "matchjson/json_fields.h"

namespace matchjson {

QString TimeText(const engine::LocalDateTime& t)
{
    const auto two = [](int v) { return QStringLiteral("%1").arg(v, 2, 10, QLatin1Char('0')); };
    return QStringLiteral("%1-%2-%3T%4:%5:%6")
        .arg(t.year, 4, 10, QLatin1Char('0'))
        .arg(two(t.month), two(t.day), two(t.hour), two(t.minute), two(t.second));
}

}  // namespace matchjson
