/*
 * Computes the model magnitude in two stages: EvaluateModelTerms forms numerator and divisor
 * without checking its input, and ModelMagnitude guards the domain, divides and adds the offset.
 */
#include "model/curve_model.h"

#include <cmath>

namespace lk {

ModelTerms EvaluateModelTerms(const CurveParams& params, double t) {
  const long double time = t;
  const long double peakTime = params.PeakTime;

  const long double u = (time - peakTime) / params.PeakWidth;
  const long double v = (u * u) * -0.5L;
  const long double gaussian = expl(v) * params.PeakAmplitude;

  const long double linear = (time - peakTime) * params.DeclineSlope + params.BaseLevel;

  // For a positive RiseScale this climbs from 0 at RiseTime towards 1: RiseTime -3.469, RiseScale
  // 2.587 and t 15.6 give 1 - exp(-7.37), about 0.9994.
  const long double divisor =
      1.0L - expl((static_cast<long double>(params.RiseTime) - time) / params.RiseScale);
  return {gaussian + linear, divisor};
}

double ModelMagnitude(const CurveParams& params, double t) {
  // The negated comparison also catches a NaN t or RiseTime.
  if (!(t > params.RiseTime) || params.PeakWidth == 0.0 || params.RiseScale == 0.0) {
    return std::numeric_limits<double>::quiet_NaN();
  }
  const ModelTerms terms = EvaluateModelTerms(params, t);
  if (!(terms.Divisor > 0.0L)) {  // a negative RiseScale turns the rise factor around
    return std::numeric_limits<double>::quiet_NaN();
  }
  return static_cast<double>(terms.Numerator / terms.Divisor + MagnitudeOffset);
}

}  // namespace lk
