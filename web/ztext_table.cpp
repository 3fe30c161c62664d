// Prints the z text of every stretch position with both decimal separators, one position a line,
// so that two builds of the core can be compared line by line.
#include <cstdio>

#include "plot/geometry.h"

int main() {
  for (std::int32_t s = lk::StretchRange.Minimum; s <= lk::StretchRange.Maximum; ++s) {
    std::printf("%d %s %s\n", s, lk::ZText(s, ",").c_str(), lk::ZText(s, ".").c_str());
  }
  return 0;
}
