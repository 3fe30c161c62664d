/*
 * Checks the sentences that describe the plot in words, and the readings they are built from.
 * ReadOnReferenceGrid turns a pixel into days and magnitudes, ReadRedCurve finds the red curve's
 * maximum and fade for given scroll and stretch positions, and DescribePlot puts these numbers
 * into German or English text. The tests follow the same path: first the grid, then the red curve
 * against a really traced picture, then whole texts, and finally positions worked out to hit the
 * boundary wordings. In magnitudes smaller means brighter, so moving up in the picture lowers the
 * number.
 */
#include "plot/description.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "model/catalogue.h"
#include "plot/canvas.h"
#include "plot/geometry.h"
#include "plot/redraw.h"

namespace lk {
namespace {

bool Contains(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

// The grid lines are not evenly spaced, so a reading has to interpolate between the two lines
// around the pixel; one scale for the whole axis would miss the tolerance.
TEST(ReferenceGrid, ReadsDaysAndMagnitudesBetweenAndBeyondTheGridLines) {
  struct Row {
    PixelPoint pixel;
    double days;
    double magnitude;
  };
  // Expected values are counted from the nearest lines. Column 240 is 34 of 69 pixels past the
  // 0-day line at 206, and row 119 is 56 of 113 pixels below the 12 line at 63. Outside the grid
  // the outermost spacing carries on: column 759 is 69 pixels right of the 70-day line, one more
  // spacing, so 80 days.
  const std::vector<Row> rows = {
      {{206, 63}, 0.0, 12.0},
      {{414, 289}, 30.0, 14.0},
      {{137, 627}, -10.0, 17.0},
      {{690, 515}, 70.0, 16.0},
      {{240, 119}, 10.0 * 34.0 / 69.0, 12.0 + 56.0 / 113.0},  // between lines
      {{379, 571}, 25.0, 16.5},  // the 20-30 spacing is 70, the 16-17 spacing 112
      {{-2, 7}, -20.0 - 69.0 / 70.0 * 10.0, 12.0 - 56.0 / 113.0},     // left of and above the grid
      {{759, 739}, 70.0 + 69.0 / 69.0 * 10.0, 17.0 + 112.0 / 112.0},  // right of and below it
  };
  for (const Row& row : rows) {
    const GridReading r = ReadOnReferenceGrid(row.pixel);
    EXPECT_NEAR(r.Days, row.days, 1e-9) << row.pixel.X;
    EXPECT_NEAR(r.Magnitude, row.magnitude, 1e-9) << row.pixel.Y;
  }
  const GridReading peak = ReadOnReferenceGrid(ReferencePeakPixel);
  EXPECT_EQ(peak.Days, 0.0);
  EXPECT_NEAR(peak.Magnitude, 12.78, 0.005);
}

// The red maximum is the topmost pixel of the curve the redraw traces.
TEST(RedCurve, PeakIsTheTopmostPixelOfTheTracedCurve) {
  struct Positions {
    std::int32_t x, y, s;
  };
  for (const SupernovaRecord& entry : SupernovaCatalogue) {
    // The start positions and two others that shift and compress the curve.
    for (const Positions& at :
         {Positions{306, 372, 0}, Positions{98, 300, 70}, Positions{-50, 100, 150}}) {
      Bitmap picture(PlotWidth, PlotHeight);
      Canvas canvas(picture);
      canvas.PenColor = PureRed;
      CurveSelection selection;
      // Selecting comes before loading, and the trace then works on the state held inside the
      // selection, so all of these steps need the same object.
      SelectSupernova(selection, entry);
      LoadSupernova(selection, entry, at.x);
      CurveStateData& state = selection.CurveState;
      TraceCurve(canvas, state, StretchFactor(at.s), AxisOriginY(at.y));
      // Only the curve is drawn, so the first red pixel found from the top is its highest. The
      // break leaves just the inner loop; the outer one stops because top is no longer negative.
      // If nothing red is found, top stays -1 and the assertion below fails.
      int top = -1;
      for (int y = 0; y < PlotHeight && top < 0; ++y) {
        for (int x = 0; x < PlotWidth; ++x) {
          if (picture.Pixel(x, y) == PureRed) {
            top = y;
            break;
          }
        }
      }
      const RedCurveReading red = ReadRedCurve(entry, at.x, at.y, at.s);
      const std::string where = std::string(Designation(entry)) + " at " + std::to_string(at.x) +
                                "," + std::to_string(at.y) + "," + std::to_string(at.s);
      ASSERT_GE(top, 0) << where;
      EXPECT_EQ(red.PeakPixel.Y, top) << where;
      // Guards the pixel read that follows. The column is not compared with the scan's, because
      // several pixels can share the top row; it only has to be one of the red ones.
      ASSERT_TRUE(red.PeakPixel.X >= 0 && red.PeakPixel.X < PlotWidth) << where;
      EXPECT_EQ(picture.Pixel(red.PeakPixel.X, red.PeakPixel.Y), PureRed) << where;
    }
  }
}

TEST(RedCurve, FollowsTheScrollBarsAndTheStretch) {
  // The entry is dereferenced at once, so this designation has to stay in the catalogue.
  const SupernovaRecord& entry = *FindSupernova("SN 1997ck");
  const RedCurveReading start = ReadRedCurve(entry, 306, 372, 0);
  // The red axes' origin stands on the 30-day line at the start positions.
  EXPECT_NEAR(start.Peak.Days, 30.0, 0.5);
  // Each position of the bars moves the red maximum by one pixel, up and right for larger ones;
  // between the 12 and 16 lines 113 pixels are one magnitude.
  const RedCurveReading up = ReadRedCurve(entry, 306, 372 + 88, 0);
  EXPECT_EQ(up.PeakPixel, (PixelPoint{start.PeakPixel.X, start.PeakPixel.Y - 88}));
  EXPECT_NEAR(up.Peak.Magnitude, start.Peak.Magnitude - 88.0 / 113.0, 1e-9);
  // 69 positions are 69 pixels, one grid spacing or nearly so, since spacings are 69 or 70 pixels.
  // That is why the days are only near 10 less, while the pixel itself is compared exactly.
  const RedCurveReading left = ReadRedCurve(entry, 306 - 69, 372, 0);
  EXPECT_EQ(left.PeakPixel, (PixelPoint{start.PeakPixel.X - 69, start.PeakPixel.Y}));
  EXPECT_EQ(left.Peak.Days, ReadOnReferenceGrid(left.PeakPixel).Days);
  EXPECT_NEAR(left.Peak.Days, start.Peak.Days - 10.0, 0.2);
  EXPECT_NEAR(left.FadeDays, start.FadeDays, 0.2);
  // Compression by 1/(z+1) shortens the fade by that factor, up to the pixel rounding.
  for (const std::int32_t s : {25, 50, 97, 150}) {
    // At s = 150, z is 1.5 and the factor 1 / 2.5 = 0.4, so a fade of 28.7 days becomes about
    // 11.5. The stretch acts on time only, so the maximum keeps its row.
    const RedCurveReading stretched = ReadRedCurve(entry, 306, 372, s);
    EXPECT_NEAR(stretched.FadeDays, start.FadeDays * StretchFactor(s), 0.3) << s;
    EXPECT_EQ(stretched.PeakPixel.Y, start.PeakPixel.Y) << s;
  }
}

// Without an entry there is no red curve, and the text depends on nothing but the separator and
// the language. The whole text is compared, so any change of wording has to be made here too.
TEST(PlotDescription, ReferenceAlone) {
  EXPECT_EQ(DescribePlot(nullptr, 306, 372, 0, ","),
            "Referenz-Lichtkurve allein. Die Referenz ist die Lichtkurve der nahen Supernova SN "
            "1990N (z = 0,003): Helligkeit in mag über der Zeit in Tagen, gemessene Punkte blau, "
            "angepasste Kurve grün. Ihr Maximum liegt bei 0 Tagen und 12,78 mag; danach wird "
            "sie in 14,6 Tagen um 1 mag schwächer.");
  // The scroll positions do not matter; the separator does.
  EXPECT_EQ(DescribePlot(nullptr, 0, 0, 150, ","), DescribePlot(nullptr, 306, 372, 0, ","));
  const std::string english = DescribePlot(nullptr, 306, 372, 0, ".");
  EXPECT_TRUE(Contains(english, "z = 0.003")) << english;
  EXPECT_TRUE(Contains(english, "12.78 mag")) << english;
}

// The differences can be checked from the texts themselves: 12.78 - 11.78 is 1.00 mag and 12.78 -
// 12.68 is 0.10 mag, both brighter. The second case has a decimal point in a German text, because
// the separator is chosen apart from the language.
TEST(PlotDescription, SupernovaAtTheStartPositionsAndAtAStretch) {
  EXPECT_EQ(DescribePlot(FindSupernova("SN 1997ck"), 306, 372, 0, ","),
            "Supernova SN 1997ck in Rot über der Referenz-Lichtkurve, mit 10 Messpunkten. "
            "Eingestellt ist z = 0. Das rote Maximum liegt bei 30,3 Tagen und 11,78 mag, also "
            "30,3 Tage später und 1,00 mag heller als das Maximum der Referenz. Danach wird die "
            "rote Kurve in 28,7 Tagen um 1 mag schwächer, die Referenz in 14,6 Tagen. Die rote "
            "Zeichnung lässt sich im Diagramm ziehen; das Mausrad oder zwei Finger stauchen ihre "
            "Zeitachse.");
  EXPECT_EQ(DescribePlot(FindSupernova("SN 2002fw"), 306, 372, 150, "."),
            "Supernova SN 2002fw in Rot über der Referenz-Lichtkurve, mit 10 Messpunkten. "
            "Eingestellt ist z = 1.5. Das rote Maximum liegt bei 29.9 Tagen und 12.68 mag, also "
            "29.9 Tage später und 0.10 mag heller als das Maximum der Referenz. Danach wird die "
            "rote Kurve in 13.5 Tagen um 1 mag schwächer, die Referenz in 14.6 Tagen. Die rote "
            "Zeichnung lässt sich im Diagramm ziehen; das Mausrad oder zwei Finger stauchen ihre "
            "Zeitachse.");
}

// Calls without a language, as in the tests above, give German, so English has to be asked for.
TEST(PlotDescription, InEnglish) {
  EXPECT_EQ(PlotAreaName(Language::English), "Light curve chart");
  EXPECT_EQ(DescribePlot(nullptr, 306, 372, 0, ".", Language::English),
            "Reference light curve alone. The reference is the light curve of the nearby "
            "supernova SN 1990N (z = 0.003): brightness in mag over time in days, measured points "
            "blue, fitted curve green. Its maximum lies at 0 days and 12.78 mag; after it, it "
            "fades by 1 mag in 14.6 days.");
  // An English text with German number format.
  EXPECT_EQ(
      DescribePlot(FindSupernova("SN 1997ck"), 306, 372, 0, ",", Language::English),
      "Supernova SN 1997ck in red over the reference light curve, with 10 measured points. "
      "z is set to 0. The red maximum lies at 30,3 days and 11,78 mag, that is 30,3 days "
      "later and 1,00 mag brighter than the reference's maximum. After it, the red curve "
      "fades by 1 mag in 28,7 days, the reference in 14,6 days. The red drawing can be dragged "
      "on the chart; the mouse wheel or two fingers squeeze its time axis.");
}

// Each entry, at its start and at a few stretches: its name, its points, the z shown and its
// maximum and fade as read.
TEST(PlotDescription, EachEntryAtItsStartAndAtAFewStretches) {
  for (const SupernovaRecord& entry : SupernovaCatalogue) {
    for (const std::int32_t s : {0, 1, 48, 100, 150}) {
      const std::string text = DescribePlot(&entry, 306, 372, s, ",");
      const RedCurveReading red = ReadRedCurve(entry, 306, 372, s);
      const std::string designation(Designation(entry));
      // A match at position 0 means the text starts with this phrase, not just that it contains
      // it.
      EXPECT_EQ(text.rfind("Supernova " + designation + " in Rot", 0), 0U) << text;
      EXPECT_TRUE(Contains(text, "mit " + std::to_string(entry.PointCount) + " Messpunkten"))
          << text;
      // ZText supplies the expected value as well, so this checks that the right z is put in the
      // right place, not how it is formatted.
      EXPECT_TRUE(Contains(text, "Eingestellt ist z = " + ZText(s, ",") + ".")) << text;
      char peak[64];
      std::snprintf(peak, sizeof peak, "bei %.1f Tagen und %.2f mag", red.Peak.Days,
                    red.Peak.Magnitude);
      std::string expected(peak);
      // snprintf writes a point here, while the text was asked for with a comma. The phrase has no
      // other points, so all of them can be replaced.
      for (char& c : expected) {
        c = c == '.' ? ',' : c;
      }
      EXPECT_TRUE(Contains(text, expected)) << text;
      // Every entry's maximum lies right of and above the reference's at its start.
      EXPECT_TRUE(Contains(text, "Tage später und ")) << text;
      EXPECT_TRUE(Contains(text, "mag heller als das Maximum der Referenz")) << text;
      EXPECT_FALSE(Contains(text, "außerhalb")) << text;
      EXPECT_GT(red.FadeDays, 0.0) << text;
    }
  }
}

TEST(PlotDescription, MaximumOnOrOutsideThePicture) {
  const SupernovaRecord* entry = FindSupernova("SN 2002fw");
  const RedCurveReading start = ReadRedCurve(*entry, 306, 372, 0);
  // Moved by the pixels that part the red maximum from the reference's.
  const std::int32_t x = 306 - (start.PeakPixel.X - ReferencePeakPixel.X);
  const std::int32_t y = 372 + (start.PeakPixel.Y - ReferencePeakPixel.Y);
  EXPECT_TRUE(
      Contains(DescribePlot(entry, x, y, 0, ","), "mag, genau auf dem Maximum der Referenz. "));
  // One pixel up is 1 / 113 = 0.009 mag, shown as 0,01, while the time stays equal.
  EXPECT_TRUE(Contains(DescribePlot(entry, x, y + 1, 0, ","),
                       "also zur gleichen Zeit und 0,01 mag heller als das Maximum"));
  // One pixel left is 10 / 69 = 0.14 days, shown as 0,1, now with equal brightness.
  EXPECT_TRUE(Contains(DescribePlot(entry, x - 1, y, 0, ","),
                       "also 0,1 Tage früher und gleich hell wie das Maximum"));
  // Pushed above the top edge.
  const std::string above = DescribePlot(FindSupernova("SN 1997ck"), 306, 460, 0, ",");
  EXPECT_TRUE(Contains(above, " mag, außerhalb des Bildes, also ")) << above;
}

}  // namespace
}  // namespace lk
