#pragma once

#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

#include "texts/language.h"

// Marks a German text of the program for translation in the given context and stands for the text
// itself. lupdate takes it for QT_TRANSLATE_NOOP (-tr-function-alias
// QT_TRANSLATE_NOOP+=LK_TRANSLATE) and writes it into the translation files; the build turns their
// translations into the table that Translate reads. Context and text must be string literals.
#define LK_TRANSLATE(context, german) german

namespace lk {

// A text of the translation files with its English translation.
struct TranslatedText {
  std::string_view Context;
  std::string_view German;
  std::string_view English;
};

// The text in the given language: for English the translation of `german` in `context` from the
// program's translation files, for German and where there is no translation `german` itself. The
// view is of `german` or of the table, which lives as long as the program.
std::string_view Translate(std::string_view context, std::string_view german, Language language);

// Every text of the translation files that has an English translation, in the files' order.
std::span<const TranslatedText> TranslatedTexts();

// The pattern with its markers %1 to %9 replaced by the given texts, the first for %1; a marker
// without its text stays as it is. Translations put the markers where their language wants them.
std::string FillIn(std::string_view pattern, std::span<const std::string_view> texts);
inline std::string FillIn(std::string_view pattern, std::initializer_list<std::string_view> texts) {
  return FillIn(pattern, std::span(texts.begin(), texts.size()));
}

}  // namespace lk
