#pragma once

#include <span>
#include <string>
#include <string_view>

#include "plot/evaluation_diagram.h"

namespace lk {

// The evaluation's diagram as an SVG document: its shapes as vectors, so that paper gets it at
// the printer's resolution in the screen's look. Both editions print this one drawing (the
// window through the toolkit's SVG renderer, the page through the browser's).
//
// The document is DiagramWidth x DiagramHeight user units, one unit a pixel of the screen's
// picture; a pixel (x, y) is the square from x, y to x + 1, y + 1. It uses only what SVG Tiny
// 1.2 has: the fitted curve is cut at the axes' box here rather than by a clip path, and a
// label's halo is its text drawn eight times around it in the background colour. The texts are
// set in DejaVu Sans at the bitmap font's size, each stretched to the width the bitmap font
// gives it (from the outline font's own advance widths), so every text stands where the screen's
// stands.
std::string DiagramSvg(std::span<const DiagramShape> shapes);

// The width of a text of printable ASCII in DejaVu Sans at the given pixel size, from its advance
// widths alone (no kerning).
double OutlineTextWidth(std::string_view text, double pixelSize);

}  // namespace lk
