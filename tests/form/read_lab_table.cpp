// Reads a table file (CSV or spreadsheet) as "Öffnen…" reads it, for tests that let other
// programs save the file: prints the student's name, then each row as designation and the three
// positions, or the first problem and exits with 1.
//   read_lab_table FILE
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>

#include "form/lab.h"
#include "form/lab_csv.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fputs("usage: read_lab_table FILE\n", stderr);
    return 2;
  }
  std::ifstream in(argv[1], std::ios::binary);
  const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  const lk::CsvReadResult read = lk::ReadLabTable(bytes);
  if (!read.Ok()) {
    std::printf("problem %d at line %d, column %d\n", static_cast<int>(read.Error->Problem),
                read.Error->Line, read.Error->Column);
    return 1;
  }
  std::printf("name: %s\n", read.StudentName.c_str());
  for (const lk::LabEstimate& row : read.Rows) {
    std::printf("%s %d %d %d\n", std::string(lk::DesignationOf(row)).c_str(), row.X, row.Y,
                row.Stretch);
  }
  return 0;
}
