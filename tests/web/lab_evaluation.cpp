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
#include "form/evaluation_json.h"
#include "form/lab.h"
#include "form/lab_csv.h"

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
  const std::string json =
      lk::EvaluationJson(lk::DescribeEvaluation(lab, separator, language, lk::Answers::Shown)) +
      "\n";
  std::fputs(json.c_str(), stdout);
  return 0;
}
