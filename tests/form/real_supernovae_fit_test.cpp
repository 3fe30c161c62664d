// The "ideal student": every real supernova measured by the core's own fit of the reference
// curve, the widths then fitted for b as the evaluation fits the records.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <vector>

#include "form/lab.h"
#include "model/real_supernovae.h"

namespace lk {
namespace {

TEST(IdealStudent, FindsTheTimeDilationInTheRealLightCurves) {
  std::vector<FitPoint> points;
  for (const RealSupernova& s : RealSupernovae()) {
    const ReferenceFitResult fit = FitReferenceCurve(s.Points);
    ASSERT_TRUE(std::isfinite(fit.Fit.Width)) << s.Name;
    // z from the light curve: the width less one, as the stretch bar shows it.
    points.push_back({s.Z, fit.Fit.Width - 1.0});
  }
  const std::optional<FitResult> fit = FitTimeDilation(points);
  ASSERT_TRUE(fit.has_value());
  ASSERT_TRUE(fit->StandardError.has_value());
  const double b = static_cast<double>(fit->B);
  const double s = static_cast<double>(*fit->StandardError);
  std::printf("Ideal student over %zu real supernovae: b = %.3f +- %.3f\n", fit->Points, b, s);
  RecordProperty("b", std::to_string(b));
  RecordProperty("standard_error", std::to_string(s));
  EXPECT_EQ(fit->Points, points.size());
  EXPECT_LE(s, 0.1);
  EXPECT_LE(std::abs(b - 1.0), 2.0 * s);
}

// Without the time dilation (every width divided by 1 + z) the same fit finds none: the test
// above is not passed by any set of widths.
TEST(IdealStudent, FindsNoDilationWhenTheWidthsAreTakenBackToTheRestFrame) {
  std::vector<FitPoint> points;
  for (const RealSupernova& s : RealSupernovae()) {
    const ReferenceFitResult fit = FitReferenceCurve(s.Points);
    points.push_back({s.Z, fit.Fit.Width / (1.0 + s.Z) - 1.0});
  }
  const std::optional<FitResult> fit = FitTimeDilation(points);
  ASSERT_TRUE(fit.has_value());
  EXPECT_GT(std::abs(static_cast<double>(fit->B) - 1.0),
            2.0 * static_cast<double>(*fit->StandardError));
}

}  // namespace
}  // namespace lk
