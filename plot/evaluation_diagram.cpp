#include "plot/evaluation_diagram.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <utility>

#include "plot/font.h"

namespace lk {

namespace {

// Pixels per unit of value, and the value at the left and bottom edge in tenths.
constexpr std::int32_t PixelsPerUnitX = 300;
constexpr std::int32_t PixelsPerUnitY = 200;
constexpr std::int32_t LowestTenths = 9;
constexpr std::int32_t HighestTenths = 26;
static_assert(DiagramPlotRight - DiagramPlotLeft ==
              (HighestTenths - LowestTenths) * PixelsPerUnitX / 10);
static_assert(DiagramPlotBottom - DiagramPlotTop ==
              (HighestTenths - LowestTenths) * PixelsPerUnitY / 10);

// ln 2 in two parts: the first with trailing zero bits, so that k ln2Hi is exact for small k.
constexpr double Ln2Hi = 6.93147180369123816490e-01;
constexpr double Ln2Lo = 1.90821492927058770002e-10;

double PortableLog(double x) {
  int exponent = 0;
  double m = std::frexp(x, &exponent);  // m in [0.5, 1), exact
  if (m < 0.70710678118654752440) {
    m *= 2.0;
    --exponent;
  }
  // ln m = 2 artanh s with s = (m - 1) / (m + 1), |s| < 0.172: the odd series to s^29.
  const double s = (m - 1.0) / (m + 1.0);
  const double s2 = s * s;
  double series = 0.0;
  for (int k = 29; k >= 3; k -= 2) {
    series = (series + 1.0 / k) * s2;
  }
  const double lnM = 2.0 * (s + s * series);
  const double e = exponent;
  return e * Ln2Hi + (lnM + e * Ln2Lo);
}

double PortableExp(double t) {
  if (t > 709.0) {
    return HUGE_VAL;
  }
  if (t < -745.0) {
    return 0.0;
  }
  const double k = std::floor(t / (Ln2Hi + Ln2Lo) + 0.5);
  const double r = (t - k * Ln2Hi) - k * Ln2Lo;  // |r| < 0.35
  // The Taylor series to r^20, from the small end.
  double series = 1.0;
  for (int n = 20; n >= 1; --n) {
    series = 1.0 + series * r / n;
  }
  return std::ldexp(series, static_cast<int>(k));
}

// Value to pixel along each axis, before rounding: one product and one exact difference.
double UnroundedX(double x) {
  return DiagramPlotLeft + (x * PixelsPerUnitX - LowestTenths * PixelsPerUnitX / 10);
}
double UnroundedY(double y) {
  return DiagramPlotBottom - (y * PixelsPerUnitY - LowestTenths * PixelsPerUnitY / 10);
}

// The nearest integer, half to even, held far outside the bitmap for huge values.
std::int32_t RoundPixel(double v) {
  if (!(v > -1.0e6)) {
    return -1000000;
  }
  if (v > 1.0e6) {
    return 1000000;
  }
  return static_cast<std::int32_t>(std::nearbyint(v));
}

bool InsidePlot(std::int32_t x, std::int32_t y) {
  return x >= DiagramPlotLeft && x <= DiagramPlotRight && y >= DiagramPlotTop &&
         y <= DiagramPlotBottom;
}

// A line that includes both of its ends.
void Segment(Canvas& canvas, Bitmap& bitmap, std::int32_t x0, std::int32_t y0, std::int32_t x1,
             std::int32_t y1) {
  canvas.MoveTo(x0, y0);
  canvas.LineTo(x1, y1);
  bitmap.SetPixel(x1, y1, canvas.PenColor);
}

// Text in the bitmap font without a background, the top-left corner of its cell at (x, y).
void DrawText(Bitmap& bitmap, std::int32_t x, std::int32_t y, std::string_view text, Color color) {
  std::int32_t left = x;
  for (const char c : text) {
    const font::Glyph& glyph = font::GlyphFor(c);
    for (std::size_t r = 0; r < glyph.Rows.size(); ++r) {
      const std::string_view row = glyph.Rows[r];
      for (std::size_t column = 0; column < row.size(); ++column) {
        if (row[column] == '#') {
          bitmap.SetPixel(left + static_cast<std::int32_t>(column),
                          y + glyph.Top + static_cast<std::int32_t>(r), color);
        }
      }
    }
    left += glyph.Advance;
  }
}

void FillRect(Bitmap& bitmap, std::int32_t left, std::int32_t top, std::int32_t right,
              std::int32_t bottom, Color color) {
  for (std::int32_t y = top; y < bottom; ++y) {
    for (std::int32_t x = left; x < right; ++x) {
      bitmap.SetPixel(x, y, color);
    }
  }
}

// A horizontal dashed line: six pixels drawn, four left, from x0 to x1 inclusive.
void DashedRow(Bitmap& bitmap, std::int32_t x0, std::int32_t x1, std::int32_t y, Color color) {
  for (std::int32_t x = x0; x <= x1; ++x) {
    if ((x - x0) % 10 < 6) {
      bitmap.SetPixel(x, y, color);
    }
  }
}

std::int32_t TickX(std::int32_t tenths) {
  return DiagramPlotLeft + (tenths - LowestTenths) * PixelsPerUnitX / 10;
}
std::int32_t TickY(std::int32_t tenths) {
  return DiagramPlotBottom - (tenths - LowestTenths) * PixelsPerUnitY / 10;
}

void DrawAxesAndGrid(Canvas& canvas, Bitmap& bitmap, const DiagramScene& scene) {
  const bool columns = !scene.Columns.empty();
  const auto count = static_cast<std::int32_t>(scene.Columns.size());
  // Grid lines at the labelled values (or at the named columns).
  canvas.PenColor = DiagramGridColor;
  for (std::int32_t t = 10; t <= HighestTenths; t += 5) {
    if (!columns) {
      Segment(canvas, bitmap, TickX(t), DiagramPlotTop, TickX(t), DiagramPlotBottom - 1);
    }
    Segment(canvas, bitmap, DiagramPlotLeft + 1, TickY(t), DiagramPlotRight, TickY(t));
  }
  for (std::int32_t c = 0; c < count; ++c) {
    const std::int32_t x = DiagramColumnX(c, count);
    Segment(canvas, bitmap, x, DiagramPlotTop, x, DiagramPlotBottom - 1);
  }
  // The axes, with a tick at every tenth and a longer one at the labelled values.
  canvas.PenColor = DiagramAxisColor;
  Segment(canvas, bitmap, DiagramPlotLeft, DiagramPlotBottom, DiagramPlotRight, DiagramPlotBottom);
  Segment(canvas, bitmap, DiagramPlotLeft, DiagramPlotBottom, DiagramPlotLeft, DiagramPlotTop);
  for (std::int32_t t = LowestTenths; t <= HighestTenths; ++t) {
    const bool major = t % 5 == 0;
    const std::int32_t length = major ? 5 : 3;
    if (!columns) {
      Segment(canvas, bitmap, TickX(t), DiagramPlotBottom + 1, TickX(t),
              DiagramPlotBottom + length);
    }
    Segment(canvas, bitmap, DiagramPlotLeft - length, TickY(t), DiagramPlotLeft - 1, TickY(t));
    if (major) {
      const std::string text = ScaledDecimalText(t, 1, false, scene.DecimalSeparator);
      const std::int32_t width = Canvas::TextWidth(text);
      if (!columns) {
        DrawText(bitmap, TickX(t) - width / 2, DiagramPlotBottom + 7, text, DiagramTextColor);
      }
      DrawText(bitmap, DiagramPlotLeft - 8 - width, TickY(t) - 7, text, DiagramTextColor);
    }
  }
  for (std::int32_t c = 0; c < count; ++c) {
    const std::int32_t x = DiagramColumnX(c, count);
    const std::string_view name = scene.Columns[static_cast<std::size_t>(c)];
    Segment(canvas, bitmap, x, DiagramPlotBottom + 1, x, DiagramPlotBottom + 5);
    DrawText(bitmap, x - Canvas::TextWidth(name) / 2, DiagramPlotBottom + 7, name,
             DiagramTextColor);
  }
  DrawText(bitmap, DiagramPlotLeft - 50, DiagramPlotTop - 28, scene.Texts.VerticalTitle,
           DiagramTextColor);
  DrawText(bitmap, DiagramPlotRight - Canvas::TextWidth(scene.Texts.HorizontalTitle),
           DiagramPlotBottom + 24, scene.Texts.HorizontalTitle, DiagramTextColor);
}

void DrawReferenceLines(Canvas& canvas, Bitmap& bitmap, bool columns) {
  // b = 0: y = 1 across the whole width.
  DashedRow(bitmap, DiagramPlotLeft + 1, DiagramPlotRight, TickY(10), DiagramNoDilationColor);
  if (columns) {
    return;
  }
  // b = 1: y = x from corner to corner.
  canvas.PenColor = DiagramDilationColor;
  Segment(canvas, bitmap, DiagramPlotLeft, DiagramPlotBottom, DiagramPlotRight, DiagramPlotTop);
}

// y = x^b, sampled at every column and joined, two pixels thick, held inside the axes.
void DrawFit(Canvas& canvas, Bitmap& bitmap, double b) {
  canvas.PenColor = DiagramFitColor;
  const double exponent = DiagramExponent(b);
  std::int32_t previous = 0;
  bool havePrevious = false;
  for (std::int32_t column = DiagramPlotLeft; column <= DiagramPlotRight; ++column) {
    // The value of the column: (column - left + 270) / 300, one rounding.
    const double x =
        static_cast<double>(column - DiagramPlotLeft + LowestTenths * PixelsPerUnitX / 10) /
        PixelsPerUnitX;
    const std::int32_t y = RoundPixel(UnroundedY(PortablePower(x, exponent)));
    if (havePrevious && !(previous < DiagramPlotTop && y < DiagramPlotTop) &&
        !(previous > DiagramPlotBottom && y > DiagramPlotBottom)) {
      const auto held = [](std::int32_t v, std::int32_t shift) {
        return std::clamp(v + shift, DiagramPlotTop, DiagramPlotBottom - 1);
      };
      for (const std::int32_t shift : {0, 1}) {
        Segment(canvas, bitmap, column - 1, held(previous, shift), column, held(y, shift));
      }
    }
    previous = y;
    havePrevious = true;
  }
}

// A disc (recorded) or ring (from a file) of seven pixels across, centred on the pixel.
void DrawPointMarker(Canvas& canvas, PixelPoint p, bool recorded) {
  canvas.PenColor = DiagramPointColor;
  canvas.BrushColor = recorded ? DiagramPointColor : DiagramBackground;
  canvas.Ellipse(p.X - 3, p.Y - 3, p.X + 4, p.Y + 4);
}

struct LegendRow {
  std::string_view Text;
  enum class Sample { Line, Dashed, Fit, Disc, Ring } Kind;
};

void DrawLegend(Canvas& canvas, Bitmap& bitmap, const std::vector<LegendRow>& rows) {
  if (rows.empty()) {
    return;
  }
  constexpr std::int32_t rowHeight = 16;
  constexpr std::int32_t sampleWidth = 24;
  const std::int32_t left = DiagramPlotLeft + 12;
  const std::int32_t top = DiagramPlotTop + 8;
  std::int32_t textWidth = 0;
  for (const LegendRow& row : rows) {
    textWidth = std::max(textWidth, Canvas::TextWidth(row.Text));
  }
  const std::int32_t right = std::min(left + 6 + sampleWidth + 6 + textWidth + 6, DiagramPlotRight);
  const std::int32_t bottom = top + 4 + static_cast<std::int32_t>(rows.size()) * rowHeight;
  FillRect(bitmap, left, top, right, bottom, DiagramBackground);
  canvas.PenColor = DiagramGridColor;
  canvas.MoveTo(left, top);
  canvas.LineTo(right - 1, top);
  canvas.LineTo(right - 1, bottom - 1);
  canvas.LineTo(left, bottom - 1);
  canvas.LineTo(left, top);
  std::int32_t y = top + 3;
  for (const LegendRow& row : rows) {
    const std::int32_t sampleLeft = left + 6;
    const std::int32_t middle = y + 7;
    switch (row.Kind) {
      case LegendRow::Sample::Line:
        canvas.PenColor = DiagramDilationColor;
        Segment(canvas, bitmap, sampleLeft, middle, sampleLeft + sampleWidth - 1, middle);
        break;
      case LegendRow::Sample::Dashed:
        DashedRow(bitmap, sampleLeft, sampleLeft + sampleWidth - 1, middle, DiagramNoDilationColor);
        break;
      case LegendRow::Sample::Fit:
        canvas.PenColor = DiagramFitColor;
        Segment(canvas, bitmap, sampleLeft, middle, sampleLeft + sampleWidth - 1, middle);
        Segment(canvas, bitmap, sampleLeft, middle + 1, sampleLeft + sampleWidth - 1, middle + 1);
        break;
      case LegendRow::Sample::Disc:
      case LegendRow::Sample::Ring:
        DrawPointMarker(canvas, {sampleLeft + sampleWidth / 2, middle},
                        row.Kind == LegendRow::Sample::Disc);
        break;
    }
    DrawText(bitmap, sampleLeft + sampleWidth + 6, y, row.Text, DiagramTextColor);
    y += rowHeight;
  }
}

}  // namespace

double PortablePower(double x, double b) {
  if (x == 1.0 || b == 0.0) {
    return 1.0;
  }
  return PortableExp(b * PortableLog(x));
}

double DiagramExponent(double b) {
  if (!std::isfinite(b)) {
    return b;
  }
  constexpr int bits = 32;
  return std::ldexp(std::nearbyint(std::ldexp(b, bits)), -bits);
}

PixelPoint DiagramPixel(double x, double y) {
  return {RoundPixel(UnroundedX(x)), RoundPixel(UnroundedY(y))};
}

std::int32_t DiagramColumnX(std::int32_t column, std::int32_t count) {
  const std::int32_t width = DiagramPlotRight - DiagramPlotLeft;
  return DiagramPlotLeft + (width * (2 * column + 1)) / (2 * std::max(count, 1));
}

Bitmap DrawEvaluationDiagram(const DiagramScene& scene) {
  Bitmap bitmap(DiagramWidth, DiagramHeight, DiagramBackground);
  Canvas canvas(bitmap);
  const bool columns = !scene.Columns.empty();
  const auto columnCount = static_cast<std::int32_t>(scene.Columns.size());
  DrawAxesAndGrid(canvas, bitmap, scene);
  DrawReferenceLines(canvas, bitmap, columns);
  const bool fit = scene.FitExponent.has_value() && std::isfinite(*scene.FitExponent);
  if (fit) {
    DrawFit(canvas, bitmap, *scene.FitExponent);
  }

  // The markers, those from files first so that the recorded ones stay on top, then the labels.
  struct Placed {
    PixelPoint Pixel;
    const DiagramPoint* Point;
  };
  std::vector<Placed> placed;
  placed.reserve(scene.Points.size());
  for (const DiagramPoint& point : scene.Points) {
    PixelPoint pixel = DiagramPixel(point.X, point.Y);
    if (columns) {
      // The column's number, as a whole number inside the columns.
      const bool named = std::isfinite(point.X) && point.X >= 0 && point.X < columnCount &&
                         point.X == std::floor(point.X);
      pixel.X = named ? DiagramColumnX(static_cast<std::int32_t>(point.X), columnCount) : -1;
    }
    if (std::isfinite(point.X) && std::isfinite(point.Y) && InsidePlot(pixel.X, pixel.Y)) {
      placed.push_back({pixel, &point});
    }
  }
  bool anyRecorded = false;
  bool anyFromFile = false;
  for (const bool recorded : {false, true}) {
    for (const Placed& p : placed) {
      if (p.Point->Recorded == recorded) {
        DrawPointMarker(canvas, p.Pixel, recorded);
        (recorded ? anyRecorded : anyFromFile) = true;
      }
    }
  }
  // A label stands to the right of its marker, a little lower; where that would cross the axes'
  // right or lower edge, or a label already placed, it tries above the marker, then to the left,
  // then further down in steps of a line, and keeps the first place that is free.
  struct Box {
    std::int32_t Left, Top, Right, Bottom;
    bool Overlaps(const Box& other) const {
      return Left < other.Right && other.Left < Right && Top < other.Bottom && other.Top < Bottom;
    }
  };
  std::vector<Box> taken;
  for (const Placed& p : placed) {
    if (p.Point->Label.empty()) {
      continue;
    }
    const std::int32_t width = Canvas::TextWidth(p.Point->Label);
    const std::int32_t height = Canvas::TextHeight;
    const auto box = [&](std::int32_t x, std::int32_t y) {
      return Box{x - 1, y - 1, x + width + 1, y + height + 1};
    };
    const auto fits = [&](const Box& b) {
      if (b.Left < DiagramPlotLeft || b.Right > DiagramPlotRight || b.Top < DiagramPlotTop ||
          b.Bottom > DiagramPlotBottom) {
        return false;
      }
      return std::none_of(taken.begin(), taken.end(),
                          [&](const Box& other) { return b.Overlaps(other); });
    };
    const std::int32_t right = p.Pixel.X + 7;
    const std::int32_t left = p.Pixel.X - 7 - width;
    const std::int32_t below = p.Pixel.Y - 1;
    const std::int32_t above = p.Pixel.Y - height - 3;
    std::int32_t x = right + width > DiagramPlotRight ? left : right;
    std::int32_t y = below + height > DiagramPlotBottom ? p.Pixel.Y - height : below;
    bool found = false;
    for (std::int32_t step = 0; step < 4 && !found; ++step) {
      const std::int32_t down = step * (height + 1);
      for (const auto& [cx, cy] : {std::pair{right, below + down}, std::pair{right, above - down},
                                   std::pair{left, below + down}, std::pair{left, above - down}}) {
        if (fits(box(cx, cy))) {
          x = cx;
          y = cy;
          found = true;
          break;
        }
      }
    }
    taken.push_back(box(x, y));
    // A halo of background one pixel wide keeps the label readable over the lines.
    for (std::int32_t dy = -1; dy <= 1; ++dy) {
      for (std::int32_t dx = -1; dx <= 1; ++dx) {
        DrawText(bitmap, x + dx, y + dy, p.Point->Label, DiagramBackground);
      }
    }
    DrawText(bitmap, x, y, p.Point->Label, DiagramTextColor);
  }

  std::vector<LegendRow> legend;
  const auto add = [&](bool shown, std::string_view text, LegendRow::Sample kind) {
    if (shown && !text.empty()) {
      legend.push_back({text, kind});
    }
  };
  add(!columns, scene.Texts.DilationLegend, LegendRow::Sample::Line);
  add(true, scene.Texts.NoDilationLegend, LegendRow::Sample::Dashed);
  add(fit, scene.Texts.FitLegend, LegendRow::Sample::Fit);
  add(anyRecorded && anyFromFile, scene.Texts.RecordedLegend, LegendRow::Sample::Disc);
  add(anyFromFile, scene.Texts.FileLegend, LegendRow::Sample::Ring);
  DrawLegend(canvas, bitmap, legend);
  return bitmap;
}

}  // namespace lk
