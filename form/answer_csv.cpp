/*
 * Lays out the answers for one class as rows of cells and writes these rows as CSV or as a
 * spreadsheet. AnswerTableRows is the one place where the cells are made, with a point as decimal
 * mark; the CSV writer leaves the change to a comma to CsvTable. The overload for a key turns it
 * into its class code first, so the rows are built from the code alone.
 */
#include "form/answer_csv.h"

#include "form/csv_field.h"
#include "form/ods.h"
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

std::vector<SheetRow> AnswerTableRows(const ClassCode& code, Language language) {
  std::vector<SheetRow> table;
  SheetRow& header = table.emplace_back();
  for (const std::string_view heading : AnswerHeader(language)) {
    header.push_back(SheetCell::Text(std::string(heading)));
  }
  for (const UnknownSupernova& unknown : UnknownSupernovae(code)) {
    SheetRow& row = table.emplace_back();
    row.push_back(SheetCell::Text(CodeText(code)));
    row.push_back(
        SheetCell::Text(std::string(Translate("lk::TForm1", unknown.Entry.Caption, language))));
    // The order must follow the header: w - 1, then z, then the width. The second number of each
    // pair is the count of decimals, so a width of 1234 thousandths becomes 1.234.
    for (const auto& [scaled, decimals] :
         {std::pair{unknown.StretchHundredths, 2}, std::pair{unknown.ZHundredths, 2},
          std::pair{unknown.WidthThousandths, 3}}) {
      row.push_back(SheetCell::Number(ScaledDecimalText(scaled, decimals, false, ".")));
    }
  }
  return table;
}

std::string WriteAnswerCsv(const ClassCode& code, Language language, CsvConvention convention) {
  const bool comma = convention == CsvConvention::DecimalComma;
  return std::string("\xEF\xBB\xBF") +
         CsvTable(AnswerTableRows(code, language), comma ? ';' : ',', comma ? "," : ".");
}

std::string WriteAnswerOds(const ClassCode& code, Language language) {
  Sheet sheet;
  // The first heading and the code make the sheet's name, as in "Klassencode RFE8CV".
  sheet.Name = std::string(AnswerHeader(language)[0]) + " " + CodeText(code);
  sheet.Rows = AnswerTableRows(code, language);
  sheet.ColumnWidths = {2.8, 5.0, 3.8, 3.2, 3.2};
  return WriteOds(sheet);
}

}  // namespace lk
