#include "model/real_supernovae.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "model/reference_curve.h"

namespace lk {
namespace {

TEST(RealSupernovae, SpreadOverRedshiftAsTheToolPromises) {
  const auto all = RealSupernovae();
  ASSERT_GE(all.size(), 30U);
  int low = 0;
  int high = 0;
  std::set<std::string_view> names;
  double previousZ = 0.0;
  for (const RealSupernova& s : all) {
    SCOPED_TRACE(std::string(s.Name));
    low += s.Z < 0.1 ? 1 : 0;
    high += s.Z >= 0.5 ? 1 : 0;
    EXPECT_TRUE(names.insert(s.Name).second) << "twice";
    EXPECT_GE(s.Z, previousZ);
    previousZ = s.Z;
    // The band lies within 10 % of rest-frame B.
    EXPECT_LE(std::abs(s.EffectiveWavelength / (1.0 + s.Z) / 4400.0 - 1.0), 0.10);
    // Enough points on both sides of the peak, in the rest frame, by time, with real errors.
    ASSERT_GE(s.Points.size(), 10U);
    ASSERT_LE(s.Points.size(), static_cast<std::size_t>(MaxMeasuredPoints));
    int before = 0;
    int after = 0;
    for (std::size_t i = 0; i < s.Points.size(); ++i) {
      const Observation& p = s.Points[i];
      const double rest = p.Day / (1.0 + s.Z);
      before += rest <= -1.0 ? 1 : 0;
      after += rest >= 5.0 ? 1 : 0;
      EXPECT_GE(rest, -15.0);
      EXPECT_LE(rest, 45.0);
      EXPECT_GT(p.Error, 0.0);
      EXPECT_LE(p.Error, 2.5 / std::log(10.0) / 5.0 + 0.0005);  // signal-to-noise 5 or more
      if (i > 0) {
        EXPECT_GE(p.Day, s.Points[i - 1].Day);
      }
    }
    EXPECT_GE(before, 2);
    EXPECT_GE(after, 5);
  }
  EXPECT_GE(low, 8);
  EXPECT_GE(high, 8);
}

TEST(RealSupernovae, FoundByNameAsAUserTypesIt) {
  const RealSupernova* snls = FindRealSupernova("SNLS-04D1de");
  ASSERT_NE(snls, nullptr);
  EXPECT_EQ(FindRealSupernova("snls 04d1de"), snls);
  EXPECT_EQ(FindRealSupernova("SNLS04D1DE"), snls);
  const RealSupernova* nearby = FindRealSupernova("SN 2007af");
  ASSERT_NE(nearby, nullptr);
  EXPECT_EQ(FindRealSupernova("2007af"), nearby);
  EXPECT_EQ(FindRealSupernova("sn2007AF"), nearby);
  EXPECT_EQ(FindRealSupernova("SN 1995K"), nullptr);  // one of the catalogue, not a real one
  EXPECT_EQ(FindRealSupernova("04D1"), nullptr);
  EXPECT_EQ(FindRealSupernova(""), nullptr);
}

// Points made from a known curve, with errors that alternate in sign, give back its parameters.
TEST(ReferenceCurveFit, RecoversTheWidthPeakAndOffsetOfAKnownCurve) {
  const struct {
    ReferenceFit truth;
    double first;
    double step;
  } cases[] = {
      {{1.0, 0.0, -11.0}, -12.0, 3.0},  // nearby, every third day
      {{1.55, 4.2, -0.8}, -20.0, 5.5},  // z about 0.5, sparse
      {{1.92, -6.0, 0.2}, -30.0, 7.0},  // z about 0.9, peak well before the date given
      {{0.82, 2.0, -10.5}, -9.0, 2.0},  // a fast one
  };
  for (const auto& c : cases) {
    std::vector<Observation> points;
    for (int i = 0; i < 12; ++i) {
      const double day = c.first + c.step * i;
      const double noise = (i % 2 == 0 ? 1.0 : -1.0) * 0.01;
      points.push_back({day, FittedMagnitude(c.truth, day) + noise, 0.05});
    }
    const ReferenceFitResult result = FitReferenceCurve(points);
    EXPECT_NEAR(result.Fit.Width, c.truth.Width, 0.01) << c.truth.Width;
    EXPECT_NEAR(result.Fit.PeakDay, c.truth.PeakDay, 0.3) << c.truth.Width;
    EXPECT_NEAR(result.Fit.Offset, c.truth.Offset, 0.02) << c.truth.Width;
    EXPECT_GT(result.WidthError, 0.0);
    EXPECT_LT(result.WidthError, 0.05);
  }
}

// The core's fit and the tool's (two programs, one curve) agree on every real supernova.
TEST(ReferenceCurveFit, AgreesWithTheFitThatTheToolStored) {
  for (const RealSupernova& s : RealSupernovae()) {
    SCOPED_TRACE(std::string(s.Name));
    const ReferenceFitResult core = FitReferenceCurve(s.Points);
    EXPECT_NEAR(core.Fit.Width, s.Fit.Width, 0.002);
    EXPECT_NEAR(core.Fit.PeakDay, s.Fit.PeakDay, 0.05);
    EXPECT_NEAR(core.Fit.Offset, s.Fit.Offset, 0.005);
  }
}

// Drawn as a catalogue entry: the red curve runs through the points as the fit has it, and the
// labels carry the supernova's own magnitudes.
TEST(RealSupernovaEntry, DrawsThePointsAndTheFittedCurveOnLabelledAxes) {
  for (const RealSupernova& s : RealSupernovae()) {
    SCOPED_TRACE(std::string(s.Name));
    const SupernovaRecord entry = RealSupernovaEntry(s);
    EXPECT_EQ(entry.Caption, s.Name);
    ASSERT_EQ(entry.PointCount, static_cast<std::int32_t>(s.Points.size()));
    // The curve starts before the first point, unless that lies more than 16 own days before
    // the maximum, and is drawn from its first sample on.
    const double first = s.Points.front().Day + static_cast<double>(ModelTimeOffset);
    EXPECT_TRUE(entry.StartTime < first ||
                std::abs(entry.StartTime - (static_cast<double>(ModelTimeOffset) + s.Fit.PeakDay -
                                            16.0 * s.Fit.Width)) < 1e-9);
    EXPECT_TRUE(std::isfinite(ModelMagnitude(entry.Params, entry.StartTime)));
    EXPECT_GT(entry.EndTime, s.Points.back().Day + static_cast<double>(ModelTimeOffset));
    // The pixel rows of a point and of the curve at its time differ by the residual (113 pixels
    // per magnitude) within the rounding of the shared offset.
    for (std::int32_t i = 0; i < entry.PointCount; ++i) {
      const MeasuredPoint& p = entry.Points[static_cast<std::size_t>(i)];
      const double curve =
          ModelMagnitude(entry.Params, p.Time + static_cast<double>(ModelTimeOffset));
      const double pointRow = p.Magnitude * 113.0 + entry.PointShiftY;
      const double curveRow = curve * 113.0 - entry.CurveShiftY;
      const double residual = p.Magnitude - FittedMagnitude(s.Fit, p.Time);
      EXPECT_NEAR(pointRow - curveRow, residual * 113.0, 0.6) << "point " << i;
    }
    // A label L of the style stands at the row of magnitude L + LabelShift: the style's own
    // shift for the catalogue's magnitudes, moved by whole magnitudes.
    const AxisWindow* window = nullptr;
    for (const AxisWindow& w : AxisWindows) {
      if (w.Style == entry.AxisStyle) {
        window = &w;
      }
    }
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(entry.PointShiftY, window->PointShiftY - 113 * entry.LabelShift);
    // The brightest point lies within a magnitude of the labelled range.
    double brightest = s.Points.front().Magnitude;
    for (const Observation& p : s.Points) {
      brightest = std::min(brightest, p.Magnitude);
    }
    const double topLabel = (entry.AxisStyle == AxisStyle::Short22to25  ? 22
                             : entry.AxisStyle == AxisStyle::Long25to28 ? 25
                                                                        : 24) +
                            entry.LabelShift;
    EXPECT_GT(brightest, topLabel - 1.0);
    EXPECT_LT(brightest, topLabel + 3.0);
  }
}

TEST(ReferenceCurve, StretchedCurveHasItsMaximumOnThePeakDay) {
  for (const double width : {0.8, 1.0, 1.5, 2.0}) {
    for (const double peak : {-5.0, 0.0, 7.5}) {
      const ReferenceFit fit{width, peak, 0.0};
      const double atPeak = FittedMagnitude(fit, peak);
      EXPECT_NEAR(atPeak, reference_curve::Brightest / 1000.0, 0.001);
      EXPECT_GT(FittedMagnitude(fit, peak - 0.5 * width), atPeak);
      EXPECT_GT(FittedMagnitude(fit, peak + 0.5 * width), atPeak);
      // Stretched in time: 15 own days after the peak the curve is as faint at every width.
      EXPECT_NEAR(FittedMagnitude(fit, peak + 15.0 * width), FittedMagnitude({1.0, 0.0, 0.0}, 15.0),
                  0.002);
    }
  }
}

}  // namespace
}  // namespace lk
