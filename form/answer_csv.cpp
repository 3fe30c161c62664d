#include "form/answer_csv.h"

#include "model/unknowns.h"
#include "plot/geometry.h"
#include "texts/translate.h"

namespace lk {

namespace {

constexpr std::array<std::string_view, AnswerColumnCount> GermanHeader{
    "Klassencode", "Supernova", "z aus der Lichtkurve", "z aus Spektren", "eigene Breite s"};
constexpr std::array<std::string_view, AnswerColumnCount> EnglishHeader{
    "Class code", "Supernova", "z from the light curve", "z from spectra", "own width s"};

// A field as the file holds it, by the rule of the lab's table: in double quotes (a quote inside
// doubled) where it holds the field separator, a comma, a quote or a line break, so that a
// spreadsheet that also splits at commas on import keeps "0,65" one number.
std::string Field(std::string_view text, char separator) {
  if (text.find_first_of(std::string{separator} + ",\"\r\n") == std::string_view::npos) {
    return std::string(text);
  }
  std::string quoted = "\"";
  for (const char c : text) {
    quoted += c;
    if (c == '"') {
      quoted += '"';
    }
  }
  return quoted + '"';
}

}  // namespace

const std::array<std::string_view, AnswerColumnCount>& AnswerHeader(Language language) {
  return language == Language::English ? EnglishHeader : GermanHeader;
}

std::string WriteAnswerCsv(const TeacherKey& key, Language language, CsvConvention convention) {
  return WriteAnswerCsv(ClassCodeOf(key), language, convention);
}

std::string WriteAnswerCsv(const ClassCode& code, Language language, CsvConvention convention) {
  const char separator = convention == CsvConvention::DecimalComma ? ';' : ',';
  const std::string_view decimal = convention == CsvConvention::DecimalComma ? "," : ".";
  std::string text("\xEF\xBB\xBF");
  const auto& header = AnswerHeader(language);
  for (std::size_t c = 0; c < header.size(); ++c) {
    if (c > 0) {
      text += separator;
    }
    text += Field(header[c], separator);
  }
  text += "\r\n";
  for (const UnknownSupernova& unknown : UnknownSupernovae(code)) {
    text += Field(CodeText(code), separator);
    text += separator;
    text += Field(Translate("lk::TForm1", unknown.Entry.Caption, language), separator);
    for (const auto& [scaled, decimals] :
         {std::pair{unknown.StretchHundredths, 2}, std::pair{unknown.ZHundredths, 2},
          std::pair{unknown.WidthThousandths, 3}}) {
      text += separator;
      text += Field(ScaledDecimalText(scaled, decimals, false, decimal), separator);
    }
    text += "\r\n";
  }
  return text;
}

}  // namespace lk
