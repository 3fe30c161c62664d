/*
 * Checks the lab's working from single estimates to the finished evaluation. LabRecords keeps the
 * user's own estimates, one per supernova; Lab pools them with the rows of opened files;
 * FitTimeDilation fits the exponent b of (1 + z)^b to such points; FitText, the diagram's scene
 * and its description in words put the result out. In between, the redshifts in the table are
 * compared with the pages and the caption that quote them. Each test builds its own records or
 * lab, but within a test later checks often build on what was recorded or opened before.
 */
#include "form/lab.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "form/form_description.h"
#include "form/page_descriptions.h"
#include "model/catalogue.h"
#include "tests/support/catalogue_index.h"
#include "texts/page_pictures.h"

namespace lk {
namespace {

TEST(LabRecords, RowsFollowTheDataPageWhateverTheOrderOfRecording) {
  LabRecords records;
  // Recorded in the catalogue's order; listed by rising redshift from the spectra.
  for (std::int32_t index = 0; index < LabEntryCount; ++index) {
    // Every entry gets a different stretch. It has to stay within 150, or Record refuses it and
    // the test stops here.
    ASSERT_TRUE(records.Record(index, 306, 372, 10 * index));
  }
  std::vector<std::string_view> designations;
  std::vector<std::string> spectra;
  for (const LabEstimate& e : records.Rows()) {
    designations.push_back(DesignationOf(e));
    // The text keeps the decimals of the data page, so SN 1995K has three, 0,478, and SN 2002fw
    // keeps the trailing zero of 1,30.
    spectra.push_back(ZSpectraText(e, ","));
    // The designation belongs to the catalogue entry recorded under the index.
    EXPECT_EQ(DesignationOf(e), Designation(SupernovaCatalogue[static_cast<std::size_t>(e.Index)]));
  }
  EXPECT_EQ(designations, (std::vector<std::string_view>{"SN 1995K", "SN 2002kd", "SN 2003eq",
                                                         "SN 1997ck", "SN 2002fw"}));
  EXPECT_EQ(spectra, (std::vector<std::string>{"0,478", "0,735", "0,84", "0,97", "1,30"}));
}

TEST(LabRecords, RecordingAgainReplacesTheRow) {
  LabRecords records;
  const std::int32_t k = IndexOf("SN 2002kd");
  ASSERT_TRUE(records.Record(k, 300, 370, 70));
  ASSERT_TRUE(records.Record(IndexOf("SN 1995K"), 306, 372, 48));
  ASSERT_TRUE(records.Record(k, 310, 360, 74));
  // SN 2002kd was recorded twice but counts once, with the later values. It was also recorded
  // first, yet Rows lists it second, because its redshift of 0.735 is above the 0.478 of SN 1995K.
  EXPECT_EQ(records.Count(), 2U);
  EXPECT_EQ(records.Find(k), (LabEstimate{k, 310, 360, 74}));
  EXPECT_EQ(records.Rows(),
            (std::vector<LabEstimate>{{IndexOf("SN 1995K"), 306, 372, 48}, {k, 310, 360, 74}}));
}

TEST(LabRecords, OnlyValidEstimatesAreRecorded) {
  struct Case {
    LabEstimate Estimate;
    bool Valid;
  };
  // The limits belong to the valid range: x from -50 to 500, y from 0 to 460, stretch from 0 to
  // 150. Each limit is tried together with the value just beyond it. Indices from 0 to 9 are
  // accepted, -1 and 10 are refused, and a higher index does not loosen the other limits.
  const Case cases[] = {
      {{0, -50, 0, 0}, true},     {{0, 500, 460, 150}, true},  {{0, -51, 372, 0}, false},
      {{0, 501, 372, 0}, false},  {{0, 306, -1, 0}, false},    {{0, 306, 461, 0}, false},
      {{0, 306, 372, -1}, false}, {{0, 306, 372, 151}, false}, {{-1, 306, 372, 0}, false},
      {{10, 306, 372, 0}, false}, {{4, 306, 372, 0}, true},    {{5, 306, 372, 0}, true},
      {{9, 306, 372, 0}, true},   {{9, 306, 372, 151}, false},
  };
  for (const Case& c : cases) {
    LabRecords records;
    EXPECT_EQ(records.Record(c.Estimate), c.Valid) << c.Estimate.Index << " " << c.Estimate.X;
    // An accepted estimate goes into one of two counts, Count or UnknownCount, so the sum is
    // checked; a refused one must appear in neither.
    EXPECT_EQ(records.Count() + records.UnknownCount(), c.Valid ? 1U : 0U);
    EXPECT_EQ(records.Unsaved(), c.Valid);
  }
}

TEST(LabRecords, RecordingMarksUnsavedAndASaveClearsIt) {
  LabRecords records;
  EXPECT_FALSE(records.Unsaved());
  records.Record(0, 306, 372, 48);
  EXPECT_TRUE(records.Unsaved());
  records.MarkSaved();
  EXPECT_FALSE(records.Unsaved());
  // Stretch 999 is beyond 150, so nothing is recorded. A refused estimate must not set the mark
  // either, or the user would be told of changes that do not exist.
  EXPECT_FALSE(records.Record(0, 306, 372, 999));
  EXPECT_FALSE(records.Unsaved());
  // The same estimate again still counts as a change the user made.
  records.Record(0, 306, 372, 48);
  EXPECT_TRUE(records.Unsaved());
}

// Each column with one number of decimals: z from the light curve to two, z from the spectra as
// the data page writes it, the deviation to three with its sign (none for zero).
TEST(LabRecords, TableTexts) {
  struct Case {
    std::string_view Designation;
    std::int32_t Stretch;
    std::string_view Separator;
    std::string_view ZLight, ZSpectra, Deviation;
    // The deviation as a whole number: ten times the stretch less the spectra's z in thousandths.
    // For SN 1995K at stretch 48 that is 480 - 478 = 2, written +0,002; for SN 2002fw at stretch 7
    // it is 70 - 1300 = -1230.
    std::int32_t DeviationThousandths;
  };
  const Case cases[] = {
      {"SN 1995K", 48, ",", "0,48", "0,478", "+0,002", 2},
      {"SN 1995K", 47, ",", "0,47", "0,478", "-0,008", -8},
      {"SN 1995K", 50, ",", "0,50", "0,478", "+0,022", 22},
      {"SN 2002kd", 70, ",", "0,70", "0,735", "-0,035", -35},
      {"SN 2003eq", 84, ",", "0,84", "0,84", "0,000", 0},
      {"SN 2003eq", 86, ",", "0,86", "0,84", "+0,020", 20},
      {"SN 1997ck", 0, ",", "0,00", "0,97", "-0,970", -970},
      {"SN 1997ck", 100, ",", "1,00", "0,97", "+0,030", 30},
      {"SN 2002fw", 150, ",", "1,50", "1,30", "+0,200", 200},
      {"SN 2002fw", 131, ".", "1.31", "1.30", "+0.010", 10},
      {"SN 2002fw", 7, ".", "0.07", "1.30", "-1.230", -1230},
  };
  for (const Case& c : cases) {
    // The expected texts depend on the supernova and the stretch alone, so one valid position
    // serves all cases.
    const LabEstimate e{IndexOf(c.Designation), 306, 372, c.Stretch};
    EXPECT_EQ(ZLightText(e, c.Separator), c.ZLight) << c.Designation;
    EXPECT_EQ(ZSpectraText(e, c.Separator), c.ZSpectra) << c.Designation;
    EXPECT_EQ(DeviationText(e, c.Separator), c.Deviation) << c.Designation;
    EXPECT_EQ(DeviationThousandths(e), c.DeviationThousandths) << c.Designation;
  }
}

// The texts that write the redshifts from the spectra take them as the table holds them: the data
// page's words for screen readers (which are the key of its translation) list every row with its
// source, and the reference's caption and the info page give the reference's z.
TEST(SpectraRedshifts, TextsWriteTheTablesValues) {
  // Entry 0 of the table is the reference, so the supernovae that can be recorded begin at 1.
  EXPECT_EQ(DataPageRedshifts[1].Text(","), "0,478");
  EXPECT_EQ(DataPageRedshifts[5].Text("."), "1.30");
  EXPECT_EQ(DataPageRedshifts[0].Text(","), "0,003");
  // The loop below uses one index for both tables, so they must be equally long. Row for row they
  // also have to name the same supernova.
  ASSERT_EQ(DataPageSources.size(), DataPageRedshifts.size());
  for (const auto& [language, separator] :
       {std::pair{Language::German, ","}, std::pair{Language::English, "."}}) {
    const std::string text(DescribePagePicture(PagePicture::Data, language, Answers::Shown).Text);
    for (std::size_t i = 0; i < DataPageRedshifts.size(); ++i) {
      const SpectraRedshift& row = DataPageRedshifts[i];
      EXPECT_EQ(DataPageSources[i].Designation, row.Designation);
      // The whole line is searched for, from the designation to the line break, so a z with other
      // decimals or beside another row's source is not found.
      const std::string line = std::string(row.Designation) + ": " +
                               std::string(DataPageSources[i].Source) +
                               "; z = " + row.Text(separator) + ".\n";
      EXPECT_NE(text.find(line), std::string::npos) << line;
    }
    const std::string reference = "z = " + DataPageRedshifts.front().Text(separator);
    EXPECT_NE(std::string(DescribePagePicture(PagePicture::Info, language, Answers::Shown).Text)
                  .find(reference),
              std::string::npos);
  }
  const std::string caption(ControlNamed("Label5").Caption.German);
  EXPECT_NE(caption.find("z = " + DataPageRedshifts.front().Text(",")), std::string::npos);
}

TEST(PagePictures, NamesAndParagraphsInBothLanguages) {
  for (const PagePicture picture : {PagePicture::Info, PagePicture::Data}) {
    const PagePictureDescription german =
        DescribePagePicture(picture, Language::German, Answers::Shown);
    const PagePictureDescription english =
        DescribePagePicture(picture, Language::English, Answers::Shown);
    EXPECT_NE(german.Name, english.Name);
    EXPECT_NE(german.Text, english.Text);
    EXPECT_GE(std::count(german.Text.begin(), german.Text.end(), '\n'), 1);
  }
  EXPECT_EQ(DescribePagePicture(PagePicture::Info, Language::German, Answers::Shown).Name,
            "Info: Lichtkurven von High-z-Supernovae");
  EXPECT_EQ(DescribePagePicture(PagePicture::Data, Language::English, Answers::Shown).Name,
            "Data: sources of the light curves and redshifts");
}

TEST(LabRecords, TheReferenceIsOnTheDataPageButNotRecordable) {
  // The reference stands first in the table with z 0.003, yet it cannot be reached for recording:
  // FindSupernova does not know its designation, and no index below LabEntryCount leads to it. The
  // CSV reader agrees and refuses a row for it as an unknown supernova.
  EXPECT_EQ(DataPageRedshifts.front().Designation, ReferenceDesignation);
  EXPECT_EQ(DataPageRedshifts.front().Thousandths(), 3);
  EXPECT_EQ(FindSupernova(ReferenceDesignation), nullptr);
  for (std::int32_t index = 0; index < LabEntryCount; ++index) {
    ASSERT_NE(SpectraRedshiftOf(index), nullptr);
    EXPECT_NE(SpectraRedshiftOf(index)->Designation, ReferenceDesignation);
  }
}

// --- The fit -------------------------------------------------------------------------------------

const std::vector<double> SpectraZ{0.478, 0.735, 0.84, 0.97, 1.30};

TEST(TimeDilationFit, PointsOnACurveGiveItsExponentExactly) {
  // The exponent -0.3 puts z from the light curve below 0. Such points remain usable, because 1 +
  // z is still positive and has a logarithm.
  for (const long double b : {0.0L, 0.5L, 1.0L, 1.5L, 2.0L, -0.3L}) {
    std::vector<FitPoint> points;
    for (const double z : SpectraZ) {
      // Solves the curve for z from the light curve: b = 2 and z = 0.478 give 1.478 squared less
      // 1, which is 1.184484. The value is worked out in long double and then rounded to double,
      // an error far below the 1e-14 allowed.
      points.push_back({z, static_cast<double>(std::pow(1.0L + z, b) - 1.0L)});
    }
    const std::optional<FitResult> fit = FitTimeDilation(points);
    ASSERT_TRUE(fit.has_value()) << static_cast<double>(b);
    EXPECT_NEAR(static_cast<double>(fit->B), static_cast<double>(b), 1e-14);
    ASSERT_TRUE(fit->StandardError.has_value());
    EXPECT_NEAR(static_cast<double>(*fit->StandardError), 0.0, 1e-14);
    EXPECT_EQ(fit->Points, SpectraZ.size());
  }
}

TEST(TimeDilationFit, EqualRedshiftsGiveOneWithoutError) {
  std::vector<FitPoint> points;
  for (const double z : SpectraZ) {
    points.push_back({z, z});
  }
  const std::optional<FitResult> fit = FitTimeDilation(points);
  ASSERT_TRUE(fit.has_value());
  // An exact comparison is possible here: with equal coordinates the numerator and denominator of
  // b are the same sum, so the quotient is 1 and each residual is 0.
  EXPECT_EQ(fit->B, 1.0L);
  EXPECT_EQ(*fit->StandardError, 0.0L);
  EXPECT_EQ(FitText(fit, ",", Language::German), "b = 1,00 \u00B1 0");
}

TEST(TimeDilationFit, OnePointGivesTheRatioOfLogarithmsWithoutError) {
  // ln 1.5 / ln 1.478 = 0.405465108 / 0.390689823.
  const std::vector<FitPoint> points{{0.478, 0.5}};
  const std::optional<FitResult> fit = FitTimeDilation(points);
  ASSERT_TRUE(fit.has_value());
  EXPECT_NEAR(static_cast<double>(fit->B), 1.037818455, 1e-9);
  // One point fixes b and leaves nothing over from which to judge scatter. The error is therefore
  // absent and not 0, and the text words the two differently.
  EXPECT_FALSE(fit->StandardError.has_value());
  EXPECT_EQ(fit->Points, 1U);
  EXPECT_EQ(FitText(fit, ",", Language::German), "b = 1,04 (ein Punkt, kein Fehler)");
  EXPECT_EQ(FitText(fit, ".", Language::English), "b = 1.04 (one point, no error)");
}

TEST(TimeDilationFit, ScatterAgainstAHandComputation) {
  // x = ln(1 + z_spectra), y = ln(1 + z_light):
  //   (0.478, 0.5):  x = 0.3906898225, y = 0.4054651081
  //   (0.735, 0.7):  x = 0.5510074134, y = 0.5306282511
  //   (0.97, 1.0):   x = 0.6780335427, y = 0.6931471806
  // Sxx = 0.9159771921, Sxy = 0.9207682297, b = Sxy / Sxx = 1.0052305206;
  // the squared residuals sum to 0.0008369817, so the error is sqrt(0.0008369817 / 2 / Sxx)
  // = 0.0213747314.
  const std::vector<FitPoint> points{{0.478, 0.5}, {0.735, 0.7}, {0.97, 1.0}};
  // The curve passes through 1 at z = 0 whatever b is, so in logarithms it is a line with a slope
  // and no intercept. That is why the sums above are taken without subtracting means, and why
  // three points leave two degrees of freedom, the 2 under the root.
  const std::optional<FitResult> fit = FitTimeDilation(points);
  ASSERT_TRUE(fit.has_value());
  EXPECT_NEAR(static_cast<double>(fit->B), 1.0052305206, 1e-9);
  ASSERT_TRUE(fit->StandardError.has_value());
  EXPECT_NEAR(static_cast<double>(*fit->StandardError), 0.0213747314, 1e-9);
  // The error 0.0214 keeps one digit, 0,02, which sets b to two decimals as well: 1.00523 rounds
  // up to 1,01.
  EXPECT_EQ(FitText(fit, ",", Language::German), "b = 1,01 \u00B1 0,02");
  EXPECT_EQ(FitText(fit, ".", Language::English), "b = 1.01 \u00B1 0.02");
}

TEST(TimeDilationFit, NoUsablePointGivesNoFit) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  // Both coordinates enter as ln(1 + z), so -1 and values that are not finite cannot be used. A
  // spectral z of 0 has the logarithm 0: every exponent fits the curve equally badly there, and
  // even two such points leave Sxx at 0, with nothing to divide by.
  const std::vector<std::vector<FitPoint>> cases{
      {},           {{0.0, 0.5}}, {{0.0, 0.5}, {0.0, 0.1}}, {{-1.0, 0.5}}, {{0.5, -1.0}},
      {{nan, 0.5}}, {{0.5, inf}},
  };
  for (const auto& points : cases) {
    EXPECT_FALSE(FitTimeDilation(points).has_value()) << points.size();
  }
  EXPECT_EQ(FitText(std::nullopt, ",", Language::German), std::nullopt);
}

TEST(TimeDilationFit, UnusablePointsAreLeftOut) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const std::vector<FitPoint> points{{0.478, 0.5}, {nan, 0.3}, {-2.0, 0.3}, {0.7, -1.5}};
  const std::optional<FitResult> fit = FitTimeDilation(points);
  ASSERT_TRUE(fit.has_value());
  // Points counts what was used and not what was passed in. Only the first of the four is left, so
  // b is the same 1.0378 as for that point alone.
  EXPECT_EQ(fit->Points, 1U);
  EXPECT_NEAR(static_cast<double>(fit->B), 1.037818455, 1e-9);
}

// The error to one significant digit, two where that digit would be 1, b to the same place; ties
// away from zero, on the decimal value.
TEST(TimeDilationFit, Texts) {
  const long double nan = std::numeric_limits<long double>::quiet_NaN();
  const long double inf = std::numeric_limits<long double>::infinity();
  struct Case {
    FitResult Fit;
    std::string_view Separator;
    // No value means that there is no text at all, unlike the text for one point, which says that
    // there is no error.
    std::optional<std::string_view> Text;
  };
  // The error is rounded first and sets the place for b. 0.0149 begins with 1, so it keeps two
  // digits, 0,015, and b = 1.0234 gets three decimals; 0.015 already rounds to 0,02, and b gets
  // two. 0.96 to one digit would become 1, so it is written as 1,0, while b stays at one decimal.
  // An error of 34 gives 30 and rounds b to tens, 123.4 to 120. An error of 1e-12 counts as 0 and
  // leaves b two decimals, whereas 2e-9 is still written out.
  const Case cases[] = {
      {{0.9912L, 0.004L, 5}, ",", "b = 0,991 \u00B1 0,004"},
      {{0.9912L, 0.004L, 5}, ".", "b = 0.991 \u00B1 0.004"},
      // Below 0,015 the first digit would be 1: two digits.
      {{1.0234L, 0.0149L, 5}, ",", "b = 1,023 \u00B1 0,015"},
      {{1.0234L, 0.015L, 5}, ",", "b = 1,02 \u00B1 0,02"},
      {{1.0236L, 0.13L, 5}, ",", "b = 1,02 \u00B1 0,13"},
      {{0.94L, 0.3L, 5}, ",", "b = 0,9 \u00B1 0,3"},
      // Rounding carries into the next place: 1 there, two digits.
      {{0.94L, 0.96L, 5}, ",", "b = 0,9 \u00B1 1,0"},
      {{1.0049L, 0.0096L, 5}, ",", "b = 1,005 \u00B1 0,010"},
      {{1.2345L, 0.0995L, 5}, ",", "b = 1,23 \u00B1 0,10"},
      // Ties away from zero, for the error and for b.
      {{1.0L, 0.025L, 5}, ",", "b = 1,00 \u00B1 0,03"},
      {{1.0125L, 0.004L, 5}, ",", "b = 1,013 \u00B1 0,004"},
      {{-1.0125L, 0.004L, 5}, ",", "b = -1,013 \u00B1 0,004"},
      {{-0.123L, 0.4L, 3}, ",", "b = -0,1 \u00B1 0,4"},
      {{-0.04L, 0.3L, 3}, ",", "b = 0,0 \u00B1 0,3"},
      // Errors of 1 and more.
      {{12.346L, 1.5L, 3}, ",", "b = 12 \u00B1 2"},
      {{12.346L, 1.4L, 3}, ",", "b = 12,3 \u00B1 1,4"},
      {{123.4L, 34.0L, 3}, ",", "b = 120 \u00B1 30"},
      // No error to speak of.
      {{0.9949L, 0.0L, 2}, ",", "b = 0,99 \u00B1 0"},
      {{-0.001L, 0.0L, 3}, ",", "b = 0,00 \u00B1 0"},
      {{1.0L, 1e-12L, 3}, ".", "b = 1.00 \u00B1 0"},
      {{1.0L, 2e-9L, 3}, ",", "b = 1,000000000 \u00B1 0,000000002"},
      // One point.
      {{0.98L, std::nullopt, 1}, ",", "b = 0,98 (ein Punkt, kein Fehler)"},
      {{1.003L, std::nullopt, 1}, ",", "b = 1,00 (ein Punkt, kein Fehler)"},
      {{0.985L, std::nullopt, 1}, ",", "b = 0,99 (ein Punkt, kein Fehler)"},
      // Nothing finite to write.
      {{nan, 0.1L, 3}, ",", std::nullopt},
      {{1.0L, inf, 3}, ",", std::nullopt},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(FitText(c.Fit, c.Separator, Language::German), c.Text)
        << static_cast<double>(c.Fit.B);
  }
  EXPECT_EQ(FitText(FitResult{0.98L, std::nullopt, 1}, ".", Language::English),
            "b = 0.98 (one point, no error)");
}

// --- Pooling ---------------------------------------------------------------------------------

TEST(Lab, PoolsTheOwnRecordsWithTheOpenedFiles) {
  Lab lab;
  const std::int32_t k95 = IndexOf("SN 1995K");
  const std::int32_t k02 = IndexOf("SN 2002fw");
  lab.Records().Record(k02, 306, 372, 130);
  // Recorded second, yet it comes first in the pool, because the own records enter by redshift.
  lab.Records().Record(k95, 306, 372, 48);
  EXPECT_EQ(lab.FileCount(), 0U);
  EXPECT_EQ(lab.PointCount(), 2U);

  // AddFiles is given rows that have not been through the CSV reader, so it has to sort out
  // invalid ones itself: x = 999 is beyond 500. Two rows for one supernova within a file both
  // stay, while a second own record would replace the first.
  lab.AddFiles({{"a.csv", {{k95, 300, 370, 50}, {k02, 300, 370, 120}, {k95, 300, 370, 46}}},
                {"b.csv", {{k02, 300, 370, 140}, {k95, 999, 370, 46}}}});
  EXPECT_EQ(lab.FileCount(), 2U);
  // The invalid row of b.csv is dropped.
  EXPECT_EQ(lab.PointCount(), 6U);
  std::vector<double> light;
  for (const FitPoint& p : lab.PooledPoints()) {
    light.push_back(p.ZLight);
  }
  // The own records come first, then the files in the order of opening, each with its rows as
  // given. Two own points, three from a.csv and one from b.csv make the six.
  EXPECT_EQ(light, (std::vector<double>{0.48, 1.30, 0.50, 1.20, 0.46, 1.40}));
  const std::optional<FitResult> fit = lab.Fit();
  ASSERT_TRUE(fit.has_value());
  EXPECT_EQ(fit->Points, 6U);

  // The same file again replaces its rows; a new one adds.
  lab.AddFiles({{"a.csv", {{k95, 300, 370, 60}}}, {"c.csv", {{k02, 300, 370, 100}}}});
  EXPECT_EQ(lab.FileCount(), 3U);
  EXPECT_EQ(lab.PointCount(), 5U);
  EXPECT_EQ(lab.Files()[0].Rows, (std::vector<LabEstimate>{{k95, 300, 370, 60}}));
  // Files change nothing about what is unsaved.
  lab.Records().MarkSaved();
  lab.AddFiles({{"d.csv", {{k02, 300, 370, 100}}}});
  EXPECT_FALSE(lab.Records().Unsaved());

  // Closing removes the files together, and the two own records stay.
  lab.CloseFiles();
  EXPECT_EQ(lab.FileCount(), 0U);
  EXPECT_EQ(lab.PointCount(), 2U);
}

TEST(Lab, DiagramSceneLabelsEachSupernovaOnce) {
  Lab lab;
  const std::int32_t k95 = IndexOf("SN 1995K");
  const std::int32_t k02 = IndexOf("SN 2002fw");
  lab.Records().Record(k95, 306, 372, 48);
  lab.AddFiles({{"a.csv", {{k95, 300, 370, 50}, {k02, 300, 370, 120}, {k02, 300, 370, 140}}}});
  const DiagramTexts texts{"1 + z aus Spektren", "1 + z aus der Lichtkurve", "", "", "", "", ""};
  const DiagramScene scene = LabDiagramScene(lab, texts, ",", Answers::Shown);
  struct Expected {
    double X, Y;
    std::string_view Label;
    bool Recorded;
  };
  // Both axes show 1 + z, so stretch 48 at z = 0.478 becomes the point (1.478, 1.48). The label
  // goes to the first point of each supernova in the order of the pool: the own point of SN 1995K
  // takes it and the one from the file goes without, while SN 2002fw is labelled at its first
  // point from the file. Recorded tells own points from those of files.
  const Expected expected[] = {{1.478, 1.48, "SN 1995K", true},
                               {1.478, 1.50, "", false},
                               {2.30, 2.20, "SN 2002fw", false},
                               {2.30, 2.40, "", false}};
  ASSERT_EQ(scene.Points.size(), std::size(expected));
  for (std::size_t i = 0; i < scene.Points.size(); ++i) {
    EXPECT_DOUBLE_EQ(scene.Points[i].X, expected[i].X) << i;
    EXPECT_DOUBLE_EQ(scene.Points[i].Y, expected[i].Y) << i;
    EXPECT_EQ(scene.Points[i].Label, expected[i].Label) << i;
    EXPECT_EQ(scene.Points[i].Recorded, expected[i].Recorded) << i;
  }
  ASSERT_TRUE(scene.FitExponent.has_value());
  // B is a long double, so it is narrowed to double before the exact comparison with the scene's
  // exponent.
  EXPECT_EQ(*scene.FitExponent, static_cast<double>(lab.Fit()->B));
  EXPECT_EQ(scene.DecimalSeparator, ",");
  EXPECT_EQ(scene.Texts.HorizontalTitle, "1 + z aus Spektren");

  // A lab without points has no fit, and the scene must then leave the exponent out instead of
  // giving some default.
  EXPECT_FALSE(LabDiagramScene(Lab{}, texts, ",", Answers::Shown).FitExponent.has_value());
}

TEST(Lab, DiagramInWords) {
  const std::int32_t k95 = IndexOf("SN 1995K");
  const std::int32_t k02 = IndexOf("SN 2002fw");
  const std::int32_t k03 = IndexOf("SN 2003eq");
  Lab lab;
  struct Case {
    Language Speech;
    std::string_view Separator;
    std::string_view Text;
  };
  // Holds lab by reference, so each call describes the lab as it stands by then. The calls
  // therefore depend on the recordings and files added between them and cannot be reordered.
  const auto check = [&](const Case& c) {
    EXPECT_EQ(DescribeLabDiagram(lab, c.Separator, c.Speech, Answers::Shown), c.Text);
  };
  check({Language::German, ",",
         "Auswertung: der Streckfaktor 1 + z aus der Lichtkurve über 1 + z aus Spektren, mit der "
         "Geraden der Zeitdilatation (b = 1) und der Linie ohne Zeitdilatation (b = 0). "
         "Noch keine Werte übernommen."});

  lab.Records().Record(k02, 306, 372, 130);
  lab.Records().Record(k95, 306, 372, 48);
  // The two points give an error of about 0.00133. Its first digit is 1, so two digits are kept,
  // 0,0013, and b follows to the same place, 1,0006. SN 1995K is named first although it was
  // recorded second.
  check({Language::German, ",",
         "Auswertung: der Streckfaktor 1 + z aus der Lichtkurve über 1 + z aus Spektren, mit der "
         "Geraden der Zeitdilatation (b = 1) und der Linie ohne Zeitdilatation (b = 0). "
         "Eigene Werte: SN 1995K bei 1,478 aus Spektren und 1,48 aus der Lichtkurve; SN 2002fw bei "
         "2,30 aus Spektren und 2,30 aus der Lichtkurve. Ausgleichskurve (1 + z)^b mit "
         "b = 1,0006 \u00B1 0,0013 über 2 Punkte."});

  lab.AddFiles({{"a.csv", {{k02, 0, 0, 120}, {k95, 0, 0, 50}, {k02, 0, 0, 140}}},
                {"b.csv", {{k03, 0, 0, 84}}}});
  // Points from files are grouped by supernova in order of redshift, not by file. One point is
  // given by its place, several by their range: stretches 120 and 140 become 2.20 to 2.40. The own
  // point at 2.30 is not counted in that group, but the fit takes in all six, two own and four
  // from files.
  check({Language::English, ".",
         "Evaluation: the stretch factor 1 + z from the light curve against 1 + z from spectra, "
         "with the line of time dilation (b = 1) and the line of no time dilation (b = 0). "
         "Own values: SN 1995K at 1.478 from spectra and 1.48 from the light curve; SN 2002fw at "
         "2.30 from spectra and 2.30 from the light curve. From 2 files, 4 points: SN 1995K "
         "1 point at 1.50; SN 2003eq 1 point at 1.84; SN 2002fw 2 points from 2.20 to 2.40. "
         "Fitted curve (1 + z)^b with b = 1.00 \u00B1 0.02 over 6 points."});

  Lab one;
  // A second lab is needed because check is tied to the first. Without files the sentence about
  // them drops out, and a single point is put in the singular.
  one.Records().Record(k95, 306, 372, 50);
  EXPECT_EQ(DescribeLabDiagram(one, ".", Language::English, Answers::Shown),
            "Evaluation: the stretch factor 1 + z from the light curve against 1 + z from spectra, "
            "with the line of time dilation (b = 1) and the line of no time dilation (b = 0). "
            "Own values: SN 1995K at 1.478 from spectra and 1.50 from the light curve. "
            "Fitted curve (1 + z)^b with b = 1.04 (one point, no error) over 1 point.");
}

}  // namespace
}  // namespace lk
