#include "texts/translate.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "texts/page_pictures.h"

namespace lk {
namespace {

TEST(Translate, EnglishFromTheTableGermanAsItIs) {
  struct Row {
    std::string_view context;
    std::string_view german;
    Language language;
    std::string_view expected;
  };
  const std::vector<Row> rows = {
      {"lk::TForm1", "Ende", Language::English, "Exit"},
      {"lk::TForm1", "Ende", Language::German, "Ende"},
      {"lk::Page", "Neu starten", Language::English, "Start again"},
      {"lk::PlotDescription", "Lichtkurven-Diagramm", Language::English, "Light curve chart"},
      // The same German in another context, or a German text the files do not have.
      {"lk::Page", "Ende", Language::English, "Ende"},
      {"lk::TForm1", "Ende ", Language::English, "Ende "},
      {"lk::TForm1", "", Language::English, ""},
  };
  for (const Row& row : rows) {
    EXPECT_EQ(Translate(row.context, row.german, row.language), row.expected)
        << row.context << " " << row.german;
  }
}

// The markers %1 to %9 of a German text, in ascending order.
std::vector<char> Markers(std::string_view text) {
  std::vector<char> markers;
  for (std::size_t i = 0; i + 1 < text.size(); ++i) {
    if (text[i] == '%' && text[i + 1] >= '1' && text[i + 1] <= '9') {
      markers.push_back(text[i + 1]);
    }
  }
  std::sort(markers.begin(), markers.end());
  return markers;
}

// What the build read from the translation file: every text once, each translation keeps the
// markers of its German text and its number of lines (the pages' texts are paragraphs a line).
TEST(TranslatedTexts, EachTextOnceWithTheMarkersAndLinesOfItsGerman) {
  const auto texts = TranslatedTexts();
  ASSERT_GT(texts.size(), 60U);
  std::set<std::pair<std::string_view, std::string_view>> seen;
  for (const TranslatedText& text : texts) {
    EXPECT_TRUE(seen.insert({text.Context, text.German}).second) << text.German;
    EXPECT_FALSE(text.English.empty()) << text.German;
    EXPECT_EQ(Markers(text.English), Markers(text.German)) << text.German;
    EXPECT_EQ(std::count(text.English.begin(), text.English.end(), '\n'),
              std::count(text.German.begin(), text.German.end(), '\n'))
        << text.German;
    EXPECT_EQ(Translate(text.Context, text.German, Language::English), text.English);
  }
}

TEST(FillIn, PutsTheTextsInPlaceOfTheirMarkers) {
  struct Row {
    std::string_view pattern;
    std::vector<std::string_view> texts;
    std::string expected;
  };
  const std::vector<Row> rows = {
      {"z = %1.", {"0,5"}, "z = 0,5."},
      {"%2 nach %1", {"eins", "zwei"}, "zwei nach eins"},
      {"%1%1", {"a"}, "aa"},
      {"%1 und %2", {"a"}, "a und %2"},  // a marker without its text stays
      {"100 % und %0, %a, %", {"x"}, "100 % und %0, %a, %"},
      {"%1", {"%2"}, "%2"},  // a text put in is not read for markers
      {"", {"a"}, ""},
      {"%9", {"1", "2", "3", "4", "5", "6", "7", "8", "neun"}, "neun"},
  };
  for (const Row& row : rows) {
    EXPECT_EQ(FillIn(row.pattern, row.texts), row.expected) << row.pattern;
  }
}

// The marked words of the pages' pictures: for the typesetter the marks become soft hyphens and
// no-break spaces; for screen readers they go, and a paragraph's lines are joined.
TEST(PagePictures, MarkedWordsTypesetAndRead) {
  struct Row {
    std::string_view marked;
    std::string_view typeset;
    std::string_view read;
  };
  const std::vector<Row> rows = {
      {"Ga|la|xi|en", "Ga\u00ADla\u00ADxi\u00ADen", "Galaxien"},
      {"z~+~1", "z\u00A0+\u00A01", "z + 1"},
      {"wissenschaft|\nlichen", "wissenschaft\u00AD\nlichen", "wissenschaftlichen"},
      {"named in\nthe table.", "named in\nthe table.", "named in the table."},
      {"High-z-Supernovae", "High-z-Supernovae", "High-z-Supernovae"},
      {"", "", ""},
  };
  for (const Row& row : rows) {
    EXPECT_EQ(TypesetText(row.marked), row.typeset) << row.marked;
    EXPECT_EQ(ReadingText(row.marked), row.read) << row.marked;
  }
}

}  // namespace
}  // namespace lk
