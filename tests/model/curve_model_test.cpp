/*
 * Checks the light curve formula, magnitude = numerator / divisor + 16.86237, with the parameters
 * of the catalogue's entries. ModelMagnitude is compared with worked values at four times per
 * entry, and EvaluateModelTerms exposes the two intermediates, so an error can be traced to one
 * half of the quotient. A further test demands bit equality with a separate long double
 * evaluation, and the last one covers times and parameters for which the result must be NaN.
 */
#include "model/curve_model.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string_view>

#include "model/catalogue.h"

namespace lk {
namespace {

// Values to 10 significant digits: two digits before the point leave 8 after it.
constexpr double kTenDigits = 5.01e-9;

// One entry's times and the magnitudes expected at the start, at time 0, at the peak and at the
// end. SN 1997ck starts at 0, so its first two magnitudes agree.
struct WorkedValues {
  std::string_view designation;
  double startTime, mStart, mZero, peakTime, mPeak, endTime, mEnd;
};

const WorkedValues kWorked[] = {
    {"SN 1995K", -6, 27.45246822, 26.30243245, 17.6, 25.34381471, 60, 27.83417684},
    {"SN 1997ck", 0, 25.15266409, 25.15266409, 18.25, 24.78859687, 64, 26.79603126},
    {"SN 2002fw", -3, 25.34056525, 25.13684497, 18.25, 24.79628676, 95, 27.53366995},
    {"SN 2002kd", -2, 26.33473595, 25.97549313, 18.25, 25.15454069, 55, 27.05530018},
    {"SN 2003eq", -2, 25.86181896, 25.72851158, 18.25, 25.30579246, 90, 28.36545606},
};

TEST(ModelMagnitude, HoldsTheWorkedValuesOfEveryEntry) {
  for (const WorkedValues& w : kWorked) {
    SCOPED_TRACE(w.designation);
    const SupernovaRecord* entry = FindSupernova(w.designation);
    // Ends the test on an unknown designation, before the pointer is dereferenced.
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->StartTime, w.startTime);
    EXPECT_EQ(entry->Params.PeakTime, w.peakTime);
    EXPECT_EQ(entry->EndTime, w.endTime);
    EXPECT_NEAR(ModelMagnitude(entry->Params, w.startTime), w.mStart, kTenDigits);
    EXPECT_NEAR(ModelMagnitude(entry->Params, 0.0), w.mZero, kTenDigits);
    EXPECT_NEAR(ModelMagnitude(entry->Params, w.peakTime), w.mPeak, kTenDigits);
    EXPECT_NEAR(ModelMagnitude(entry->Params, w.endTime), w.mEnd, kTenDigits);
  }
}

TEST(ModelMagnitude, NumeratorAndDivisorMatchTheWorkedIntermediates) {
  const ModelTerms ck = EvaluateModelTerms(FindSupernova("SN 1997ck")->Params, 0.0);
  EXPECT_NEAR(static_cast<double>(ck.Numerator), 8.198927372, 5.01e-10);
  EXPECT_NEAR(static_cast<double>(ck.Divisor), 0.9889790743, 5.01e-11);

  const ModelTerms k = EvaluateModelTerms(FindSupernova("SN 1995K")->Params, -6.0);
  EXPECT_NEAR(static_cast<double>(k.Numerator), 8.690876158, 5.01e-10);
  EXPECT_NEAR(static_cast<double>(k.Divisor), 0.8206605810, 5.01e-11);
}

TEST(ModelMagnitude, AtPeakTimeTheNumeratorIsBaseLevelPlusPeakAmplitude) {
  const std::pair<std::string_view, double> cases[] = {{"SN 1995K", 8.33},
                                                       {"SN 1997ck", 7.92},
                                                       {"SN 2002fw", 7.92},
                                                       {"SN 2002kd", 8.27},
                                                       {"SN 2003eq", 8.41}};
  for (const auto& [designation, sum] : cases) {
    SCOPED_TRACE(designation);
    const CurveParams& p = FindSupernova(designation)->Params;
    // At the peak the Gaussian's exponent is 0, so its factor is 1, and the decline term vanishes
    // as well. The small tolerance allows for decimal parameters that have no exact binary form.
    EXPECT_NEAR(static_cast<double>(EvaluateModelTerms(p, p.PeakTime).Numerator), sum, 1e-12);
  }
}

TEST(ModelMagnitude, IsExactlyTheExtendedFormulaRoundedOnce) {
  // The result must be the double nearest to the extended-precision value, not a double
  // evaluation of the formula: check against an independent extended evaluation.
  const CurveParams& p = FindSupernova("SN 2002fw")->Params;
  // The step's accumulated rounding does no harm, because both sides are evaluated at the same t.
  for (double t = -3.0; t <= 95.0; t += 0.37) {
    const long double tl = t;
    const long double u = (tl - p.PeakTime) / p.PeakWidth;
    const long double n =
        expl(u * u * -0.5L) * p.PeakAmplitude + (tl - p.PeakTime) * p.DeclineSlope + p.BaseLevel;
    const long double q = 1.0L - expl((p.RiseTime - tl) / p.RiseScale);
    // The offset is a long double literal added before the cast; rounding the quotient to double
    // first would round twice and could change the last bit.
    EXPECT_EQ(ModelMagnitude(p, t), static_cast<double>(n / q + 16.86237L)) << "t = " << t;
  }
}

TEST(ModelMagnitude, OutsideItsDomainGivesQuietNaN) {
  const CurveParams base = FindSupernova("SN 1997ck")->Params;
  CurveParams zeroWidth = base;
  zeroWidth.PeakWidth = 0.0;
  CurveParams zeroScale = base;
  zeroScale.RiseScale = 0.0;
  CurveParams negativeScale = base;
  negativeScale.RiseScale = -6.91;

  // At t = RiseTime the exponential is exp(0) = 1, so the divisor 1 - 1 is exactly 0; any earlier
  // time makes it negative.
  EXPECT_TRUE(std::isnan(ModelMagnitude(base, base.RiseTime)));        // divisor exactly 0
  EXPECT_TRUE(std::isnan(ModelMagnitude(base, base.RiseTime - 1.0)));  // divisor negative
  // Needs a check of its own: -8.25 / 0 is minus infinity, the Gaussian becomes 0, and the bare
  // formula would return a finite number. A zero RiseScale likewise would give a divisor of 1.
  EXPECT_TRUE(std::isnan(ModelMagnitude(zeroWidth, 10.0)));
  EXPECT_TRUE(std::isnan(ModelMagnitude(zeroScale, 10.0)));
  // With the sign of the scale reversed, the exponential exceeds 1 after RiseTime, so the divisor
  // is negative here too.
  EXPECT_TRUE(std::isnan(ModelMagnitude(negativeScale, 10.0)));
  EXPECT_TRUE(std::isnan(ModelMagnitude(base, std::nan(""))));
  // Just inside the domain the value is finite.
  EXPECT_TRUE(std::isfinite(ModelMagnitude(base, base.RiseTime + 1e-6)));
}

}  // namespace
}  // namespace lk
