#pragma once

#include <cstdint>

#include "model/catalogue.h"
#include "plot/canvas.h"

namespace lk {

// Draws the red axes of a supernova in the given layout, hanging at the axis origin
// (axisOriginX, axisOriginY): the magnitude axis with its ticks and labels, then the time axis
// with its ticks, which close in on the magnitude axis by the stretch factor. Leaves the canvas's
// pen colour and font colour pure red.
void DrawAxes(Canvas& canvas, AxisStyle style, std::int32_t axisOriginX, std::int32_t axisOriginY,
              double stretchFactor);

}  // namespace lk
