#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "plot/evaluation_diagram.h"

namespace lk {

// The evaluation's diagram for paper: its shapes as vectors at any resolution, in the screen's
// look. The core decides every line, dash, marker and text here; an edition only hands the items
// to its toolkit (the window to its painter, the page as the SVG document below), so both print
// the same drawing.
//
// Coordinates are those of the screen's picture, DiagramWidth x DiagramHeight, where a pixel
// (x, y) is the square from x, y to x + 1, y + 1: a line through pixels runs through their
// centres.
struct DiagramVector {
  enum class Kind {
    Polyline,  // through Points, Stroke wide (square ends when SquareEnds, flat otherwise)
    Circle,    // centred on Points[0], of Radius, filled with Fill, edged in Colour
    Rect,      // from Points[0] to Points[1], filled with Fill, edged in Colour
    Text,      // Text with its baseline's left end at Points[0], in DejaVu Sans of TextSize
               // pixels, stretched across by Stretch; over a halo of Fill two pixels wide when
               // Halo
  };
  Kind What = Kind::Polyline;
  std::vector<DiagramCurvePoint> Points;
  Color Colour = Black;
  Color Fill = White;
  double Stroke = 1;
  bool SquareEnds = false;
  double Radius = 0;
  std::string Text;
  double Stretch = 1;
  bool Halo = false;
};

// The texts' size in pixels: the bitmap font's height.
inline constexpr double DiagramTextSize = 11;

// The items of the shapes, in their order. The dashed line is its dashes (six pixels drawn, four
// left), the fitted curve is cut where it leaves the axes' box, and each text is stretched to the
// width the bitmap font gives it (from DejaVu Sans's own advance widths).
std::vector<DiagramVector> DiagramVectors(std::span<const DiagramShape> shapes);

// The same drawing as an SVG document, a user unit per pixel of the screen's picture, for the
// page's printing.
std::string DiagramSvg(std::span<const DiagramShape> shapes);

// The width of a text of printable ASCII in DejaVu Sans at the given pixel size, from its advance
// widths alone (no kerning).
double OutlineTextWidth(std::string_view text, double pixelSize);

}  // namespace lk
