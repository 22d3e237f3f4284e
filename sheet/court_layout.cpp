/*
 * Shifts picture-relative places by CourtOrigin into panel coordinates.
 */
#include "sheet/court_layout.h"

#include <cstddef>

namespace sheet {

// For LF, {19, 71} becomes {246, 86}.
Point ServeBlockInPanel(engine::Court court)
{
    const Point at = CourtLayout[static_cast<std::size_t>(court)].serveBlock;
    return {CourtOrigin.x + at.x, CourtOrigin.y + at.y};
}

// Only the corner moves; width and height stay as in the table.
Rect NameInPanel(engine::Court court)
{
    const Rect name = CourtLayout[static_cast<std::size_t>(court)].name;
    return {CourtOrigin.x + name.left, CourtOrigin.y + name.top, name.width, name.height};
}

}  // namespace sheet
