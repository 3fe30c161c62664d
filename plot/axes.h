#pragma once

#include <cstdint>

#include "model/catalogue.h"
#include "plot/canvas.h"

namespace lk {

// Draws the red axes of a supernova in the given layout, hanging at the axis origin
// (axisOriginX, axisOriginY): the magnitude axis with its ticks and labels, then the time axis
// with its ticks, which close in on the magnitude axis by the stretch factor. Leaves the canvas's
// pen colour and font colour pure red. A label shift adds whole magnitudes to the labels' numbers
// ("24" becomes "14" at -10); at 0 the layout's own texts are drawn.
void DrawAxes(Canvas& canvas, AxisStyle style, std::int32_t axisOriginX, std::int32_t axisOriginY,
              double stretchFactor, std::int32_t labelShift = 0);

}  // namespace lk
