#pragma once
// Reads a fuzz input from front to back, so that a seed can be written by hand: one byte per
// choice, a length byte before each text.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace fuzz {

class ByteReader {
public:
    ByteReader(const std::uint8_t* data, std::size_t size)
        : bytes_(reinterpret_cast<const char*>(data), size)
    {
    }

    bool Empty() const { return bytes_.empty(); }

    // 0 once the input is used up, so every choice has a default.
    std::uint8_t Byte()
    {
        if (bytes_.empty())
            return 0;
        const auto b = static_cast<std::uint8_t>(bytes_.front());
        bytes_.remove_prefix(1);
        return b;
    }

    bool Bit() { return (Byte() & 1U) != 0; }

    // A length byte taken modulo maxLength + 1, then that many bytes (fewer at the end).
    std::string Text(std::size_t maxLength)
    {
        const std::size_t length = static_cast<std::size_t>(Byte()) % (maxLength + 1);
        const std::string_view text = bytes_.substr(0, length);
        bytes_.remove_prefix(text.size());
        return std::string(text);
    }

    std::string_view Rest()
    {
        const std::string_view rest = bytes_;
        bytes_ = {};
        return rest;
    }

private:
    std::string_view bytes_;
};

}  // namespace fuzz
