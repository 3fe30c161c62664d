/*
 * Checks the two steps from a typed student name to the name offered for a file, and the
 * replacement rules for file names on their own. A row of the first table goes through
 * CleanStudentName, and the cleaned result, not the typed text, goes on to DocumentFileName. The
 * second table calls FileNameSafe directly, without the fixed words that DocumentFileName puts in
 * front, so a text can be a reserved device name as a whole.
 */
#include "form/lab_texts.h"

#include <gtest/gtest.h>

#include <string>

namespace lk {
namespace {

// Names as typed into the field, the name the core keeps, and the name offered for the files
// (without the extension).
struct NameCase {
  // Becomes part of the test's name, so it must be unique in the table and hold only letters and
  // digits.
  const char* name;
  std::string typed;
  std::string kept;
  std::string document;
};

class StudentNames : public ::testing::TestWithParam<NameCase> {};

TEST_P(StudentNames, BecomeNamesThatEveryFileSystemTakes) {
  const NameCase& c = GetParam();
  const std::string kept = CleanStudentName(c.typed, 60);
  EXPECT_EQ(kept, c.kept);
  EXPECT_EQ(DocumentFileName(kept, Language::German), c.document);
}

INSTANTIATE_TEST_SUITE_P(
    Table, StudentNames,
    ::testing::Values(
        NameCase{"None", "", "", "lichtkurven-auswertung"},
        NameCase{"OnlySpaces", "   ", "", "lichtkurven-auswertung"},
        NameCase{"Plain", "Anna Schmidt", "Anna Schmidt", "lichtkurven-auswertung Anna Schmidt"},
        NameCase{"SpacesAndTabs", "  Anna \t  Schmidt ", "Anna Schmidt",
                 "lichtkurven-auswertung Anna Schmidt"},
        NameCase{"Umlauts", "Jörg Weiß", "Jörg Weiß", "lichtkurven-auswertung Jörg Weiß"},
        NameCase{"Slashes", "Anna/Ben\\Cem", "Anna/Ben\\Cem",
                 "lichtkurven-auswertung Anna-Ben-Cem"},
        NameCase{"Forbidden", "a:b*c?d\"e<f>g|h", "a:b*c?d\"e<f>g|h",
                 "lichtkurven-auswertung a-b-c-d-e-f-g-h"},
        NameCase{"ControlCharacters", "An\x01na\x7F B\xC2\x85", "Anna B",
                 "lichtkurven-auswertung Anna B"},
        NameCase{"LineBreak", "Anna\r\nSchmidt", "Anna Schmidt",
                 "lichtkurven-auswertung Anna Schmidt"},
        NameCase{"TrailingDots", "Anna S...", "Anna S...", "lichtkurven-auswertung Anna S"},
        NameCase{"LeadingDots", "..Anna", "..Anna", "lichtkurven-auswertung Anna"},
        NameCase{"OnlyForbidden", "???", "???", "lichtkurven-auswertung ---"},
        NameCase{"NotUtf8", "Anna \xFF\xC3 B", "Anna B", "lichtkurven-auswertung Anna B"}),
    [](const auto& row) { return std::string(row.param.name); });

// Each of these letters takes two bytes in UTF-8, so four characters are eight bytes; a limit in
// bytes would keep only "ÄÖ".
TEST(StudentNames, AreCutAtTheLimitInWholeCharacters) {
  EXPECT_EQ(CleanStudentName("ÄÖÜäöü", 4), "ÄÖÜä");
  EXPECT_EQ(CleanStudentName("Anna Schmidt", 5), "Anna");  // no space left at the end
}

// Every student's file gets its own name.
TEST(StudentNames, GiveEveryStudentAnotherFileName) {
  EXPECT_NE(DocumentFileName("Anna", Language::German), DocumentFileName("Ben", Language::German));
  EXPECT_EQ(DocumentFileName("Anna", Language::English), "light-curves-evaluation Anna");
}

// Texts alone, as a file system sees them.
struct SafeCase {
  const char* name;
  std::string text;
  std::string safe;
};

class FileNames : public ::testing::TestWithParam<SafeCase> {};

TEST_P(FileNames, HoldNothingAFileSystemRefuses) {
  EXPECT_EQ(FileNameSafe(GetParam().text), GetParam().safe);
}

// The underscore goes before the extension, so "aux.csv" becomes "aux_.csv". COM0 and CONSOLE stay
// as they are.
INSTANTIATE_TEST_SUITE_P(
    Table, FileNames,
    ::testing::Values(SafeCase{"Title", "Lichtkurven: Auswertung", "Lichtkurven- Auswertung"},
                      SafeCase{"Device", "CON", "CON_"}, SafeCase{"DeviceLower", "nul", "nul_"},
                      SafeCase{"DeviceWithExtension", "aux.csv", "aux_.csv"},
                      SafeCase{"NumberedDevice", "com1", "com1_"},
                      SafeCase{"NumberedDeviceZero", "COM0", "COM0"},
                      SafeCase{"PrinterPort", "LPT9.txt", "LPT9_.txt"},
                      SafeCase{"NoDevice", "CONSOLE", "CONSOLE"},
                      SafeCase{"TrailingSpaceAndDot", "Anna . ", "Anna"},
                      SafeCase{"Empty", "", ""}),
    [](const auto& row) { return std::string(row.param.name); });

}  // namespace
}  // namespace lk
