#include "model/reference_curve.h"

namespace lk {

CurveParams StretchedReferenceCurve(double width, double peakDay) {
  using namespace reference_curve;
  // The maximum of the curve at width 1 lies at model time 15.6 (measured day 0); stretched about
  // the pivot 15.2 it moves by 0.4 (width - 1), which delta takes back.
  const long double w = width;
  const long double pivot = Pivot / 1000.0L;
  const long double delta = peakDay - 0.4L * (w - 1.0L);
  const auto stretched = [&](std::int64_t thousandths) {
    return static_cast<double>(pivot + w * (thousandths / 1000.0L - pivot) + delta);
  };
  CurveParams params{};
  params.BaseLevel = static_cast<double>(Base / 1000.0L);
  params.DeclineSlope = static_cast<double>(Slope / 100000.0L / w);
  params.PeakAmplitude = static_cast<double>(Amplitude / 1000.0L);
  params.PeakTime = stretched(PeakTime);
  params.PeakWidth = static_cast<double>(w * Width / 1000.0L);
  params.RiseTime = stretched(RiseTime);
  params.RiseScale = static_cast<double>(w * RiseScale / 1000.0L);
  return params;
}

}  // namespace lk
