// Writes the evaluation of a table file as the native build words it, for the browser tests to
// hold the page's against (its diagram comes from lichtkurven-render --evaluation): the rows of
// RECORDS.csv taken as one's own records, and the page's texts (table rows, fit, points, survey,
// the diagram in words) as JSON on standard output, with the given decimal separator, in German
// or English.
//   lab_evaluation RECORDS.csv SEPARATOR de|en
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>

#include "form/evaluation.h"
#include "form/lab.h"
#include "form/lab_csv.h"

namespace {

std::string Json(std::string_view text) {
  std::string json = "\"";
  for (const char c : text) {
    if (c == '"' || c == '\\') {
      json += '\\';
      json += c;
    } else if (static_cast<unsigned char>(c) < 0x20) {
      char escape[8];
      std::snprintf(escape, sizeof escape, "\\u%04x", static_cast<unsigned>(c));
      json += escape;
    } else {
      json += c;
    }
  }
  return json + "\"";
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fputs("usage: lab_evaluation RECORDS.csv SEPARATOR de|en\n", stderr);
    return 2;
  }
  std::ifstream in(argv[1], std::ios::binary);
  if (!in) {
    std::fprintf(stderr, "cannot read %s\n", argv[1]);
    return 1;
  }
  const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  const lk::CsvReadResult read = lk::ReadLabCsv(bytes);
  if (!read.Ok()) {
    std::fprintf(stderr, "%s: line %d, field %d is not as a table of the program's\n", argv[1],
                 read.Error->Line, read.Error->Column);
    return 1;
  }
  lk::Lab lab;
  for (const lk::LabEstimate& row : read.Rows) {
    lab.Records().Record(row);
  }
  const std::string separator = argv[2];
  const lk::Language language =
      std::string_view(argv[3]) == "en" ? lk::Language::English : lk::Language::German;
  const lk::EvaluationContent content = lk::DescribeEvaluation(lab, separator, language);
  std::string out = "{\"rows\": [";
  for (std::size_t r = 0; r < content.Rows.size(); ++r) {
    out += r == 0 ? "[" : ", [";
    for (std::size_t c = 0; c < content.Rows[r].size(); ++c) {
      out += (c == 0 ? "" : ", ") + Json(content.Rows[r][c]);
    }
    out += "]";
  }
  out += "], \"fit\": " + Json(content.FitLine) + ", \"points\": " + Json(content.PointsLine) +
         ", \"survey\": " + Json(content.SurveyLine) +
         ", \"description\": " + Json(content.DiagramDescription) + "}\n";
  std::fputs(out.c_str(), stdout);
  return 0;
}
