#pragma once

#include <limits>

static_assert(std::numeric_limits<long double>::digits >= 64,
              "Lichtkurven needs a long double with at least 64 significand bits");

namespace lk {

// The seven parameters of a supernova's model light curve. Times are model time in days.
struct CurveParams {
  double BaseLevel;      // A, magnitude: additive constant of the numerator
  double DeclineSlope;   // S, magnitude per day
  double PeakAmplitude;  // D, magnitude: amplitude of the Gaussian term (negative = brighter)
  double PeakTime;       // T0, day: centre of the Gaussian and origin of the linear term
  double PeakWidth;      // W, day: standard deviation of the Gaussian term
  double RiseTime;       // R, day: where the exponent of the rise factor is zero
  double RiseScale;      // K, day: time scale of the rise factor
};

// Added to every model magnitude.
inline constexpr long double MagnitudeOffset = 16.86237L;

// Days added to a measured time to give model time.
inline constexpr long double ModelTimeOffset = 15.6L;

// The numerator N and the divisor Q of the model at model time t, in extended precision.
struct ModelTerms {
  long double Numerator;
  long double Divisor;
};
ModelTerms EvaluateModelTerms(const CurveParams& params, double t);

// Apparent magnitude of the model at model time t:
//   (D exp(-0.5 ((t - T0) / W)^2) + (t - T0) S + A) / (1 - exp((R - t) / K)) + 16.86237
// Every intermediate is carried in extended precision and the result is rounded to double once.
// Outside the model's domain (t <= RiseTime, or a zero PeakWidth or RiseScale) the divisor is not
// positive or not defined, and the result is a quiet NaN, which the curve trace skips.
double ModelMagnitude(const CurveParams& params, double t);

}  // namespace lk
