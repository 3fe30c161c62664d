/*
 * Pins the built-in supernova table to literal values and checks how an entry reaches the plot's
 * state. The first two tests read the table directly, including lookup by designation and the
 * exact bits of stored times. The rest drive a CurveSelection in two steps: SelectSupernova sets
 * the chosen entry, the end of the trace and the shifts, then LoadSupernova fills in parameters,
 * points, start time and origin. Both steps write to the same CurveState, so later tests check
 * that nothing of an earlier entry survives.
 */
#include "model/catalogue.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string_view>

namespace lk {
namespace {

TEST(SupernovaCatalogue, HoldsTheFiveEntriesInOrderWithTheirSettings) {
  struct Row {
    std::string_view caption;
    double start, end;
    std::int32_t shiftX, shiftY, pointShiftY;
    AxisStyle style;
    std::int32_t points;
  };
  const Row rows[] = {
      {"Supernova SN 1995K", -6, 60, 0, 45, 226, AxisStyle::Short22to25, 14},
      {"Supernova SN 1997ck", 0, 64, 0, 0, 0, AxisStyle::Short24to27, 10},
      {"Supernova SN 2002fw", -3, 95, -2, -101, 0, AxisStyle::Long25to28, 10},
      {"Supernova SN 2002kd", -2, 55, -1, 16, 113, AxisStyle::Long24to27, 4},
      {"Supernova SN 2003eq", -2, 90, -3, 3, 113, AxisStyle::Long24to27, 5},
  };
  // The loop below indexes the catalogue by the number of rows, so a different size has to end the
  // test here.
  ASSERT_EQ(SupernovaCatalogue.size(), std::size(rows));
  for (std::size_t i = 0; i < std::size(rows); ++i) {
    const SupernovaRecord& e = SupernovaCatalogue[i];
    SCOPED_TRACE(e.Caption);
    EXPECT_EQ(e.Caption, rows[i].caption);
    EXPECT_EQ(e.StartTime, rows[i].start);
    EXPECT_EQ(e.EndTime, rows[i].end);
    EXPECT_EQ(e.CurveShiftX, rows[i].shiftX);
    EXPECT_EQ(e.CurveShiftY, rows[i].shiftY);
    EXPECT_EQ(e.PointShiftY, rows[i].pointShiftY);
    EXPECT_EQ(e.AxisStyle, rows[i].style);
    EXPECT_EQ(e.PointCount, rows[i].points);
    // Comparing addresses shows that the lookup returns the catalogue's own element, not a copy or
    // another entry with equal values.
    EXPECT_EQ(FindSupernova(Designation(e)), &e);
    // Every traced sample lies well inside the model's domain.
    EXPECT_GE(e.StartTime - e.Params.RiseTime, 13.4);
  }
  EXPECT_EQ(Designation(SupernovaCatalogue[1]), "SN 1997ck");
  EXPECT_EQ(FindSupernova("SN 1990N"), nullptr);
  // Lookup takes the bare designation: the caption with its leading "Supernova " finds nothing.
  EXPECT_EQ(FindSupernova("Supernova SN 1995K"), nullptr);
}

TEST(SupernovaCatalogue, StoresTheShiftedTimesOfSN1995K) {
  // Each stored time is the published time plus the double nearest to 5/6.93, summed in extended
  // precision and rounded to double.
  const long double listed[] = {-22.2L, -4.1L, 0.8L,  4.8L,  6.8L,  6.8L,  8.9L,
                                9.8L,   9.9L,  10.8L, 11.7L, 24.8L, 25.7L, 31.9L};
  const double fivePixels = 5.0 / 6.93;
  // Guards the offset itself first, so that a wrong quotient is not mistaken for wrong table
  // entries below.
  ASSERT_EQ(fivePixels, 0.7215007215007215);
  const SupernovaRecord& k = SupernovaCatalogue[0];
  for (std::size_t i = 0; i < std::size(listed); ++i) {
    // The listed times are long double, so the sum is formed in that type and rounded once by the
    // cast. Slot 1, for example, is -22.2 + 0.7215007… = -21.4784992….
    EXPECT_EQ(k.Points[i].Time, static_cast<double>(listed[i] + fivePixels)) << "slot " << i + 1;
  }
  // Slots 5 and 6 share one time with two magnitudes.
  EXPECT_EQ(k.Points[4].Time, 7.521500721500722);
  EXPECT_EQ(k.Points[5].Time, k.Points[4].Time);
  EXPECT_EQ(k.Points[4].Magnitude, 23.02);
  EXPECT_EQ(k.Points[5].Magnitude, 22.96);
  EXPECT_EQ(k.Points[0].Time, -21.478499278499278);
}

// GoogleTest builds a new fixture for each test, so every test starts from an untouched
// CurveSelection; the zeros expected after a bare select rely on that.
class SelectionTest : public ::testing::Test {
 protected:
  CurveSelection plot;
};

TEST_F(SelectionTest, SelectCopiesOnlyTheTraceLimitAndShifts) {
  const SupernovaRecord& fw = SupernovaCatalogue[2];
  SelectSupernova(plot, fw);
  EXPECT_EQ(plot.SelectedSupernova, &fw);
  EXPECT_EQ(plot.CurveState.EndTime, 95.0);
  EXPECT_EQ(plot.CurveState.CurveShiftX, -2);
  EXPECT_EQ(plot.CurveState.CurveShiftY, -101);
  // Still the initial values: SN 2002fw itself has 10 points and starts at -3, but those arrive
  // only with the load.
  EXPECT_EQ(plot.CurveState.PointCount, 0);
  EXPECT_EQ(plot.CurveState.CurveTime, 0.0);
  EXPECT_EQ(plot.CurveState.Params.PeakTime, 0.0);
}

TEST_F(SelectionTest, LoadTakesStartTimeParamsPointsAndTheLiveOrigin) {
  const SupernovaRecord& k = SupernovaCatalogue[0];
  const SupernovaRecord& kd = SupernovaCatalogue[3];
  SelectSupernova(plot, k);
  LoadSupernova(plot, k, 306);
  EXPECT_EQ(plot.CurveState.PointCount, 14);
  EXPECT_EQ(plot.CurveState.CurveTime, -6.0);
  EXPECT_EQ(plot.CurveState.CurveOriginX, 306);

  SelectSupernova(plot, kd);
  LoadSupernova(plot, kd, -50);
  EXPECT_EQ(plot.CurveState.PointCount, 4);  // four points drawn, not fourteen
  // The origin is the caller's third argument taken as it is, negative values included; it does
  // not come from the entry.
  EXPECT_EQ(plot.CurveState.CurveOriginX, -50);
  EXPECT_EQ(plot.CurveState.CurveTime, -2.0);
  EXPECT_EQ(plot.CurveState.EndTime, 55.0);
  // Compares the parameters byte for byte, so even a difference in the last bit of one of them
  // fails.
  EXPECT_EQ(std::memcmp(&plot.CurveState.Params, &kd.Params, sizeof(CurveParams)), 0);
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(plot.CurveState.Points[static_cast<std::size_t>(i)].Time,
              kd.Points[static_cast<std::size_t>(i)].Time);
  }
}

TEST_F(SelectionTest, ChoosingAnEntryAgainLoadsTheSameValues) {
  const SupernovaRecord& kd = SupernovaCatalogue[3];
  SelectSupernova(plot, kd);
  LoadSupernova(plot, kd, 306);
  const CurveStateData first = plot.CurveState;

  plot.CurveState.CurveTime = 99.0;  // as a finished trace leaves it
  plot.CurveState.CurveMagnitude = 27.0;
  // SN 1995K differs from SN 2002kd in end time, shifts and point count (60, 0, 45, 14 against 55,
  // -1, 16, 4), so a field that the second choice failed to overwrite would show.
  SelectSupernova(plot, SupernovaCatalogue[0]);
  LoadSupernova(plot, SupernovaCatalogue[0], 306);
  SelectSupernova(plot, kd);
  LoadSupernova(plot, kd, 306);
  plot.CurveState.CurveMagnitude = first.CurveMagnitude;
  EXPECT_EQ(std::memcmp(&plot.CurveState.Params, &first.Params, sizeof(CurveParams)), 0);
  EXPECT_EQ(plot.CurveState.CurveTime, first.CurveTime);
  EXPECT_EQ(plot.CurveState.EndTime, first.EndTime);
  EXPECT_EQ(plot.CurveState.PointCount, first.PointCount);
  EXPECT_EQ(plot.CurveState.CurveShiftX, first.CurveShiftX);
  EXPECT_EQ(plot.CurveState.CurveShiftY, first.CurveShiftY);
}

}  // namespace
}  // namespace lk
