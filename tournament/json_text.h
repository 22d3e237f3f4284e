#pragma once
// Texts in the tournament's messages: CP932 bytes inside the program, their text in the JSON,
// and beside it ("nameHex") the bytes in hex when the text would not give them back.

#include <QJsonObject>
#include <QString>

#include <optional>
#include <string>

namespace tournament {

void PutText(QJsonObject& object, const QString& key, const std::string& bytes);
// The bytes of `key`, from its hex when that is there; nothing when neither reads.
std::optional<std::string> TextOf(const QJsonObject& object, const QString& key);

}  // namespace tournament
