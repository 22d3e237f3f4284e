// Any bytes through the CP932 module: decoding, encoding back, the screen's view of bytes
// that may be invalid; and any UTF-16 text encoded as if typed.
//
// CP932 maps some byte pairs to the same character (NEC and IBM duplicates: 87 90 and 81 E0
// both decode to U+2252), so decoded text need not encode back to the same bytes. What must
// hold is that each character encodes to one canonical pair, that the whole text encodes to
// the concatenation of those, and that the result decodes to the same text.

#include "text/cp932.h"
#include "fuzz/check.h"

#include <QChar>
#include <QString>

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

namespace {

bool IsLeadByte(unsigned char c) { return (c >= 0x81 && c <= 0x9f) || (c >= 0xe0 && c <= 0xfc); }

std::size_t CountByte(std::string_view bytes, char b)
{
    std::size_t n = 0;
    for (const char c : bytes)
        n += c == b ? 1U : 0U;
    return n;
}

void CheckDecoded(std::string_view bytes, const QString& text)
{
    const auto encoded = cp932::encode(text);
    FUZZ_CHECK(encoded.has_value());
    FUZZ_CHECK(cp932::decode(*encoded) == text);

    // Character by character: each encodes to its canonical bytes, which decode to it again.
    std::string canonical;
    for (std::size_t i = 0; i < bytes.size();) {
        const std::size_t length = IsLeadByte(static_cast<unsigned char>(bytes[i])) ? 2 : 1;
        const std::string_view unit = bytes.substr(i, length);
        const auto character = cp932::decode(unit);
        FUZZ_CHECK(character.has_value());
        if (length == 1 && static_cast<unsigned char>(unit[0]) < 0x80)
            FUZZ_CHECK(*character == QChar(static_cast<char16_t>(unit[0])));
        const auto unitBytes = cp932::encode(*character);
        FUZZ_CHECK(unitBytes.has_value());
        FUZZ_CHECK(cp932::decode(*unitBytes) == *character);
        canonical += *unitBytes;
        i += length;
    }
    FUZZ_CHECK(*encoded == canonical);
}

void CheckShown(std::string_view bytes)
{
    const auto text = cp932::decode(bytes);
    const QString shown = cp932::toScreen(bytes);
    if (text.has_value())
        FUZZ_CHECK(shown == *text);
    else
        FUZZ_CHECK(shown.contains(QChar::ReplacementCharacter));
    // The codec's substitute for a bad byte never reaches the screen.
    FUZZ_CHECK(static_cast<std::size_t>(shown.count(QChar(0x1a))) <= CountByte(bytes, '\x1a'));
    FUZZ_CHECK(!cp932::toLabel(bytes).contains(QLatin1Char('\r')));
}

// The input's bytes taken as UTF-16, as if typed: what encodes must decode to the same text.
void CheckTyped(const std::uint8_t* data, std::size_t size)
{
    std::u16string units(size / 2, u'\0');
    std::memcpy(units.data(), data, units.size() * 2);
    const QString typed = QString::fromUtf16(units.data(), static_cast<qsizetype>(units.size()));
    const auto bytes = cp932::encode(typed);
    FUZZ_CHECK(cp932::canEncode(typed) == bytes.has_value());
    if (bytes.has_value())
        FUZZ_CHECK(cp932::decode(*bytes) == typed);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    if (const auto text = cp932::decode(bytes))
        CheckDecoded(bytes, *text);
    CheckShown(bytes);
    CheckTyped(data, size);
    return 0;
}
