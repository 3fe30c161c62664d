#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "form/csv_field.h"
#include "form/lab.h"
#include "form/ods.h"
#include "texts/language.h"

namespace lk {

// The lab's table as a CSV file that spreadsheets open in columns under the user's settings.
//
// The file is UTF-8 with a byte-order mark (so that spreadsheets take it for UTF-8), a header row
// and one row per estimate: the designation, z from the light curve (two decimals), z from the
// spectra (as the data page writes it), and the positions of the horizontal shift, the vertical
// shift and the stretch. Under a decimal comma the fields are separated by ';' and the numbers
// written with ',', each number with a decimal comma in double quotes
// (SN 1995K;"0,48";"0,478";306;372;48): spreadsheets that also split at commas on import then keep
// it one number, and those that split at ';' alone read it as a number all the same. Otherwise the
// fields are separated by ',' and the numbers written with '.', and no field needs quotes. Every
// value is written exactly: z from the light curve is the stretch position / 100, z from the
// spectra the data page's decimals, the positions whole numbers.
// Lines end in CR LF, as spreadsheets on every system write and read them.
//
// With a student's name the file has a seventh column "Name" after the six, the name in every
// row: spreadsheets show it beside the numbers, it stays with each row when the files of a class
// are pasted into one, and a file without it reads as before. The name is quoted where it holds
// a comma, a semicolon, a tab, a quote or spaces at its ends; one that a spreadsheet would take
// for a formula (it begins with = + - @) is written after an apostrophe, which the reader drops
// again.
//
// The unknown supernovae of a class code have rows of their own: the designation is the
// unknown's caption in the file's language ("Unbekannte Supernova A", "Unknown supernova A"),
// the field of z from the spectra stays empty, and the positions follow as for the others. A
// file written with a class code has one more column, "Klassencode" ("Class code" in English),
// after the six and after the name if there is one, with the code ("RFE8CV") in every row: an
// unknown means something only together with its class code, and the code stays with each row
// when the files of a class are pasted into one. A file without a code is written as before,
// and has no unknowns' rows.
enum class CsvConvention { DecimalComma, DecimalPoint };

// DecimalComma when the user's decimal separator is ",", otherwise DecimalPoint.
CsvConvention CsvConventionFor(std::string_view decimalSeparator);

inline constexpr std::size_t CsvColumnCount = 6;
// The header row's texts in a language.
const std::array<std::string_view, CsvColumnCount>& CsvHeader(Language language);
// The header of the seventh column, the student's name, in both languages.
inline constexpr std::string_view CsvNameHeader = "Name";
// The header of the column of the class code, German and English (the reader takes either).
inline constexpr std::array<std::string_view, 2> CsvClassCodeHeader{"Klassencode", "Class code"};

// The whole file; with a student's name, its column after the six; with a class code ("RFE8CV"),
// its column last. Rows of unknowns are written only with a class code. With the answers held
// back the field of z from the spectra stays empty in every row, as the evaluation's cell does.
std::string WriteLabCsv(std::span<const LabEstimate> rows, Language language,
                        CsvConvention convention, Answers answers,
                        std::string_view studentName = {}, std::string_view classCode = {});

// The same table as its cells: the header row, then a row per estimate as WriteLabCsv writes it
// (numbers as decimals with a point, an empty cell where the file leaves a field empty).
std::vector<SheetRow> LabTableRows(std::span<const LabEstimate> rows, Language language,
                                   Answers answers, std::string_view studentName = {},
                                   std::string_view classCode = {});

// The same table as an OpenDocument spreadsheet: its numbers are number cells, so it reads
// right in a spreadsheet of any language and decimal separator, which no CSV file can.
std::string WriteLabOds(std::span<const LabEstimate> rows, Language language, Answers answers,
                        std::string_view studentName = {}, std::string_view classCode = {});

// What the reader accepts. A file of a whole class stays far below the size; a row is some
// forty bytes.
inline constexpr std::size_t MaxCsvBytes = 64 * 1024;
inline constexpr std::size_t MaxCsvLineBytes = 1000;
// What an edition reads of a file that is offered as such a table, CSV or spreadsheet: a
// spreadsheet saves a small table with its styles, settings and a picture of the first page.
inline constexpr std::size_t MaxTableFileBytes = 1024 * 1024;

// Why a file is not such a table.
enum class CsvProblem {
  TooLarge,          // more than MaxCsvBytes (line 0: the file as a whole)
  Empty,             // no bytes, or only a byte-order mark and blank lines
  LineTooLong,       // a line of more than MaxCsvLineBytes bytes
  Binary,            // a NUL or another control character, or bytes that are not UTF-8
  WrongHeader,       // the first line is not the header row in German or English
  NoRows,            // a header and no row after it (the line where a row was expected)
  WrongColumnCount,  // a row with another number of fields than the header (or an open quote)
  NotANumber,        // a field that must hold a number holds something else
  NotAWholeNumber,   // a position with a fraction
  UnknownSupernova,  // a designation that is none of the five recordable supernovae
  OutOfRange,        // a position outside the range of its scroll bar
  Inconsistent,      // z from the light curve is not stretch / 100, or z from the spectra is
                     // neither empty nor the data page's value for that supernova (or not empty
                     // for an unknown)
  NoClassCode,       // a row of an unknown supernova in a file that names no class code for it
  BadClassCode,      // the column of the class code holds something that is no class code
  MixedClassCodes,   // rows that name different class codes
  NotATable,         // a ZIP archive that is no spreadsheet the reader understands (line 0)
};

struct CsvError {
  std::int32_t Line;    // 1-based; 0 for the file as a whole
  std::int32_t Column;  // 1-based field of the row; 0 when the whole line is meant
  CsvProblem Problem;
  friend bool operator==(const CsvError&, const CsvError&) = default;
};

// The rows of a file, in the file's order, or the first problem in it: all or nothing.
//
// Read are files in either language and either convention, with or without the quotes around
// numbers (files written before the quotes, and files a spreadsheet saved again, have none); the
// field separator is the one of ';', ',' and tab with which the first line is the header. A
// byte-order mark may stand or not.
// Lines may end in CR LF, LF or CR. Blank lines (only spaces, tabs and separators, as
// spreadsheets write empty rows) are skipped. A field may be enclosed in double quotes ("" inside
// for a quote); spaces around a field are dropped. Numbers may use '.' or ',' as the decimal
// separator (',' only where it does not separate fields), with a sign and without digit grouping;
// positions are whole numbers ("306" or "306,0"). A designation matches in any letter case and
// with any spacing ("sn 1995k", "SN1995K"). Both z columns must agree with what the program
// derives (z from the light curve = stretch / 100, z from the spectra from the data page, or left
// empty), so a
// file whose numbers were edited by hand is refused rather than half believed. The same
// supernova may appear in several rows (the rows of a class pasted together).
// A file with the column "Name" gives the name its rows share as StudentName; rows with
// different names (a class pasted together) give none. A file with the column of the class code
// gives the code its rows name as ClassCode (rows may leave it empty, but an unknown's row must
// name it); old files without the column read as before, and have no unknowns.
struct CsvReadResult {
  std::vector<LabEstimate> Rows;  // empty on an error
  std::string StudentName;
  std::string ClassCode;  // "RFE8CV", or empty when the file names none
  std::optional<CsvError> Error;
  Language HeaderLanguage = Language::German;
  char FieldSeparator = ';';
  bool Ok() const { return !Error.has_value(); }
};
CsvReadResult ReadLabCsv(std::string_view bytes);
// The first sheet of a spreadsheet file (.ods, as the program writes it or a spreadsheet saves it
// again) read as such a table by the same rules: its rows are the lines, its cells the fields,
// a number cell its value. Up to MaxTableFileBytes.
CsvReadResult ReadLabOds(std::string_view bytes);
// Either kind of file, told apart by its first bytes.
CsvReadResult ReadLabTable(std::string_view bytes);

// A file offered for opening: the name the evaluation tells files apart by (the window passes its
// path, the page its name with a hash of its bytes) and its bytes.
struct CsvFileInput {
  std::string Name;
  std::string_view Bytes;
};
// The first file that is not such a table, by its position in the list, and why.
struct CsvFileError {
  std::size_t File;
  CsvError Error;
};
// Reads all the files and adds them to the lab only if every one of them is such a table; on a
// bad file nothing changes.
std::optional<CsvFileError> OpenLabFiles(Lab& lab, std::span<const CsvFileInput> files);

}  // namespace lk
