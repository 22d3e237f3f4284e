// A court's state message of any bytes, read as the desk reads what a court publishes.
//
// Properties: reading never breaks (sanitizers) and never takes more than the cap; what reads,
// written again, reads again as the same state, and writing that gives the same bytes.

#include "fuzz/check.h"
#include "tournament/court_state.h"

#include <cstddef>
#include <cstdint>
#include <optional>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArrayView bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const std::optional<tournament::CourtState> read = tournament::ReadCourtState(bytes);
    if (!read)
        return 0;
    FUZZ_CHECK(size <= static_cast<std::size_t>(tournament::CourtStateCap));
    const QByteArray again = tournament::WriteCourtState(*read);
    const std::optional<tournament::CourtState> reread = tournament::ReadCourtState(again);
    FUZZ_CHECK(reread.has_value());
    FUZZ_CHECK(*reread == *read);
    FUZZ_CHECK(tournament::WriteCourtState(*reread) == again);
    return 0;
}
