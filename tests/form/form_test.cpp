// The form core without any toolkit: its transitions as tables of actions and what they leave
// behind (mode, positions, enabled states, page, redraws), the keyboard and wheel rules, the
// settle policy of the plot's description and the tab order.
#include "form/form.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "form/evaluation.h"
#include "form/evaluation_json.h"
#include "form/lab_csv.h"
#include "form/lab_texts.h"
#include "model/catalogue.h"
#include "plot/redraw.h"
#include "tests/support/catalogue_index.h"
#include "tests/support/form_core_seam.h"

namespace lk {
namespace {

// A view that writes down what the core asks of it, in order.
class RecordingView final : public FormView {
 public:
  // Each request becomes one plain string, so a test can compare a whole transition with one
  // expected vector. The wording and the spaces of these entries are part of those expectations.
  void EnableScrollBar(ScrollBarId bar, bool enabled) override {
    Log("enable " + Name(bar) + (enabled ? " on" : " off"));
  }
  void ShowScrollPosition(ScrollBarId bar, std::int32_t position) override {
    Log("position " + Name(bar) + " " + std::to_string(position));
  }
  void ShowReferenceCaption(bool visible) override { Log(visible ? "caption on" : "caption off"); }
  void ShowPage(FormPage page) override {
    // Info and Data have words of their own; any other value, FormPage::Evaluation included, is
    // written as "page none".
    Log(page == FormPage::Info ? "page info" : page == FormPage::Data ? "page data" : "page none");
  }
  void ReturnFocus(FormControl from, FormControl to) override {
    // The controls are logged by their enum numbers. The tests build the expected text with the
    // same cast, so inserting or reordering controls does not break them.
    Log("focus " + std::to_string(static_cast<int>(from)) + " to " +
        std::to_string(static_cast<int>(to)));
  }
  void ProcessPendingMessages() override { Log("process"); }
  // Every redraw shows its z text once, and nothing else shows it.
  void ShowZText(const std::string& text) override {
    ++redraws;
    zText = text;
    Log("z " + text);
  }
  void Present(const Bitmap& picture) override {
    // Counted apart from the redraws, because a picture can be presented without one: a change of
    // language in reference mode shows the new reference while redraws stays the same.
    ++presents;
    presented = picture;
    Log("present");
  }
  // Nothing runs here when the time is up. A test plays the expiry itself by calling
  // core.SettleTimerExpired(), which keeps the tests free of real waiting.
  void StartSettleTimer(int milliseconds) override { Log("timer " + std::to_string(milliseconds)); }
  void AnnouncePlot() override {
    ++announced;
    Log("announce");
  }
  void Close() override { Log("close"); }
  // The lab's requests go into fields of their own, so that the logs of the form's transitions
  // read as before.
  void EnableControl(FormControl control, bool enabled) override {
    // The enum value is the index into the array, so FormControlCount has to stay above every
    // control passed here.
    controlEnabled[static_cast<std::size_t>(control)] = enabled;
  }
  // The status of the lab overwrites the same field as ShowStatus, so lastStatus holds the newest
  // line whichever of the two calls brought it.
  void ShowLab(const LabView& lab) override {
    ++labShown;
    lastStatus = lab.Status;
  }
  // The question is counted but not answered here. It stays open until the test calls
  // AnswerSaveQuestion, which lets a test look at the state in between.
  void AskToSave(Language /*language*/) override { ++asked; }
  SaveOutcome SaveFile(const std::string& bytes, const std::string& suggestedName,
                       Language /*language*/) override {
    // The attempt, the bytes and the suggested name are noted before the outcome is decided, so
    // they are there for a cancelled or failed save too.
    ++saveAttempts;
    savedBytes = bytes;
    savedName = suggestedName;
    // Tested before saveSucceeds: with writeFails set the result is Failed even if saveSucceeds is
    // false as well.
    if (writeFails) {
      // A failed write still carries the file's name, because the status line tells which file was
      // not saved.
      return {SaveResult::Failed, chosenName.empty() ? suggestedName : chosenName};
    }
    if (!saveSucceeds) {
      // A cancelled chooser has no file, so the name stays empty.
      return {SaveResult::Cancelled, {}};
    }
    return {SaveResult::Saved, chosenName.empty() ? suggestedName : chosenName};
  }
  void ShowStatus(const std::string& text) override {
    ++statusShown;
    lastStatus = text;
  }
  // The strip's news, apart from the log too.
  void ShowTask(const TaskView& task) override { tasks.push_back(task); }

  // Static, so that Move can build the text of a step before there is a view.
  static std::string Name(ScrollBarId bar) {
    return bar == ScrollBarId::X ? "x" : bar == ScrollBarId::Y ? "y" : "stretch";
  }
  void Log(std::string entry) { log.push_back(std::move(entry)); }
  // Whole entries are compared, so counting "close" does not count an entry that merely contains
  // the word.
  std::size_t Count(const std::string& entry) const {
    return static_cast<std::size_t>(std::count(log.begin(), log.end(), entry));
  }

  // Tests clear this after their preparation, so that the comparison covers just the transition
  // they are about.
  std::vector<std::string> log;
  // Empty until the core has spoken about a control. A comparison with false therefore also proves
  // that the core switched it off and did not merely leave it alone.
  std::array<std::optional<bool>, FormControlCount> controlEnabled{};
  int labShown = 0;
  std::string lastStatus;
  int asked = 0;
  int saveAttempts = 0;
  bool saveSucceeds = true;  // false: the user cancels the chooser
  bool writeFails = false;   // the file cannot be written
  std::string chosenName;    // the name the user picks in the chooser ("" keeps the suggestion)
  int statusShown = 0;
  std::string savedBytes;
  std::string savedName;
  std::string zText;
  int presents = 0;
  std::int64_t redraws = 0;
  int announced = 0;
  Bitmap presented;
  std::vector<TaskView> tasks;
};

// A blank reference picture, so that whatever the redraw draws shows.
Bitmap BlankReference() {
  // Every call makes a new bitmap. The tests rely on bitmaps comparing by their contents when they
  // hold a presented picture against a fresh reference.
  return Bitmap(PlotWidth, PlotHeight);
}

class FormCoreTest : public ::testing::Test {
 protected:
  // FormCreate runs before the body of each test, so the log already holds the entries of the
  // start unless the test clears it.
  FormCoreTest() : core(view, BlankReference(), ",") { core.FormCreate(); }

  // Declared before core, which is built on it: members are constructed in this order and
  // destroyed in the reverse one, so the view outlives the core.
  RecordingView view;
  FormCore core;
};

TEST_F(FormCoreTest, StartsInReferenceModeWithoutRedrawing) {
  EXPECT_EQ(core.State().Mode(), FormMode::Reference);
  EXPECT_EQ(core.State().Choice, ReferenceChoice);
  for (const ScrollBarId bar : AllScrollBars) {
    EXPECT_FALSE(core.State().Enabled(bar));
    // The starts are 306 for X, 372 for Y and 0 for the stretch, the numbers the rows of
    // TransitionTest spell out.
    EXPECT_EQ(core.State().Position(bar), RangeOf(bar).Start);
  }
  EXPECT_TRUE(core.State().ReferenceCaptionShown);
  EXPECT_EQ(core.State().Page, FormPage::None);
  EXPECT_EQ(view.redraws, 0);
  EXPECT_EQ(view.presents, 0);
  // The settle timer starts, so that the first description is announced once the window stands.
  EXPECT_EQ(view.log, (std::vector<std::string>{"enable x off", "enable y off",
                                                "enable stretch off", "caption on", "timer 250"}));
  // The back buffer already has the size of the plot although nothing has been drawn into it yet.
  EXPECT_EQ(Seam(core).BackBuffer().Width(), PlotWidth);
  EXPECT_EQ(Seam(core).BackBuffer().Height(), PlotHeight);
}

// The tab stop of a bar, which has the focus while its keys are pressed.
FormControl BarControl(ScrollBarId bar) {
  return bar == ScrollBarId::X   ? FormControl::ShiftX
         : bar == ScrollBarId::Y ? FormControl::ShiftY
                                 : FormControl::Stretch;
}
// The cast carries the key over by its number, so ScrollKey's values have to agree with those of
// the same keys in InputKey. The focused control goes along because the core decides by it which
// bar the key moves.
void PressKey(FormCore& core, ScrollBarId bar, ScrollKey key) {
  core.KeyPressed(static_cast<InputKey>(key), NoModifiers, BarControl(bar));
}
// One upright movement of the wheel over a bar, by page as with Shift.
void TurnWheel(FormCore& core, ScrollBarId bar, std::int32_t eighths, bool byPage = false) {
  // WheelTurned takes the sideways movement first and the upright one second, so the 0 means none
  // sideways. A full notch is 120.
  core.WheelTurned(bar, 0, eighths, byPage ? ShiftModifier : NoModifiers);
}
// No bar is named, which is how the core learns that the wheel turned over the plot.
void TurnWheelOverPlot(FormCore& core, std::int32_t eighths) {
  core.WheelTurned(std::nullopt, 0, eighths, NoModifiers);
}
// The mouse on the plot: pressed, moved and released with the left button.
bool Press(FormCore& core, double x, double y) {
  // Kind and button are left out of the braces and take the defaults of PointerEvent. The result
  // tells whether the plot took the press: it is false in reference mode and while a page is open.
  return Seam(core).PointerOnPlot({1, PointerPhase::Down, x, y});
}
void Drag(FormCore& core, double x, double y) {
  Seam(core).PointerOnPlot({1, PointerPhase::Move, x, y});
}
// The release is sent with the coordinates 0, 0 on purpose of simplicity: an Up ends the drag
// where it last was and is not read as one more movement.
void Release(FormCore& core) {
  Seam(core).PointerOnPlot({1, PointerPhase::Up, 0, 0});
}

// One scripted step of a session.
struct Step {
  // Shown by a failed check of the redraws, to tell which last step ran.
  std::string what;
  // The core is handed in at the call, because the tables of steps are built before the fixture of
  // a test exists.
  std::function<void(FormCore&)> run;
};

// The index is looked up while the step is built and captured by value, so the step does not
// depend on the designation's storage afterwards.
Step Choose(std::string_view designation) {
  return {"choose " + std::string(designation),
          [i = IndexOf(designation)](FormCore& core) { core.Choose(i); }};
}
Step Reference() {
  return {"reference", [](FormCore& core) { core.Choose(ReferenceChoice); }};
}
Step Move(ScrollBarId bar, std::int32_t position) {
  return {"move " + RecordingView::Name(bar) + " " + std::to_string(position),
          [=](FormCore& core) { core.SetPosition(bar, position); }};
}
Step Key(ScrollBarId bar, ScrollKey key) {
  return {"key", [=](FormCore& core) { PressKey(core, bar, key); }};
}
Step Open(FormPage page) {
  return {"open", [=](FormCore& core) { core.OpenPage(page); }};
}
Step Back() {
  return {"back", [](FormCore& core) { core.LeavePage(); }};
}
// Sent with no focused control, so closing the page does not depend on where the focus is.
Step Esc() {
  return {"escape",
          [](FormCore& core) { core.KeyPressed(InputKey::Escape, NoModifiers, std::nullopt); }};
}

// A session, then the redraws its last step ran and the state it leaves.
struct TransitionCase {
  std::string name;
  std::vector<Step> before;
  Step last;
  std::int64_t redraws;  // run by the last step
  FormMode mode;
  // In the order X, Y, stretch.
  std::array<std::int32_t, 3> positions;
  // One flag for all three bars, as they are switched together. The reference caption is expected
  // to be its opposite.
  bool enabled;
  FormPage page;
};

// Combines the fixture with the table: each row runs against a new view and a new core, so rows
// cannot influence one another.
class TransitionTest : public FormCoreTest, public ::testing::WithParamInterface<TransitionCase> {};

TEST_P(TransitionTest, LeavesTheExpectedState) {
  const TransitionCase& c = GetParam();
  for (const Step& step : c.before) {
    step.run(core);
  }
  // Read after the preparing steps, so that their redraws are left out of the count and the row's
  // number speaks of the last step alone.
  const std::int64_t before = view.redraws;
  c.last.run(core);
  EXPECT_EQ(view.redraws - before, c.redraws) << c.last.what;
  EXPECT_EQ(core.State().Mode(), c.mode);
  EXPECT_EQ(core.State().Position(ScrollBarId::X), c.positions[0]);
  EXPECT_EQ(core.State().Position(ScrollBarId::Y), c.positions[1]);
  EXPECT_EQ(core.State().Position(ScrollBarId::Stretch), c.positions[2]);
  for (const ScrollBarId bar : AllScrollBars) {
    EXPECT_EQ(core.State().Enabled(bar), c.enabled);
  }
  // The caption belongs to the reference picture, so it shows exactly while the bars are disabled.
  EXPECT_EQ(core.State().ReferenceCaptionShown, !c.enabled);
  EXPECT_EQ(core.State().Page, c.page);
}

constexpr auto X = ScrollBarId::X;
constexpr auto Y = ScrollBarId::Y;
constexpr auto S = ScrollBarId::Stretch;
constexpr auto Ref = FormMode::Reference;
constexpr auto Sn = FormMode::Supernova;
constexpr auto NoPage = FormPage::None;

// How the redraws add up: a new choice resets every moved bar with one redraw each, then draws the
// new supernova. With the stretch moved that is 1 + 1 = 2, with all three moved 3 + 1 = 4. Going
// to the reference costs just the 3 resets. A bar already at its target costs nothing, and
// choosing the same supernova again keeps its positions. Leaving a page redraws once with a
// supernova shown and not at all in reference mode. The lambda at the end names the tests after
// the rows, so row names must be unique identifiers.
INSTANTIATE_TEST_SUITE_P(
    Form, TransitionTest,
    ::testing::Values(
        TransitionCase{
            "ReferenceRightAfterStart", {}, Reference(), 0, Ref, {306, 372, 0}, false, NoPage},
        TransitionCase{"FirstChoice", {}, Choose("SN 1995K"), 1, Sn, {306, 372, 0}, true, NoPage},
        TransitionCase{"ChosenAgain",
                       {Choose("SN 1997ck"), Move(X, 10)},
                       Choose("SN 1997ck"),
                       0,
                       Sn,
                       {10, 372, 0},
                       true,
                       NoPage},
        TransitionCase{"AnotherAfterStretch",
                       {Choose("SN 1995K"), Move(S, 40)},
                       Choose("SN 2002fw"),
                       2,
                       Sn,
                       {306, 372, 0},
                       true,
                       NoPage},
        TransitionCase{"AnotherAfterAllThree",
                       {Choose("SN 1995K"), Move(X, 0), Move(Y, 0), Move(S, 150)},
                       Choose("SN 2003eq"),
                       4,
                       Sn,
                       {306, 372, 0},
                       true,
                       NoPage},
        TransitionCase{"ReferenceAfterAllThree",
                       {Choose("SN 2002kd"), Move(X, 1), Move(Y, 2), Move(S, 3)},
                       Reference(),
                       3,
                       Ref,
                       {306, 372, 0},
                       false,
                       NoPage},
        TransitionCase{"MoveRedrawsOnce",
                       {Choose("SN 1995K")},
                       Move(Y, 100),
                       1,
                       Sn,
                       {306, 100, 0},
                       true,
                       NoPage},
        TransitionCase{"MoveClampsIntoRange",
                       {Choose("SN 1995K")},
                       Move(X, 9999),
                       1,
                       Sn,
                       {500, 372, 0},
                       true,
                       NoPage},
        TransitionCase{"MoveToThePositionItHas",
                       {Choose("SN 1995K")},
                       Move(X, 306),
                       0,
                       Sn,
                       {306, 372, 0},
                       true,
                       NoPage},
        TransitionCase{"ArrowAtTheEnd",
                       {Choose("SN 1995K"), Move(S, 150)},
                       Key(S, ScrollKey::Right),
                       0,
                       Sn,
                       {306, 372, 150},
                       true,
                       NoPage},
        TransitionCase{
            "KeyOnADisabledBar", {}, Key(X, ScrollKey::Left), 0, Ref, {306, 372, 0}, false, NoPage},
        TransitionCase{"OpeningAPageDrawsNothing",
                       {Choose("SN 1995K")},
                       Open(FormPage::Info),
                       0,
                       Sn,
                       {306, 372, 0},
                       true,
                       FormPage::Info},
        TransitionCase{"PagesSwitchDirectly",
                       {Open(FormPage::Info)},
                       Open(FormPage::Data),
                       0,
                       Ref,
                       {306, 372, 0},
                       false,
                       FormPage::Data},
        TransitionCase{"BackBeforeAnyChoice",
                       {Open(FormPage::Data)},
                       Back(),
                       0,
                       Ref,
                       {306, 372, 0},
                       false,
                       NoPage},
        TransitionCase{"BackAfterAChoice",
                       {Choose("SN 1997ck"), Move(S, 20), Open(FormPage::Info)},
                       Back(),
                       1,
                       Sn,
                       {306, 372, 20},
                       true,
                       NoPage},
        TransitionCase{"BackAfterReferenceUnderThePage",
                       {Choose("SN 1997ck"), Open(FormPage::Info), Reference()},
                       Back(),
                       0,
                       Ref,
                       {306, 372, 0},
                       false,
                       NoPage},
        TransitionCase{"ChoiceUnderAPage",
                       {Open(FormPage::Data)},
                       Choose("SN 2002fw"),
                       1,
                       Sn,
                       {306, 372, 0},
                       true,
                       FormPage::Data},
        TransitionCase{"EscapeClosesAPage",
                       {Choose("SN 1997ck"), Open(FormPage::Data)},
                       Esc(),
                       1,
                       Sn,
                       {306, 372, 0},
                       true,
                       NoPage},
        TransitionCase{"EscapeElsewhereDoesNothing",
                       {Choose("SN 1997ck")},
                       Esc(),
                       0,
                       Sn,
                       {306, 372, 0},
                       true,
                       NoPage}),
    [](const auto& row) { return row.param.name; });

// The reset on a new choice redraws the supernova shown before, with the positions reset so far,
// before the new one is selected and drawn.
TEST_F(FormCoreTest, TheResetRedrawsThePreviousSupernovaFirst) {
  core.Choose(IndexOf("SN 1995K"));
  core.SetPosition(ScrollBarId::X, 0);
  core.SetPosition(ScrollBarId::Stretch, 50);
  // Drops the entries of the start, the first choice and the two moves, so that the comparison
  // starts with the second choice.
  view.log.clear();
  core.Choose(IndexOf("SN 2002fw"));
  // X is reset first, while the stretch is still 50, hence the redraw with "z 0,5". Then the
  // stretch goes to 0 and is drawn with "z 0", and the last "z 0" is the new supernova. Y had not
  // moved, so it has no entry. Every redraw restarts the timer, which puts the announcement off
  // until the last one is through.
  EXPECT_EQ(view.log, (std::vector<std::string>{"enable x on", "enable y on", "enable stretch on",
                                                "caption off", "position x 306", "z 0,5", "present",
                                                "timer 250", "position stretch 0", "z 0", "present",
                                                "timer 250", "z 0", "present", "timer 250"}));
  // The addresses are compared: the state points into the catalogue itself and holds no copy.
  EXPECT_EQ(core.State().SelectedSupernova,
            &SupernovaCatalogue[static_cast<std::size_t>(IndexOf("SN 2002fw"))]);
}

TEST_F(FormCoreTest, TheReferenceChoiceEndsWithTheReferenceAlone) {
  core.Choose(IndexOf("SN 2002kd"));
  // Moving Y makes the reset redraw SN 2002kd once more, so the test can show that this picture
  // does not stay on the screen.
  core.SetPosition(ScrollBarId::Y, 0);
  core.Choose(ReferenceChoice);
  EXPECT_EQ(view.presented, BlankReference());
  // The reference itself shows no z text; this "0" comes from the redraw of the reset.
  EXPECT_EQ(view.zText, "0");
  // The last chosen supernova stays selected for redraws made in reference mode.
  EXPECT_EQ(core.State().SelectedSupernova,
            &SupernovaCatalogue[static_cast<std::size_t>(IndexOf("SN 2002kd"))]);
}

TEST_F(FormCoreTest, BackLetsTheUncoveredAreaRepaintBeforeRedrawing) {
  core.Choose(IndexOf("SN 1995K"));
  core.OpenPage(FormPage::Info);
  view.log.clear();
  core.LeavePage();
  // An ASSERT, because the lines below index the log and must not run when it is too short.
  ASSERT_GE(view.log.size(), 6U);
  // Every button of the info page hands the focus back to "Info".
  EXPECT_EQ(view.log[0], "focus " + std::to_string(static_cast<int>(FormControl::InfoBack)) +
                             " to " + std::to_string(static_cast<int>(FormControl::Info)));
  EXPECT_EQ(view.log[1], "focus " + std::to_string(static_cast<int>(FormControl::ForTeachers)) +
                             " to " + std::to_string(static_cast<int>(FormControl::Info)));
  EXPECT_EQ(view.log[2], "focus " + std::to_string(static_cast<int>(FormControl::ClassCode)) +
                             " to " + std::to_string(static_cast<int>(FormControl::Info)));
  // The focus moves before the page goes, so it is not left on a control that disappears.
  EXPECT_EQ(view.log[3], "page none");
  // The waiting messages are processed between hiding the page and the redraw. In the other order
  // the repaint of the uncovered area would come after the new picture.
  EXPECT_EQ(view.log[4], "process");
  EXPECT_EQ(view.log[5], "z 0");
}

TEST_F(FormCoreTest, EndClosesTheWindow) {
  // Nothing is recorded here, so the window closes without the question that EndQuestionTest
  // covers.
  core.End();
  EXPECT_EQ(view.log.back(), "close");
}

TEST_F(FormCoreTest, ABadChoiceChangesNothing) {
  // Choices count from 0, so ChoiceCount itself is the first value past the end. Choose answers
  // false and leaves the mode and the picture alone.
  for (const std::int32_t bad : {-2, ChoiceCount, 1000}) {
    EXPECT_FALSE(core.Choose(bad));
  }
  EXPECT_EQ(core.State().Mode(), FormMode::Reference);
  EXPECT_EQ(view.redraws, 0);
}

// The keys of a focused bar, as sequences from a position: the window's and the page's rule.
struct KeyCase {
  std::string name;
  ScrollBarId bar;
  // Set through SetPosition, so a start outside the bar's range would be clamped before the first
  // key.
  std::int32_t from;
  std::vector<ScrollKey> keys;
  std::int32_t to;
};

class ScrollKeyTest : public FormCoreTest, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(ScrollKeyTest, EndsAtThePosition) {
  const KeyCase& c = GetParam();
  // The bars are disabled in reference mode and would ignore the keys, so a supernova has to be
  // chosen first.
  core.Choose(0);
  core.SetPosition(c.bar, c.from);
  for (const ScrollKey key : c.keys) {
    PressKey(core, c.bar, key);
  }
  EXPECT_EQ(core.State().Position(c.bar), c.to);
}

using K = ScrollKey;
// Every arrow and page key moves by a single position: from 1, the five raising keys end at 6, and
// from 10, the three lowering ones end at 7. Right, Up and PageUp raise; Left, Down and PageDown
// lower. Home and End go to the ends of the range, which are -50 and 500 for X and 460 at the top
// of Y, and a key that points beyond an end leaves the bar there.
INSTANTIATE_TEST_SUITE_P(
    Form, ScrollKeyTest,
    ::testing::Values(
        KeyCase{"UpAndPageUpRaise", S, 1, {K::Right, K::Right, K::Up, K::Up, K::PageUp}, 6},
        KeyCase{"HomeThenDownStaysAtTheStart", S, 1, {K::Home, K::Down}, 0},
        KeyCase{"LeftDownPageDownLower", X, 10, {K::Left, K::Down, K::PageDown}, 7},
        KeyCase{"EndGoesToTheMaximum", Y, 0, {K::End}, 460},
        KeyCase{"HomeGoesToTheMinimum", X, 306, {K::Home}, -50},
        KeyCase{"RightAtTheEndStays", X, 500, {K::Right, K::PageUp}, 500}),
    [](const auto& row) { return row.param.name; });

// Wheel events on a bar: sequences of movements and where they leave the bar.
struct WheelCase {
  std::string name;
  std::int32_t from;
  // One entry is one event. How a movement is split matters: {120, 120} makes two steps and {240}
  // makes one.
  std::vector<std::int32_t> eighths;
  bool byPage;
  std::int32_t to;
};

class WheelTest : public FormCoreTest, public ::testing::WithParamInterface<WheelCase> {};

TEST_P(WheelTest, EndsAtThePosition) {
  const WheelCase& c = GetParam();
  core.Choose(0);
  // The bar has to be enabled by the choice above, and the choice also resets the stretch, so the
  // start position is set after it.
  core.SetPosition(ScrollBarId::Stretch, c.from);
  for (const std::int32_t e : c.eighths) {
    TurnWheel(core, ScrollBarId::Stretch, e, c.byPage);
  }
  EXPECT_EQ(core.State().Position(ScrollBarId::Stretch), c.to);
}

// By line a step needs 40, a third of 120: 15 + 15 + 10 reaches it, 39 does not. One event makes
// one step at most, however far it turns. A change of direction drops what was gathered, so 30,
// -30, 30 moves nothing. At the end of the range nothing is gathered, so the final -40 lowers 150
// to 149 by itself. By page a step needs a whole notch in one event, and two halves do nothing.
// The two turns of 2000000000 would overflow 32 bits if they were simply added up.
INSTANTIATE_TEST_SUITE_P(
    Form, WheelTest,
    ::testing::Values(WheelCase{"NotchesAwayRaise", 10, {120, 120, 120}, false, 13},
                      WheelCase{"NotchesTowardsLower", 10, {-120, -120}, false, 8},
                      WheelCase{"ADoubleNotchIsOneStep", 10, {240}, false, 11},
                      // A wheel notch scrolls three lines, so a third of one makes a line.
                      WheelCase{"FineMovementAddsUp", 10, {15, 15, 10}, false, 11},
                      WheelCase{"TooLittleDoesNothing", 10, {39}, false, 10},
                      WheelCase{"ADirectionChangeStartsAfresh", 10, {30, -30, 30}, false, 10},
                      WheelCase{"ByPageANotchIsOneStep", 10, {120, -120, -120}, true, 9},
                      WheelCase{"ByPageFineMovementDoesNothing", 10, {60, 60}, true, 10},
                      WheelCase{"AtTheEndNothingIsKept", 150, {30, -30, 30, -40}, false, 149},
                      WheelCase{"AFarTurnStaysInRange", 149, {2000000000, 2000000000}, false, 150}),
    [](const auto& row) { return row.param.name; });

// Which movement of a wheel event counts, over a bar and over the plot; none: not at all.
struct WheelMovementCase {
  std::string name;
  WheelPlace place;
  std::int32_t sideways;
  std::int32_t upright;
  // No value means the event is not for this place at all; 0 means it counts but moves nothing.
  std::optional<std::int32_t> counted;
};

// CountedWheelMovement is a free function that needs no core, so the plain gtest base is enough.
class WheelMovementTest : public ::testing::TestWithParam<WheelMovementCase> {};

TEST_P(WheelMovementTest, Counts) {
  const WheelMovementCase& c = GetParam();
  EXPECT_EQ(CountedWheelMovement(c.place, c.sideways, c.upright), c.counted);
}

constexpr WheelPlace Bar = WheelPlace::ScrollBar;
constexpr WheelPlace Plot = WheelPlace::Plot;
// The size of this value, 2147483648, does not fit into 32 bits, so comparing sizes through a
// 32-bit absolute value would overflow. Its row expects it to win against Most, which is smaller
// by one.
constexpr std::int32_t Least = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t Most = std::numeric_limits<std::int32_t>::max();
// Over a bar a purely upright movement counts, and a sideways one counts when it is larger in size
// than the upright one: 120 against -30 gives 120. If both are present and the upright one is as
// large or larger, as with -60 and 60, the event does not count. Over the plot the upright
// movement wins whenever there is one, so 120 and -30 give -30, and the sideways one stands in
// when it is alone.
INSTANTIATE_TEST_SUITE_P(
    Form, WheelMovementTest,
    ::testing::Values(WheelMovementCase{"BarUpright", Bar, 0, 120, 120},
                      WheelMovementCase{"BarUprightTowards", Bar, 0, -120, -120},
                      WheelMovementCase{"BarSideways", Bar, -120, 0, -120},
                      WheelMovementCase{"BarMostlySidewaysCountsSideways", Bar, 120, -30, 120},
                      WheelMovementCase{"BarMostlyUprightWithSidewaysCountsNot", Bar, 30, -120,
                                        std::nullopt},
                      WheelMovementCase{"BarEvenlyBothCountsNot", Bar, -60, 60, std::nullopt},
                      WheelMovementCase{"BarNoMovement", Bar, 0, 0, 0},
                      WheelMovementCase{"BarTheLeastSidewaysValue", Bar, Least, Most, Least},
                      WheelMovementCase{"PlotUpright", Plot, 0, -120, -120},
                      WheelMovementCase{"PlotUprightWhereThereIsAny", Plot, 120, -30, -30},
                      WheelMovementCase{"PlotSidewaysAlone", Plot, 120, 0, 120},
                      WheelMovementCase{"PlotNoMovement", Plot, 0, 0, 0}),
    [](const auto& row) { return row.param.name; });

TEST_F(FormCoreTest, TheWheelOnADisabledBarDoesNothing) {
  // No supernova is chosen, so the bars are still disabled and the notch must neither move the bar
  // nor draw.
  TurnWheel(core, ScrollBarId::X, 120);
  EXPECT_EQ(core.State().Position(ScrollBarId::X), 306);
  EXPECT_EQ(view.redraws, 0);
}

// The plot's description is announced once things settle, and not while a thumb is held.
TEST_F(FormCoreTest, AnnouncesOnceSettledAndNotWhileAThumbIsHeld) {
  core.Choose(0);
  // A choice redraws at once, but its description waits for the timer, so a run of quick changes
  // is announced once.
  EXPECT_EQ(view.announced, 0);
  core.SettleTimerExpired();
  EXPECT_EQ(view.announced, 1);
  core.SettleTimerExpired();  // nothing new
  EXPECT_EQ(view.announced, 1);

  // While the thumb is held, the expiry of the timer announces nothing, although the position has
  // changed twice.
  core.HoldThumb(true);
  core.SetPosition(ScrollBarId::X, 10);
  core.SetPosition(ScrollBarId::X, 20);
  core.SettleTimerExpired();
  EXPECT_EQ(view.announced, 1);
  // Letting go announces at once and uses up the pending description, so the expiry that follows
  // adds nothing.
  core.HoldThumb(false);
  EXPECT_EQ(view.announced, 2);
  core.SettleTimerExpired();
  EXPECT_EQ(view.announced, 2);
  // The core's own count has to agree with what the view was told.
  EXPECT_EQ(core.State().Announcer.Announcements(), 2);

  // A thumb pressed and released without a change says nothing.
  core.HoldThumb(true);
  core.HoldThumb(false);
  EXPECT_EQ(view.announced, 2);
}

TEST_F(FormCoreTest, EndDropsAnAnnouncementNotYetMade) {
  core.Choose(0);
  // With nothing recorded the window closes at once, and a timer that still expires afterwards
  // must find nothing left to announce.
  core.End();
  core.SettleTimerExpired();
  EXPECT_EQ(view.announced, 0);
}

// The tab order in each state: what Tab visits from the start, all the way round.
TEST_F(FormCoreTest, TabVisitsTheStopsOfTheState) {
  // Walks twelve stops from no focus at all. The states tested with it have fewer stops than that,
  // so the walk also shows where the order wraps round.
  const auto round = [this](bool forward) {
    std::vector<FormControl> visited;
    std::optional<FormControl> at;
    for (int i = 0; i < 12; ++i) {
      at = core.NextTabStop(at, forward);
      visited.push_back(*at);
    }
    return visited;
  };
  using C = FormControl;
  // Without a supernova there are six stops, so the round appears twice: the bars and the record
  // button are disabled and skipped.
  EXPECT_EQ(round(true),
            (std::vector<C>{C::Redshift, C::Choice, C::End, C::Info, C::Data, C::Evaluation,
                            C::Redshift, C::Choice, C::End, C::Info, C::Data, C::Evaluation}));
  // The choice adds the three bars and the record button, the page adds its back button. That
  // makes eleven stops, and the twelfth step is ShiftX again.
  core.Choose(0);
  core.OpenPage(FormPage::Data);
  EXPECT_EQ(round(true),
            (std::vector<C>{C::ShiftX, C::ShiftY, C::Stretch, C::Redshift, C::Choice, C::Record,
                            C::End, C::Info, C::Data, C::Evaluation, C::DataBack, C::ShiftX}));
  // The evaluation page: its back button, then "Speichern…" and the table once something is
  // recorded.
  core.OpenPage(FormPage::Evaluation);
  EXPECT_EQ(core.NextTabStop(C::Evaluation, true), C::EvaluationBack);
  // Nothing is recorded yet, so the save button is skipped and the open button comes next.
  EXPECT_EQ(core.NextTabStop(C::EvaluationBack, true), C::Open);
  // The table is skipped as well, which makes the name field the last stop before the order starts
  // again.
  EXPECT_EQ(core.NextTabStop(C::StudentName, true), C::ShiftX);
  core.Record();
  EXPECT_EQ(core.NextTabStop(C::EvaluationBack, true), C::Save);
  EXPECT_EQ(core.NextTabStop(C::Print, true), C::StudentName);
  EXPECT_EQ(core.NextTabStop(C::StudentName, true), C::EvaluationTable);
  EXPECT_EQ(core.NextTabStop(C::EvaluationTable, true), C::ShiftX);
  // Going backwards from the first stop leads to the last, so both directions have to see the same
  // set of stops.
  EXPECT_EQ(core.NextTabStop(C::ShiftX, false), C::EvaluationTable);
  core.OpenPage(FormPage::Info);
  EXPECT_EQ(core.NextTabStop(C::Evaluation, true), C::InfoBack);
  EXPECT_EQ(core.NextTabStop(C::InfoBack, true), C::ForTeachers);
  EXPECT_EQ(core.NextTabStop(C::ForTeachers, true), C::ClassCode);
  EXPECT_EQ(core.NextTabStop(C::ClassCode, true), C::ShiftX);
  EXPECT_EQ(core.NextTabStop(C::ShiftX, false), C::ClassCode);
  // With no focus, going backwards starts at the last stop.
  EXPECT_EQ(core.NextTabStop(std::nullopt, false), C::ClassCode);
}

TEST_F(FormCoreTest, EnterClicksTheFocusedButtonOrElseInfo) {
  using C = FormControl;
  const auto enter = [&](std::optional<C> focused) {
    // KeyPressed returns which button is to be clicked, so the checks compare that answer and not
    // the effect of the click.
    return core.KeyPressed(InputKey::Enter, NoModifiers, focused);
  };
  // StudentName is in neither list: Enter is handled there without a click, which has a test of
  // its own at the end.
  for (const C button :
       {C::End, C::Info, C::Data, C::InfoBack, C::DataBack, C::Record, C::Evaluation,
        C::EvaluationBack, C::Save, C::Open, C::Print, C::ForTeachers}) {
    EXPECT_EQ(enter(button), (KeyAction{KeyOutcome::Click, button}));
  }
  for (const C other : {C::ShiftX, C::ShiftY, C::Stretch, C::Redshift, C::Choice}) {
    // Info is the default button, taken for a focused control that is no button and for no focus
    // at all.
    EXPECT_EQ(enter(other), (KeyAction{KeyOutcome::Click, C::Info}));
  }
  EXPECT_EQ(enter(std::nullopt), (KeyAction{KeyOutcome::Click, C::Info}));
}

// Grabbing the plot: movements and where they leave the three positions.
struct DragCase {
  std::string name;
  PlotPositions start;
  // The whole movement from the start, in pixels and with y growing downwards as on the screen.
  // The Y position grows upwards, so a dy of -20 raises it by 20.
  double dx, dy;
  PlotPositions end;
};

class DragTest : public ::testing::TestWithParam<DragCase> {};

TEST_P(DragTest, MovesWithThePointerWithinTheRanges) {
  const DragCase& c = GetParam();
  // The result depends on the start and the whole movement alone, so these cases need no core and
  // no sequence of events.
  EXPECT_EQ(DraggedPositions(c.start, c.dx, c.dy), c.end);
}

// From 306 and 372, a movement of 10 and -20 gives 316 and 392. Fractions round to the nearest
// position: 2.4 becomes 2 and 2.6 becomes 3. Each axis is clamped to its own range, -50 to 500 and
// 0 to 460. If one of the numbers is not a number, neither axis moves, although the dy of 1 in
// that row would be usable. The third position, the stretch, passes through unchanged.
INSTANTIATE_TEST_SUITE_P(
    Form, DragTest,
    ::testing::Values(DragCase{"RightAndUp", {306, 372, 7}, 10, -20, {316, 392, 7}},
                      DragCase{"LeftAndDown", {306, 372, 7}, -6, 30, {300, 342, 7}},
                      DragCase{"FractionsRoundToTheNearest", {0, 0, 0}, 2.4, -2.6, {2, 3, 0}},
                      DragCase{"ClampedAtTheLowEnds", {-40, 10, 0}, -1000, 1000, {-50, 0, 0}},
                      DragCase{"ClampedAtTheHighEnds", {490, 450, 0}, 1000, -1000, {500, 460, 0}},
                      DragCase{"NoMovementNoChange", {1, 2, 3}, 0, 0, {1, 2, 3}},
                      DragCase{"NotANumberMovesNothing", {1, 2, 3}, std::nan(""), 1, {1, 2, 3}}),
    [](const auto& row) { return row.param.name; });

struct PinchCase {
  std::string name;
  std::int32_t startStretch;
  // Distances between the two fingers, at the start of the gesture and now.
  double startDistance, distance;
  std::int32_t stretch;
};

class PinchTest : public ::testing::TestWithParam<PinchCase> {};

TEST_P(PinchTest, FollowsTheRatioOfTheFingers) {
  const PinchCase& c = GetParam();
  EXPECT_EQ(PinchedStretch(c.startStretch, c.startDistance, c.distance), c.stretch);
}

// The stretch counts hundredths of z, and the new z + 1 is the old one times startDistance /
// distance. From 0, 100 / 90 gives 1.111, so position 11. From 50, 1.5 * 300 / 10 = 45 lies far
// above the range and ends at 150, while 1.5 * 10 / 300 = 0.05 would make z negative and ends at
// 0. A start distance of 0 gives no usable ratio, so the stretch stays.
INSTANTIATE_TEST_SUITE_P(
    Form, PinchTest,
    ::testing::Values(
        // (z + 1) grows as the fingers close: from z = 0 to half the distance is z = 1.
        PinchCase{"TogetherRaisesZ", 0, 200, 100, 100}, PinchCase{"ApartLowersZ", 100, 100, 200, 0},
        PinchCase{"RoundsToTheNearestPosition", 0, 100, 90, 11},  // z + 1 = 1.111...
        PinchCase{"RoundsDownBelowHalf", 0, 100, 96, 4},          // z + 1 = 1.0416...
        PinchCase{"ClampedAtTheTop", 50, 300, 10, 150},
        PinchCase{"ClampedAtTheBottom", 50, 10, 300, 0},
        PinchCase{"UnchangedDistanceKeepsIt", 37, 120, 120, 37},
        PinchCase{"NoStartDistanceKeepsIt", 37, 0, 120, 37}),
    [](const auto& row) { return row.param.name; });

TEST_F(FormCoreTest, APlotDragRedrawsAtMostOncePerMove) {
  EXPECT_FALSE(Press(core, 100, 100)) << "reference mode";
  core.Choose(0);
  core.OpenPage(FormPage::Info);
  EXPECT_FALSE(Press(core, 100, 100)) << "under a page";
  core.LeavePage();
  // Read after LeavePage, which redraws once itself.
  const std::int64_t before = view.redraws;
  ASSERT_TRUE(Press(core, 100, 100));
  Drag(core, 110, 90);  // both bars move: one redraw
  // The pointer went 10 to the right and 10 up, so 306 becomes 316 and 372 becomes 382.
  EXPECT_EQ(core.State().Positions, (PlotPositions{316, 382, 0}));
  EXPECT_EQ(view.redraws, before + 1);
  // Measured from the press this is 10.2 and 9.8, which both round to 10, so the positions stay
  // and nothing has to be drawn.
  Drag(core, 110.2, 90.2);  // the same pixel: no redraw
  EXPECT_EQ(view.redraws, before + 1);
  Drag(core, 5000, 5000);  // far beyond the plot: clamped, still dragging
  // X stops at its maximum of 500 and Y at its minimum of 0; the press goes on although the
  // pointer has left the plot.
  EXPECT_EQ(core.State().Positions, (PlotPositions{500, 0, 0}));
  EXPECT_EQ(view.redraws, before + 2);
  // Announced once, at the release.
  core.SettleTimerExpired();
  // Read after the timer expired under the held button, so the one announcement more that follows
  // can come from the release alone.
  const int announced = view.announced;
  Release(core);
  EXPECT_EQ(view.announced, announced + 1);
  Drag(core, 0, 0);
  EXPECT_EQ(core.State().Positions, (PlotPositions{500, 0, 0})) << "a move after the release";
}

TEST_F(FormCoreTest, ASecondFingerTurnsTheDragIntoAPinchWithoutAJump) {
  core.Choose(0);
  // Touch events carry no mouse button, and the id tells the fingers apart.
  const auto finger = [](std::int64_t id, PointerPhase phase, double x, double y) {
    return PointerEvent{id, phase, x, y, PointerKind::Touch, MouseButton::None};
  };
  ASSERT_TRUE(Seam(core).PointerOnPlot(finger(1, PointerPhase::Down, 100, 100)));
  // The first finger drags alone for now: 20 to the right takes X from 306 to 326.
  Seam(core).PointerOnPlot(finger(1, PointerPhase::Move, 120, 100));
  // The second finger, with the centre at (150, 100) and 60 apart: the gesture goes on from here,
  // nothing moves yet.
  EXPECT_TRUE(Seam(core).PointerOnPlot(finger(2, PointerPhase::Down, 180, 100)));
  EXPECT_EQ(core.State().Positions, (PlotPositions{326, 372, 0}));
  // The fingers close to half their distance while their centre moves up by 10, reported in one
  // event: one redraw.
  const std::int64_t before = view.redraws;
  // The fingers are now 30 apart where they were 60, so z + 1 doubles from 1 to 2 and the stretch
  // becomes 100. Their centre went from (150, 100) to (150, 90), which raises Y from 372 to 382
  // and leaves X at 326.
  const std::array<PointerEvent, 2> moves{finger(1, PointerPhase::Move, 135, 90),
                                          finger(2, PointerPhase::Move, 165, 90)};
  // Both movements go in together. Passed one after the other, the first would give a state in
  // between, with one finger moved and the other not, and a redraw of its own.
  core.PointersOnPlot(moves);
  EXPECT_EQ(core.State().Positions, (PlotPositions{326, 382, 100}));
  EXPECT_EQ(view.redraws, before + 1);
  Seam(core).PointerOnPlot(finger(1, PointerPhase::Up, 135, 90));
  Seam(core).PointerOnPlot(finger(2, PointerPhase::Up, 165, 90));
  // The plot is let go once both fingers are up.
  EXPECT_FALSE(Seam(core).PlotGrabbed());
}

TEST_F(FormCoreTest, TheWheelOverThePlotStepsTheStretch) {
  TurnWheelOverPlot(core, 120);
  EXPECT_EQ(core.State().Position(ScrollBarId::Stretch), 0) << "reference mode";
  core.Choose(0);
  TurnWheelOverPlot(core, 120);
  TurnWheelOverPlot(core, 240);  // two notches in one event
  // One step and then two: unlike over a bar, an event of 240 over the plot makes two steps.
  EXPECT_EQ(core.State().Position(ScrollBarId::Stretch), 3);
  TurnWheelOverPlot(core, 60);
  TurnWheelOverPlot(core, 60);  // a touchpad's half notches add up
  EXPECT_EQ(core.State().Position(ScrollBarId::Stretch), 4);
  TurnWheelOverPlot(core, -120);
  EXPECT_EQ(core.State().Position(ScrollBarId::Stretch), 3);
  // Ten notches down from 3 would end at -7, so the stretch is clamped to 0.
  TurnWheelOverPlot(core, -120 * 10);
  EXPECT_EQ(core.State().Position(ScrollBarId::Stretch), 0);
  core.OpenPage(FormPage::Data);
  TurnWheelOverPlot(core, 120);
  EXPECT_EQ(core.State().Position(ScrollBarId::Stretch), 0) << "under a page";
}

// ---- The lab: recording, the question of "Ende", saving and opening ----------------------------

TEST_F(FormCoreTest, RecordsTheSupernovaShownAndReplacesItsEarlierRow) {
  using C = FormControl;
  // Compared with false and not merely with "not true": the core has to have switched the button
  // off at the start.
  EXPECT_EQ(view.controlEnabled[static_cast<std::size_t>(C::Record)], false);
  EXPECT_EQ(view.controlEnabled[static_cast<std::size_t>(C::Save)], false);
  core.Record();  // reference mode: nothing to record
  EXPECT_EQ(view.labShown, 0);
  EXPECT_TRUE(Seam(core).LabState().Records().Empty());

  core.Choose(IndexOf("SN 1995K"));
  EXPECT_EQ(view.controlEnabled[static_cast<std::size_t>(C::Record)], true);
  // Sets all three positions at once, which the form's own bars can do just one at a time.
  Seam(core).SetPositions({300, 380, 47});
  const std::int64_t redraws = view.redraws;
  core.Record();
  EXPECT_EQ(view.redraws, redraws);  // recording draws nothing
  // The stretch of 47 is shown as z = 0,47, with the separator the core was built with.
  EXPECT_EQ(view.lastStatus, "SN 1995K: z = 0,47 übernommen");
  EXPECT_EQ(view.controlEnabled[static_cast<std::size_t>(C::Save)], true);
  core.SetPosition(ScrollBarId::Stretch, 50);
  core.Record();
  core.Choose(IndexOf("SN 2002kd"));
  core.SetPosition(ScrollBarId::Stretch, 70);
  core.Record();
  EXPECT_EQ(view.labShown, 3);
  // Three records make two rows. The second one of SN 1995K replaces the 47 by 50 and keeps the
  // row's place at the front. SN 2002kd has 306 and 372 because its choice had reset the
  // positions.
  EXPECT_EQ(Seam(core).LabState().Records().Rows(),
            (std::vector<LabEstimate>{{IndexOf("SN 1995K"), 300, 380, 50},
                                      {IndexOf("SN 2002kd"), 306, 372, 70}}));

  core.Choose(ReferenceChoice);
  EXPECT_EQ(view.controlEnabled[static_cast<std::size_t>(C::Record)], false);
  core.Record();
  // Record does nothing in reference mode, even though the rows recorded earlier are still there.
  EXPECT_EQ(view.labShown, 3);
}

// "Ende" with unsaved records, and each answer to its question.
struct EndCase {
  const char* name;
  SaveAnswer answer;
  bool saveSucceeds;
  // Expected of the window and of MayClose alike.
  bool closes;
  // Separate from closes, because discarding closes the window while the records stay unsaved.
  bool savedAfterwards;
};

class EndQuestionTest : public FormCoreTest, public ::testing::WithParamInterface<EndCase> {};

TEST_P(EndQuestionTest, ClosesOnlyWhenNothingIsLost) {
  const EndCase& c = GetParam();
  core.Choose(0);
  core.Record();
  // An unsaved record is enough to hold the window back.
  EXPECT_FALSE(core.MayClose());
  core.End();
  EXPECT_EQ(view.asked, 1);
  // The question is part of the state, which is how the second "Ende" below can tell that it is
  // already being asked.
  EXPECT_TRUE(core.State().SaveQuestionOpen);
  EXPECT_EQ(view.Count("close"), 0u);
  core.End();  // a second "Ende" while the question stands asks nothing more
  EXPECT_EQ(view.asked, 1);

  view.saveSucceeds = c.saveSucceeds;
  core.AnswerSaveQuestion(c.answer);
  EXPECT_FALSE(core.State().SaveQuestionOpen);
  EXPECT_EQ(view.Count("close"), c.closes ? 1u : 0u);
  // After Discard this is true although the records are still unsaved, so the answer has to be
  // remembered and not derived from the records.
  EXPECT_EQ(core.MayClose(), c.closes);
  EXPECT_EQ(Seam(core).LabState().Records().Unsaved(), !c.savedAfterwards);
  EXPECT_EQ(view.saveAttempts, c.answer == SaveAnswer::Save ? 1 : 0);
  core.AnswerSaveQuestion(SaveAnswer::Discard);  // no question stands: ignored
  EXPECT_EQ(view.Count("close"), c.closes ? 1u : 0u);
}

// SaveRefused lets the user cancel the chooser after answering "Save": the question is gone, but
// the window stays open and the records stay unsaved, as if the answer had been Cancel.
INSTANTIATE_TEST_SUITE_P(
    Answers, EndQuestionTest,
    ::testing::Values(EndCase{"Save", SaveAnswer::Save, true, true, true},
                      EndCase{"SaveRefused", SaveAnswer::Save, false, false, false},
                      EndCase{"Discard", SaveAnswer::Discard, false, true, false},
                      EndCase{"Cancel", SaveAnswer::Cancel, false, false, false}),
    [](const auto& param) { return std::string(param.param.name); });

TEST_F(FormCoreTest, EndClosesAtOnceWithNothingRecordedOrAllSaved) {
  core.End();
  EXPECT_EQ(view.asked, 0);
  EXPECT_EQ(view.Count("close"), 1u);

  // A second window with a view of its own, because the first one has already closed and its log
  // holds that entry.
  RecordingView other;
  FormCore saved(other, BlankReference(), ",");
  saved.FormCreate();
  saved.Choose(1);
  saved.Record();
  // A successful save marks the records as saved, so the "Ende" below has nothing to ask about.
  EXPECT_TRUE(saved.Save());
  EXPECT_EQ(other.savedName, "lichtkurven-auswertung.csv");
  saved.End();
  EXPECT_EQ(other.asked, 0);
  EXPECT_EQ(other.Count("close"), 1u);
}

TEST_F(FormCoreTest, SavesTheOwnRecordsInTheConventionOfTheSeparator) {
  EXPECT_FALSE(core.Save());  // nothing recorded: nothing to save
  EXPECT_EQ(view.saveAttempts, 0);
  core.Choose(IndexOf("SN 2003eq"));
  core.SetPosition(ScrollBarId::Stretch, 84);
  core.Record();
  ASSERT_TRUE(core.Save());
  EXPECT_EQ(view.savedBytes, WriteLabCsv(Seam(core).LabState().Records().Rows(), Language::German,
                                         CsvConvention::DecimalComma, Answers::Shown));
  // In this convention the semicolon separates the fields, and the numbers with a decimal comma
  // stand in quotation marks. The row ends with the three raw positions, 84 being the stretch
  // behind 0,84.
  EXPECT_NE(view.savedBytes.find("SN 2003eq;\"0,84\";\"0,84\";306;372;84"), std::string::npos);

  RecordingView english;
  FormCore point(english, BlankReference(), ".");
  // Set before FormCreate, so that the window starts in English.
  Seam(point).SetLanguage(Language::English);
  point.FormCreate();
  point.Choose(IndexOf("SN 2003eq"));
  point.SetPosition(ScrollBarId::Stretch, 84);
  point.Record();
  EXPECT_EQ(english.lastStatus, "SN 2003eq: z = 0.84 recorded");
  ASSERT_TRUE(point.Save());
  EXPECT_EQ(english.savedName, "light-curves-evaluation.csv");
  // With the point as decimal separator the comma separates the fields and the numbers need no
  // quotation marks.
  EXPECT_NE(english.savedBytes.find("SN 2003eq,0.84,0.84,306,372,84"), std::string::npos);
}

TEST_F(FormCoreTest, OpensFilesAllOrNothing) {
  const std::string good =
      WriteLabCsv(std::vector<LabEstimate>{{IndexOf("SN 1997ck"), 306, 372, 95}}, Language::German,
                  CsvConvention::DecimalComma, Answers::Shown);
  // A header with too few columns and no rows, which the reader refuses.
  const std::string bad = "\xEF\xBB\xBFSupernova;z\r\n";
  const std::vector<CsvFileInput> both{{"a.csv", good}, {"b.csv", bad}};
  const std::optional<CsvFileError> error = core.OpenFiles(both);
  ASSERT_TRUE(error.has_value());
  // The index into the list that was passed, counted from 0: the second file is the one at fault.
  EXPECT_EQ(error->File, 1u);
  // The first file reads well and is still not kept, because nothing is taken over before all
  // files have been read.
  EXPECT_EQ(Seam(core).LabState().FileCount(), 0u);
  EXPECT_EQ(view.labShown, 0);
  // A find result of 0 means the message begins with these words; what follows them depends on the
  // error.
  EXPECT_EQ(OpenErrorText(error->Error, "b.csv", Language::German).find("Die Datei „b.csv“"), 0u);

  const std::vector<CsvFileInput> one{{"a.csv", good}};
  EXPECT_FALSE(core.OpenFiles(one).has_value());
  EXPECT_EQ(Seam(core).LabState().FileCount(), 1u);
  EXPECT_EQ(Seam(core).LabState().PointCount(), 1u);
  EXPECT_EQ(view.labShown, 1);
  EXPECT_TRUE(core.MayClose());  // opened files are not the user's to lose
}

// The status line tells what the student works on now: choosing the next supernova takes away
// the line of the one recorded before (and a save's), choosing one already recorded tells its
// record, and the line follows the language for the record it shows.
TEST_F(FormCoreTest, TheStatusLineSpeaksOfTheSupernovaChosenNow) {
  const std::int32_t first = IndexOf("SN 1997ck");
  const std::int32_t second = IndexOf("SN 1995K");
  core.Choose(first);
  core.SetPosition(ScrollBarId::Stretch, 98);
  core.Record();
  ASSERT_EQ(view.lastStatus, "SN 1997ck: z = 0,98 übernommen");

  // The steps run in order on the same core, so each expected line depends on all the steps before
  // it.
  struct StatusStep {
    std::function<void()> Act;
    std::string Status;
  };
  const std::vector<StatusStep> steps{
      {[&] { core.Choose(second); }, ""},
      {[&] { core.SetPosition(ScrollBarId::Stretch, 47); }, ""},
      {[&] { core.Record(); }, "SN 1995K: z = 0,47 übernommen"},
      {[&] { core.Choose(ReferenceChoice); }, ""},
      {[&] { core.Choose(first); }, "SN 1997ck: z = 0,98 übernommen"},
      {[&] { core.Choose(second); }, "SN 1995K: z = 0,47 übernommen"},
      {[&] { core.Save(); }, "Gespeichert: lichtkurven-auswertung.csv"},
      {[&] { core.Choose(IndexOf("SN 2002fw")); }, ""},
      {[&] { core.ChangeLanguage(Language::English, [&] { return BlankReference(); }); }, ""},
      {[&] { core.Choose(first); }, "SN 1997ck: z = 0,98 recorded"},
      {[&] { core.ChangeLanguage(Language::German, [&] { return BlankReference(); }); },
       "SN 1997ck: z = 0,98 übernommen"},
  };
  for (std::size_t i = 0; i < steps.size(); ++i) {
    steps[i].Act();
    // The index counts from 0 and is shown on failure, since the steps have no names.
    EXPECT_EQ(view.lastStatus, steps[i].Status) << "step " << i;
  }
  // The line is emptied once; between supernovae without records the view is told nothing more.
  const int told = view.statusShown;
  core.Choose(IndexOf("SN 2003eq"));
  core.Choose(IndexOf("SN 2002kd"));
  EXPECT_EQ(view.lastStatus, "");
  // The first choice empties the line of SN 1997ck. The second finds it empty already and sends
  // nothing, hence one call and not two.
  EXPECT_EQ(view.statusShown, told + 1);
}

// The page parses the evaluation from this text: every character of the core's texts must come
// through, umlauts as they are.
// Another language changes what is written and the reference picture under the plot, and nothing
// else: the choice, the positions and the records stay, the plot is drawn again over the new
// picture as a window started in that language draws it, and the status line of the last record
// is told again in the new language.
TEST_F(FormCoreTest, ChangingTheLanguageKeepsTheStateAndRedrawsOverTheNewReference) {
  // Coloured, so that a plot drawn over it differs from the same plot over the blank reference.
  const Bitmap english(PlotWidth, PlotHeight, MakeColor(200, 220, 240));
  const std::int32_t entry = IndexOf("SN 1995K");
  core.Choose(entry);
  core.SetPosition(ScrollBarId::Stretch, 40);
  core.SetPosition(ScrollBarId::X, 280);
  core.Record();
  // Y was never moved, so the record holds its start position.
  const LabEstimate estimate{entry, 280, YScrollRange.Start, 40};
  ASSERT_EQ(view.lastStatus, RecordStatusText(estimate, ",", Language::German));

  core.ChangeLanguage(Language::English, [&] { return english; });
  EXPECT_EQ(core.State().TextLanguage, Language::English);
  EXPECT_EQ(core.State().Choice, entry);
  EXPECT_EQ(core.State().Positions, (PlotPositions{280, YScrollRange.Start, 40}));
  EXPECT_EQ(Seam(core).LabState().Records().Count(), 1U);
  EXPECT_EQ(view.lastStatus, RecordStatusText(estimate, ",", Language::English));
  // Makes sure the two languages really give different texts; if they were equal, the check before
  // this one would prove nothing.
  EXPECT_NE(view.lastStatus, RecordStatusText(estimate, ",", Language::German));

  // The yardstick: a window that started in English and got the same choice and positions.
  // Comparing the pictures shows that no trace of the German reference is left under the plot.
  RecordingView freshView;
  FormCore fresh(freshView, english, ",");
  Seam(fresh).SetLanguage(Language::English);
  fresh.FormCreate();
  fresh.Choose(entry);
  fresh.SetPosition(ScrollBarId::Stretch, 40);
  fresh.SetPosition(ScrollBarId::X, 280);
  EXPECT_EQ(view.presented, freshView.presented);
  EXPECT_EQ(view.zText, freshView.zText);

  // In reference mode the new picture shows alone, without a redraw.
  core.Choose(ReferenceChoice);
  // Read after the choice of the reference, because resetting the moved bars redraws.
  const std::int64_t redraws = view.redraws;
  core.ChangeLanguage(Language::German, [&] { return BlankReference(); });
  EXPECT_EQ(view.redraws, redraws);
  EXPECT_EQ(view.presented, BlankReference());
  EXPECT_EQ(Seam(core).LabState().Records().Count(), 1U);
}

TEST(EvaluationJson, EscapesWhatJsonMustAndKeepsUtf8) {
  EXPECT_EQ(JsonString("a\"b\\c\n\x01 ü ±"), "\"a\\\"b\\\\c\\u000a\\u0001 ü ±\"");
  EvaluationContent content;
  content.Rows.push_back({"SN 1995K", "0,47", "0,478", "-0,008"});
  content.Rows.push_back({"SN 2002kd", "0,7", "0,735", "-0,035"});
  content.FitLine = "b = 0,98 ± 0,03";
  content.PointsLine = "Punkte: 2, alle eigene";
  content.SurveyLine = "„b“";
  content.DiagramDescription = "";
  EXPECT_EQ(EvaluationJson(content),
            "{\"rows\": [[\"SN 1995K\", \"0,47\", \"0,478\", \"-0,008\"], [\"SN 2002kd\", "
            "\"0,7\", \"0,735\", \"-0,035\"]], \"fit\": \"b = 0,98 ± 0,03\", \"points\": "
            "\"Punkte: 2, alle eigene\", \"survey\": \"„b“\", \"description\": \"\"}");
  // Empty content still writes every key, so the page can read them without asking whether they
  // are there.
  EXPECT_EQ(EvaluationJson({}),
            "{\"rows\": [], \"fit\": \"\", \"points\": \"\", \"survey\": \"\", "
            "\"description\": \"\"}");
}

}  // namespace
}  // namespace lk

namespace lk {
namespace {

// ---- The status of a save and the student's name ----------------------------------------------

struct SaveStatusCase {
  const char* name;
  bool cancel;
  bool fail;
  std::string chosen;  // the name picked in the chooser, "" for the suggestion
  std::string status;  // the status line afterwards; the record's line when nothing happened
  bool saved;
};

class SaveStatusTest : public FormCoreTest, public ::testing::WithParamInterface<SaveStatusCase> {};

TEST_P(SaveStatusTest, TheStatusLineTellsHowTheSaveWent) {
  const SaveStatusCase& c = GetParam();
  // A record is needed first: without one Save returns at once and never reaches the view.
  core.Choose(IndexOf("SN 1995K"));
  Seam(core).SetPositions({300, 380, 47});
  core.Record();
  // The table says what goes wrong, the view wants to know what succeeds, hence the negation.
  view.saveSucceeds = !c.cancel;
  view.writeFails = c.fail;
  view.chosenName = c.chosen;
  EXPECT_EQ(core.Save(), c.saved);
  EXPECT_EQ(view.lastStatus, c.status);
  // A failed or cancelled save leaves the records unsaved, so "Ende" would still ask about them.
  EXPECT_EQ(Seam(core).LabState().Records().Unsaved(), !c.saved);
}

// Cancelling leaves the line of the record standing, as nothing happened that would be worth
// telling. A failed write replaces it and names the file, here the suggestion because no other
// name was picked.
INSTANTIATE_TEST_SUITE_P(
    Outcomes, SaveStatusTest,
    ::testing::Values(
        SaveStatusCase{"Saved", false, false, "", "Gespeichert: lichtkurven-auswertung.csv", true},
        SaveStatusCase{"SavedUnderAnotherName", false, false, "meine.csv", "Gespeichert: meine.csv",
                       true},
        SaveStatusCase{"WritingFailed", false, true, "",
                       "Nicht gespeichert: "
                       "lichtkurven-auswertung.csv",
                       false},
        SaveStatusCase{"Cancelled", true, false, "", "SN 1995K: z = 0,47 übernommen", false}),
    [](const auto& row) { return std::string(row.param.name); });

TEST_F(FormCoreTest, TheSaveStatusIsInTheLanguageOfTheWindow) {
  // Set after the fixture's FormCreate: the status line and the suggested file name both follow
  // the language that holds at the time of the save.
  Seam(core).SetLanguage(Language::English);
  core.Choose(IndexOf("SN 1995K"));
  core.Record();
  ASSERT_TRUE(core.Save());
  EXPECT_EQ(view.lastStatus, "Saved: light-curves-evaluation.csv");
}

TEST_F(FormCoreTest, TheStudentsNameGoesIntoTheFileAndItsName) {
  core.Choose(IndexOf("SN 2003eq"));
  core.SetPosition(ScrollBarId::Stretch, 84);
  core.Record();
  core.SetStudentName("  Anna \t Schmidt: 7b ");
  // Blanks at both ends are dropped, and the run of space, tab and space inside becomes a single
  // space. The colon stays in the name itself.
  EXPECT_EQ(core.State().StudentName, "Anna Schmidt: 7b");
  // For the document and the file the colon turns into a hyphen, since Windows does not allow it
  // in file names.
  EXPECT_EQ(core.PrintedEvaluation().DocumentName, "lichtkurven-auswertung Anna Schmidt- 7b");
  ASSERT_TRUE(core.Save());
  EXPECT_EQ(view.savedName, "lichtkurven-auswertung Anna Schmidt- 7b.csv");
  EXPECT_EQ(view.lastStatus, "Gespeichert: lichtkurven-auswertung Anna Schmidt- 7b.csv");
  const CsvReadResult read = ReadLabCsv(view.savedBytes);
  ASSERT_TRUE(read.Ok());
  // The file holds the name as it was typed, with the colon, and not the form made for the file
  // name.
  EXPECT_EQ(read.StudentName, "Anna Schmidt: 7b");
  EXPECT_EQ(read.Rows, Seam(core).LabState().Records().Rows());

  // A name typed away again leaves the file and its name as without one.
  core.SetStudentName("");
  // The records were saved already and have not changed, yet a further save goes through and
  // writes the file anew.
  ASSERT_TRUE(core.Save());
  EXPECT_EQ(view.savedName, "lichtkurven-auswertung.csv");
  EXPECT_EQ(view.savedBytes, WriteLabCsv(Seam(core).LabState().Records().Rows(), Language::German,
                                         CsvConvention::DecimalComma, Answers::Shown));
  // The name is kept to its length.
  core.SetStudentName(std::string(200, 'x'));
  // 200 letters are cut to the limit and not refused.
  EXPECT_EQ(core.State().StudentName.size(), MaxStudentNameLength);
}

TEST_F(FormCoreTest, TheNameFieldIsATabStopOfTheEvaluationPageAndEnterLeavesIt) {
  using C = FormControl;
  EXPECT_NE(core.NextTabStop(C::Print, true), C::StudentName);  // no page: not a tab stop
  core.OpenPage(FormPage::Evaluation);
  EXPECT_EQ(core.NextTabStop(C::Print, true), C::StudentName);
  EXPECT_EQ(core.NextTabStop(C::StudentName, false), C::Print);
  const KeyAction enter = core.KeyPressed(InputKey::Enter, NoModifiers, C::StudentName);
  // In the other controls without a click of their own Enter falls back to Info, which would
  // replace the evaluation page under the student. The name field takes the key itself, and the
  // check below confirms that the page stays.
  EXPECT_EQ(enter.Outcome, KeyOutcome::Handled);
  EXPECT_EQ(core.State().Page, FormPage::Evaluation);
}

}  // namespace
}  // namespace lk
