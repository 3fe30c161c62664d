/*
 * Checks the ZIP and DEFLATE code, and the spreadsheet code built on it, by round trips, fixed
 * byte sequences and damaged input. FromHex turns the hex text into bytes, which must inflate to
 * the strings that LabLikeText, AllBytes and a short run of "ab" build, so the constants and those
 * builders have to change together. The spreadsheet tests write ExampleSheet and read it back, or
 * wrap hand-made rows with Spreadsheet and pass the archive to ReadOds. The tests share no
 * changing state, so their order does not matter.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "form/ods.h"
#include "form/zip_archive.h"

namespace lk {

// Cells as their kind and value in a failure's message.
void PrintTo(const SheetCell& cell, std::ostream* out) {
  // The array is indexed by the numeric value of What, so its order must follow the enumeration's,
  // and a further kind needs a further name here or the index runs past the end.
  constexpr std::array<std::string_view, 3> Kinds{"empty", "text", "number"};
  *out << Kinds[static_cast<std::size_t>(cell.What)] << " \"" << cell.Value << '"';
}

namespace {

// Raw DEFLATE data of the inputs below, as zlib writes it: with the fixed code, with a code of
// its own (dynamic), a run that copies from two bytes back, and every byte value.
// 343 bytes
constexpr std::string_view FixedHex =
    "0b2e2d482dcacb2f4bb4ae52482c2d5648492d52f0c94cce28c92e2d2a4b850a0617a4669714a5e6f17205fb2918"
    "5a5a1a582b19e8181828591b1b98591b9b1b599b58c0a40cc15286d8a48cc05246d8a48cc152c6d8a44cc05226d8"
    "a44cc152a6d8a4ccc05266d8a4ccc152e6d8a42cc05216d8a42cc152961852460606e0d030c40c0da01438340c31"
    "430328050e0d43ccd0004a8143c31033348052e0d030c40c0da01438340c31430328050e0d43ccd0004a8143c310"
    "33348052e0d030c40c0da01438340cb185862138348cb085862138348cb085862138348cb085862138348cb08586"
    "2138348cb085862138348cb085862138348cb085862138348cb085862138348cb085862138348cb085861138348c"
    "b185861138348cb185861138348cb185861138348cb185861138348cb185861138348cb185861138348cb1858611"
    "38348cb185861138348cb185861138348cd1420300";
// 254 bytes
constexpr std::string_view DynamicHex =
    "6dd03d4ec3501444e11e893d58a929decc75fca3b70544e315446009142944264ec1ea791a41c39df69cee5bf6eb"
    "ba5d3eefa7fadd9df6afee6dddbae78fd7f7db79dfeeeb6f5caeebf9b6ad97c787e5a5c33c977a284fa51c6a94a1"
    "c6c8da4f7f0b5a708b5a742bb4c2ad5eab77eba875746bd01adc1ab546b726adc9ad596b4e8ba5480359a32d6920"
    "6bb4250d648db6a481acd196349035da9206b2465bd240d6684b1ac81a6d490359a32d69c069401a741a90069d06"
    "a441a70169d069401a741a90069d06a441a70169d069401a741a90069d06a5114e83d208a7416984d3a034c26950"
    "1ae134288d701a9446380d4a239c06a5114e83d2887f1a3f";
// 10 bytes
constexpr std::string_view OverlapHex = "4b4c4a1c85a390ea1000";
// 280 bytes
constexpr std::string_view AllBytesHex =
    "6360646266616563e7e0e4e2e6e1e5e3171014121611151397909492969195935750545256515553d7d0d4d2d6d1"
    "d5d33730343236313533b7b0b4b2b6b1b5b37770747276717573f7f0f4f2f6f1f5f30f080c0a0e090d0b8f888c8a"
    "8e898d8b4f484c4a4e494d4bcfc8cccacec9cdcb2f282c2a2e292d2bafa8acaaaea9adab6f686c6a6e696d6befe8"
    "eceaeee9edeb9f3071d2e42953a74d9f3173d6ec3973e7cd5fb070d1e2254b972d5fb172d5ea356bd7addfb071d3"
    "e62d5bb76ddfb173d7ee3d7bf7ed3f70f0d0e123478f1d3f71f2d4e93367cf9dbf70f1d2e52b57af5dbf71f3d6ed"
    "3b77efdd7ff0f0d1e3274f9f3d7ff1f2d5eb376fdfbdfff0f1d3e72f5fbf7dfff1f3d7ef3f7ffffd6718f5ffa8ff"
    "47b0ff01";

// Reads two digits at a time: "4b4c" becomes the bytes 0x4B and 0x4C. The condition i + 1 < size
// leaves out a single digit at the end and also holds for the empty text, where size - 1 would
// wrap around.
std::string FromHex(std::string_view hex) {
  std::string bytes;
  for (std::size_t i = 0; i + 1 < hex.size(); i += 2) {
    bytes += static_cast<char>(std::stoi(std::string(hex.substr(i, 2)), nullptr, 16));
  }
  return bytes;
}

// Must give, byte for byte, the text that was compressed into FixedHex and DynamicHex; a changed
// letter here needs new constants. The heading has 47 bytes and each of the 40 rows 27, together
// 1127.
std::string LabLikeText() {
  std::string text = "Supernova;z aus der Lichtkurve;z aus Spektren\r\n";
  for (int i = 0; i < 40; ++i) {
    text += "SN ";
    text += std::to_string(1990 + i);
    text += ";\"0,";
    text += static_cast<char>('0' + i / 10);
    text += static_cast<char>('0' + i % 10);
    text += "\";306;372;48\r\n";
  }
  return text;
}

std::string AllBytes() {
  std::string bytes;
  for (int round = 0; round < 4; ++round) {
    for (int b = 0; b < 256; ++b) {
      bytes += static_cast<char>(b);
    }
  }
  return bytes;
}

TEST(Zip, CrcIsTheStandardOne) {
  // This input and result are the customary check of CRC-32. A wrong polynomial, bit order,
  // starting value or final inversion would give another number.
  EXPECT_EQ(Crc32("123456789"), 0xCBF43926U);
  EXPECT_EQ(Crc32(""), 0U);
}

TEST(Inflate, GivesWhatZlibCompressed) {
  struct Case {
    std::string_view Name;
    std::string_view Hex;
    std::string Expected;
  };
  const std::vector<Case> cases{
      {"fixed", FixedHex, LabLikeText()},
      {"dynamic", DynamicHex, LabLikeText()},
      {"overlap", OverlapHex,
       [] {
         // Builds 600 bytes, which the compressed form reaches by copying from two bytes back.
         // Such a copy is longer than its distance, so it reads bytes it has just written itself;
         // moving the block in one piece instead of byte by byte would give wrong output.
         std::string run;
         for (int i = 0; i < 300; ++i) {
           run += "ab";
         }
         return run;
       }()},
      {"all bytes", AllBytesHex, AllBytes()},
  };
  for (const Case& c : cases) {
    const std::optional<std::string> out = Inflate(FromHex(c.Hex), 1 << 20);
    ASSERT_TRUE(out.has_value()) << c.Name;
    EXPECT_EQ(*out, c.Expected) << c.Name;
  }
}

TEST(Inflate, StoredBlocks) {
  // Two stored blocks, the last one marked: "Licht" and "kurven".
  std::string data;
  // Writes one stored block: a header byte, the length and its complement, both low byte first,
  // and then the plain bytes. Stored data ends on a byte boundary, so the next block's header can
  // start a new byte, with the type bits and the padding left 0. "Licht" begins 00 05 00 FA FF.
  const auto block = [&](bool last, std::string_view bytes) {
    data += static_cast<char>(last ? 1 : 0);
    const auto n = static_cast<std::uint16_t>(bytes.size());
    data += static_cast<char>(n & 0xFF);
    data += static_cast<char>(n >> 8);
    data += static_cast<char>(~n & 0xFF);
    data += static_cast<char>((~n >> 8) & 0xFF);
    data += bytes;
  };
  block(false, "Licht");
  block(true, "kurven");
  EXPECT_EQ(Inflate(data, 100), std::optional<std::string>("Lichtkurven"));
  // The length's complement must match.
  data[3] = 0;
  // Index 3 is the low byte of the first block's complement, FA for the length 5. With 0 there the
  // two fields disagree, and the intact second block does not rescue the result.
  EXPECT_FALSE(Inflate(data, 100).has_value());
}

TEST(Inflate, RefusesBrokenDataAndTooMuchOutput) {
  const std::string dynamic = FromHex(DynamicHex);
  const std::string overlap = FromHex(OverlapHex);
  EXPECT_FALSE(Inflate("", 100).has_value());
  // The first 127 of 254 bytes stop before the end of the last block. What could be decoded up to
  // there is not handed out as a partial result.
  EXPECT_FALSE(Inflate(dynamic.substr(0, dynamic.size() / 2), 1 << 20).has_value()) << "cut short";
  EXPECT_FALSE(Inflate(std::string(1, '\x07'), 100).has_value()) << "block type 3";
  // Six hundred bytes from ten: the limit holds against such a bomb.
  EXPECT_FALSE(Inflate(overlap, 599).has_value());
  EXPECT_TRUE(Inflate(overlap, 600).has_value());
  // A copy from before the first byte: a fixed block whose first symbol is a length. Bits in
  // their order: last 1, type 1 (fixed), the code 0000001 of the length 3, the distance code
  // 00000 (one back). The same block with the code 0000000 is the end of the block: nothing.
  EXPECT_FALSE(Inflate(std::string("\x03\x02\x00", 3), 100).has_value());
  // An empty output is a success and differs from no value at all. The lengths are passed
  // explicitly because a plain literal would end at its zero byte and lose it.
  EXPECT_EQ(Inflate(std::string("\x03\x00", 2), 100), std::optional<std::string>(""));
}

TEST(Zip, WritesWhatItReads) {
  const std::vector<ZipEntry> entries{
      {"mimetype", "application/x-test"}, {"folder/empty.txt", ""}, {"bytes.bin", AllBytes()}};
  const std::string archive = WriteZip(entries);
  EXPECT_EQ(archive, WriteZip(entries)) << "the same entries, the same bytes";
  const std::optional<std::vector<ZipEntry>> read = ReadZip(archive);
  ASSERT_TRUE(read.has_value());
  ASSERT_EQ(read->size(), entries.size());
  for (std::size_t i = 0; i < entries.size(); ++i) {
    EXPECT_EQ((*read)[i].Name, entries[i].Name);
    EXPECT_EQ((*read)[i].Bytes, entries[i].Bytes);
  }
  // The media type stands first and stored, its bytes right after the 38-byte header and name.
  EXPECT_EQ(archive.substr(38, 18), "application/x-test");
}

TEST(Zip, RefusesWhatIsNoArchiveOrDoesNotMatch) {
  const std::string archive = WriteZip(std::vector<ZipEntry>{{"a.txt", "Lichtkurven"}});
  EXPECT_FALSE(ReadZip("").has_value());
  EXPECT_FALSE(ReadZip("Supernova;z aus Spektren\r\n").has_value());
  EXPECT_FALSE(ReadZip(archive.substr(0, archive.size() - 1)).has_value()) << "cut short";
  std::string flipped = archive;
  flipped[30 + 5] = 'l';  // a byte of the entry, so its CRC no longer matches
  EXPECT_FALSE(ReadZip(flipped).has_value());
  std::string encrypted = archive;
  const std::size_t central = archive.find(std::string("PK\x01\x02", 4));
  // Offset 8 of a central directory entry holds the flags, whose lowest bit marks encryption. The
  // local header is left as it was, so the change in the central entry alone must be enough for
  // the refusal.
  encrypted[central + 8] = 1;
  EXPECT_FALSE(ReadZip(encrypted).has_value());
}

// The rows hold what is easily lost in XML: characters that need escaping, leading and double
// spaces, a tab, a line break, and an empty cell between two filled ones that must keep its
// column. All rows end in a filled cell, because ReadOds leaves out empty cells at a row's end and
// the comparison would then fail.
Sheet ExampleSheet() {
  Sheet sheet;
  sheet.Name = "Auswertung";
  sheet.ColumnWidths = {4.5, 3.2};
  sheet.Rows = {
      {SheetCell::Text("Supernova"), SheetCell::Text("z aus Spektren"), SheetCell::Text("Name")},
      {SheetCell::Text("SN 1995K"), SheetCell::Number("0.478"), SheetCell::Text("Anna & Ben")},
      {SheetCell::Text("Unbekannte Supernova A"), SheetCell{},
       SheetCell::Text("  zwei  Leer\tzeichen")},
      {SheetCell::Text("<b>\"x\"</b>"), SheetCell::Number("-306"),
       SheetCell::Text("Zeile 1\nZeile 2")},
  };
  return sheet;
}

TEST(Ods, ReadsWhatItWrites) {
  const Sheet sheet = ExampleSheet();
  const OdsReadResult read = ReadOds(WriteOds(sheet));
  ASSERT_TRUE(read.Ok());
  EXPECT_EQ(read.Rows, sheet.Rows);
}

TEST(Ods, FirstEntryIsTheStoredMediaType) {
  const std::string file = WriteOds(ExampleSheet());
  EXPECT_TRUE(LooksLikeZip(file));
  // Programs that recognise file types look for this name and type at fixed offsets without
  // unpacking, so the entry must come first and uncompressed. The name follows the 30-byte header,
  // and the 46 characters of the type start at 30 + 8 = 38.
  EXPECT_EQ(file.substr(30, 8), "mimetype");
  EXPECT_EQ(file.substr(38, 46), "application/vnd.oasis.opendocument.spreadsheet");
}

// A content.xml as a spreadsheet might write it, in an archive of its own.
std::string Spreadsheet(std::string_view rows, std::string_view prefix = "table") {
  const std::string p(prefix);
  // A declaration and a comment stand before the root, and a second table follows the one under
  // test. Its text "not read" would turn up in the result if reading went on past the first table.
  const std::string content =
      "<?xml version=\"1.0\"?><!-- saved again -->"
      "<office:document-content xmlns:office=\"urn:oasis:names:tc:opendocument:xmlns:office:1.0\""
      " xmlns:" +
      p +
      "=\"urn:oasis:names:tc:opendocument:xmlns:table:1.0\""
      " xmlns:text=\"urn:oasis:names:tc:opendocument:xmlns:text:1.0\"><office:body>"
      "<office:spreadsheet><" +
      p + ":table " + p + ":name=\"S\">" + std::string(rows) + "</" + p + ":table><" + p +
      ":table " + p + ":name=\"second\"><" + p + ":table-row><" + p +
      ":table-cell office:value-type=\"string\"><text:p>not read</text:p></" + p +
      ":table-cell></" + p + ":table-row></" + p +
      ":table></office:spreadsheet></office:body>"
      "</office:document-content>";
  return WriteZip(std::vector<ZipEntry>{
      {"mimetype", "application/vnd.oasis.opendocument.spreadsheet"}, {"content.xml", content}});
}

TEST(Ods, ReadsCellsAsSpreadsheetsSaveThem) {
  // Repeated cells and rows, a covered cell, numbers in other notations, a comment on a cell, a
  // text in spans with an entity, empty rows between and the sheet's long empty tail.
  const std::string rows =
      "<table:table-column table:number-columns-repeated=\"3\"/>"
      "<table:table-row><table:table-cell office:value-type=\"float\" office:value=\"4.78E-1\">"
      "<text:p>0,478</text:p></table:table-cell><table:table-cell table:number-columns-repeated="
      "\"2\" office:value-type=\"float\" office:value=\"306\"><text:p>306</text:p>"
      "</table:table-cell><table:covered-table-cell/><table:table-cell office:value-type="
      "\"percentage\" office:value=\"-0.05\"><text:p>-5 %</text:p></table:table-cell>"
      "<table:table-cell table:number-columns-repeated=\"1020\"/></table:table-row>"
      "<table:table-row table:number-rows-repeated=\"2\"><table:table-cell "
      "table:number-columns-repeated=\"1024\"/></table:table-row>"
      "<table:table-row><table:table-cell office:value-type=\"string\"><office:annotation>"
      "<text:p>a comment</text:p></office:annotation><text:p><text:span>SN</text:span>"
      "<text:s/>1995K &amp; &#x4e;</text:p></table:table-cell><table:table-cell "
      "office:value-type=\"float\" office:value=\"1.2E-05\"/><table:table-cell "
      "office:value-type=\"float\" office:value=\"0.47999999999999999999\"/><table:table-cell "
      "office:value-type=\"float\" office:value=\"9.9999999999999999999\"/><table:table-cell "
      "office:value-type=\"float\" office:value=\"0.47999999999999998\"/><table:table-cell "
      "office:value-type=\"float\" office:value=\"-1.29999999999999999996\"/></table:table-row>"
      "<table:table-row table:number-rows-repeated=\"1048570\"><table:table-cell "
      "table:number-columns-repeated=\"1024\"/></table:table-row>";
  const OdsReadResult read = ReadOds(Spreadsheet(rows));
  ASSERT_TRUE(read.Ok());
  // Values come from office:value, not from the displayed paragraph: 4.78E-1 gives 0.478 although
  // the text says 0,478. The two empty rows in between stay, so that the row after them keeps its
  // position, while empty cells at a row's end and the 1048570 empty rows at the sheet's end are
  // dropped. Rounding can carry through all the nines, so 9.9999999999999999999 becomes 10.
  const std::vector<SheetRow> expected{
      {SheetCell::Number("0.478"), SheetCell::Number("306"), SheetCell::Number("306"), SheetCell{},
       SheetCell::Number("-0.05")},
      {},
      {},
      // Digits past the fifteenth significant one are the binary form's noise.
      {SheetCell::Text("SN 1995K & N"), SheetCell::Number("0.000012"), SheetCell::Number("0.48"),
       SheetCell::Number("10"), SheetCell::Number("0.48"), SheetCell::Number("-1.3")},
  };
  EXPECT_EQ(read.Rows, expected);
}

TEST(Ods, NamespacesCountNotPrefixes) {
  const std::string rows =
      "<t:table-row><t:table-cell office:value-type=\"float\" office:value=\"0.5\"/></t:table-row>";
  // The table namespace is bound to t here, so a reader that looked for the literal prefix
  // "table:" would find no table at all.
  const OdsReadResult read = ReadOds(Spreadsheet(rows, "t"));
  ASSERT_TRUE(read.Ok());
  EXPECT_EQ(read.Rows, std::vector<SheetRow>{{SheetCell::Number("0.5")}});
}

TEST(Ods, RefusesWhatIsNoSpreadsheet) {
  struct Case {
    std::string_view Name;
    std::string Bytes;
    OdsProblem Problem;
  };
  const std::string text = "<office:document-content/>";
  // Each case pins down which problem is reported, not just that reading fails. The two size cases
  // repeat filled cells: 65 filled columns or 100000 filled rows are refused, while the test of
  // saved sheets accepts 1020 empty cells and 1048570 empty rows. office:value needs a decimal
  // point, so "0,5" is no number, and nbsp is not among XML's predefined entities.
  const std::vector<Case> cases{
      {"csv", "Supernova;z aus Spektren\r\n", OdsProblem::NotAnArchive},
      {"text document",
       WriteZip(std::vector<ZipEntry>{{"mimetype", "application/vnd.oasis.opendocument.text"},
                                      {"content.xml", text}}),
       OdsProblem::NotASpreadsheet},
      {"no table",
       WriteZip(std::vector<ZipEntry>{
           {"mimetype", "application/vnd.oasis.opendocument.spreadsheet"}, {"content.xml", text}}),
       OdsProblem::BadContent},
      {"broken markup", Spreadsheet("<table:table-row><table:table-cell office:value=\"1"),
       OdsProblem::BadContent},
      {"unknown entity",
       Spreadsheet("<table:table-row><table:table-cell><text:p>&nbsp;</text:p>"
                   "</table:table-cell></table:table-row>"),
       OdsProblem::BadContent},
      {"not a number",
       Spreadsheet("<table:table-row><table:table-cell office:value-type=\"float\" "
                   "office:value=\"0,5\"/></table:table-row>"),
       OdsProblem::BadContent},
      {"too many rows",
       Spreadsheet("<table:table-row table:number-rows-repeated=\"100000\"><table:table-cell "
                   "office:value-type=\"float\" office:value=\"1\"/></table:table-row>"),
       OdsProblem::TooLarge},
      {"too many columns",
       Spreadsheet("<table:table-row><table:table-cell table:number-columns-repeated=\"65\" "
                   "office:value-type=\"float\" office:value=\"1\"/></table:table-row>"),
       OdsProblem::TooLarge},
  };
  for (const Case& c : cases) {
    const OdsReadResult read = ReadOds(c.Bytes);
    ASSERT_FALSE(read.Ok()) << c.Name;
    EXPECT_EQ(*read.Problem, c.Problem) << c.Name;
  }
}

}  // namespace
}  // namespace lk
