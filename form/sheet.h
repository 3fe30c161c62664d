#pragma once

#include <string>
#include <utility>
#include <vector>

namespace lk {

// A table as the program saves it, before it is written as a CSV file or a spreadsheet.

// One cell: empty, a text, or a number. A number is kept as the decimal it is written with
// ("0.478", "-12", point and digits only), which the file carries unchanged, so a value is read
// back exactly as it was written.
struct SheetCell {
  enum class Kind { Empty, Text, Number };
  Kind What = Kind::Empty;
  std::string Value;

  static SheetCell Text(std::string text) { return {Kind::Text, std::move(text)}; }
  static SheetCell Number(std::string decimal) { return {Kind::Number, std::move(decimal)}; }
  friend bool operator==(const SheetCell&, const SheetCell&) = default;
};

using SheetRow = std::vector<SheetCell>;

}  // namespace lk
