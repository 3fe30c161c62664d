#include "model/unknowns.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "model/curve_model.h"
#include "texts/translate.h"

namespace lk {
namespace {

ClassCode Code(std::string_view typed) {
  return ParseClassCode(typed).Value.value();
}

// Codes that vary in every symbol.
std::vector<ClassCode> ManyCodes(std::size_t count) {
  std::vector<ClassCode> codes;
  for (std::uint32_t i = 0; i < count; ++i) {
    const std::uint32_t bits = (i * 2654435761U) >> 2;
    ClassCode code;
    for (std::size_t k = 0; k < ClassCodeSymbols; ++k) {
      code.Symbols[k] = CodeAlphabet[(bits >> (5 * k)) & 31U];
    }
    codes.push_back(code);
  }
  return codes;
}

// The digest of the generated entries of these codes, the same in every build of the program
// (the window, the renderer and the page's WebAssembly).
TEST(UnknownSupernovae, AreTheSameInEveryBuild) {
  const std::vector<ClassCode> codes{Code("RFE8CV"), Code("AAAAAA"), Code("999999"), Code("DLDDA4"),
                                     Code("XQ2MPT")};
  const auto digits = HexDigits(UnknownsDigest(codes));
  EXPECT_EQ(std::string(digits.begin(), digits.end()),
            "18d0d51aba945eb0f7d125184e14e6b2cedf30e02d3166c42233c85337ad5328");
}

TEST(UnknownSupernovae, AreMadeFromTheCodeAlone) {
  const std::vector<ClassCode> codes = ManyCodes(1000);
  std::set<std::string> classes;
  for (const ClassCode& code : codes) {
    const std::string one = UnknownsSerialization(std::span(&code, 1));
    EXPECT_EQ(UnknownsSerialization(std::span(&code, 1)), one);
    classes.insert(one.substr(ClassCodeSymbols));  // without the code itself
  }
  // Two codes give two different classes.
  EXPECT_EQ(classes.size(), codes.size());
}

TEST(UnknownSupernovae, HaveTheirCaptionsInBothLanguages) {
  const UnknownClass unknowns = UnknownSupernovae(Code("RFE8CV"));
  const std::string letters = "ABCDE";
  for (std::size_t i = 0; i < UnknownsPerClass; ++i) {
    const std::string_view caption = unknowns[i].Entry.Caption;
    EXPECT_EQ(caption, "Unbekannte Supernova " + letters.substr(i, 1));
    EXPECT_EQ(UnknownCaption(i), caption);
    EXPECT_EQ(Translate("lk::TForm1", caption, Language::English),
              "Unknown supernova " + letters.substr(i, 1));
    for (const std::string& typed :
         {std::string(caption), "unknown supernova " + letters.substr(i, 1),
          "UNBEKANNTE SUPERNOVA " + letters.substr(i, 1), letters.substr(i, 1),
          std::string(1, static_cast<char>('a' + i))}) {
      EXPECT_EQ(FindUnknownAsTyped(unknowns, typed), &unknowns[i]) << typed;
    }
  }
  EXPECT_EQ(FindUnknownAsTyped(unknowns, "F"), nullptr);
  EXPECT_EQ(FindUnknownAsTyped(unknowns, "SN 1995K"), nullptr);
  EXPECT_EQ(FindUnknownAsTyped(unknowns, ""), nullptr);
}

// Over many classes: z and s inside their ranges, w = s (1 + z), one z in each fifth of the
// range, the fifths in no fixed order, and every tenth of the range reached.
TEST(UnknownSupernovae, SpreadOverTheRangeOfRedshifts) {
  constexpr std::int32_t span = UnknownZMaximum - UnknownZMinimum + 1;
  std::array<int, 10> tenths{};
  std::array<int, UnknownsPerClass> lowestAt{};
  for (const ClassCode& code : ManyCodes(1000)) {
    const UnknownClass unknowns = UnknownSupernovae(code);
    std::set<std::int32_t> fifths;
    std::set<std::int32_t> zs;
    for (const UnknownSupernova& u : unknowns) {
      ASSERT_GE(u.ZHundredths, UnknownZMinimum);
      ASSERT_LE(u.ZHundredths, UnknownZMaximum);
      EXPECT_GE(u.WidthThousandths, UnknownWidthMinimum);
      EXPECT_LE(u.WidthThousandths, UnknownWidthMaximum);
      const double w = u.WidthThousandths / 1000.0 * (1 + u.ZHundredths / 100.0);
      EXPECT_NEAR(1 + u.StretchHundredths / 100.0, w, 0.005 + 1e-9);
      fifths.insert((u.ZHundredths - UnknownZMinimum) * 5 / span);
      zs.insert(u.ZHundredths);
      ++tenths[static_cast<std::size_t>((u.ZHundredths - UnknownZMinimum) * 10 / span)];
    }
    EXPECT_EQ(fifths.size(), UnknownsPerClass) << CodeText(code);
    EXPECT_EQ(zs.size(), UnknownsPerClass) << CodeText(code);
    const auto lowest = std::min_element(
        unknowns.begin(), unknowns.end(),
        [](const auto& a, const auto& b) { return a.ZHundredths < b.ZHundredths; });
    ++lowestAt[static_cast<std::size_t>(lowest - unknowns.begin())];
  }
  for (const int count : tenths) {
    EXPECT_GT(count, 300);  // 500 of 5000 on average
  }
  for (const int count : lowestAt) {
    EXPECT_GT(count, 120);  // 200 of 1000 on average
  }
}

// The measured points: 10 to 14 nights in order of time, on the traced stretch of the curve,
// with a gap of at least a week; their magnitudes scatter about the curve, the more the fainter
// the supernova.
TEST(UnknownSupernovae, AreObservedOnNightsWithGrowingScatter) {
  double brightSum = 0, faintSum = 0;
  int brightCount = 0, faintCount = 0;
  for (const ClassCode& code : ManyCodes(300)) {
    for (const UnknownSupernova& u : UnknownSupernovae(code)) {
      const SupernovaRecord& e = u.Entry;
      SCOPED_TRACE(CodeText(code) + " " + std::string(e.Caption));
      ASSERT_GE(e.PointCount, 8);
      ASSERT_LE(e.PointCount, MaxMeasuredPoints);
      double widest = 0;
      for (std::int32_t i = 0; i < e.PointCount; ++i) {
        const MeasuredPoint& p = e.Points[static_cast<std::size_t>(i)];
        EXPECT_EQ(p.Time, std::round(p.Time * 10) / 10);
        EXPECT_EQ(p.Magnitude, std::round(p.Magnitude * 100) / 100);
        const double t = p.Time + static_cast<double>(ModelTimeOffset);
        EXPECT_GT(t, e.StartTime);
        EXPECT_LT(t, e.EndTime);
        if (i > 0) {
          const double step = p.Time - e.Points[static_cast<std::size_t>(i) - 1].Time;
          EXPECT_GE(step, 1.9);
          widest = std::max(widest, step);
        }
        // The curve's magnitude where the point lies, as the plot shifts it to the points.
        const double curve = ModelMagnitude(e.Params, t) - (e.CurveShiftY + e.PointShiftY) / 113.0;
        const double residual = p.Magnitude - curve;
        EXPECT_LT(std::abs(residual), 0.76);
        if (curve < 24) {
          brightSum += std::abs(residual);
          ++brightCount;
        } else if (curve > 26) {
          faintSum += std::abs(residual);
          ++faintCount;
        }
      }
      EXPECT_GE(widest, 6.9);
    }
  }
  ASSERT_GT(brightCount, 100);
  ASSERT_GT(faintCount, 100);
  EXPECT_GT(faintSum / faintCount, 3 * (brightSum / brightCount));
}

// The dimming follows the distance: a supernova further away is fainter at its maximum.
TEST(UnknownSupernovae, AreFainterFurtherAway) {
  std::vector<std::pair<std::int32_t, double>> peaks;  // z, magnitude at the maximum
  for (const ClassCode& code : ManyCodes(100)) {
    for (const UnknownSupernova& u : UnknownSupernovae(code)) {
      const SupernovaRecord& e = u.Entry;
      double brightest = 99;
      for (double t = e.StartTime; t <= e.EndTime; t += 0.05) {
        brightest = std::min(brightest, ModelMagnitude(e.Params, t));
      }
      peaks.emplace_back(u.ZHundredths, brightest - (e.CurveShiftY + e.PointShiftY) / 113.0);
    }
  }
  std::sort(peaks.begin(), peaks.end());
  for (std::size_t i = 1; i < peaks.size(); ++i) {
    if (peaks[i].first > peaks[i - 1].first) {
      EXPECT_GT(peaks[i].second, peaks[i - 1].second - 0.01) << peaks[i].first;
    }
  }
  EXPECT_NEAR(peaks.front().second, 22.0, 0.3);
  EXPECT_NEAR(peaks.back().second, 25.6, 0.3);
}

// The distance moduli are those of a flat universe with matter 0.3 and H0 = 70 km/s/Mpc.
TEST(DistanceModulus, IsThatOfTheFlatUniverse) {
  for (std::int32_t z100 = UnknownZMinimum; z100 <= UnknownZMaximum; ++z100) {
    const long double z = z100 / 100.0L;
    // Simpson's rule over 1/E(z) with E(z) = sqrt(0.3 (1 + z)^3 + 0.7).
    const int n = 1000;
    long double sum = 0;
    for (int i = 0; i <= n; ++i) {
      const long double x = z * i / n;
      const long double weight = (i == 0 || i == n) ? 1 : (i % 2 == 1 ? 4 : 2);
      sum += weight / std::sqrt(0.3L * (1 + x) * (1 + x) * (1 + x) + 0.7L);
    }
    const long double comoving = sum * z / n / 3 * 299792.458L / 70;  // Mpc
    const long double modulus = 5 * std::log10((1 + z) * comoving * 1e5L);
    EXPECT_NEAR(DistanceModulusThousandths(z100), static_cast<double>(modulus * 1000), 0.51)
        << z100;
  }
  EXPECT_EQ(DistanceModulusThousandths(UnknownZMinimum - 1), 0);
  EXPECT_EQ(DistanceModulusThousandths(UnknownZMaximum + 1), 0);
}

}  // namespace
}  // namespace lk
