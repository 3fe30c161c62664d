// Writes a table file of the lab as the program saves it, for tests that hand it to other
// programs: the estimates given as designation and the three positions, German with the decimal
// comma or English with the decimal point; a file named *.ods as the spreadsheet, optionally with
// a student's name.
//   write_lab_csv OUT.csv|OUT.ods de|en [--name NAME] DESIGNATION X Y STRETCH [...]
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <string_view>
#include <system_error>
#include <vector>

#include "form/lab.h"
#include "form/lab_csv.h"

namespace {

bool WholeNumber(std::string_view text, std::int32_t& value) {
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  return error == std::errc{} && end == text.data() + text.size();
}

std::int32_t IndexOf(std::string_view designation) {
  for (std::int32_t index = 0; index < lk::LabEntryCount; ++index) {
    if (lk::DesignationOf(lk::LabEstimate{index, 0, 0, 0}) == designation) {
      return index;
    }
  }
  return -1;
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string_view> args(argv + 1, argv + argc);
  std::string_view name;
  if (args.size() > 3 && args[2] == "--name") {
    name = args[3];
    args.erase(args.begin() + 2, args.begin() + 4);
  }
  if (args.size() < 6 || (args.size() - 2) % 4 != 0 || (args[1] != "de" && args[1] != "en")) {
    std::fputs(
        "usage: write_lab_csv OUT.csv|OUT.ods de|en [--name NAME] DESIGNATION X Y STRETCH ...\n",
        stderr);
    return 2;
  }
  std::vector<lk::LabEstimate> rows;
  for (std::size_t i = 2; i < args.size(); i += 4) {
    lk::LabEstimate estimate{IndexOf(args[i]), 0, 0, 0};
    if (!WholeNumber(args[i + 1], estimate.X) || !WholeNumber(args[i + 2], estimate.Y) ||
        !WholeNumber(args[i + 3], estimate.Stretch) || !lk::IsValidEstimate(estimate)) {
      std::fprintf(stderr, "not an estimate: %.*s\n", static_cast<int>(args[i].size()),
                   args[i].data());
      return 2;
    }
    rows.push_back(estimate);
  }
  const bool german = args[1] == "de";
  const lk::Language language = german ? lk::Language::German : lk::Language::English;
  const std::string bytes = args[0].ends_with(".ods")
                                ? lk::WriteLabOds(rows, language, lk::Answers::Shown, name)
                                : lk::WriteLabCsv(rows, language,
                                                  german ? lk::CsvConvention::DecimalComma
                                                         : lk::CsvConvention::DecimalPoint,
                                                  lk::Answers::Shown, name);
  std::ofstream out(argv[1], std::ios::binary);
  out << bytes;
  out.close();
  if (!out) {
    std::fprintf(stderr, "cannot write %s\n", argv[1]);
    return 1;
  }
  return 0;
}
