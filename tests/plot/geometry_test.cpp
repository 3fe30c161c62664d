#include "plot/geometry.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>

namespace lk {
namespace {

TEST(StretchFactor, IsTheNearestDoubleTo100Over100PlusSAtEveryPosition) {
  int plainDoubleDiffers = 0;
  for (std::int32_t s = 0; s <= 150; ++s) {
    // IEEE division of two exact integers is correctly rounded: the double nearest 100/(100+s).
    const double nearest = 100.0 / (100.0 + s);
    EXPECT_EQ(StretchFactor(s), nearest) << "s = " << s;
    if (1.0 / (s / 100.0 + 1.0) != nearest) {
      ++plainDoubleDiffers;
    }
  }
  // A plain double evaluation would be off in the last bit at 58 positions.
  EXPECT_EQ(plainDoubleDiffers, 58);
  EXPECT_EQ(StretchFactor(0), 1.0);
  EXPECT_EQ(StretchFactor(12), 0.8928571428571429);
  EXPECT_EQ(StretchFactor(50), 0.6666666666666666);
  EXPECT_EQ(StretchFactor(100), 0.5);
  EXPECT_EQ(StretchFactor(150), 0.4);
}

TEST(ZText, WritesTheShortestFormWithTheGivenSeparator) {
  const struct {
    std::int32_t s;
    std::string_view german, english;
  } cases[] = {{0, "0", "0"},
               {1, "0,01", "0.01"},
               {7, "0,07", "0.07"},
               {10, "0,1", "0.1"},
               {25, "0,25", "0.25"},
               {50, "0,5", "0.5"},
               {99, "0,99", "0.99"},
               {100, "1", "1"},
               {101, "1,01", "1.01"},
               {150, "1,5", "1.5"},
               {-50, "-0,5", "-0.5"},
               {123456, "1234,56", "1234.56"},
               {-5, "-0,05", "-0.05"},
               {std::numeric_limits<std::int32_t>::max(), "21474836,47", "21474836.47"},
               {std::numeric_limits<std::int32_t>::min(), "-21474836,48", "-21474836.48"}};
  for (const auto& c : cases) {
    EXPECT_EQ(ZText(c.s, ","), c.german) << "s = " << c.s;
    EXPECT_EQ(ZText(c.s, "."), c.english) << "s = " << c.s;
  }
  // A separator of more than one byte (U+066B, Arabic decimal separator) is passed through.
  EXPECT_EQ(ZText(25, "\u066B"), "0\u066B25");
}

TEST(ZText, EqualsTheTwoDecimalValueWithTrailingZerosDroppedOverTheWholeRange) {
  for (std::int32_t s = 0; s <= 150; ++s) {
    std::string expected = std::to_string(s / 100);
    const int cents = s % 100;
    if (cents != 0) {
      expected += ',';
      expected += static_cast<char>('0' + cents / 10);
      if (cents % 10 != 0) {
        expected += static_cast<char>('0' + cents % 10);
      }
    }
    EXPECT_EQ(ZText(s, ","), expected) << "s = " << s;
  }
}

TEST(ScaledDecimalText, WritesFixedOrTrimmedDecimalsWithoutANegativeZero) {
  const struct {
    std::int64_t scaled;
    int decimals;
    bool trim;
    std::string_view expected;
  } cases[] = {{146, 1, false, "14,6"},
               {0, 1, false, "0,0"},
               {-3, 2, false, "-0,03"},
               {-3, 2, true, "-0,03"},
               {500, 2, true, "5"},
               {500, 2, false, "5,00"},
               {7, 0, false, "7"},
               {std::numeric_limits<std::int64_t>::min(), 0, false, "-9223372036854775808"}};
  for (const auto& c : cases) {
    EXPECT_EQ(ScaledDecimalText(c.scaled, c.decimals, c.trim, ","), c.expected)
        << c.scaled << " / 10^" << c.decimals;
  }
}

TEST(RoundHalfEven, RoundsHalfwayToEvenAndSaturates) {
  const struct {
    long double v;
    std::int32_t expected;
  } cases[] = {{18.5L, 18},
               {421.5L, 422},
               {-4.5L, -4},
               {-5.5L, -6},
               {0.5L, 0},
               {1.5L, 2},
               {652.499999999995L, 652},
               {421.5000000000005L, 422},
               {2.4999999999999999999L, 2},
               {-0.49L, 0},
               {1e30L, 2147483647},
               {-1e30L, -2147483647 - 1},
               {std::nanl(""), 0},
               {INFINITY, 2147483647}};
  for (const auto& c : cases) {
    EXPECT_EQ(RoundHalfEven(c.v), c.expected) << static_cast<double>(c.v);
  }
}

TEST(AxisOrigin, FollowsTheScrollPositions) {
  EXPECT_EQ(AxisOriginX(306), 414);
  EXPECT_EQ(AxisOriginX(-50), 58);
  EXPECT_EQ(AxisOriginX(500), 608);
  EXPECT_EQ(AxisOriginY(372), -12);
  EXPECT_EQ(AxisOriginY(0), 360);
  EXPECT_EQ(AxisOriginY(460), -100);
}

struct Positions {
  std::int32_t x, y, stretch;
};

// The pixels of the first curve sample and the first measured point of an entry.
struct FirstPixels {
  PixelPoint curve, point;
};

FirstPixels FirstPixelsOf(const SupernovaRecord& entry, Positions pos) {
  CurveStateData state{};
  state.CurveOriginX = pos.x;
  state.CurveShiftX = entry.CurveShiftX;
  state.CurveShiftY = entry.CurveShiftY;
  const double f = StretchFactor(pos.stretch);
  const double m = ModelMagnitude(entry.Params, entry.StartTime);
  return {CurvePixel(entry.StartTime, m, f, state, AxisOriginY(pos.y)),
          PointPixel(entry.Points[0], f, pos.x, entry.PointShiftY, AxisOriginY(pos.y))};
}

TEST(PlotPixels, FirstSampleAndFirstPointOfEachEntryAtThreeSettings) {
  const struct {
    Positions pos;
    FirstPixels expected[5];  // catalogue order
  } tables[] = {
      {{306, 372, 0},
       {{{264, 295}, {265, 269}},
        {{306, 80}, {338, 60}},
        {{287, 202}, {318, 176}},
        {{293, 198}, {307, 158}},
        {{295, 157}, {442, 97}}}},
      {{306, 372, 50},
       {{{313, 295}, {314, 269}},
        {{341, 80}, {362, 60}},
        {{329, 202}, {349, 176}},
        {{333, 198}, {342, 158}},
        {{335, 157}, {432, 97}}}},
      {{0, 0, 150},
       {{{47, 667}, {47, 641}},
        {{63, 452}, {76, 432}},
        {{57, 574}, {68, 548}},
        {{59, 570}, {63, 530}},
        {{61, 529}, {118, 469}}}},
  };
  for (const auto& table : tables) {
    for (std::size_t i = 0; i < SupernovaCatalogue.size(); ++i) {
      const SupernovaRecord& entry = SupernovaCatalogue[i];
      SCOPED_TRACE(testing::Message() << Designation(entry) << " at x " << table.pos.x << ", y "
                                      << table.pos.y << ", stretch " << table.pos.stretch);
      const FirstPixels got = FirstPixelsOf(entry, table.pos);
      EXPECT_EQ(got.curve, table.expected[i].curve);
      EXPECT_EQ(got.point, table.expected[i].point);
    }
  }
}

// Running times of a trace, stepped as the redraw steps them.
std::vector<double> SampleTimes(const SupernovaRecord& entry) {
  std::vector<double> times;
  double t = entry.StartTime;
  do {
    times.push_back(t);
    t = NextSampleTime(t);
  } while (t <= entry.EndTime);
  return times;
}

TEST(CurveTrace, SampleCountsAndTheLastSampleStayJustBelowTheNominalTimes) {
  const std::size_t counts[] = {1321, 1281, 1961, 1141, 1841};
  for (std::size_t i = 0; i < SupernovaCatalogue.size(); ++i) {
    const std::vector<double> times = SampleTimes(SupernovaCatalogue[i]);
    EXPECT_EQ(times.size(), counts[i]) << Designation(SupernovaCatalogue[i]);
    EXPECT_LE(times.back(), SupernovaCatalogue[i].EndTime);
    EXPECT_GT(times.back(), SupernovaCatalogue[i].EndTime - 1e-9);
  }
  EXPECT_EQ(SampleTimes(SupernovaCatalogue[0]).back(), 59.999999999998714);
}

TEST(PlotPixels, HalfwayCasesRoundToEven) {
  const SupernovaRecord& ck = SupernovaCatalogue[1];
  const std::vector<double> times = SampleTimes(ck);
  CurveStateData state{};
  state.CurveOriginX = 306;

  // The sample nominally at 50 days: unrounded x 652.499999999995 at the start positions.
  const double t50 = times[1000];
  EXPECT_NEAR(t50, 49.9999999999993, 1e-13);
  EXPECT_LT(t50, 50.0);
  const double m50 = ModelMagnitude(ck.Params, t50);
  EXPECT_EQ(CurvePixel(t50, m50, 1.0, state, -12).X, 652);

  // The sample nominally at 17.4 days, with stretch 50: unrounded x 421.5000000000005.
  const double t174 = times[348];
  EXPECT_EQ(t174, 17.400000000000112);
  EXPECT_EQ(CurvePixel(t174, ModelMagnitude(ck.Params, t174), StretchFactor(50), state, -12).X,
            422);

  // The last sample lies one pixel beyond the right edge.
  EXPECT_EQ(CurvePixel(times.back(), ModelMagnitude(ck.Params, times.back()), 1.0, state, -12),
            (PixelPoint{750, 266}));

  // A point of magnitude 24.5 without shift: sy = 18.5 gives 18.
  EXPECT_EQ(PointPixel({0.0, 24.5}, 1.0, 306, 0, -12).Y, 18 - 12);
  // The first point of SN 2003eq: sy = 108.9 gives 109.
  EXPECT_EQ(PointPixel(SupernovaCatalogue[4].Points[0], 1.0, 306, 113, -12).Y, 97);
}

TEST(PlotPixels, PointTimesGetTheModelOffsetInExtendedPrecision) {
  // -4.2 + 15.6 is 11.4 in extended precision; a double sum would give 11.399999999999999, and with
  // f = 1 and origin 0 the two land on different sides of a pixel boundary only by luck, so compare
  // against the pixel of exactly 11.4 days.
  const PixelPoint p = PointPixel({-4.2, 25.0}, 1.0, 0, 0, 0);
  long double sx = 6.93L * 1.0;
  sx = sx * 11.4;
  EXPECT_EQ(p.X, RoundHalfEven(sx));
}

TEST(PlotPixels, ShiftsMoveCurveAndPointsAsTheirSignsSay) {
  const SupernovaRecord& fw = SupernovaCatalogue[2];
  CurveStateData plain{};
  plain.CurveOriginX = 306;
  CurveStateData shifted = plain;
  shifted.CurveShiftX = fw.CurveShiftX;  // -2: two pixels to the right
  shifted.CurveShiftY = fw.CurveShiftY;  // -101: 101 pixels down
  const PixelPoint a = CurvePixel(10.0, 25.0, 1.0, plain, -12);
  const PixelPoint b = CurvePixel(10.0, 25.0, 1.0, shifted, -12);
  EXPECT_EQ(b.X - a.X, 2);
  EXPECT_EQ(b.Y - a.Y, 101);
  // Magnitude 25 of SN 1997ck lies at AxisOriginY + 75, magnitude 22 of SN 1995K at -38.
  EXPECT_EQ(PointPixel({0.0, 25.0}, 1.0, 306, 0, -12).Y, -12 + 75);
  EXPECT_EQ(PointPixel({0.0, 22.0}, 1.0, 306, 226, -12).Y, -12 - 38);
  // Measured time 0 lies on the red vertical axis at f = 1.
  EXPECT_EQ(PointPixel({0.0, 25.0}, 1.0, 306, 0, -12).X, AxisOriginX(306));
}

TEST(PlotPixels, ShiftsAfterRoundingSaturateInsteadOfWrapping) {
  constexpr std::int32_t Min = std::numeric_limits<std::int32_t>::min();
  constexpr std::int32_t Max = std::numeric_limits<std::int32_t>::max();
  CurveStateData state{};
  state.CurveOriginX = 306;
  // A shift of the far side would carry a saturated coordinate across the end of the range.
  const struct {
    double t, m;
    std::int32_t shiftX, axisOriginY;
    PixelPoint expected;
  } cases[] = {
      {1e30, 1e30, -2, 360, {Max, Max}},
      {-1e30, -1e30, 226, -100, {Min, Min}},
  };
  for (const auto& c : cases) {
    state.CurveShiftX = c.shiftX;
    EXPECT_EQ(CurvePixel(c.t, c.m, 1.0, state, c.axisOriginY), c.expected) << c.t;
  }
  EXPECT_EQ(PointPixel({0.0, 1e30}, 1.0, 306, 226, 360).Y, Max);
  EXPECT_EQ(PointPixel({0.0, -1e30}, 1.0, 306, 0, -100).Y, Min);
}

}  // namespace
}  // namespace lk
