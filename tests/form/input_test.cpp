// The user's raw input as the editions pass it to the form core: pointers on the plot and the
// gestures they make, keys with their modifiers, the wheel's two axes, and input that comes while
// the core is in the middle of a change.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "form/form.h"
#include "tests/support/form_core_seam.h"
#include "tests/support/quiet_form_view.h"

namespace lk {
namespace {

// A view that counts what the tests look at; ProcessPendingMessages runs what a test gives it,
// as a toolkit that let queued input in would.
class CountingView final : public QuietFormView {
 public:
  // An empty std::function throws when called, and the fixture's constructor already runs the core
  // before a test could set one, hence the test for it first.
  void ProcessPendingMessages() override {
    if (pending) {
      pending();
    }
  }
  // Every redraw shows its z text once, and nothing else shows it.
  void ShowZText(const std::string& /*text*/) override { ++redraws; }
  // Only notes the time asked for: no timer runs here, so a test ends the wait itself by calling
  // SettleTimerExpired on the core.
  void StartSettleTimer(int milliseconds) override { timers.push_back(milliseconds); }
  void AnnouncePlot() override { ++announced; }

  // Empty unless a test sets it. A callable that captures a test's locals by reference must be
  // cleared before they go, since the view belongs to the fixture and outlives the test body.
  std::function<void()> pending;
  std::vector<int> timers;
  std::int64_t redraws = 0;
  int announced = 0;
};

// Gives a test its own view and a core that has been through FormCreate and still shows the
// reference. The bars and the plot respond only once a test has called Choose(0), so tests that
// expect movement start with that.
class InputTest : public ::testing::Test {
 protected:
  // FormCreate runs here and not in the tests, so whatever it asks of the view, such as the settle
  // timer, is already recorded when a test body begins.
  InputTest() : core(view, Bitmap(PlotWidth, PlotHeight), ",") { core.FormCreate(); }

  // Must stay declared before the core: members are built in this order and destroyed in reverse,
  // so the view exists when the core's constructor receives it and is still there when the core
  // goes.
  CountingView view;
  FormCore core;
};

// ---- Pointers on the plot
// ------------------------------------------------------------------------

constexpr auto Down = PointerPhase::Down;
constexpr auto Move = PointerPhase::Move;
constexpr auto Up = PointerPhase::Up;
constexpr auto Cancel = PointerPhase::Cancel;

// The mouse has the fixed id 0, so its press, moves and release belong to one pointer. The button
// defaults to Left even for moves, which suits a drag; rows without the left button held pass None
// or the button meant.
PointerEvent Mouse(PointerPhase phase, double x, double y, MouseButton button = MouseButton::Left) {
  return {0, phase, x, y, PointerKind::Mouse, button};
}
// The id is the caller's, because it is what tells two fingers apart and ties a finger's moves to
// its press. A touch carries no button.
PointerEvent Finger(std::int64_t id, PointerPhase phase, double x, double y) {
  return {id, phase, x, y, PointerKind::Touch, MouseButton::None};
}

// One event and the answer PointerOnPlot must give to it: true when the plot takes the event,
// false when it leaves it alone.
struct PointerStep {
  PointerEvent event;
  bool taken;
};

// One row of the gesture table. The steps go in order to the same core, so a later step depends on
// the earlier ones, while the last three fields describe the state after the final step only.
struct GestureCase {
  // Becomes the last part of the test's name through the lambda at the end of the table, so it
  // must be unique among the rows and made of letters and digits, without spaces.
  std::string name;
  bool supernova;  // SN 1995K chosen, else the reference
  FormPage page;
  std::vector<PointerStep> steps;
  // Absolute positions, not the distance moved: x, y and the stretch, counted on from Start.
  PlotPositions end;
  bool grabbed;  // at the end
  PlotCursor cursor;
};

class GestureTest : public InputTest, public ::testing::WithParamInterface<GestureCase> {};

// Feeds a row's events to PointerOnPlot through the seam and checks each answer at once; the
// positions, the grab and the cursor are compared only when all the steps are through.
TEST_P(GestureTest, TakesThePointersAndMovesThePositions) {
  const GestureCase& c = GetParam();
  if (c.supernova) {
    // Comes before the page is opened, so that a row with both has the supernova's plot lying
    // under the page.
    core.Choose(0);
  }
  if (c.page != FormPage::None) {
    core.OpenPage(c.page);
  }
  for (std::size_t i = 0; i < c.steps.size(); ++i) {
    // EXPECT lets the loop go on after a wrong answer, so one early mistake can bring later ones
    // with it; the step number shows which came first.
    EXPECT_EQ(Seam(core).PointerOnPlot(c.steps[i].event), c.steps[i].taken) << "step " << i;
  }
  EXPECT_EQ(core.State().Positions, c.end);
  EXPECT_EQ(Seam(core).PlotGrabbed(), c.grabbed);
  EXPECT_EQ(core.State().Cursor, c.cursor);
}

// Where the positions stand before any gesture. Moving right raises x, and moving up the screen,
// where the pointer's y falls, raises y: from (100, 100) to (110, 90) the drag adds 10 to both and
// ends at {316, 382, 0}.
constexpr PlotPositions Start{306, 372, 0};
// Stands for the page's None alone; the cursor has a None too, which the rows therefore write out
// as PlotCursor::None.
constexpr auto None = FormPage::None;
constexpr auto CanGrab = PlotCursor::CanGrab;
constexpr auto Grabbing = PlotCursor::Grabbing;

// Movement is measured from where the held pointers last stood. In the pinch the centre goes from
// 150 to 125, so x is 306 - 25 = 281. When the second finger lifts, the first is still at 100, and
// its move to 110 adds 10 to give 291; measured from the old centre it would jump back by 15
// instead. Likewise the right button's release in mid-drag is not taken and leaves the drag's
// start alone: the move from 100 to 120 still gives 326.
INSTANTIATE_TEST_SUITE_P(
    Input, GestureTest,
    ::testing::Values(GestureCase{"TheMouseDrags",
                                  true,
                                  None,
                                  {{Mouse(Down, 100, 100), true},
                                   {Mouse(Move, 110, 90), true},
                                   {Mouse(Up, 110, 90), true}},
                                  {316, 382, 0},
                                  false,
                                  CanGrab},
                      GestureCase{"WhileHeldTheHandIsClosed",
                                  true,
                                  None,
                                  {{Mouse(Down, 100, 100), true}, {Mouse(Move, 90, 100), true}},
                                  {296, 372, 0},
                                  true,
                                  Grabbing},
                      GestureCase{"TheRightButtonDoesNothing",
                                  true,
                                  None,
                                  {{Mouse(Down, 100, 100, MouseButton::Right), false},
                                   {Mouse(Move, 150, 50, MouseButton::None), false},
                                   {Mouse(Up, 150, 50, MouseButton::Right), false}},
                                  Start,
                                  false,
                                  CanGrab},
                      GestureCase{"TheMiddleButtonDoesNothing",
                                  true,
                                  None,
                                  {{Mouse(Down, 100, 100, MouseButton::Middle), false},
                                   {Mouse(Move, 150, 50, MouseButton::None), false}},
                                  Start,
                                  false,
                                  CanGrab},
                      GestureCase{"ARightClickDuringADragLeavesItGoing",
                                  true,
                                  None,
                                  {{Mouse(Down, 100, 100), true},
                                   {Mouse(Up, 100, 100, MouseButton::Right), false},
                                   {Mouse(Move, 120, 100), true}},
                                  {326, 372, 0},
                                  true,
                                  Grabbing},
                      GestureCase{"OneFingerDrags",
                                  true,
                                  None,
                                  {{Finger(7, Down, 200, 200), true},
                                   {Finger(7, Move, 180, 230), true},
                                   {Finger(7, Up, 180, 230), true}},
                                  {286, 342, 0},
                                  false,
                                  CanGrab},
                      // Centre (150, 100), 100 apart; then (125, 100), 50 apart: z + 1 doubles.
                      GestureCase{"TwoFingersPinchWhileTheirCentreDrags",
                                  true,
                                  None,
                                  {{Finger(1, Down, 100, 100), true},
                                   {Finger(2, Down, 200, 100), true},
                                   {Finger(2, Move, 150, 100), true}},
                                  {281, 372, 100},
                                  true,
                                  Grabbing},
                      GestureCase{"AFingerLiftedLetsTheOtherGoOnWithoutAJump",
                                  true,
                                  None,
                                  {{Finger(1, Down, 100, 100), true},
                                   {Finger(2, Down, 200, 100), true},
                                   {Finger(2, Move, 150, 100), true},
                                   {Finger(2, Up, 150, 100), true},
                                   {Finger(1, Move, 110, 100), true}},
                                  {291, 372, 100},
                                  true,
                                  Grabbing},
                      GestureCase{"AThirdFingerIsIgnored",
                                  true,
                                  None,
                                  {{Finger(1, Down, 100, 100), true},
                                   {Finger(2, Down, 200, 100), true},
                                   {Finger(3, Down, 400, 400), false},
                                   {Finger(3, Move, 10, 10), false},
                                   {Finger(3, Up, 10, 10), false}},
                                  Start,
                                  true,
                                  Grabbing},
                      GestureCase{"BothFingersLiftedEndTheGesture",
                                  true,
                                  None,
                                  {{Finger(1, Down, 100, 100), true},
                                   {Finger(2, Down, 200, 100), true},
                                   {Finger(1, Up, 100, 100), true},
                                   {Finger(2, Up, 200, 100), true},
                                   {Finger(2, Move, 300, 100), false}},
                                  Start,
                                  false,
                                  CanGrab},
                      GestureCase{"ACancelEndsTheGestureWhereItStands",
                                  true,
                                  None,
                                  {{Finger(1, Down, 100, 100), true},
                                   {Finger(1, Move, 105, 100), true},
                                   {Finger(1, Cancel, 105, 100), true},
                                   {Finger(1, Move, 200, 100), false}},
                                  {311, 372, 0},
                                  false,
                                  CanGrab},
                      GestureCase{"AMoveOfAPointerNotDownIsNotTaken",
                                  true,
                                  None,
                                  {{Mouse(Move, 100, 100, MouseButton::None), false}},
                                  Start,
                                  false,
                                  CanGrab},
                      GestureCase{
                          "TheReferenceCannotBeGrabbed",
                          false,
                          None,
                          {{Mouse(Down, 100, 100), false}, {Finger(1, Down, 100, 100), false}},
                          Start,
                          false,
                          PlotCursor::None},
                      GestureCase{"NorThePlotUnderAPage",
                                  true,
                                  FormPage::Info,
                                  {{Mouse(Down, 100, 100), false}, {Mouse(Move, 200, 100), false}},
                                  Start,
                                  false,
                                  PlotCursor::None}),
    [](const auto& row) { return row.param.name; });

// No Up or Cancel is sent for the finger: opening the page must itself end the gesture, or the
// plot would stay grabbed underneath with a pointer whose later events it no longer takes.
TEST_F(InputTest, APageOpenedDuringAGestureEndsIt) {
  core.Choose(0);
  // An ASSERT, because without a grab to begin with the checks below would hold for the wrong
  // reason.
  ASSERT_TRUE(Seam(core).PointerOnPlot(Finger(1, Down, 100, 100)));
  core.OpenPage(FormPage::Data);
  EXPECT_FALSE(Seam(core).PlotGrabbed());
  // The same finger is still on the glass and moves, but its gesture is over and it must not drag
  // the covered plot.
  EXPECT_FALSE(Seam(core).PointerOnPlot(Finger(1, Move, 150, 100)));
  core.LeavePage();
  // The finger that was down is forgotten: a new press starts afresh.
  EXPECT_TRUE(Seam(core).PointerOnPlot(Finger(2, Down, 100, 100)));
  // One pixel tells the two cases apart. Alone, finger 2 moves x by 1, from 306 to 307; were
  // finger 1 still remembered, the two would make a pinch, whose centre moves only half as far.
  EXPECT_TRUE(Seam(core).PointerOnPlot(Finger(2, Move, 101, 100)));
  EXPECT_EQ(core.State().Positions, (PlotPositions{307, 372, 0}));
}

// ---- Keys and their modifiers
// --------------------------------------------------------------------

constexpr Modifiers Shift = ShiftModifier;
// These are flags that the tables join with |, as in Shift | Ctrl.
constexpr Modifiers Ctrl = ControlModifier;
constexpr Modifiers Alt = AltModifier;
constexpr Modifiers Meta = MetaModifier;

// Every key of a focused bar with every modifier: with none, Shift, Ctrl or both the key steps
// the bar; with Alt or Meta, alone or with others, it is not the window's and the bar stays.
TEST_F(InputTest, TheKeysOfAFocusedBarWithEveryModifier) {
  // The expected position holds for the modifiers that let the key step; for the others the test
  // expects 75 again.
  struct KeyRow {
    InputKey key;
    std::int32_t to;  // from 75 on the stretch bar
  };
  // The page keys move this bar by 1 just as the arrows do, up and right towards 150, down and
  // left towards 0. Home and End go straight to those two ends.
  const std::array<KeyRow, 8> keys{{{InputKey::Left, 74},
                                    {InputKey::Right, 76},
                                    {InputKey::Up, 76},
                                    {InputKey::Down, 74},
                                    {InputKey::PageUp, 76},
                                    {InputKey::PageDown, 74},
                                    {InputKey::Home, 0},
                                    {InputKey::End, 150}}};
  struct ModifierRow {
    Modifiers modifiers;
    bool steps;
  };
  // The last two rows matter most: Shift and Ctrl alone let a key step, but once Alt or Meta is
  // added the key must be left to others.
  const std::array<ModifierRow, 8> modifiers{{{NoModifiers, true},
                                              {Shift, true},
                                              {Ctrl, true},
                                              {Shift | Ctrl, true},
                                              {Alt, false},
                                              {Meta, false},
                                              {Shift | Alt, false},
                                              {Ctrl | Meta, false}}};
  // The bars are disabled for the reference, and a disabled bar would stay at 75 whatever the key.
  core.Choose(0);
  for (const KeyRow& k : keys) {
    for (const ModifierRow& m : modifiers) {
      // Set again for each pair, since otherwise the steps would add up over the loop. 75 lies
      // midway between the ends 0 and 150, so a step either way, Home and End all show as a
      // change.
      core.SetPosition(ScrollBarId::Stretch, 75);
      const KeyAction action = core.KeyPressed(k.key, m.modifiers, FormControl::Stretch);
      // All 64 pairs run in one test, so a failure needs the key and the modifiers in its message,
      // both as their plain numbers.
      const std::string what =
          "key " + std::to_string(static_cast<int>(k.key)) + " with " + std::to_string(m.modifiers);
      EXPECT_EQ(action.Outcome, m.steps ? KeyOutcome::Handled : KeyOutcome::NotOurs) << what;
      // Checked apart from the outcome, because a key could be reported as handled and yet not
      // move the bar, or be turned away after moving it.
      EXPECT_EQ(core.State().Position(ScrollBarId::Stretch), m.steps ? k.to : 75) << what;
    }
  }
}

// Steps x by one key and y by another, then sends keys with the focus elsewhere. Comparing all
// three positions shows that the bars without the focus stood still.
TEST_F(InputTest, TheKeysOfABarStepOnlyTheFocusedBar) {
  core.Choose(0);
  EXPECT_EQ(core.KeyPressed(InputKey::Right, NoModifiers, FormControl::ShiftX).Outcome,
            KeyOutcome::Handled);
  // Up raises a bar's position, so y goes from 372 to 373; Ctrl makes no difference to that.
  EXPECT_EQ(core.KeyPressed(InputKey::Up, Ctrl, FormControl::ShiftY).Outcome, KeyOutcome::Handled);
  EXPECT_EQ(core.State().Positions, (PlotPositions{307, 373, 0}));
  // Elsewhere the arrows are the toolkit's: the radio buttons', the z box's.
  for (const FormControl focused :
       {FormControl::Choice, FormControl::Redshift, FormControl::Info}) {
    EXPECT_EQ(core.KeyPressed(InputKey::Down, NoModifiers, focused).Outcome, KeyOutcome::NotOurs);
    EXPECT_EQ(core.KeyPressed(InputKey::End, Shift, focused).Outcome, KeyOutcome::NotOurs);
  }
  // With nothing focused there is no bar for the arrow to go to, so it is turned away like the
  // keys above.
  EXPECT_EQ(core.KeyPressed(InputKey::Left, NoModifiers, std::nullopt).Outcome,
            KeyOutcome::NotOurs);
  // The same values as before the loop: a key answered with NotOurs must have changed nothing on
  // its way through.
  EXPECT_EQ(core.State().Positions, (PlotPositions{307, 373, 0}));
}

// Choose is left out on purpose here, so the reference is shown and the bars are disabled. The
// answer is still Handled, not NotOurs, which keeps the key from being passed on to something else
// in the window.
TEST_F(InputTest, AKeyOnADisabledBarDoesNothingAndNoOneElseTakesIt) {
  EXPECT_EQ(core.KeyPressed(InputKey::Right, NoModifiers, FormControl::ShiftX).Outcome,
            KeyOutcome::Handled);
  EXPECT_EQ(core.State().Position(ScrollBarId::X), 306);
  // The count starts with the view, so zero covers FormCreate as well as the key.
  EXPECT_EQ(view.redraws, 0);
}

// One row for Tab, Enter, Esc and other keys: the state before, the key with its modifiers and the
// focus, then the answer and the page expected after it.
struct OtherKeyCase {
  std::string name;
  bool supernova;
  FormPage page;
  InputKey key;
  Modifiers modifiers;
  // Without a value nothing has the focus. Tab then goes to the first stop and Shift+Tab to the
  // last, and neither counts as having gone round.
  std::optional<FormControl> focused;
  KeyAction action;
  FormPage pageAfter;
};

class OtherKeyTest : public InputTest, public ::testing::WithParamInterface<OtherKeyCase> {};

// Sends a single key to a freshly prepared core, so no row depends on another.
TEST_P(OtherKeyTest, AnswersAsTheTableSays) {
  const OtherKeyCase& c = GetParam();
  if (c.supernova) {
    core.Choose(0);
  }
  if (c.page != FormPage::None) {
    core.OpenPage(c.page);
  }
  // Compares the whole action, so the right outcome with the wrong control, or with the wrong word
  // on whether the focus went round, fails too.
  EXPECT_EQ(core.KeyPressed(c.key, c.modifiers, c.focused), c.action);
  // Tells what the core does itself from what it only asks for. Esc has closed the page when the
  // call returns, whereas Enter on "InfoBack" answers with a click for the caller to make and the
  // page is still open.
  EXPECT_EQ(core.State().Page, c.pageAfter);
}

using C = FormControl;
constexpr auto Tab = InputKey::Tab;
constexpr auto Enter = InputKey::Enter;
constexpr auto Esc = InputKey::Escape;
// The page; the button of the same name is written C::Info in the rows.
constexpr auto Info = FormPage::Info;
// NotOurs leaves the key to the toolkit or the desktop, while Handled uses it up, even where
// nothing happens, as with Esc when no page is open.
constexpr KeyAction NotOurs{KeyOutcome::NotOurs};
constexpr KeyAction Handled{KeyOutcome::Handled};
// The answer that sends the focus to a control. The flag is true when the step passed the end of
// the tab order, as from Evaluation round to Redshift.
constexpr KeyAction Focus(C control, bool wrapped = false) {
  return {KeyOutcome::Focus, control, wrapped};
}
// The answer that asks the caller to click a control; it has nothing to do with going round, so
// the flag is left at its default.
constexpr KeyAction Click(C control) {
  return {KeyOutcome::Click, control};
}

// The tab order depends on the state. For the reference the disabled bars are passed over and the
// first stop is Redshift; with the supernova it is ShiftX. On the Info page the last stop is
// ClassCode, so Shift+Tab from nowhere lands there and not on a control of the covered form.
INSTANTIATE_TEST_SUITE_P(
    Input, OtherKeyTest,
    ::testing::Values(
        // Tab and Shift+Tab go round the tab stops; Ctrl, Alt or Meta make Tab someone else's.
        OtherKeyCase{"TabGoesOn", false, None, Tab, NoModifiers, C::Info, Focus(C::Data), None},
        OtherKeyCase{"ShiftTabGoesBack", false, None, Tab, Shift, C::Info, Focus(C::End), None},
        OtherKeyCase{"TabFromTheLastGoesRound", false, None, Tab, NoModifiers, C::Evaluation,
                     Focus(C::Redshift, true), None},
        OtherKeyCase{"ShiftTabFromTheFirstGoesRound", true, None, Tab, Shift, C::ShiftX,
                     Focus(C::Evaluation, true), None},
        OtherKeyCase{"TabFromABarToTheNext", true, None, Tab, NoModifiers, C::ShiftX,
                     Focus(C::ShiftY), None},
        OtherKeyCase{"TabFromNowhereToTheFirst", true, None, Tab, NoModifiers, std::nullopt,
                     Focus(C::ShiftX), None},
        OtherKeyCase{"ShiftTabFromNowhereToTheLast", true, Info, Tab, Shift, std::nullopt,
                     Focus(C::ClassCode), Info},
        OtherKeyCase{"CtrlTab", false, None, Tab, Ctrl, C::Info, NotOurs, None},
        OtherKeyCase{"AltTab", false, None, Tab, Alt, C::Info, NotOurs, None},
        OtherKeyCase{"MetaShiftTab", false, None, Tab, Meta | Shift, C::Info, NotOurs, None},
        // Enter clicks the focused push button, or else "Info"; with a modifier nothing.
        OtherKeyCase{"EnterOnAButton", false, None, Enter, NoModifiers, C::End, Click(C::End),
                     None},
        OtherKeyCase{"EnterOnABar", true, None, Enter, NoModifiers, C::Stretch, Click(C::Info),
                     None},
        OtherKeyCase{"EnterOnTheZBox", false, None, Enter, NoModifiers, C::Redshift, Click(C::Info),
                     None},
        OtherKeyCase{"EnterOnAPage", false, Info, Enter, NoModifiers, C::InfoBack,
                     Click(C::InfoBack), Info},
        OtherKeyCase{"ShiftEnter", false, None, Enter, Shift, C::End, Handled, None},
        OtherKeyCase{"CtrlEnter", false, None, Enter, Ctrl, C::Redshift, Handled, None},
        OtherKeyCase{"AltEnter", false, None, Enter, Alt, C::End, Handled, None},
        OtherKeyCase{"MetaEnter", false, None, Enter, Meta, C::Choice, Handled, None},
        // Esc closes a page as its "zurück" does, also with Shift or Ctrl.
        OtherKeyCase{"EscClosesAPage", true, Info, Esc, NoModifiers, C::InfoBack, Handled, None},
        OtherKeyCase{"ShiftEscClosesAPage", true, FormPage::Data, Esc, Shift, C::DataBack, Handled,
                     None},
        OtherKeyCase{"CtrlEscClosesAPage", false, FormPage::Evaluation, Esc, Ctrl,
                     C::EvaluationBack, Handled, None},
        OtherKeyCase{"AltEscIsTheDesktops", true, Info, Esc, Alt, C::InfoBack, NotOurs, Info},
        OtherKeyCase{"MetaEscIsTheDesktops", true, Info, Esc, Meta, C::InfoBack, NotOurs, Info},
        OtherKeyCase{"EscWithoutAPage", true, None, Esc, NoModifiers, C::Stretch, Handled, None},
        // Any other key is the toolkit's.
        OtherKeyCase{"AnotherKey", true, None, InputKey::Other, NoModifiers, C::Stretch, NotOurs,
                     None}),
    [](const auto& row) { return row.param.name; });

// ---- The wheel
// -----------------------------------------------------------------------------------

struct WheelAxisCase {
  std::string name;
  std::optional<ScrollBarId> bar;  // none: over the plot
  // Both axes are in wheel units, 120 to a notch; a positive turn raises the position and a
  // negative one lowers it.
  std::int32_t sideways;
  std::int32_t upright;
  Modifiers modifiers;
  // Being taken does not mean that something moved: a turn too small for a page is still used up
  // by the bar and leaves it at 75.
  bool taken;
  std::int32_t to;  // the bar's position, from 75; over the plot the stretch's
};

class WheelAxisTest : public InputTest, public ::testing::WithParamInterface<WheelAxisCase> {};

// Sends one turn to a core whose bar stands at 75, so no remainder of an earlier turn can count
// towards the result.
TEST_P(WheelAxisTest, StepsAsTheRuleSays) {
  const WheelAxisCase& c = GetParam();
  core.Choose(0);
  // A turn over the plot acts on the stretch, so that is the bar to set and to read when the row
  // names none.
  const ScrollBarId bar = c.bar.value_or(ScrollBarId::Stretch);
  core.SetPosition(bar, 75);
  EXPECT_EQ(core.WheelTurned(c.bar, c.sideways, c.upright, c.modifiers), c.taken);
  EXPECT_EQ(core.State().Position(bar), c.to);
}

constexpr auto Bar = ScrollBarId::Y;
// A bar and the plot count differently. On a bar one event is at most one step: 60 gives a line,
// and 240 with Shift gives a single page, while 60 with Shift is too little for one. Over the plot
// the notches are counted, so 240 gives two steps, from 75 to 77, and half a notch with Ctrl moves
// nothing yet. With both axes turned, a bar follows the sideways one only if it is the larger:
// -120 with 40 steps down, 40 with 120 does nothing. The plot goes by the upright one.
INSTANTIATE_TEST_SUITE_P(
    Input, WheelAxisTest,
    ::testing::Values(
        WheelAxisCase{"BarUprightNotch", Bar, 0, 120, NoModifiers, true, 76},
        WheelAxisCase{"BarUprightNotchTowards", Bar, 0, -120, NoModifiers, true, 74},
        WheelAxisCase{"BarSidewaysNotch", Bar, 120, 0, NoModifiers, true, 76},
        WheelAxisCase{"BarSidewaysTowards", Bar, -120, 0, NoModifiers, true, 74},
        WheelAxisCase{"BarMostlySidewaysCountsSideways", Bar, -120, 40, NoModifiers, true, 74},
        WheelAxisCase{"BarUprightWithSidewaysCountsNot", Bar, 40, 120, NoModifiers, true, 75},
        WheelAxisCase{"BarHalfANotchIsALine", Bar, 0, 60, NoModifiers, true, 76},
        WheelAxisCase{"BarShiftNotchIsAPage", Bar, 0, 240, Shift, true, 76},
        WheelAxisCase{"BarCtrlNotchIsAPage", Bar, 0, -120, Ctrl, true, 74},
        WheelAxisCase{"BarShiftFineDoesNothing", Bar, 0, 60, Shift, true, 75},
        WheelAxisCase{"BarCtrlSidewaysFineDoesNothing", Bar, 60, 0, Ctrl, true, 75},
        WheelAxisCase{"BarAltChangesNothing", Bar, 0, 60, Alt, true, 76},
        WheelAxisCase{"BarMetaChangesNothing", Bar, 0, 60, Meta, true, 76},
        WheelAxisCase{"PlotUpright", std::nullopt, 0, 120, NoModifiers, true, 76},
        WheelAxisCase{"PlotSideways", std::nullopt, -120, 0, NoModifiers, true, 74},
        WheelAxisCase{"PlotUprightWhereThereIsAny", std::nullopt, 120, -120, NoModifiers, true, 74},
        WheelAxisCase{"PlotShiftChangesNothing", std::nullopt, 0, 240, Shift, true, 77},
        WheelAxisCase{"PlotCtrlHalfANotchWaits", std::nullopt, 0, 60, Ctrl, true, 75}),
    [](const auto& row) { return row.param.name; });

TEST_F(InputTest, TheWheelIsNotTakenWhereNothingCanMove) {
  // The reference: the bars are disabled and the plot cannot be grabbed; the page may scroll.
  EXPECT_FALSE(core.WheelTurned(ScrollBarId::X, 0, 120, NoModifiers));
  // Without a bar the turn is over the plot, which refuses it here for the same reason that it
  // refuses a press.
  EXPECT_FALSE(core.WheelTurned(std::nullopt, 0, 120, NoModifiers));
  core.Choose(0);
  // A supernova is chosen now, so only the page lying over the plot can be the reason for the
  // refusal.
  core.OpenPage(FormPage::Info);
  EXPECT_FALSE(core.WheelTurned(std::nullopt, 0, 120, NoModifiers));
  EXPECT_EQ(core.State().Position(ScrollBarId::Stretch), 0);
  // The page covers the plot but does not disable the bars: the same turn, sent to the stretch bar
  // itself, steps it from 0 to 1.
  EXPECT_TRUE(core.WheelTurned(ScrollBarId::Stretch, 0, 120, NoModifiers)) << "a bar beside it";
  EXPECT_EQ(core.State().Position(ScrollBarId::Stretch), 1);
}

// ---- The settle time and the first announcement ----------------------------------------------

TEST_F(InputTest, TheWindowsFirstDescriptionIsAnnouncedOnceItStands) {
  // Comparing the whole list also shows that creating the form asked for the timer exactly once.
  EXPECT_EQ(view.timers, std::vector<int>{SettlePolicy::SettleMilliseconds});
  EXPECT_EQ(view.announced, 0);
  // Plays the part of the toolkit's timer, which the view only recorded.
  core.SettleTimerExpired();
  EXPECT_EQ(view.announced, 1);
  // A second expiry with no change in between must not announce the same description again.
  core.SettleTimerExpired();
  EXPECT_EQ(view.announced, 1);
}

// ---- Input while a change runs
// -------------------------------------------------------------------

// "zurück" lets the uncovered plot repaint in the middle of its change; whatever input comes then
// finds the core busy and changes nothing.
TEST_F(InputTest, InputThatComesWhileAChangeRunsIsIgnored) {
  core.Choose(0);
  core.OpenPage(FormPage::Info);
  // Names the inputs that were answered as if the core were free, so a failure says which one got
  // through.
  std::vector<std::string> taken;
  // Set only after Choose and OpenPage, so that it runs inside LeavePage and not during the
  // preparation. It stands for the input a toolkit might deliver while the plot repaints.
  view.pending = [&] {
    if (Seam(core).PointerOnPlot(Mouse(Down, 100, 100))) {
      taken.push_back("pointer");
    }
    // A busy core uses the Tab up and does not name a next control, so the focus cannot wander
    // while the change is under way.
    const KeyAction tab = core.KeyPressed(InputKey::Tab, NoModifiers, FormControl::Info);
    if (tab.Outcome != KeyOutcome::Handled) {
      taken.push_back("tab");
    }
    // The answers to these calls are not looked at; what counts is that they leave no trace. Their
    // values differ from the state expected later, for instance 10 for x against 306, so one that
    // took effect would show.
    core.KeyPressed(InputKey::Right, NoModifiers, FormControl::ShiftX);
    core.WheelTurned(ScrollBarId::Y, 0, 120, NoModifiers);
    core.WheelTurned(std::nullopt, 0, 120, NoModifiers);
    core.SetPosition(ScrollBarId::X, 10);
    Seam(core).SetPositions({1, 2, 3});
    core.Choose(2);
    core.OpenPage(FormPage::Data);
    // Calls LeavePage from inside LeavePage, which must not start the change a second time.
    core.LeavePage();
    core.Record();
  };
  // Taken after the preparation, so redraws made by Choose or OpenPage are left out of the count.
  const std::int64_t before = view.redraws;
  core.LeavePage();
  // The callable holds a reference to the local list above, and the calls at the end of this test
  // are meant to be ordinary input with nothing else coming in between.
  view.pending = nullptr;
  EXPECT_TRUE(taken.empty());
  EXPECT_EQ(core.State().Positions, Start);
  EXPECT_EQ(core.State().Choice, 0);
  EXPECT_EQ(core.State().Page, FormPage::None);
  EXPECT_FALSE(Seam(core).PlotGrabbed());
  EXPECT_TRUE(Seam(core).LabState().Records().Empty());
  // Exactly one more: had an ignored input still caused a redraw, even one that changed no
  // position, the count would be higher.
  EXPECT_EQ(view.redraws, before + 1) << "the redraw of the uncovered plot alone";
  // Once the change has run, input counts again.
  EXPECT_TRUE(Seam(core).PointerOnPlot(Mouse(Down, 100, 100)));
  // A move of one pixel takes x from 306 to 307, which shows that the core is no longer busy and
  // that the press it ignored earlier left nothing behind.
  EXPECT_TRUE(Seam(core).PointerOnPlot(Mouse(Move, 101, 100)));
  EXPECT_EQ(core.State().Position(ScrollBarId::X), 307);
}

}  // namespace
}  // namespace lk
