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
    text += CsvField(header[c], separator, CsvValue::Text);
  }
  text += "\r\n";
  for (const UnknownSupernova& unknown : UnknownSupernovae(code)) {
    text += CsvField(CodeText(code), separator, CsvValue::Text);
    text += separator;
    text += CsvField(Translate("lk::TForm1", unknown.Entry.Caption, language), separator,
                     CsvValue::Text);
    for (const auto& [scaled, decimals] :
         {std::pair{unknown.StretchHundredths, 2}, std::pair{unknown.ZHundredths, 2},
          std::pair{unknown.WidthThousandths, 3}}) {
      text += separator;
      text += CsvField(ScaledDecimalText(scaled, decimals, false, decimal), separator,
                       CsvValue::Number);
    }
    text += "\r\n";
  }
  return text;
}

}  // namespace lk
