// The desk's next match of any bytes, read as a court reads its `next` topic.
//
// Properties: reading never breaks (sanitizers) and never takes more than the cap; what reads,
// written again, reads again as the same next match, and writing that gives the same bytes.

#include "fuzz/check.h"
#include "tournament/next_match.h"

#include <cstddef>
#include <cstdint>
#include <optional>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArrayView bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const std::optional<tournament::NextMatch> read = tournament::ReadNextMatch(bytes);
    if (!read)
        return 0;
    FUZZ_CHECK(size <= static_cast<std::size_t>(tournament::NextMatchCap));
    const QByteArray again = tournament::WriteNextMatch(*read);
    const std::optional<tournament::NextMatch> reread = tournament::ReadNextMatch(again);
    FUZZ_CHECK(reread.has_value());
    FUZZ_CHECK(*reread == *read);
    FUZZ_CHECK(tournament::WriteNextMatch(*reread) == again);
    return 0;
}
