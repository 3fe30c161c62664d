// The teacher's class overview from files that the test makes as the reader returns them: the
// means and spreads, the deviations with the key, files taken out and opened twice, a wrong key,
// mixed class codes and an old file without a name; its content in texts and its CSV.

#include "form/class_overview.h"
#include "form/ods.h"
#include "tests/support/same_sheet.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <optional>
#include <string>
#include <vector>

#include "model/class_code.h"

namespace lk {
namespace {

// Record indices: the catalogue's SN 1995K is 0; the unknowns A..E are 5..9.
constexpr std::int32_t Sn1995K = 0;
constexpr std::int32_t UnknownA = 5;
constexpr std::int32_t UnknownB = 6;

// The key of the class RFE8CV, and w - 1 of its unknowns A and B in hundredths.
constexpr std::string_view Key = "K7QM-2XTA-H3PW";
constexpr std::string_view Code = "RFE8CV";
constexpr std::int32_t StretchA = 65;
constexpr std::int32_t StretchB = 49;
// Another class's key and code.
constexpr std::string_view OtherKey = "ZZZZ-2222-ZZZZ";
constexpr std::string_view OtherCode = "E49R6Y";

LabEstimate Row(std::int32_t index, std::int32_t stretch) {
  return LabEstimate{index, 306, 372, stretch};
}

LabFile File(std::string name, std::vector<LabEstimate> rows, std::string student = {},
             std::string_view code = Code) {
  return LabFile{std::move(name), std::move(rows), std::move(student), std::string(code)};
}

const OverviewSupernova* Find(const std::vector<OverviewSupernova>& all, std::int32_t index,
                              std::string_view code = {}) {
  for (const OverviewSupernova& s : all) {
    if (s.Index == index && (s.Index < UnknownIndexBase || s.ClassCode == code)) {
      return &s;
    }
  }
  return nullptr;
}

std::vector<std::string> Texts(const std::vector<OverviewCell>& cells) {
  std::vector<std::string> texts;
  for (const OverviewCell& cell : cells) {
    texts.push_back(cell.Text);
  }
  return texts;
}

// Means and spreads rounded from the exact values: a spread of a whole number, one at a half, an
// irrational one, a mean with a repeating decimal, equal values, and a single value.
TEST(ClassOverview, MeanAndSampleSpreadOfEachSupernova) {
  struct Case {
    std::vector<std::int32_t> Values;
    std::int32_t Mean;
    std::optional<std::int32_t> Spread;
  };
  const std::vector<Case> cases{
      {{48, 50, 52}, 500, 20},      // s = 0.02 exactly
      {{47, 48}, 475, 7},           // mean at a half thousandth; s = 0.01 / sqrt 2 = 0.00707
      {{10, 11, 13}, 113, 15},      // mean 0.11333; s = sqrt(0.00014 / 0.6) = 0.01528
      {{60, 60, 60, 60}, 600, 0},   // no scatter
      {{0, 150}, 750, 1061},        // the ends of the bar: s = 1.5 / sqrt 2 = 1.06066
      {{33}, 330, std::nullopt},    // one value: no spread
      {{1, 2, 2, 3, 3, 3}, 23, 8},  // mean 0.02333; s = sqrt(0.0002 / 0.3) = 0.00816
  };
  for (const Case& c : cases) {
    ClassOverview overview;
    for (std::size_t i = 0; i < c.Values.size(); ++i) {
      std::string name = std::to_string(i);
      name += ".csv";
      // Each file a student of its own: equal files would count once.
      overview.Add(File(name, {Row(Sn1995K, c.Values[i])}, name));
    }
    const auto all = overview.Supernovae();
    ASSERT_EQ(all.size(), 1u);
    EXPECT_EQ(all[0].Values.size(), c.Values.size());
    EXPECT_EQ(all[0].MeanThousandths, c.Mean) << c.Values.size() << " values";
    EXPECT_EQ(all[0].SpreadThousandths, c.Spread) << c.Values.size() << " values";
  }
}

// A class of three students and one old file without a name, in the content's tables.
TEST(ClassOverview, ContentListsFilesSupernovaeAndEveryValue) {
  ClassOverview overview;
  overview.Add(File("/k/anna.csv", {Row(Sn1995K, 48), Row(UnknownA, 67)}, "Anna"), "anna.csv");
  overview.Add(File("/k/ben.csv", {Row(Sn1995K, 50), Row(UnknownA, 64)}, "Ben"), "ben.csv");
  overview.Add(File("/k/alt.csv", {Row(Sn1995K, 52)}, {}, {}), "alt.csv");
  const OverviewContent de = overview.Content(",", Language::German);
  EXPECT_EQ(de.Title, "Klassenübersicht");
  ASSERT_EQ(de.Files.Rows.size(), 3u);
  EXPECT_EQ(Texts(de.Files.Rows[0]),
            (std::vector<std::string>{"anna.csv", "Anna", "RFE8CV", "2", ""}));
  EXPECT_EQ(Texts(de.Files.Rows[2]), (std::vector<std::string>{"alt.csv", "", "", "1", ""}));
  EXPECT_EQ(de.Supernovae.Header,
            (std::vector<std::string>{"Supernova", "Werte", "Mittelwert von z", "Streuung"}));
  ASSERT_EQ(de.Supernovae.Rows.size(), 2u);
  EXPECT_EQ(Texts(de.Supernovae.Rows[0]),
            (std::vector<std::string>{"SN 1995K", "3", "0,500", "0,020"}));
  EXPECT_EQ(Texts(de.Supernovae.Rows[1]),
            (std::vector<std::string>{"Unbekannte Supernova A", "2", "0,655", "0,021"}));
  EXPECT_TRUE(de.Supernovae.Rows[0][2].Number);
  EXPECT_FALSE(de.Supernovae.Rows[0][0].Number);
  ASSERT_EQ(de.Values.Rows.size(), 5u);
  EXPECT_EQ(Texts(de.Values.Rows[2]),
            (std::vector<std::string>{"SN 1995K", "", "alt.csv", "0,52"}));
  EXPECT_EQ(Texts(de.Values.Rows[4]),
            (std::vector<std::string>{"Unbekannte Supernova A", "Ben", "ben.csv", "0,64"}));
  // The lines say how many files and values, the code, and what the spread is.
  EXPECT_EQ(de.Lines[0], "Dateien: 3; Werte: 5.");
  EXPECT_EQ(de.Lines[1], "Klassencode der Dateien: RFE8CV.");
  EXPECT_NE(de.Lines.back().find("Standardabweichung der Stichprobe"), std::string::npos);

  const OverviewContent en = overview.Content(".", Language::English);
  EXPECT_EQ(en.Title, "Class overview");
  EXPECT_EQ(Texts(en.Supernovae.Rows[1]),
            (std::vector<std::string>{"Unknown supernova A", "2", "0.655", "0.021"}));
  EXPECT_NE(en.Lines.back().find("sample standard deviation"), std::string::npos);
}

// With the class's key each value of an unknown shows z - (w - 1); the catalogue's show none.
TEST(ClassOverview, KeyShowsDeviationsOnTheUnknowns) {
  ClassOverview overview;
  overview.Add(File("a.csv", {Row(Sn1995K, 48), Row(UnknownA, StretchA + 2)}, "Anna"));
  overview.Add(File("b.csv", {Row(UnknownA, StretchA - 1), Row(UnknownB, StretchB)}, "Ben"));
  EXPECT_EQ(overview.SetKey("k7qm 2xta h3pw"), OverviewKeyState::Matches);
  const auto all = overview.Supernovae();
  const OverviewSupernova* a = Find(all, UnknownA, Code);
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(a->StretchHundredths, StretchA);
  ASSERT_EQ(a->Values.size(), 2u);
  EXPECT_EQ(a->Values[0].DeviationHundredths, 2);
  EXPECT_EQ(a->Values[1].DeviationHundredths, -1);
  EXPECT_EQ(a->MeanDeviationThousandths, 5);
  EXPECT_EQ(Find(all, UnknownB, Code)->Values[0].DeviationHundredths, 0);
  EXPECT_FALSE(Find(all, Sn1995K)->Values[0].DeviationHundredths.has_value());

  const OverviewContent content = overview.Content(",", Language::German);
  EXPECT_EQ(content.Supernovae.Header.back(), "mittlere Abweichung");
  EXPECT_EQ(Texts(content.Supernovae.Rows[1]),
            (std::vector<std::string>{"Unbekannte Supernova A", "2", "0,655", "0,021", "0,65",
                                      "+0,005"}));
  EXPECT_EQ(Texts(content.Supernovae.Rows[0]).back(), "");
  EXPECT_EQ(content.Values.Header.back(), "Abweichung von w − 1");
  EXPECT_EQ(Texts(content.Values.Rows[1]).back(), "+0,02");
  EXPECT_EQ(Texts(content.Values.Rows[2]).back(), "-0,01");
  EXPECT_EQ(Texts(content.Values.Rows[3]).back(), "0,00");
  // The spreadsheet: the numbers as number cells (a sign of its own a spreadsheet gives them),
  // the same rows as the CSV's.
  const OdsReadResult sheet = ReadOds(overview.Ods(Language::German));
  ASSERT_TRUE(sheet.Ok());
  EXPECT_TRUE(SameSheet(sheet.Rows, overview.Table(Language::German)));
  const auto has = [&](const SheetCell& wanted) {
    return std::any_of(sheet.Rows.begin(), sheet.Rows.end(), [&](const SheetRow& row) {
      return std::find(row.begin(), row.end(), wanted) != row.end();
    });
  };
  EXPECT_TRUE(has(SheetCell::Number("0.005")));
  EXPECT_TRUE(has(SheetCell::Number("0.655")));
  EXPECT_TRUE(has(SheetCell::Text("Unbekannte Supernova A")));
  // Taking the key away takes the deviations away.
  EXPECT_EQ(overview.SetKey("  "), OverviewKeyState::None);
  EXPECT_EQ(overview.Content(",", Language::German).Values.Header.size(), 4u);
}

// A key of another class says so and shows nothing of the unknowns' answers; a malformed key
// says what is wrong.
TEST(ClassOverview, WrongOrMalformedKeyShowsNoDeviations) {
  ClassOverview overview;
  overview.Add(File("a.csv", {Row(UnknownA, 66)}, "Anna"));
  EXPECT_EQ(overview.SetKey(OtherKey), OverviewKeyState::OtherCode);
  EXPECT_EQ(overview.KeyCode().has_value() ? CodeText(*overview.KeyCode()) : "", OtherCode);
  EXPECT_FALSE(Find(overview.Supernovae(), UnknownA, Code)->StretchHundredths.has_value());
  OverviewContent content = overview.Content(",", Language::German);
  EXPECT_EQ(content.Values.Header.size(), 4u);
  EXPECT_EQ(content.Lines[2],
            "Der Lehrerschlüssel gehört zum Klassencode E49R6Y, den keine der Dateien hat: keine "
            "Abweichungen.");
  EXPECT_EQ(overview.Content(",", Language::German).Supernovae.Rows[0].size(), 4u);

  EXPECT_EQ(overview.SetKey("K7QM-2XTA-H3P"), OverviewKeyState::Malformed);
  ASSERT_TRUE(overview.KeyError().has_value());
  EXPECT_EQ(overview.KeyError()->Problem, CodeProblem::TooShort);
  content = overview.Content(",", Language::German);
  EXPECT_EQ(content.Values.Header.size(), 4u);
  EXPECT_EQ(content.Lines[2],
            "Kein Lehrerschlüssel: ein Lehrerschlüssel hat 12 Zeichen, hier sind es 11.");
  EXPECT_EQ(overview.SetKey("K7QM-2XTA-H3PÖ"), OverviewKeyState::Malformed);
  EXPECT_EQ(
      OverviewKeyErrorText(*overview.KeyError(), Language::English),
      "Not a teacher's key: the character “Ö” at position 14 does not belong; allowed are the "
      "letters except I and O, the digits 2 to 9, spaces and dashes.");
}

// Files of two class codes: the overview says so, each code's unknowns stand apart, and the key
// of one code shows deviations on its own unknowns alone.
TEST(ClassOverview, MixedCodesKeepTheirUnknownsApart) {
  ClassOverview overview;
  overview.Add(File("a.csv", {Row(UnknownA, 66)}, "Anna", Code));
  overview.Add(File("b.csv", {Row(UnknownA, 90)}, "Ben", OtherCode));
  overview.Add(File("c.csv", {Row(Sn1995K, 48)}, "Cem", {}));
  EXPECT_TRUE(overview.MixedCodes());
  EXPECT_EQ(overview.ClassCodes(), (std::vector<std::string>{"RFE8CV", "E49R6Y"}));
  EXPECT_EQ(overview.SetKey(Key), OverviewKeyState::Matches);
  const auto all = overview.Supernovae();
  ASSERT_EQ(all.size(), 3u);
  EXPECT_EQ(Find(all, UnknownA, Code)->Values[0].DeviationHundredths, 1);
  EXPECT_EQ(Find(all, UnknownA, OtherCode)->Values.size(), 1u);
  EXPECT_FALSE(Find(all, UnknownA, OtherCode)->Values[0].DeviationHundredths.has_value());
  const OverviewContent content = overview.Content(",", Language::German);
  EXPECT_EQ(content.Lines[1],
            "Die Dateien haben verschiedene Klassencodes: RFE8CV, E49R6Y. Jeder Code hat seine "
            "eigenen unbekannten Supernovae; sie stehen getrennt.");
  EXPECT_EQ(content.Supernovae.Rows[1][0].Text, "Unbekannte Supernova A (RFE8CV)");
  EXPECT_EQ(content.Supernovae.Rows[2][0].Text, "Unbekannte Supernova A (E49R6Y)");
  EXPECT_EQ(content.Supernovae.Rows[2][5].Text, "");
}

// A file opened under a second name with the same content is listed but counts once; taking the
// first out lets the second count. The same name again replaces the file.
TEST(ClassOverview, SameContentCountsOnceAndFilesCanBeTakenOut) {
  ClassOverview overview;
  EXPECT_EQ(overview.Add(File("/k/anna.csv", {Row(Sn1995K, 48)}, "Anna"), "anna.csv"),
            OverviewAdded::Added);
  EXPECT_EQ(overview.Add(File("/k/ben.csv", {Row(Sn1995K, 52)}, "Ben"), "ben.csv"),
            OverviewAdded::Added);
  EXPECT_EQ(overview.Add(File("/usb/kopie.csv", {Row(Sn1995K, 48)}, "Anna"), "kopie.csv"),
            OverviewAdded::SameContent);
  // Other rows, or the same rows under another name, are another file.
  EXPECT_EQ(overview.Add(File("/k/anna2.csv", {Row(Sn1995K, 48)}, "Anne"), "anna2.csv"),
            OverviewAdded::Added);
  ASSERT_EQ(overview.FileCount(), 4u);
  EXPECT_EQ(overview.SameContentAs(2), std::optional<std::size_t>(0));
  EXPECT_EQ(overview.Supernovae()[0].Values.size(), 3u);
  EXPECT_EQ(overview.Content(",", Language::German).Files.Rows[2][4].Text,
            "gleicher Inhalt wie anna.csv: zählt nur einmal");

  EXPECT_TRUE(overview.Remove(3));
  EXPECT_TRUE(overview.Remove(0));
  EXPECT_FALSE(overview.Remove(2));
  ASSERT_EQ(overview.FileCount(), 2u);
  EXPECT_EQ(overview.ShownName(1), "kopie.csv");
  EXPECT_FALSE(overview.SameContentAs(1).has_value());
  auto all = overview.Supernovae();
  EXPECT_EQ(all[0].Values.size(), 2u);
  EXPECT_EQ(all[0].MeanThousandths, 500);

  // Ben saved anew: the file replaces the one of the same name in its place.
  EXPECT_EQ(overview.Add(File("/k/ben.csv", {Row(Sn1995K, 54)}, "Ben"), "ben.csv"),
            OverviewAdded::Replaced);
  ASSERT_EQ(overview.FileCount(), 2u);
  all = overview.Supernovae();
  EXPECT_EQ(all[0].Values[0].ZHundredths, 54);
  EXPECT_EQ(all[0].MeanThousandths, 510);
}

// Rows that are no estimate are dropped; a file of unknowns without a code stands apart.
TEST(ClassOverview, DropsRowsThatAreNoEstimate) {
  ClassOverview overview;
  overview.Add(File("a.csv",
                    {Row(Sn1995K, 48), Row(10, 50), Row(-1, 50), Row(Sn1995K, 151),
                     LabEstimate{Sn1995K, 9999, 0, 40}, Row(UnknownA, 70)},
                    "Anna", {}));
  EXPECT_EQ(overview.File(0).Rows.size(), 2u);
  const OverviewContent content = overview.Content(",", Language::German);
  ASSERT_EQ(content.Supernovae.Rows.size(), 2u);
  EXPECT_EQ(content.Supernovae.Rows[1][0].Text, "Unbekannte Supernova A (ohne Klassencode)");
}

// The CSV in the lab tables' conventions, whole: names that look like formulas after an
// apostrophe, numbers with their sign, decimal commas in quotes.
TEST(ClassOverview, CsvInBothConventions) {
  ClassOverview overview;
  overview.Add(File("/k/a.csv", {Row(UnknownA, 67)}, "=Anna"), "a.csv");
  overview.Add(File("/k/b.csv", {Row(UnknownA, 64)}, "Ben; Berg"), "b.csv");
  overview.SetKey(Key);
  EXPECT_EQ(
      overview.Csv(Language::German, CsvConvention::DecimalComma),
      "\xEF\xBB\xBF"
      "Klassenübersicht\r\n"
      "\"Dateien: 2; Werte: 2.\"\r\n"
      "Klassencode der Dateien: RFE8CV.\r\n"
      "\"Lehrerschlüssel zum Klassencode RFE8CV: Abweichung = z aus der Lichtkurve − (w − 1), "
      "wobei w − 1 die Stauchung ist, bei der die rote Kurve genau auf der Referenzkurve "
      "liegt.\"\r\n"
      "\"Streuung: die Standardabweichung der Stichprobe, s = √(Σ(z − z̄)² / (n − 1)); bei nur "
      "einem Wert keine. Mittelwert und Streuung auf drei Stellen gerundet.\"\r\n"
      "\r\n"
      "Dateien\r\n"
      "Datei;Name;Klassencode;Werte;Hinweis\r\n"
      "a.csv;'=Anna;RFE8CV;1;\r\n"
      "b.csv;\"Ben; Berg\";RFE8CV;1;\r\n"
      "\r\n"
      "Je Supernova\r\n"
      "Supernova;Werte;Mittelwert von z;Streuung;w − 1;mittlere Abweichung\r\n"
      "Unbekannte Supernova A;2;\"0,655\";\"0,021\";\"0,65\";\"+0,005\"\r\n"
      "\r\n"
      "Werte der Schülerinnen und Schüler\r\n"
      "Supernova;Name;Datei;z aus der Lichtkurve;Abweichung von w − 1\r\n"
      "Unbekannte Supernova A;'=Anna;a.csv;\"0,67\";\"+0,02\"\r\n"
      "Unbekannte Supernova A;\"Ben; Berg\";b.csv;\"0,64\";\"-0,01\"\r\n");
  const std::string english = overview.Csv(Language::English, CsvConvention::DecimalPoint);
  EXPECT_TRUE(
      english.starts_with("\xEF\xBB\xBF"
                          "Class overview\r\n"
                          "\"Files: 2; values: 2.\"\r\n"))
      << english;
  EXPECT_NE(english.find("Supernova,Values,Mean of z,Spread,w − 1,mean deviation\r\n"
                         "Unknown supernova A,2,0.655,0.021,0.65,+0.005\r\n"),
            std::string::npos)
      << english;
  EXPECT_NE(english.find("Unknown supernova A,\"Ben; Berg\",b.csv,0.64,-0.01\r\n"),
            std::string::npos)
      << english;
}

// Files read for the overview: the tables go in, a file that is none is left out and named.
TEST(ClassOverview, OpensTheTablesAndNamesTheFilesThatAreNone) {
  const std::vector<LabEstimate> rows{Row(Sn1995K, 48)};
  const std::string anna =
      WriteLabCsv(rows, Language::German, CsvConvention::DecimalComma, Answers::Shown, "Anna");
  const std::string broken = "Supernova;irgendwas\r\n";
  const std::vector<CsvFileInput> files{{"/k/anna.csv", anna}, {"/k/kaputt.csv", broken}};
  const std::vector<std::string> shown{"anna.csv", "kaputt.csv"};
  ClassOverview overview;
  const std::vector<CsvFileError> errors = AddOverviewFiles(overview, files, shown);
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_EQ(errors[0].File, 1u);
  EXPECT_EQ(errors[0].Error.Problem, CsvProblem::WrongHeader);
  ASSERT_EQ(overview.FileCount(), 1u);
  EXPECT_EQ(overview.ShownName(0), "anna.csv");
  EXPECT_EQ(overview.File(0).Name, "/k/anna.csv");
  EXPECT_EQ(overview.File(0).StudentName, "Anna");
  EXPECT_EQ(overview.File(0).Rows, rows);
}

// A student's saved table with unknowns, as the lab writes it with the class code, opened in the
// overview: its code comes with it, so the teacher's key gives the deviations.
TEST(ClassOverview, SavedTablesCarryTheirCodeToTheKey) {
  const std::vector<LabEstimate> rows{Row(Sn1995K, 48), Row(UnknownA, StretchA + 3)};
  const std::string anna = WriteLabCsv(rows, Language::German, CsvConvention::DecimalComma,
                                       Answers::Shown, "Anna", Code);
  const std::string ben =
      WriteLabCsv(std::vector<LabEstimate>{Row(UnknownA, StretchA)}, Language::English,
                  CsvConvention::DecimalPoint, Answers::Shown, "Ben", Code);
  const std::vector<CsvFileInput> files{{"/k/anna.csv", anna}, {"/k/ben.csv", ben}};
  ClassOverview overview;
  const std::vector<CsvFileError> errors = AddOverviewFiles(overview, files, {});
  ASSERT_TRUE(errors.empty()) << static_cast<int>(errors[0].Error.Problem) << " in file "
                              << errors[0].File << " line " << errors[0].Error.Line;
  EXPECT_EQ(overview.File(0).ClassCode, Code);
  EXPECT_EQ(overview.SetKey(Key), OverviewKeyState::Matches);
  const auto all = overview.Supernovae();
  const OverviewSupernova* a = Find(all, UnknownA, Code);
  ASSERT_NE(a, nullptr);
  ASSERT_EQ(a->Values.size(), 2u);
  EXPECT_EQ(a->Values[0].DeviationHundredths, 3);
  EXPECT_EQ(a->Values[1].DeviationHundredths, 0);
  EXPECT_EQ(overview.SetKey(OtherKey), OverviewKeyState::OtherCode);
}

// The content as the page receives it: every text quoted as JSON, numbers marked.
TEST(ClassOverview, ContentAsJsonForThePage) {
  ClassOverview overview;
  overview.Add(File("/k/a.csv", {Row(Sn1995K, 48)}, "Anna \"A\"", {}), "a.csv");
  OverviewContent content = overview.Content(",", Language::German);
  content.Lines = {"Zeile"};
  content.Files.Rows.clear();
  content.Values = {};
  EXPECT_EQ(
      OverviewContentJson(content),
      "{\"title\":\"Klassenübersicht\",\"lines\":[\"Zeile\"],"
      "\"files\":{\"caption\":\"Dateien\",\"header\":[\"Datei\",\"Name\",\"Klassencode\","
      "\"Werte\",\"Hinweis\"],\"rows\":[]},"
      "\"supernovae\":{\"caption\":\"Je Supernova\",\"header\":[\"Supernova\",\"Werte\","
      "\"Mittelwert von z\",\"Streuung\"],\"rows\":[[{\"text\":\"SN 1995K\",\"number\":false},"
      "{\"text\":\"1\",\"number\":true},{\"text\":\"0,480\",\"number\":true},"
      "{\"text\":\"\",\"number\":false}]]},"
      "\"values\":{\"caption\":\"\",\"header\":[],\"rows\":[]}}");
  EXPECT_NE(OverviewContentJson(overview.Content(",", Language::German))
                .find("{\"text\":\"Anna \\\"A\\\"\",\"number\":false}"),
            std::string::npos);
}

}  // namespace
}  // namespace lk
