/*
 * Pins down the CSV form of the lab's estimates from both sides: the exact bytes WriteLabCsv gives
 * for a language and a decimal convention, and the rows, student name or single error that
 * ReadLabCsv makes of a text. Texts for the reader come either from the writer, as in the round
 * trips, or from lines written by hand. A result holds rows or an error, not both, and
 * OpenLabFiles carries that rule over to a whole set of files. The later tests take the same path
 * with a student's name as a seventh column. The tests share constants and helpers but no changing
 * state.
 */
#include "form/lab_csv.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <tuple>
#include <vector>

#include "model/catalogue.h"
#include "tests/support/catalogue_index.h"

namespace lk {
namespace {

// The three bytes of the UTF-8 byte-order mark. Tests that work with positions in a written text
// have to allow for its size, because it stands before the first header name without belonging to
// it.
const std::string Bom = "\xEF\xBB\xBF";
// The titles are spelt out here, so a changed column title in the program fails these tests. Each
// header is joined with one separator only; where a test needs a language with the other
// separator, the header is written out there.
const std::string GermanHeader =
    "Supernova;z aus der Lichtkurve;z aus Spektren;horizontale Verschiebung;"
    "vertikale Verschiebung;Stauchung";
const std::string EnglishHeader =
    "Supernova,z from the light curve,z from spectra,horizontal shift,vertical shift,compression";

// All five, with positions at the ends of their ranges among them.
std::vector<LabEstimate> FiveRows() {
  // Each row is catalogue index, x, y and stretch. Between them the rows hold x at -50 and 500, y
  // at 0 and 460, and stretch at 0 and 150. Indices are looked up by designation, so the rows stay
  // right if the catalogue is reordered.
  return {{IndexOf("SN 1995K"), 306, 372, 48},
          {IndexOf("SN 2002kd"), -50, 0, 70},
          {IndexOf("SN 2003eq"), 500, 460, 150},
          {IndexOf("SN 1997ck"), 0, 1, 0},
          {IndexOf("SN 2002fw"), 123, 456, 130}};
}

// The z from the light curve is the stretch in hundredths, so 48 becomes 0,48 and 130 becomes 1,30
// with its trailing zero. The z from the spectra does not depend on the estimate and keeps its own
// number of decimals, 0,478 beside 1,30. Under the decimal comma just the two z fields are quoted,
// since only they contain a comma.
TEST(LabCsv, WritesWhatSpreadsheetsOpenInColumns) {
  const std::vector<LabEstimate> rows{{IndexOf("SN 1995K"), 306, 372, 48},
                                      {IndexOf("SN 2002fw"), -50, 0, 130}};
  EXPECT_EQ(WriteLabCsv(rows, Language::German, CsvConvention::DecimalComma, Answers::Shown),
            Bom + GermanHeader +
                "\r\n"
                "SN 1995K;\"0,48\";\"0,478\";306;372;48\r\n"
                "SN 2002fw;\"1,30\";\"1,30\";-50;0;130\r\n");
  EXPECT_EQ(WriteLabCsv(rows, Language::English, CsvConvention::DecimalPoint, Answers::Shown),
            Bom + EnglishHeader +
                "\r\n"
                "SN 1995K,0.48,0.478,306,372,48\r\n"
                "SN 2002fw,1.30,1.30,-50,0,130\r\n");
  // No rows still give the byte-order mark and a header with its line end. This call also pairs
  // German titles with the decimal point, which shows that the separator follows the convention
  // and not the language.
  EXPECT_EQ(WriteLabCsv({}, Language::German, CsvConvention::DecimalPoint, Answers::Shown),
            Bom +
                "Supernova,z aus der Lichtkurve,z aus Spektren,horizontale Verschiebung,"
                "vertikale Verschiebung,Stauchung\r\n");
}

// A spreadsheet's default import splits at tab, comma and semicolon alike, but not inside double
// quotes: every line of either convention must still give six fields.
TEST(LabCsv, EveryLineKeepsSixFieldsWhenCommasSeparateToo) {
  for (const Language language : {Language::German, Language::English}) {
    for (const CsvConvention convention :
         {CsvConvention::DecimalComma, CsvConvention::DecimalPoint}) {
      const std::string text = WriteLabCsv(FiveRows(), language, convention, Answers::Shown);
      std::size_t lines = 0;
      // Counting starts at one because n separators part n + 1 fields. In SN
      // 1995K;"0,48";"0,478";306;372;48 the five semicolons give six fields; the two commas would
      // make it eight if the quotes did not hide them.
      std::size_t fields = 1;
      bool quoted = false;
      for (std::size_t i = Bom.size(); i < text.size(); ++i) {
        const char c = text[i];
        // A doubled quote inside a quoted field flips the state twice and so leaves it as it was,
        // which makes this toggle enough without looking ahead.
        if (c == '"') {
          quoted = !quoted;
        } else if (!quoted && (c == ';' || c == ',' || c == '\t')) {
          ++fields;
        } else if (!quoted && c == '\n') {
          EXPECT_EQ(fields, CsvColumnCount) << "line " << lines + 1 << ":\n" << text;
          ++lines;
          fields = 1;
        }
      }
      // A quote left open would hide the line ends after it, and the field counts of those lines
      // would go unchecked. This check and the total of five rows plus a header rule that out.
      EXPECT_FALSE(quoted) << text;
      EXPECT_EQ(lines, FiveRows().size() + 1) << text;
    }
  }
}

TEST(LabCsv, ConventionFollowsTheDecimalSeparator) {
  EXPECT_EQ(CsvConventionFor(","), CsvConvention::DecimalComma);
  EXPECT_EQ(CsvConventionFor("."), CsvConvention::DecimalPoint);
  // The Arabic decimal separator stands for signs that are neither comma nor point. Such a sign
  // has to fall back to DecimalPoint, whose field separator is the comma.
  EXPECT_EQ(CsvConventionFor("\u066B"), CsvConvention::DecimalPoint);
}

TEST(LabCsv, RoundTripInBothLanguagesAndConventions) {
  for (const Language language : {Language::German, Language::English}) {
    for (const CsvConvention convention :
         {CsvConvention::DecimalComma, CsvConvention::DecimalPoint}) {
      const std::string text = WriteLabCsv(FiveRows(), language, convention, Answers::Shown);
      const CsvReadResult read = ReadLabCsv(text);
      ASSERT_TRUE(read.Ok()) << text;
      // The vectors compare element by element, so the rows must also come back in the order in
      // which they were written.
      EXPECT_EQ(read.Rows, FiveRows()) << text;
      EXPECT_EQ(read.HeaderLanguage, language);
      // The reader is not told the convention; it has to find the separator in the text and report
      // it.
      EXPECT_EQ(read.FieldSeparator, convention == CsvConvention::DecimalComma ? ';' : ',');
    }
  }
}

// A file of the given lines joined by CR LF, with a byte-order mark.
std::string File(std::initializer_list<std::string_view> lines, bool bom = true) {
  std::string text = bom ? Bom : "";
  // The last line gets its CR LF too, so texts that end without one are put together by hand in
  // the cases. The views only have to last until the call returns, because their characters are
  // copied; joined temporaries may therefore be passed.
  for (const std::string_view line : lines) {
    text += line;
    text += "\r\n";
  }
  return text;
}

TEST(LabCsv, AcceptsWhatSpreadsheetsAndHandsMakeOfIt) {
  const std::int32_t k95 = IndexOf("SN 1995K");
  const std::int32_t k97 = IndexOf("SN 1997ck");
  const std::vector<LabEstimate> one{{k95, 306, 372, 48}};
  // Decimal commas without quotes are clear beside semicolons, so this hand-typed form must read
  // the same as the quoted one the writer gives.
  const std::string row = "SN 1995K;0,48;0,478;306;372;48";
  struct Case {
    std::string_view Name;
    std::string Text;
    std::vector<LabEstimate> Rows;
  };
  // Blank rows are skipped whatever their number of fields, so " ; ;" with three is no error.
  // Numbers count by value: 0,480 is still 48 hundredths, 306,0 is a whole number, and "48," with
  // nothing after the separator is 48. Either decimal sign is taken beside either field separator,
  // as long as a comma that also separates fields stands in quotes. A supernova listed twice gives
  // two rows in file order; the reader does not merge them.
  const Case cases[] = {
      {"with a byte-order mark", File({GermanHeader, row}), one},
      {"without a byte-order mark", File({GermanHeader, row}, false), one},
      {"LF line ends", Bom + GermanHeader + "\n" + row + "\n", one},
      {"CR line ends", Bom + GermanHeader + "\r" + row + "\r", one},
      {"no line end at the end", Bom + GermanHeader + "\r\n" + row, one},
      {"blank and empty rows", File({"", GermanHeader, "", ";;;;;", row, " ; ;", ""}), one},
      {"quoted fields",
       File({"\"Supernova\";\"z aus der Lichtkurve\";\"z aus Spektren\";"
             "\"horizontale Verschiebung\";\"vertikale Verschiebung\";\"Stauchung\"",
             "\"SN 1995K\";\"0,48\";\"0,478\";\"306\";\"372\";\"48\""}),
       one},
      {"spaces around fields", File({GermanHeader, " SN 1995K ; 0,48;0,478 ;306; 372 ;48 "}), one},
      {"header in other letter case",
       File({"SUPERNOVA;Z AUS DER LICHTKURVE;z aus spektren;"
             "Horizontale Verschiebung;vertikale verschiebung;"
             "stauchung",
             row}),
       one},
      {"designation spelt loosely", File({GermanHeader, "sn1995k;0,48;0,478;306;372;48"}), one},
      {"designation without SN", File({GermanHeader, "1995K;0,48;0,478;306;372;48"}), one},
      {"decimal point beside ';'", File({GermanHeader, "SN 1995K;0.48;0.478;306;372;48"}), one},
      {"trailing zeros dropped or added",
       File({GermanHeader, "SN 1995K;0,480;0,4780;306,0;+372;48,"}), one},
      {"a comma in quotes beside ','", File({EnglishHeader, "SN 1995K,\"0,48\",0.478,306,372,48"}),
       one},
      {"decimal commas in quotes beside ';', as the program writes them",
       File({GermanHeader, "SN 1995K;\"0,48\";\"0,478\";306;372;48"}), one},
      {"decimal commas in quotes beside ',', as a spreadsheet saves them again",
       File({"Supernova,z aus der Lichtkurve,z aus Spektren,horizontale Verschiebung,"
             "vertikale Verschiebung,Stauchung",
             "SN 1995K,\"0,48\",\"0,478\",306,372,48"}),
       one},
      {"rows with and without quotes pasted together",
       File({GermanHeader, row, "SN 1997ck;\"0,00\";\"0,97\";-50;0;0"}),
       {{k95, 306, 372, 48}, {k97, -50, 0, 0}}},
      {"tab separated",
       File({"Supernova\tz from the light curve\tz from spectra\thorizontal shift\t"
             "vertical shift\tcompression",
             "SN 1995K\t0.48\t0.478\t306\t372\t48"}),
       one},
      {"the same supernova twice, others zero",
       File({GermanHeader, row, row, "SN 1997ck;0;0,97;-50;0;0"}),
       {{k95, 306, 372, 48}, {k95, 306, 372, 48}, {k97, -50, 0, 0}}},
      {"negative zero", File({GermanHeader, "SN 1997ck;-0;0,97;-0;0;0"}), {{k97, 0, 0, 0}}},
  };
  for (const Case& c : cases) {
    const CsvReadResult read = ReadLabCsv(c.Text);
    EXPECT_TRUE(read.Ok()) << c.Name << ": line " << (read.Error ? read.Error->Line : 0);
    EXPECT_EQ(read.Rows, c.Rows) << c.Name;
  }
}

TEST(LabCsv, BadFilesNameTheLineAndTheReason) {
  const std::string row = "SN 1995K;0,48;0,478;306;372;48";
  // One byte over the limit. Spaces around a field are allowed, so the length alone is what makes
  // this row unacceptable.
  const std::string longRow = row + std::string(MaxCsvLineBytes + 1 - row.size(), ' ');
  std::string tooLarge = File({GermanHeader});
  // Each round adds 32 bytes, 30 for the row and 2 for the CR LF, so the text ends between 1 and
  // 32 bytes above MaxCsvBytes.
  while (tooLarge.size() <= MaxCsvBytes) {
    tooLarge += row + "\r\n";
  }
  struct Case {
    std::string_view Name;
    // Owns its bytes, because some cases contain NULs. Those are built with an explicit length,
    // such as 30 for 29 characters and a NUL, since a plain literal would end at the first NUL.
    std::string Text;
    CsvError Error;
  };
  using P = CsvProblem;
  // With no rows the line after the header is named: 2, or 3 when a blank line comes first. If z
  // says 0,49 and the stretch 48, column 2 is blamed, because z is derived from the stretch. 1,51
  // with stretch 151 agrees with itself and so fails on range in column 6. Unquoted decimal commas
  // between commas make eight fields, hence a wrong column count and not a bad number. The
  // position of twenty digits does not fit into 64 bits and must still come out as OutOfRange, not
  // wrapped into some valid value.
  const Case cases[] = {
      {"empty", "", {1, 0, P::Empty}},
      {"a byte-order mark alone", Bom, {1, 0, P::Empty}},
      {"blank lines alone", File({"", "  ", "\t"}), {1, 0, P::Empty}},
      {"header only", File({GermanHeader}), {2, 0, P::NoRows}},
      {"header and empty rows", File({GermanHeader, ";;;;;", ""}), {2, 0, P::NoRows}},
      {"header only, without a byte-order mark", File({EnglishHeader}, false), {2, 0, P::NoRows}},
      {"header after a blank line", File({"", GermanHeader}), {3, 0, P::NoRows}},
      {"another table", File({"Name;Klasse;Note", "Anna;9b;1"}), {1, 0, P::WrongHeader}},
      {"a row where the header belongs", File({row, row}), {1, 0, P::WrongHeader}},
      {"the header with a column more",
       File({GermanHeader + ";Bemerkung", row}),
       {1, 0, P::WrongHeader}},
      {"languages mixed",
       File({"Supernova;z from the light curve;z aus Spektren;horizontale Verschiebung;"
             "vertikale Verschiebung;Stauchung",
             row}),
       {1, 0, P::WrongHeader}},
      {"the separator of the other convention in the header",
       File({"Supernova;z aus der Lichtkurve,z aus Spektren;horizontale Verschiebung;"
             "vertikale Verschiebung;Stauchung"}),
       {1, 0, P::WrongHeader}},
      {"a column too few",
       File({GermanHeader, row, "SN 1995K;0,48;0,478;306;372"}),
       {3, 0, P::WrongColumnCount}},
      {"a column too many", File({GermanHeader, row + ";1"}), {2, 0, P::WrongColumnCount}},
      {"decimal commas beside ','",
       File({EnglishHeader, "SN 1995K,0,48,0,478,306,372,48"}),
       {2, 0, P::WrongColumnCount}},
      {"a quote left open",
       File({GermanHeader, "\"SN 1995K;0,48;0,478;306;372;48"}),
       {2, 0, P::WrongColumnCount}},
      {"text after a closing quote",
       File({GermanHeader, "\"SN 1995K\"x;0,48;0,478;306;372;48"}),
       {2, 0, P::WrongColumnCount}},
      {"a letter in z",
       File({GermanHeader, "SN 1995K;0,4B;0,478;306;372;48"}),
       {2, 2, P::NotANumber}},
      {"a letter in a position",
       File({GermanHeader, "SN 1995K;0,48;0,478;3O6;372;48"}),
       {2, 4, P::NotANumber}},
      {"an empty number",
       File({GermanHeader, "SN 1995K;;0,478;306;372;48"}),
       {2, 2, P::NotANumber}},
      {"a sign alone", File({GermanHeader, "SN 1995K;0,48;0,478;306;-;48"}), {2, 5, P::NotANumber}},
      {"two decimal separators",
       File({GermanHeader, "SN 1995K;0,48;0,478;306;372;4.8.0"}),
       {2, 6, P::NotANumber}},
      {"an exponent",
       File({GermanHeader, "SN 1995K;4.8e-1;0,478;306;372;48"}),
       {2, 2, P::NotANumber}},
      {"a fraction in a position",
       File({GermanHeader, "SN 1995K;0,48;0,478;306.5;372;48"}),
       {2, 4, P::NotAWholeNumber}},
      {"a fine fraction in a position",
       File({GermanHeader, "SN 1995K;0,48;0,478;306;372;48,0001"}),
       {2, 6, P::NotAWholeNumber}},
      {"the reference",
       File({GermanHeader, "SN 1990N;0;0,003;306;372;0"}),
       {2, 1, P::UnknownSupernova}},
      {"an unknown supernova",
       File({GermanHeader, row, "SN 2011fe;0,48;0,478;306;372;48"}),
       {3, 1, P::UnknownSupernova}},
      {"no designation",
       File({GermanHeader, ";0,48;0,478;306;372;48"}),
       {2, 1, P::UnknownSupernova}},
      {"x beyond its range",
       File({GermanHeader, "SN 1995K;0,48;0,478;501;372;48"}),
       {2, 4, P::OutOfRange}},
      {"x below its range",
       File({GermanHeader, "SN 1995K;0,48;0,478;-51;372;48"}),
       {2, 4, P::OutOfRange}},
      {"y below its range",
       File({GermanHeader, "SN 1995K;0,48;0,478;306;-1;48"}),
       {2, 5, P::OutOfRange}},
      {"stretch beyond its range",
       File({GermanHeader, "SN 1995K;1,51;0,478;306;372;151"}),
       {2, 6, P::OutOfRange}},
      {"a huge position",
       File({GermanHeader, "SN 1995K;0,48;0,478;306;99999999999999999999;48"}),
       {2, 5, P::OutOfRange}},
      {"z from the light curve edited",
       File({GermanHeader, "SN 1995K;0,49;0,478;306;372;48"}),
       {2, 2, P::Inconsistent}},
      {"z from the light curve too fine",
       File({GermanHeader, "SN 1995K;0,4801;0,478;306;372;48"}),
       {2, 2, P::Inconsistent}},
      {"z from the spectra of another supernova",
       File({GermanHeader, "SN 1995K;0,48;0,735;306;372;48"}),
       {2, 3, P::Inconsistent}},
      {"a huge z",
       File({GermanHeader, "SN 1995K;48000000000000;0,478;306;372;48"}),
       {2, 2, P::Inconsistent}},
      {"a line far too long", File({GermanHeader, row, longRow}), {3, 0, P::LineTooLong}},
      {"a header far too long",
       File({GermanHeader + std::string(MaxCsvLineBytes, ' ')}),
       {1, 0, P::LineTooLong}},
      {"a file far too large", tooLarge, {0, 0, P::TooLarge}},
      {"a NUL",
       File({GermanHeader, std::string("SN 1995K;0,48;0,478;306;372;4\0", 30)}),
       {2, 0, P::Binary}},
      {"a control character",
       File({GermanHeader, "SN 1995K\x1B;0,48;0,478;306;372;48"}),
       {2, 0, P::Binary}},
      {"Latin-1 instead of UTF-8",
       File({GermanHeader, row, "SN 1995K;0,48;0,478;306;372;48\xB0"}),
       {3, 0, P::Binary}},
      {"an overlong form", File({"\xC0\xBBSupernova", row}), {1, 0, P::Binary}},
      {"a surrogate", File({GermanHeader + "\xED\xA0\x80", row}), {1, 0, P::Binary}},
      {"a sequence cut short", File({GermanHeader, row}) + "\xE2\x82", {3, 0, P::Binary}},
      {"beyond U+10FFFF", File({GermanHeader, row + "\xF4\x90\x80\x80"}), {2, 0, P::Binary}},
      {"UTF-16", std::string("\xFF\xFES\0N\0", 6), {1, 0, P::Binary}},
      {"a picture", std::string("\x89PNG\r\n\x1A\n\0\0\0\rIHDR", 16), {1, 0, P::Binary}},
  };
  for (const Case& c : cases) {
    const CsvReadResult read = ReadLabCsv(c.Text);
    // The next lines dereference Error, so a case that is wrongly accepted has to end the test
    // here.
    ASSERT_TRUE(read.Error.has_value()) << c.Name;
    EXPECT_EQ(*read.Error, c.Error)
        << c.Name << ": line " << read.Error->Line << ", column " << read.Error->Column
        << ", problem " << static_cast<int>(read.Error->Problem);
    EXPECT_TRUE(read.Rows.empty()) << c.Name;
  }
}

TEST(LabCsv, TheLimitsThemselvesAreAccepted) {
  const std::string row = "SN 1995K;0,48;0,478;306;372;48";
  // Padded to exactly the limit. The CR LF that File adds comes on top and does not count towards
  // the line's length.
  const std::string longest = row + std::string(MaxCsvLineBytes - row.size(), ' ');
  ASSERT_EQ(longest.size(), MaxCsvLineBytes);
  EXPECT_TRUE(ReadLabCsv(File({GermanHeader, longest})).Ok());
  std::string largest = File({GermanHeader});
  // The 2 is the CR LF. A row is added only while it fits, so the text cannot pass the limit, and
  // the subtraction of unsigned sizes below cannot wrap around.
  while (largest.size() + row.size() + 2 <= MaxCsvBytes) {
    largest += row + "\r\n";
  }
  // At most 31 bytes are left, too few for another row of 32. Line feeds fill them with empty
  // lines, which the reader skips, so the size is exact without a broken last row.
  largest += std::string(MaxCsvBytes - largest.size(), '\n');
  ASSERT_EQ(largest.size(), MaxCsvBytes);
  const CsvReadResult read = ReadLabCsv(largest);
  ASSERT_TRUE(read.Ok());
  EXPECT_GT(read.Rows.size(), 1000U);
}

// Damaged copies of a good file: whatever the reader makes of them, it returns either valid rows
// or one error with a line inside the file, and never both.
TEST(LabCsv, DamagedFilesGiveRowsOrAnError) {
  const std::string good =
      WriteLabCsv(FiveRows(), Language::German, CsvConvention::DecimalComma, Answers::Shown);
  // The fixed seed repeats the same damage on every run with one standard library. Another
  // library's distributions may draw other numbers, so no check below relies on an exact count.
  std::mt19937 random(20);
  std::uniform_int_distribution<int> byte(0, 255);
  // Counts the rounds that still read as a good file; the check at the end then shows that the
  // branch for accepted rows has really run.
  int accepted = 0;
  for (int round = 0; round < 5000; ++round) {
    std::string text = good;
    const int changes = 1 + round % 4;
    for (int k = 0; k < changes; ++k) {
      // Built anew for each change, because erasing, inserting and cutting alter the size. The
      // text must not be empty here, as size() - 1 would wrap around.
      std::uniform_int_distribution<std::size_t> at(0, text.size() - 1);
      switch (random() % 4) {
        case 0:
          text[at(random)] = static_cast<char>(byte(random));
          break;
        case 1:
          text.erase(at(random), 1);
          break;
        case 2:
          text.insert(at(random), 1, static_cast<char>(byte(random)));
          break;
        default:
          // Keeps between 0 and size - 1 bytes, so something is always lost and nothing may be
          // left.
          text.resize(at(random));
          break;
      }
      // Erasing or cutting can empty the text; one byte keeps the range of positions valid for the
      // next change.
      if (text.empty()) {
        text.push_back('x');
      }
    }
    const CsvReadResult read = ReadLabCsv(text);
    if (read.Ok()) {
      ++accepted;
      for (const LabEstimate& e : read.Rows) {
        EXPECT_TRUE(IsValidEstimate(e));
      }
    } else {
      EXPECT_TRUE(read.Rows.empty());
      EXPECT_GE(read.Error->Line, 1);
      // The good text has six lines. Four changes add at most four line breaks, and the place
      // after the last break counts as one line more: 6 + 4 + 1 = 11.
      EXPECT_LE(read.Error->Line, 11);
      EXPECT_GE(read.Error->Column, 0);
      EXPECT_LE(read.Error->Column, 6);
    }
  }
  // Some damage is harmless (a space added, a row cut off at its end).
  EXPECT_GT(accepted, 0);
}

TEST(LabCsv, OpeningFilesIsAllOrNothing) {
  const std::string good =
      WriteLabCsv(FiveRows(), Language::German, CsvConvention::DecimalComma, Answers::Shown);
  // The pointer leads into a temporary vector that lives until the end of this full expression,
  // long enough for the call to build its string. Only the first two rows are written.
  const std::string alsoGood = WriteLabCsv({FiveRows().data(), 2}, Language::English,
                                           CsvConvention::DecimalPoint, Answers::Shown);
  const std::string bad = File({GermanHeader, "SN 1995K;0,48;0,478;306;372;48", "kaputt"});
  Lab lab;
  // One own record, marked as saved, is what both openings are measured against: the failed one
  // must leave the point count at 1, and neither may set the unsaved mark.
  lab.Records().Record(0, 306, 372, 48);
  lab.Records().MarkSaved();

  const std::vector<CsvFileInput> withBad{{"a.csv", good}, {"b.csv", alsoGood}, {"c.csv", bad}};
  const std::optional<CsvFileError> error = OpenLabFiles(lab, withBad);
  ASSERT_TRUE(error.has_value());
  EXPECT_EQ(error->File, 2U);
  EXPECT_EQ(error->Error, (CsvError{3, 0, CsvProblem::WrongColumnCount}));
  // The two good files come before the bad one, yet neither may have been added by the time the
  // error is returned.
  EXPECT_EQ(lab.FileCount(), 0U);
  EXPECT_EQ(lab.PointCount(), 1U);

  const std::vector<CsvFileInput> allGood{{"a.csv", good}, {"b.csv", alsoGood}};
  EXPECT_FALSE(OpenLabFiles(lab, allGood).has_value());
  EXPECT_EQ(lab.FileCount(), 2U);
  // One own point, five from a.csv and two from b.csv.
  EXPECT_EQ(lab.PointCount(), 8U);
  EXPECT_EQ(lab.Files()[1].Name, "b.csv");
  EXPECT_EQ(lab.Files()[1].Rows, (std::vector<LabEstimate>{FiveRows()[0], FiveRows()[1]}));
  EXPECT_FALSE(lab.Records().Unsaved());
}

}  // namespace
}  // namespace lk

namespace lk {
namespace {

// ---- The student's name ---------------------------------------------------------------------

TEST(LabCsvName, IsASeventhColumnAfterTheSix) {
  const std::vector<LabEstimate> rows{{IndexOf("SN 1995K"), 306, 372, 48},
                                      {IndexOf("SN 2002fw"), -50, 0, 130}};
  // Written out once, and as the file without a name, each line with the name's column after it.
  EXPECT_EQ(WriteLabCsv(rows, Language::German, CsvConvention::DecimalComma, Answers::Shown,
                        "Anna Schmidt")
                .substr(0, Bom.size() + GermanHeader.size() + 7),
            Bom + GermanHeader + ";Name\r\n");
  for (const auto& [language, convention, separator] :
       {std::tuple{Language::German, CsvConvention::DecimalComma, ";"},
        std::tuple{Language::English, CsvConvention::DecimalPoint, ","}}) {
    std::string expected;
    const std::string plain = WriteLabCsv(rows, language, convention, Answers::Shown);
    std::size_t start = 0;
    // Walks through the lines of the file without a name. start must move past the CR LF before
    // end is searched again, and the comma operator keeps that order. start == 0 marks the header
    // line, which takes the column's title where the others take the name.
    for (std::size_t end = plain.find("\r\n"); end != std::string::npos;
         start = end + 2, end = plain.find("\r\n", start)) {
      expected += plain.substr(start, end - start) + separator +
                  (start == 0 ? "Name" : "Anna Schmidt") + "\r\n";
    }
    EXPECT_EQ(WriteLabCsv(rows, language, convention, Answers::Shown, "Anna Schmidt"), expected);
  }
  // Without a name the file is the six columns alone, as files were before.
  EXPECT_EQ(WriteLabCsv(rows, Language::German, CsvConvention::DecimalComma, Answers::Shown, ""),
            WriteLabCsv(rows, Language::German, CsvConvention::DecimalComma, Answers::Shown));
}

// Names as written in one row and read back, in both conventions.
struct NameCase {
  // Becomes part of the test's name, so it must be unique in the list and made of characters that
  // GoogleTest allows there.
  const char* name;
  std::string student;
  std::string commaField;  // the field as written under the decimal comma (';' separates)
  std::string pointField;  // under the decimal point (',' separates)
};

class LabCsvNameRoundTrip : public ::testing::TestWithParam<NameCase> {};

TEST_P(LabCsvNameRoundTrip, WritesTheFieldAndReadsTheNameBack) {
  const NameCase& c = GetParam();
  const std::vector<LabEstimate> rows{{IndexOf("SN 1997ck"), 306, 372, 95}};
  const std::string comma =
      WriteLabCsv(rows, Language::German, CsvConvention::DecimalComma, Answers::Shown, c.student);
  const std::string point =
      WriteLabCsv(rows, Language::English, CsvConvention::DecimalPoint, Answers::Shown, c.student);
  // Stretch 95 anchors the search: ";95;" fits the sixth column alone, because z stands in quotes
  // as "0,95", or as 0.95 in the other file. The CR LF shows that the name's field ends the line.
  EXPECT_NE(comma.find(";95;" + c.commaField + "\r\n"), std::string::npos) << comma;
  EXPECT_NE(point.find(",95," + c.pointField + "\r\n"), std::string::npos) << point;
  for (const std::string& file : {comma, point}) {
    const CsvReadResult read = ReadLabCsv(file);
    ASSERT_TRUE(read.Ok()) << file;
    EXPECT_EQ(read.Rows, rows);
    EXPECT_EQ(read.StudentName, c.student);
  }
}

// A name is quoted when it holds a comma, semicolon, quote or tab, or has spaces at its ends,
// whichever convention is in use; quotes inside are doubled. A leading = or - gets an apostrophe
// in front, so that a spreadsheet does not take the name for a formula, and reading removes it. An
// apostrophe before a formula sign gets a second one, or '=1+1 would come back as =1+1. The one in
// 'Anna was not added by the writer, so reading must leave it.
INSTANTIATE_TEST_SUITE_P(
    Names, LabCsvNameRoundTrip,
    ::testing::Values(
        NameCase{"Plain", "Anna Schmidt", "Anna Schmidt", "Anna Schmidt"},
        NameCase{"Umlauts", "Jörg Weiß", "Jörg Weiß", "Jörg Weiß"},
        NameCase{"CommaInside", "Schmidt, Anna", "\"Schmidt, Anna\"", "\"Schmidt, Anna\""},
        NameCase{"SemicolonInside", "A; B", "\"A; B\"", "\"A; B\""},
        NameCase{"Quote", "Ben \"Benni\" K", "\"Ben \"\"Benni\"\" K\"", "\"Ben \"\"Benni\"\" K\""},
        NameCase{"Formula", "=1+1", "'=1+1", "'=1+1"},
        NameCase{"Minus", "-Anna", "'-Anna", "'-Anna"},
        NameCase{"ApostropheAlone", "'Anna", "'Anna", "'Anna"},
        NameCase{"ApostropheBeforeFormula", "'=1+1", "''=1+1", "''=1+1"},
        NameCase{"SpacesAtTheEnds", " Anna ", "\" Anna \"", "\" Anna \""},
        NameCase{"Tab", "Anna\tB", "\"Anna\tB\"", "\"Anna\tB\""}),
    [](const auto& row) { return std::string(row.param.name); });

TEST(LabCsvName, FilesWithoutANameOrWithSeveralGiveNone) {
  const std::string old = Bom + GermanHeader + "\r\nSN 1997ck;0,95;0,97;306;372;95\r\n";
  const CsvReadResult oldRead = ReadLabCsv(old);
  ASSERT_TRUE(oldRead.Ok());
  EXPECT_EQ(oldRead.StudentName, "");

  // The rows of two students pasted into one file.
  const std::string pasted = Bom + GermanHeader +
                             ";Name\r\nSN 1997ck;0,95;0,97;306;372;95;Anna\r\n"
                             "SN 1997ck;0,96;0,97;306;372;96;Ben\r\n";
  const CsvReadResult pastedRead = ReadLabCsv(pasted);
  ASSERT_TRUE(pastedRead.Ok());
  // Differing names cost only the name: both rows are kept, and the file counts as one without a
  // student.
  EXPECT_EQ(pastedRead.Rows.size(), 2u);
  EXPECT_EQ(pastedRead.StudentName, "");

  // A row without the name where the header has its column is refused like any short row.
  const std::string shortRow = Bom + GermanHeader + ";Name\r\nSN 1997ck;0,95;0,97;306;372;95\r\n";
  EXPECT_EQ(ReadLabCsv(shortRow).Error, (CsvError{2, 0, CsvProblem::WrongColumnCount}));
  // A seventh column under another header is no table of the program.
  EXPECT_EQ(
      ReadLabCsv(Bom + GermanHeader + ";Klasse\r\nSN 1997ck;0,95;0,97;306;372;95;7b\r\n").Error,
      (CsvError{1, 0, CsvProblem::WrongHeader}));
}

TEST(LabCsvName, OpenedFilesKeepTheirStudent) {
  const std::vector<LabEstimate> rows{{IndexOf("SN 1997ck"), 306, 372, 95}};
  const std::string anna =
      WriteLabCsv(rows, Language::German, CsvConvention::DecimalComma, Answers::Shown, "Anna");
  const std::string none =
      WriteLabCsv(rows, Language::German, CsvConvention::DecimalComma, Answers::Shown);
  Lab lab;
  const std::vector<CsvFileInput> files{{"a.csv", anna}, {"b.csv", none}};
  ASSERT_FALSE(OpenLabFiles(lab, files).has_value());
  ASSERT_EQ(lab.Files().size(), 2u);
  EXPECT_EQ(lab.Files()[0].StudentName, "Anna");
  // b.csv follows a file with a name, so the empty string also shows that Anna is not carried over
  // to the next file.
  EXPECT_EQ(lab.Files()[1].StudentName, "");
}

}  // namespace
}  // namespace lk
