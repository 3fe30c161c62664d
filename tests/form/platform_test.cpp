// The lesson in a learning platform: what the platform is told (status, score, the journal of
// records), what it keeps between sessions and gives back, and how the window behaves while the
// platform holds the records and after a call to it failed.
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "form/form.h"
#include "form/platform.h"
#include "model/catalogue.h"
#include "model/class_code.h"
#include "model/unknowns.h"
#include "plot/geometry.h"
#include "tests/support/catalogue_index.h"
#include "tests/support/quiet_form_view.h"

namespace lk {
namespace {

TEST(SuspendData, WhatIsWrittenReadsBackTheSame) {
  const std::vector<SuspendedLesson> lessons = {
      {},
      {{{IndexOf("SN 1995K"), 306, 372, 48}}, std::nullopt, false},
      {{{0, -50, 0, 0}, {4, 500, 460, 150}, {UnknownIndexBase + 4, 301, 370, 77}},
       Code("RFE8CV"),
       true},
  };
  for (const SuspendedLesson& lesson : lessons) {
    const std::string text = WriteSuspendData(lesson);
    EXPECT_EQ(ReadSuspendData(text), lesson) << text;
    EXPECT_LT(text.size(), 4096U);
  }
  EXPECT_EQ(WriteSuspendData(lessons[2]), "LK1;RFE8CV;E;0.-50.0.0,4.500.460.150,9.301.370.77");
}

TEST(SuspendData, EveryLessonFitsTheRoomOfThePlatform) {
  SuspendedLesson full{{}, Code("RFE8CV"), true};
  for (std::int32_t index = 0; index < LabRecordCapacity; ++index) {
    full.Records.push_back({index, XScrollRange.Minimum, YScrollRange.Maximum, 149});
  }
  EXPECT_LT(WriteSuspendData(full).size(), 200U);
}

TEST(SuspendData, AnythingElseIsNotRead) {
  for (const std::string_view text : {
           "",
           "LK1",
           "LK1;;",
           "LK1;;;;",
           "LK2;;;",
           "lk1;;;",
           "LK1;rfe8cv;;",          // the code as typed, not as written
           "LK1;RFE8C;;",           // too short
           "LK1;RFE8CV ;;",         // a space
           "LK1;;X;",               // no such mark
           "LK1;;;0.306.372",       // three values
           "LK1;;;0.306.372.48.1",  // five
           "LK1;;;0.306.372.48,",   // an empty record
           "LK1;;;,0.306.372.48",
           "LK1;;;0.306.372.48,0.300.370.50",  // the same entry twice
           "LK1;;;5.300.370.50",               // an unknown without its code
           "LK1;;;0.306.372.151",              // outside the stretch bar
           "LK1;;;0.-51.372.48",
           "LK1;;;10.306.372.48",  // no such entry
           "LK1;;;-1.306.372.48",
           "LK1;;;0.+306.372.48",
           "LK1;;;0. 306.372.48",
           "LK1;;;0.306.372.4x",
           "LK1;;;0.99999999999.372.48",
       }) {
    EXPECT_EQ(ReadSuspendData(text), std::nullopt) << text;
  }
}

TEST(SessionTime, IsWrittenAsATimeSpan) {
  const struct {
    std::int64_t Milliseconds;
    std::string_view Text;
  } cases[] = {
      {0, "0000:00:00.00"},
      {9, "0000:00:00.00"},
      {1239, "0000:00:01.23"},
      {(3600 + 2 * 60 + 3) * 1000LL + 450, "0001:02:03.45"},
      {45LL * 60 * 1000, "0000:45:00.00"},
      {-5, "0000:00:00.00"},
      {10000LL * 3600 * 1000, "9999:59:59.99"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(SessionTimeText(c.Milliseconds), c.Text) << c.Milliseconds;
  }
}

TEST(PlatformInteractions, NameTheRecordAndJudgeOnlyTheUnknowns) {
  const UnknownClass unknowns = UnknownSupernovae(Code("RFE8CV"));
  const PlatformInteraction known = InteractionOf({IndexOf("SN 1995K"), 306, 372, 48}, &unknowns);
  EXPECT_EQ(known, (PlatformInteraction{"SN1995K", "0.48", ""}));
  EXPECT_EQ(InteractionOf({IndexOf("SN 1997ek"), 306, 372, 105}, nullptr).Response, "1.05");

  const std::int32_t right = unknowns[2].StretchHundredths;
  const struct {
    std::int32_t Stretch;
    std::string_view Result;
  } cases[] = {
      {right, "correct"},
      {right - PlatformToleranceHundredths, "correct"},
      {right + PlatformToleranceHundredths, "correct"},
      {right - PlatformToleranceHundredths - 1, "wrong"},
      {right + PlatformToleranceHundredths + 1, "wrong"},
  };
  for (const auto& c : cases) {
    const PlatformInteraction unknown =
        InteractionOf({UnknownIndexBase + 2, 306, 372, c.Stretch}, &unknowns);
    EXPECT_EQ(unknown.Id, "unknown-C");
    EXPECT_EQ(unknown.Result, c.Result) << c.Stretch;
  }
}

TEST(PlatformScore, IsTheShareOfTheFiveUnknownsWithinTheTolerance) {
  const UnknownClass unknowns = UnknownSupernovae(Code("RFE8CV"));
  LabRecords records;
  records.Record(0, 306, 372, 48);
  EXPECT_EQ(PlatformScore(records, nullptr), std::nullopt);
  EXPECT_EQ(PlatformScore(records, &unknowns), 0);
  records.Record(UnknownIndexBase, 306, 372, unknowns[0].StretchHundredths);
  records.Record(UnknownIndexBase + 1, 306, 372, unknowns[1].StretchHundredths + 4);
  records.Record(UnknownIndexBase + 3, 306, 372, unknowns[3].StretchHundredths + 20);
  EXPECT_EQ(PlatformScore(records, &unknowns), 40);
}

// A view that keeps every report and what the status line and the evaluation showed.
class PlatformWatcher final : public QuietFormView {
 public:
  void ReportToPlatform(const PlatformReport& report) override { reports.push_back(report); }
  void ShowStatus(const std::string& text) override { status = text; }
  void ShowLab(const LabView& lab) override {
    if (!lab.Status.empty()) {
      status = lab.Status;
    }
    rows = lab.Content.Rows.size();
  }
  void EnableControl(FormControl control, bool enabled) override {
    if (control == FormControl::Button9) {
      saveEnabled = enabled;
    }
  }
  void AskToSave(Language /*language*/) override { ++asked; }
  void Close() override { closed = true; }
  void ShowClassCode(const ClassCodeView& code) override { shownCode = code; }

  std::vector<PlatformReport> reports;
  std::string status;
  std::size_t rows = 0;
  bool saveEnabled = false;
  int asked = 0;
  bool closed = false;
  ClassCodeView shownCode;
};

class InAPlatform : public ::testing::Test {
 protected:
  explicit InAPlatform(LessonSettings lesson = {})
      : core(view, Bitmap(PlotWidth, PlotHeight), ",", lesson) {
    core.FormCreate();
    core.ShowEvaluation();
  }

  void RecordAt(std::int32_t choice, std::int32_t stretch) {
    ASSERT_TRUE(core.Choose(choice));
    core.SetPositions({306, 372, stretch});
    core.Record();
  }
  void RecordTheFive() {
    for (std::int32_t index = 0; index < LabEntryCount; ++index) {
      RecordAt(index, 50);
    }
  }

  PlatformWatcher view;
  FormCore core;
};

class InAPlatformWithCode : public InAPlatform {
 protected:
  InAPlatformWithCode() : InAPlatform(LessonSettings{false, Code("RFE8CV")}) {}
};

TEST_F(InAPlatform, WithoutOneNothingIsReportedAndEndAsksAsBefore) {
  RecordAt(0, 48);
  core.OpenPage(FormPage::Evaluation);
  EXPECT_TRUE(view.reports.empty());
  EXPECT_FALSE(core.MayClose());
  core.End();
  EXPECT_EQ(view.asked, 1);
  EXPECT_FALSE(view.closed);
}

TEST_F(InAPlatform, TellsTheStateAtTheStartAfterEachRecordAndAtTheEvaluation) {
  core.ConnectPlatform(false, "");
  ASSERT_EQ(view.reports.size(), 1U);
  EXPECT_EQ(view.reports[0], (PlatformReport{false, std::nullopt, "LK1;;;", std::nullopt}));

  RecordAt(IndexOf("SN 1995K"), 48);
  ASSERT_EQ(view.reports.size(), 2U);
  EXPECT_EQ(view.reports[1].Interaction, (PlatformInteraction{"SN1995K", "0.48", ""}));
  EXPECT_EQ(view.reports[1].SuspendData,
            "LK1;;;" + std::to_string(IndexOf("SN 1995K")) + ".306.372.48");
  EXPECT_FALSE(view.reports[1].Completed);

  // Recorded again: a new entry of the journal.
  core.SetPosition(ScrollBarId::Stretch, 50);
  core.Record();
  ASSERT_EQ(view.reports.size(), 3U);
  EXPECT_EQ(view.reports[2].Interaction->Response, "0.50");

  core.OpenPage(FormPage::Evaluation);
  ASSERT_EQ(view.reports.size(), 4U);
  EXPECT_EQ(view.reports[3].Interaction, std::nullopt);
  EXPECT_EQ(view.reports[3].SuspendData.substr(0, 7), "LK1;;E;");
  core.LeavePage();
  core.OpenPage(FormPage::Evaluation);
  EXPECT_EQ(view.reports.size(), 4U) << "only the first opening is news";
}

TEST_F(InAPlatform, IsCompletedWithTheFiveRecordedAndTheEvaluationOpened) {
  core.ConnectPlatform(false, "");
  core.OpenPage(FormPage::Evaluation);
  core.LeavePage();
  for (std::int32_t index = 0; index < LabEntryCount; ++index) {
    EXPECT_FALSE(view.reports.back().Completed) << index;
    RecordAt(index, 50);
  }
  EXPECT_TRUE(view.reports.back().Completed);
  EXPECT_EQ(view.reports.back().Score, std::nullopt);
}

TEST_F(InAPlatformWithCode, NeedsTheUnknownsTooAndScoresThem) {
  core.ConnectPlatform(false, "");
  EXPECT_EQ(view.reports.back().Score, 0);
  const UnknownClass& unknowns = *core.Unknowns();
  RecordTheFive();
  core.OpenPage(FormPage::Evaluation);
  core.LeavePage();
  for (std::int32_t letter = 0; letter < UnknownIndexCount; ++letter) {
    EXPECT_FALSE(view.reports.back().Completed) << letter;
    // Three right, two off by ten.
    const std::int32_t off = letter < 3 ? 0 : 10;
    RecordAt(UnknownChoiceBase + letter,
             unknowns[static_cast<std::size_t>(letter)].StretchHundredths + off);
    EXPECT_EQ(view.reports.back().Interaction->Result, off == 0 ? "correct" : "wrong");
  }
  EXPECT_TRUE(view.reports.back().Completed);
  EXPECT_EQ(view.reports.back().Score, 60);
}

TEST_F(InAPlatform, ATypedClassCodeIsReportedWithItsScore) {
  core.ConnectPlatform(false, "");
  ASSERT_EQ(core.EnterClassCode("rfe8-cv").Outcome, ClassCodeOutcome::Set);
  EXPECT_EQ(view.reports.back().Score, 0);
  EXPECT_EQ(view.reports.back().SuspendData, "LK1;RFE8CV;;");
}

TEST_F(InAPlatform, WhileThePlatformHoldsTheRecordsEndAsksNothing) {
  core.ConnectPlatform(false, "");
  RecordAt(0, 48);
  EXPECT_TRUE(core.MayClose());
  core.End();
  EXPECT_EQ(view.asked, 0);
  EXPECT_TRUE(view.closed);
}

TEST_F(InAPlatform, AFailedCallIsToldOnceAndEndAsksAgain) {
  core.ConnectPlatform(false, "");
  RecordAt(0, 48);
  core.PlatformFailed();
  EXPECT_EQ(view.status, "Nicht an die Lernplattform gesendet");
  view.status.clear();
  core.PlatformFailed();
  EXPECT_EQ(view.status, "");
  // The records stay, and the edition goes on reporting.
  RecordAt(1, 50);
  EXPECT_EQ(core.LabState().Records().Count(), 2U);
  EXPECT_EQ(view.reports.back().Interaction->Id, InteractionOf({1, 306, 372, 50}, nullptr).Id);
  EXPECT_FALSE(core.MayClose());
  core.End();
  EXPECT_EQ(view.asked, 1);
  EXPECT_FALSE(view.closed);
}

TEST_F(InAPlatform, AFailureBeforeTheConnectionCountsForNothing) {
  core.PlatformFailed();
  EXPECT_EQ(view.status, "");
  core.ConnectPlatform(false, "");
  EXPECT_TRUE(core.PlatformHoldsRecords());
}

TEST_F(InAPlatformWithCode, ALessonResumedBringsBackItsRecords) {
  const std::string kept = "LK1;RFE8CV;E;0.306.372.48,2.300.370.50,7.301.371.77";
  core.ConnectPlatform(true, kept);
  EXPECT_EQ(core.LabState().Records().Count(), 2U);
  EXPECT_EQ(core.LabState().Records().UnknownCount(), 1U);
  EXPECT_EQ(core.LabState().Records().Find(7), (LabEstimate{7, 301, 371, 77}));
  EXPECT_TRUE(core.EvaluationOpened());
  EXPECT_EQ(view.status, "Fortgesetzt mit 3 Werten");
  EXPECT_EQ(view.rows, 3U);
  EXPECT_TRUE(view.saveEnabled);
  EXPECT_TRUE(core.ClassCodeFixed());
  // Told once, as it came back.
  ASSERT_EQ(view.reports.size(), 1U);
  EXPECT_EQ(view.reports[0].SuspendData, kept);
}

TEST_F(InAPlatform, AResumedTypedClassCodeComesBackWithItsUnknowns) {
  core.ConnectPlatform(true, "LK1;RFE8CV;;5.306.372.60");
  EXPECT_EQ(core.ClassCodeShown(), (ClassCodeView{"RFE8CV", true}));
  EXPECT_EQ(view.shownCode, (ClassCodeView{"RFE8CV", true}));
  EXPECT_EQ(view.status, "Fortgesetzt mit 1 Wert");
  EXPECT_EQ(view.reports.back().Score, core.Unknowns()->at(0).StretchHundredths >= 55 &&
                                               core.Unknowns()->at(0).StretchHundredths <= 65
                                           ? 20
                                           : 0);
}

TEST_F(InAPlatform, WhatIsKeptComesBackOnlyWhenThePlatformResumes) {
  core.ConnectPlatform(false, "LK1;;;0.306.372.48");
  EXPECT_TRUE(core.LabState().Records().Empty());
  EXPECT_EQ(view.status, "");
  EXPECT_EQ(view.reports.back().SuspendData, "LK1;;;");
}

TEST_F(InAPlatform, WhatCannotBeReadIsIgnoredWithAMessage) {
  RecordAt(0, 48);
  core.ConnectPlatform(true, "LK1;;;0.306.372.48,99.1.1.1");
  EXPECT_EQ(view.status, "Stand der Lernplattform unlesbar");
  EXPECT_EQ(core.LabState().Records().Count(), 1U);
  EXPECT_EQ(core.LabState().Records().Find(0), (LabEstimate{0, 306, 372, 48}));
  EXPECT_TRUE(core.PlatformHoldsRecords());
  ASSERT_EQ(view.reports.size(), 1U);
}

TEST_F(InAPlatformWithCode, UnknownsOfAnotherClassDoNotComeBack) {
  core.ConnectPlatform(true, "LK1;K7QM2X;;5.306.372.60");
  EXPECT_EQ(view.status, "Stand der Lernplattform unlesbar");
  EXPECT_TRUE(core.LabState().Records().Empty());
  EXPECT_EQ(CodeText(*core.ClassCodeNow()), "RFE8CV");
}

TEST_F(InAPlatform, ConnectsOnce) {
  core.ConnectPlatform(false, "");
  core.ConnectPlatform(true, "LK1;;;0.306.372.48");
  EXPECT_TRUE(core.LabState().Records().Empty());
  EXPECT_EQ(view.reports.size(), 1U);
}

TEST(PlatformTexts, AreTranslated) {
  EXPECT_EQ(ResumedText(1, Language::English), "Resumed with 1 value");
  EXPECT_EQ(ResumedText(4, Language::English), "Resumed with 4 values");
  EXPECT_EQ(ResumeUnreadableText(Language::English), "Learning platform's state unreadable");
  EXPECT_EQ(PlatformFailedText(Language::English), "Not sent to the learning platform");
}

}  // namespace
}  // namespace lk
