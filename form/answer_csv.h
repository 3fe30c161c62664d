#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "form/lab_csv.h"
#include "model/class_code.h"
#include "texts/language.h"

namespace lk {

// The teacher's answer table of a key: for each unknown supernova of the key's class, what lining
// it up shows (w - 1, the z read from the light curve), its hidden z and its own width s. The
// file is written like the lab's table (UTF-8 with a byte-order mark, CR LF, ';' and decimal
// comma with each such number in double quotes, or ',' and decimal point) and names the class
// code in every row, not the key, so that it gives nothing away when the class sees it.
inline constexpr std::size_t AnswerColumnCount = 5;
const std::array<std::string_view, AnswerColumnCount>& AnswerHeader(Language language);

std::string WriteAnswerCsv(const TeacherKey& key, Language language, CsvConvention convention);
// The same table for a class code (the key's is the table of its class code).
std::string WriteAnswerCsv(const ClassCode& code, Language language, CsvConvention convention);
// Its cells (numbers as decimals with a point), and the table as an OpenDocument spreadsheet.
std::vector<SheetRow> AnswerTableRows(const ClassCode& code, Language language);
std::string WriteAnswerOds(const ClassCode& code, Language language);

}  // namespace lk
