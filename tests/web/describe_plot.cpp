// Prints the plot's description as the native build writes it, for the browser tests to hold
// the page's text against: the reference alone ("-") or an entry at the given scroll positions,
// with the given decimal separator, in German or English.
//   describe_plot - | "SN 1995K" X Y STRETCH SEPARATOR de|en
#include <cstdio>
#include <cstdlib>
#include <string>

#include "model/catalogue.h"
#include "plot/description.h"

int main(int argc, char** argv) {
  if (argc != 7) {
    std::fputs("usage: describe_plot -|DESIGNATION X Y STRETCH SEPARATOR de|en\n", stderr);
    return 2;
  }
  const std::string designation = argv[1];
  const lk::SupernovaRecord* entry = nullptr;
  if (designation != "-") {
    entry = lk::FindSupernova(designation);
    if (entry == nullptr) {
      std::fprintf(stderr, "no entry %s\n", argv[1]);
      return 2;
    }
  }
  const auto position = [](const char* text) {
    return static_cast<std::int32_t>(std::strtol(text, nullptr, 10));
  };
  const lk::Language language =
      std::string(argv[6]) == "en" ? lk::Language::English : lk::Language::German;
  std::fputs(lk::DescribePlot(entry, position(argv[2]), position(argv[3]), position(argv[4]),
                              argv[5], language)
                 .c_str(),
             stdout);
  return 0;
}
