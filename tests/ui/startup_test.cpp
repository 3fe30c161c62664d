#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <string>

namespace {

// The program started where no display can be reached: it says so in one line and exits with
// status 1, instead of aborting.
struct StartCase {
  const char* name;
  const char* environment;  // variables set for the start, after DISPLAY, WAYLAND_DISPLAY and
                            // QT_QPA_PLATFORM have been removed
};

class StartWithoutDisplay : public ::testing::TestWithParam<StartCase> {};

TEST_P(StartWithoutDisplay, PrintsOneGermanLineAndExitsWithStatusOne) {
  const std::string command =
      std::string("env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM LANGUAGE=de ") +
      GetParam().environment + " '" + LK_PROGRAM + "' 2>&1";
  FILE* pipe = popen(command.c_str(), "r");
  ASSERT_NE(pipe, nullptr);
  std::string output;
  char buffer[512];
  while (std::fgets(buffer, sizeof buffer, pipe) != nullptr) {
    output += buffer;
  }
  const int status = pclose(pipe);
  ASSERT_TRUE(WIFEXITED(status)) << output;  // not killed by a signal (abort, core dump)
  EXPECT_EQ(WEXITSTATUS(status), 1);
  // Qt may warn about its runtime folder first; the failure itself is the last and only line.
  const std::string line =
      "Lichtkurven: Keine grafische Anzeige gefunden. Bitte auf einem Desktop starten (ohne "
      "Anzeige: QT_QPA_PLATFORM=offscreen).\n";
  ASSERT_GE(output.size(), line.size()) << output;
  EXPECT_EQ(output.substr(output.size() - line.size()), line) << output;
  EXPECT_EQ(output.find("Lichtkurven:"), output.size() - line.size()) << output;
  EXPECT_EQ(output.find("platform plugin"), std::string::npos) << output;
}

INSTANTIATE_TEST_SUITE_P(
    Program, StartWithoutDisplay,
    ::testing::Values(StartCase{"NoDisplayNamed", ""},
                      StartCase{"DisplayUnreachable", "DISPLAY=:4711"},
                      StartCase{"X11ChosenWithoutDisplay", "QT_QPA_PLATFORM=xcb"}),
    [](const ::testing::TestParamInfo<StartCase>& row) { return std::string(row.param.name); });

}  // namespace
