#pragma once

#include <span>
#include <string>
#include <string_view>

#include "form/sheet.h"

namespace lk {

// What a field of a CSV file holds: a text, or a number that a spreadsheet should read as one.
enum class CsvValue { Text, Number };

// A field as the program's CSV files hold it, for every table they write (the lab's, the answer
// table's, the class overview's).
//
// In double quotes (a quote inside doubled) where it holds the field separator, a comma, a
// semicolon, a tab, a quote, a line break, or a space at either end. Spreadsheets offer several
// separators at once when they import a file (LibreOffice Calc ticks tab, comma and semicolon), so
// a field is quoted against each of them, whichever the file uses: a decimal comma outside quotes
// would split "0,478" into two cells, and in quotes the field stays one and still reads as a
// number under a decimal comma. Readers drop unquoted spaces around a field; quoted, they stay.
//
// A text that a spreadsheet would take for a formula (it begins with = + - @) is written after an
// apostrophe, and so is one that begins with apostrophes before such a sign, so that
// CsvTextOfField gives every text back as it was. A number keeps its sign.
std::string CsvField(std::string_view text, char separator, CsvValue value);

// A whole table as CSV lines, each ended by CR LF: its cells as fields, a number with the
// decimal separator given, an empty cell as an empty field.
std::string CsvTable(std::span<const SheetRow> rows, char separator,
                     std::string_view decimalSeparator);

// A text field's text back from what a reader took from between the separators (quotes already
// removed): the apostrophe that CsvField put before a formula's sign dropped.
std::string CsvTextOfField(std::string_view field);

}  // namespace lk
