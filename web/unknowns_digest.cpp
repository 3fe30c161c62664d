// Prints the SHA-256 of the unknown supernovae of some class codes, so that two builds of the
// core can be compared: every build must make the same entries from the same code.
#include <cstdio>
#include <string>
#include <vector>

#include "model/unknowns.h"

int main() {
  // The codes whose digest the model's test holds, then a thousand codes that vary in every
  // symbol.
  std::vector<lk::ClassCode> fixed;
  for (const char* typed : {"RFE8CV", "AAAAAA", "999999", "DLDDA4", "XQ2MPT"}) {
    fixed.push_back(*lk::ParseClassCode(typed).Value);
  }
  std::vector<lk::ClassCode> many;
  for (std::uint32_t i = 0; i < 1000; ++i) {
    const std::uint32_t bits = (i * 2654435761U) >> 2;
    lk::ClassCode code;
    for (std::size_t k = 0; k < lk::ClassCodeSymbols; ++k) {
      code.Symbols[k] = lk::CodeAlphabet[(bits >> (5 * k)) & 31U];
    }
    many.push_back(code);
  }
  for (const auto& [name, codes] : {std::pair{"fixed", &fixed}, std::pair{"many", &many}}) {
    const auto digits = lk::HexDigits(lk::UnknownsDigest(*codes));
    std::printf("%s %s\n", name, std::string(digits.begin(), digits.end()).c_str());
  }
  return 0;
}
