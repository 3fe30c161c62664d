#include "plot/geometry.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace lk {

double StretchFactor(std::int32_t stretchPosition) {
  long double z = static_cast<long double>(stretchPosition) / 100.0L;
  z = z + 1.0L;
  return static_cast<double>(1.0L / z);
}

std::string ScaledDecimalText(std::int64_t scaled, int decimals, bool dropTrailingZeros,
                              std::string_view decimalSeparator) {
  // Digits from the magnitude (the lowest value has no positive counterpart in 64 bits).
  const std::uint64_t magnitude =
      scaled < 0 ? 0U - static_cast<std::uint64_t>(scaled) : static_cast<std::uint64_t>(scaled);
  std::string digits = std::to_string(magnitude);
  const std::size_t fraction = static_cast<std::size_t>(std::max(decimals, 0));
  if (digits.size() <= fraction) {
    digits.insert(0, fraction + 1 - digits.size(), '0');
  }
  std::string text = scaled < 0 ? "-" : "";
  text += std::string_view(digits).substr(0, digits.size() - fraction);
  std::string_view decimalsText = std::string_view(digits).substr(digits.size() - fraction);
  if (dropTrailingZeros) {
    while (!decimalsText.empty() && decimalsText.back() == '0') {
      decimalsText.remove_suffix(1);
    }
  }
  if (!decimalsText.empty()) {
    text += decimalSeparator;
    text += decimalsText;
  }
  return text;
}

std::string ZText(std::int32_t stretchPosition, std::string_view decimalSeparator) {
  // z = s / 100 has at most ten significant digits over the whole 32-bit range, so the general
  // format with 15 digits always writes it exactly and in fixed point: the hundredths with
  // trailing zeros dropped. Written from the integer, so that every platform gives the same text
  // whatever its floating-point formatting offers.
  return ScaledDecimalText(stretchPosition, 2, true, decimalSeparator);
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
