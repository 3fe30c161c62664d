// The teacher's answer table: from a typed key to its class code and the rows of the unknowns,
// and the messages for what is no key.

#include "form/answer_table.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "form/answer_csv.h"

namespace lk {
namespace {

using Rows = std::array<std::array<std::string, AnswerTableColumns>, 5>;

struct KeyCase {
  const char* typed;
  Language language;
  const char* decimal;
  const char* key;
  const char* code;
  Rows rows;
};

void PrintTo(const KeyCase& c, std::ostream* out) {
  *out << c.typed;
}

class TypedKeys : public ::testing::TestWithParam<KeyCase> {};

TEST_P(TypedKeys, OpenTheTableOfTheirClassCode) {
  const KeyCase& c = GetParam();
  const TypedKey typed = ReadTypedKey(c.typed, c.language, c.decimal);
  ASSERT_TRUE(typed.Table.has_value()) << typed.Message;
  EXPECT_TRUE(typed.Message.empty());
  EXPECT_EQ(typed.Table->Key, c.key);
  EXPECT_EQ(typed.Table->Code, c.code);
  EXPECT_EQ(typed.Table->Rows, c.rows);
  EXPECT_NE(typed.Table->Caption.find(c.code), std::string::npos) << typed.Table->Caption;
  EXPECT_EQ(typed.Table->Caption.find(c.key), std::string::npos) << typed.Table->Caption;
}

const Rows Rfe8cvGerman{{{"Unbekannte Supernova A", "0,71", "0,65"},
                         {"Unbekannte Supernova B", "0,48", "0,49"},
                         {"Unbekannte Supernova C", "0,88", "0,91"},
                         {"Unbekannte Supernova D", "1,17", "1,11"},
                         {"Unbekannte Supernova E", "0,90", "1,04"}}};
const Rows Rfe8cvEnglish{{{"Unknown supernova A", "0.71", "0.65"},
                          {"Unknown supernova B", "0.48", "0.49"},
                          {"Unknown supernova C", "0.88", "0.91"},
                          {"Unknown supernova D", "1.17", "1.11"},
                          {"Unknown supernova E", "0.90", "1.04"}}};

INSTANTIATE_TEST_SUITE_P(
    Keys, TypedKeys,
    ::testing::Values(
        KeyCase{"K7QM-2XTA-H3PW", Language::German, ",", "K7QM-2XTA-H3PW", "RFE8CV", Rfe8cvGerman},
        // Case, spaces and dashes do not matter.
        KeyCase{" k7qm 2xta-h3pw ", Language::English, ".", "K7QM-2XTA-H3PW", "RFE8CV",
                Rfe8cvEnglish},
        KeyCase{"k7qm2xtah3pw", Language::German, ",", "K7QM-2XTA-H3PW", "RFE8CV", Rfe8cvGerman},
        KeyCase{"ZZZZ-2222-ZZZZ", Language::German, ",", "ZZZZ-2222-ZZZZ", "E49R6Y",
                Rows{{{"Unbekannte Supernova A", "1,04", "1,09"},
                      {"Unbekannte Supernova B", "0,55", "0,56"},
                      {"Unbekannte Supernova C", "0,84", "0,85"},
                      {"Unbekannte Supernova D", "1,25", "1,13"},
                      {"Unbekannte Supernova E", "0,46", "0,44"}}}}));

// The table says what the CSV of the same key says: w - 1 and z of each unknown.
TEST(AnswerTable, AgreesWithTheAnswerFile) {
  for (const char* typed : {"K7QM-2XTA-H3PW", "ZZZZ-2222-ZZZZ", "AB23-CD45-EF67"}) {
    const TeacherKey key = ParseTeacherKey(typed).Value.value();
    const AnswerTable table = MakeAnswerTable(key, Language::German, ",");
    const std::string file = WriteAnswerCsv(key, Language::German, CsvConvention::DecimalComma);
    for (const auto& row : table.Rows) {
      const std::string line =
          table.Code + ";" + row[0] + ";\"" + row[2] + "\";\"" + row[1] + "\";";
      EXPECT_NE(file.find(line), std::string::npos) << line << "\n" << file;
    }
  }
}

struct RefusedCase {
  const char* typed;
  Language language;
  std::vector<std::string> saying;  // parts the message holds
};

void PrintTo(const RefusedCase& c, std::ostream* out) {
  *out << c.typed;
}

class RefusedKeys : public ::testing::TestWithParam<RefusedCase> {};

TEST_P(RefusedKeys, SayWhatIsWrongAndOpenNothing) {
  const RefusedCase& c = GetParam();
  const TypedKey typed = ReadTypedKey(c.typed, c.language, ",");
  EXPECT_FALSE(typed.Table.has_value());
  for (const std::string& part : c.saying) {
    EXPECT_NE(typed.Message.find(part), std::string::npos) << part << " in: " << typed.Message;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Keys, RefusedKeys,
    ::testing::Values(
        RefusedCase{"K7QM-2XTA-H3P", Language::German, {"12 Zeichen", "eingegeben sind 11"}},
        RefusedCase{"K7QM-2XTA-H3PWX", Language::English, {"12 symbols", "13 were typed"}},
        RefusedCase{"K7QM-2XTA-H3P0", Language::German, {"„0“", "Stelle 14"}},
        RefusedCase{"K7QM-1XTA", Language::English, {"“1”", "position 6"}},
        // A character of several bytes is named whole, at its place among the characters.
        RefusedCase{"ÄBCD-2XTA-H3PW", Language::German, {"„Ä“", "Stelle 1"}},
        RefusedCase{"K7QM-2XTA-H3PW-RFE8CV", Language::German, {"eingegeben sind 18"}},
        // A class code is no key.
        RefusedCase{"RFE8CV", Language::German, {"eingegeben sind 6"}}));

// A field with nothing in it (or only what does not count) shows neither table nor message.
TEST(AnswerTable, AnEmptyFieldShowsNothing) {
  for (const char* typed : {"", "   ", " - -"}) {
    const TypedKey shown = ReadTypedKey(typed, Language::German, ",");
    EXPECT_FALSE(shown.Table.has_value()) << typed;
    EXPECT_TRUE(shown.Message.empty()) << typed;
  }
}

// Every text of the part in both languages, and the English ones translated.
TEST(AnswerTable, EveryTextIsThereInBothLanguages) {
  for (int i = 0; i <= static_cast<int>(AnswerText::CopyCarriesCode); ++i) {
    const auto text = static_cast<AnswerText>(i);
    EXPECT_FALSE(AnswerTextOf(text, Language::German).empty()) << i;
    EXPECT_NE(AnswerTextOf(text, Language::German), AnswerTextOf(text, Language::English)) << i;
  }
  EXPECT_EQ(AnswerTableHeader(Language::English)[2], "z from the light curve (w − 1)");
}

}  // namespace
}  // namespace lk
