/*
 * Turns the user's input into changes of the plot, the records and the pages, and tells the view
 * what to show. Methods such as Choose, KeyPressed and PointersOnPlot open a Transition and leave
 * their work undone if it is not entered; the helpers ending in Now open none. A changed position
 * leads to RedrawPlot, whose picture comes back through Host::Present and starts the settle timer.
 * Records go into the lab, then to the view by ShowLab and to the platform by ReportToPlatform.
 * FormCreate must come before the first redraw, as it makes the back buffer.
 */
#include "form/form.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <utility>

#include "form/evaluation.h"
#include "form/lab_diagram.h"
#include "form/lab_texts.h"
#include "form/page_descriptions.h"
#include "model/catalogue.h"

namespace lk {

const ScrollRange& RangeOf(ScrollBarId bar) {
  switch (bar) {
    case ScrollBarId::X:
      return XScrollRange;
    case ScrollBarId::Y:
      return YScrollRange;
    case ScrollBarId::Stretch:
      break;
  }
  return StretchRange;
}

// The keys of a bar come first among the window's keys, in the same order.
static_assert(static_cast<int>(InputKey::Left) == static_cast<int>(ScrollKey::Left) &&
              static_cast<int>(InputKey::Right) == static_cast<int>(ScrollKey::Right) &&
              static_cast<int>(InputKey::Up) == static_cast<int>(ScrollKey::Up) &&
              static_cast<int>(InputKey::Down) == static_cast<int>(ScrollKey::Down) &&
              static_cast<int>(InputKey::PageUp) == static_cast<int>(ScrollKey::PageUp) &&
              static_cast<int>(InputKey::PageDown) == static_cast<int>(ScrollKey::PageDown) &&
              static_cast<int>(InputKey::Home) == static_cast<int>(ScrollKey::Home) &&
              static_cast<int>(InputKey::End) == static_cast<int>(ScrollKey::End));

// The page keys move by one position, just as the arrows do. The result may lie one outside the
// range; SetPositionNow clamps it.
std::int32_t ScrollKeyTarget(ScrollKey key, std::int32_t position, const ScrollRange& range) {
  switch (key) {
    case ScrollKey::Right:
    case ScrollKey::Up:
    case ScrollKey::PageUp:
      return position + 1;
    case ScrollKey::Left:
    case ScrollKey::Down:
    case ScrollKey::PageDown:
      return position - 1;
    case ScrollKey::Home:
      return range.Minimum;
    case ScrollKey::End:
      break;
  }
  return range.Maximum;
}

// Adds a wheel movement to what earlier ones left over and returns -1, 0 or 1. By page, a movement
// short of a whole notch gives 0 and nothing is carried over to the next.
std::int32_t WheelSteps::Add(std::int32_t eighths, bool byPage) {
  if (byPage) {
    remainder_ = 0;
    return std::clamp(eighths / EighthsPerNotch, -1, 1);
  }
  // In 120ths of a line, held in 64 bits so that no movement can overflow the sum.
  const std::int64_t lines = std::int64_t{eighths} * LinesPerNotch;
  // A turn in the other direction starts afresh, so it need not first work off the rest of the old
  // one.
  if ((remainder_ < 0 && lines > 0) || (remainder_ > 0 && lines < 0)) {
    remainder_ = 0;
  }
  remainder_ += lines;
  const std::int64_t whole = remainder_ / EighthsPerNotch;  // towards zero
  remainder_ -= whole * EighthsPerNotch;
  // One call moves a bar by one position at most. Further whole lines are dropped, not saved up,
  // because the remainder above keeps just the fraction.
  return static_cast<std::int32_t>(std::clamp<std::int64_t>(whole, -1, 1));
}

// Picks the part of a two-way wheel movement that counts. Over the plot the upright part wins
// whenever there is any. On a bar a larger sideways part counts, but an upright part with some
// sideways movement in it gives nullopt: sideways 30 with upright 120 moves nothing, sideways 0
// with upright 120 gives 120.
std::optional<std::int32_t> CountedWheelMovement(WheelPlace place, std::int32_t sideways,
                                                 std::int32_t upright) {
  if (place == WheelPlace::Plot) {
    return upright != 0 ? upright : sideways;
  }
  // In 64 bits: the size of the smallest 32-bit value does not fit into 32.
  if (std::abs(std::int64_t{sideways}) > std::abs(std::int64_t{upright})) {
    return sideways;
  }
  if (sideways != 0) {
    return std::nullopt;
  }
  return upright;
}

PlotPositions DraggedPositions(const PlotPositions& start, double dx, double dy) {
  const auto shifted = [](std::int32_t from, double by, const ScrollRange& range) {
    // Clamped while still a double, because converting a value outside the 32-bit range to an
    // integer is undefined.
    const double to =
        std::clamp(static_cast<double>(from) + std::round(by), static_cast<double>(range.Minimum),
                   static_cast<double>(range.Maximum));
    return static_cast<std::int32_t>(to);
  };
  if (!std::isfinite(dx) || !std::isfinite(dy)) {
    return start;
  }
  // A positive dy lowers the Y position, hence the sign. A dx of 2.5 shifts X by 3, since
  // std::round takes halves away from zero. The stretch stays as it was.
  return {shifted(start.X, dx, XScrollRange), shifted(start.Y, -dy, YScrollRange), start.Stretch};
}

std::int32_t PinchedStretch(std::int32_t startStretch, double startDistance, double distance) {
  // Written as !(x > 0) so that NaN is refused along with zero and negative distances; the
  // division below needs a positive distance.
  if (!(startDistance > 0) || !(distance > 0) || !std::isfinite(startDistance) ||
      !std::isfinite(distance)) {
    return startStretch;
  }
  // f = 1 / (z + 1) follows the fingers: f = f0 * distance / startDistance, so
  // z + 1 = (z0 + 1) * startDistance / distance, and the position is 100 z.
  const long double z1 = (static_cast<long double>(startStretch) / 100.0L + 1.0L) *
                         static_cast<long double>(startDistance) /
                         static_cast<long double>(distance);
  // For example, a start at 50 is z + 1 = 1.5; fingers spread from 100 to 120 give 1.5 * 100 / 120
  // = 1.25, so position 25. Spreading lowers the position and pinching raises it, up to the ends
  // of the range.
  const long double position =
      std::clamp((z1 - 1.0L) * 100.0L, static_cast<long double>(StretchRange.Minimum),
                 static_cast<long double>(StretchRange.Maximum));
  return static_cast<std::int32_t>(std::lround(static_cast<double>(position)));
}

// Tells whether the plot is to be announced now, and says yes once per pending change. While held,
// the change stays pending, so a later call after the release can still announce it.
bool SettlePolicy::Settle() {
  ++settlings_;
  if (!pending_ || held_) {
    return false;
  }
  pending_ = false;
  ++announcements_;
  return true;
}

FormCore::FormCore(FormView& view, Bitmap reference, std::string decimalSeparator,
                   LessonSettings lesson, Language language)
    : view_(view),
      reference_(std::move(reference)),
      decimalSeparator_(std::move(decimalSeparator)),
      bars_{Bar{XScrollRange.Start, true}, Bar{YScrollRange.Start, true},
            Bar{StretchRange.Start, true}},
      lesson_(lesson),
      class_(lesson.Class),
      language_(language) {}

FormState FormCore::State() const {
  return {choice_,
          Positions(),
          {Enabled(ScrollBarId::X), Enabled(ScrollBarId::Y), Enabled(ScrollBarId::Stretch)},
          captionShown_,
          page_,
          Cursor(),
          asking_,
          language_,
          decimalSeparator_,
          lab_.StudentName(),
          plot_.SelectedSupernova,
          AnswersShownNow(),
          ClassCodeShown(),
          announcer_};
}

bool FormCore::ClassCodeFixed() const {
  return class_.Fixed(lab_.Records());
}

ClassCodeView FormCore::ClassCodeShown() const {
  return class_.Shown(lab_.Records());
}

// Returns whether the lesson now has this code. The same code again succeeds even when the code is
// fixed, so that a resumed lesson may name the class it already has; another code fails once the
// class is fixed.
bool FormCore::SetClassCode(const ClassCode& code) {
  if (class_.Code() == code) {
    return true;
  }
  if (ClassCodeFixed()) {
    return false;
  }
  const Transition transition(*this);
  std::unique_ptr<const UnknownClass> previous = class_.Replace(code);
  view_.ShowClassCode(ClassCodeShown());
  ReportToPlatform();
  if (const SupernovaRecord* entry = class_.EntryOf(choice_);
      entry != nullptr && IsUnknownIndex(choice_)) {
    // The same letter of the new class, at the positions as they stand; the old class goes only
    // now that the plot no longer points into it.
    SelectSupernova(plot_, *entry);
    RedrawPlot();
  }
  previous.reset();
  return true;
}

ClassCodeAnswer FormCore::EnterClassCode(std::string_view typed) {
  // ParseClassCode gives either a value or an error, and the error is read here without a further
  // test.
  const CodeParse<ClassCode> parsed = ParseClassCode(typed);
  if (!parsed.Value) {
    return {ClassCodeOutcome::Malformed, ClassCodeErrorText(*parsed.Error, language_)};
  }
  if (!SetClassCode(*parsed.Value)) {
    return {ClassCodeOutcome::Fixed, ClassCodeFixedText(class_.CodeShown(), language_)};
  }
  return {ClassCodeOutcome::Set, {}};
}

void FormCore::FormCreate() {
  // The positions already stand at the reset positions, so nothing is redrawn before BackBuffer
  // exists.
  EnableShiftControls(false);
  // The buffer must exist before anything is drawn, and the first redraw can come as soon as a
  // supernova is chosen.
  CreateBackBuffer(plot_, PlotWidth, PlotHeight);
  view_.EnableControl(FormControl::Record, false);
  view_.EnableControl(FormControl::Save, false);
  if (class_.Code()) {
    view_.ShowClassCode(ClassCodeShown());
  }
  // The first description, once the window stands.
  PlotPresented();
  UpdateTask();
}

// Switches the three bars between the reference (off, caption shown) and a supernova (on, caption
// hidden), and puts them back to their start positions in both cases.
void FormCore::EnableShiftControls(bool enabled) {
  for (const ScrollBarId bar : AllScrollBars) {
    bars_[Index(bar)].Enabled = enabled;
    view_.EnableScrollBar(bar, enabled);
  }
  captionShown_ = !enabled;
  view_.ShowReferenceCaption(!enabled);
  // Each reset that changes a position redraws at once, with the selection still in force.
  for (const ScrollBarId bar : AllScrollBars) {
    SetPositionNow(bar, RangeOf(bar).Start);
  }
  UpdateTask();
}

// Returns false just for a choice that has no entry. A repeated choice, or one that comes while
// the core is busy, returns true although nothing is done.
bool FormCore::Choose(std::int32_t choice) {
  if (choice != ReferenceChoice && class_.EntryOf(choice) == nullptr) {
    return false;
  }
  const Transition transition(*this);
  if (choice == choice_ || !transition.Entered()) {
    return true;
  }
  const bool wasReference = choice_ == ReferenceChoice;
  choice_ = choice;
  // Record changes only between the reference and a supernova; going from one supernova to another
  // leaves the button as it is.
  if (wasReference != (choice == ReferenceChoice)) {
    view_.EnableControl(FormControl::Record, choice != ReferenceChoice);
  }
  if (choice == ReferenceChoice) {
    // Ends a drag under way before the bars are reset. Otherwise a further finger move would shift
    // the disabled bars, because SetPositionsNow does not ask whether they are enabled.
    ReleasePlot();
    ShowReference();
  } else {
    ShowSupernova(choice);
  }
  ShowChoiceStatus();
  return true;
}

void FormCore::ShowChoiceStatus() {
  // The status line speaks of the supernova being aligned now: its record if it has one, and
  // nothing of a record, a save or a lesson taken up before the choice.
  const std::optional<LabEstimate> recorded =
      choice_ == ReferenceChoice ? std::nullopt : lab_.Records().Find(choice_);
  // There is neither a record to speak of nor a line to clear, so the view is left alone.
  if (!recorded && !statusShown_) {
    return;
  }
  // Kept as data and not as text, so that ChangeLanguage can word the same record anew.
  lastRecord_ = recorded;
  ShowStatusLine(recorded ? RecordStatusText(*recorded, decimalSeparator_, language_)
                          : std::string());
}

void FormCore::ShowStatusLine(std::string text) {
  statusShown_ = !text.empty();
  view_.ShowStatus(text);
}

void FormCore::ShowSupernova(std::int32_t index) {
  // The reset comes first and may already redraw with the old selection. The redraw at the end is
  // needed all the same: bars that stood at their start positions changed nothing and drew
  // nothing.
  EnableShiftControls(true);
  // The entry is there, since Choose has already turned away an index without one.
  SelectSupernova(plot_, *class_.EntryOf(index));
  RedrawPlot();
}

void FormCore::ShowReference() {
  EnableShiftControls(false);
  CopyReference(plot_, host_);
  PresentBackBuffer(plot_, host_);
}

void FormCore::SetPosition(ScrollBarId bar, std::int32_t position) {
  const Transition transition(*this);
  if (transition.Entered()) {
    SetPositionNow(bar, position);
  }
}

// Moves one bar, for callers that hold a Transition or need none. It does not ask whether the bar
// is enabled, because EnableShiftControls resets disabled bars through it; StepScrollBar and
// TurnWheel make that check themselves.
void FormCore::SetPositionNow(ScrollBarId bar, std::int32_t position) {
  const ScrollRange& range = RangeOf(bar);
  const std::int32_t clamped = std::clamp(position, range.Minimum, range.Maximum);
  Bar& state = bars_[Index(bar)];
  // An unchanged position causes no redraw. FormCreate relies on this, as its reset runs before
  // the back buffer exists.
  if (clamped == state.Position) {
    return;
  }
  state.Position = clamped;
  view_.ShowScrollPosition(bar, clamped);
  // The change handler of every bar: the plot anew.
  RedrawPlot();
}

void FormCore::StepScrollBar(ScrollBarId bar, ScrollKey key) {
  if (!Enabled(bar)) {
    return;
  }
  SetPositionNow(bar, ScrollKeyTarget(key, Position(bar), RangeOf(bar)));
}

void FormCore::TurnWheel(ScrollBarId bar, std::int32_t eighths, bool byPage) {
  if (!Enabled(bar)) {
    return;
  }
  WheelSteps& wheel = wheels_[Index(bar)];
  const std::int32_t steps = wheel.Add(eighths, byPage);
  const std::int32_t before = Position(bar);
  const ScrollRange& range = RangeOf(bar);
  if (steps == 0) {
    // Movement towards an end the bar stands at is not kept for later.
    if ((wheel.Remainder() > 0 && before >= range.Maximum) ||
        (wheel.Remainder() < 0 && before <= range.Minimum)) {
      wheel.Reset();
    }
    return;
  }
  SetPositionNow(bar, before + steps);
  // The step was lost to the clamping, so the bar stands at its end and the rest of the turn is
  // dropped as well.
  if (Position(bar) == before) {
    wheel.Reset();
  }
}

void FormCore::HoldThumb(bool held) {
  announcer_.SetHeld(held);
  // On release a pending change is announced at once, without waiting for the timer; when the
  // timer then expires it finds nothing pending and stays silent.
  if (!held && announcer_.Settle()) {
    view_.AnnouncePlot();
  }
}

PlotPositions FormCore::Positions() const {
  return {Position(ScrollBarId::X), Position(ScrollBarId::Y), Position(ScrollBarId::Stretch)};
}

void FormCore::SetPositions(const PlotPositions& positions) {
  const Transition transition(*this);
  if (transition.Entered()) {
    SetPositionsNow(positions);
  }
}

// Sets all three bars with one redraw at the end, where SetPositionNow for each would draw up to
// three times. A drag or pinch can change several bars in one move.
void FormCore::SetPositionsNow(const PlotPositions& positions) {
  // The order must be that of Index(): X, Y, Stretch.
  const std::array<std::int32_t, 3> wanted{positions.X, positions.Y, positions.Stretch};
  bool changed = false;
  for (const ScrollBarId bar : AllScrollBars) {
    const ScrollRange& range = RangeOf(bar);
    const std::int32_t clamped = std::clamp(wanted[Index(bar)], range.Minimum, range.Maximum);
    if (clamped != bars_[Index(bar)].Position) {
      bars_[Index(bar)].Position = clamped;
      view_.ShowScrollPosition(bar, clamped);
      changed = true;
    }
  }
  if (changed) {
    RedrawPlot();
  }
}

PlotCursor FormCore::Cursor() const {
  if (grab_) {
    return PlotCursor::Grabbing;
  }
  return Grabbable() ? PlotCursor::CanGrab : PlotCursor::None;
}

FormCore::Grab FormCore::Gesture() const {
  // One finger drags; with two, their centre drags and their distance pinches.
  if (fingers_.size() < 2) {
    // The distance 0 marks a gesture of one finger, which MoveGesture takes as no pinch. At least
    // one finger must be down here.
    return Grab{fingers_[0].X, fingers_[0].Y, 0, Positions()};
  }
  const Finger& a = fingers_[0];
  const Finger& b = fingers_[1];
  // Fingers at (0, 0) and (6, 8) give the centre (3, 4) and the distance 10.
  return Grab{(a.X + b.X) / 2, (a.Y + b.Y) / 2, std::hypot(a.X - b.X, a.Y - b.Y), Positions()};
}

void FormCore::StartGesture() {
  // Takes the fingers' places and the bars' positions as the new starting point. This has to
  // happen whenever a finger joins or leaves, or the jump of the centre would move the plot.
  grab_ = Gesture();
}

void FormCore::MoveGesture() {
  const Grab now = Gesture();
  // Reckoned from the start of the gesture and not from the last move, so rounding does not add
  // up: five moves of 0.4 pixels come to 2 positions, while rounding each alone would give 0.
  PlotPositions target = DraggedPositions(grab_->Start, now.X - grab_->X, now.Y - grab_->Y);
  if (grab_->Distance > 0 && now.Distance > 0) {
    target.Stretch = PinchedStretch(grab_->Start.Stretch, grab_->Distance, now.Distance);
  }
  SetPositionsNow(target);
}

// Takes a batch of pointer events and returns whether the plot used any of them. Moves only note
// the fingers' places; the plot follows at the end of the batch or before the set of fingers
// changes.
bool FormCore::PointersOnPlot(std::span<const PointerEvent> pointers) {
  const Transition transition(*this);
  if (!transition.Entered()) {
    return false;
  }
  bool taken = false;
  // Moves of several fingers in one event make one redraw; a finger added or lifted first
  // applies the moves before it, so that the gesture goes on from where things stand.
  bool moved = false;
  const auto applyMoves = [&] {
    if (moved && grab_) {
      MoveGesture();
    }
    moved = false;
  };
  for (const PointerEvent& pointer : pointers) {
    const auto known = std::find_if(fingers_.begin(), fingers_.end(),
                                    [&](const Finger& f) { return f.Id == pointer.Id; });
    switch (pointer.Phase) {
      case PointerPhase::Down: {
        if (known != fingers_.end() || fingers_.size() >= 2) {
          break;  // a third finger, or a second press of the same pointer
        }
        // The mouse drags with the left button alone; other kinds of pointer are not asked for a
        // button.
        if (pointer.Kind == PointerKind::Mouse && pointer.Button != MouseButton::Left) {
          break;
        }
        // The first finger needs a plot that can be grabbed. A second one joins the gesture
        // already running and is not checked again.
        if (fingers_.empty() && !Grabbable()) {
          break;
        }
        // Before the new finger is added: the moves so far belong to the old starting point and
        // the old number of fingers.
        applyMoves();
        fingers_.push_back({pointer.Id, pointer.X, pointer.Y});
        StartGesture();
        // While fingers are down announcements wait; ReleasePlot lets them go again.
        announcer_.SetHeld(true);
        taken = true;
        break;
      }
      case PointerPhase::Move:
        // A pointer that never went down on the plot, such as a mouse passing over it, is not
        // taken.
        if (known == fingers_.end()) {
          break;
        }
        known->X = pointer.X;
        known->Y = pointer.Y;
        moved = true;
        taken = true;
        break;
      case PointerPhase::Up:
      case PointerPhase::Cancel:
        if (known == fingers_.end()) {
          break;
        }
        // Letting go of another mouse button does not end the drag. A cancel ends it whatever the
        // button.
        if (pointer.Phase == PointerPhase::Up && pointer.Kind == PointerKind::Mouse &&
            pointer.Button != MouseButton::Left) {
          break;
        }
        applyMoves();
        fingers_.erase(known);
        if (fingers_.empty()) {
          ReleasePlot();
        } else {
          // The finger that stays goes on dragging from where it is, now without a pinch.
          StartGesture();
        }
        taken = true;
        break;
    }
  }
  applyMoves();
  return taken;
}

// Ends any gesture. Fingers are forgotten even without a grab, and grab_ is cleared before
// HoldThumb calls the view, so a view that asks for the cursor then no longer gets the grabbing
// one.
void FormCore::ReleasePlot() {
  fingers_.clear();
  if (!grab_) {
    return;
  }
  grab_.reset();
  HoldThumb(false);
}

KeyAction FormCore::KeyPressed(InputKey key, Modifiers modifiers,
                               std::optional<FormControl> focused) {
  const Transition transition(*this);
  if (!transition.Entered()) {
    // A key that comes while the core is busy is swallowed, so that nobody else acts on it either.
    return {KeyOutcome::Handled};
  }
  const bool desktops = (modifiers & (AltModifier | MetaModifier)) != 0;
  const bool shift = (modifiers & ShiftModifier) != 0;
  const bool control = (modifiers & ControlModifier) != 0;
  switch (key) {
    case InputKey::Left:
    case InputKey::Right:
    case InputKey::Up:
    case InputKey::Down:
    case InputKey::PageUp:
    case InputKey::PageDown:
    case InputKey::Home:
    case InputKey::End: {
      std::optional<ScrollBarId> bar;
      if (focused == FormControl::ShiftX) {
        bar = ScrollBarId::X;
      } else if (focused == FormControl::ShiftY) {
        bar = ScrollBarId::Y;
      } else if (focused == FormControl::Stretch) {
        bar = ScrollBarId::Stretch;
      }
      if (!bar) {
        // The focus is on no bar, so the arrows and their like are left to the control that has
        // it.
        return {KeyOutcome::NotOurs};
      }
      if (desktops) {
        // Not the window's, and not the bar's either: the bar stands still.
        return {KeyOutcome::NotOurs};
      }
      // The cast holds because the static_assert near the top ties the two enumerations together
      // for these eight keys.
      StepScrollBar(*bar, static_cast<ScrollKey>(key));
      return {KeyOutcome::Handled};
    }
    case InputKey::Tab: {
      if (desktops || control) {
        return {KeyOutcome::NotOurs};
      }
      const std::optional<FormControl> next = NextTabStop(focused, !shift);
      if (!next) {
        return {KeyOutcome::NotOurs};
      }
      const auto place = [](FormControl c) {
        return std::find(TabOrder.begin(), TabOrder.end(), c) - TabOrder.begin();
      };
      // The focus has gone round the end of the order when the next place does not lie beyond the
      // old one in the direction of travel. Equality counts as well: with a single tab stop the
      // search comes back to where it began.
      const bool wrapped =
          focused && (shift ? place(*next) >= place(*focused) : place(*next) <= place(*focused));
      return {KeyOutcome::Focus, *next, wrapped};
    }
    case InputKey::Enter: {
      if (desktops || shift || control) {
        return {KeyOutcome::Handled};
      }
      // Info is the default button: Enter with no focus, or with the focus on a control not named
      // below, such as a bar, clicks it.
      FormControl target = FormControl::Info;
      if (focused) {
        switch (*focused) {
          case FormControl::End:
          case FormControl::Info:
          case FormControl::Data:
          case FormControl::InfoBack:
          case FormControl::DataBack:
          case FormControl::Record:
          case FormControl::Evaluation:
          case FormControl::EvaluationBack:
          case FormControl::Save:
          case FormControl::Open:
          case FormControl::Print:
          case FormControl::ForTeachers:
          case FormControl::ClassCode:
            target = *focused;
            break;
          case FormControl::StudentName:
            // Enter ends nothing in the name: the name is kept as it is typed.
            return {KeyOutcome::Handled};
          default:
            break;
        }
      }
      return {KeyOutcome::Click, target};
    }
    case InputKey::Escape:
      if (desktops) {
        return {KeyOutcome::NotOurs};
      }
      // Escape counts as handled even with no page open, when it has nothing to do.
      if (page_ != FormPage::None) {
        LeavePageNow();
      }
      return {KeyOutcome::Handled};
    case InputKey::Other:
      break;
  }
  return {KeyOutcome::NotOurs};
}

bool FormCore::WheelTurned(std::optional<ScrollBarId> bar, std::int32_t sideways,
                           std::int32_t upright, Modifiers modifiers) {
  const Transition transition(*this);
  if (!transition.Entered()) {
    return true;
  }
  if (!bar) {
    if (!Grabbable()) {
      plotWheel_ = 0;
      return false;
    }
    TurnWheelOverPlot(CountedWheelMovement(WheelPlace::Plot, sideways, upright).value_or(0));
    return true;
  }
  if (!Enabled(*bar)) {
    return false;
  }
  // Without a countable movement the bar stands still, but the turn still counts as taken. Shift
  // or Control makes the turn go by page.
  if (const auto eighths = CountedWheelMovement(WheelPlace::ScrollBar, sideways, upright)) {
    TurnWheel(*bar, *eighths, (modifiers & (ShiftModifier | ControlModifier)) != 0);
  }
  return true;
}

// Turns whole notches into stretch positions and keeps the rest for the next turn. Unlike
// WheelSteps::Add it drops no notches: at 120 to the notch, a rest of 60 and a movement of 200
// make 260, so two positions and a rest of 20.
void FormCore::TurnWheelOverPlot(std::int32_t eighths) {
  if (Mode() != FormMode::Supernova || page_ != FormPage::None) {
    plotWheel_ = 0;
    return;
  }
  if ((plotWheel_ < 0 && eighths > 0) || (plotWheel_ > 0 && eighths < 0)) {
    plotWheel_ = 0;
  }
  const std::int64_t sum = std::int64_t{plotWheel_} + eighths;
  const std::int64_t notches = sum / WheelSteps::EighthsPerNotch;
  plotWheel_ = static_cast<std::int32_t>(sum - notches * WheelSteps::EighthsPerNotch);
  if (notches != 0) {
    // Added and clamped in 64 bits, so that a huge movement ends at the end of the range and does
    // not overflow.
    const std::int64_t target =
        std::clamp<std::int64_t>(std::int64_t{Position(ScrollBarId::Stretch)} + notches,
                                 StretchRange.Minimum, StretchRange.Maximum);
    SetPositionNow(ScrollBarId::Stretch, static_cast<std::int32_t>(target));
  }
}

void FormCore::OpenPage(FormPage page) {
  const Transition transition(*this);
  if (!transition.Entered()) {
    return;
  }
  // The drag ends before the page opens, as its release might not reach the plot any more.
  ReleasePlot();
  page_ = page;
  view_.ShowPage(page);
  // The order of the conditions matters: the platform's part is told of an opened evaluation for
  // that page alone, and a report follows only if it answers true.
  if (page == FormPage::Evaluation && platform_.OpenEvaluation()) {
    ReportToPlatform();
  }
}

void FormCore::LeavePage() {
  const Transition transition(*this);
  if (transition.Entered()) {
    LeavePageNow();
  }
}

void FormCore::LeavePageNow() {
  // The focus is handed back while page_ still names the page being left. Each pair names a
  // control of that page and the button of the form that leads to it.
  if (page_ == FormPage::Info) {
    view_.ReturnFocus(FormControl::InfoBack, FormControl::Info);
    view_.ReturnFocus(FormControl::ForTeachers, FormControl::Info);
    view_.ReturnFocus(FormControl::ClassCode, FormControl::Info);
  } else if (page_ == FormPage::Data) {
    view_.ReturnFocus(FormControl::DataBack, FormControl::Data);
  } else if (page_ == FormPage::Evaluation) {
    for (const FormControl control :
         {FormControl::EvaluationBack, FormControl::Save, FormControl::Open, FormControl::Print}) {
      view_.ReturnFocus(control, FormControl::Evaluation);
    }
  }
  // Set before the view is told, so that a view asking for the state meanwhile finds no page open.
  page_ = FormPage::None;
  view_.ShowPage(FormPage::None);
  // The uncovered plot area repaints; input that comes meanwhile finds the core busy.
  view_.ProcessPendingMessages();
  if (Mode() != FormMode::Reference) {
    RedrawPlot();
  }
}

void FormCore::End() {
  // The question is already open, so a second wish to end does not ask it twice.
  if (asking_) {
    return;
  }
  if (!MayClose()) {
    // Set before the view is called: an answer given inside AskToSave would otherwise be ignored
    // by AnswerSaveQuestion, and the flag would then stay set.
    asking_ = true;
    view_.AskToSave(language_);
    return;
  }
  ending_ = true;
  announcer_.Drop();
  view_.Close();
}

void FormCore::AnswerSaveQuestion(SaveAnswer answer) {
  if (!asking_) {
    return;
  }
  // Cleared first, or the call of End() below would turn back at its own check.
  asking_ = false;
  switch (answer) {
    case SaveAnswer::Save:
      // A save that was cancelled or failed keeps the program open, with the records still
      // unsaved.
      if (!Save()) {
        return;
      }
      break;
    case SaveAnswer::Discard:
      // Marks the ending before End() asks MayClose() again.
      ending_ = true;
      break;
    case SaveAnswer::Cancel:
      return;
  }
  // Must stay the last statement: ending may destroy the core, so no member may be touched
  // afterwards.
  End();
}

void FormCore::Record() {
  const Transition transition(*this);
  if (Mode() != FormMode::Supernova || !transition.Entered()) {
    return;
  }
  const LabEstimate estimate{choice_, Position(ScrollBarId::X), Position(ScrollBarId::Y),
                             Position(ScrollBarId::Stretch)};
  const bool first = lab_.Records().Empty();
  // Both states are read before recording and compared after it, so that the view hears of a
  // change just when this record brought it about.
  const bool codeWasFixed = ClassCodeFixed();
  if (!lab_.Record(estimate)) {
    return;
  }
  if (first) {
    view_.EnableControl(FormControl::Save, true);
  }
  if (codeWasFixed != ClassCodeFixed()) {
    // The first unknown recorded: its class code stays from now on.
    view_.ShowClassCode(ClassCodeShown());
  }
  lastRecord_ = estimate;
  // The platform's part learns of the record before ReportToPlatform builds its report from it.
  platform_.Recorded(estimate.Index);
  ShowLab(RecordStatusText(estimate, decimalSeparator_, language_));
  ReportToPlatform();
}

// Takes up what the platform kept and then connects, once at most. Kept data that cannot be read,
// or that belongs to a class the lesson cannot take, is dropped as a whole, and the status line
// says so.
void FormCore::ConnectPlatform(bool resume, std::string_view suspendData,
                               std::optional<std::int32_t> interactionCount,
                               std::string_view lessonMode) {
  const Transition transition(*this);
  if (!transition.Entered() || platform_.Connected()) {
    return;
  }
  std::vector<LabEstimate> given;
  if (resume && !suspendData.empty()) {
    std::optional<SuspendedLesson> kept = ReadSuspendData(suspendData);
    // Unknowns of another class than the lesson's cannot come back.
    if (kept && kept->Class && !SetClassCode(*kept->Class)) {
      kept.reset();
    }
    if (!kept) {
      ShowStatusLine(std::string(ResumeUnreadableText(language_)));
    } else {
      const bool wasEmpty = lab_.Records().Empty();
      const bool codeWasFixed = ClassCodeFixed();
      for (const LabEstimate& record : kept->Records) {
        lab_.Record(record);
      }
      platform_.ResumeEvaluation(kept->EvaluationOpened);
      if (wasEmpty && !lab_.Records().Empty()) {
        view_.EnableControl(FormControl::Save, true);
      }
      if (codeWasFixed != ClassCodeFixed()) {
        view_.ShowClassCode(ClassCodeShown());
      }
      if (!kept->Records.empty()) {
        ShowLab(ResumedText(kept->Records.size(), language_));
      }
      // Moved last, since ShowLab above still needs the number of records. Connect gets them as
      // what the platform already holds.
      given = std::move(kept->Records);
    }
  }
  // Connected only now, so that the platform is told the lesson once, as it came back.
  platform_.Connect(PlatformKeepsResults(lessonMode), given, interactionCount, lab_.Records());
  ReportToPlatform();
}

void FormCore::PlatformAnswered(const PlatformReadBack& answer) {
  if (platform_.Answered(answer, lab_.Records(), class_)) {
    ShowStatusLine(std::string(PlatformFailedText(language_)));
  }
}

void FormCore::PlatformFailed() {
  if (platform_.Failed()) {
    ShowStatusLine(std::string(PlatformFailedText(language_)));
  }
}

// Gives the platform a last report if it lacks the present records. Returns false when there is no
// reporting, so that nobody waits for it.
bool FormCore::PlatformLeaving() {
  if (!platform_.Reporting()) {
    return false;
  }
  if (!PlatformHoldsRecords()) {
    ReportToPlatform();
  }
  return true;
}

PlatformReport FormCore::PlatformState() const {
  return platform_.Report(lab_.Records(), class_);
}

void FormCore::ReportToPlatform() {
  if (platform_.Reporting()) {
    view_.ReportToPlatform(PlatformState());
  }
}

void FormCore::ChangeLanguage(Language language, const std::function<Bitmap()>& reference) {
  // The language changes first, because the texts made below read it.
  language_ = language;
  // The tiny picture lets the old one go before the new one is made, so that the two are not in
  // memory together.
  reference_ = Bitmap(1, 1);
  reference_ = reference();
  if (Mode() == FormMode::Reference) {
    CopyReference(plot_, host_);
    PresentBackBuffer(plot_, host_);
  } else {
    RedrawPlot();
  }
  ShowLab(lastRecord_ ? RecordStatusText(*lastRecord_, decimalSeparator_, language_)
                      : std::string());
  UpdateTask();
}

std::string FormCore::LabFileBytes() const {
  return lab_.FileBytes(language_, decimalSeparator_, AnswersShownNow(), class_.CodeShown());
}

void FormCore::SetStudentName(std::string_view typed) {
  lab_.SetStudentName(typed);
}

// Returns true only once the file is written. A cancelled save leaves the status line alone, a
// failed one reports there, and neither marks the lab as saved.
bool FormCore::Save() {
  if (lab_.Records().Empty()) {
    return false;
  }
  const SaveOutcome outcome = view_.SaveFile(LabFileBytes(), lab_.FileName(language_), language_);
  if (outcome.Result == SaveResult::Cancelled) {
    return false;
  }
  const bool saved = outcome.Result == SaveResult::Saved;
  ShowStatusLine(SaveStatusText(saved, outcome.FileName, language_));
  if (!saved) {
    return false;
  }
  lab_.MarkSaved();
  return true;
}

std::optional<CsvFileError> FormCore::OpenFiles(std::span<const CsvFileInput> files) {
  // No files is no error: nothing was chosen, and nothing is shown anew.
  if (files.empty()) {
    return std::nullopt;
  }
  std::optional<CsvFileError> error = lab_.Open(files);
  if (!error) {
    ShowLab({});
  }
  return error;
}

void FormCore::ShowLab(std::string status) {
  // The diagram draws from a copy of the lab, whenever the view asks for it.
  auto lab = std::make_shared<const Lab>(lab_.Data());
  const Answers shown = AnswersShownNow();
  // Read before the text is moved away below. An empty status does not clear the flag; at worst
  // ShowChoiceStatus later clears a line that is already empty.
  statusShown_ = statusShown_ || !status.empty();
  view_.ShowLab({std::move(status),
                 DescribeEvaluation(lab_.Data(), decimalSeparator_, language_, shown),
                 [lab, separator = decimalSeparator_, language = language_, shown] {
                   return DrawLabDiagram(*lab, separator, language, shown);
                 },
                 shown, DataPageDescription()});
}

EvaluationPrint FormCore::PrintedEvaluation() const {
  const Answers shown = AnswersShownNow();
  const std::string& name = lab_.StudentName();
  return {lab_.DocumentFileName(language_), std::string(LabTextOf(LabText::PrintTitle, language_)),
          name.empty() ? std::string() : PrintedNameText(name, language_),
          DescribeEvaluation(lab_.Data(), decimalSeparator_, language_, shown),
          LabDiagramShapes(lab_.Data(), decimalSeparator_, language_, shown)};
}

PagePictureDescription FormCore::DataPageDescription() const {
  return DescribePagePicture(PagePicture::Data, language_, AnswersShownNow());
}

void FormCore::SetDecimalSeparator(std::string separator) {
  decimalSeparator_ = std::move(separator);
  ShowEvaluation();
}

void FormCore::SettleTimerExpired() {
  if (announcer_.Settle()) {
    view_.AnnouncePlot();
  }
}

void FormCore::RedrawPlot() {
  ++redraws_;
  // The qualification is needed: inside the class the plain name would find this method, which
  // takes no arguments.
  lk::RedrawPlot(plot_, host_);
}

void FormCore::Host::Present(const Bitmap& picture) {
  core_.view_.Present(picture);
  // Pictures handed to the host pass through here, which makes each count as a change to be
  // announced once the plot has settled.
  core_.PlotPresented();
}

void FormCore::PlotPresented() {
  announcer_.PlotChanged();
  view_.StartSettleTimer(SettlePolicy::SettleMilliseconds);
}

TaskStep FormCore::Task() const {
  return TaskStepOf(choice_, Position(ScrollBarId::X), Position(ScrollBarId::Y),
                    Position(ScrollBarId::Stretch), lab_.Records());
}

void FormCore::UpdateTask() {
  // In the middle of a change the choice and the positions may not fit together yet, so no task is
  // worked out from them.
  if (changing_) {
    return;
  }
  TaskView now;
  now.Step = Task();
  now.Task = std::string(TaskText(now.Step, language_));
  if (Mode() == FormMode::Supernova) {
    now.Chosen =
        ChosenLegendText(IsUnknownIndex(choice_)
                             ? DesignationOf(LabEstimate{choice_, 0, 0, 0}, language_)
                             : Designation(SupernovaCatalogue[static_cast<std::size_t>(choice_)]),
                         language_);
  }
  // Many changes leave the step as it was; the view is told just when the step or a text differs,
  // and the first time in any case.
  if (task_ == now) {
    return;
  }
  task_ = now;
  view_.ShowTask(*task_);
}

bool FormCore::IsTabStop(FormControl control) const {
  switch (control) {
    case FormControl::ShiftX:
      return Enabled(ScrollBarId::X);
    case FormControl::ShiftY:
      return Enabled(ScrollBarId::Y);
    case FormControl::Stretch:
      return Enabled(ScrollBarId::Stretch);
    case FormControl::InfoBack:
    case FormControl::ForTeachers:
    case FormControl::ClassCode:
      return page_ == FormPage::Info;
    case FormControl::DataBack:
      return page_ == FormPage::Data;
    case FormControl::Record:
      return Mode() == FormMode::Supernova;
    case FormControl::Save:
    case FormControl::EvaluationTable:
      // With no records there is nothing to save and no row to walk through, so both are passed
      // over.
      return page_ == FormPage::Evaluation && !lab_.Records().Empty();
    case FormControl::EvaluationBack:
    case FormControl::Open:
    case FormControl::Print:
    case FormControl::StudentName:
      return page_ == FormPage::Evaluation;
    case FormControl::Evaluation:
    case FormControl::Redshift:
    case FormControl::Choice:
    case FormControl::End:
    case FormControl::Info:
    case FormControl::Data:
      break;
  }
  return true;
}

std::optional<FormControl> FormCore::NextTabStop(std::optional<FormControl> from,
                                                 bool forward) const {
  const auto count = static_cast<std::ptrdiff_t>(TabOrder.size());
  // Without a starting control the search begins just outside the order: forward from -1, so the
  // first step looks at place 0, and backward from count, so it looks at the last.
  std::ptrdiff_t at = forward ? -1 : count;
  if (from) {
    at = std::find(TabOrder.begin(), TabOrder.end(), *from) - TabOrder.begin();
  }
  for (std::ptrdiff_t step = 1; step <= count; ++step) {
    // The remainder of a negative number is negative in C++, hence the added count: one step back
    // from place 0 gives -1, and so count - 1. The last step returns to the starting control,
    // which may be the one stop there is.
    const std::ptrdiff_t next = ((at + (forward ? step : -step)) % count + count) % count;
    const FormControl control = TabOrder[static_cast<std::size_t>(next)];
    if (IsTabStop(control)) {
      return control;
    }
  }
  return std::nullopt;
}

}  // namespace lk
