#pragma once

#include <array>
#include <cstdint>

#include "model/catalogue.h"
#include "model/curve_model.h"

namespace lk {

// The nearby supernova's light curve (the reference picture's, SN 1990N) as a model curve at
// width 1: day d after its maximum is model time d + 15.6, so at stretch 0 and measured time 0 it
// stands on the red axis; magnitudes are the picture's plus 12.22, the maximum 25.00. Values in
// thousandths (the decline slope in hundred-thousandths). It follows the picture's curve to
// 0.01 mag.
namespace reference_curve {
inline constexpr std::int64_t Base = 10655;       // A
inline constexpr std::int64_t Slope = 1329;       // S, 1e-5 mag per day
inline constexpr std::int64_t Amplitude = -2517;  // D
inline constexpr std::int64_t PeakTime = 16677;   // T0
inline constexpr std::int64_t Width = 15208;      // W
inline constexpr std::int64_t RiseTime = -3469;   // R
inline constexpr std::int64_t RiseScale = 2587;   // K
// The model time that the stretch keeps in place (15.2 days), in thousandths.
inline constexpr std::int64_t Pivot = 15200;
// Magnitude at maximum of the curve at width 1, in thousandths: nominally 25, in fact 24.9975.
inline constexpr std::int64_t PeakMagnitude = 25000;
inline constexpr std::int64_t Brightest = 24997;
}  // namespace reference_curve

// The shift of a style's point magnitudes in pixels, at which a magnitude equal to a label lies at
// the label's tick, and the window of pixel offsets from the axis origin that its magnitude axis
// covers down to its time axis. A drawing made from the reference curve takes the style under
// which the most of it lies inside the window, the first of these on a tie.
struct AxisWindow {
  AxisStyle Style;
  std::int32_t PointShiftY;
  std::int64_t Top;
  std::int64_t Bottom;
};
inline constexpr std::array<AxisWindow, 4> AxisWindows{{
    {AxisStyle::Short22to25, 226, -50, 301},
    {AxisStyle::Short24to27, 0, -50, 301},
    {AxisStyle::Long25to28, 0, 40, 527},
    {AxisStyle::Long24to27, 113, 40, 527},
}};

// The reference curve stretched in time by width about the pivot and moved so that its maximum
// falls on measured day peakDay: the curve that an unknown or a real supernova of that width is
// drawn with. Its maximum magnitude is that of the curve at width 1 (about 25).
CurveParams StretchedReferenceCurve(double width, double peakDay);

}  // namespace lk
