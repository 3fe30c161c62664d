/*
 * Looks up English texts by a linear search of a table fixed at compile time, and fills numbered
 * markers in patterns in a single pass.
 */
#include "texts/translate.h"

#include <array>
#include <cstddef>

namespace lk {

namespace {

// Written by the build from the English translation file (cmake/TextTable.cmake).
constexpr std::array Table = std::to_array<TranslatedText>({
#include "texts/text_table.inc"
});

}  // namespace

std::string_view Translate(std::string_view context, std::string_view german, Language language) {
  if (language == Language::German) {
    return german;
  }
  for (const TranslatedText& text : Table) {
    if (text.German == german && text.Context == context) {
      return text.English;
    }
  }
  return german;
}

std::span<const TranslatedText> TranslatedTexts() {
  return Table;
}

std::string FillIn(std::string_view pattern, std::span<const std::string_view> texts) {
  std::string result;
  result.reserve(pattern.size());
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    const char c = pattern[i];
    // Just one digit counts: "%12" is marker %1 followed by a plain 2.
    if (c == '%' && i + 1 < pattern.size() && pattern[i + 1] >= '1' && pattern[i + 1] <= '9') {
      const auto n = static_cast<std::size_t>(pattern[i + 1] - '1');
      if (n < texts.size()) {
        // Inserted text is not scanned again, so a "%2" inside it stays literal.
        result += texts[n];
        ++i;
        continue;
      }
    }
    // With two texts, "%3" gives n = 2 and lands here.
    result += c;
  }
  return result;
}

}  // namespace lk
