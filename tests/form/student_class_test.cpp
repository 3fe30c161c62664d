// The student's class on its own: which entries a choice draws, when the code stays, and that a
// replaced class hands its unknowns back for the plot to let go of first.
#include "form/student_class.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>

#include "form/form_description.h"
#include "model/catalogue.h"
#include "tests/support/catalogue_index.h"

namespace lk {
namespace {

TEST(StudentClass, AChoiceDrawsTheCataloguesEntryOrAnUnknownOfTheCodeOnly) {
  const StudentClass none;
  StudentClass typed;
  typed.Replace(Code("RFE8CV"));
  struct Case {
    std::int32_t Choice;
    bool Without;  // an entry without a code
    bool With;     // an entry with one
  };
  for (const Case& c :
       {Case{ReferenceChoice, false, false}, Case{0, true, true}, Case{ChoiceCount - 1, true, true},
        Case{UnknownChoiceBase, false, true},
        Case{UnknownChoiceBase + UnknownChoiceCount - 1, false, true},
        Case{UnknownChoiceBase + UnknownChoiceCount, false, false}, Case{-2, false, false}}) {
    EXPECT_EQ(none.EntryOf(c.Choice) != nullptr, c.Without) << c.Choice;
    EXPECT_EQ(typed.EntryOf(c.Choice) != nullptr, c.With) << c.Choice;
  }
  EXPECT_EQ(typed.EntryOf(2), &SupernovaCatalogue[2]);
  EXPECT_EQ(typed.EntryOf(UnknownChoiceBase + 1), &(*typed.Unknowns())[1].Entry);
}

TEST(StudentClass, ALessonsCodeStaysATypedOneOnceItsUnknownsAreRecorded) {
  LabRecords records;
  const StudentClass lessons(Code("RFE8CV"));
  StudentClass typed;
  EXPECT_EQ(lessons.Shown(records), (ClassCodeView{"RFE8CV", true}));
  EXPECT_EQ(typed.Shown(records), (ClassCodeView{"", false}));
  typed.Replace(Code("RFE8CV"));
  records.Record(IndexOf("SN 1995K"), 300, 370, 50);
  EXPECT_FALSE(typed.Fixed(records)) << "the catalogue's records leave the code free";
  records.Record(UnknownIndexBase, 300, 370, 50);
  EXPECT_EQ(typed.Shown(records), (ClassCodeView{"RFE8CV", true}));
}

TEST(StudentClass, AReplacedClassHandsItsUnknownsBackUntouched) {
  StudentClass student(Code("RFE8CV"));
  const UnknownClass* before = student.Unknowns();
  const SupernovaRecord* drawn = student.EntryOf(UnknownChoiceBase);
  const std::unique_ptr<const UnknownClass> previous = student.Replace(Code("E49R6Y"));
  ASSERT_EQ(previous.get(), before);
  // What the plot still points at stays as it was until the old class goes.
  EXPECT_EQ(&(*previous)[0].Entry, drawn);
  EXPECT_NE(student.EntryOf(UnknownChoiceBase), drawn);
  EXPECT_EQ(student.CodeShown(), "E49R6Y");
}

}  // namespace
}  // namespace lk
