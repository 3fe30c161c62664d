/*
 * Turns lab estimates into a table of six fixed columns, plus optional ones for the student's name
 * and the class code, and reads such tables back with strict checks. LabTableRows builds the table
 * for both CSV and ODS output. On reading, an ODS sheet is first turned into CSV text, so both
 * formats meet the same rules in ReadLabCsv. There the header settles the separator and the
 * columns before any row is read, and the first problem ends the reading with its position.
 * OpenLabFiles changes the Lab only after the whole batch has been read without error.
 */
#include "form/lab_csv.h"

#include <algorithm>

#include "model/class_code.h"
#include "model/unknowns.h"
#include "plot/geometry.h"
#include "texts/translate.h"

namespace lk {

namespace {

// Written in front of the CSV so that spreadsheet programs take the text as UTF-8. The reader
// accepts files with or without it.
constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";
constexpr std::string_view LineEnd = "\r\n";

// The order is part of the format: ReadRow addresses the columns by position (0 designation, 1 and
// 2 the z values, 3 to 5 the scroll positions). Rewording a heading makes files written with the
// old wording fail the header check.
constexpr std::array<std::string_view, CsvColumnCount> GermanHeader{"Supernova",
                                                                    "z aus der Lichtkurve",
                                                                    "z aus Spektren",
                                                                    "horizontale Verschiebung",
                                                                    "vertikale Verschiebung",
                                                                    "Stauchung"};
constexpr std::array<std::string_view, CsvColumnCount> EnglishHeader{
    "Supernova",        "z from the light curve", "z from spectra",
    "horizontal shift", "vertical shift",         "compression"};

// With a decimal comma the fields need another separator, or "0,48" would split into two fields.
char FieldSeparatorOf(CsvConvention convention) {
  return convention == CsvConvention::DecimalComma ? ';' : ',';
}
std::string_view DecimalSeparatorOf(CsvConvention convention) {
  return convention == CsvConvention::DecimalComma ? "," : ".";
}

// Changes ASCII letters only, independent of the locale, so the bytes of multi-byte UTF-8
// characters pass through untouched.
char AsciiUpper(char c) {
  return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
}

bool EqualIgnoringCase(std::string_view a, std::string_view b) {
  // The sizes are compared first because this form of std::equal reads as many characters from b
  // as a has.
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return AsciiUpper(x) == AsciiUpper(y);
         });
}

// --- Lines ---------------------------------------------------------------------------------------

// Whether a line is UTF-8 text: no NUL or other control character but the tab, and every
// multi-byte sequence well formed (no overlong form, no surrogate, nothing beyond U+10FFFF).
bool IsText(std::string_view line) {
  std::size_t i = 0;
  while (i < line.size()) {
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(line[k]); };
    const unsigned char lead = byte(i);
    if (lead < 0x80) {
      if ((lead < 0x20 && lead != '\t') || lead == 0x7F) {
        return false;
      }
      ++i;
      continue;
    }
    std::size_t length = 0;
    unsigned char low = 0x80;
    unsigned char high = 0xBF;  // the allowed range of the second byte
    // 0xC0 and 0xC1 are left out because they could only begin overlong forms of ASCII characters.
    if (lead >= 0xC2 && lead <= 0xDF) {
      length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
      length = 3;
      // After 0xE0 a second byte below 0xA0 would be an overlong form; after 0xED one above 0x9F
      // would be a surrogate (ED A0 80 would be U+D800).
      low = lead == 0xE0 ? 0xA0 : 0x80;
      high = lead == 0xED ? 0x9F : 0xBF;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
      length = 4;
      // The same for four bytes: F0 80 would begin an overlong form, and F4 90 would lie beyond
      // U+10FFFF.
      low = lead == 0xF0 ? 0x90 : 0x80;
      high = lead == 0xF4 ? 0x8F : 0xBF;
    } else {
      return false;
    }
    // A sequence cut off by the end of the line fails here, before the bytes after the lead are
    // read.
    if (line.size() - i < length) {
      return false;
    }
    if (byte(i + 1) < low || byte(i + 1) > high) {
      return false;
    }
    for (std::size_t k = 2; k < length; ++k) {
      if (byte(i + k) < 0x80 || byte(i + k) > 0xBF) {
        return false;
      }
    }
    i += length;
  }
  return true;
}

struct Line {
  std::string_view Text;
  std::int32_t Number;
};

// The next line from `rest` (ending in CR LF, LF or CR, or at the end), or none at the end.
std::optional<std::string_view> NextLine(std::string_view& rest) {
  // A line end at the very end of the file leaves `rest` empty, so it yields no extra empty line.
  // The returned lines are views into the caller's bytes.
  if (rest.empty()) {
    return std::nullopt;
  }
  const std::size_t end = rest.find_first_of("\r\n");
  if (end == std::string_view::npos) {
    const std::string_view line = rest;
    rest = {};
    return line;
  }
  const std::string_view line = rest.substr(0, end);
  // CR LF counts as one line end: in "a\r\nb" the CR is at 1, two characters are dropped and "b"
  // remains. Taken singly, the pair would add an empty line and shift the line numbers of later
  // problems.
  const std::size_t terminator =
      (rest[end] == '\r' && end + 1 < rest.size() && rest[end + 1] == '\n') ? 2 : 1;
  rest.remove_prefix(end + terminator);
  return line;
}

// An empty line is blank too. `alsoBlank` lets a caller count further characters as blank, such as
// the field separator.
bool IsBlank(std::string_view line, std::string_view alsoBlank) {
  return std::all_of(line.begin(), line.end(), [&](char c) {
    return c == ' ' || c == '\t' || alsoBlank.find(c) != std::string_view::npos;
  });
}

// --- Fields --------------------------------------------------------------------------------------

bool IsSpace(char c, char separator) {
  // When the tab separates the fields it must not be skipped as a space, or empty fields would
  // vanish and later ones move to the left.
  return c == ' ' || (c == '\t' && separator != '\t');
}

std::string_view Trim(std::string_view s, char separator) {
  while (!s.empty() && IsSpace(s.front(), separator)) {
    s.remove_prefix(1);
  }
  while (!s.empty() && IsSpace(s.back(), separator)) {
    s.remove_suffix(1);
  }
  return s;
}

// The fields of a line, spaces around them dropped and quotes removed; none when a quote is left
// open or a closing quote is followed by more than spaces.
std::optional<std::vector<std::string>> SplitFields(std::string_view line, char separator) {
  std::vector<std::string> fields;
  std::size_t i = 0;
  while (true) {
    while (i < line.size() && IsSpace(line[i], separator)) {
      ++i;
    }
    std::string field;
    if (i < line.size() && line[i] == '"') {
      ++i;
      bool closed = false;
      while (i < line.size()) {
        if (line[i] == '"') {
          // Inside quotes a doubled quote stands for one quote character; a single one closes the
          // field. Separators inside the quotes are ordinary text.
          if (i + 1 < line.size() && line[i + 1] == '"') {
            field += '"';
            i += 2;
            continue;
          }
          ++i;
          closed = true;
          break;
        }
        field += line[i++];
      }
      if (!closed) {
        return std::nullopt;
      }
      while (i < line.size() && IsSpace(line[i], separator)) {
        ++i;
      }
      // After the closing quote only the separator or the end of the line may follow, so "a"b is
      // refused.
      if (i < line.size() && line[i] != separator) {
        return std::nullopt;
      }
    } else {
      // An unquoted field runs to the next separator or, where find returns npos, to the end of
      // the line. Quotes in the middle of such a field are kept as they are.
      const std::size_t end = std::min(line.find(separator, i), line.size());
      field = Trim(line.substr(i, end - i), separator);
      i = end;
    }
    fields.push_back(std::move(field));
    // The end is tested before the separator is skipped, so a separator at the end opens one more,
    // empty field: "a;" gives "a" and "". Even an empty line gives one empty field.
    if (i >= line.size()) {
      return fields;
    }
    ++i;  // the separator
  }
}

// A number of a field, to thousandths: an optional sign, digits, and optionally '.' or ',' and
// more digits.
struct Number {
  // Callers must look at this and at FineFraction before using Thousandths, which stays 0 when
  // either rules the number out.
  bool Huge = false;             // more integer digits than any field can mean
  bool FineFraction = true;      // at most three decimals after trailing zeros are dropped
  std::int64_t Thousandths = 0;  // when neither huge nor too fine
};

// Works on the digits instead of through floating point, so that comparisons are exact. "0,48"
// loses its leading zero, keeps the fraction "48" and is filled up to three decimals: 4, 48, 480
// thousandths.
std::optional<Number> ParseNumber(std::string_view text) {
  bool negative = false;
  if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
    negative = text.front() == '-';
    text.remove_prefix(1);
  }
  // Comma and point are both accepted, whatever the field separator. There is no grouping of
  // thousands: "1.000,5" splits at the point, and the comma left in the fraction makes it no
  // number.
  const std::size_t point = text.find_first_of(".,");
  std::string_view whole = text.substr(0, point);
  std::string_view fraction =
      point == std::string_view::npos ? std::string_view{} : text.substr(point + 1);
  const auto digits = [](std::string_view s) {
    return std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
  };
  // One side may be empty, so "5," and ",5" are numbers, while an empty text, a lone sign and a
  // lone comma are not.
  if (!digits(whole) || !digits(fraction) || (whole.empty() && fraction.empty())) {
    return std::nullopt;
  }
  Number number;
  // Zeros that do not change the value go first, so that the length checks count only digits that
  // matter: "0000000012" is not huge and "0,4800" is not too fine.
  while (!whole.empty() && whole.front() == '0') {
    whole.remove_prefix(1);
  }
  while (!fraction.empty() && fraction.back() == '0') {
    fraction.remove_suffix(1);
  }
  // At most nine integer digits and three decimals give a value below 10^12, which std::int64_t
  // holds without overflow.
  if (whole.size() > 9) {
    number.Huge = true;
    return number;
  }
  if (fraction.size() > 3) {
    number.FineFraction = false;
    return number;
  }
  std::int64_t value = 0;
  for (const char c : whole) {
    value = value * 10 + (c - '0');
  }
  for (std::size_t k = 0; k < 3; ++k) {
    value = value * 10 + (k < fraction.size() ? fraction[k] - '0' : 0);
  }
  number.Thousandths = negative ? -value : value;
  return number;
}

// The catalogue index of a designation, in any letter case and spacing, "SN" optional.
std::optional<std::int32_t> FindEntry(std::string_view designation) {
  // Both sides are brought to the same form: "sn 1995k" and "1995K" become "SN1995K". An unknown's
  // caption gets the "SN" in front as well, which does no harm as it happens on both sides.
  const auto normal = [](std::string_view s) {
    std::string n;
    for (const char c : s) {
      if (c != ' ' && c != '\t') {
        n += AsciiUpper(c);
      }
    }
    if (!n.starts_with("SN")) {
      n.insert(0, "SN");
    }
    return n;
  };
  const std::string wanted = normal(designation);
  for (std::int32_t index = 0; index < LabEntryCount; ++index) {
    // The zeros merely fill the struct; the index alone selects the designation here.
    if (normal(DesignationOf(LabEstimate{index, 0, 0, 0})) == wanted) {
      return index;
    }
  }
  // An unknown by its German or English caption.
  for (std::int32_t index = UnknownIndexBase; index < LabRecordCapacity; ++index) {
    for (const Language language : {Language::German, Language::English}) {
      if (normal(DesignationOf(LabEstimate{index, 0, 0, 0}, language)) == wanted) {
        return index;
      }
    }
  }
  return std::nullopt;
}

// The columns after the six that a header names.
struct ExtraColumns {
  bool Name = false;
  bool Code = false;
  // The number of fields a row must have: 6, 7 or 8.
  std::size_t Count() const { return CsvColumnCount + (Name ? 1 : 0) + (Code ? 1 : 0); }
};

bool IsCodeHeader(std::string_view field) {
  return EqualIgnoringCase(field, CsvClassCodeHeader[0]) ||
         EqualIgnoringCase(field, CsvClassCodeHeader[1]);
}

// Whether the fields are the header, with or without the columns of the name and of the class
// code after the six (in this order); which of them it has.
std::optional<ExtraColumns> HeaderColumns(
    const std::vector<std::string>& fields,
    const std::array<std::string_view, CsvColumnCount>& header) {
  // The lower bound also protects the comparison below, which reads as many fields as the header
  // has.
  if (fields.size() < header.size() || fields.size() > header.size() + 2 ||
      !std::equal(
          header.begin(), header.end(), fields.begin(),
          [](std::string_view h, const std::string& f) { return EqualIgnoringCase(f, h); })) {
    return std::nullopt;
  }
  ExtraColumns extra;
  std::size_t at = header.size();
  // `at` moves on past each column it recognises, and the header holds only if it reaches the end.
  // With the code before the name, the code is taken at index 6 and the name remains, so the
  // header is refused.
  if (at < fields.size() && EqualIgnoringCase(fields[at], CsvNameHeader)) {
    extra.Name = true;
    ++at;
  }
  if (at < fields.size() && IsCodeHeader(fields[at])) {
    extra.Code = true;
    ++at;
  }
  if (at != fields.size()) {
    return std::nullopt;
  }
  return extra;
}

CsvReadResult Failure(std::int32_t line, std::int32_t column, CsvProblem problem) {
  CsvReadResult result;
  result.Error = CsvError{line, column, problem};
  return result;
}

// One row of fields: the estimate, or the problem and its column.
struct RowResult {
  // Column and Problem have a meaning only while this is empty.
  std::optional<LabEstimate> Estimate;
  std::int32_t Column = 0;
  CsvProblem Problem = CsvProblem::NotANumber;
};

// Needs at least the six fixed fields; ReadLabCsv checks the number of fields before the call. The
// fields are first parsed, then the positions are checked against their ranges, and last the z
// values against what the positions and the entry imply.
RowResult ReadRow(const std::vector<std::string>& fields) {
  RowResult result;
  const auto fail = [&](std::int32_t column, CsvProblem problem) {
    result.Column = column;
    result.Problem = problem;
    return result;
  };
  const std::optional<std::int32_t> index = FindEntry(fields[0]);
  if (!index) {
    return fail(1, CsvProblem::UnknownSupernova);
  }
  std::array<Number, CsvColumnCount> numbers{};
  for (std::size_t c = 1; c < CsvColumnCount; ++c) {
    // An unknown has no value from spectra; a file written while the lesson held the values
    // back leaves the field empty for the others too.
    if (c == 2 && fields[c].empty()) {
      // numbers[2] then stays a plain 0, so the check further down has to ask whether the field is
      // empty and not rely on the number.
      continue;
    }
    const std::optional<Number> number = ParseNumber(fields[c]);
    const auto column = static_cast<std::int32_t>(c + 1);
    if (!number) {
      return fail(column, CsvProblem::NotANumber);
    }
    // Positions must be whole: "12,0" is 12000 thousandths and passes, "12,5" is 12500 and fails.
    // A huge number passes here so that it is reported as out of range instead.
    if (c >= 3 && (!number->FineFraction || (!number->Huge && number->Thousandths % 1000 != 0))) {
      return fail(column, CsvProblem::NotAWholeNumber);
    }
    numbers[c] = *number;
  }
  // In the order of the columns, horizontal, vertical, stretch: entry p belongs to fields[p + 3],
  // which is reported as column p + 4.
  const std::array<const ScrollRange*, 3> ranges{&XScrollRange, &YScrollRange, &StretchRange};
  std::array<std::int32_t, 3> positions{};
  for (std::size_t p = 0; p < 3; ++p) {
    const Number& n = numbers[p + 3];
    // The division leaves no remainder, as the loop above let only multiples of 1000 through. A
    // huge number would appear here as 0, so Huge must be asked before the range.
    const std::int64_t value = n.Thousandths / 1000;
    if (n.Huge || value < ranges[p]->Minimum || value > ranges[p]->Maximum) {
      return fail(static_cast<std::int32_t>(p + 4), CsvProblem::OutOfRange);
    }
    positions[p] = static_cast<std::int32_t>(value);
  }
  const LabEstimate estimate{*index, positions[0], positions[1], positions[2]};
  const auto agrees = [](const Number& n, std::int64_t thousandths) {
    return !n.Huge && n.FineFraction && n.Thousandths == thousandths;
  };
  // The z column repeats the stretch position, so the two must match: stretch 48 means 48
  // hundredths, 480 thousandths, which "0,48" and "0.480" both give. A row in which just one of
  // them was edited is refused.
  if (!agrees(numbers[1], std::int64_t{LightHundredths(estimate)} * 10)) {
    return fail(2, CsvProblem::Inconsistent);
  }
  // An unknown has no value from spectra: its field stays empty. A known supernova's field holds
  // the data page's value, or nothing (the values held back).
  if (IsUnknownIndex(*index)
          ? !fields[2].empty()
          : !fields[2].empty() && !agrees(numbers[2], SpectraRedshiftOf(*index)->Thousandths())) {
    return fail(3, CsvProblem::Inconsistent);
  }
  result.Estimate = estimate;
  return result;
}

}  // namespace

// Every separator other than the comma leads to the convention with the decimal point.
CsvConvention CsvConventionFor(std::string_view decimalSeparator) {
  return decimalSeparator == "," ? CsvConvention::DecimalComma : CsvConvention::DecimalPoint;
}

const std::array<std::string_view, CsvColumnCount>& CsvHeader(Language language) {
  return language == Language::English ? EnglishHeader : GermanHeader;
}

// Numbers are written with a point here; the CSV writer passes its own decimal separator to
// CsvTable. The optional columns are added to the header and to the rows under the same
// conditions, which keeps the number of cells equal, as ReadLabCsv demands.
std::vector<SheetRow> LabTableRows(std::span<const LabEstimate> rows, Language language,
                                   Answers answers, std::string_view studentName,
                                   std::string_view classCode) {
  std::vector<SheetRow> table;
  // This reference is valid only until the next emplace_back on the table, which may move the
  // rows, so the header must be complete before the loop over the estimates.
  SheetRow& header = table.emplace_back();
  for (const std::string_view heading : CsvHeader(language)) {
    header.push_back(SheetCell::Text(std::string(heading)));
  }
  if (!studentName.empty()) {
    header.push_back(SheetCell::Text(std::string(CsvNameHeader)));
  }
  if (!classCode.empty()) {
    header.push_back(
        SheetCell::Text(std::string(CsvClassCodeHeader[language == Language::English ? 1 : 0])));
  }
  for (const LabEstimate& row : rows) {
    const SpectraRedshift* spectra = SpectraRedshiftOf(row.Index);
    const bool unknown = IsUnknownIndex(row.Index);
    // An unknown's row says which class it is of: without the code it would be no one's.
    if ((spectra == nullptr && !unknown) || (unknown && classCode.empty())) {
      // A row with neither a catalogue index nor an unknown's is left out too. An unknown's row
      // without a code would be refused on reading with NoClassCode.
      continue;
    }
    SheetRow& cells = table.emplace_back();
    cells.push_back(SheetCell::Text(std::string(DesignationOf(row, language))));
    cells.push_back(SheetCell::Number(ScaledDecimalText(LightHundredths(row), 2, false, ".")));
    // The cell stays empty, but present, for an unknown and while the answers are held back: the
    // later columns keep their places, and ReadRow accepts the empty field.
    cells.push_back(
        spectra != nullptr && answers == Answers::Shown
            ? SheetCell::Number(ScaledDecimalText(spectra->Scaled, spectra->Decimals, false, "."))
            : SheetCell{});
    for (const std::int32_t position : {row.X, row.Y, row.Stretch}) {
      cells.push_back(SheetCell::Number(std::to_string(position)));
    }
    if (!studentName.empty()) {
      cells.push_back(SheetCell::Text(std::string(studentName)));
    }
    if (!classCode.empty()) {
      cells.push_back(SheetCell::Text(std::string(classCode)));
    }
  }
  return table;
}

std::string WriteLabCsv(std::span<const LabEstimate> rows, Language language,
                        CsvConvention convention, Answers answers, std::string_view studentName,
                        std::string_view classCode) {
  const std::vector<SheetRow> table = LabTableRows(rows, language, answers, studentName, classCode);
  return std::string(ByteOrderMark) +
         CsvTable(table, FieldSeparatorOf(convention), DecimalSeparatorOf(convention));
}

std::string WriteLabOds(std::span<const LabEstimate> rows, Language language, Answers answers,
                        std::string_view studentName, std::string_view classCode) {
  Sheet sheet;
  sheet.Name = language == Language::English ? "Evaluation" : "Auswertung";
  sheet.Rows = LabTableRows(rows, language, answers, studentName, classCode);
  // The designation ("Unbekannte Supernova A") and the headings, whole.
  sheet.ColumnWidths = {4.6, 3.6, 3.0, 4.0, 3.8, 2.6, 5.0, 2.6};
  return WriteOds(sheet);
}

CsvReadResult ReadLabOds(std::string_view bytes) {
  // Checked before ReadOds is given the bytes. The CSV text made from the sheet must then also
  // keep to the limits of ReadLabCsv.
  if (bytes.size() > MaxTableFileBytes) {
    return Failure(0, 0, CsvProblem::TooLarge);
  }
  const OdsReadResult sheet = ReadOds(bytes);
  // A sheet that is too large keeps its own problem; every other failure of ReadOds is reported as
  // NotATable.
  if (!sheet.Ok()) {
    return Failure(
        0, 0,
        *sheet.Problem == OdsProblem::TooLarge ? CsvProblem::TooLarge : CsvProblem::NotATable);
  }
  // The cells as the CSV file of the same table, read by the same rules: a row of the sheet is a
  // line, so every problem names the sheet's row and column.
  return ReadLabCsv(CsvTable(sheet.Rows, ',', "."));
}

// The format is told from the content, not from the file's name, so a renamed file is still read
// by the right reader.
CsvReadResult ReadLabTable(std::string_view bytes) {
  return LooksLikeZip(bytes) ? ReadLabOds(bytes) : ReadLabCsv(bytes);
}

CsvReadResult ReadLabCsv(std::string_view bytes) {
  if (bytes.size() > MaxCsvBytes) {
    return Failure(0, 0, CsvProblem::TooLarge);
  }
  // Left in place, the mark would become part of the first heading, and the header would not be
  // recognised.
  if (bytes.starts_with(ByteOrderMark)) {
    bytes.remove_prefix(ByteOrderMark.size());
  }
  CsvReadResult result;
  // Also tells how far the reading has come: while it is empty the header is still being looked
  // for, afterwards the lines are rows.
  std::optional<char> separator;
  ExtraColumns extra;
  // The name the rows share so far; none once two rows differ.
  std::optional<std::string> shared;
  // A flag of its own, because `shared` keeps the first name: with the names A, B, A the last row
  // matches again, yet the file has no single student.
  bool namesDiffer = false;
  std::int32_t headerLine = 0;
  std::int32_t number = 0;
  std::string_view rest = bytes;
  while (const std::optional<std::string_view> line = NextLine(rest)) {
    // Blank lines are counted as well, so the reported number is the line's place in the file.
    ++number;
    if (line->size() > MaxCsvLineBytes) {
      return Failure(number, 0, CsvProblem::LineTooLong);
    }
    if (!IsText(*line)) {
      return Failure(number, 0, CsvProblem::Binary);
    }
    if (!separator) {
      // The separator is not known yet, so only spaces and tabs are blank here; a line of
      // semicolons before the header is a wrong header.
      if (IsBlank(*line, {})) {
        continue;
      }
      // The header itself decides the separator: with a wrong candidate the line does not split
      // into the expected headings. The first match wins, as the inner loop does nothing more once
      // a separator is set.
      for (const char candidate : {';', ',', '\t'}) {
        const auto fields = SplitFields(*line, candidate);
        if (!fields) {
          continue;
        }
        for (const Language language : {Language::German, Language::English}) {
          if (separator) {
            continue;
          }
          if (const std::optional<ExtraColumns> found =
                  HeaderColumns(*fields, CsvHeader(language))) {
            separator = candidate;
            result.HeaderLanguage = language;
            extra = *found;
          }
        }
      }
      if (!separator) {
        return Failure(number, 0, CsvProblem::WrongHeader);
      }
      result.FieldSeparator = *separator;
      headerLine = number;
      continue;
    }
    // Rows consisting only of separators, such as ";;;;;", are empty rows of a table and are
    // passed over instead of failing on the designation.
    if (IsBlank(*line, std::string_view(&*separator, 1))) {
      continue;
    }
    const auto fields = SplitFields(*line, *separator);
    // Must come before ReadRow and the uses of fields->back() below, which rely on the header's
    // columns being there.
    if (!fields || fields->size() != extra.Count()) {
      return Failure(number, 0, CsvProblem::WrongColumnCount);
    }
    const RowResult row = ReadRow(*fields);
    if (!row.Estimate) {
      return Failure(number, row.Column, row.Problem);
    }
    // The class code of the row: every row that names one names the same, and an unknown's row
    // must name one.
    const auto codeColumn = static_cast<std::int32_t>(fields->size());
    std::string code;
    // The code is the last column whether or not there is a name column before it. An empty field
    // is allowed here, as a catalogue entry needs no code.
    if (extra.Code && !fields->back().empty()) {
      const CodeParse<lk::ClassCode> parsed = ParseClassCode(fields->back());
      if (!parsed.Value) {
        return Failure(number, codeColumn, CsvProblem::BadClassCode);
      }
      // Codes are compared in the form CodeText gives them, not as they were typed.
      code = CodeText(*parsed.Value);
      if (!result.ClassCode.empty() && result.ClassCode != code) {
        return Failure(number, codeColumn, CsvProblem::MixedClassCodes);
      }
      result.ClassCode = code;
    }
    // Asks for the code of this very row: one named by an earlier row does not count. Without a
    // code column the problem is reported at the designation, column 1.
    if (IsUnknownIndex(row.Estimate->Index) && code.empty()) {
      return Failure(number, extra.Code ? codeColumn : 1, CsvProblem::NoClassCode);
    }
    result.Rows.push_back(*row.Estimate);
    // An empty name is compared like any other, so one row with a name and one without it leave
    // the file without a student's name.
    if (extra.Name) {
      std::string name = CsvTextOfField((*fields)[CsvColumnCount]);
      if (!shared) {
        shared = std::move(name);
      } else if (*shared != name) {
        namesDiffer = true;
      }
    }
  }
  if (shared && !namesDiffer) {
    result.StudentName = *shared;
  }
  // Reached without a separator only if there was no line but blank ones, since any other first
  // line has either been taken as the header or ended the reading.
  if (!separator) {
    return Failure(1, 0, CsvProblem::Empty);
  }
  if (result.Rows.empty()) {
    // Points to the line after the header, where the first row was expected.
    return Failure(headerLine + 1, 0, CsvProblem::NoRows);
  }
  return result;
}

// All or nothing: the Lab stays as it was if a single file fails. The error carries the file's
// position in `files`, counted from 0, and files after it are not read.
std::optional<CsvFileError> OpenLabFiles(Lab& lab, std::span<const CsvFileInput> files) {
  std::vector<LabFile> read;
  read.reserve(files.size());
  for (std::size_t i = 0; i < files.size(); ++i) {
    CsvReadResult result = ReadLabTable(files[i].Bytes);
    if (!result.Ok()) {
      return CsvFileError{i, *result.Error};
    }
    // The result is local to this round of the loop, so its parts can be moved out; the name is
    // copied because the input is const.
    read.push_back(LabFile{files[i].Name, std::move(result.Rows), std::move(result.StudentName),
                           std::move(result.ClassCode)});
  }
  lab.AddFiles(std::move(read));
  return std::nullopt;
}

}  // namespace lk
