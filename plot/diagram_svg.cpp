/*
 * Turns the evaluation diagram's shapes into vector items and those into SVG text. DiagramVectors
 * passes the shapes in order to AddShape, which moves pixel numbers to pixel centres or edges and
 * breaks dashes and the fitted curve into separate polylines. DiagramSvg writes the background and
 * then appends one element per item through Svg. Order is depth here: a later item covers an
 * earlier one, so the order must survive both steps.
 */
#include "plot/diagram_svg.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <vector>

#include "plot/font.h"
#include "plot/outline_advances.h"
#include "texts/xml_text.h"

namespace lk {

namespace {

// The parts joined, in order (one allocation, and none of the temporaries that operator+ makes).
std::string Cat(std::initializer_list<std::string_view> parts) {
  std::size_t size = 0;
  for (const std::string_view part : parts) {
    size += part.size();
  }
  // The views may point into temporaries, such as the results of Number, which live until the
  // calling expression ends; copying the text here lets the result outlast them.
  std::string joined;
  joined.reserve(size);
  for (const std::string_view part : parts) {
    joined += part;
  }
  return joined;
}

// The page has DejaVu Sans built in as LK Sans.
constexpr std::string_view TextFont = "LK Sans, DejaVu Sans, sans-serif";

// A coordinate to thousandths, written without the C library's formatting (which would double
// the size of the page's core).
std::string Number(double value) {
  // The limits keep the product below far inside 64 bits. Adding 0.5 before floor rounds to the
  // nearest thousandth: 12.3456 gives 12346 and so 12.346, while -0.0004 gives 0 and no minus
  // sign.
  const double held = value < -1.0e6 ? -1.0e6 : value > 1.0e6 ? 1.0e6 : value;
  const auto thousandths = static_cast<std::int64_t>(std::floor(held * 1000.0 + 0.5));
  const std::int64_t magnitude = thousandths < 0 ? -thousandths : thousandths;
  std::string text = thousandths < 0 ? "-" : "";
  text += std::to_string(magnitude / 1000);
  std::int64_t fraction = magnitude % 1000;
  if (fraction != 0) {
    std::string digits = std::to_string(fraction);
    // Zeros lost in front are put back before those at the end go: a fraction of 50 becomes 050
    // and then 05. The loop stops because the fraction isn't zero.
    digits.insert(0, 3 - digits.size(), '0');
    while (digits.back() == '0') {
      digits.pop_back();
    }
    text += '.';
    text += digits;
  }
  return text;
}

std::string Colour(Color c) {
  constexpr std::string_view Digits = "0123456789abcdef";
  std::string text = "#";
  for (const std::uint8_t part : {Red(c), Green(c), Blue(c)}) {
    text += Digits[part >> 4];
    text += Digits[part & 15];
  }
  return text;
}

struct Point {
  double X;
  double Y;
};

// The part of the segment from a to b inside the box, if any (Liang and Barsky's clipping).
bool ClipSegment(Point& a, Point& b, double left, double top, double right, double bottom) {
  // The kept piece, as fractions of the way from a to b. A side can only raise enter or lower
  // leave.
  double enter = 0;
  double leave = 1;
  const double dx = b.X - a.X;
  const double dy = b.Y - a.Y;
  // Each pair is p and q; the point at fraction t is on the inner side when t * p <= q.
  const std::array<std::array<double, 2>, 4> sides{{
      {-dx, a.X - left},
      {dx, right - a.X},
      {-dy, a.Y - top},
      {dy, bottom - a.Y},
  }};
  for (const auto& [p, q] : sides) {
    // Parallel to this side: the segment is either wholly outside it or not limited by it, and
    // there is no division by zero.
    if (p == 0) {
      if (q < 0) {
        return false;
      }
      continue;
    }
    const double t = q / p;
    if (p < 0) {
      enter = std::max(enter, t);
    } else {
      leave = std::min(leave, t);
    }
    if (enter > leave) {
      return false;
    }
  }
  // Both ends are computed from the original a, so a is overwritten last.
  const Point start{a.X + enter * dx, a.Y + enter * dy};
  b = Point{a.X + leave * dx, a.Y + leave * dy};
  a = start;
  return true;
}

// The parts of the fitted curve inside the box, each a polyline.
void AddFitCurve(const DiagramShape& shape, std::vector<DiagramVector>& items) {
  const std::vector<DiagramCurvePoint> curve = DiagramFitCurve(shape.Exponent, 0.25);
  DiagramVector part;
  part.Colour = shape.Colour;
  part.Stroke = 2;
  // Closes the current part. A lone point makes no line and is dropped; colour and stroke stay for
  // the next part.
  const auto finish = [&] {
    if (part.Points.size() > 1) {
      items.push_back(part);
    }
    part.Points.clear();
  };
  for (std::size_t i = 0; i + 1 < curve.size(); ++i) {
    Point a{curve[i].X, curve[i].Y};
    Point b{curve[i + 1].X, curve[i + 1].Y};
    if (!ClipSegment(a, b, shape.X0, shape.Y0, shape.X1, shape.Y1)) {
      finish();
      continue;
    }
    // A segment that doesn't start where the last one ended, as after re-entering the box, opens a
    // new part.
    if (part.Points.empty() || a.X != part.Points.back().X || a.Y != part.Points.back().Y) {
      finish();
      part.Points.push_back({a.X, a.Y});
    }
    part.Points.push_back({b.X, b.Y});
  }
  finish();
}

double Middle(std::int32_t pixel) {
  return pixel + 0.5;
}

void AddShape(const DiagramShape& shape, std::vector<DiagramVector>& items) {
  DiagramVector item;
  item.Colour = shape.Colour;
  item.Fill = DiagramBackground;
  switch (shape.What) {
    case DiagramShape::Kind::Line:
      // Both end pixels covered: the line reaches half a pixel beyond their centres.
      item.Points = {{Middle(shape.X0), Middle(shape.Y0)}, {Middle(shape.X1), Middle(shape.Y1)}};
      item.SquareEnds = true;
      items.push_back(item);
      break;
    case DiagramShape::Kind::DashedRow:
      // The dashes run between pixel edges, so their ends stay flat, and the last is cut at the
      // edge behind X1. From 0 to 23 they are 0-6, 10-16 and 20-24, the same pixels as in the
      // bitmap.
      for (std::int32_t x = shape.X0; x <= shape.X1; x += 10) {
        item.Points = {{static_cast<double>(x), Middle(shape.Y0)},
                       {static_cast<double>(std::min(x + 6, shape.X1 + 1)), Middle(shape.Y0)}};
        items.push_back(item);
      }
      break;
    case DiagramShape::Kind::Fit:
      AddFitCurve(shape, items);
      break;
    case DiagramShape::Kind::Disc:
    case DiagramShape::Kind::Ring:
      item.What = DiagramVector::Kind::Circle;
      item.Points = {{Middle(shape.X0), Middle(shape.Y0)}};
      // With a stroke of 1 the edge reaches 3.5 from the centre, seven pixels across as in the
      // bitmap.
      item.Radius = 3;
      item.Fill = shape.What == DiagramShape::Kind::Disc ? shape.Colour : DiagramBackground;
      items.push_back(item);
      break;
    case DiagramShape::Kind::Text:
    case DiagramShape::Kind::Label: {
      item.What = DiagramVector::Kind::Text;
      // Y0 is the top of the text cell, but an SVG text stands on its baseline.
      item.Points = {{static_cast<double>(shape.X0), static_cast<double>(shape.Y0 + font::Ascent)}};
      item.Text = shape.Text;
      const double natural = OutlineTextWidth(shape.Text, DiagramTextSize);
      // Scales the outline font to the bitmap font's width: a width of 61 over a natural 50 gives
      // 1.2. An empty text keeps 1 instead of dividing by zero.
      item.Stretch = natural > 0 && shape.Width > 1 ? (shape.Width - 1) / natural : 1.0;
      item.Halo = shape.What == DiagramShape::Kind::Label;
      items.push_back(item);
      break;
    }
    case DiagramShape::Kind::Box:
      item.What = DiagramVector::Kind::Rect;
      // X1 and Y1 are excluded, so the last pixel's centre is at X1 - 0.5.
      item.Points = {{Middle(shape.X0), Middle(shape.Y0)}, {shape.X1 - 0.5, shape.Y1 - 0.5}};
      items.push_back(item);
      break;
  }
}

std::string Svg(const DiagramVector& item) {
  const std::string colour = Colour(item.Colour);
  switch (item.What) {
    case DiagramVector::Kind::Polyline: {
      std::string points;
      for (const DiagramCurvePoint& p : item.Points) {
        points += Cat({points.empty() ? "" : " ", Number(p.X), ",", Number(p.Y)});
      }
      // The optional cap closes the quote of the stroke width and leaves its own open for the next
      // piece to close; the halo below is spliced in the same way.
      return Cat({"<polyline fill=\"none\" stroke=\"", colour, "\" stroke-width=\"",
                  Number(item.Stroke), item.SquareEnds ? "\" stroke-linecap=\"square" : "",
                  "\" stroke-linejoin=\"round\" points=\"", points, "\"/>\n"});
    }
    case DiagramVector::Kind::Circle:
      return Cat({"<circle cx=\"", Number(item.Points[0].X), "\" cy=\"", Number(item.Points[0].Y),
                  "\" r=\"", Number(item.Radius), "\" fill=\"", Colour(item.Fill), "\" stroke=\"",
                  colour, "\" stroke-width=\"", Number(item.Stroke), "\"/>\n"});
    case DiagramVector::Kind::Rect:
      return Cat({"<rect x=\"", Number(item.Points[0].X), "\" y=\"", Number(item.Points[0].Y),
                  "\" width=\"", Number(item.Points[1].X - item.Points[0].X), "\" height=\"",
                  Number(item.Points[1].Y - item.Points[0].Y), "\" fill=\"", Colour(item.Fill),
                  "\" stroke=\"", colour, "\" stroke-width=\"", Number(item.Stroke), "\"/>\n"});
    // The matrix scales x only and then moves, so stretching leaves the text's left end where it
    // is.
    case DiagramVector::Kind::Text:
      // The halo is the glyphs' outline in the background colour, under their fill.
      return Cat({"<text transform=\"matrix(", Number(item.Stretch), " 0 0 1 ",
                  Number(item.Points[0].X), " ", Number(item.Points[0].Y), ")\" fill=\"", colour,
                  item.Halo ? Cat({"\" stroke=\"", Colour(item.Fill),
                                   "\" stroke-width=\"2\" stroke-linejoin=\"round\""
                                   " paint-order=\"stroke"})
                            : std::string(),
                  "\">", XmlText(item.Text), "</text>\n"});
  }
  return {};
}

}  // namespace

double OutlineTextWidth(std::string_view text, double pixelSize) {
  std::int64_t units = 0;
  for (const char c : text) {
    const auto code = static_cast<unsigned char>(c);
    // Bytes outside printable ASCII count with the first entry, that of the space.
    units += code >= 0x20 && code < 0x7F ? OutlineAdvances[code - 0x20] : OutlineAdvances[0];
  }
  return static_cast<double>(units) * pixelSize / OutlineUnitsPerEm;
}

std::vector<DiagramVector> DiagramVectors(std::span<const DiagramShape> shapes) {
  std::vector<DiagramVector> items;
  for (const DiagramShape& shape : shapes) {
    AddShape(shape, items);
  }
  return items;
}

std::string DiagramSvg(std::span<const DiagramShape> shapes) {
  const std::string width = std::to_string(DiagramWidth);
  const std::string height = std::to_string(DiagramHeight);
  std::string svg =
      Cat({"<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"", width, "\" height=\"", height,
           "\" viewBox=\"0 0 ", width, " ", height, "\" font-family=\"", TextFont,
           "\" font-size=\"", Number(DiagramTextSize), "\">\n<rect width=\"", width, "\" height=\"",
           height, "\" fill=\"", Colour(DiagramBackground), "\"/>\n"});
  for (const DiagramVector& item : DiagramVectors(shapes)) {
    svg += Svg(item);
  }
  svg += "</svg>\n";
  return svg;
}

}  // namespace lk
