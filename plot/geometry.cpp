#include "plot/geometry.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace lk {

double StretchFactor(std::int32_t stretchPosition) {
  long double z = static_cast<long double>(stretchPosition) / 100.0L;
  z = z + 1.0L;
  return static_cast<double>(1.0L / z);
}

std::string ZText(std::int32_t stretchPosition, std::string_view decimalSeparator) {
  const long double z = static_cast<long double>(stretchPosition) / 100.0L;
  char digits[64];
  const auto [end, error] =
      std::to_chars(digits, digits + sizeof digits, z, std::chars_format::general, 15);
  std::string text;
  if (error != std::errc{}) {
    return text;
  }
  for (const char* c = digits; c != end; ++c) {
    if (*c == '.') {
      text += decimalSeparator;
    } else {
      text += *c;
    }
  }
  return text;
}

std::int32_t RoundHalfEven(long double v) {
  constexpr long double lowest = std::numeric_limits<std::int32_t>::min();
  constexpr long double highest = std::numeric_limits<std::int32_t>::max();
  if (std::isnan(v)) {
    return 0;
  }
  if (v <= lowest) {
    return std::numeric_limits<std::int32_t>::min();
  }
  if (v >= highest) {
    return std::numeric_limits<std::int32_t>::max();
  }
  // The default rounding mode rounds to nearest with ties to even.
  return static_cast<std::int32_t>(std::lrint(v));
}

namespace {

// Horizontal position before rounding: 6.93 f t + (1 - f) 105.336 + origin, step by step.
long double UnroundedX(double t, double stretchFactor, std::int32_t curveOriginX) {
  long double a = PixelsPerDay * stretchFactor;
  a = a * t;
  long double b = 1.0L - stretchFactor;
  b = b * StretchPivot;
  long double sx = a + b;
  sx = sx + curveOriginX;
  return sx;
}

// Vertical position before rounding: m 113 - 2750 + shift.
long double UnroundedY(double m, long double shift) {
  long double sy = static_cast<long double>(m) * PixelsPerMagnitude;
  sy = sy - MagnitudeBaseline;
  sy = sy + shift;
  return sy;
}

}  // namespace

PixelPoint CurvePixel(double t, double m, double stretchFactor, const CurveStateData& state,
                      std::int32_t axisOriginY) {
  // The shift and the axis origin are applied after rounding, held to the 32-bit range.
  const std::int64_t x =
      std::int64_t{RoundHalfEven(UnroundedX(t, stretchFactor, state.CurveOriginX))} -
      state.CurveShiftX;
  const std::int64_t y =
      std::int64_t{RoundHalfEven(UnroundedY(m, -static_cast<long double>(state.CurveShiftY)))} +
      axisOriginY;
  return {SaturateToInt32(x), SaturateToInt32(y)};
}

PixelPoint PointPixel(const MeasuredPoint& point, double stretchFactor, std::int32_t curveOriginX,
                      std::int32_t pointShiftY, std::int32_t axisOriginY) {
  const double modelTime =
      static_cast<double>(static_cast<long double>(point.Time) + ModelTimeOffset);
  const std::int32_t x = RoundHalfEven(UnroundedX(modelTime, stretchFactor, curveOriginX));
  const std::int64_t y =
      std::int64_t{RoundHalfEven(UnroundedY(point.Magnitude, pointShiftY))} + axisOriginY;
  return {x, SaturateToInt32(y)};
}

}  // namespace lk
