// A match file of any bytes, read as the program reads one.
//
// Properties: reading never breaks (sanitizers); a refused file gives no presses; what is
// accepted, written again, reads again with no problem as the same presses and the same match,
// and writing that gives the very same bytes.

#include "fuzz/check.h"
#include "match/match_session.h"
#include "matchjson/match_json.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace {

bool SameMatch(const match::MatchSession& a, const match::MatchSession& b)
{
    return a.step() == b.step() && a.state() == b.state() && a.sheet() == b.sheet() && a.summary() == b.summary()
        && a.players() == b.players() && a.sheetSaved() == b.sheetSaved() && a.incidents() == b.incidents()
        && a.shuttles() == b.shuttles() && a.ending() == b.ending() && a.tossChoice() == b.tossChoice();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const matchjson::MatchRead read = matchjson::ReadMatchJson(bytes);
    if (read.problem != matchjson::ReadProblem::None) {
        FUZZ_CHECK(read.entries.empty());
        FUZZ_CHECK(!read.where.empty());
        return 0;
    }
    FUZZ_CHECK(!read.entries.empty());
    const std::optional<std::string> again = matchjson::WriteMatchJson(read.entries);
    FUZZ_CHECK(again.has_value());
    const matchjson::MatchRead reread = matchjson::ReadMatchJson(*again);
    FUZZ_CHECK(reread.problem == matchjson::ReadProblem::None);
    FUZZ_CHECK(reread.entries == read.entries);
    FUZZ_CHECK(SameMatch(reread.session, read.session));
    FUZZ_CHECK(matchjson::WriteMatchJson(reread.entries) == again);
    return 0;
}
