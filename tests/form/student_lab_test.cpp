// The student's lab on its own: the name it keeps and the file it writes and names.
#include "form/student_lab.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/support/catalogue_index.h"

namespace lk {
namespace {

// Outer white space is dropped and the inner tab becomes one space. The limit is checked with
// size(), which counts bytes; the ASCII x makes bytes and characters the same here.
TEST(StudentLab, TheNameIsKeptCleanAndNamesTheFile) {
  StudentLab lab;
  EXPECT_EQ(lab.FileName(Language::German), lab.DocumentFileName(Language::German) + ".csv");
  lab.SetStudentName("  Jana\tMüller \n");
  EXPECT_EQ(lab.StudentName(), "Jana Müller");
  EXPECT_NE(lab.DocumentFileName(Language::English).find("Jana"), std::string::npos);
  lab.SetStudentName(std::string(2 * MaxStudentNameLength, 'x'));
  EXPECT_EQ(lab.StudentName().size(), MaxStudentNameLength);
}

TEST(StudentLab, TheFileCarriesTheRecordsTheNameAndTheClassCode) {
  StudentLab lab;
  lab.SetStudentName("Jana");
  // The record makes the lab unsaved, and that is checked before the bytes are built, so that the
  // later false can be put down to MarkSaved.
  ASSERT_TRUE(lab.Record({IndexOf("SN 1995K"), 306, 372, 48}));
  EXPECT_TRUE(lab.Records().Unsaved());
  const std::string bytes = lab.FileBytes(Language::German, ",", Answers::Shown, "RFE8CV");
  EXPECT_NE(bytes.find("Jana"), std::string::npos);
  EXPECT_NE(bytes.find("RFE8CV"), std::string::npos);
  EXPECT_NE(bytes.find("1995K"), std::string::npos);
  lab.MarkSaved();
  EXPECT_FALSE(lab.Records().Unsaved());
  // An empty result means that no problem is reported.
  EXPECT_FALSE(lab.Open({}).has_value()) << "no files open nothing";
}

}  // namespace
}  // namespace lk
