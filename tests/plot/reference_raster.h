#pragma once

// A plain, slow rasteriser written straight from the drawing rules, to check the canvas and the
// redraw against: it tests every candidate pixel on its own and knows nothing of spans or clipping
// arithmetic.

#include <cstdint>
#include <cstdlib>

#include "plot/canvas.h"

namespace lk::reference {

__extension__ typedef __int128 Wide;

inline Wide CeilDiv(Wide a, Wide b) {  // b > 0
  const Wide q = a / b;
  return (a % b != 0 && a > 0) ? q + 1 : q;
}

// The line from (x0, y0) to (x1, y1) without its end pixel: one pixel per major step k in
// [0, n), the minor coordinate the exact value k * delta / n rounded to nearest, halfway values to
// the smaller integer: ceil(k * delta / n - 1/2). Only steps on the bitmap are tried.
inline void Line(Bitmap& b, std::int32_t x0, std::int32_t y0, std::int32_t x1, std::int32_t y1,
                 Color c) {
  const std::int64_t dx = std::int64_t{x1} - x0;
  const std::int64_t dy = std::int64_t{y1} - y0;
  const bool xMajor = std::abs(dx) >= std::abs(dy);
  const std::int64_t n = xMajor ? std::abs(dx) : std::abs(dy);
  const std::int64_t majorDir = (xMajor ? dx : dy) < 0 ? -1 : 1;
  const std::int64_t minorDelta = xMajor ? dy : dx;
  const std::int64_t majorStart = xMajor ? x0 : y0;
  const std::int64_t limit = xMajor ? b.Width() : b.Height();
  for (std::int64_t m = 0; m < limit; ++m) {
    const std::int64_t k = (m - majorStart) * majorDir;
    if (k < 0 || k >= n) {
      continue;
    }
    const std::int64_t minor = (xMajor ? y0 : x0) + static_cast<std::int64_t>(CeilDiv(
                                                        Wide{2} * k * minorDelta - n, Wide{2} * n));
    const std::int64_t x = xMajor ? m : minor;
    const std::int64_t y = xMajor ? minor : m;
    if (x >= 0 && y >= 0 && x < b.Width() && y < b.Height()) {
      b.SetPixel(static_cast<std::int32_t>(x), static_cast<std::int32_t>(y), c);
    }
  }
}

// The ellipse in the box of w x h pixels from (left, top): pixel (i, j) belongs to it when its
// centre lies inside the inscribed ellipse; those with a 4-neighbour outside form the outline.
inline void Ellipse(Bitmap& b, std::int32_t left, std::int32_t top, std::int32_t w, std::int32_t h,
                    Color pen, Color brush) {
  const auto inside = [&](std::int64_t i, std::int64_t j) {
    if (i < 0 || j < 0 || i >= w || j >= h) {
      return false;
    }
    const std::int64_t u = 2 * i + 1 - w, v = 2 * j + 1 - h;
    return u * u * h * h + v * v * w * w <= std::int64_t{w} * w * h * h;
  };
  for (std::int32_t j = 0; j < h; ++j) {
    for (std::int32_t i = 0; i < w; ++i) {
      if (inside(i, j)) {
        const bool edge =
            !inside(i - 1, j) || !inside(i + 1, j) || !inside(i, j - 1) || !inside(i, j + 1);
        b.SetPixel(left + i, top + j, edge ? pen : brush);
      }
    }
  }
}

}  // namespace lk::reference
