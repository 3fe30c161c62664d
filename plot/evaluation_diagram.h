#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "plot/canvas.h"
#include "plot/geometry.h"

namespace lk {

// The diagram of the evaluation: the stretch factor 1 + z read from the light curves against
// 1 + z from the spectra, with the line of time dilation (b = 1, y = x), the line of no time
// dilation (b = 0, y = 1) and the fitted curve y = x^b.
//
// Its pixels depend on nothing but the scene: the drawing uses the plain raster canvas and the
// bitmap font without smoothing, and every coordinate is formed in double arithmetic of the
// four basic operations (own logarithm and exponential for the curve), so every platform and the
// browser's WebAssembly draw the same picture.
inline constexpr std::int32_t DiagramWidth = 600;
inline constexpr std::int32_t DiagramHeight = 420;

// Both axes show the values from 0.9 to 2.6: 1 + z from 1 (z = 0) to 2.5 (the largest stretch)
// and a margin, so that the line y = 1 and the point where all lines meet stand clear of the axes.
// The area inside the axes, in pixels: value 0.9 at the left and bottom edge, 2.6 at the right and
// top edge.
inline constexpr std::int32_t DiagramPlotLeft = 60;
inline constexpr std::int32_t DiagramPlotRight = 570;  // 300 pixels per unit
inline constexpr std::int32_t DiagramPlotTop = 40;
inline constexpr std::int32_t DiagramPlotBottom = 380;  // 200 pixels per unit

inline constexpr Color DiagramBackground = White;
inline constexpr Color DiagramAxisColor = Black;
inline constexpr Color DiagramGridColor = MakeColor(221, 221, 221);
inline constexpr Color DiagramDilationColor = MakeColor(0, 90, 200);       // b = 1
inline constexpr Color DiagramNoDilationColor = MakeColor(120, 120, 120);  // b = 0, dashed
inline constexpr Color DiagramFitColor = MakeColor(215, 95, 0);
inline constexpr Color DiagramPointColor = MakeColor(20, 20, 20);
inline constexpr Color DiagramTextColor = Black;

// One point: X = 1 + z from the spectra, Y = 1 + z from the light curve. A recorded point is a
// filled disc, one from a file a ring. The label, if any, stands to the lower right of the marker
// (to the left or above it near the right or lower edge of the axes).
// Points outside the axes' range are left out.
struct DiagramPoint {
  double X;
  double Y;
  std::string_view Label;
  bool Recorded = true;
};

// The texts, in the language of the edition (printable ASCII: the bitmap font has no other
// characters). An empty legend text leaves its legend row out.
struct DiagramTexts {
  std::string_view HorizontalTitle;   // under the horizontal axis, e.g. "1 + z aus Spektren"
  std::string_view VerticalTitle;     // over the vertical axis, e.g. "1 + z aus der Lichtkurve"
  std::string_view DilationLegend;    // e.g. "b = 1: Zeitdilatation"
  std::string_view NoDilationLegend;  // e.g. "b = 0: keine Zeitdilatation"
  std::string_view FitLegend;       // shown with the fitted curve, e.g. "Ausgleichskurve (1 + z)^b"
  std::string_view RecordedLegend;  // shown beside FileLegend, e.g. "eigene Werte"
  std::string_view FileLegend;      // shown when a point from a file is drawn, e.g. "aus Dateien"
};

struct DiagramScene {
  std::vector<DiagramPoint> Points;
  std::optional<double> FitExponent;  // b of the fit, if there is one
  DiagramTexts Texts;
  std::string DecimalSeparator = ",";
  // When not empty, the horizontal axis names these columns instead of values of 1 + z: a point's
  // X is the number of its column from 0, the columns stand evenly spread over the axis with their
  // names under it, and the line of time dilation (y = x) is left out, as it means nothing there.
  // The names must outlive the scene.
  std::span<const std::string_view> Columns;
};

// The pixel of a value pair, unclipped (the axes' range maps onto the area above).
PixelPoint DiagramPixel(double x, double y);
// The column of a diagram with `count` named columns: the pixel column of the one with the given
// number from 0.
std::int32_t DiagramColumnX(std::int32_t column, std::int32_t count);

// The diagram as what it is drawn of, in its pixel coordinates and in the order of drawing (a
// later shape lies over an earlier one), so that a printer or a larger canvas can draw the same
// diagram at its own resolution. Coordinates name pixels: (x, y) is the pixel whose top-left
// corner lies at x, y.
struct DiagramShape {
  enum class Kind {
    Line,       // from (X0, Y0) to (X1, Y1), both ends included, one pixel wide
    DashedRow,  // a horizontal line in row Y0 from X0 to X1, dashed: six pixels drawn, four left
    Fit,        // the curve y = x^Exponent, two pixels thick (rows y and y + 1), held inside
                // the axes: a finer drawing clips it to the box X0, Y0 to X1, Y1
    Disc,       // a filled marker seven pixels across, centred on the pixel (X0, Y0)
    Ring,       // the same marker hollow, filled with the background
    Text,       // Text, the top-left corner of its cell at (X0, Y0), Width pixels wide
    Label,      // the same over a halo of the background one pixel wide
    Box,        // the pixels X0..X1 - 1, Y0..Y1 - 1 filled with the background, edged in Colour
  };
  Kind What = Kind::Line;
  std::int32_t X0 = 0;
  std::int32_t Y0 = 0;
  std::int32_t X1 = 0;
  std::int32_t Y1 = 0;
  Color Colour = Black;
  std::string Text;
  std::int32_t Width = 0;  // of a text in the bitmap font
  double Exponent = 0;     // of the curve, as DiagramExponent gives it
};
std::vector<DiagramShape> DiagramShapes(const DiagramScene& scene);

// The diagram as a bitmap of DiagramWidth x DiagramHeight: its shapes drawn pixel by pixel.
Bitmap DrawEvaluationDiagram(const DiagramScene& scene);

// The curve y = x^exponent of a Fit shape for drawing at a finer resolution: points every `step`
// pixels across the axes, as diagram coordinates of the middle of its two pixel rows (a pixel
// (x, y) is the square from x, y to x + 1, y + 1). The drawing clips it to the axes.
struct DiagramCurvePoint {
  double X;
  double Y;
};
std::vector<DiagramCurvePoint> DiagramFitCurve(double exponent, double step);

// The exponent as the diagram draws the curve with it: rounded to a multiple of 2^-32, so that a
// last-bit difference in how b was computed does not move a pixel.
double DiagramExponent(double b);

// x^b for the curve, from the four basic operations alone: the same double on every platform,
// within a few units in the last place of the exact value. x must be positive and finite.
double PortablePower(double x, double b);

}  // namespace lk
