// The task line under the plot and the legend's line of the red drawing: which step each state
// of the window asks for, the words of each step in both languages, and that the view hears of
// the strip only when it changes, once an action of the user is done.
#include "form/task_line.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "form/form.h"
#include "model/catalogue.h"
#include "plot/geometry.h"
#include "tests/support/catalogue_index.h"
#include "tests/support/form_core_seam.h"
#include "tests/support/quiet_form_view.h"

namespace lk {
namespace {

// The words of each step, as a class reads them.
struct Words {
  TaskStep Step;
  std::string_view German;
  std::string_view English;
};
const Words StepWords[] = {
    {TaskStep::ChooseSupernova,
     "Rechts eine Supernova wählen. Ihre Lichtkurve erscheint dann rot über der grünen Kurve von "
     "SN 1990N.",
     "Choose a supernova on the right. Its light curve then appears in red over the green curve "
     "of SN 1990N."},
    {TaskStep::MatchCurve,
     "Die rote Kurve mit den drei Reglern oder durch Ziehen genau auf die grüne Kurve legen, dann "
     "„Übernehmen“ klicken.",
     "Lay the red curve exactly on the green one with the three bars or by dragging it, then "
     "click “Record”."},
    {TaskStep::ChooseNext,
     "Übernommen. Rechts die nächste Supernova wählen oder mit „Auswertung“ die Ergebnisse "
     "ansehen.",
     "Recorded. Choose the next supernova on the right, or see the results with “Evaluation”."},
    {TaskStep::ReadEvaluation,
     "Alle fünf übernommen. Die „Auswertung“ zeigt: Liegen die Punkte auf der Geraden b = 1, ist "
     "die Zeit ferner Supernovae um den Faktor 1 + z gedehnt – Zeitdilatation.",
     "All five recorded. The “Evaluation” shows: if the points lie on the line b = 1, time for "
     "distant supernovae is stretched by the factor 1 + z – time dilation."},
};

std::string_view WordsOf(TaskStep step, Language language) {
  for (const Words& words : StepWords) {
    if (words.Step == step) {
      return language == Language::German ? words.German : words.English;
    }
  }
  return {};
}

TEST(TaskText, EachStepHasItsWordsInBothLanguages) {
  for (const Words& words : StepWords) {
    EXPECT_EQ(TaskText(words.Step, Language::German), words.German);
    EXPECT_EQ(TaskText(words.Step, Language::English), words.English);
  }
  EXPECT_EQ(ChosenLegendText("SN 1995K", Language::German), "Rote Kurve: SN 1995K (ausgewählt)");
  EXPECT_EQ(ChosenLegendText("SN 2002kd", Language::English), "Red curve: SN 2002kd (chosen)");
}

// The step of a state: what is chosen, where its curve lies, what is recorded.
TEST(TaskStepOf, FollowsTheChoiceThePositionsAndTheRecords) {
  const std::int32_t sn1995K = IndexOf("SN 1995K");
  const std::int32_t sn1997ck = IndexOf("SN 1997ck");
  const std::int32_t x0 = XScrollRange.Start;
  const std::int32_t y0 = YScrollRange.Start;
  LabRecords none;
  LabRecords one;
  one.Record(sn1995K, x0, y0, 47);
  LabRecords all;
  for (std::int32_t index = 0; index < LabEntryCount; ++index) {
    all.Record(index, x0, y0, 10 * index);
  }
  struct Row {
    const char* What;
    std::int32_t Choice;
    std::int32_t Stretch;
    const LabRecords& Records;
    TaskStep Expected;
  };
  const Row rows[] = {
      {"the start", ReferenceChoice, 0, none, TaskStep::ChooseSupernova},
      {"a supernova chosen", sn1995K, 0, none, TaskStep::MatchCurve},
      {"recorded where it lies", sn1995K, 47, one, TaskStep::ChooseNext},
      {"moved since the record", sn1995K, 48, one, TaskStep::MatchCurve},
      {"another one chosen", sn1997ck, 47, one, TaskStep::MatchCurve},
      {"back to the reference after a record", ReferenceChoice, 0, one, TaskStep::ChooseNext},
      {"all five, the last where it lies", LabEntryCount - 1, 10 * (LabEntryCount - 1), all,
       TaskStep::ReadEvaluation},
      {"all five, the reference", ReferenceChoice, 0, all, TaskStep::ReadEvaluation},
      {"all five, one moved again", 0, 5, all, TaskStep::MatchCurve},
  };
  for (const Row& row : rows) {
    EXPECT_EQ(TaskStepOf(row.Choice, x0, y0, row.Stretch, row.Records), row.Expected) << row.What;
  }
}

// A view that keeps what the strip was told, and nothing else.
class StripView final : public QuietFormView {
 public:
  void ShowTask(const TaskView& task) override { told.push_back(task); }

  std::vector<TaskView> told;
};

// A class's session, action by action: the step after it, in the language of the window, the
// legend's line of the red drawing, and how often the strip changed (only then does the view
// hear of it).
TEST(TaskLine, FollowsASessionInBothLanguages) {
  for (const Language language : {Language::German, Language::English}) {
    SCOPED_TRACE(language == Language::German ? "German" : "English");
    StripView view;
    FormCore core(view, Bitmap(PlotWidth, PlotHeight), ",");
    Seam(core).SetLanguage(language);
    const auto chooseAndRecord = [&core](std::string_view designation, std::int32_t stretch) {
      core.Choose(IndexOf(designation));
      core.SetPosition(ScrollBarId::Stretch, stretch);
      core.Record();
    };
    struct Row {
      const char* What;
      std::function<void()> Act;
      TaskStep Step;
      std::string_view Chosen;  // the designation named in the legend, "" for none
      std::size_t Told;         // how often the view heard of the strip
    };
    const std::vector<Row> rows = {
        {"the window stands", [&] { core.FormCreate(); }, TaskStep::ChooseSupernova, "", 1},
        {"SN 1995K chosen", [&] { core.Choose(IndexOf("SN 1995K")); }, TaskStep::MatchCurve,
         "SN 1995K", 1},
        {"its time axis squeezed", [&] { core.SetPosition(ScrollBarId::Stretch, 47); },
         TaskStep::MatchCurve, "SN 1995K", 0},
        {"dragged on the plot",
         [&] {
           Seam(core).PointerOnPlot({1, PointerPhase::Down, 300, 300});
           Seam(core).PointerOnPlot({1, PointerPhase::Move, 304, 300});
           Seam(core).PointerOnPlot({1, PointerPhase::Up, 304, 300});
         },
         TaskStep::MatchCurve, "SN 1995K", 0},
        {"\"Übernehmen\"", [&] { core.Record(); }, TaskStep::ChooseNext, "SN 1995K", 1},
        {"\"Info\" opened", [&] { core.OpenPage(FormPage::Info); }, TaskStep::ChooseNext,
         "SN 1995K", 0},
        {"\"zurück\"", [&] { core.LeavePage(); }, TaskStep::ChooseNext, "SN 1995K", 0},
        {"moved after the record",
         [&] { core.KeyPressed(InputKey::Right, NoModifiers, FormControl::ShiftX); },
         TaskStep::MatchCurve, "SN 1995K", 1},
        {"recorded again", [&] { core.Record(); }, TaskStep::ChooseNext, "SN 1995K", 1},
        {"the reference chosen", [&] { core.Choose(ReferenceChoice); }, TaskStep::ChooseNext, "",
         true},
        {"three more recorded",
         [&] {
           chooseAndRecord("SN 1997ck", 96);
           chooseAndRecord("SN 2002fw", 130);
           chooseAndRecord("SN 2002kd", 110);
         },
         TaskStep::ChooseNext, "SN 2002kd", 6},
        {"SN 2003eq chosen", [&] { core.Choose(IndexOf("SN 2003eq")); }, TaskStep::MatchCurve,
         "SN 2003eq", 1},
        {"the fifth recorded",
         [&] {
           core.SetPosition(ScrollBarId::Stretch, 40);
           core.Record();
         },
         TaskStep::ReadEvaluation, "SN 2003eq", 1},
        {"\"Auswertung\" opened", [&] { core.OpenPage(FormPage::Evaluation); },
         TaskStep::ReadEvaluation, "SN 2003eq", 0},
        {"the reference chosen", [&] { core.Choose(ReferenceChoice); }, TaskStep::ReadEvaluation,
         "", 1},
        {"a recorded one chosen again, its curve back at the start",
         [&] { core.Choose(IndexOf("SN 1997ck")); }, TaskStep::MatchCurve, "SN 1997ck", 1},
    };
    for (const Row& row : rows) {
      const std::size_t before = view.told.size();
      row.Act();
      SCOPED_TRACE(row.What);
      EXPECT_EQ(Seam(core).Task(), row.Step);
      ASSERT_FALSE(view.told.empty());
      const TaskView& shown = view.told.back();
      EXPECT_EQ(shown.Step, row.Step);
      EXPECT_EQ(shown.Task, WordsOf(row.Step, language));
      EXPECT_EQ(shown.Chosen,
                row.Chosen.empty() ? std::string() : ChosenLegendText(row.Chosen, language));
      EXPECT_EQ(view.told.size() - before, row.Told);
      EXPECT_EQ(Seam(core).ShownTask(), shown);
    }
  }
}

// Another language tells the strip again in its words; the step stays.
TEST(TaskLine, AnotherLanguageTellsItAgain) {
  StripView view;
  FormCore core(view, Bitmap(PlotWidth, PlotHeight), ",");
  core.FormCreate();
  core.Choose(IndexOf("SN 2002kd"));
  const std::size_t before = view.told.size();
  core.ChangeLanguage(Language::English, [&] { return Bitmap(PlotWidth, PlotHeight); });
  ASSERT_EQ(view.told.size(), before + 1);
  EXPECT_EQ(view.told.back().Step, TaskStep::MatchCurve);
  EXPECT_EQ(view.told.back().Task, WordsOf(TaskStep::MatchCurve, Language::English));
  EXPECT_EQ(view.told.back().Chosen, "Red curve: SN 2002kd (chosen)");
  core.ChangeLanguage(Language::German, [&] { return Bitmap(PlotWidth, PlotHeight); });
  EXPECT_EQ(view.told.back().Task, WordsOf(TaskStep::MatchCurve, Language::German));
  EXPECT_EQ(view.told.back().Chosen, "Rote Kurve: SN 2002kd (ausgewählt)");
}

// A supernova recorded where it starts, chosen again: the bars' reset in the middle of the choice
// is not heard; the strip goes straight to its new state.
TEST(TaskLine, NothingIsToldInTheMiddleOfAChange) {
  StripView view;
  FormCore core(view, Bitmap(PlotWidth, PlotHeight), ",");
  core.FormCreate();
  core.Choose(IndexOf("SN 1995K"));
  core.Record();
  core.Choose(IndexOf("SN 1997ck"));
  core.SetPosition(ScrollBarId::Stretch, 90);
  const std::size_t before = view.told.size();
  core.Choose(IndexOf("SN 1995K"));
  ASSERT_EQ(view.told.size(), before + 1);
  EXPECT_EQ(view.told.back().Step, TaskStep::ChooseNext);
}

}  // namespace
}  // namespace lk
