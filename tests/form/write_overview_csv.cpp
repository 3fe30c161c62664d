// Writes the class overview of a fixed small class as the program saves it, for the test that
// opens it in a spreadsheet: two students' files of the class RFE8CV with unknown supernova A,
// one of them with a name a spreadsheet would take for a formula, and the class's key entered.
//   write_overview_csv OUT.csv de|en
#include <cstdio>
#include <fstream>
#include <string_view>

#include "form/class_overview.h"

int main(int argc, char** argv) {
  if (argc != 3 || (std::string_view(argv[2]) != "de" && std::string_view(argv[2]) != "en")) {
    std::fputs("usage: write_overview_csv OUT.csv de|en\n", stderr);
    return 2;
  }
  lk::ClassOverview overview;
  overview.Add(lk::LabFile{"/k/a.csv", {{5, 306, 372, 67}, {0, 306, 372, 48}}, "=Anna", "RFE8CV"},
               "a.csv");
  overview.Add(lk::LabFile{"/k/b.csv", {{5, 306, 372, 64}}, "Ben; Berg", "RFE8CV"}, "b.csv");
  overview.SetKey("K7QM-2XTA-H3PW");
  const bool german = std::string_view(argv[2]) == "de";
  const std::string bytes =
      overview.Csv(german ? lk::Language::German : lk::Language::English,
                   german ? lk::CsvConvention::DecimalComma : lk::CsvConvention::DecimalPoint);
  std::ofstream out(argv[1], std::ios::binary);
  out << bytes;
  out.close();
  if (!out) {
    std::fprintf(stderr, "cannot write %s\n", argv[1]);
    return 1;
  }
  return 0;
}
