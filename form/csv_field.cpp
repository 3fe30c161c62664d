/*
 * Writes sheet cells as CSV text and takes a text field's guard off again. CsvTable swaps each
 * number's decimal point for the given separator and passes every cell to CsvField, which guards
 * first and quotes second. CsvTextOfField undoes the guard alone, after the quotes are gone. Both
 * directions decide by NeedsGuard, so a change there alters writing and reading together.
 */
#include "form/csv_field.h"

namespace lk {

namespace {

// Whether a spreadsheet would take the text for a formula, or the text is one that CsvField guards
// with an apostrophe: a formula's sign after any number of apostrophes.
bool NeedsGuard(std::string_view text) {
  // Looking past apostrophes keeps the round trip exact: the text '=1 is written as ''=1 and comes
  // back as '=1. Written unguarded, it would come back as =1.
  while (!text.empty() && text.front() == '\'') {
    text.remove_prefix(1);
  }
  return !text.empty() && std::string_view("=+-@").find(text.front()) != std::string_view::npos;
}

}  // namespace

std::string CsvField(std::string_view text, char separator, CsvValue value) {
  std::string field;
  if (value == CsvValue::Text && NeedsGuard(text)) {
    field += '\'';
  }
  field += text;
  const bool quoted =
      field.find_first_of(std::string{separator} + ",;\t\"\r\n") != std::string::npos ||
      (!field.empty() && (field.front() == ' ' || field.back() == ' '));
  if (!quoted) {
    return field;
  }
  std::string quotedField = "\"";
  for (const char c : field) {
    quotedField += c;
    if (c == '"') {
      quotedField += '"';
    }
  }
  return quotedField + '"';
}

std::string CsvTextOfField(std::string_view field) {
  // An apostrophe goes only if the rest needs a guard: '=1 becomes =1, while 'abc stays whole.
  if (field.size() > 1 && field.front() == '\'' && NeedsGuard(field.substr(1))) {
    field.remove_prefix(1);
  }
  return std::string(field);
}

std::string CsvTable(std::span<const SheetRow> rows, char separator,
                     std::string_view decimalSeparator) {
  std::string text;
  for (const SheetRow& row : rows) {
    for (std::size_t c = 0; c < row.size(); ++c) {
      if (c > 0) {
        text += separator;
      }
      const SheetCell& cell = row[c];
      if (cell.What == SheetCell::Kind::Number) {
        std::string number;
        for (const char d : cell.Value) {
          if (d == '.') {
            number += decimalSeparator;
          } else {
            number += d;
          }
        }
        text += CsvField(number, separator, CsvValue::Number);
      } else {
        text += CsvField(cell.Value, separator, CsvValue::Text);
      }
    }
    text += "\r\n";
  }
  return text;
}

}  // namespace lk
