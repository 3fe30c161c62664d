#include "plot/canvas.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <iterator>
#include <limits>

#include "plot/font.h"

namespace lk {

namespace {

// Exact intermediate results of line clipping need up to 67 bits.
__extension__ typedef __int128 Wide;
__extension__ typedef unsigned __int128 UWide;

// Quotients rounded towards minus and plus infinity; the divisor is positive.
Wide FloorDiv(Wide a, Wide b) {
  const Wide q = a / b;
  return (a % b != 0 && a < 0) ? q - 1 : q;
}
Wide CeilDiv(Wide a, Wide b) {
  const Wide q = a / b;
  return (a % b != 0 && a > 0) ? q + 1 : q;
}

// Fills count pixels from index start on with one colour.
void FillRun(Color* pixels, std::int64_t start, std::int64_t count, Color c) {
  std::fill_n(pixels + start, count, c);
}

// The largest s with s * s <= n.
UWide SquareRoot(UWide n) {
  UWide s = static_cast<UWide>(sqrtl(static_cast<long double>(n)));
  while (s > 0 && s * s > n) {
    --s;
  }
  while ((s + 1) * (s + 1) <= n) {
    ++s;
  }
  return s;
}

// Columns [First, Last] of one row of an ellipse figure, relative to the box's left edge.
struct Span {
  std::int64_t First = 1;
  std::int64_t Last = 0;
  bool Empty() const { return First > Last; }
};

// Row j of the figure in a box of w x h pixels: pixel i is inside when its centre lies inside the
// inscribed ellipse, (2i + 1 - w)^2 / w^2 + (2j + 1 - h)^2 / h^2 <= 1. The widest |2i + 1 - w| is
// X = floor(sqrt(w^2 (h^2 - dy^2)) / h), which is computed exactly for boxes below 2^30 pixels.
Span EllipseSpan(std::int64_t w, std::int64_t h, std::int64_t j) {
  if (j < 0 || j >= h) {
    return {};
  }
  const std::int64_t dy = 2 * j + 1 - h;
  std::int64_t widest = 0;
  constexpr std::int64_t exactLimit = std::int64_t{1} << 30;
  if (w < exactLimit && h < exactLimit) {
    const UWide n = static_cast<UWide>(w * w) * static_cast<UWide>(h * h - dy * dy);
    widest = static_cast<std::int64_t>(SquareRoot(n) / static_cast<UWide>(h));
  } else {
    const long double ry = static_cast<long double>(dy) / static_cast<long double>(h);
    widest = static_cast<std::int64_t>(
        floorl(static_cast<long double>(w) * sqrtl(std::max(0.0L, 1.0L - ry * ry))));
  }
  // |2i + 1 - w| <= X  <=>  w - 1 - X <= 2i <= w - 1 + X.
  Span span;
  span.First = std::max<std::int64_t>(0, static_cast<std::int64_t>(CeilDiv(w - 1 - widest, 2)));
  span.Last = std::min<std::int64_t>(w - 1, static_cast<std::int64_t>(FloorDiv(w - 1 + widest, 2)));
  return span;
}

}  // namespace

Bitmap::Bitmap(std::int32_t width, std::int32_t height, Color fill)
    : width_(std::max(width, 0)), height_(std::max(height, 0)) {
  pixels_.assign(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_), fill);
}

void Bitmap::SetWidth(std::int32_t width) {
  Resize(width, height_);
}

void Bitmap::SetHeight(std::int32_t height) {
  Resize(width_, height);
}

void Bitmap::Resize(std::int32_t width, std::int32_t height) {
  width = std::max(width, 0);
  height = std::max(height, 0);
  if (width == width_ && height == height_) {
    return;
  }
  std::vector<Color> pixels(static_cast<std::size_t>(width) * static_cast<std::size_t>(height),
                            White);
  const std::size_t keepWidth = static_cast<std::size_t>(std::min(width, width_));
  const std::int32_t keepHeight = keepWidth == 0 ? 0 : std::min(height, height_);
  for (std::int32_t y = 0; y < keepHeight; ++y) {
    std::memcpy(pixels.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(width),
                pixels_.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(width_),
                keepWidth * sizeof(Color));
  }
  pixels_.swap(pixels);
  width_ = width;
  height_ = height;
}

Color Bitmap::Pixel(std::int32_t x, std::int32_t y) const {
  return pixels_[static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) +
                 static_cast<std::size_t>(x)];
}

void Bitmap::SetPixel(std::int32_t x, std::int32_t y, Color c) {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) {
    return;
  }
  pixels_[static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) +
          static_cast<std::size_t>(x)] = c;
}

void Canvas::MoveTo(std::int32_t x, std::int32_t y) {
  penX_ = x;
  penY_ = y;
}

void Canvas::LineTo(std::int32_t x, std::int32_t y) {
  ++lineToCalls_;
  Line(penX_, penY_, x, y);
  penX_ = x;
  penY_ = y;
}

// Step k = 0 .. n - 1 along the major axis (n = |major delta|, d = |minor delta| <= n) puts the
// pixel at minor offset o(k) = k d / n rounded to the nearest integer, halfway values to the
// smaller coordinate. In integers: o(k) = floor((2 k d + n - c) / 2n), with c = 1 when the minor
// coordinate grows (ties stay back) and c = 0 when it shrinks (ties go ahead). Clipping narrows
// the range of k once, exactly, and the loop then runs without any test per pixel.
void Canvas::Line(std::int32_t x0, std::int32_t y0, std::int32_t x1, std::int32_t y1) {
  const std::int64_t width = target_->Width();
  const std::int64_t height = target_->Height();
  if (width <= 0 || height <= 0) {
    return;
  }
  const std::int64_t dx = std::int64_t{x1} - x0;
  const std::int64_t dy = std::int64_t{y1} - y0;
  if (dx == 0 && dy == 0) {
    return;
  }
  // Both ends beyond the same edge: nothing to draw.
  if ((x0 < 0 && x1 < 0) || (y0 < 0 && y1 < 0) || (x0 >= width && x1 >= width) ||
      (y0 >= height && y1 >= height)) {
    return;
  }
  const bool xMajor = (dx < 0 ? -dx : dx) >= (dy < 0 ? -dy : dy);
  const std::int64_t majorDelta = xMajor ? dx : dy;
  const std::int64_t minorDelta = xMajor ? dy : dx;
  const std::int64_t n = majorDelta < 0 ? -majorDelta : majorDelta;
  const std::int64_t d = minorDelta < 0 ? -minorDelta : minorDelta;
  const std::int64_t majorDir = majorDelta < 0 ? -1 : 1;
  const std::int64_t minorDir = minorDelta < 0 ? -1 : 1;
  const std::int64_t c = minorDir > 0 ? 1 : 0;
  const std::int64_t majorStart = xMajor ? x0 : y0;
  const std::int64_t minorStart = xMajor ? y0 : x0;
  const std::int64_t majorLimit = xMajor ? width : height;
  const std::int64_t minorLimit = xMajor ? height : width;
  const std::int64_t majorStride = xMajor ? majorDir : majorDir * width;
  const std::int64_t minorStride = xMajor ? minorDir * width : minorDir;

  std::int64_t kFirst = 0;
  std::int64_t kLast = n - 1;
  std::int64_t offset = 0;     // o(kFirst)
  std::int64_t remainder = 0;  // (2 kFirst d + n - c) mod 2n
  const bool inside = x0 >= 0 && x0 < width && y0 >= 0 && y0 < height && x1 >= 0 && x1 < width &&
                      y1 >= 0 && y1 < height;
  if (inside) {
    remainder = n - c;
  } else {
    // Steps whose major coordinate lies in [0, majorLimit).
    if (majorDir > 0) {
      kFirst = std::max(kFirst, -majorStart);
      kLast = std::min(kLast, majorLimit - 1 - majorStart);
    } else {
      kFirst = std::max(kFirst, majorStart - (majorLimit - 1));
      kLast = std::min(kLast, majorStart);
    }
    if (kFirst > kLast) {
      return;
    }
    // Steps whose minor offset lies in [offsetLow, offsetHigh], so that the minor coordinate
    // lies in [0, minorLimit). The offset never falls with k.
    const std::int64_t offsetLow = minorDir > 0 ? -minorStart : minorStart - (minorLimit - 1);
    const std::int64_t offsetHigh = minorDir > 0 ? minorLimit - 1 - minorStart : minorStart;
    if (d == 0) {
      if (offsetLow > 0 || offsetHigh < 0) {
        return;
      }
    } else {
      const Wide twoN = Wide{2} * n;
      const Wide twoD = Wide{2} * d;
      const Wide low = CeilDiv(twoN * offsetLow - n + c, twoD);
      const Wide high = FloorDiv(twoN * (Wide{offsetHigh} + 1) - n + c - 1, twoD);
      if (low > kFirst) {
        kFirst = low > kLast ? kLast + 1 : static_cast<std::int64_t>(low);
      }
      if (high < kLast) {
        kLast = high < kFirst ? kFirst - 1 : static_cast<std::int64_t>(high);
      }
      if (kFirst > kLast) {
        return;
      }
    }
    const Wide numerator = Wide{2} * kFirst * d + n - c;
    offset = static_cast<std::int64_t>(numerator / (Wide{2} * n));
    remainder = static_cast<std::int64_t>(numerator % (Wide{2} * n));
  }

  const std::int64_t major = majorStart + majorDir * kFirst;
  const std::int64_t minor = minorStart + minorDir * offset;
  const std::int64_t x = xMajor ? major : minor;
  const std::int64_t y = xMajor ? minor : major;
  Color* pixels = target_->Pixels();
  const Color color = PenColor;
  std::int64_t index = y * width + x;
  const std::int64_t twoN = 2 * n;
  const std::int64_t twoD = 2 * d;
  for (std::int64_t k = kFirst; k <= kLast; ++k) {
    pixels[index] = color;
    index += majorStride;
    remainder += twoD;
    if (remainder >= twoN) {
      remainder -= twoN;
      index += minorStride;
    }
  }
}

void Canvas::Ellipse(std::int32_t left, std::int32_t top, std::int32_t right, std::int32_t bottom) {
  std::int64_t l = left;
  std::int64_t r = right;
  std::int64_t t = top;
  std::int64_t b = bottom;
  if (l > r) {
    std::swap(l, r);
  }
  if (t > b) {
    std::swap(t, b);
  }
  const std::int64_t w = r - l;
  const std::int64_t h = b - t;
  const std::int64_t width = target_->Width();
  const std::int64_t height = target_->Height();
  if (w == 0 || h == 0 || r <= 0 || b <= 0 || l >= width || t >= height) {
    return;
  }
  Color* pixels = target_->Pixels();
  const std::int64_t rowFirst = std::max<std::int64_t>(t, 0);
  const std::int64_t rowEnd = std::min<std::int64_t>(b, height);
  // Paints columns [first, last] of the box (relative to l) in row y, clipped to the bitmap.
  const auto paint = [&](std::int64_t y, std::int64_t first, std::int64_t last, Color c) {
    const std::int64_t x0 = std::max<std::int64_t>(l + first, 0);
    const std::int64_t x1 = std::min<std::int64_t>(l + last, width - 1);
    if (x0 <= x1) {
      FillRun(pixels, y * width + x0, x1 - x0 + 1, c);
    }
  };
  Span above = EllipseSpan(w, h, rowFirst - 1 - t);
  Span row = EllipseSpan(w, h, rowFirst - t);
  for (std::int64_t y = rowFirst; y < rowEnd; ++y) {
    const Span below = EllipseSpan(w, h, y + 1 - t);
    if (!row.Empty()) {
      // Pixels whose four neighbours are all inside form the interior.
      Span interior{row.First + 1, row.Last - 1};
      if (above.Empty() || below.Empty()) {
        interior = {};
      } else {
        interior.First = std::max({interior.First, above.First, below.First});
        interior.Last = std::min({interior.Last, above.Last, below.Last});
      }
      if (interior.Empty()) {
        paint(y, row.First, row.Last, PenColor);
      } else {
        paint(y, row.First, interior.First - 1, PenColor);
        paint(y, interior.First, interior.Last, BrushColor);
        paint(y, interior.Last + 1, row.Last, PenColor);
      }
    }
    above = row;
    row = below;
  }
}

std::int32_t Canvas::CharWidth(char c) {
  return font::GlyphFor(c).Advance;
}

namespace {

// The advance of a whole text, in 64 bits.
std::int64_t TextAdvance(std::string_view text) {
  std::int64_t width = 0;
  for (const char c : text) {
    width += font::GlyphFor(c).Advance;
  }
  return width;
}

}  // namespace

std::int32_t Canvas::TextWidth(std::string_view text) {
  return static_cast<std::int32_t>(
      std::min<std::int64_t>(TextAdvance(text), std::numeric_limits<std::int32_t>::max()));
}

void Canvas::TextOut(std::int32_t x, std::int32_t y, std::string_view text) {
  const std::int64_t width = target_->Width();
  const std::int64_t height = target_->Height();
  const std::int64_t rowFirst = std::max<std::int64_t>(y, 0);
  const std::int64_t rowEnd = std::min<std::int64_t>(std::int64_t{y} + TextHeight, height);
  if (rowFirst >= rowEnd || x >= width) {
    return;
  }
  Color* pixels = target_->Pixels();
  // The text cell in the brush colour.
  const std::int64_t cellEnd = x + TextAdvance(text);
  const std::int64_t cellFirst = std::max<std::int64_t>(x, 0);
  const std::int64_t cellLast = std::min<std::int64_t>(cellEnd, width) - 1;
  if (cellFirst > cellLast) {
    return;
  }
  for (std::int64_t row = rowFirst; row < rowEnd; ++row) {
    FillRun(pixels, row * width + cellFirst, cellLast - cellFirst + 1, BrushColor);
  }
  // The glyphs in the font colour, each clipped as a whole block.
  std::int64_t left = x;
  for (const char c : text) {
    const font::Glyph& glyph = font::GlyphFor(c);
    const std::int64_t columnFirst = std::max<std::int64_t>(0, -left);
    const std::int64_t columnEnd = std::min<std::int64_t>(glyph.Advance, width - left);
    for (std::int64_t r = 0; r < static_cast<std::int64_t>(glyph.Rows.size()); ++r) {
      const std::int64_t py = std::int64_t{y} + glyph.Top + r;
      if (py < rowFirst || py >= rowEnd) {
        continue;
      }
      const std::string_view ink = glyph.Rows[static_cast<std::size_t>(r)];
      const std::int64_t end = std::min<std::int64_t>(columnEnd, std::ssize(ink));
      const std::int64_t lineStart = py * width + left;
      for (std::int64_t col = columnFirst; col < end; ++col) {
        if (ink[static_cast<std::size_t>(col)] == '#') {
          pixels[lineStart + col] = FontColor;
        }
      }
    }
    left += glyph.Advance;
    if (left >= width) {
      break;
    }
  }
}

void Canvas::Draw(std::int32_t x, std::int32_t y, const Bitmap& source) {
  const std::int64_t width = target_->Width();
  const std::int64_t height = target_->Height();
  const std::int64_t sourceWidth = source.Width();
  const std::int64_t x0 = std::max<std::int64_t>(x, 0);
  const std::int64_t y0 = std::max<std::int64_t>(y, 0);
  const std::int64_t x1 = std::min<std::int64_t>(std::int64_t{x} + sourceWidth, width);
  const std::int64_t y1 = std::min<std::int64_t>(std::int64_t{y} + source.Height(), height);
  if (x0 >= x1 || y0 >= y1) {
    return;
  }
  Color* to = target_->Pixels();
  const Color* from = source.Pixels();
  const std::int64_t columns = x1 - x0;
  const std::int64_t fromFirst = (y0 - y) * sourceWidth + (x0 - x);
  if (&source == target_) {
    // Copying a bitmap onto itself at an offset: rows may overlap.
    const bool bottomUp = y > 0;
    for (std::int64_t i = 0; i < y1 - y0; ++i) {
      const std::int64_t row = bottomUp ? y1 - y0 - 1 - i : i;
      std::memmove(to + (y0 + row) * width + x0, from + fromFirst + row * sourceWidth,
                   static_cast<std::size_t>(columns) * sizeof(Color));
    }
    return;
  }
  if (columns == width && columns == sourceWidth) {
    // Whole rows on both sides: one block.
    std::memcpy(to + y0 * width, from + fromFirst,
                static_cast<std::size_t>(columns * (y1 - y0)) * sizeof(Color));
    return;
  }
  for (std::int64_t row = y0; row < y1; ++row) {
    std::memcpy(to + row * width + x0, from + fromFirst + (row - y0) * sourceWidth,
                static_cast<std::size_t>(columns) * sizeof(Color));
  }
}

}  // namespace lk
