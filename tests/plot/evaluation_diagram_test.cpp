/*
 * Probes the picture painted by DrawEvaluationDiagram pixel by pixel, without stored images. A
 * test fills a DiagramScene, draws it, asks DiagramPixel where a value should land and looks for
 * the expected colour there. The effect of a single setting is isolated by drawing two scenes and
 * comparing them with Differences. DiagramPixel itself is checked against fixed numbers, since
 * other tests take their expected places from it. The tests share constants and helpers but no
 * changing state, so their order does not matter.
 */
#include "plot/evaluation_diagram.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "plot/font.h"

namespace lk {
namespace {

// With half-open bounds the width is Right - Left: {x0, row, x0 + 10, row + 1} holds exactly ten
// pixels of one row.
struct Box {
  std::int32_t Left, Top, Right, Bottom;  // right and bottom excluded
  bool Contains(std::int32_t x, std::int32_t y) const {
    return x >= Left && x < Right && y >= Top && y < Bottom;
  }
};

// The pixels in which two pictures differ.
std::vector<PixelPoint> Differences(const Bitmap& a, const Bitmap& b) {
  // The size of a alone bounds the scan, so both pictures must have the same size. Equal pictures
  // give an empty list.
  std::vector<PixelPoint> differences;
  for (std::int32_t y = 0; y < a.Height(); ++y) {
    for (std::int32_t x = 0; x < a.Width(); ++x) {
      if (a.Pixel(x, y) != b.Pixel(x, y)) {
        differences.push_back({x, y});
      }
    }
  }
  return differences;
}

std::int64_t CountColor(const Bitmap& bitmap, Color color, Box box) {
  std::int64_t count = 0;
  // Clamping to the bitmap lets a box hang over an edge; a box that lies wholly outside counts as
  // 0.
  for (std::int32_t y = std::max(box.Top, 0); y < std::min(box.Bottom, bitmap.Height()); ++y) {
    for (std::int32_t x = std::max(box.Left, 0); x < std::min(box.Right, bitmap.Width()); ++x) {
      count += bitmap.Pixel(x, y) == color ? 1 : 0;
    }
  }
  return count;
}

const Box Whole{0, 0, DiagramWidth, DiagramHeight};
// The + 1 is needed because DiagramPlotRight and DiagramPlotBottom are themselves pixels of the
// plot, while a Box excludes its right and bottom bounds.
const Box Plot{DiagramPlotLeft, DiagramPlotTop, DiagramPlotRight + 1, DiagramPlotBottom + 1};

const DiagramTexts FullTexts{"1 + z aus Spektren",
                             "Streckfaktor 1 + z aus der Lichtkurve",
                             "b = 1: Zeitdilatation",
                             "b = 0: keine Zeitdilatation",
                             "Ausgleichskurve (1 + z)^b",
                             "eigene Werte",
                             "aus Dateien"};

TEST(EvaluationDiagram, PortablePowerAgreesWithTheLibrary) {
  for (const double x : {0.9, 1.0, 1.003, 1.478, 1.735, 1.84, 1.97, 2.3, 2.6, 1e-3, 1e3}) {
    for (const double b : {-2.0, -0.3, 0.0, 0.5, 1.0, 1.003, 2.0, 3.7}) {
      const double expected = std::pow(x, b);
      // The tolerance is relative, about eight steps of double precision. For 1000^3.7, roughly
      // 1.26e11, it allows about 2.3e-4; a fixed tolerance would be too strict there or too loose
      // for small results.
      EXPECT_NEAR(PortablePower(x, b), expected, 8 * std::abs(expected) * 2.3e-16) << x << "^" << b;
    }
  }
  EXPECT_EQ(PortablePower(1.0, 5.0), 1.0);
  EXPECT_EQ(PortablePower(2.0, 0.0), 1.0);
}

TEST(EvaluationDiagram, ExponentIsHeldToAGrid) {
  // 1.0 + 1e-15 is a double different from 1.0, so equality shows that the value was moved to the
  // grid. The last check bounds that movement: 1.003 may shift by 1e-9 at most.
  EXPECT_EQ(DiagramExponent(1.0 + 1e-15), 1.0);
  EXPECT_EQ(DiagramExponent(1.0 - 1e-15), 1.0);
  EXPECT_EQ(DiagramExponent(0.75), 0.75);
  EXPECT_NEAR(DiagramExponent(1.003), 1.003, 1e-9);
}

TEST(EvaluationDiagram, ValuesMapOntoTheAxes) {
  struct Case {
    double X, Y;
    PixelPoint Pixel;
  };
  // The expected offsets follow from 300 pixels per unit across and 200 per unit up, counted from
  // 0.9. For 2.3 that is (2.3 - 0.9) * 300 = 420, for 1.0 upwards (1.0 - 0.9) * 200 = 20.
  const Case cases[] = {
      {0.9, 0.9, {DiagramPlotLeft, DiagramPlotBottom}},
      {2.6, 2.6, {DiagramPlotRight, DiagramPlotTop}},
      {1.0, 1.0, {DiagramPlotLeft + 30, DiagramPlotBottom - 20}},
      {2.5, 2.5, {DiagramPlotLeft + 480, DiagramPlotBottom - 320}},
      {1.478, 1.48, {DiagramPlotLeft + 173, DiagramPlotBottom - 116}},  // 173.4, 116
      {2.3, 1.0, {DiagramPlotLeft + 420, DiagramPlotBottom - 20}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(DiagramPixel(c.X, c.Y), c.Pixel) << c.X << ", " << c.Y;
  }
}

TEST(EvaluationDiagram, TheLinesOfTimeDilationAndOfNone) {
  const Bitmap picture = DrawEvaluationDiagram({});
  // b = 1 through the points where 1 + z is the same on both axes.
  for (const double v : {1.0, 1.5, 2.0, 2.5}) {
    // At v = 1.0 the two lines meet, and this check wants the colour of b = 1 on top.
    const PixelPoint p = DiagramPixel(v, v);
    EXPECT_EQ(picture.Pixel(p.X, p.Y), DiagramDilationColor) << v;
  }
  // b = 0 along y = 1: dashes in every ten pixels, and no other colour in the row.
  const std::int32_t row = DiagramPixel(1.0, 1.0).Y;
  for (std::int32_t x0 = DiagramPlotLeft + 1; x0 + 10 <= DiagramPlotRight; x0 += 10) {
    EXPECT_GE(CountColor(picture, DiagramNoDilationColor, {x0, row, x0 + 10, row + 1}), 5) << x0;
  }
  // The two lines are all that the empty scene draws inside the axes besides the grid.
  for (std::int32_t y = DiagramPlotTop; y < DiagramPlotBottom; ++y) {
    for (std::int32_t x = DiagramPlotLeft + 1; x <= DiagramPlotRight; ++x) {
      const Color c = picture.Pixel(x, y);
      // The loops leave out the left column and the bottom row, where the axes lie. ASSERT ends
      // the test at the first wrong pixel instead of reporting thousands.
      ASSERT_TRUE(c == DiagramBackground || c == DiagramGridColor || c == DiagramDilationColor ||
                  c == DiagramNoDilationColor)
          << x << ", " << y;
    }
  }
  EXPECT_EQ(CountColor(picture, DiagramFitColor, Whole), 0);
  EXPECT_EQ(CountColor(picture, DiagramPointColor, Whole), 0);
}

TEST(EvaluationDiagram, TheFittedCurveFollowsXToTheB) {
  for (const double b : {0.5, 1.003, 1.5, 2.0}) {
    DiagramScene scene;
    scene.FitExponent = b;
    const Bitmap picture = DrawEvaluationDiagram(scene);
    for (const double x : {1.0, 1.2, 1.478, 1.6, 1.84, 2.0, 2.3}) {
      const double y = std::pow(x, b);
      // Values near or above the upper end of 2.6 are skipped, because the curve leaves the plot
      // there. With b = 2, x = 1.6 gives 2.56 and is skipped, while 1.478 gives 2.18 and is
      // checked.
      if (y > 2.55) {
        continue;
      }
      const PixelPoint p = DiagramPixel(x, y);
      // Within a pixel of the exact place, in the column of x.
      EXPECT_GT(CountColor(picture, DiagramFitColor, {p.X, p.Y - 1, p.X + 1, p.Y + 2}), 0)
          << "b = " << b << ", x = " << x;
    }
  }
}

TEST(EvaluationDiagram, TheFittedCurveStaysInsideTheAxes) {
  // These exponents drive the curve out of the range of 0.9 to 2.6 at the top or the bottom,
  // except 0, which stays at 1. With b = 40 it is inside only for x from about 0.997 to 1.024,
  // some eight columns, and must still leave a trace.
  for (const double b : {-3.0, 0.0, 4.0, 40.0}) {
    DiagramScene scene;
    scene.FitExponent = b;
    const Bitmap picture = DrawEvaluationDiagram(scene);
    const std::int64_t all = CountColor(picture, DiagramFitColor, Whole);
    EXPECT_GT(all, 0) << b;
    // Equal counts for the plot and the whole picture mean that no pixel of the curve lies
    // outside.
    EXPECT_EQ(CountColor(picture, DiagramFitColor, Plot), all) << b;
  }
}

TEST(EvaluationDiagram, MarkersStandAtTheirPixels) {
  DiagramScene scene;
  // The last field selects the marker: true gives the filled disc, false the ring. Empty labels
  // keep text out of the pixel checks.
  scene.Points = {{1.478, 1.48, "", true}, {1.97, 2.2, "", false}};
  const Bitmap picture = DrawEvaluationDiagram(scene);
  const PixelPoint disc = DiagramPixel(1.478, 1.48);
  const PixelPoint ring = DiagramPixel(1.97, 2.2);
  // A disc of seven pixels across, centred on its pixel.
  EXPECT_EQ(picture.Pixel(disc.X, disc.Y), DiagramPointColor);
  for (const std::int32_t d : {-3, 3}) {
    EXPECT_EQ(picture.Pixel(disc.X + d, disc.Y), DiagramPointColor);
    EXPECT_EQ(picture.Pixel(disc.X, disc.Y + d), DiagramPointColor);
  }
  for (const std::int32_t d : {-4, 4}) {
    EXPECT_NE(picture.Pixel(disc.X + d, disc.Y), DiagramPointColor);
    EXPECT_NE(picture.Pixel(disc.X, disc.Y + d), DiagramPointColor);
  }
  // The wider box of 21 by 21 pixels finds no more ink than the 7 by 7 box, so nothing sticks out
  // diagonally either. The ring is about 148 columns away and does not disturb the count.
  EXPECT_EQ(
      CountColor(picture, DiagramPointColor, {disc.X - 3, disc.Y - 3, disc.X + 4, disc.Y + 4}),
      CountColor(picture, DiagramPointColor, {disc.X - 10, disc.Y - 10, disc.X + 11, disc.Y + 11}));
  // A ring: the same outline with the inside left open.
  EXPECT_EQ(picture.Pixel(ring.X - 3, ring.Y), DiagramPointColor);
  EXPECT_EQ(picture.Pixel(ring.X + 3, ring.Y), DiagramPointColor);
  // This needs a place off the grid and off both lines. The b = 1 line passes 214 rows above the
  // bottom at x = 1.97, the ring sits at 260.
  EXPECT_EQ(picture.Pixel(ring.X, ring.Y), DiagramBackground);
}

TEST(EvaluationDiagram, LabelsStandToTheRightOfTheirMarkers) {
  DiagramScene unlabelled;
  unlabelled.Points = {{1.478, 1.48, "", true}, {2.3, 2.4, "", false}};
  DiagramScene labelled = unlabelled;
  labelled.Points[0].Label = "SN 1995K";
  labelled.Points[1].Label = "SN 2002fw";
  // The two scenes differ in nothing but the labels, so every differing pixel belongs to a label.
  const auto differences =
      Differences(DrawEvaluationDiagram(unlabelled), DrawEvaluationDiagram(labelled));
  ASSERT_FALSE(differences.empty());
  std::vector<Box> boxes;
  for (const DiagramPoint& point : labelled.Points) {
    // The cell starts at (p.X + 7, p.Y - 1). The halo adds a pixel on each side, which makes the
    // box TextWidth + 2 wide and TextHeight + 2 high.
    const PixelPoint p = DiagramPixel(point.X, point.Y);
    // The text cell and its halo of one pixel.
    const Box box{p.X + 6, p.Y - 2, p.X + 8 + Canvas::TextWidth(point.Label),
                  p.Y + Canvas::TextHeight};
    std::int64_t inside = 0;
    for (const PixelPoint& d : differences) {
      inside += box.Contains(d.X, d.Y) ? 1 : 0;
    }
    // Checked per label, so that one label cannot make up for a missing other one.
    EXPECT_GT(inside, 20) << point.Label;
    boxes.push_back(box);
  }
  for (const PixelPoint& d : differences) {
    EXPECT_TRUE(boxes[0].Contains(d.X, d.Y) || boxes[1].Contains(d.X, d.Y)) << d.X << ", " << d.Y;
  }
  // The ink of the first label begins where its cell's top-left corner (7 pixels right of the
  // marker's centre, one row above it) puts the ink of its 'S'.
  const font::Glyph& s = font::GlyphFor('S');
  std::int32_t inkColumn = 100;
  for (const std::string_view row : s.Rows) {
    // A row without ink yields npos and must not enter the minimum.
    const std::size_t at = row.find('#');
    if (at != std::string_view::npos) {
      inkColumn = std::min(inkColumn, static_cast<std::int32_t>(at));
    }
  }
  const Bitmap picture = DrawEvaluationDiagram(labelled);
  const PixelPoint p = DiagramPixel(labelled.Points[0].X, labelled.Points[0].Y);
  std::int32_t left = DiagramWidth;
  std::int32_t top = DiagramHeight;
  for (std::int32_t y = boxes[0].Top; y < boxes[0].Bottom; ++y) {
    for (std::int32_t x = boxes[0].Left; x < boxes[0].Right; ++x) {
      // Text colour alone counts as ink; the halo around it would shift the corner by a pixel.
      if (picture.Pixel(x, y) == DiagramTextColor) {
        left = std::min(left, x);
        top = std::min(top, y);
      }
    }
  }
  EXPECT_EQ(left, p.X + 7 + inkColumn);
  // The top is measured over the whole label, so it matches the 'S' only as long as no other
  // character of "SN 1995K" reaches higher.
  EXPECT_EQ(top, p.Y - 1 + s.Top);
}

TEST(EvaluationDiagram, PointsOutsideTheRangeAreLeftOut) {
  const Bitmap empty = DrawEvaluationDiagram({});
  // One point too far right, one too low, one NaN and one infinite. NaN deserves its own case
  // because it compares false with both limits, so a test for "below or above" would let it pass.
  for (const DiagramPoint point :
       {DiagramPoint{3.0, 1.5, "SN x", true}, DiagramPoint{1.5, 0.5, "SN x", true},
        DiagramPoint{std::nan(""), 1.5, "SN x", true},
        DiagramPoint{1.5, HUGE_VAL, "SN x", false}}) {
    DiagramScene scene;
    scene.Points = {point};
    EXPECT_EQ(DrawEvaluationDiagram(scene), empty) << point.X << ", " << point.Y;
  }
}

TEST(EvaluationDiagram, TicksAreNumberedWithTheDecimalSeparator) {
  // This scene keeps the default separator. If that were "." too, the two pictures would be equal
  // and the ASSERT below would fail.
  DiagramScene comma;
  DiagramScene point;
  point.DecimalSeparator = ".";
  const auto differences = Differences(DrawEvaluationDiagram(comma), DrawEvaluationDiagram(point));
  ASSERT_FALSE(differences.empty());
  // Only under the horizontal axis and left of the vertical one.
  for (const PixelPoint& d : differences) {
    EXPECT_TRUE(d.Y > DiagramPlotBottom || d.X < DiagramPlotLeft) << d.X << ", " << d.Y;
  }
  // Four numbers on each axis, at 1,0, 1,5, 2,0 and 2,5.
  const Bitmap picture = DrawEvaluationDiagram(comma);
  for (const double v : {1.0, 1.5, 2.0, 2.5}) {
    const PixelPoint p = DiagramPixel(v, v);
    EXPECT_GT(CountColor(picture, DiagramTextColor,
                         {p.X - 10, DiagramPlotBottom + 7, p.X + 10, DiagramPlotBottom + 20}),
              10)
        << v;
    EXPECT_GT(CountColor(picture, DiagramTextColor,
                         {DiagramPlotLeft - 30, p.Y - 7, DiagramPlotLeft - 7, p.Y + 6}),
              10)
        << v;
  }
}

TEST(EvaluationDiagram, LegendRowsFollowWhatIsDrawn) {
  // The legend's frame grows by one row for every row shown.
  const auto legendRows = [](const DiagramScene& scene) {
    const Bitmap picture = DrawEvaluationDiagram(scene);
    const std::int32_t x = DiagramPlotLeft + 12;
    std::int32_t y = DiagramPlotTop + 9;
    // Walks down the left side of the frame for as long as its colour lasts.
    while (y < DiagramPlotBottom && picture.Pixel(x, y) == DiagramGridColor) {
      ++y;
    }
    // The frame starts 8 pixels below the plot's top and takes 4 pixels plus 16 per row. Without a
    // frame y stays at 9 below the top, and (9 - 12) / 16 truncates to 0; a run ending 44 below
    // gives (44 - 12) / 16 = 2.
    return (y - DiagramPlotTop - 8 - 4) / 16;
  };
  DiagramScene scene;
  EXPECT_EQ(legendRows(scene), 0);
  scene.Texts = FullTexts;
  EXPECT_EQ(legendRows(scene), 2);
  scene.FitExponent = 1.0;
  EXPECT_EQ(legendRows(scene), 3);
  // Points of one kind add no row. Once the other kind joins them, both kinds get theirs, and 3
  // becomes 5.
  scene.Points = {{1.478, 1.48, "SN 1995K", true}};
  EXPECT_EQ(legendRows(scene), 3);
  scene.Points.push_back({1.478, 1.5, "", false});
  EXPECT_EQ(legendRows(scene), 5);
  // An empty text removes its row although such points are still drawn.
  scene.Texts.RecordedLegend = {};
  EXPECT_EQ(legendRows(scene), 4);
}

// A full scene keeps a margin of background all round: nothing of it is cut off at the edges.
TEST(EvaluationDiagram, AFullSceneFitsTheBitmap) {
  DiagramScene scene;
  scene.Texts = FullTexts;
  scene.FitExponent = 1.0;
  // 28 points, corners of the range included. Those at x = 2.6 push their labels beyond the plot's
  // right side, the hardest case for the margin.
  for (const double x : {0.9, 1.478, 1.735, 1.84, 1.97, 2.3, 2.6}) {
    for (const double y : {0.9, 1.0, 2.5, 2.6}) {
      scene.Points.push_back({x, y, "SN 2003eq", y < 2.0});
    }
  }
  const Bitmap picture = DrawEvaluationDiagram(scene);
  ASSERT_EQ(picture.Width(), DiagramWidth);
  ASSERT_EQ(picture.Height(), DiagramHeight);
  constexpr std::int32_t margin = 3;
  const std::int64_t background = CountColor(picture, DiagramBackground, Whole);
  const std::int64_t inner = CountColor(
      picture, DiagramBackground, {margin, margin, DiagramWidth - margin, DiagramHeight - margin});
  // The number of pixels in a frame 3 wide. It equals background - inner only if the whole frame
  // is background; a 10 by 10 picture would have 100 - 16 = 84 of them.
  const std::int64_t border =
      std::int64_t{DiagramWidth} * DiagramHeight -
      std::int64_t{DiagramWidth - 2 * margin} * (DiagramHeight - 2 * margin);
  EXPECT_EQ(background - inner, border);
  // The same scene gives the same pixels every time.
  EXPECT_EQ(DrawEvaluationDiagram(scene), picture);
}

}  // namespace
}  // namespace lk
