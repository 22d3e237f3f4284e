#pragma once
// One of the system's own texts. The logic works on Shift-JIS (code page 932) bytes, exactly as
// the files hold them; each text keeps its UTF-8 form beside the bytes so that a test can prove
// the two agree through the same CP932 codec the screen uses. No Qt: the logic includes it.

#include <string_view>

namespace texts {

struct Literal {
    std::u8string_view utf8;
    std::string_view cp932;
};

}  // namespace texts
