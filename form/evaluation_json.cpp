/*
 * Writes the evaluation's content as a JSON object by plain appending, with each text going
 * through JsonString for its quotes and escapes.
 */
#include "form/evaluation_json.h"

namespace lk {

std::string JsonString(std::string_view text) {
  static constexpr char Hex[] = "0123456789abcdef";
  std::string json = "\"";
  for (const char c : text) {
    // Where char is signed, the bytes of a UTF-8 umlaut are negative and would pass for control
    // characters below 0x20.
    const auto byte = static_cast<unsigned char>(c);
    if (c == '"' || c == '\\') {
      json += '\\';
      json += c;
    } else if (byte < 0x20) {
      json += "\\u00";
      json += Hex[byte >> 4];
      json += Hex[byte & 0xFU];
    } else {
      json += c;
    }
  }
  return json + "\"";
}

std::string EvaluationJson(const EvaluationContent& content) {
  std::string json = "{\"rows\": [";
  for (std::size_t r = 0; r < content.Rows.size(); ++r) {
    json += r == 0 ? "[" : ", [";
    for (std::size_t c = 0; c < content.Rows[r].size(); ++c) {
      json += (c == 0 ? "" : ", ") + JsonString(content.Rows[r][c]);
    }
    json += "]";
  }
  return json + "], \"fit\": " + JsonString(content.FitLine) +
         ", \"points\": " + JsonString(content.PointsLine) +
         ", \"survey\": " + JsonString(content.SurveyLine) +
         ", \"description\": " + JsonString(content.DiagramDescription) + "}";
}

}  // namespace lk
