#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace lk::font {

// One character of the plot's bitmap font, in the look of the classic 8-point sans-serif face of
// desktop dialogs: a 13-pixel text cell (ascent 11, descent 2), capitals and digits 8 pixels tall
// in rows 3 to 10, lower-case letters 6 pixels tall in rows 5 to 10, descenders down to row 12.
// Rows of the text cell: Ascent rows down to the baseline (which lies under row Ascent - 1),
// then Descent rows below it.
inline constexpr std::int32_t Ascent = 11;
inline constexpr std::int32_t Descent = 2;
inline constexpr std::int32_t CellHeight = Ascent + Descent;

struct Glyph {
  char Code;
  std::int32_t Advance;  // pixels from this character's left edge to the next one's
  std::int32_t Top;      // cell row of Rows[0]
  // Rows of ink from Top downwards: '#' is a pixel in the font colour, anything else is left.
  std::array<std::string_view, 10> Rows;
};

// The glyph of a character; characters outside printable ASCII give a hollow box.
const Glyph& GlyphFor(char c);

}  // namespace lk::font
