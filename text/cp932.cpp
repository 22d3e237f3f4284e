/*
 * Converts between CP932 bytes and Qt text through one codec, strictly or leniently. decode and
 * encode give nothing if any part fails; toScreen and fromUtf8 try them on the whole input first,
 * then go piece by piece and put a mark where a piece fails. Both directions correct the codec's
 * control codes when the probe finds them swapped, so the callers built on them need not care.
 */
#include "text/cp932.h"

#include <QByteArray>
#include <QStringDecoder>
#include <QStringEncoder>

#include <algorithm>

namespace cp932 {

namespace {

constexpr const char* CodecName = "CP932";

QByteArrayView view(std::string_view bytes)
{
    return QByteArrayView(bytes.data(), static_cast<qsizetype>(bytes.size()));
}

// Bytes A0 to DF fall between the two ranges and stand alone: B1 B2 B3 is three half-width
// katakana, not a pair and a rest.
bool isLeadByte(unsigned char c) { return (c >= 0x81 && c <= 0x9f) || (c >= 0xe0 && c <= 0xfc); }

// ICU's table behind "CP932" is IBM's, which swaps three control codes: bytes 1A, 1C and 7F
// decode to U+001C, U+007F and U+001A. Windows, glibc and the files mean U+001A, U+001C and
// U+007F. Checked once, in case the codec ever stops doing it.
bool controlsSwapped()
{
    static const bool swapped = [] {
        QStringDecoder decoder(CodecName, QStringDecoder::Flag::Stateless);
        const QString text = decoder(QByteArrayView("\x7f", 1));
        return text == QString(QChar(0x1a));
    }();
    return swapped;
}

// Undoes the swap after decoding: byte 1A arrives as U+001C and leaves as U+001A.
char16_t fromCodec(char16_t c)
{
    switch (c) {
    case 0x1c: return 0x1a;
    case 0x7f: return 0x1c;
    case 0x1a: return 0x7f;
    default: return c;
    }
}

// The inverse of fromCodec, applied before encoding: U+001A goes in as U+001C, which the codec
// writes as byte 1A.
char16_t toCodec(char16_t c)
{
    switch (c) {
    case 0x1a: return 0x1c;
    case 0x1c: return 0x7f;
    case 0x7f: return 0x1a;
    default: return c;
    }
}

}  // namespace

std::optional<QString> decode(std::string_view bytes)
{
    // Stateless: a lead byte cut off at the end is an error, not a byte kept for later.
    QStringDecoder decoder(CodecName, QStringDecoder::Flag::Stateless);
    QString text = decoder(view(bytes));
    if (decoder.hasError())
        return std::nullopt;
    if (controlsSwapped()) {
        for (QChar& c : text)
            c = QChar(fromCodec(c.unicode()));
    }
    return text;
}

std::optional<std::string> encode(QStringView text)
{
    QStringEncoder encoder(CodecName, QStringEncoder::Flag::Stateless);
    QString codecText = text.toString();
    if (controlsSwapped()) {
        for (QChar& c : codecText)
            c = QChar(toCodec(c.unicode()));
    }
    const QByteArray bytes = encoder(codecText);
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
        // An invalid pair is skipped whole, so 85 40 82 A0 shows one U+FFFD and then あ, with no
        // stray "@" from the 40. A lead byte at the very end is taken alone.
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
    // CR LF goes first; otherwise its CR would turn into a second line break.
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return text;
}

namespace {

constexpr std::string_view Utf8Bom = "\xEF\xBB\xBF";

}  // namespace

bool looksLikeUtf8(std::string_view bytes)
{
    if (bytes.starts_with(Utf8Bom))
        return true;
    // The cast matters where char is signed: there bytes from 80 up are negative and would pass as
    // ASCII.
    const bool ascii = std::all_of(bytes.begin(), bytes.end(),
                                   [](char c) { return static_cast<unsigned char>(c) < 0x80; });
    if (ascii)
        return false;
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = utf8(view(bytes));
    if (utf8.hasError())
        return false;
    const std::optional<QString> asCp932 = decode(bytes);
    // Bytes valid in both encodings count as UTF-8 if the two readings differ.
    return !asCp932 || *asCp932 != text;
}

std::string fromUtf8(std::string_view bytes)
{
    if (bytes.starts_with(Utf8Bom))
        bytes.remove_prefix(Utf8Bom.size());
    const QString text = QString::fromUtf8(view(bytes));
    if (auto whole = encode(text))
        return *whole;
    std::string result;
    result.reserve(bytes.size());
    const std::string geta = "\x81\xAC";
    for (qsizetype i = 0; i < text.size();) {
        // One character at a time, a surrogate pair together.
        const qsizetype length = text.at(i).isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
        if (auto part = encode(QStringView(text).mid(i, length)))
            result += *part;
        else
            result += geta;
        i += length;
    }
    return result;
}

QString toScreen(const texts::Literal& text)
{
    return QString::fromUtf8(reinterpret_cast<const char*>(text.utf8.data()),
                             static_cast<qsizetype>(text.utf8.size()));
}

}  // namespace cp932
