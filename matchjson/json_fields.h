/*
 * Gives checked access to the fields of one JSON object, turning a missing, mistyped or
 * out-of-range value into a thrown FieldError. A reader carries the path of its object, and the
 * typed getters go through value(), so the error names the full place in the file. Callers give
 * nested objects and array elements a reader of their own, with a path made by pathOf or
 * indexPath. They must catch FieldError by its type, as it does not derive from std::exception.
 */
#pragma once
// The match file's fields: times as the file writes them, and a reader of an object's fields
// that names a field that does not read by its path in the file ("presses[12].score").

#include "engine/match_state.h"
#include "text/cp932.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QString>

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

namespace matchjson {

// YYYY-MM-DDTHH:MM:SS, local, no zone.
QString TimeText(const engine::LocalDateTime& t);

// A field that does not read, by its path in the file.
struct FieldError {
    std::string where;
};

// The root's empty path adds no dot: "version" stays "version", while "presses[12]" and "score"
// give "presses[12].score".
inline std::string pathOf(const std::string& parent, const QString& key)
{
    return parent.empty() ? key.toStdString() : parent + "." + key.toStdString();
}

inline std::string indexPath(const std::string& parent, qsizetype i) { return parent + "[" + std::to_string(i) + "]"; }

class FieldReader {
public:
    FieldReader(const QJsonObject& object, std::string path) : object_(object), path_(std::move(path)) {}

    const std::string& path() const { return path_; }

    QJsonValue value(const QString& key) const
    {
        // A JSON null is not undefined, so it passes here and fails the type check of the typed
        // getters.
        const QJsonValue v = object_.value(key);
        if (v.isUndefined())
            throw FieldError{pathOf(path_, key)};
        return v;
    }
    bool has(const QString& key) const { return object_.contains(key); }

    QString string(const QString& key) const
    {
        const QJsonValue v = value(key);
        if (!v.isString())
            throw FieldError{pathOf(path_, key)};
        return v.toString();
    }
    bool boolean(const QString& key) const
    {
        const QJsonValue v = value(key);
        if (!v.isBool())
            throw FieldError{pathOf(path_, key)};
        return v.toBool();
    }
    // A whole number within lo..hi.
    std::int32_t integer(const QString& key, std::int32_t lo = std::numeric_limits<std::int32_t>::min(),
                         std::int32_t hi = std::numeric_limits<std::int32_t>::max()) const
    {
        const QJsonValue v = value(key);
        const double d = v.toDouble();
        // The range test comes before the cast, since converting a double beyond int32 is
        // undefined; 21.0 passes, 21.5 does not.
        if (!v.isDouble() || !std::isfinite(d) || std::floor(d) != d || d < lo || d > hi)
            throw FieldError{pathOf(path_, key)};
        return static_cast<std::int32_t>(d);
    }
    QJsonObject object(const QString& key) const
    {
        const QJsonValue v = value(key);
        if (!v.isObject())
            throw FieldError{pathOf(path_, key)};
        return v.toObject();
    }
    QJsonArray array(const QString& key) const
    {
        const QJsonValue v = value(key);
        if (!v.isArray())
            throw FieldError{pathOf(path_, key)};
        return v.toArray();
    }

    // A text's CP932 bytes: its hex when given, else the text encoded.
    std::string text(const QString& key) const
    {
        const QString shown = string(key);
        const QString hexKey = key + QLatin1StringView("Hex");
        if (has(hexKey)) {
            // fromHex skips characters that are not hex digits, so the length and the digits are
            // checked first; only the upper case that the writer gives is taken.
            const QString hex = string(hexKey);
            if (hex.size() % 2 != 0)
                throw FieldError{pathOf(path_, hexKey)};
            for (const QChar c : hex) {
                if (!((c >= u'0' && c <= u'9') || (c >= u'A' && c <= u'F')))
                    throw FieldError{pathOf(path_, hexKey)};
            }
            return QByteArray::fromHex(hex.toLatin1()).toStdString();
        }
        const std::optional<std::string> bytes = cp932::encode(shown);
        if (!bytes)
            throw FieldError{pathOf(path_, key)};
        return *bytes;
    }

    engine::LocalDateTime time(const QString& key) const
    {
        const QString text = string(key);
        // YYYY-MM-DDTHH:MM:SS; whether it is a real date the journal's ranges decide.
        static constexpr char Form[] = "0000-00-00T00:00:00";
        // The length check keeps Form[i] within its 19 characters and the fixed offsets below
        // within the text.
        if (text.size() != 19)
            throw FieldError{pathOf(path_, key)};
        for (qsizetype i = 0; i < text.size(); ++i) {
            const bool digit = Form[i] == '0';
            if (digit ? !(text[i] >= u'0' && text[i] <= u'9') : text[i] != QLatin1Char(Form[i]))
                throw FieldError{pathOf(path_, key)};
        }
        // Offsets skip the separators: in "2024-05-07T09:30:00" the month is the two digits from
        // 5, the hour those from 11.
        const auto number = [&text](qsizetype from, qsizetype length) { return text.mid(from, length).toInt(); };
        return {number(0, 4), number(5, 2), number(8, 2), number(11, 2), number(14, 2), number(17, 2)};
    }

private:
    // Holding its own QJsonObject keeps the reader usable when built from a temporary, as
    // presses[i].toObject() is.
    QJsonObject object_;
    std::string path_;
};

}  // namespace matchjson
