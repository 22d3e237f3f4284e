#pragma once
// Roster files kept under tests/data/roster, read whole as raw bytes.

#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>

namespace roster_test {

inline std::string ReadFixture(const std::string& name)
{
    const std::filesystem::path path = std::filesystem::path(ROSTER_DATA_DIR) / name;
    // An empty fixture is legitimate, so a missing one must not pass for it.
    if (!std::filesystem::is_regular_file(path))
        throw std::runtime_error("missing fixture " + path.string());
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace roster_test
