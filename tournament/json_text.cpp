/*
 * Puts CP932 bytes into JSON objects and gets the same bytes back, TextOf preferring the hex that
 * PutText adds where text alone would lose them.
 */
#include "tournament/json_text.h"

#include "text/cp932.h"

#include <QByteArray>
#include <QJsonValue>

namespace tournament {

void PutText(QJsonObject& object, const QString& key, const std::string& bytes)
{
    object.insert(key, cp932::toScreen(bytes));
    const std::optional<QString> text = cp932::decode(bytes);
    if (!text || cp932::encode(*text) != bytes)
        object.insert(key + QLatin1String("Hex"), QString::fromLatin1(QByteArray::fromStdString(bytes).toHex().toUpper()));
}

std::optional<std::string> TextOf(const QJsonObject& object, const QString& key)
{
    const QJsonValue hex = object.value(key + QLatin1String("Hex"));
    if (hex.isString()) {
        const QByteArray raw = QByteArray::fromHex(hex.toString().toLatin1());
        // fromHex skips characters that are no hex digits, so the bytes are written out again and
        // compared; lower-case digits are refused too.
        if (raw.toHex().toUpper() != hex.toString().toLatin1())
            return std::nullopt;
        return raw.toStdString();
    }
    const QJsonValue text = object.value(key);
    if (!text.isString())
        return std::nullopt;
    return cp932::encode(text.toString());
}

}  // namespace tournament
