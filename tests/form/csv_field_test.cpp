// The one rule by which every CSV file of the program writes a field, and the way back of a text
// field: quotes against each separator a spreadsheet may split at, an apostrophe before what a
// spreadsheet would compute.
#include "form/csv_field.h"

#include <gtest/gtest.h>

#include <string>

namespace lk {
namespace {

struct FieldCase {
  const char* name;
  std::string text;
  char separator;
  CsvValue value;
  std::string field;
};

constexpr CsvValue T = CsvValue::Text;
constexpr CsvValue N = CsvValue::Number;

const FieldCase kFieldCases[] = {
    {"plain", "SN 1995K", ';', T, "SN 1995K"},
    {"empty", "", ';', T, ""},
    {"umlauts", "Jörg Weiß", ',', T, "Jörg Weiß"},
    {"own separator ;", "a;b", ';', T, "\"a;b\""},
    {"own separator ,", "a,b", ',', T, "\"a,b\""},
    // A spreadsheet that ticks every separator splits at the other ones too.
    {"comma under ;", "0,478", ';', N, "\"0,478\""},
    {"semicolon under ,", "a;b", ',', T, "\"a;b\""},
    {"tab", "a\tb", ';', T, "\"a\tb\""},
    {"point under ,", "0.478", ',', N, "0.478"},
    {"quote", "Ben \"Benni\" K", ';', T, "\"Ben \"\"Benni\"\" K\""},
    {"quote alone", "\"", ',', T, "\"\"\"\""},
    {"line feed", "a\nb", ';', T, "\"a\nb\""},
    {"carriage return", "a\rb", ';', T, "\"a\rb\""},
    {"CR LF", "a\r\nb", ',', T, "\"a\r\nb\""},
    // Readers drop unquoted spaces around a field.
    {"leading space", " Anna", ';', T, "\" Anna\""},
    {"trailing space", "Anna ", ',', T, "\"Anna \""},
    {"space alone", " ", ';', T, "\" \""},
    // A spreadsheet computes what begins with = + - @; a text keeps its words.
    {"formula =", "=1+1", ';', T, "'=1+1"},
    {"formula +", "+49 30", ';', T, "'+49 30"},
    {"formula -", "-Anna", ',', T, "'-Anna"},
    {"formula @", "@SUM(A1)", ',', T, "'@SUM(A1)"},
    {"formula with separator", "=A1;B1", ';', T, "\"'=A1;B1\""},
    {"formula with quote", "=\"x\"", ',', T, "\"'=\"\"x\"\"\""},
    {"sign inside", "SN 1997-ck", ';', T, "SN 1997-ck"},
    // The apostrophe itself: guarded only before a sign, so that the way back is unambiguous.
    {"apostrophe alone", "'Anna", ';', T, "'Anna"},
    {"apostrophe before a sign", "'=1", ';', T, "''=1"},
    {"apostrophes before a sign", "''-1", ',', T, "'''-1"},
    // A number keeps its sign; its decimal comma is quoted.
    {"negative number", "-12", ';', N, "-12"},
    {"negative decimal comma", "-0,05", ';', N, "\"-0,05\""},
    {"negative decimal point", "-0.05", ',', N, "-0.05"},
};

TEST(CsvField, WritesEachCase) {
  for (const FieldCase& c : kFieldCases) {
    EXPECT_EQ(CsvField(c.text, c.separator, c.value), c.field) << c.name;
  }
}

// The way back as the reader of the lab's files takes it: lab_csv_test.cpp reads names back.
TEST(CsvField, TheApostropheGoesOnlyWhereItWasPut) {
  const struct {
    const char* field;
    const char* text;
  } cases[] = {{"'=1+1", "=1+1"}, {"'-Anna", "-Anna"}, {"'Anna", "'Anna"}, {"''=1", "'=1"},
               {"'''-1", "''-1"}, {"'", "'"},          {"Anna", "Anna"},   {"''", "''"}};
  for (const auto& c : cases) {
    EXPECT_EQ(CsvTextOfField(c.field), c.text) << c.field;
  }
}

}  // namespace
}  // namespace lk
