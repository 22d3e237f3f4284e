#pragma once
// Where the court view puts things, in pixels: the court picture in its panel, and for each
// service court its rectangle on the picture, the serve block's place when the server stands
// there, and the rectangle of the name shown over it. Picture-relative numbers are measured from
// the court picture's top-left corner.

#include "engine/match_state.h"

#include <array>

namespace sheet {

struct Point {
    int x = 0;
    int y = 0;

    friend bool operator==(const Point&, const Point&) = default;
};

struct Rect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;

    friend bool operator==(const Rect&, const Rect&) = default;
};

struct ServiceCourtLayout {
    Rect court;        // between the long and the short service lines, picture-relative
    Point serveBlock;  // picture-relative; the block covers the service court
    Rect name;         // picture-relative; a band along the service court's outer side line
};

// The court picture's top-left corner in the court panel.
inline constexpr Point CourtOrigin{227, 15};

// Indexed by engine::Court (LF, LB, RF, RB).
inline constexpr std::array<ServiceCourtLayout, 4> CourtLayout{{
    {{19, 71, 89, 67}, {19, 71}, {19, 98, 89, 40}},    // LF: bottom left
    {{19, 2, 89, 67}, {19, 2}, {19, 2, 89, 40}},       // LB: top left
    {{200, 2, 89, 67}, {200, 2}, {200, 2, 89, 40}},    // RF: top right
    {{200, 71, 89, 67}, {200, 71}, {200, 98, 89, 40}}, // RB: bottom right
}};

// The same places in the court panel's coordinates.
Point ServeBlockInPanel(engine::Court court);
Rect NameInPanel(engine::Court court);

}  // namespace sheet
