/*
 * Writes a table as an OpenDocument spreadsheet and reads the first table of one back. For
 * writing, Content builds the XML of the cells and WriteOds packs it with four fixed parts into a
 * ZIP. For reading, ReadOds finds the content part and ReadContent walks it once: ReadTag cuts out
 * one tag at a time, Namespaces resolves its prefix, and the state kept for table, row, cell and
 * paragraph decides what the tag means. Input the reader cannot follow ends as a Problem without
 * rows.
 */
#include "form/ods.h"

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <utility>

#include "form/zip_archive.h"
#include "texts/xml_text.h"

namespace lk {

namespace {

constexpr std::string_view SpreadsheetType = "application/vnd.oasis.opendocument.spreadsheet";
// The reader compares against these addresses. Content spells the same ones out in its root
// element, so a change has to be made in both places.
constexpr std::string_view OfficeNamespace = "urn:oasis:names:tc:opendocument:xmlns:office:1.0";
constexpr std::string_view TableNamespace = "urn:oasis:names:tc:opendocument:xmlns:table:1.0";
constexpr std::string_view TextNamespace = "urn:oasis:names:tc:opendocument:xmlns:text:1.0";

// A cell's text as paragraph content: the spreadsheet folds runs of white space, so a space
// after another (or at the start) is written as text:s, a tab as text:tab and a line break as
// text:line-break.
std::string ParagraphText(std::string_view text) {
  std::string out;
  std::size_t spaces = 0;
  bool atStart = true;
  // Writes the spaces counted so far, once another character or the end shows how many there are.
  // Three between two letters give one plain space and a text:s with a count of 2; at the start no
  // plain space is kept, so the count is 3.
  const auto flush = [&] {
    if (spaces == 0) {
      return;
    }
    std::size_t kept = 0;
    if (!atStart) {
      out += ' ';
      kept = 1;
    }
    if (spaces > kept) {
      out += spaces - kept == 1 ? std::string("<text:s/>")
                                : "<text:s text:c=\"" + std::to_string(spaces - kept) + "\"/>";
    }
    spaces = 0;
  };
  for (const char c : text) {
    if (c == ' ') {
      ++spaces;
      continue;
    }
    flush();
    // A carriage return matches none of the branches below and writes nothing, so CR LF gives one
    // line break.
    if (c == '\t') {
      out += "<text:tab/>";
    } else if (c == '\n') {
      out += "<text:line-break/>";
    } else if (c != '\r') {
      out += XmlText(std::string_view(&c, 1));
    }
    atStart = false;
  }
  flush();
  return out;
}

std::string Centimetres(double value) {
  // Two decimals, written without the locale: the file's numbers always use a point.
  const auto hundredths = static_cast<long long>(value * 100 + 0.5);
  std::string text = std::to_string(hundredths / 100) + '.';
  const long long rest = hundredths % 100;
  text += static_cast<char>('0' + rest / 10);
  text += static_cast<char>('0' + rest % 10);
  return text + "cm";
}

std::string Content(const Sheet& sheet) {
  std::string xml =
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
      "<office:document-content"
      " xmlns:office=\"urn:oasis:names:tc:opendocument:xmlns:office:1.0\""
      " xmlns:style=\"urn:oasis:names:tc:opendocument:xmlns:style:1.0\""
      " xmlns:text=\"urn:oasis:names:tc:opendocument:xmlns:text:1.0\""
      " xmlns:table=\"urn:oasis:names:tc:opendocument:xmlns:table:1.0\""
      " xmlns:fo=\"urn:oasis:names:tc:opendocument:xmlns:xsl-fo-compatible:1.0\""
      " office:version=\"1.2\">\n<office:automatic-styles>\n";
  // The names co1, co2 and so on are built again in the column loop further down. Both loops count
  // from one and must stay alike, or a column loses its width.
  for (std::size_t i = 0; i < sheet.ColumnWidths.size(); ++i) {
    xml += "<style:style style:name=\"co" + std::to_string(i + 1) +
           "\" style:family=\"table-column\"><style:table-column-properties"
           " style:column-width=\"" +
           Centimetres(sheet.ColumnWidths[i]) + "\"/></style:style>\n";
  }
  xml +=
      "<style:style style:name=\"ce1\" style:family=\"table-cell\"><style:text-properties"
      " fo:font-weight=\"bold\"/></style:style>\n</office:automatic-styles>\n"
      "<office:body><office:spreadsheet><table:table table:name=\"" +
      XmlText(sheet.Name) + "\">\n";
  for (std::size_t i = 0; i < sheet.ColumnWidths.size(); ++i) {
    xml += "<table:table-column table:style-name=\"co" + std::to_string(i + 1) + "\"/>";
  }
  xml += '\n';
  for (std::size_t r = 0; r < sheet.Rows.size(); ++r) {
    // Empty cells of a header row go without this style, as they have no text to set in bold.
    const std::string style = r == 0 && sheet.HeaderRow ? " table:style-name=\"ce1\"" : "";
    xml += "<table:table-row>";
    for (const SheetCell& cell : sheet.Rows[r]) {
      switch (cell.What) {
        case SheetCell::Kind::Empty:
          xml += "<table:table-cell/>";
          break;
        case SheetCell::Kind::Text:
          xml += "<table:table-cell" + style + " office:value-type=\"string\"><text:p>" +
                 ParagraphText(cell.Value) + "</text:p></table:table-cell>";
          break;
        case SheetCell::Kind::Number:
          // The value goes into the attribute unchanged but for escaping, so the cell must already
          // hold a plain decimal with a point.
          xml += "<table:table-cell" + style + " office:value-type=\"float\" office:value=\"" +
                 XmlText(cell.Value) + "\"><text:p>" + XmlText(cell.Value) +
                 "</text:p></table:table-cell>";
          break;
      }
    }
    xml += "</table:table-row>\n";
  }
  xml += "</table:table></office:spreadsheet></office:body></office:document-content>\n";
  return xml;
}

// Lists the parts that WriteOds packs beside it, so a part added there needs an entry here. The
// mimetype and the manifest itself have none.
constexpr std::string_view Manifest =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
    "<manifest:manifest xmlns:manifest=\"urn:oasis:names:tc:opendocument:xmlns:manifest:1.0\""
    " manifest:version=\"1.2\">\n"
    " <manifest:file-entry manifest:full-path=\"/\" manifest:version=\"1.2\""
    " manifest:media-type=\"application/vnd.oasis.opendocument.spreadsheet\"/>\n"
    " <manifest:file-entry manifest:full-path=\"content.xml\" manifest:media-type=\"text/xml\"/>\n"
    " <manifest:file-entry manifest:full-path=\"styles.xml\" manifest:media-type=\"text/xml\"/>\n"
    " <manifest:file-entry manifest:full-path=\"meta.xml\" manifest:media-type=\"text/xml\"/>\n"
    "</manifest:manifest>\n";

// Holds no styles: the column widths and the bold type stand in content.xml as automatic styles.
constexpr std::string_view Styles =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
    "<office:document-styles xmlns:office=\"urn:oasis:names:tc:opendocument:xmlns:office:1.0\""
    " office:version=\"1.2\"/>\n";

constexpr std::string_view Meta =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
    "<office:document-meta xmlns:office=\"urn:oasis:names:tc:opendocument:xmlns:office:1.0\""
    " xmlns:meta=\"urn:oasis:names:tc:opendocument:xmlns:meta:1.0\" office:version=\"1.2\">"
    "<office:meta><meta:generator>Lichtkurven</meta:generator></office:meta>"
    "</office:document-meta>\n";

// ---- Reading -----------------------------------------------------------------------------

// A code point as UTF-8.
void AppendUtf8(std::string& out, std::uint32_t code) {
  // The range is the caller's duty; Unescaped lets through 1 to 0x10FFFF. The first byte tells the
  // length and the later ones carry six bits each: 233 (0xE9) gives 0xC3 0xA9.
  if (code < 0x80) {
    out += static_cast<char>(code);
  } else if (code < 0x800) {
    out += static_cast<char>(0xC0 | (code >> 6));
    out += static_cast<char>(0x80 | (code & 0x3F));
  } else if (code < 0x10000) {
    out += static_cast<char>(0xE0 | (code >> 12));
    out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (code & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (code >> 18));
    out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (code & 0x3F));
  }
}

// Character data with its entities replaced; none for an entity the reader does not know.
std::optional<std::string> Unescaped(std::string_view text) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '&') {
      out += text[i];
      continue;
    }
    const std::size_t end = text.find(';', i);
    // An ampersand without a semicolon after it is refused, not copied, and the callers turn the
    // missing result into a failed read.
    if (end == std::string_view::npos) {
      return std::nullopt;
    }
    const std::string_view name = text.substr(i + 1, end - i - 1);
    // Leaves i on the semicolon; the loop's own step then moves past it.
    i = end;
    if (name == "amp") {
      out += '&';
    } else if (name == "lt") {
      out += '<';
    } else if (name == "gt") {
      out += '>';
    } else if (name == "quot") {
      out += '"';
    } else if (name == "apos") {
      out += '\'';
    } else if (name.size() > 1 && name[0] == '#') {
      const bool hex = name[1] == 'x';
      std::uint32_t code = 0;
      const std::string_view digits = name.substr(hex ? 2 : 1);
      if (digits.empty() || digits.size() > 6) {
        return std::nullopt;
      }
      for (const char d : digits) {
        std::uint32_t value = 0;
        if (d >= '0' && d <= '9') {
          value = static_cast<std::uint32_t>(d - '0');
        } else if (hex && d >= 'a' && d <= 'f') {
          value = static_cast<std::uint32_t>(d - 'a' + 10);
        } else if (hex && d >= 'A' && d <= 'F') {
          value = static_cast<std::uint32_t>(d - 'A' + 10);
        } else {
          return std::nullopt;
        }
        code = code * (hex ? 16U : 10U) + value;
      }
      // Six hexadecimal digits reach 0xFFFFFF, beyond the last code point, so the range needs its
      // own check.
      if (code == 0 || code > 0x10FFFF) {
        return std::nullopt;
      }
      AppendUtf8(out, code);
    } else {
      return std::nullopt;
    }
  }
  return out;
}

// One tag of the XML: its qualified name, its attributes, and whether it opens, closes or does
// both.
struct Tag {
  // Names are views into the XML and hold only while that text lives. Attribute values are strings
  // of their own, because replacing entities can change them.
  std::string_view Name;
  std::vector<std::pair<std::string_view, std::string>> Attributes;
  bool Closing = false;
  bool Empty = false;
};

// Reads the tag that starts at `at` (after '<'); none for malformed markup.
std::optional<Tag> ReadTag(std::string_view xml, std::size_t& at) {
  Tag tag;
  if (at < xml.size() && xml[at] == '/') {
    tag.Closing = true;
    ++at;
  }
  const auto isSpace = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
  const std::size_t nameStart = at;
  // A slash ends the name as well, so an element closed in itself is named without it.
  while (at < xml.size() && !isSpace(xml[at]) && xml[at] != '>' && xml[at] != '/') {
    ++at;
  }
  tag.Name = xml.substr(nameStart, at - nameStart);
  if (tag.Name.empty()) {
    return std::nullopt;
  }
  for (;;) {
    while (at < xml.size() && isSpace(xml[at])) {
      ++at;
    }
    if (at >= xml.size()) {
      return std::nullopt;
    }
    // On success `at` stands just behind the tag, where ReadContent goes on with the character
    // data.
    if (xml[at] == '>') {
      ++at;
      return tag;
    }
    if (xml[at] == '/') {
      if (at + 1 >= xml.size() || xml[at + 1] != '>') {
        return std::nullopt;
      }
      tag.Empty = true;
      at += 2;
      return tag;
    }
    const std::size_t attributeStart = at;
    while (at < xml.size() && xml[at] != '=' && !isSpace(xml[at]) && xml[at] != '>') {
      ++at;
    }
    const std::string_view name = xml.substr(attributeStart, at - attributeStart);
    while (at < xml.size() && isSpace(xml[at])) {
      ++at;
    }
    if (at >= xml.size() || xml[at] != '=') {
      return std::nullopt;
    }
    ++at;
    while (at < xml.size() && isSpace(xml[at])) {
      ++at;
    }
    if (at >= xml.size() || (xml[at] != '"' && xml[at] != '\'')) {
      return std::nullopt;
    }
    const char quote = xml[at++];
    // Only the quote that opened the value ends it; the other quote, a slash or a '>' inside is
    // data. That is why the end of a tag cannot be found by a search for the next '>'.
    const std::size_t valueEnd = xml.find(quote, at);
    if (valueEnd == std::string_view::npos) {
      return std::nullopt;
    }
    std::optional<std::string> value = Unescaped(xml.substr(at, valueEnd - at));
    if (!value) {
      return std::nullopt;
    }
    tag.Attributes.emplace_back(name, std::move(*value));
    at = valueEnd + 1;
  }
}

// A number as the reader hands it on: a plain decimal ("-0.000012" for "-1.2E-05"); none for
// text that is no number.
std::optional<std::string> PlainDecimal(std::string_view value) {
  std::string sign;
  if (!value.empty() && (value[0] == '-' || value[0] == '+')) {
    if (value[0] == '-') {
      sign = "-";
    }
    value.remove_prefix(1);
  }
  // The digits are collected without the point, and `point` tells how many of them stand before
  // it, so an exponent only has to move that number. For -1.2E-05 the digits are 12, and point
  // goes from 1 to -4.
  std::string digits;
  std::int64_t point = -1;
  std::size_t i = 0;
  for (; i < value.size() && value[i] != 'e' && value[i] != 'E'; ++i) {
    if (value[i] >= '0' && value[i] <= '9') {
      digits += value[i];
    } else if (value[i] == '.' && point < 0) {
      point = static_cast<std::int64_t>(digits.size());
    } else {
      return std::nullopt;
    }
  }
  if (digits.empty()) {
    return std::nullopt;
  }
  if (point < 0) {
    point = static_cast<std::int64_t>(digits.size());
  }
  if (i < value.size()) {
    std::string_view exponent = value.substr(i + 1);
    bool negative = false;
    if (!exponent.empty() && (exponent[0] == '-' || exponent[0] == '+')) {
      negative = exponent[0] == '-';
      exponent.remove_prefix(1);
    }
    // Three digits at most limit the shift to 999 and with it the zeros added below, so a short
    // text cannot ask for a huge string.
    if (exponent.empty() || exponent.size() > 3) {
      return std::nullopt;
    }
    std::int64_t shift = 0;
    for (const char d : exponent) {
      if (d < '0' || d > '9') {
        return std::nullopt;
      }
      shift = shift * 10 + (d - '0');
    }
    point += negative ? -shift : shift;
  }
  // Zeros in front and behind, so the point stands among the digits.
  if (point <= 0) {
    // With point at -4, five zeros go in front: 12 becomes 0000012 and is split after the first
    // digit into 0.000012.
    digits.insert(0, static_cast<std::size_t>(1 - point), '0');
    point = 1;
  }
  // A point behind the last digit needs zeros up to it: 1E3 has the digit 1 and point 4, which
  // gives 1000.
  if (point > static_cast<std::int64_t>(digits.size())) {
    digits.append(static_cast<std::size_t>(point) - digits.size(), '0');
  }
  // Spreadsheets count in binary floating point and carry a number's value to 15 significant
  // digits; some write more (Gnumeric: 0.47999999999999999999 for 0.48), which are the noise of
  // the binary form. Rounded to 15 digits, half away from zero, every spreadsheet's 0.48 is 0.48.
  const std::size_t firstDigit = digits.find_first_not_of('0');
  constexpr std::size_t Significant = 15;
  if (firstDigit != std::string::npos && digits.size() - firstDigit > Significant) {
    // Leading zeros are not significant. In 0.47999999999999999999 the first digit that counts has
    // index 1, so the cut falls at 16, where a 9 rounds up.
    const std::size_t cut = firstDigit + Significant;
    const bool up = digits[cut] >= '5';
    digits.resize(cut);
    // The carry runs left over nines until a digit can take it: 04799... becomes 04800.... When
    // even the first digit is a nine, a 1 goes in front and point moves along, so
    // 9.999999999999999 becomes 10.
    for (std::size_t d = cut; up && d-- > 0;) {
      if (digits[d] == '9') {
        digits[d] = '0';
        if (d == 0) {
          digits.insert(0, 1, '1');
          ++point;
        }
      } else {
        ++digits[d];
        break;
      }
    }
    // A whole number of more than 15 digits has lost places in the cut, and zeros restore its
    // size: 1234567890123456 becomes 1234567890123460.
    if (point > static_cast<std::int64_t>(digits.size())) {
      digits.append(static_cast<std::size_t>(point) - digits.size(), '0');
    }
  }
  std::string whole = digits.substr(0, static_cast<std::size_t>(point));
  std::string fraction = digits.substr(static_cast<std::size_t>(point));
  while (whole.size() > 1 && whole[0] == '0') {
    whole.erase(0, 1);
  }
  while (!fraction.empty() && fraction.back() == '0') {
    fraction.pop_back();
  }
  std::string out = whole + (fraction.empty() ? "" : "." + fraction);
  // Zero goes out without a sign, so -0.0 gives 0.
  return out == "0" ? out : sign + out;
}

// The names that a document's prefixes stand for, as its elements declare them.
class Namespaces {
 public:
  void Declare(const Tag& tag) {
    for (const auto& [name, value] : tag.Attributes) {
      if (name.substr(0, 6) == "xmlns:") {
        prefixes_[std::string(name.substr(6))] = value;
      }
    }
  }
  // Whether a qualified name is `local` in the namespace `uri`.
  bool Is(std::string_view qualified, std::string_view uri, std::string_view local) const {
    // Comparing the address behind the prefix, not the prefix, lets a file choose prefixes other
    // than Content's. A name without a prefix matches nothing.
    const std::size_t colon = qualified.find(':');
    if (colon == std::string_view::npos || qualified.substr(colon + 1) != local) {
      return false;
    }
    const auto found = prefixes_.find(std::string(qualified.substr(0, colon)));
    return found != prefixes_.end() && found->second == uri;
  }

 private:
  std::map<std::string, std::string> prefixes_;
};

// The pointer leads into the tag's own list and holds only as long as the tag does; null means
// that the attribute is absent.
const std::string* Attribute(const Tag& tag, const Namespaces& names, std::string_view uri,
                             std::string_view local) {
  for (const auto& [name, value] : tag.Attributes) {
    if (names.Is(name, uri, local)) {
      return &value;
    }
  }
  return nullptr;
}

// A repeat count of a row or a column: at least one.
std::size_t Repeats(const Tag& tag, const Namespaces& names, std::string_view local) {
  const std::string* value = Attribute(tag, names, TableNamespace, local);
  // A count that is absent or cannot be used is taken as one, so the element itself still counts.
  // Nine digits leave room for the million or so empty rows a sheet may end with.
  if (value == nullptr || value->empty() || value->size() > 9) {
    return 1;
  }
  std::size_t count = 0;
  for (const char d : *value) {
    if (d < '0' || d > '9') {
      return 1;
    }
    count = count * 10 + static_cast<std::size_t>(d - '0');
  }
  return count == 0 ? 1 : count;
}

// The rows of the first table of the content.
OdsReadResult ReadContent(std::string_view xml) {
  OdsReadResult result;
  // Starts from a fresh result, so rows gathered before the failure are not handed out with the
  // problem.
  const auto bad = [] {
    OdsReadResult failed;
    failed.Problem = OdsProblem::BadContent;
    return failed;
  };
  Namespaces names;
  int tableDepth = 0;      // inside the first table: how deep in its own elements
  bool tableDone = false;  // the first table has ended
  bool inRow = false;
  std::size_t rowRepeats = 1;
  SheetRow row;
  std::size_t pendingEmptyCells = 0;  // empty cells that count only if a filled one follows
  std::size_t pendingEmptyRows = 0;   // empty rows, likewise
  bool inCell = false;
  std::size_t cellRepeats = 1;
  SheetCell cell;
  int paragraphs = 0;
  int textDepth = 0;  // inside a paragraph of the cell
  bool inAnnotation = false;

  const auto tooLarge = [] {
    OdsReadResult failed;
    failed.Problem = OdsProblem::TooLarge;
    return failed;
  };

  std::size_t at = 0;
  while (at < xml.size()) {
    // Each turn takes the character data up to the next '<' and then the markup behind it, moving
    // `at` past both.
    const std::size_t open = xml.find('<', at);
    const std::string_view text =
        xml.substr(at, (open == std::string_view::npos ? xml.size() : open) - at);
    // Line ends and indentation between elements are dropped here. A number cell never sets
    // textDepth, so its displayed text stays out as well.
    if (textDepth > 0 && !text.empty()) {
      std::optional<std::string> unescaped = Unescaped(text);
      if (!unescaped) {
        return bad();
      }
      cell.Value += *unescaped;
    }
    if (open == std::string_view::npos) {
      break;
    }
    at = open + 1;
    // Declarations, processing instructions and comments say nothing about the cells.
    if (xml.substr(at, 3) == "!--") {
      const std::size_t end = xml.find("-->", at);
      if (end == std::string_view::npos) {
        return bad();
      }
      at = end + 3;
      continue;
    }
    if (at < xml.size() && (xml[at] == '?' || xml[at] == '!')) {
      const std::size_t end = xml.find('>', at);
      if (end == std::string_view::npos) {
        return bad();
      }
      at = end + 1;
      continue;
    }
    std::optional<Tag> tag = ReadTag(xml, at);
    if (!tag) {
      return bad();
    }
    // Has to come before the first look at the tag's name, because an element may use a prefix
    // that it declares itself.
    if (!tag->Closing) {
      names.Declare(*tag);
    }
    // Later sheets are ignored, but their tags are still read, so broken markup behind the first
    // table fails the file too.
    if (tableDone) {
      continue;
    }
    const bool isTable = names.Is(tag->Name, TableNamespace, "table");
    if (tableDepth == 0) {
      if (isTable && !tag->Closing) {
        tableDepth = 1;
        if (tag->Empty) {
          tableDone = true;
        }
      }
      continue;
    }
    // Inside the first table.
    if (tag->Closing) {
      // The table itself counts as 1. The depth is updated for every element, known or not, ahead
      // of the branches that skip one; otherwise the return to 0 would miss the table's end.
      --tableDepth;
    } else if (!tag->Empty) {
      ++tableDepth;
    }
    if (tableDepth == 0) {
      tableDone = true;
      continue;
    }
    // A comment on a cell is no part of its value.
    if (inCell && names.Is(tag->Name, OfficeNamespace, "annotation")) {
      // The comment has paragraphs of its own, which would be taken for the cell's text if the
      // tags up to its end were not skipped.
      inAnnotation = !tag->Closing && !tag->Empty;
      continue;
    }
    if (inAnnotation) {
      continue;
    }
    const bool isRow = names.Is(tag->Name, TableNamespace, "table-row");
    // Covered cells lie under a merged one. They count as cells, so those to their right keep
    // their columns.
    const bool isCell = names.Is(tag->Name, TableNamespace, "table-cell") ||
                        names.Is(tag->Name, TableNamespace, "covered-table-cell");
    const auto endCell = [&]() -> bool {
      // Empty cells are only counted until a filled one follows. After one filled cell, two empty
      // ones and another filled one, the row holds four; empty ones at the end are never inserted
      // and never reach the limit.
      if (cell.What == SheetCell::Kind::Empty && cell.Value.empty()) {
        pendingEmptyCells += cellRepeats;
      } else {
        // A cell starts as Empty and becomes Text only here, once its paragraphs have given it
        // characters.
        if (cell.What == SheetCell::Kind::Empty) {
          cell.What = SheetCell::Kind::Text;
        }
        // The check comes before the insertion, so a filled cell with a huge repeat count is
        // refused without taking memory for it.
        if (row.size() + pendingEmptyCells + cellRepeats > MaxOdsColumns) {
          return false;
        }
        row.insert(row.end(), pendingEmptyCells, SheetCell{});
        pendingEmptyCells = 0;
        row.insert(row.end(), cellRepeats, cell);
      }
      return true;
    };
    const auto endRow = [&]() -> bool {
      // A row of nothing but empty cells is still empty here, since those were only counted. An
      // empty row repeated 1048570 times at the end of a sheet therefore stays a number and does
      // not make the file too large.
      if (row.empty()) {
        pendingEmptyRows += rowRepeats;
      } else {
        if (result.Rows.size() + pendingEmptyRows + rowRepeats > MaxOdsRows) {
          return false;
        }
        result.Rows.insert(result.Rows.end(), pendingEmptyRows, SheetRow{});
        pendingEmptyRows = 0;
        result.Rows.insert(result.Rows.end(), rowRepeats, row);
      }
      row.clear();
      // Drops the empty cells at the row's end; left standing, they would shift the cells of the
      // next row.
      pendingEmptyCells = 0;
      return true;
    };
    if (isRow && !tag->Closing) {
      if (inRow) {
        return bad();  // a table inside a cell is not a lab's table
      }
      inRow = true;
      rowRepeats = Repeats(*tag, names, "number-rows-repeated");
      if (tag->Empty) {
        inRow = false;
        if (!endRow()) {
          return tooLarge();
        }
      }
    } else if (isRow && tag->Closing) {
      inRow = false;
      if (!endRow()) {
        return tooLarge();
      }
    } else if (isCell && !tag->Closing && inRow && !inCell) {
      cell = SheetCell{};
      cellRepeats = Repeats(*tag, names, "number-columns-repeated");
      paragraphs = 0;
      const std::string* type = Attribute(*tag, names, OfficeNamespace, "value-type");
      const std::string* value = Attribute(*tag, names, OfficeNamespace, "value");
      // Other types, dates among them, are read by their displayed text.
      if (type != nullptr && value != nullptr &&
          (*type == "float" || *type == "percentage" || *type == "currency")) {
        std::optional<std::string> decimal = PlainDecimal(*value);
        if (!decimal) {
          // One unreadable number fails the whole file, so no cell goes missing unnoticed.
          return bad();
        }
        cell = SheetCell::Number(std::move(*decimal));
      }
      // A cell closed in itself gets no closing tag, so it has to be ended at once.
      inCell = !tag->Empty;
      if (tag->Empty && !endCell()) {
        return tooLarge();
      }
    } else if (isCell && tag->Closing && inCell) {
      inCell = false;
      textDepth = 0;
      if (!endCell()) {
        return tooLarge();
      }
    } else if (inCell && cell.What != SheetCell::Kind::Number) {
      // The cell's text: its paragraphs, one line each, with their spaces, tabs and breaks.
      if (names.Is(tag->Name, TextNamespace, "p")) {
        // A line break goes in before each paragraph but the first, so an empty paragraph between
        // two others leaves an empty line. One closed in itself does not set textDepth, as no
        // closing tag would reset it.
        if (!tag->Closing) {
          if (paragraphs++ > 0) {
            cell.Value += '\n';
          }
          if (!tag->Empty) {
            textDepth = 1;
          }
        } else {
          textDepth = 0;
        }
      } else if (textDepth > 0 && !tag->Closing) {
        if (names.Is(tag->Name, TextNamespace, "s")) {
          const std::string* count = Attribute(*tag, names, TextNamespace, "c");
          std::size_t spaces = 1;
          // Without a usable count the element stands for one space. Up to three digits are read,
          // so it adds 999 at most.
          if (count != nullptr && !count->empty() && count->size() < 4) {
            spaces = 0;
            for (const char d : *count) {
              spaces =
                  d >= '0' && d <= '9' ? spaces * 10 + static_cast<std::size_t>(d - '0') : spaces;
            }
          }
          cell.Value.append(spaces, ' ');
        } else if (names.Is(tag->Name, TextNamespace, "tab")) {
          cell.Value += '\t';
        } else if (names.Is(tag->Name, TextNamespace, "line-break")) {
          cell.Value += '\n';
        }
      }
    }
  }
  // Depth 0 without tableDone means that the content had no table at all.
  if (tableDepth == 0 && !tableDone) {
    return bad();
  }
  if (tableDepth != 0) {
    return bad();
  }
  return result;
}

}  // namespace

std::string WriteOds(const Sheet& sheet) {
  // OpenDocument wants the mimetype first in the package, so that a file's type can be told from
  // its first bytes; keep it at the head of the list.
  const std::array<ZipEntry, 5> entries{
      ZipEntry{"mimetype", std::string(SpreadsheetType)},
      ZipEntry{"content.xml", Content(sheet)},
      ZipEntry{"styles.xml", std::string(Styles)},
      ZipEntry{"meta.xml", std::string(Meta)},
      ZipEntry{"META-INF/manifest.xml", std::string(Manifest)},
  };
  return WriteZip(entries);
}

bool LooksLikeZip(std::string_view bytes) {
  // The length is cut to what is there, so input shorter than four bytes compares unequal. Only
  // the signature is checked: ReadOds may still refuse the file.
  return bytes.substr(0, 4) == std::string_view("PK\x03\x04", 4);
}

OdsReadResult ReadOds(std::string_view bytes) {
  OdsReadResult result;
  const std::optional<std::vector<ZipEntry>> entries = ReadZip(bytes);
  if (!entries) {
    result.Problem = OdsProblem::NotAnArchive;
    return result;
  }
  const ZipEntry* mimetype = nullptr;
  const ZipEntry* content = nullptr;
  // The pointers lead into `entries`, which must not change while they are used. Of two entries
  // with the same name the later one counts.
  for (const ZipEntry& entry : *entries) {
    if (entry.Name == "mimetype") {
      mimetype = &entry;
    } else if (entry.Name == "content.xml") {
      content = &entry;
    }
  }
  // Spreadsheets write the media type; a template of one is read as well.
  if (mimetype == nullptr || content == nullptr ||
      mimetype->Bytes.substr(0, SpreadsheetType.size()) != SpreadsheetType) {
    // The type is compared only over its own length, so the ending -template or a line end behind
    // it passes. The null tests stand first because the comparison reads through the pointer.
    result.Problem = OdsProblem::NotASpreadsheet;
    return result;
  }
  return ReadContent(content->Bytes);
}

}  // namespace lk
