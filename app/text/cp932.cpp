/*
 * Converts between CP932 bytes and QString. decode and encode are strict and give nothing if any
 * part fails, while toScreen gives a string for any bytes by falling back to a piecewise decode,
 * on which toLabel builds.
 */
#include "app/text/cp932.h"

#include <QByteArray>
#include <QStringDecoder>
#include <QStringEncoder>

namespace cp932 {

namespace {

constexpr const char* CodecName = "CP932";

QByteArrayView view(std::string_view bytes)
{
    return QByteArrayView(bytes.data(), static_cast<qsizetype>(bytes.size()));
}

bool isLeadByte(unsigned char c) { return (c >= 0x81 && c <= 0x9f) || (c >= 0xe0 && c <= 0xfc); }

}  // namespace

std::optional<QString> decode(std::string_view bytes)
{
    // Stateless: a lead byte cut off at the end is an error, not a byte kept for later.
    QStringDecoder decoder(CodecName, QStringDecoder::Flag::Stateless);
    // The call returns a proxy that converts only when it becomes a QString, so hasError() means
    // something only after this line.
    QString text = decoder(view(bytes));
    if (decoder.hasError())
        return std::nullopt;
    return text;
}

std::optional<std::string> encode(QStringView text)
{
    QStringEncoder encoder(CodecName, QStringEncoder::Flag::Stateless);
    const QByteArray bytes = encoder(text);
    if (encoder.hasError())
        return std::nullopt;
    return bytes.toStdString();
}

bool canEncode(QStringView text) { return encode(text).has_value(); }

QString toScreen(std::string_view bytes)
{
    if (auto text = decode(bytes))
        return *text;
    QString shown;
    std::size_t i = 0;
    while (i < bytes.size()) {
        const auto lead = static_cast<unsigned char>(bytes[i]);
        // For 82 A0 81 the first two bytes decode as one pair; the last 81 has no follower, so it
        // is taken alone and fails, giving あ and one U+FFFD.
        const std::size_t length = isLeadByte(lead) && i + 1 < bytes.size() ? 2 : 1;
        if (auto part = decode(bytes.substr(i, length)))
            shown += *part;
        else
            shown += QChar::ReplacementCharacter;
        i += length;
    }
    return shown;
}

QString toLabel(std::string_view bytes)
{
    QString text = toScreen(bytes);
    // Pairs first: the other order would turn one CRLF into two line feeds.
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return text;
}

QString toScreen(const texts::Literal& text)
{
    return QString::fromUtf8(reinterpret_cast<const char*>(text.utf8.data()),
                             static_cast<qsizetype>(text.utf8.size()));
}

}  // namespace cp932
