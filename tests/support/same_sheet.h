#pragma once

#include <string>
#include <vector>

#include "form/sheet.h"

namespace lk {

// A row without the empty cells at its end, which a spreadsheet does not keep.
inline SheetRow Trimmed(SheetRow row) {
  while (!row.empty() && row.back().What == SheetCell::Kind::Empty) {
    row.pop_back();
  }
  return row;
}

// Whether two tables hold the same cells: texts alike, numbers of the same value however they
// are written ("0.90" and "0.9", "+0.005" and "0.005"), as a spreadsheet reads them.
inline bool SameSheet(const std::vector<SheetRow>& a, const std::vector<SheetRow>& b) {
  if (a.size() != b.size()) {
    return false;
  }
  for (std::size_t r = 0; r < a.size(); ++r) {
    if (Trimmed(a[r]).size() != Trimmed(b[r]).size()) {
      return false;
    }
    for (std::size_t c = 0; c < Trimmed(a[r]).size(); ++c) {
      const SheetCell& x = a[r][c];
      const SheetCell& y = b[r][c];
      if (x.What != y.What) {
        return false;
      }
      if (x.What == SheetCell::Kind::Number ? std::stod(x.Value) != std::stod(y.Value)
                                            : x.Value != y.Value) {
        return false;
      }
    }
  }
  return true;
}

}  // namespace lk
