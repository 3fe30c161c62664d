// The dialogs' descriptions and models: every description holds together (its ids, its parts, its
// default and cancel buttons, its tab order, the fields its texts name), and the class code
// dialog decides what it shows and what its buttons do, alone and on a real core.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "form/class_code_dialog.h"
#include "form/dialog_description.h"
#include "form/dialog_model.h"
#include "form/dialogs.h"
#include "form/end_screen.h"
#include "form/form.h"
#include "form/save_question.h"
#include "plot/geometry.h"
#include "tests/support/catalogue_index.h"
#include "tests/support/form_core_seam.h"
#include "tests/support/quiet_form_view.h"

namespace lk {
namespace {

// The parts a dialog shows: its own, or the one whole.
std::vector<std::string_view> PartsOf(const DialogSpec& dialog) {
  // A dialog without parts gives one empty id, so a loop over the result still runs once and
  // checks its controls as one whole.
  std::vector<std::string_view> parts;
  for (const DialogPartSpec& part : dialog.Parts) {
    parts.push_back(part.Id);
  }
  if (parts.empty()) {
    parts.push_back("");
  }
  return parts;
}

// Walks the registered dialogs in two passes each: first control by control, for values that can
// be judged alone or by lookup, then part by part, for rules on how the controls shown together
// share the grid, the Tab key and the default and cancel buttons.
TEST(DialogDescription, EveryDialogHoldsTogether) {
  std::set<std::string_view> dialogs;
  // Element ids are collected over all dialogs together, while control ids start afresh for each
  // dialog below. Two dialogs may both have a control "cancel", but their elements need different
  // names.
  std::set<std::string_view> elements;
  for (const DialogSpec* dialog : DialogDescriptions()) {
    SCOPED_TRACE(std::string(dialog->Id));
    EXPECT_TRUE(dialogs.insert(dialog->Id).second) << "two dialogs of one id";
    EXPECT_TRUE(elements.insert(dialog->Element).second) << "two elements of one id";
    // The lookup must return the very object in the list, not an equal copy, because addresses are
    // compared.
    EXPECT_EQ(FindDialog(dialog->Id), dialog);
    // A question is named by its text and as wide as the desktop's question box makes it; a
    // screen of the page has no title and no window.
    EXPECT_EQ(dialog->Title.German.empty(), dialog->Question || dialog->Screen);
    EXPECT_EQ(dialog->MinimumWidth > 0, !dialog->Question && !dialog->Screen);
    EXPECT_EQ(dialog->WindowName.empty(), dialog->Screen);
    std::set<std::string_view> ids;
    for (const DialogControlSpec& control : dialog->Controls) {
      SCOPED_TRACE(std::string(control.Id));
      EXPECT_TRUE(ids.insert(control.Id).second) << "two controls of one id";
      EXPECT_TRUE(elements.insert(control.Element).second) << "two elements of one id";
      EXPECT_GE(control.Column, 0);
      // Columns count from zero and a span may end exactly at the last one: in a dialog of three
      // columns, a control at column 1 with a span of 2 reaches 3 and still fits, while a span of
      // 3 does not.
      EXPECT_LE(control.Column + control.ColumnSpan, dialog->Columns);
      // An empty part is valid in a dialog with parts as well as in one without; any other name
      // must be in the dialog's own list.
      bool partKnown = control.Part.empty();
      for (const DialogPartSpec& part : dialog->Parts) {
        partKnown = partKnown || part.Id == control.Part;
      }
      EXPECT_TRUE(partKnown) << "a part the dialog does not have";
      // Being default or cancel is reserved for push buttons, so the flags counted per part
      // further down can only come from buttons.
      if (control.Kind != DialogControlKind::PushButton) {
        EXPECT_FALSE(control.Default || control.Cancel);
      } else {
        EXPECT_FALSE(control.Caption.German.empty()) << "a button without a caption";
        EXPECT_TRUE(control.TabPosition) << "a button the Tab key skips";
      }
      if (control.Kind == DialogControlKind::TextField) {
        EXPECT_GT(control.MaxLength, 0) << "a field without a limit";
      }
      // What a text names and what describes a field must be controls of the same part.
      for (const std::string_view other : {control.LabelFor, control.DescribedBy}) {
        if (other.empty()) {
          continue;
        }
        const DialogControlSpec* named = FindDialogControl(*dialog, other);
        // A missing control ends the whole test here, since the next line reads through the
        // pointer. The dialogs after this one then stay unchecked until the id is put right.
        ASSERT_NE(named, nullptr) << other;
        EXPECT_EQ(named->Part, control.Part);
      }
      if (!control.LabelFor.empty()) {
        // The lookup is used without a check for null because the loop above has already asserted
        // that LabelFor names a control.
        EXPECT_EQ(FindDialogControl(*dialog, control.LabelFor)->Kind, DialogControlKind::TextField);
      }
    }
    // In each part: at most one default and one cancel button, the cells taken once, the tab
    // positions one each.
    for (const std::string_view part : PartsOf(*dialog)) {
      SCOPED_TRACE(std::string(part));
      int defaults = 0;
      int cancels = 0;
      // Cells are pairs of row and column, and a wide control takes one for each column it spans:
      // row 1, column 0 with a span of 2 enters (1, 0) and (1, 1). The set is new for each part,
      // so controls of different parts may use the same cells.
      std::set<std::pair<std::int32_t, std::int32_t>> cells;
      std::set<std::int32_t> tabs;
      for (const DialogControlSpec& control : dialog->Controls) {
        if (!InPart(control, part)) {
          continue;
        }
        defaults += control.Default ? 1 : 0;
        cancels += control.Cancel ? 1 : 0;
        for (std::int32_t column = control.Column; column < control.Column + control.ColumnSpan;
             ++column) {
          EXPECT_TRUE(cells.emplace(control.Row, column).second)
              << "two controls in one cell, at " << control.Id;
        }
        // A control without a tab position is left out. Positions must differ within the part, but
        // gaps between them are allowed.
        if (control.TabPosition) {
          EXPECT_TRUE(tabs.insert(*control.TabPosition).second) << "two controls at one tab stop";
        }
      }
      EXPECT_LE(defaults, 1);
      // Esc stands for one button of a dialog; a screen in place of the form has none.
      EXPECT_EQ(cancels, dialog->Screen ? 0 : 1);
    }
  }
}

TEST(DialogDescription, TheClassCodesFieldTakesFortyCharacters) {
  const DialogControlSpec* field = FindDialogControl(ClassCodeDialogDescription, "codeField");
  ASSERT_NE(field, nullptr);
  EXPECT_EQ(field->MaxLength, 40);
  EXPECT_EQ(DialogWindowTitle, "Lichtkurven");
}

// One step of the user in a dialog.
struct Step {
  // Type hands Control and Text to Edit; Press hands only Control to Press, so its Text stays
  // empty.
  enum Kind { Type, Press } What;
  std::string_view Control;
  std::string_view Text = {};
};

// The code the core shows when the dialog opens.
struct CodeShown {
  // An empty Code with Fixed false is a dialog opened before a code was set. Fixed moves the
  // dialog from the part "entry", with its field, to the part "fixed", which only shows the code.
  std::string_view Code;
  bool Fixed = false;
};

// One row of the table: what the dialog opens with, the steps taken, and the state expected
// afterwards. The rows fill the members by position, so a new member must be added to each row at
// the same place.
struct ClassCodeCase {
  std::string_view Name;
  CodeShown Shown;
  std::vector<Step> Steps;
  // What the dialog shows after the last step.
  std::string_view Part;
  // The id of the control with the focus. A closed dialog still reports its last part and focus,
  // so rows that end in Accepted or Rejected state them too.
  std::string_view Focus;
  std::string_view Message;  // "" hidden
  // True right after a refusal, until the next edit. The loop below also takes it as the sign that
  // the message must be announced as an alert.
  bool SelectAll;
  DialogOutcome Outcome;
  std::vector<std::string> Entered;  // what reached the core, in order
};

// The core's answers: "RFE8CV" taken, anything else malformed.
ClassCodeAnswer FakeEnter(std::string_view typed) {
  // The comparison is exact, with no allowance for case or hyphens. The refusal repeats the typed
  // text, so a row can tell which entry a message belongs to: after "X" is refused and "XY" typed,
  // the message still reads "falsch: X".
  if (typed == "RFE8CV") {
    return {ClassCodeOutcome::Set, {}};
  }
  return {ClassCodeOutcome::Malformed, "falsch: " + std::string(typed)};
}

// Runs each row on a dialog of its own with a fake in place of the core, so the dialog's decisions
// are tested without the real rules for a code.
TEST(ClassCodeDialog, ShowsAndDecidesAsTheTableSays) {
  using enum DialogOutcome;
  // Rows that press nothing valid matter as much as the others: typing into a fixed code, or
  // pressing "take" after "cancel", must leave Entered empty, which shows that the dialog itself
  // stops the call.
  const std::vector<ClassCodeCase> cases{
      {"opened without a code: the empty field has the focus",
       {},
       {},
       "entry",
       "codeField",
       "",
       false,
       Open,
       {}},
      {"a malformed code: its reason under the field, selected to be typed over",
       {},
       {{Step::Type, "codeField", "RFE8C"}, {Step::Press, "take"}},
       "entry",
       "codeField",
       "falsch: RFE8C",
       true,
       Open,
       {"RFE8C"}},
      {"typing again after a refusal keeps the reason, no longer selected",
       {},
       {{Step::Type, "codeField", "X"}, {Step::Press, "take"}, {Step::Type, "codeField", "XY"}},
       "entry",
       "codeField",
       "falsch: X",
       false,
       Open,
       {"X"}},
      {"a good code closes it, taken",
       {},
       {{Step::Type, "codeField", "RFE8C"},
        {Step::Press, "take"},
        {Step::Type, "codeField", "RFE8CV"},
        {Step::Press, "take"}},
       "entry",
       "codeField",
       "falsch: RFE8C",
       false,
       Accepted,
       {"RFE8C", "RFE8CV"}},
      {"the code set before stands in the field and is taken again",
       {"RFE8CV", false},
       {{Step::Press, "take"}},
       "entry",
       "codeField",
       "",
       false,
       Accepted,
       {"RFE8CV"}},
      {"cancel closes it and passes nothing",
       {},
       {{Step::Type, "codeField", "RFE8CV"}, {Step::Press, "cancel"}},
       "entry",
       "codeField",
       "",
       false,
       Rejected,
       {}},
      {"a code that stays: no field, Schließen with the focus",
       {"RFE8CV", true},
       {{Step::Type, "codeField", "ABCDEF"}, {Step::Press, "take"}},
       "fixed",
       "close",
       "",
       false,
       Open,
       {}},
      {"a code that stays: Schließen closes it",
       {"RFE8CV", true},
       {{Step::Press, "close"}},
       "fixed",
       "close",
       "",
       false,
       Rejected,
       {}},
      {"a closed dialog takes nothing more",
       {},
       {{Step::Press, "cancel"}, {Step::Type, "codeField", "RFE8CV"}, {Step::Press, "take"}},
       "entry",
       "codeField",
       "",
       false,
       Rejected,
       {}},
  };
  for (const ClassCodeCase& test : cases) {
    SCOPED_TRACE(std::string(test.Name));
    std::vector<std::string> entered;
    // The callback keeps a reference to the list of entries, so that list is declared first and
    // outlives the dialog.
    ClassCodeDialog dialog(
        ClassCodeView{std::string(test.Shown.Code), test.Shown.Fixed},
        [&entered](std::string_view typed) {
          entered.emplace_back(typed);
          return FakeEnter(typed);
        },
        Language::German);
    for (const Step& step : test.Steps) {
      if (step.What == Step::Type) {
        dialog.Edit(step.Control, step.Text);
      } else {
        dialog.Press(step.Control);
      }
    }
    // The state is read once, after the last step. What a step in between showed is visible only
    // through what it leaves behind, such as an earlier refusal's message.
    const DialogState state = dialog.State();
    EXPECT_EQ(state.Part, test.Part);
    EXPECT_EQ(state.Focus, test.Focus);
    EXPECT_EQ(state.SelectAll, test.SelectAll);
    EXPECT_EQ(state.Outcome, test.Outcome);
    EXPECT_EQ(entered, test.Entered);
    // Only the controls of the part shown, every one of them.
    for (const DialogControlSpec& control : ClassCodeDialogDescription.Controls) {
      // Presence and visibility are two things: a control of another part is missing from the
      // state, while a hidden control of this part is there with Shown false.
      EXPECT_EQ(ControlState(state, control.Id) != nullptr, InPart(control, test.Part))
          << control.Id;
    }
    // The message may be missing in the part shown, and then there is nothing to compare.
    if (const DialogControlState* message = ControlState(state, "message")) {
      EXPECT_EQ(message->Text, test.Message);
      EXPECT_EQ(message->Shown, !test.Message.empty());
      // The alert carries the message only while the refusal is fresh. Once the user types again
      // the text stays under the field but the alert is empty, so it is not announced a second
      // time.
      EXPECT_EQ(state.Alert, test.SelectAll ? test.Message : "");
    }
  }
}

TEST(ClassCodeDialog, ItsTextsInTheLanguage) {
  const auto enter = [](std::string_view typed) { return FakeEnter(typed); };
  struct Case {
    Language In;
    CodeShown Shown;
    std::string_view Control;
    std::string_view Text;
  };
  const Case cases[] = {
      {Language::German, {}, "take", "Übernehmen"},
      {Language::English, {}, "cancel", "Cancel"},
      {Language::German,
       {"RFE8CV", true},
       "fixedCode",
       "Der Klassencode dieser Stunde ist RFE8CV."},
      {Language::English, {"RFE8CV", true}, "close", "Close"},
      {Language::German, {"RFE8CV", false}, "codeField", "RFE8CV"},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(std::string(test.Control));
    // The dialog is a temporary that is gone after this statement, so the state read below has to
    // hold its texts itself, including the sentence built around the code.
    const DialogState state =
        ClassCodeDialog(ClassCodeView{std::string(test.Shown.Code), test.Shown.Fixed}, enter,
                        test.In)
            .State();
    const DialogControlState* control = ControlState(state, test.Control);
    ASSERT_NE(control, nullptr);
    EXPECT_EQ(control->Text, test.Text);
  }
  EXPECT_EQ(ClassCodeDialog({}, enter, Language::English).State().Title, "Class code");
}

// A real core with a quiet view, created and ready before each test. The dialogs opened here call
// the core's own rules instead of the fake above.
class ClassCodeOnTheCore : public ::testing::Test {
 protected:
  // The default argument gives the fixture the constructor without arguments that TEST_F needs,
  // while a derived fixture can pass lesson settings of its own.
  explicit ClassCodeOnTheCore(LessonSettings lesson = {})
      : core(view, Bitmap(PlotWidth, PlotHeight), ",", lesson) {
    core.FormCreate();
  }
  DialogModel& Open() {
    auto made = MakeDialog("classCode", core, DialogOpening{Language::German});
    // A failed check only records the failure here: ASSERT returns without a value, which a
    // function returning a reference cannot do.
    EXPECT_NE(made, nullptr);
    // Ownership goes to the core's stack, so the reference returned is good only until the dialog
    // is closed there.
    return core.Dialogs().Open(std::move(made));
  }

  // The view is declared before the core that is built on it, so it is constructed first and
  // destroyed last.
  QuietFormView view;
  FormCore core;
};

// The same dialog is used for a refusal and then a success, so the test also shows that a refusal
// leaves it open for another try.
TEST_F(ClassCodeOnTheCore, AMalformedCodeChangesNothingAndAGoodOneIsTaken) {
  DialogModel& dialog = Open();
  dialog.Edit("codeField", "RFE8C");
  dialog.Press("take");
  const DialogState refused = dialog.State();
  const DialogControlState* message = ControlState(refused, "message");
  ASSERT_NE(message, nullptr);
  EXPECT_EQ(message->Text, "Ein Klassencode hat 6 Zeichen, hier sind es 5.");
  EXPECT_FALSE(Seam(core).ClassCodeNow());
  // Small letters and a hyphen are accepted: "rfe8-cv" is stored and written back as "RFE8CV", six
  // characters without the hyphen.
  dialog.Edit("codeField", "rfe8-cv");
  dialog.Press("take");
  EXPECT_EQ(dialog.State().Outcome, DialogOutcome::Accepted);
  ASSERT_TRUE(Seam(core).ClassCodeNow());
  EXPECT_EQ(CodeText(*Seam(core).ClassCodeNow()), "RFE8CV");
  // The outcome Accepted does not take the dialog off the stack; that needs this call, and the
  // reference must not be used afterwards.
  core.Dialogs().Close(dialog);
  EXPECT_TRUE(core.Dialogs().Empty());
  EXPECT_EQ(MakeDialog("noSuchDialog", core, DialogOpening{}), nullptr);
}

// The same core, but with a class code already given by the lesson's settings when it is built.
class LessonsClassCode : public ClassCodeOnTheCore {
 protected:
  LessonsClassCode() : ClassCodeOnTheCore(LessonSettings{false, Code("RFE8CV")}) {}
};

// A code from the lesson must reach the dialog as fixed, so the field is missing from the state
// altogether and not merely hidden.
TEST_F(LessonsClassCode, IsShownWithoutAField) {
  DialogModel& dialog = Open();
  const DialogState state = dialog.State();
  EXPECT_EQ(state.Part, "fixed");
  EXPECT_EQ(ControlState(state, "codeField"), nullptr);
  ASSERT_NE(ControlState(state, "fixedCode"), nullptr);
  EXPECT_EQ(ControlState(state, "fixedCode")->Text, "Der Klassencode dieser Stunde ist RFE8CV.");
}

// Save and discard both count as Accepted and only cancel as Rejected, so the outcome alone does
// not tell whether to save; the answer passed on does.
TEST(SaveQuestion, EachAnswerClosesItAndIsPassedOnOnce) {
  struct Case {
    std::vector<std::string_view> Pressed;
    std::vector<SaveAnswer> Passed;
    DialogOutcome Outcome;
  };
  using enum DialogOutcome;
  const Case cases[] = {
      {{"save"}, {SaveAnswer::Save}, Accepted},
      {{"discard"}, {SaveAnswer::Discard}, Accepted},
      {{"cancel"}, {SaveAnswer::Cancel}, Rejected},
      {{"question", "save", "discard"}, {SaveAnswer::Save}, Accepted},
      {{"noSuchButton"}, {}, Open},
  };
  // In the row with three presses, "question" passes nothing, "save" answers and closes, and
  // "discard" then comes too late, so exactly one answer arrives.
  for (const Case& test : cases) {
    SCOPED_TRACE(std::string(test.Pressed.front()));
    std::vector<SaveAnswer> passed;
    SaveQuestion question([&passed](SaveAnswer answer) { passed.push_back(answer); },
                          Language::German);
    EXPECT_EQ(question.State().Focus, "save");
    for (const std::string_view control : test.Pressed) {
      question.Press(control);
    }
    EXPECT_EQ(passed, test.Passed);
    EXPECT_EQ(question.State().Outcome, test.Outcome);
  }
}

// Adds nothing to the fixture but a suite name of its own.
class SaveQuestionOnTheCore : public ClassCodeOnTheCore {};

TEST_F(SaveQuestionOnTheCore, CancelKeepsTheRecordsAndAsksAgain) {
  // A choice, a record and the end of the recording leave something unsaved, which is what makes
  // the core refuse to close.
  ASSERT_TRUE(core.Choose(0));
  core.Record();
  core.End();
  ASSERT_FALSE(core.MayClose());
  auto made = MakeDialog("saveQuestion", core, DialogOpening{Language::English});
  ASSERT_NE(made, nullptr);
  const DialogState asked = made->State();
  ASSERT_NE(ControlState(asked, "discard"), nullptr);
  EXPECT_EQ(ControlState(asked, "discard")->Text, "Discard");
  // The dialog is held by the test and not put on the stack; its answer must reach the core all
  // the same. Cancel leaves the records in place, so the next attempt to close is refused again.
  made->Press("cancel");
  EXPECT_FALSE(core.MayClose());
  EXPECT_FALSE(Seam(core).LabState().Records().Empty());
}

// In a platform the text takes the focus in place of the button, and pressing "restart" there
// changes nothing: the screen stays Open.
TEST(EndScreen, OffersANewStartOutsideAPlatformOnly) {
  struct Case {
    bool InPlatform;
    std::string_view Focus;
    std::vector<std::string_view> Shown;
    DialogOutcome AfterRestart;
  };
  const Case cases[] = {
      {false, "restart", {"ended", "restart"}, DialogOutcome::Accepted},
      {true, "endedInPlatform", {"endedInPlatform"}, DialogOutcome::Open},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.InPlatform ? "in a platform" : "alone");
    EndScreen screen(test.InPlatform, Language::English);
    const DialogState state = screen.State();
    EXPECT_EQ(state.Focus, test.Focus);
    std::vector<std::string_view> shown;
    // Only controls marked as shown are collected, in the order of the state, and that order is
    // compared too.
    for (const DialogControlState& control : state.Controls) {
      if (control.Shown) {
        shown.push_back(control.Id);
      }
    }
    EXPECT_EQ(shown, test.Shown);
    screen.Press("restart");
    EXPECT_EQ(screen.State().Outcome, test.AfterRestart);
  }
  EXPECT_EQ(ControlState(EndScreen(false, Language::English).State(), "restart") != nullptr, true);
}

// Two dialogs of one id are open at once, so Find has to choose: it gives the one opened last, and
// the earlier one again when that is closed. The first reference is still used after the second
// Open, so the stack must not move its dialogs.
TEST(DialogStack, KeepsTheOpenDialogsTopmostLast) {
  DialogStack stack;
  const auto enter = [](std::string_view typed) { return FakeEnter(typed); };
  DialogModel& first =
      stack.Open(std::make_unique<ClassCodeDialog>(ClassCodeView{}, enter, Language::German));
  DialogModel& second =
      stack.Open(std::make_unique<ClassCodeDialog>(ClassCodeView{}, enter, Language::German));
  EXPECT_EQ(stack.Find("classCode"), &second);
  EXPECT_EQ(stack.Find("teachers"), nullptr);
  stack.Close(second);
  EXPECT_EQ(stack.Find("classCode"), &first);
  stack.Close(first);
  EXPECT_TRUE(stack.Empty());
}

TEST(DialogStateJson, CarriesEveryFieldEscaped) {
  DialogState state;
  state.Part = "entry";
  state.Controls = {{"message", "Ein \"O\"\nhier", false}};
  state.Focus = "codeField";
  state.SelectAll = true;
  state.Outcome = DialogOutcome::Accepted;
  EXPECT_EQ(DialogStateJson(state),
            "{\"title\": \"\", \"part\": \"entry\", \"controls\": [{\"id\": \"message\", \"text\": "
            "\"Ein \\\"O\\\"\\u000ahier\", \"shown\": false}], \"focus\": \"codeField\", "
            "\"selectAll\": true, \"alert\": \"\", \"outcome\": \"accepted\"}");
}

}  // namespace
}  // namespace lk
