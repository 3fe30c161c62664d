#pragma once

#include <string>
#include <string_view>

namespace lk {

// Text as XML character data or an attribute's value (the program's spreadsheets and drawings):
// the special characters as entities, the control characters that XML 1.0 cannot carry left out
// (tab and line breaks stay).
inline std::string XmlText(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (const char c : text) {
    switch (c) {
      case '&':
        out += "&amp;";
        break;
      case '<':
        out += "&lt;";
        break;
      case '>':
        out += "&gt;";
        break;
      case '"':
        out += "&quot;";
        break;
      default:
        if (static_cast<unsigned char>(c) >= 0x20 || c == '\t' || c == '\n' || c == '\r') {
          out += c;
        }
        break;
    }
  }
  return out;
}

}  // namespace lk
