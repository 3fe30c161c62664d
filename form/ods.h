#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "form/sheet.h"

namespace lk {

// A table as an OpenDocument spreadsheet (.ods): numbers travel as numbers, so every spreadsheet
// reads them right whatever its decimal separator, where a CSV file is read by the user's
// settings.

struct Sheet {
  std::string Name;  // the sheet's tab
  std::vector<SheetRow> Rows;
  // The columns' widths in centimetres, from the first; columns past the list keep the
  // spreadsheet's own width.
  std::vector<double> ColumnWidths;
  // The first row is a header: its cells are set in bold.
  bool HeaderRow = true;
};

// The whole file: one sheet, its header row in bold.
std::string WriteOds(const Sheet& sheet);

// Why bytes are not such a spreadsheet.
enum class OdsProblem {
  NotAnArchive,     // not a ZIP archive that the reader accepts (see ReadZip)
  NotASpreadsheet,  // no media type of a spreadsheet, or no content
  BadContent,       // the content is not XML that the reader understands, or has no table
  TooLarge,         // more rows or cells than a lab's table can hold
};

// What the reader accepts of a sheet: far more than a class's tables hold.
inline constexpr std::size_t MaxOdsRows = 5000;
inline constexpr std::size_t MaxOdsColumns = 64;

struct OdsReadResult {
  std::vector<SheetRow> Rows;  // of the first sheet, trailing empty cells and rows left out
  std::optional<OdsProblem> Problem;
  bool Ok() const { return !Problem.has_value(); }
};

// The first sheet of a spreadsheet file as the program or any spreadsheet saved it: cells of a
// number (float, percentage, currency) give their value, other cells their text, and repeated
// rows and columns count as often as they are repeated (empty rows at the end are dropped).
OdsReadResult ReadOds(std::string_view bytes);

// Whether bytes begin as a ZIP archive does (an .ods file; a CSV file never does).
bool LooksLikeZip(std::string_view bytes);

}  // namespace lk
