// The lesson in a learning platform: what the platform is told (status, score, the journal of
// records), what it keeps between sessions and gives back, and how the window behaves while the
// platform holds the records and after a call to it failed.
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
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
#include "tests/support/form_core_seam.h"
#include "tests/support/quiet_form_view.h"

namespace lk {
namespace {

TEST(SuspendData, WhatIsWrittenReadsBackTheSame) {
  // The values -50 and 150 are the last ones accepted, as the texts refused below show with -51
  // and 151. The third lesson sets all parts at once: a class code, the opened evaluation and a
  // record of an unknown, which could not be read back without the code.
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
  // Four fields are parted by semicolons: the format's mark, the class code, E for an opened
  // evaluation, and the records as index.x.y.stretch with commas between. UnknownIndexBase + 4 is
  // written as 9. The platform keeps this text between sessions, so a changed layout would make
  // lessons already stored unreadable.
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
    // One bad record voids the whole text, so a lesson is not restored in part. A plus sign, a
    // space and a number beyond 32 bits are refused as well, which a lenient number parser would
    // let through or overflow on. This holds reading to the form that WriteSuspendData produces.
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
    // Hundredths are cut off, not rounded: 1239 ms gives 01.23. 3723450 ms is 1 h, 2 min and 3.45
    // s. The hours have four digits, so 10000 hours stop at the largest value that fits, and a
    // negative time counts as zero.
    EXPECT_EQ(SessionTimeText(c.Milliseconds), c.Text) << c.Milliseconds;
  }
}

TEST(PlatformInteractions, NameTheRecordAndJudgeItWithinTheTolerance) {
  const UnknownClass unknowns = UnknownSupernovae(Code("RFE8CV"));
  const PlatformInteraction known = InteractionOf({IndexOf("SN 1995K"), 306, 372, 48}, &unknowns);
  EXPECT_EQ(known, (PlatformInteraction{"SN1995K", "0.48", "correct"}));
  EXPECT_EQ(InteractionOf({IndexOf("SN 1997ek"), 306, 372, 105}, nullptr).Response, "1.05");

  // An unknown against w - 1 of its class, one of the five against z from its spectra (SN 2003eq:
  // 0.84); the same tolerance.
  const std::int32_t right = unknowns[2].StretchHundredths;
  const std::int32_t spectra = 84;
  // The border itself still counts as correct, and one hundredth more is wrong. SN 1995K shows
  // that its 0.478 is not rounded to hundredths first: against 0.48 the value 0.53 would be
  // exactly 0.05 off and pass.
  const struct {
    std::int32_t Index;
    std::int32_t Stretch;
    std::string_view Result;
  } cases[] = {
      {UnknownIndexBase + 2, right, "correct"},
      {UnknownIndexBase + 2, right - PlatformToleranceHundredths, "correct"},
      {UnknownIndexBase + 2, right + PlatformToleranceHundredths, "correct"},
      {UnknownIndexBase + 2, right - PlatformToleranceHundredths - 1, "wrong"},
      {UnknownIndexBase + 2, right + PlatformToleranceHundredths + 1, "wrong"},
      {IndexOf("SN 2003eq"), spectra, "correct"},
      {IndexOf("SN 2003eq"), spectra - PlatformToleranceHundredths, "correct"},
      {IndexOf("SN 2003eq"), spectra + PlatformToleranceHundredths, "correct"},
      {IndexOf("SN 2003eq"), spectra - PlatformToleranceHundredths - 1, "wrong"},
      {IndexOf("SN 2003eq"), spectra + PlatformToleranceHundredths + 1, "wrong"},
      // 0.478: 0.43 lies 0.048 below, 0.53 0.052 above.
      {IndexOf("SN 1995K"), 43, "correct"},
      {IndexOf("SN 1995K"), 53, "wrong"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(InteractionOf({c.Index, 306, 372, c.Stretch}, &unknowns).Result, c.Result)
        << c.Index << " " << c.Stretch;
    // The catalogue entries are judged by their spectra with or without a class. An unknown has
    // nothing to be compared with when the class is missing, so it is left out here.
    if (!IsUnknownIndex(c.Index)) {
      EXPECT_EQ(InteractionOf({c.Index, 306, 372, c.Stretch}, nullptr).Result, c.Result);
    }
  }
  EXPECT_EQ(InteractionOf({UnknownIndexBase + 2, 306, 372, 50}, &unknowns).Id, "unknown-C");
}

TEST(PlatformScore, IsTheShareOfTheFiveUnknownsWithinTheTolerance) {
  const UnknownClass unknowns = UnknownSupernovae(Code("RFE8CV"));
  LabRecords records;
  records.Record(IndexOf("SN 1995K"), 306, 372, 48);
  EXPECT_EQ(PlatformScore(records, &unknowns), 0) << "the five do not count with a class code";
  records.Record(UnknownIndexBase, 306, 372, unknowns[0].StretchHundredths);
  records.Record(UnknownIndexBase + 1, 306, 372, unknowns[1].StretchHundredths + 4);
  records.Record(UnknownIndexBase + 3, 306, 372, unknowns[3].StretchHundredths + 20);
  // Two of the five unknowns are right, off by 0 and 4 hundredths, and the one 20 off is wrong.
  // The two without a record count as not right, because the share is taken of all five: 2 / 5
  // gives 40.
  EXPECT_EQ(PlatformScore(records, &unknowns), 40);
}

TEST(PlatformScore, WithoutAClassCodeIsTheShareOfTheFiveWithinTheToleranceOfTheSpectra) {
  // z from spectra: SN 1995K 0.478, SN 1997ck 0.97, SN 2002fw 1.30, SN 2002kd 0.735, SN 2003eq
  // 0.84.
  const struct {
    std::string_view Designation;
    std::int32_t Stretch;
    std::int32_t Score;  // after this one
  } records[] = {
      {"SN 1995K", 50, 20},    // +0.022
      {"SN 1997ck", 92, 40},   // -0.050
      {"SN 2002fw", 124, 40},  // -0.060
      {"SN 2002kd", 79, 40},   // +0.055
      {"SN 2003eq", 84, 60},   // 0
      {"SN 1995K", 20, 40},    // again, now off by 0.278
  };
  LabRecords lab;
  EXPECT_EQ(PlatformScore(lab, nullptr), 0);
  // The score is taken from the current records, so it can fall: the last line replaces the good
  // 0.50 of SN 1995K by 0.20 and brings 60 down to 40. The distance 0.050 of SN 1997ck still
  // counts, the 0.055 of SN 2002kd does not.
  for (const auto& r : records) {
    lab.Record(IndexOf(r.Designation), 306, 372, r.Stretch);
    EXPECT_EQ(PlatformScore(lab, nullptr), r.Score) << r.Designation << " " << r.Stretch;
  }
}

// A view that keeps every report and what the status line and the evaluation showed, and that
// carries each report to a platform and its answer back, as the page does: the platform keeps
// the interactions by their places and the suspend data, and answers with its count and the
// suspend data it holds. While it is `out` it takes everything and keeps nothing, as a platform
// whose request failed although its commit said "true".
class PlatformWatcher final : public QuietFormView {
 public:
  // The core calls this from within its own work, and the answer goes back before this returns, so
  // PlatformAnswered runs in the middle of reporting. While the pointer to the core is null, the
  // report is kept and nothing answers it.
  void ReportToPlatform(const PlatformReport& report) override {
    reports.push_back(report);
    if (core == nullptr) {
      return;
    }
    if (!out) {
      // Keyed by place, a record sent again overwrites its earlier form, and the count stays that
      // of distinct places.
      for (const PlatformInteraction& interaction : report.Interactions) {
        held[interaction.Place] = interaction;
      }
      heldSuspendData = report.SuspendData;
    }
    // The first value claims success even while nothing is being kept. The loss shows in the other
    // two: the count can stay behind, and the suspend data is that of an older report.
    core->PlatformAnswered({true, static_cast<std::int32_t>(held.size()), heldSuspendData});
  }
  void ShowStatus(const std::string& text) override { status = text; }
  void ShowLab(const LabView& lab) override {
    if (!lab.Status.empty()) {
      status = lab.Status;
    }
    rows = lab.Content.Rows.size();
  }
  void EnableControl(FormControl control, bool enabled) override {
    if (control == FormControl::Save) {
      saveEnabled = enabled;
    }
  }
  void AskToSave(Language /*language*/) override { ++asked; }
  void Close() override { closed = true; }
  void ShowClassCode(const ClassCodeView& code) override { shownCode = code; }

  // The places of the interactions of a report.
  static std::vector<std::int32_t> Places(const PlatformReport& report) {
    std::vector<std::int32_t> places;
    for (const PlatformInteraction& interaction : report.Interactions) {
      places.push_back(interaction.Place);
    }
    return places;
  }

  // The platform holds so many interactions from an earlier session.
  void HoldEarlier(std::int32_t count) {
    // Fills the places 0 to count - 1, so that the count answered later agrees with the one a test
    // passes to ConnectPlatform. The suspend data stays empty until the first report arrives.
    for (std::int32_t place = 0; place < count; ++place) {
      held[place] = {"earlier", "0.00", "wrong", place};
    }
  }

  // Not owned. It is set after FormCreate, and a test can set it back to null to give the answers
  // itself.
  FormCore* core = nullptr;
  bool out = false;
  std::map<std::int32_t, PlatformInteraction> held;
  std::string heldSuspendData;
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
    Seam(core).ShowEvaluation();
    view.core = &core;
  }

  // Records an estimate with x and y fixed at 306 and 372, so RecordAt(0, 48) appears in the
  // suspend data as 0.306.372.48. A failed ASSERT_TRUE leaves this helper alone, not the test that
  // called it.
  void RecordAt(std::int32_t choice, std::int32_t stretch) {
    ASSERT_TRUE(core.Choose(choice));
    Seam(core).SetPositions({306, 372, stretch});
    core.Record();
  }
  void RecordTheFive() {
    for (std::int32_t index = 0; index < LabEntryCount; ++index) {
      RecordAt(index, 50);
    }
  }

  // The view must be declared before the core, since members are built in this order and the core
  // is constructed with the view. On destruction the core goes first.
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
  // With no platform to hold it, the record would be lost on closing, so End asks and the window
  // stays open until there is an answer.
  EXPECT_FALSE(core.MayClose());
  core.End();
  EXPECT_EQ(view.asked, 1);
  EXPECT_FALSE(view.closed);
}

TEST_F(InAPlatform, TellsTheStateAtTheStartAfterEachRecordAndAtTheEvaluation) {
  core.ConnectPlatform(false, "", 0);
  ASSERT_EQ(view.reports.size(), 1U);
  EXPECT_EQ(view.reports[0], (PlatformReport{false, 0, "LK1;;;", {}}));

  RecordAt(IndexOf("SN 1995K"), 48);
  ASSERT_EQ(view.reports.size(), 2U);
  EXPECT_EQ(view.reports[1].Interactions,
            (std::vector<PlatformInteraction>{{"SN1995K", "0.48", "correct", 0}}));
  EXPECT_EQ(view.reports[1].SuspendData,
            "LK1;;;" + std::to_string(IndexOf("SN 1995K")) + ".306.372.48");
  EXPECT_EQ(view.reports[1].Score, 20);
  EXPECT_FALSE(view.reports[1].Completed);

  core.OpenPage(FormPage::Evaluation);
  ASSERT_EQ(view.reports.size(), 3U);
  EXPECT_TRUE(view.reports[2].Interactions.empty()) << "the platform holds the record";
  EXPECT_EQ(view.reports[2].SuspendData.substr(0, 7), "LK1;;E;");
  core.LeavePage();
  core.OpenPage(FormPage::Evaluation);
  EXPECT_EQ(view.reports.size(), 3U) << "only the first opening is news";
}

TEST_F(InAPlatform, EachRecordKeepsItsPlaceAndARecordMadeAgainReplacesItsOwn) {
  core.ConnectPlatform(false, "", 0);
  const std::int32_t first = IndexOf("SN 2002fw");
  const std::int32_t second = IndexOf("SN 1995K");
  RecordAt(first, 130);
  RecordAt(second, 48);
  RecordAt(first, 120);
  RecordAt(IndexOf("SN 2003eq"), 84);
  std::vector<std::vector<std::int32_t>> places;
  for (std::size_t i = 1; i < view.reports.size(); ++i) {
    places.push_back(PlatformWatcher::Places(view.reports[i]));
  }
  // The first report comes from connecting and is skipped. SN 2002fw goes out twice with place 0,
  // because the place belongs to the entry and not to the report; a new number for the second
  // estimate would leave the replaced value in the journal.
  EXPECT_EQ(places, (std::vector<std::vector<std::int32_t>>{{0}, {1}, {0}, {2}}));
  EXPECT_EQ(view.reports[3].Interactions[0].Response, "1.20");
  EXPECT_EQ(view.held.size(), 3U);
  EXPECT_EQ(view.held[0].Id, "SN2002fw");
  // The suspend data lists the records by their places, so that they come back to them.
  EXPECT_EQ(view.reports.back().SuspendData,
            "LK1;;;" + std::to_string(first) + ".306.372.120," + std::to_string(second) +
                ".306.372.48," + std::to_string(IndexOf("SN 2003eq")) + ".306.372.84");
}

TEST_F(InAPlatform, RecordsResumedKeepTheirPlacesAndThoseThePlatformDoesNotCountAreSentAgain) {
  // The order of this text gives the places: entry 3 has place 0, entry 0 has place 1 and entry 2
  // has place 2. Sorting it by index would move records to other places of the platform's journal.
  const std::string kept = "LK1;;;3.306.372.48,0.300.370.50,2.301.371.77";
  const struct {
    std::optional<std::int32_t> Count;
    std::vector<std::int32_t> Sent;
  } cases[] = {
      {3, {}},
      {4, {}},  // more than the records: what this program wrote earlier
      // Behind: a count cannot say which interaction is missing, so all go again.
      {2, {0, 1, 2}},
      {0, {0, 1, 2}},
      {std::nullopt, {0, 1, 2}},
  };
  for (const auto& c : cases) {
    PlatformWatcher watcher;
    FormCore resumed(watcher, Bitmap(PlotWidth, PlotHeight), ",", {});
    resumed.FormCreate();
    watcher.core = &resumed;
    const std::string label = c.Count ? std::to_string(*c.Count) : "none";
    watcher.HoldEarlier(c.Count.value_or(0));
    resumed.ConnectPlatform(true, kept, c.Count);
    ASSERT_EQ(watcher.reports.size(), 1U) << label;
    EXPECT_EQ(PlatformWatcher::Places(watcher.reports[0]), c.Sent) << label;
    EXPECT_EQ(watcher.reports[0].SuspendData, kept) << label;
    if (!c.Sent.empty()) {
      EXPECT_EQ(watcher.reports[0].Interactions[0].Id, "SN2002kd") << label;
      EXPECT_EQ(watcher.reports[0].Interactions[2].Response, "0.77") << label;
    }
    // The next record takes the next place; one made again keeps its own.
    ASSERT_TRUE(resumed.Choose(1));
    Seam(resumed).SetPositions({306, 372, 90});
    resumed.Record();
    ASSERT_TRUE(resumed.Choose(0));
    resumed.Record();
    // Entry 1 is new and takes place 3 after the three resumed; entry 0 was resumed at place 1 and
    // stays there. When the platform already counts 4, place 3 is written over, and the count of 4
    // still covers the four records.
    EXPECT_EQ(PlatformWatcher::Places(watcher.reports[1]), std::vector<std::int32_t>{3}) << label;
    EXPECT_EQ(PlatformWatcher::Places(watcher.reports[2]), std::vector<std::int32_t>{1}) << label;
    EXPECT_TRUE(resumed.MayClose()) << label;
  }
}

TEST_F(InAPlatform, RecordsMadeBeforeTheConnectionTakeThePlacesAfterThoseResumed) {
  RecordAt(IndexOf("SN 2003eq"), 84);
  view.HoldEarlier(1);
  core.ConnectPlatform(true, "LK1;;;0.306.372.48", 1);
  ASSERT_EQ(view.reports.size(), 1U);
  // The resumed record holds place 0, although the other one was made first in this window. Had
  // the new one taken place 0, it would have overwritten what the platform holds there.
  EXPECT_EQ(PlatformWatcher::Places(view.reports[0]), std::vector<std::int32_t>{1});
  EXPECT_EQ(view.reports[0].Interactions[0].Id, "SN2003eq");
  EXPECT_TRUE(Seam(core).PlatformHoldsRecords());
}

TEST_F(InAPlatform, IsCompletedWithTheFiveRecordedAndTheEvaluationOpened) {
  core.ConnectPlatform(false, "");
  core.OpenPage(FormPage::Evaluation);
  core.LeavePage();
  for (std::int32_t index = 0; index < LabEntryCount; ++index) {
    // Completion needs both conditions. Here the evaluation is opened first, so the fifth record
    // is what completes the lesson; the state is checked before each record is added.
    EXPECT_FALSE(view.reports.back().Completed) << index;
    RecordAt(index, 50);
  }
  EXPECT_TRUE(view.reports.back().Completed);
  // 0.50: within the tolerance of SN 1995K's 0.478 alone.
  EXPECT_EQ(view.reports.back().Score, 20);
}

TEST_F(InAPlatformWithCode, NeedsTheUnknownsTooAndScoresThem) {
  core.ConnectPlatform(false, "");
  EXPECT_EQ(view.reports.back().Score, 0);
  const UnknownClass& unknowns = *Seam(core).Unknowns();
  RecordTheFive();
  core.OpenPage(FormPage::Evaluation);
  core.LeavePage();
  for (std::int32_t letter = 0; letter < UnknownIndexCount; ++letter) {
    EXPECT_FALSE(view.reports.back().Completed) << letter;
    // Three right, two off by ten.
    const std::int32_t off = letter < 3 ? 0 : 10;
    RecordAt(UnknownChoiceBase + letter,
             unknowns[static_cast<std::size_t>(letter)].StretchHundredths + off);
    ASSERT_EQ(view.reports.back().Interactions.size(), 1U) << letter;
    EXPECT_EQ(view.reports.back().Interactions[0].Result, off == 0 ? "correct" : "wrong");
  }
  EXPECT_TRUE(view.reports.back().Completed);
  // An error of 10 hundredths lies outside the tolerance, so unknowns 0 to 2 are right and 3 and 4
  // wrong, which gives 3 / 5 = 60. The catalogue entries recorded before are needed for completion
  // but add nothing to the score.
  EXPECT_EQ(view.reports.back().Score, 60);
}

TEST_F(InAPlatform, ATypedClassCodeIsReportedWithItsScore) {
  core.ConnectPlatform(false, "");
  ASSERT_EQ(core.EnterClassCode("rfe8-cv").Outcome, ClassCodeOutcome::Set);
  // Entering the code sends a report by itself. The score is 0 as no unknown has been recorded,
  // and the code is kept in its written form, RFE8CV, not as typed with small letters and a
  // hyphen.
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

TEST_F(InAPlatform, APlatformThatLosesTheDataIsToldOnceAndTriedAgainUntilItHoldsThem) {
  core.ConnectPlatform(false, "", 0);
  RecordAt(0, 48);
  view.out = true;
  // The answer still counts one interaction for two records and has the suspend data of the first,
  // so the core sees that the new record was not kept.
  RecordAt(1, 50);
  EXPECT_EQ(view.status, "Nicht an die Lernplattform gesendet");
  RecordAt(2, 60);
  EXPECT_NE(view.status, "Nicht an die Lernplattform gesendet") << "told once";
  // Each report while the platform is out sends every record again, each at its place.
  EXPECT_EQ(PlatformWatcher::Places(view.reports.back()), (std::vector<std::int32_t>{0, 1, 2}));
  EXPECT_FALSE(core.MayClose());
  core.End();
  EXPECT_EQ(view.asked, 1);
  EXPECT_FALSE(view.closed);
  core.AnswerSaveQuestion(SaveAnswer::Cancel);

  // Back again: the next report brings everything there, and nothing is asked any more.
  view.out = false;
  RecordAt(3, 70);
  EXPECT_EQ(PlatformWatcher::Places(view.reports.back()), (std::vector<std::int32_t>{0, 1, 2, 3}));
  EXPECT_EQ(view.held.size(), 4U);
  EXPECT_EQ(view.held[1].Response, "0.50");
  EXPECT_TRUE(core.MayClose());
  // A later loss is told again.
  view.out = true;
  RecordAt(4, 80);
  EXPECT_EQ(view.status, "Nicht an die Lernplattform gesendet");
  EXPECT_FALSE(core.MayClose());
}

TEST_F(InAPlatform, WhatTheReadBackDoesNotShowCountsAsNotSent) {
  core.ConnectPlatform(false, "", 0);
  view.core = nullptr;  // the answers come from the table
  RecordAt(0, 48);
  RecordAt(1, 50);
  const std::string written = view.reports.back().SuspendData;
  const struct {
    std::string_view Name;
    PlatformReadBack Answer;
    bool Held;
  } cases[] = {
      {"as written", {true, 2, written}, true},
      {"more interactions than records", {true, 3, written}, true},
      {"a call failed", {false, 2, written}, false},
      {"the count behind", {true, 1, written}, false},
      {"no count", {true, std::nullopt, written}, false},
      {"other suspend data", {true, 2, "LK1;;;"}, false},
      {"no suspend data", {true, 2, std::nullopt}, false},
  };
  for (const auto& c : cases) {
    // A good answer comes before each case, because a loss is told once and a case after a bad one
    // would stay silent.
    core.PlatformAnswered({true, 2, written});
    ASSERT_TRUE(Seam(core).PlatformHoldsRecords()) << c.Name;
    view.status.clear();
    core.PlatformAnswered(c.Answer);
    EXPECT_EQ(Seam(core).PlatformHoldsRecords(), c.Held) << c.Name;
    EXPECT_EQ(view.status, c.Held ? "" : "Nicht an die Lernplattform gesendet") << c.Name;
    // The count and the text do not say which interaction is missing, so after a bad answer both
    // records go again. More interactions than records are accepted, since the platform may hold
    // older ones.
    EXPECT_EQ(Seam(core).PlatformState().Interactions.size(), c.Held ? 0U : 2U) << c.Name;
  }
}

TEST_F(InAPlatform, AFailedCallIsToldOnceAndEndAsksAgain) {
  core.ConnectPlatform(false, "", 0);
  RecordAt(0, 48);
  core.PlatformFailed();
  EXPECT_EQ(view.status, "Nicht an die Lernplattform gesendet");
  view.status.clear();
  core.PlatformFailed();
  EXPECT_EQ(view.status, "");
  EXPECT_EQ(Seam(core).LabState().Records().Count(), 1U);
  EXPECT_FALSE(core.MayClose());
  core.End();
  EXPECT_EQ(view.asked, 1);
  EXPECT_FALSE(view.closed);
}

TEST_F(InAPlatform, LeavingSendsWhatThePlatformDoesNotHoldOnceMore) {
  core.ConnectPlatform(false, "", 0);
  RecordAt(0, 48);
  const std::size_t reports = view.reports.size();
  EXPECT_TRUE(core.PlatformLeaving());
  EXPECT_EQ(view.reports.size(), reports) << "the platform holds everything";
  view.out = true;
  RecordAt(1, 50);
  view.out = false;
  EXPECT_TRUE(core.PlatformLeaving());
  // One report is the lost one of RecordAt(1, 50); the other is sent on leaving and carries both
  // records, after which the platform holds everything.
  ASSERT_EQ(view.reports.size(), reports + 2);
  EXPECT_EQ(PlatformWatcher::Places(view.reports.back()), (std::vector<std::int32_t>{0, 1}));
  EXPECT_TRUE(core.MayClose());
}

TEST_F(InAPlatform, APreviewOrAReviewIsToldNothingAndKeepsTheRecordsAsWithoutAPlatform) {
  for (const std::string_view mode : {"browse", "review"}) {
    PlatformWatcher watcher;
    FormCore previewed(watcher, Bitmap(PlotWidth, PlotHeight), ",",
                       LessonSettings{false, Code("RFE8CV")});
    previewed.FormCreate();
    Seam(previewed).ShowEvaluation();
    watcher.core = &previewed;
    // The mode decides whether results are reported; what was kept is resumed in these modes too.
    // The unknown recorded next therefore exists in this window alone, and End must ask before
    // closing.
    previewed.ConnectPlatform(true, "LK1;RFE8CV;;0.306.372.48", 1, mode);
    EXPECT_EQ(Seam(previewed).LabState().Records().Count(), 1U) << mode << ": it still comes back";
    ASSERT_TRUE(previewed.Choose(UnknownChoiceBase));
    Seam(previewed).SetPositions({306, 372, 50});
    previewed.Record();
    previewed.OpenPage(FormPage::Evaluation);
    previewed.PlatformFailed();
    EXPECT_TRUE(watcher.reports.empty()) << mode;
    EXPECT_NE(watcher.status, "Nicht an die Lernplattform gesendet") << mode;
    EXPECT_FALSE(previewed.PlatformLeaving()) << mode << ": no session written";
    EXPECT_FALSE(previewed.MayClose()) << mode;
    previewed.End();
    EXPECT_EQ(watcher.asked, 1) << mode;
  }
  for (const std::string_view mode : {"normal", ""}) {
    PlatformWatcher watcher;
    FormCore taught(watcher, Bitmap(PlotWidth, PlotHeight), ",", {});
    taught.FormCreate();
    taught.ConnectPlatform(false, "", 0, mode);
    EXPECT_EQ(watcher.reports.size(), 1U) << mode;
    EXPECT_TRUE(taught.PlatformLeaving()) << mode;
  }
}

TEST_F(InAPlatform, AFailureBeforeTheConnectionCountsForNothing) {
  core.PlatformFailed();
  EXPECT_EQ(view.status, "");
  core.ConnectPlatform(false, "");
  EXPECT_TRUE(Seam(core).PlatformHoldsRecords());
}

TEST_F(InAPlatformWithCode, ALessonResumedBringsBackItsRecords) {
  const std::string kept = "LK1;RFE8CV;E;0.306.372.48,2.300.370.50,7.301.371.77";
  view.HoldEarlier(3);
  core.ConnectPlatform(true, kept, 3);
  // The indices 0 and 2 are catalogue entries and 7 is an unknown, and Count leaves the unknowns
  // out. The message and the table take all three together.
  EXPECT_EQ(Seam(core).LabState().Records().Count(), 2U);
  EXPECT_EQ(Seam(core).LabState().Records().UnknownCount(), 1U);
  EXPECT_EQ(Seam(core).LabState().Records().Find(7), (LabEstimate{7, 301, 371, 77}));
  EXPECT_TRUE(Seam(core).EvaluationOpened());
  EXPECT_EQ(view.status, "Fortgesetzt mit 3 Werten");
  EXPECT_EQ(view.rows, 3U);
  EXPECT_TRUE(view.saveEnabled);
  EXPECT_TRUE(Seam(core).ClassCodeFixed());
  // Told once, as it came back.
  ASSERT_EQ(view.reports.size(), 1U);
  EXPECT_EQ(view.reports[0].SuspendData, kept);
  EXPECT_TRUE(core.MayClose());
}

TEST_F(InAPlatform, ALessonResumedWithoutRecordsSaysNothingOfThem) {
  core.ConnectPlatform(true, "LK1;;E;", 0);
  EXPECT_TRUE(Seam(core).EvaluationOpened());
  EXPECT_EQ(view.status, "");
  EXPECT_EQ(view.reports.back().SuspendData, "LK1;;E;");
}

TEST_F(InAPlatform, AResumedTypedClassCodeComesBackWithItsUnknowns) {
  core.ConnectPlatform(true, "LK1;RFE8CV;;5.306.372.60");
  EXPECT_EQ(core.State().ClassCode, (ClassCodeView{"RFE8CV", true}));
  EXPECT_EQ(view.shownCode, (ClassCodeView{"RFE8CV", true}));
  EXPECT_EQ(view.status, "Fortgesetzt mit 1 Wert");
  // The expected score is worked out from the class itself: the resumed 60 is right if the first
  // unknown's value lies between 55 and 65, which makes one right out of five, 20.
  EXPECT_EQ(view.reports.back().Score, Seam(core).Unknowns()->at(0).StretchHundredths >= 55 &&
                                               Seam(core).Unknowns()->at(0).StretchHundredths <= 65
                                           ? 20
                                           : 0);
}

TEST_F(InAPlatform, WhatIsKeptComesBackOnlyWhenThePlatformResumes) {
  // The first argument is false, so the lesson starts empty and the text passed with it is left
  // aside, even though it could be read.
  core.ConnectPlatform(false, "LK1;;;0.306.372.48");
  EXPECT_TRUE(Seam(core).LabState().Records().Empty());
  EXPECT_EQ(view.status, "");
  EXPECT_EQ(view.reports.back().SuspendData, "LK1;;;");
}

TEST_F(InAPlatform, WhatCannotBeReadIsIgnoredWithAMessage) {
  RecordAt(0, 48);
  // The first record in the text is well formed, but index 99 makes the whole text unreadable. The
  // connection still stands: the lab's own record remains and is reported.
  core.ConnectPlatform(true, "LK1;;;0.306.372.48,99.1.1.1");
  EXPECT_EQ(view.status, "Stand der Lernplattform unlesbar");
  EXPECT_EQ(Seam(core).LabState().Records().Count(), 1U);
  EXPECT_EQ(Seam(core).LabState().Records().Find(0), (LabEstimate{0, 306, 372, 48}));
  EXPECT_TRUE(Seam(core).PlatformHoldsRecords());
  ASSERT_EQ(view.reports.size(), 1U);
}

TEST_F(InAPlatformWithCode, UnknownsOfAnotherClassDoNotComeBack) {
  // The lesson's settings fix the code RFE8CV, and the text was written with K7QM2X. The same
  // index means another unknown in another class, so record 5 would be judged against the wrong
  // value; the settings win and the whole text is refused.
  core.ConnectPlatform(true, "LK1;K7QM2X;;5.306.372.60");
  EXPECT_EQ(view.status, "Stand der Lernplattform unlesbar");
  EXPECT_TRUE(Seam(core).LabState().Records().Empty());
  EXPECT_EQ(CodeText(*Seam(core).ClassCodeNow()), "RFE8CV");
}

TEST_F(InAPlatform, ConnectsOnce) {
  core.ConnectPlatform(false, "");
  // The second call changes nothing: its record is not resumed and no further report goes out.
  core.ConnectPlatform(true, "LK1;;;0.306.372.48");
  EXPECT_TRUE(Seam(core).LabState().Records().Empty());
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
