#include "form/csv_field.h"

namespace lk {

namespace {

// Whether a spreadsheet would take the text for a formula, or the text is one that CsvField guards
// with an apostrophe: a formula's sign after any number of apostrophes.
bool NeedsGuard(std::string_view text) {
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
  if (field.size() > 1 && field.front() == '\'' && NeedsGuard(field.substr(1))) {
    field.remove_prefix(1);
  }
  return std::string(field);
}

}  // namespace lk
