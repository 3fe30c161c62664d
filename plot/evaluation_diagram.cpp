/*
 * Lays out the evaluation diagram as a list of shapes and paints that list into a bitmap.
 * DiagramShapes maps the scene's values to pixels and appends grid, axes, reference lines, fitted
 * curve, markers, labels and legend; DrawEvaluationDiagram paints them in this order, so later
 * shapes cover earlier ones. The fit is passed on as an exponent and sampled only when it is
 * painted. Its powers come from the logarithm and exponential written out here, which use plain
 * arithmetic with frexp and ldexp instead of the library's log and exp.
 */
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
// The range of 17 tenths makes 510 pixels across and 340 up. A changed scale, range or plot
// rectangle that no longer agrees stops the build here.
static_assert(DiagramPlotRight - DiagramPlotLeft ==
              (HighestTenths - LowestTenths) * PixelsPerUnitX / 10);
static_assert(DiagramPlotBottom - DiagramPlotTop ==
              (HighestTenths - LowestTenths) * PixelsPerUnitY / 10);

// ln 2 in two parts: the first with trailing zero bits, so that k ln2Hi is exact for small k.
constexpr double Ln2Hi = 6.93147180369123816490e-01;
constexpr double Ln2Lo = 1.90821492927058770002e-10;

// Splits x into m * 2^exponent and adds ln m to exponent * ln 2. x must be positive; the curve
// passes 0.9 to 2.6. For x = 2, frexp gives 0.5 and 2, the next step makes that 1 and 1, so ln m
// is 0 and ln 2 remains.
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
  // Smallest term first; the loop leaves s^2/3 + s^4/5 + ..., to which the leading s is added
  // afterwards.
  for (int k = 29; k >= 3; k -= 2) {
    series = (series + 1.0 / k) * s2;
  }
  const double lnM = 2.0 * (s + s * series);
  const double e = exponent;
  return e * Ln2Hi + (lnM + e * Ln2Lo);
}

double PortableExp(double t) {
  // Near these limits a double overflows or runs down to zero; returning early also keeps k small
  // enough for an int.
  if (t > 709.0) {
    return HUGE_VAL;
  }
  if (t < -745.0) {
    return 0.0;
  }
  // Takes out the nearest whole number of doublings: for t = 1, k is 1 and r about 0.307, whose
  // exponential 1.359 is doubled at the end to 2.718.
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
  // Pixel rows count downwards, so the value is subtracted: y = 1 lies 200 - 180 = 20 pixels above
  // the bottom edge.
  return DiagramPlotBottom - (y * PixelsPerUnitY - LowestTenths * PixelsPerUnitY / 10);
}

// The nearest integer, half to even, held far outside the bitmap for huge values.
std::int32_t RoundPixel(double v) {
  // Written with a negation so that NaN, for which the comparison is false, ends here too and
  // never reaches the cast.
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
  // LineTo leaves out its last pixel, so it is set by hand; a segment of length zero still gives
  // one pixel. The pen colour must be set beforehand, and the canvas must draw on this same
  // bitmap.
  canvas.MoveTo(x0, y0);
  canvas.LineTo(x1, y1);
  bitmap.SetPixel(x1, y1, canvas.PenColor);
}

// Text in the bitmap font without a background, the top-left corner of its cell at (x, y).
void DrawText(Bitmap& bitmap, std::int32_t x, std::int32_t y, std::string_view text, Color color) {
  std::int32_t left = x;
  for (const char c : text) {
    const font::Glyph& glyph = font::GlyphFor(c);
    // The rows start glyph.Top below the cell's top, and only '#' cells are painted, so whatever
    // lies beneath shows through the gaps.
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

// Whole-number arithmetic, exact for each tenth: 15 gives (15 - 9) * 300 / 10 = 180 pixels from
// the left edge, where UnroundedX puts 1.5.
std::int32_t TickX(std::int32_t tenths) {
  return DiagramPlotLeft + (tenths - LowestTenths) * PixelsPerUnitX / 10;
}
std::int32_t TickY(std::int32_t tenths) {
  return DiagramPlotBottom - (tenths - LowestTenths) * PixelsPerUnitY / 10;
}

using Shape = DiagramShape;
using ShapeKind = DiagramShape::Kind;

// Each shape is appended by one of these, out of line: the diagram is drawn once per change, and
// the browser's core stays small.
[[gnu::noinline]] Shape& AddShape(std::vector<Shape>& shapes, ShapeKind kind, std::int32_t x0,
                                  std::int32_t y0, std::int32_t x1, std::int32_t y1, Color color) {
  // The reference is good only until the next shape is appended, so callers finish the shape at
  // once.
  Shape& shape = shapes.emplace_back();
  shape.What = kind;
  shape.X0 = x0;
  shape.Y0 = y0;
  shape.X1 = x1;
  shape.Y1 = y1;
  shape.Colour = color;
  return shape;
}

void AddLine(std::vector<Shape>& shapes, std::int32_t x0, std::int32_t y0, std::int32_t x1,
             std::int32_t y1, Color color) {
  AddShape(shapes, ShapeKind::Line, x0, y0, x1, y1, color);
}

void AddDashed(std::vector<Shape>& shapes, std::int32_t x0, std::int32_t x1, std::int32_t y,
               Color color) {
  AddShape(shapes, ShapeKind::DashedRow, x0, y, x1, y, color);
}

[[gnu::noinline]] void AddText(std::vector<Shape>& shapes, std::int32_t x, std::int32_t y,
                               std::string_view text, Color color,
                               ShapeKind kind = ShapeKind::Text) {
  // A text has just one corner, so both ends get it. The shape copies the text, since a caller may
  // pass a view of a short-lived string, and keeps the bitmap font's width so that another font
  // can be stretched to it.
  Shape& shape = AddShape(shapes, kind, x, y, x, y, color);
  shape.Text = std::string(text);
  shape.Width = Canvas::TextWidth(text);
}

void AddMarker(std::vector<Shape>& shapes, PixelPoint p, bool recorded) {
  AddShape(shapes, recorded ? ShapeKind::Disc : ShapeKind::Ring, p.X, p.Y, p.X, p.Y,
           DiagramPointColor);
}

// With named columns the horizontal axis has no scale: vertical lines, ticks and labels then stand
// at the columns, while the vertical axis stays the same. The grid goes in first so that axes and
// ticks lie over it.
void AddAxesAndGrid(std::vector<Shape>& shapes, const DiagramScene& scene) {
  const bool columns = !scene.Columns.empty();
  const auto count = static_cast<std::int32_t>(scene.Columns.size());
  // Grid lines at the labelled values (or at the named columns).
  for (std::int32_t t = 10; t <= HighestTenths; t += 5) {
    if (!columns) {
      AddLine(shapes, TickX(t), DiagramPlotTop, TickX(t), DiagramPlotBottom - 1, DiagramGridColor);
    }
    AddLine(shapes, DiagramPlotLeft + 1, TickY(t), DiagramPlotRight, TickY(t), DiagramGridColor);
  }
  for (std::int32_t c = 0; c < count; ++c) {
    const std::int32_t x = DiagramColumnX(c, count);
    AddLine(shapes, x, DiagramPlotTop, x, DiagramPlotBottom - 1, DiagramGridColor);
  }
  // The axes, with a tick at every tenth and a longer one at the labelled values.
  AddLine(shapes, DiagramPlotLeft, DiagramPlotBottom, DiagramPlotRight, DiagramPlotBottom,
          DiagramAxisColor);
  AddLine(shapes, DiagramPlotLeft, DiagramPlotBottom, DiagramPlotLeft, DiagramPlotTop,
          DiagramAxisColor);
  for (std::int32_t t = LowestTenths; t <= HighestTenths; ++t) {
    // Tenths 10, 15, 20 and 25 get a long tick and a label; the ends at 9 and 26 get short ones.
    const bool major = t % 5 == 0;
    const std::int32_t length = major ? 5 : 3;
    if (!columns) {
      AddLine(shapes, TickX(t), DiagramPlotBottom + 1, TickX(t), DiagramPlotBottom + length,
              DiagramAxisColor);
    }
    AddLine(shapes, DiagramPlotLeft - length, TickY(t), DiagramPlotLeft - 1, TickY(t),
            DiagramAxisColor);
    if (major) {
      const std::string text = ScaledDecimalText(t, 1, false, scene.DecimalSeparator);
      const std::int32_t width = Canvas::TextWidth(text);
      if (!columns) {
        AddText(shapes, TickX(t) - width / 2, DiagramPlotBottom + 7, text, DiagramTextColor);
      }
      AddText(shapes, DiagramPlotLeft - 8 - width, TickY(t) - 7, text, DiagramTextColor);
    }
  }
  for (std::int32_t c = 0; c < count; ++c) {
    const std::int32_t x = DiagramColumnX(c, count);
    const std::string_view name = scene.Columns[static_cast<std::size_t>(c)];
    AddLine(shapes, x, DiagramPlotBottom + 1, x, DiagramPlotBottom + 5, DiagramAxisColor);
    AddText(shapes, x - Canvas::TextWidth(name) / 2, DiagramPlotBottom + 7, name, DiagramTextColor);
  }
  AddText(shapes, DiagramPlotLeft - 50, DiagramPlotTop - 28, scene.Texts.VerticalTitle,
          DiagramTextColor);
  AddText(shapes, DiagramPlotRight - Canvas::TextWidth(scene.Texts.HorizontalTitle),
          DiagramPlotBottom + 24, scene.Texts.HorizontalTitle, DiagramTextColor);
}

void AddReferenceLines(std::vector<Shape>& shapes, bool columns) {
  // b = 0: y = 1 across the whole width.
  AddDashed(shapes, DiagramPlotLeft + 1, DiagramPlotRight, TickY(10), DiagramNoDilationColor);
  // y = x needs a numeric horizontal axis. Both axes span 0.9 to 2.6, which is why the line below
  // runs from corner to corner.
  if (columns) {
    return;
  }
  // b = 1: y = x from corner to corner.
  AddLine(shapes, DiagramPlotLeft, DiagramPlotBottom, DiagramPlotRight, DiagramPlotTop,
          DiagramDilationColor);
}

// The value of a column: (column - left + 270) / 300, one rounding for whole columns.
double ColumnValue(double column) {
  // The inverse of UnroundedX: the left edge gives 270 / 300 = 0.9 and the right edge 780 / 300 =
  // 2.6.
  return (column - DiagramPlotLeft + LowestTenths * PixelsPerUnitX / 10) / PixelsPerUnitX;
}

// y = x^b, sampled at every column and joined, two pixels thick, held inside the axes.
void DrawFit(Canvas& canvas, Bitmap& bitmap, double exponent) {
  canvas.PenColor = DiagramFitColor;
  std::int32_t previous = 0;
  bool havePrevious = false;
  for (std::int32_t column = DiagramPlotLeft; column <= DiagramPlotRight; ++column) {
    const std::int32_t y = RoundPixel(UnroundedY(PortablePower(ColumnValue(column), exponent)));
    // A piece with both ends above the plot, or both below, is skipped; one that crosses an edge
    // is drawn with its outer end held at that edge.
    if (havePrevious && !(previous < DiagramPlotTop && y < DiagramPlotTop) &&
        !(previous > DiagramPlotBottom && y > DiagramPlotBottom)) {
      const auto held = [](std::int32_t v, std::int32_t shift) {
        // The lower limit is one row short of the axis, so the thickened curve doesn't paint over
        // it.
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
  // Ellipse leaves out the right column and bottom row, hence 4 on that side and 3 on the other.
  canvas.Ellipse(p.X - 3, p.Y - 3, p.X + 4, p.Y + 4);
}

struct LegendRow {
  std::string_view Text;
  enum class Sample { Line, Dashed, Fit, Disc, Ring } Kind;
};

void AddLegend(std::vector<Shape>& shapes, const std::vector<LegendRow>& rows) {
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
  // Margin, sample, gap, text and margin: a text 100 wide gives 142. The box goes no further than
  // the plot's right edge.
  const std::int32_t right = std::min(left + 6 + sampleWidth + 6 + textWidth + 6, DiagramPlotRight);
  const std::int32_t bottom = top + 4 + static_cast<std::int32_t>(rows.size()) * rowHeight;
  // The box is filled, so it has to come before its samples and texts.
  AddShape(shapes, ShapeKind::Box, left, top, right, bottom, DiagramGridColor);
  std::int32_t y = top + 3;
  for (const LegendRow& row : rows) {
    const std::int32_t sampleLeft = left + 6;
    const std::int32_t sampleRight = sampleLeft + sampleWidth - 1;
    const std::int32_t middle = y + 7;
    switch (row.Kind) {
      case LegendRow::Sample::Line:
        AddLine(shapes, sampleLeft, middle, sampleRight, middle, DiagramDilationColor);
        break;
      case LegendRow::Sample::Dashed:
        AddDashed(shapes, sampleLeft, sampleRight, middle, DiagramNoDilationColor);
        break;
      case LegendRow::Sample::Fit:
        AddLine(shapes, sampleLeft, middle, sampleRight, middle, DiagramFitColor);
        AddLine(shapes, sampleLeft, middle + 1, sampleRight, middle + 1, DiagramFitColor);
        break;
      case LegendRow::Sample::Disc:
      case LegendRow::Sample::Ring:
        AddMarker(shapes, {sampleLeft + sampleWidth / 2, middle},
                  row.Kind == LegendRow::Sample::Disc);
        break;
    }
    AddText(shapes, sampleLeft + sampleWidth + 6, y, row.Text, DiagramTextColor);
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

// Rounds to a multiple of 2^-32, so a difference in the far digits normally vanishes: 1 + 1e-12
// becomes 1. NaN and infinity pass unchanged, and DiagramShapes adds no curve for them.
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

std::vector<DiagramCurvePoint> DiagramFitCurve(double exponent, double step) {
  std::vector<DiagramCurvePoint> curve;
  // With a step of 0.25 there are 510 / 0.25 = 2040 steps and 2041 points, both edges included.
  // The step must be positive.
  const auto count = static_cast<std::int32_t>((DiagramPlotRight - DiagramPlotLeft) / step);
  for (std::int32_t i = 0; i <= count; ++i) {
    const double column = DiagramPlotLeft + i * step;
    // Shifts the point to the middle of the painted stroke: half a pixel across to the column's
    // centre, and 1 down because the bitmap's curve covers rows y and y + 1.
    curve.push_back({column + 0.5, UnroundedY(PortablePower(ColumnValue(column), exponent)) + 1.0});
  }
  return curve;
}

std::int32_t DiagramColumnX(std::int32_t column, std::int32_t count) {
  const std::int32_t width = DiagramPlotRight - DiagramPlotLeft;
  // The middle of one of count equal strips: with three columns in 510 pixels, 85, 255 and 425
  // from the left edge. A count of 0 is taken as 1 to avoid dividing by zero.
  return DiagramPlotLeft + (width * (2 * column + 1)) / (2 * std::max(count, 1));
}

std::vector<DiagramShape> DiagramShapes(const DiagramScene& scene) {
  std::vector<Shape> shapes;
  shapes.reserve(160 + 2 * scene.Points.size());
  const bool columns = !scene.Columns.empty();
  const auto columnCount = static_cast<std::int32_t>(scene.Columns.size());
  AddAxesAndGrid(shapes, scene);
  AddReferenceLines(shapes, columns);
  // Decides both the curve and its legend row, so the legend names no curve that was left out.
  const bool fit = scene.FitExponent.has_value() && std::isfinite(*scene.FitExponent);
  if (fit) {
    // X1 is one past the last column because the curve's last point lies at that column's centre,
    // half a pixel beyond DiagramPlotRight.
    AddShape(shapes, ShapeKind::Fit, DiagramPlotLeft, DiagramPlotTop, DiagramPlotRight + 1,
             DiagramPlotBottom, DiagramFitColor)
        .Exponent = DiagramExponent(*scene.FitExponent);
  }

  // The markers, those from files first so that the recorded ones stay on top, then the labels.
  struct Placed {
    PixelPoint Pixel;
    // Points into scene.Points, which must not change while the shapes are built.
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
      // -1 is left of the plot, so the test below drops a point whose column doesn't exist: with
      // three columns, 2 is kept, 1.5 and 3 are not.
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
        AddMarker(shapes, p.Pixel, recorded);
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
      // One pixel more on each side, the room the halo needs.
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
    // The marker reaches 3 pixels from its centre, so 7 to the side leaves a gap, and a label
    // above ends just over the marker's top row.
    const std::int32_t right = p.Pixel.X + 7;
    const std::int32_t left = p.Pixel.X - 7 - width;
    const std::int32_t below = p.Pixel.Y - 1;
    const std::int32_t above = p.Pixel.Y - height - 3;
    // The fallback when none of the tries below is free: it keeps to the preferred side and may
    // then cover another label.
    std::int32_t x = right + width > DiagramPlotRight ? left : right;
    std::int32_t y = below + height > DiagramPlotBottom ? p.Pixel.Y - height : below;
    bool found = false;
    // Each step tries right below, right above, left below and left above, and moves the lower
    // places down and the upper ones up by a text height plus one: sixteen places in all.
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
    // Recorded even for the fallback place, so later labels avoid it.
    taken.push_back(box(x, y));
    AddText(shapes, x, y, p.Point->Label, DiagramTextColor, ShapeKind::Label);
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
  // Discs need explaining only beside rings; with recorded points alone the row is left out,
  // whereas a ring row depends on nothing but rings being drawn and a text for it.
  add(anyRecorded && anyFromFile, scene.Texts.RecordedLegend, LegendRow::Sample::Disc);
  add(anyFromFile, scene.Texts.FileLegend, LegendRow::Sample::Ring);
  AddLegend(shapes, legend);
  return shapes;
}

Bitmap DrawEvaluationDiagram(const DiagramScene& scene) {
  Bitmap bitmap(DiagramWidth, DiagramHeight, DiagramBackground);
  Canvas canvas(bitmap);
  for (const Shape& shape : DiagramShapes(scene)) {
    switch (shape.What) {
      case ShapeKind::Line:
        canvas.PenColor = shape.Colour;
        Segment(canvas, bitmap, shape.X0, shape.Y0, shape.X1, shape.Y1);
        break;
      case ShapeKind::DashedRow:
        DashedRow(bitmap, shape.X0, shape.X1, shape.Y0, shape.Colour);
        break;
      case ShapeKind::Fit:
        DrawFit(canvas, bitmap, shape.Exponent);
        break;
      case ShapeKind::Disc:
      case ShapeKind::Ring:
        DrawPointMarker(canvas, {shape.X0, shape.Y0}, shape.What == ShapeKind::Disc);
        break;
      case ShapeKind::Label:
        // A halo of background one pixel wide keeps the label readable over the lines.
        for (std::int32_t dy = -1; dy <= 1; ++dy) {
          for (std::int32_t dx = -1; dx <= 1; ++dx) {
            DrawText(bitmap, shape.X0 + dx, shape.Y0 + dy, shape.Text, DiagramBackground);
          }
        }
        DrawText(bitmap, shape.X0, shape.Y0, shape.Text, shape.Colour);
        break;
      case ShapeKind::Text:
        DrawText(bitmap, shape.X0, shape.Y0, shape.Text, shape.Colour);
        break;
      case ShapeKind::Box:
        FillRect(bitmap, shape.X0, shape.Y0, shape.X1, shape.Y1, DiagramBackground);
        canvas.PenColor = shape.Colour;
        canvas.MoveTo(shape.X0, shape.Y0);
        // X1 and Y1 are excluded, so the frame runs along X1 - 1 and Y1 - 1. Each LineTo omits its
        // end pixel, which the next one starts with, and the last ends on the first, so the frame
        // closes without a gap.
        canvas.LineTo(shape.X1 - 1, shape.Y0);
        canvas.LineTo(shape.X1 - 1, shape.Y1 - 1);
        canvas.LineTo(shape.X0, shape.Y1 - 1);
        canvas.LineTo(shape.X0, shape.Y0);
        break;
    }
  }
  return bitmap;
}

}  // namespace lk
