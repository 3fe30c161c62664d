#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <string>

namespace {

// The program started with options: help and version print and end without a window (under
// `timeout`, a window would keep the program running until it is killed with status 124), also
// where no display can be reached at all; anything else on the line is refused with status 2.
struct OptionCase {
  const char* name;
  const char* environment;  // after DISPLAY, WAYLAND_DISPLAY and QT_QPA_PLATFORM are removed
  const char* arguments;
  int status;
  const char* standardOutput;  // must be contained in it ("" for empty output)
  const char* standardError;   // must be contained in it ("" for empty output)
};

struct Outcome {
  int Status = -1;
  std::string Out;
  std::string Err;
};

std::string ReadAll(const std::string& path) {
  std::string text;
  if (FILE* file = std::fopen(path.c_str(), "r")) {
    char buffer[512];
    std::size_t got = 0;
    while ((got = std::fread(buffer, 1, sizeof buffer, file)) > 0) {
      text.append(buffer, got);
    }
    std::fclose(file);
  }
  return text;
}

Outcome Start(const OptionCase& row) {
  const std::string scratch = ::testing::TempDir() + "lk-options-" + row.name;
  const std::string command = "env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM LANGUAGE=en " +
                              std::string(row.environment) + " timeout 20 '" + LK_PROGRAM + "' " +
                              row.arguments + " >'" + scratch + ".out' 2>'" + scratch + ".err'";
  Outcome run;
  const int status = std::system(command.c_str());
  run.Status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  run.Out = ReadAll(scratch + ".out");
  run.Err = ReadAll(scratch + ".err");
  return run;
}

class ProgramOptions : public ::testing::TestWithParam<OptionCase> {};

TEST_P(ProgramOptions, AnswerWithoutAWindow) {
  const OptionCase& row = GetParam();
  const Outcome run = Start(row);
  EXPECT_EQ(run.Status, row.status) << run.Out << run.Err;
  const auto contains = [](const std::string& text, const char* wanted) {
    return *wanted == '\0' ? text.empty() : text.find(wanted) != std::string::npos;
  };
  EXPECT_TRUE(contains(run.Out, row.standardOutput)) << "stdout: " << run.Out;
  // Qt may warn about its runtime folder on the standard error; only the wanted text counts.
  if (*row.standardError != '\0') {
    EXPECT_TRUE(contains(run.Err, row.standardError)) << "stderr: " << run.Err;
  }
}

constexpr const char* Version = "lichtkurven " LICHTKURVEN_VERSION "\n";

INSTANTIATE_TEST_SUITE_P(
    Program, ProgramOptions,
    ::testing::Values(
        OptionCase{"Help", "QT_QPA_PLATFORM=offscreen", "--help", 0, "  -h, --help", ""},
        OptionCase{"HelpShort", "QT_QPA_PLATFORM=offscreen", "-h", 0, "  -v, --version", ""},
        OptionCase{"HelpWithoutDisplay", "", "--help", 0, "Usage: lichtkurven [options]", ""},
        OptionCase{"HelpBeforeUnknown", "QT_QPA_PLATFORM=offscreen", "--bogus --help", 0,
                   "--version", ""},
        OptionCase{"Version", "QT_QPA_PLATFORM=offscreen", "--version", 0, Version, ""},
        OptionCase{"VersionWithoutDisplay", "", "-v", 0, Version, ""},
        OptionCase{"VersionAfterQtOption", "", "-platform offscreen --version", 0, Version, ""},
        OptionCase{"UnknownOption", "QT_QPA_PLATFORM=offscreen", "--bogus", 2, "",
                   "lichtkurven: Unknown option 'bogus'."},
        // Without a display a wrong line is told as with one; the toolkit's own options are
        // no fault of the line, and a right line meets the missing display (status 1).
        OptionCase{"UnknownOptionWithoutDisplay", "", "--bogus", 2, "",
                   "lichtkurven: Unknown option 'bogus'."},
        OptionCase{"UnknownAfterQtOptionsWithoutDisplay", "",
                   "-platform xcb --style=Fusion -reverse --bogus", 2, "",
                   "lichtkurven: Unknown option 'bogus'."},
        OptionCase{"ClassCodeWithoutDisplay", "", "--class-code RFE8C", 2, "",
                   "A class code has 6 characters, here there are 5."},
        // Read as short options, these would ask for the version and the help.
        OptionCase{"QtOptionsAreNotShortOptions", "QT_QPA_PLATFORM=offscreen",
                   "-reverse -stylesheet none.qss --bogus", 2, "",
                   "lichtkurven: Unknown option 'bogus'."},
        OptionCase{"QtOptionsWithoutDisplay", "", "-style Fusion -qwindowtitle Lichtkurven", 1, "",
                   ""},
        OptionCase{"RightLineWithoutDisplay", "", "--class-code RFE8CV --hold-back-answers", 1, "",
                   ""},
        OptionCase{"UnknownArgument", "QT_QPA_PLATFORM=offscreen", "stray", 2, "",
                   "Help: lichtkurven --help"},
        OptionCase{"ClassCodeTooShort", "QT_QPA_PLATFORM=offscreen", "--class-code RFE8C", 2, "",
                   "lichtkurven: --class-code RFE8C: A class code has 6 characters, here there "
                   "are 5.\nHelp: lichtkurven --help"},
        OptionCase{"ClassCodeBadCharacter", "QT_QPA_PLATFORM=offscreen", "--class-code RFE8C0", 2,
                   "", "“0” at position 6 does not belong to a class code"},
        OptionCase{"ClassCodeWithoutValue", "QT_QPA_PLATFORM=offscreen", "--class-code", 2, "",
                   "lichtkurven: Missing value after '--class-code'."}),
    [](const ::testing::TestParamInfo<OptionCase>& row) { return std::string(row.param.name); });

TEST(ProgramOptions, HelpTextIsTheWholeHelp) {
  const Outcome run = Start({"WholeHelp", "QT_QPA_PLATFORM=offscreen", "--help", 0, "", ""});
  ASSERT_EQ(run.Status, 0);
  EXPECT_EQ(run.Out,
            "Usage: lichtkurven [options]\n\n"
            "Shows the time dilation in the light curves of distant Type Ia supernovae.\n\n"
            "Options:\n"
            "  -h, --help               shows this help\n"
            "  -v, --version            shows the version\n"
            "      --hold-back-answers  holds back the values from spectra until all five "
            "supernovae are recorded\n"
            "      --class-code CODE    shows the five unknown supernovae of this class code\n\n"
            "Besides, the usual options of the Qt library, such as -platform NAME or -style "
            "NAME.\n");
}

}  // namespace
