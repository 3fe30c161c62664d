#include "plot/diagram_svg.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <vector>

#include "plot/font.h"
#include "plot/outline_advances.h"

namespace lk {

namespace {

// The parts joined, in order (one allocation, and none of the temporaries that operator+ makes).
std::string Cat(std::initializer_list<std::string_view> parts) {
  std::size_t size = 0;
  for (const std::string_view part : parts) {
    size += part.size();
  }
  std::string joined;
  joined.reserve(size);
  for (const std::string_view part : parts) {
    joined += part;
  }
  return joined;
}

constexpr double TextSize = 11;  // the bitmap font's pixel height, as both editions print it
constexpr std::string_view TextFont = "DejaVu Sans, LK Sans, sans-serif";

// A coordinate to thousandths, written without the C library's formatting (which would double
// the size of the page's core).
std::string Number(double value) {
  const double held = value < -1.0e6 ? -1.0e6 : value > 1.0e6 ? 1.0e6 : value;
  const auto thousandths = static_cast<std::int64_t>(std::floor(held * 1000.0 + 0.5));
  const std::int64_t magnitude = thousandths < 0 ? -thousandths : thousandths;
  std::string text = thousandths < 0 ? "-" : "";
  text += std::to_string(magnitude / 1000);
  std::int64_t fraction = magnitude % 1000;
  if (fraction != 0) {
    std::string digits = std::to_string(fraction);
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

std::string Escaped(std::string_view text) {
  std::string out;
  for (const char c : text) {
    if (c == '&') {
      out += "&amp;";
    } else if (c == '<') {
      out += "&lt;";
    } else if (c == '>') {
      out += "&gt;";
    } else if (static_cast<unsigned char>(c) >= 0x20) {
      out += c;
    }
  }
  return out;
}

struct Point {
  double X;
  double Y;
};

// The part of the segment from a to b inside the box, if any (Liang and Barsky's clipping).
bool ClipSegment(Point& a, Point& b, double left, double top, double right, double bottom) {
  double enter = 0;
  double leave = 1;
  const double dx = b.X - a.X;
  const double dy = b.Y - a.Y;
  const std::array<std::array<double, 2>, 4> sides{{
      {-dx, a.X - left},
      {dx, right - a.X},
      {-dy, a.Y - top},
      {dy, bottom - a.Y},
  }};
  for (const auto& [p, q] : sides) {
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
  const Point start{a.X + enter * dx, a.Y + enter * dy};
  b = Point{a.X + leave * dx, a.Y + leave * dy};
  a = start;
  return true;
}

// The fitted curve as the polylines of its parts inside the box.
std::string FitCurve(const DiagramShape& shape) {
  const std::vector<DiagramCurvePoint> curve = DiagramFitCurve(shape.Exponent, 0.25);
  const std::string colour = Colour(shape.Colour);
  std::string svg;
  std::string points;
  Point last{};
  const auto finish = [&] {
    if (!points.empty()) {
      svg += Cat({"<polyline fill=\"none\" stroke=\"", colour,
                  "\" stroke-width=\"2\" stroke-linejoin=\"round\" points=\"", points, "\"/>\n"});
      points.clear();
    }
  };
  const auto add = [&](Point p) {
    points += Cat({points.empty() ? "" : " ", Number(p.X), ",", Number(p.Y)});
    last = p;
  };
  for (std::size_t i = 0; i + 1 < curve.size(); ++i) {
    Point a{curve[i].X, curve[i].Y};
    Point b{curve[i + 1].X, curve[i + 1].Y};
    if (!ClipSegment(a, b, shape.X0, shape.Y0, shape.X1, shape.Y1)) {
      finish();
      continue;
    }
    if (points.empty() || a.X != last.X || a.Y != last.Y) {
      finish();
      add(a);
    }
    add(b);
  }
  finish();
  return svg;
}

// A text stretched to the bitmap font's width, its baseline where the bitmap font has it.
std::string Text(const DiagramShape& shape, double dx, double dy, Color colour) {
  const double natural = OutlineTextWidth(shape.Text, TextSize);
  const double stretch = natural > 0 && shape.Width > 1 ? (shape.Width - 1) / natural : 1.0;
  return Cat({"<text transform=\"matrix(", Number(stretch), " 0 0 1 ", Number(shape.X0 + dx), " ",
              Number(shape.Y0 + font::Ascent + dy), ")\" fill=\"", Colour(colour), "\">",
              Escaped(shape.Text), "</text>\n"});
}

// The middle of a pixel's row or column.
std::string Centre(std::int32_t value) {
  return Number(value + 0.5);
}

std::string Shape(const DiagramShape& shape) {
  const std::string colour = Colour(shape.Colour);
  switch (shape.What) {
    case DiagramShape::Kind::Line:
      // Both end pixels covered: the line reaches half a pixel beyond their centres.
      return Cat({"<line x1=\"", Centre(shape.X0), "\" y1=\"", Centre(shape.Y0), "\" x2=\"",
                  Centre(shape.X1), "\" y2=\"", Centre(shape.Y1), "\" stroke=\"", colour,
                  "\" stroke-width=\"1\" stroke-linecap=\"square\"/>\n"});
    case DiagramShape::Kind::DashedRow: {
      // Six pixels drawn, four left.
      std::string path;
      for (std::int32_t x = shape.X0; x <= shape.X1; x += 10) {
        path += Cat({"M", std::to_string(x), " ", Centre(shape.Y0), "H",
                     std::to_string(std::min(x + 6, shape.X1 + 1))});
      }
      return Cat(
          {"<path fill=\"none\" stroke=\"", colour, "\" stroke-width=\"1\" d=\"", path, "\"/>\n"});
    }
    case DiagramShape::Kind::Fit:
      return FitCurve(shape);
    case DiagramShape::Kind::Disc:
    case DiagramShape::Kind::Ring:
      return Cat({"<circle cx=\"", Centre(shape.X0), "\" cy=\"", Centre(shape.Y0),
                  "\" r=\"3\" fill=\"",
                  shape.What == DiagramShape::Kind::Disc ? colour : Colour(DiagramBackground),
                  "\" stroke=\"", colour, "\" stroke-width=\"1\"/>\n"});
    case DiagramShape::Kind::Label: {
      std::string halo;
      for (const auto& [dx, dy] : std::array<std::array<double, 2>, 8>{
               {{-1, -1}, {0, -1}, {1, -1}, {-1, 0}, {1, 0}, {-1, 1}, {0, 1}, {1, 1}}}) {
        halo += Text(shape, dx, dy, DiagramBackground);
      }
      return halo + Text(shape, 0, 0, shape.Colour);
    }
    case DiagramShape::Kind::Text:
      return Text(shape, 0, 0, shape.Colour);
    case DiagramShape::Kind::Box:
      return Cat({"<rect x=\"", Centre(shape.X0), "\" y=\"", Centre(shape.Y0), "\" width=\"",
                  Number(shape.X1 - shape.X0 - 1), "\" height=\"", Number(shape.Y1 - shape.Y0 - 1),
                  "\" fill=\"", Colour(DiagramBackground), "\" stroke=\"", colour,
                  "\" stroke-width=\"1\"/>\n"});
  }
  return {};
}

}  // namespace

double OutlineTextWidth(std::string_view text, double pixelSize) {
  std::int64_t units = 0;
  for (const char c : text) {
    const auto code = static_cast<unsigned char>(c);
    units += code >= 0x20 && code < 0x7F ? OutlineAdvances[code - 0x20] : OutlineAdvances[0];
  }
  return static_cast<double>(units) * pixelSize / OutlineUnitsPerEm;
}

std::string DiagramSvg(std::span<const DiagramShape> shapes) {
  const std::string width = std::to_string(DiagramWidth);
  const std::string height = std::to_string(DiagramHeight);
  std::string svg = Cat({"<svg xmlns=\"http://www.w3.org/2000/svg\" version=\"1.2\"",
                         " baseProfile=\"tiny\" width=\"",
                         width,
                         "\" height=\"",
                         height,
                         "\" viewBox=\"0 0 ",
                         width,
                         " ",
                         height,
                         "\" font-family=\"",
                         TextFont,
                         "\" font-size=\"",
                         Number(TextSize),
                         "\">\n<rect width=\"",
                         width,
                         "\" height=\"",
                         height,
                         "\" fill=\"",
                         Colour(DiagramBackground),
                         "\"/>\n"});
  for (const DiagramShape& shape : shapes) {
    svg += Shape(shape);
  }
  svg += "</svg>\n";
  return svg;
}

}  // namespace lk
