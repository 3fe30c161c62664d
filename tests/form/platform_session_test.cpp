// The platform's session on its own: what each link reports, what an answer or a failure means,
// and which records a report carries.
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "form/lab.h"
#include "form/platform.h"
#include "form/student_class.h"
#include "tests/support/catalogue_index.h"

namespace lk {
namespace {

TEST(PlatformSession, ReportsOnlyWhileConnectedToAPlatformThatKeepsResults) {
  const LabRecords records;
  PlatformSession none;
  PlatformSession keeping;
  PlatformSession browsing;
  // The first argument says whether the platform keeps results. It is true for keeping and false
  // for browsing, which is therefore connected and still reports nothing.
  keeping.Connect(true, {}, 0, records);
  browsing.Connect(false, {}, 0, records);
  EXPECT_FALSE(none.Connected());
  EXPECT_FALSE(none.Reporting());
  EXPECT_TRUE(keeping.Reporting());
  EXPECT_TRUE(browsing.Connected());
  EXPECT_FALSE(browsing.Reporting());
  // Neither a failure nor an answer means anything where nothing is reported.
  EXPECT_FALSE(none.Failed());
  EXPECT_FALSE(browsing.Failed());
  EXPECT_FALSE(browsing.Answered({}, records, StudentClass()));
  EXPECT_FALSE(browsing.Reporting());
}

TEST(PlatformSession, ALostAnswerIsNewsOnceAndAHoldingAnswerEndsIt) {
  LabRecords records;
  const StudentClass student;
  PlatformSession session;
  session.Connect(true, {}, 0, records);
  records.Record(IndexOf("SN 1995K"), 306, 372, 48);
  session.Recorded(IndexOf("SN 1995K"));
  EXPECT_FALSE(session.Holds(records, student));
  // The return value says whether the loss is news, not whether the answer was good. The first bad
  // answer gives true; the next one and the failure after it give false, until an answer with the
  // full count and the same suspend data resets this.
  EXPECT_TRUE(session.Answered({false, std::nullopt, std::nullopt}, records, student));
  EXPECT_FALSE(session.Answered({false, std::nullopt, std::nullopt}, records, student))
      << "told once until it holds everything again";
  EXPECT_FALSE(session.Failed());
  EXPECT_TRUE(session.Reporting()) << "a platform that lost data is still told";
  const PlatformReport again = session.Report(records, student);
  ASSERT_EQ(again.Interactions.size(), 1U);
  // The answer counts as holding with 1 interaction for the 1 record and exactly the suspend data
  // just reported. After it Report has no interactions left to send.
  EXPECT_FALSE(session.Answered({true, 1, again.SuspendData}, records, student));
  EXPECT_TRUE(session.Holds(records, student));
  EXPECT_TRUE(session.Report(records, student).Interactions.empty());
  EXPECT_TRUE(session.Failed()) << "a failure after it held everything is news again";
}

TEST(PlatformSession, RecordsMadeBeforeTheConnectionFollowThoseGivenBack) {
  LabRecords records;
  const LabEstimate given{IndexOf("SN 2002fw"), 301, 370, 77};
  const LabEstimate before{IndexOf("SN 1995K"), 306, 372, 48};
  // This one is recorded first, yet the other takes place 0 because the platform already counts it
  // there. The record made before the connection follows at place 1 and is the one interaction to
  // send.
  records.Record(before);
  records.Record(given);
  PlatformSession session;
  const std::vector<LabEstimate> back{given};
  session.Connect(true, back, 1, records);
  const PlatformReport report = session.Report(records, StudentClass());
  ASSERT_EQ(report.Interactions.size(), 1U);
  EXPECT_EQ(report.Interactions[0].Place, 1);
  EXPECT_EQ(report.Interactions[0].Id, "SN1995K");
  EXPECT_EQ(*ReadSuspendData(report.SuspendData), (SuspendedLesson{{given, before}, {}, false}));
}

TEST(PlatformSession, TheEvaluationOpensOnceAndComesBackOpened) {
  PlatformSession session;
  EXPECT_TRUE(session.OpenEvaluation());
  EXPECT_FALSE(session.OpenEvaluation());
  PlatformSession resumed;
  resumed.ResumeEvaluation(true);
  EXPECT_TRUE(resumed.EvaluationOpened());
  EXPECT_FALSE(resumed.OpenEvaluation());
  // A resume with false leaves an evaluation that is already open as it is; otherwise the next
  // opening would count as new a second time.
  resumed.ResumeEvaluation(false);
  EXPECT_TRUE(resumed.EvaluationOpened());
}

}  // namespace
}  // namespace lk
