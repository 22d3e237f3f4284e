#pragma once
// The one place where Shift-JIS (code page 932) bytes of the logic meet the screen's text.
// Uses Qt's ICU-backed "CP932" codec: glibc's SHIFT_JIS lacks ①, ～, －.
//
// CP932 maps several byte pairs to one character (NEC and IBM duplicates), so text decoded for
// the screen does not always encode back to the same bytes: keep the original bytes of
// anything that came from a file, and encode only what the user typed.

#include "text/literal.h"

#include <QString>
#include <QStringView>

#include <optional>
#include <string>
#include <string_view>

namespace cp932 {

// The text of the bytes, or nothing when a byte sequence is not CP932.
std::optional<QString> decode(std::string_view bytes);

// The bytes of the text, or nothing when a character has no CP932 form.
std::optional<std::string> encode(QStringView text);

bool canEncode(QStringView text);

// For showing bytes that may not be valid CP932: each invalid sequence shows as U+FFFD.
QString toScreen(std::string_view bytes);

// As toScreen, with CR (and CR LF) shown as a line break, for multi-line labels.
QString toLabel(std::string_view bytes);

// Whether a file's bytes are UTF-8 text rather than CP932: they start with a UTF-8 byte order
// mark, or they are valid UTF-8 with non-ASCII characters and read differently as CP932.
bool looksLikeUtf8(std::string_view bytes);

// UTF-8 bytes (a leading byte order mark dropped) as CP932; a character that CP932 cannot hold
// becomes the geta mark 〓, as Japanese text marks a character it cannot show.
std::string fromUtf8(std::string_view bytes);

// One of the system's own texts.
QString toScreen(const texts::Literal& text);

}  // namespace cp932
