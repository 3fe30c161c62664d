#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <sstream>
#include <string>

#include "plot/diagram_svg.h"
#include "plot/evaluation_diagram.h"

namespace lk {
namespace {

DiagramScene Scene(double exponent) {
  DiagramScene scene;
  // A point near each corner of the axes, one from a file, one far outside (left out).
  scene.Points = {{1.478, 1.50, "SN 1995K"},
                  {2.30, 2.25, "SN 2002fw"},
                  {1.735, 1.70, "SN 2002kd", false},
                  {0.95, 2.55, "A & <B>"},
                  {4.0, 4.0, "far away"}};
  scene.FitExponent = exponent;
  scene.Texts = {"1 + z aus Spektren",
                 "1 + z aus der Lichtkurve",
                 "b = 1: Zeitdilatation",
                 "b = 0: keine Zeitdilatation",
                 "Ausgleichskurve (1 + z)^b",
                 "eigene Werte",
                 "aus Dateien"};
  return scene;
}

std::size_t Count(const std::string& text, const std::string& part) {
  std::size_t count = 0;
  for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) {
    ++count;
  }
  return count;
}

TEST(DiagramSvg, EveryShapeOnceAndEveryTextAsText) {
  const std::vector<DiagramShape> shapes = DiagramShapes(Scene(1.0));
  const std::string svg = DiagramSvg(shapes);
  EXPECT_EQ(svg.rfind("<svg xmlns=\"http://www.w3.org/2000/svg\"", 0), 0U);
  EXPECT_EQ(svg.substr(svg.size() - 7), "</svg>\n");
  std::size_t discs = 0;
  std::size_t rings = 0;
  for (const DiagramShape& shape : shapes) {
    discs += shape.What == DiagramShape::Kind::Disc ? 1 : 0;
    rings += shape.What == DiagramShape::Kind::Ring ? 1 : 0;
    if (shape.What == DiagramShape::Kind::Text) {
      EXPECT_GE(Count(svg, ">" + shape.Text + "</text>"), 1U) << shape.Text;
    }
  }
  // A label is its text over a halo, the stroke of its glyphs; the markup's characters are
  // escaped.
  EXPECT_EQ(Count(svg, "paint-order=\"stroke\">SN 1995K</text>"), 1U);
  EXPECT_EQ(Count(svg, ">A &amp; &lt;B&gt;</text>"), 1U);
  EXPECT_EQ(svg.find("far away"), std::string::npos);
  EXPECT_EQ(Count(svg, "<circle"), discs + rings);
  EXPECT_EQ(Count(svg, "fill=\"#ffffff\" stroke=\"#141414\""), rings);
}

// The fitted curve stays inside the axes' box for any b: the drawing cuts it there itself, so no
// edition needs a clip for it.
TEST(DiagramSvg, TheFittedCurveStaysInsideTheAxes) {
  for (const double exponent : {-0.5, 0.0, 0.3, 1.0, 1.7, 4.0}) {
    const std::string svg = DiagramSvg(DiagramShapes(Scene(exponent)));
    const std::size_t start = svg.find("stroke-width=\"2\"");
    ASSERT_NE(start, std::string::npos) << exponent;
    for (std::size_t at = start; at != std::string::npos;
         at = svg.find("stroke-width=\"2\"", at + 1)) {
      const std::size_t from = svg.find("points=\"", at) + 8;
      const std::string points = svg.substr(from, svg.find('"', from) - from);
      // The points as "x,y x,y …": every second number is an x.
      std::string spaced = points;
      std::replace(spaced.begin(), spaced.end(), ',', ' ');
      std::istringstream numbers(spaced);
      bool isX = true;
      for (double value = 0; numbers >> value;) {
        if (isX) {
          EXPECT_GE(value, DiagramPlotLeft) << exponent;
          EXPECT_LE(value, DiagramPlotRight + 1) << exponent;
        } else {
          EXPECT_GE(value, DiagramPlotTop) << exponent;
          EXPECT_LE(value, DiagramPlotBottom + 1) << exponent;
        }
        isX = !isX;
      }
    }
  }
}

// Texts are stretched to the bitmap font's width from the outline font's own advances.
TEST(DiagramSvg, OutlineWidthsAreDejaVuSans) {
  // DejaVu Sans: the digits 1303 units of 2048, the space 651, "W" 2025.
  EXPECT_DOUBLE_EQ(OutlineTextWidth("0", 2048), 1303);
  EXPECT_DOUBLE_EQ(OutlineTextWidth(" W", 2048), 651 + 2025);
  EXPECT_DOUBLE_EQ(OutlineTextWidth("", 11), 0);
}

}  // namespace
}  // namespace lk
