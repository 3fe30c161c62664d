#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "plot/font.h"

namespace lk {

// A pixel as 0xFFRRGGBB: opaque, red in bits 16-23, blue in the low byte (the layout of an RGB32
// image in memory on a little-endian machine, so the window can show a bitmap without converting).
using Color = std::uint32_t;

constexpr Color MakeColor(std::uint8_t r, std::uint8_t g, std::uint8_t b) {
  return 0xFF000000U | (Color{r} << 16) | (Color{g} << 8) | Color{b};
}
constexpr std::uint8_t Red(Color c) {
  return static_cast<std::uint8_t>(c >> 16);
}
constexpr std::uint8_t Green(Color c) {
  return static_cast<std::uint8_t>(c >> 8);
}
constexpr std::uint8_t Blue(Color c) {
  return static_cast<std::uint8_t>(c);
}

inline constexpr Color Black = MakeColor(0, 0, 0);
inline constexpr Color White = MakeColor(255, 255, 255);
inline constexpr Color PureRed = MakeColor(255, 0, 0);

// An off-screen colour bitmap, rows top to bottom, no padding between rows.
class Bitmap {
 public:
  Bitmap() = default;
  Bitmap(std::int32_t width, std::int32_t height, Color fill = White);

  // Setting a size keeps the pixels that still fit; new pixels are white.
  void SetWidth(std::int32_t width);
  void SetHeight(std::int32_t height);

  std::int32_t Width() const { return width_; }
  std::int32_t Height() const { return height_; }
  Color* Pixels() { return pixels_.data(); }
  const Color* Pixels() const { return pixels_.data(); }
  Color Pixel(std::int32_t x, std::int32_t y) const;       // precondition: inside the bitmap
  void SetPixel(std::int32_t x, std::int32_t y, Color c);  // ignored outside the bitmap

  friend bool operator==(const Bitmap&, const Bitmap&) = default;

 private:
  void Resize(std::int32_t width, std::int32_t height);

  std::int32_t width_ = 0;
  std::int32_t height_ = 0;
  std::vector<Color> pixels_;
};

// A raster drawing surface on a bitmap, with the classic desktop rules: one-pixel solid pen in
// copy mode, solid brush, a bitmap font with a 13-pixel text cell. Every operation clips to the
// bitmap, for coordinates anywhere in the 32-bit range.
//
// Lines are rasterised along their major axis (x when |dx| >= |dy|, else y): one pixel for every
// major step from the start up to, but not including, the end; the minor coordinate is the one
// nearest to the exact line, and a value exactly halfway between two pixels takes the smaller
// coordinate (the pixel above, or the one to the left). A line drawn backwards therefore covers
// the same pixels as the forward one, apart from the end pixel that each leaves out.
//
// An ellipse in the box (left, top)-(right, bottom) covers the pixels [left, right) x [top, bottom)
// whose centres lie inside the ellipse inscribed in that box; its outline is the set of those
// pixels with a horizontal or vertical neighbour outside. So an 8 x 8 box gives a ring of
// 4, 6, 8, 8, 8, 8, 6, 4 pixels per row, symmetric in both directions.
class Canvas {
 public:
  explicit Canvas(Bitmap& target) : target_(&target) {}

  Color PenColor = Black;
  Color BrushColor = White;
  Color FontColor = Black;

  // Moves the pen without drawing.
  void MoveTo(std::int32_t x, std::int32_t y);
  // Draws from the pen position to (x, y): covers the start, stops one pixel short of the end;
  // the pen then stands at (x, y).
  void LineTo(std::int32_t x, std::int32_t y);
  // Outline in the pen colour, filled with the brush colour; the box excludes its right column
  // and bottom row.
  void Ellipse(std::int32_t left, std::int32_t top, std::int32_t right, std::int32_t bottom);
  // Fills the text cell with the brush colour and draws the glyphs in the font colour, the cell's
  // top-left corner at (x, y).
  void TextOut(std::int32_t x, std::int32_t y, std::string_view text);
  // Copies a bitmap 1:1 and opaque with its top-left corner at (x, y).
  void Draw(std::int32_t x, std::int32_t y, const Bitmap& source);

  // Width in pixels of the text cell of a text; its height is TextHeight.
  static std::int32_t TextWidth(std::string_view text);
  static constexpr std::int32_t TextHeight = font::CellHeight;

  std::int32_t PenX() const { return penX_; }
  std::int32_t PenY() const { return penY_; }

  // How many times LineTo has been called on this canvas (zero-length lines included).
  std::uint64_t LineToCalls() const { return lineToCalls_; }

  // The advance in pixels of one character of the font; characters that the font lacks are
  // drawn as a hollow box.
  static std::int32_t CharWidth(char c);

 private:
  void Line(std::int32_t x0, std::int32_t y0, std::int32_t x1, std::int32_t y1);

  Bitmap* target_;
  std::int32_t penX_ = 0;
  std::int32_t penY_ = 0;
  std::uint64_t lineToCalls_ = 0;
};

}  // namespace lk
