#pragma once

#include <array>
#include <string>
#include <string_view>

class QFont;

// Width of a CP932 name as painted in `font`; an empty name measures as one blank.
int measureName(const QFont& font, std::string_view name);

// The widest of the four names: column 0 of the score sheet is this plus 4 pixels.
int widestName(const QFont& font, const std::array<std::string, 4>& names);

