/*
 * Cuts a line at its first two commas and copies the parts out.
 */
#include "roster/player_fields.h"

namespace roster {

PlayerFields SplitFields(std::string_view line)
{
    const std::size_t first = line.find(',');
    if (first == std::string_view::npos)
        return {};
    const std::string_view rest = line.substr(first + 1);
    const std::size_t second = rest.find(',');
    // A team needs its closing comma: "A,B" gives only the name A, "A,B," gives both.
    if (second == std::string_view::npos)
        return {std::string(line.substr(0, first)), {}};
    return {std::string(line.substr(0, first)), std::string(rest.substr(0, second))};
}

}  // namespace roster
