#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>

#include "model/catalogue.h"

namespace lk {

// Pixels per day of model time when the stretch factor is 1.
inline constexpr long double PixelsPerDay = 6.93L;
// Pixel offset from CurveOriginX that the compression keeps in place (15.2 days).
inline constexpr long double StretchPivot = 105.336L;
// Pixels per magnitude; fainter magnitudes lie lower.
inline constexpr float PixelsPerMagnitude = 113.0F;
// Pixels subtracted from magnitude * PixelsPerMagnitude.
inline constexpr float MagnitudeBaseline = 2750.0F;
// AxisOriginY when yscrollbar stands at 0.
inline constexpr std::int32_t PlotBaseY = 360;
// AxisOriginX minus the position of xscrollbar.
inline constexpr std::int32_t AxisOffsetX = 108;

// The range of positions of a scroll bar and its design position, to which the window puts it
// back whenever a choice is made.
struct ScrollRange {
  std::int32_t Minimum;
  std::int32_t Maximum;
  std::int32_t Start;
};
inline constexpr ScrollRange XScrollRange{-50, 500, 306};  // xscrollbar
inline constexpr ScrollRange YScrollRange{0, 460, 372};    // yscrollbar
inline constexpr ScrollRange StretchRange{0, 150, 0};      // stretch

// Days between two samples of the curve trace.
inline constexpr long double CurveStep = 0.05L;

// The running time of the next curve sample: t + CurveStep in extended precision, stored as double.
// The error accumulates, so the samples stay just below their nominal times.
inline double NextSampleTime(double t) {
  return static_cast<double>(t + CurveStep);
}

// f = 1 / (s / 100 + 1) for the stretch position s, formed in extended precision and rounded to
// double: the double nearest to 100 / (100 + s).
double StretchFactor(std::int32_t stretchPosition);

// z = s / 100 in general number format (at most 15 significant digits, shortest form, fixed-point),
// with the given decimal separator: "0", "0,01", "0,25", "1", "1,5" under German settings.
std::string ZText(std::int32_t stretchPosition, std::string_view decimalSeparator);

// scaled / 10^decimals written out in fixed point with the given decimal separator: all the
// decimals, or with trailing zeros (and then a bare separator) dropped. A zero has no sign.
std::string ScaledDecimalText(std::int64_t scaled, int decimals, bool dropTrailingZeros,
                              std::string_view decimalSeparator);

// The integer nearest to v; a value exactly halfway goes to the even neighbour. Values beyond the
// 32-bit range saturate at its ends, and NaN gives 0.
std::int32_t RoundHalfEven(long double v);

// v held to the 32-bit range. Pixel coordinates are summed in 64 bits and brought back with this,
// so that a coordinate far outside the bitmap stays far outside instead of wrapping around.
constexpr std::int32_t SaturateToInt32(std::int64_t v) {
  return static_cast<std::int32_t>(std::clamp<std::int64_t>(
      v, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
}

inline std::int32_t AxisOriginX(std::int32_t xscrollbarPosition) {
  return xscrollbarPosition + AxisOffsetX;
}
inline std::int32_t AxisOriginY(std::int32_t yscrollbarPosition) {
  return PlotBaseY - yscrollbarPosition;
}

struct PixelPoint {
  std::int32_t X;
  std::int32_t Y;
  friend bool operator==(const PixelPoint&, const PixelPoint&) = default;
};

// Pixel of a curve sample at running model time t with magnitude m, for the stretch factor f,
// the loaded curve state (CurveOriginX, CurveShiftX, CurveShiftY) and the vertical axis origin.
PixelPoint CurvePixel(double t, double m, double stretchFactor, const CurveStateData& state,
                      std::int32_t axisOriginY);

// Centre pixel of the marker of a measured point, for the stretch factor f, the CurveOriginX of
// the loaded state, the PointShiftY of the selected entry and the vertical axis origin.
PixelPoint PointPixel(const MeasuredPoint& point, double stretchFactor, std::int32_t curveOriginX,
                      std::int32_t pointShiftY, std::int32_t axisOriginY);

}  // namespace lk
