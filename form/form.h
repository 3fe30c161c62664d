#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "form/dialog_model.h"
#include "form/evaluation.h"
#include "form/form_description.h"
#include "form/lab.h"
#include "form/lab_csv.h"
#include "form/lesson.h"
#include "form/page_descriptions.h"
#include "form/platform.h"
#include "form/student_class.h"
#include "form/student_lab.h"
#include "form/task_line.h"
#include "model/class_code.h"
#include "model/unknowns.h"
#include "plot/canvas.h"
#include "plot/geometry.h"
#include "plot/redraw.h"
#include "texts/language.h"

namespace lk {

// The range and reset position of a scroll bar.
const ScrollRange& RangeOf(ScrollBarId bar);

// What the plot area shows: the reference picture alone, or a supernova in red over it.
enum class FormMode { Reference, Supernova };

// The answers to the question that "Ende" puts while recorded values are unsaved.
enum class SaveAnswer { Save, Discard, Cancel };

// The keys a focused scroll bar answers, and the position each one leads to: Right, Up and Page Up
// raise the position by one, Left, Down and Page Down lower it by one, Home and End go to the ends
// of the range. The result is not yet clamped.
enum class ScrollKey { Left, Right, Up, Down, PageUp, PageDown, Home, End };
std::int32_t ScrollKeyTarget(ScrollKey key, std::int32_t position, const ScrollRange& range);

// Turns wheel movement into steps of a scroll bar whose small and large change are both one.
// 120 eighths of a degree are one notch of a wheel, which scrolls LinesPerNotch lines; finer
// movement (a touchpad) adds up until it makes a line; a line is a step, but one event moves by at
// most one step and drops the rest of the lines it made. A change of direction starts the count
// afresh. Away from the user is positive and raises the position. With Shift or Ctrl a notch is a
// page, also one step, and finer movement does nothing.
class WheelSteps {
 public:
  static constexpr std::int32_t EighthsPerNotch = 120;
  static constexpr std::int32_t LinesPerNotch = 3;
  // The steps (-1, 0 or 1) for one wheel event of the given movement.
  std::int32_t Add(std::int32_t eighths, bool byPage);
  // Forgets movement that made no step (the bar stands at the end it was turned towards).
  void Reset() { remainder_ = 0; }
  // The movement kept towards the next line, in 120ths of a line.
  std::int64_t Remainder() const { return remainder_; }

 private:
  std::int64_t remainder_ = 0;
};

// Where the wheel is turned: over a scroll bar, or over the plot.
enum class WheelPlace { ScrollBar, Plot };
// The movement of one wheel event that counts, in eighths of a degree, from its sideways and its
// upright movement as the window's toolkit gives them (a notch away from the user is +120
// upright; the page converts its browser's units and directions to these). Over a scroll bar,
// movement mostly sideways counts sideways, and upright movement with any sideways part counts
// not at all (none), which keeps a touchpad from scrolling wildly. Over the plot the upright
// movement counts where there is any, else the sideways.
std::optional<std::int32_t> CountedWheelMovement(WheelPlace place, std::int32_t sideways,
                                                 std::int32_t upright);

// Grabbing the red drawing on the plot: a drag moves it with the pointer, one position per plot
// pixel (right raises xscrollbar, up raises yscrollbar); two fingers squeeze or widen its time axis
// with them, the factor 1/(z+1) following the ratio of their distance to the distance at the start
// of the gesture; the wheel over the plot moves stretch by one a notch, away from the user raising
// z. Positions are clamped into their ranges.
struct PlotPositions {
  std::int32_t X;
  std::int32_t Y;
  std::int32_t Stretch;
  friend bool operator==(const PlotPositions&, const PlotPositions&) = default;
};
// The positions after the pointer moved by (dx, dy) plot pixels from where a drag started.
PlotPositions DraggedPositions(const PlotPositions& start, double dx, double dy);
// The stretch position for fingers at `distance` apart that began the gesture `startDistance`
// apart at stretch position `startStretch`; the nearest position, clamped to the range.
std::int32_t PinchedStretch(std::int32_t startStretch, double startDistance, double distance);

// ---- Raw input ----------------------------------------------------------------------------------
// The editions pass the user's input here as their toolkit gives it, and do what the core answers.
//
// The modifiers, as desktop users expect them (both editions follow this table):
//   - On a focused scroll bar the arrows, Page Up/Down, Home and End step the bar alike with or
//     without Shift or Ctrl (Right, Up and Page Up raise it by one, Left, Down and Page Down lower
//     it by one, Home and End go to the ends). With Alt or Meta such a key is not the window's: it
//     belongs to the desktop or the browser (Alt+Left is "back"); the bar does not move.
//   - Elsewhere these keys are the toolkit's (a radio button's arrows, the z box's cursor).
//   - Tab moves the focus to the next tab stop, Shift+Tab to the one before (NextTabStop); with
//     Ctrl, Alt or Meta Tab is not the window's (Ctrl+Tab switches the browser's tabs).
//   - Enter (main or keypad; the keypad counts as no modifier) without Shift, Ctrl, Alt or Meta
//     clicks the focused push button, or else the default button "Info"; with any of them Enter
//     does nothing, and no button takes it.
//   - Esc with Shift or Ctrl or none closes an open page as its "zurück" does, elsewhere it does
//     nothing; with Alt or Meta it is the desktop's.
//   - Every other key is the toolkit's.
//   - The wheel over a bar: Shift or Ctrl make a notch one page, which is one step, and finer
//     movement nothing; Alt and Meta change nothing. Over the plot the modifiers change nothing:
//     a notch is one step of the stretch.
using Modifiers = std::uint32_t;
inline constexpr Modifiers NoModifiers = 0;
inline constexpr Modifiers ShiftModifier = 1;
inline constexpr Modifiers ControlModifier = 2;
inline constexpr Modifiers AltModifier = 4;
inline constexpr Modifiers MetaModifier = 8;

// The keys the window knows; the first eight in the order of ScrollKey. Shift+Tab is Tab with
// Shift.
enum class InputKey {
  Left,
  Right,
  Up,
  Down,
  PageUp,
  PageDown,
  Home,
  End,
  Tab,
  Enter,
  Escape,
  Other
};

// What the edition does with a key after the core has seen it.
enum class KeyOutcome {
  NotOurs,  // nothing here: the toolkit, the desktop or the browser may have the key
  Handled,  // the core did what the key asks (also nothing): no one else takes it
  Click,    // click Control, if it is shown and enabled (Enter's target)
  Focus,    // give the focus to Control
};
struct KeyAction {
  KeyOutcome Outcome = KeyOutcome::NotOurs;
  FormControl Control = FormControl::Info;
  // For Focus: the focus goes round the end of the tab order (the page puts its language switch
  // there).
  bool Wrapped = false;
  friend bool operator==(const KeyAction&, const KeyAction&) = default;
};

// A pointer on the plot: the mouse, a finger or a pen.
enum class PointerPhase { Down, Move, Up, Cancel };
enum class PointerKind { Mouse, Touch, Pen };
enum class MouseButton { None, Left, Right, Middle, Other };
struct PointerEvent {
  std::int64_t Id;  // the toolkit's id of the pointer (one per finger)
  PointerPhase Phase;
  double X;  // in plot pixels
  double Y;
  PointerKind Kind = PointerKind::Mouse;
  MouseButton Button = MouseButton::Left;  // the button pressed or released (a mouse's Down/Up)
};
// The cursor over the plot: none of its own, a hand that can grab, a hand that holds.
enum class PlotCursor { None, CanGrab, Grabbing };

// When screen readers hear that the plot changed: once the plot has stayed unchanged for
// SettleMilliseconds and no thumb is held; a thumb being dragged announces once, at its release.
// The edition runs the timer the policy asks for.
class SettlePolicy {
 public:
  static constexpr int SettleMilliseconds = 250;

  // After every presentation of the plot. The edition (re)starts its timer.
  void PlotChanged() { pending_ = true; }
  // The timer ran out, or a thumb was released: whether to announce now.
  bool Settle();
  void SetHeld(bool held) { held_ = held; }
  bool Held() const { return held_; }
  bool Pending() const { return pending_; }
  // Forgets a change not yet announced (the program ends).
  void Drop() { pending_ = false; }
  int Announcements() const { return announcements_; }
  // How often the plot counted as settled (the timer ran out or a thumb was let go), whether or
  // not that announced anything.
  int Settlings() const { return settlings_; }

 private:
  int settlings_ = 0;
  bool pending_ = false;
  bool held_ = false;
  int announcements_ = 0;
};

// What the evaluation page shows after a change: the status line of the last record ("" leaves
// it), the table and texts, and the diagram. The diagram is drawn only when the view calls
// DrawDiagram (the window draws it when the page first shows it, so that start-up does not wait
// for it); the drawing is of the lab as it was when the core passed it, and needs no core.
// ShownAnswers says whether the values from spectra are shown (LessonSettings): on the evaluation
// as the content has it, and on the data page, whose picture the edition picks by it (its words
// come with it in DataPage).
struct LabView {
  std::string Status;
  EvaluationContent Content;
  std::function<Bitmap()> DrawDiagram;
  Answers ShownAnswers = Answers::HeldBack;
  PagePictureDescription DataPage;
};

// The evaluation as it is printed, the same as the evaluation page shows it (with the answers held
// back as the page holds them): the title, the line with the student's name ("" without one), the
// table and texts, and the diagram as shapes for the printer's resolution; and the name offered for
// the printer's file (and the saved table), without extension: safe on every common file system,
// and the student's own.
struct EvaluationPrint {
  std::string DocumentName;
  std::string Title;
  std::string NameLine;
  EvaluationContent Content;
  std::vector<DiagramShape> Diagram;
};

// How a save went, as the edition tells the core: saved under FileName (the name the user chose,
// without its folder), cancelled by the user, or failed while writing FileName (the edition has
// told the user why).
enum class SaveResult { Saved, Cancelled, Failed };
struct SaveOutcome {
  SaveResult Result = SaveResult::Cancelled;
  std::string FileName;
};

// What the form core asks of its edition: show what the state became. The core passes what a view
// shows; a view reads nothing from the core. None of these calls may call back into the core with
// a change (a toolkit that reports a position it was given may do so: the core sees that nothing
// changed).
class FormView {
 public:
  virtual ~FormView() = default;
  virtual void EnableScrollBar(ScrollBarId bar, bool enabled) = 0;
  virtual void ShowScrollPosition(ScrollBarId bar, std::int32_t position) = 0;
  // Label5, the caption over the reference picture.
  virtual void ShowReferenceCaption(bool visible) = 0;
  // Shows the page (and hides the other), or hides both.
  virtual void ShowPage(FormPage page) = 0;
  // Gives the focus to `to` if `from` has it (the back button of a page that closes hands the
  // focus to the button that opened the page).
  virtual void ReturnFocus(FormControl from, FormControl to) = 0;
  // Lets the toolkit handle what is waiting (the repaint of an uncovered plot area), but no input
  // of the user: that waits until the core has finished its change.
  virtual void ProcessPendingMessages() = 0;
  virtual void ShowZText(const std::string& text) = 0;
  // Shows the finished picture of the plot area, 1:1.
  virtual void Present(const Bitmap& picture) = 0;
  // (Re)starts the settle timer of the plot's description; when it runs out the edition calls
  // FormCore::SettleTimerExpired.
  virtual void StartSettleTimer(int milliseconds) = 0;
  // Tells screen readers that the plot's description changed.
  virtual void AnnouncePlot() = 0;
  // Closes the window, which ends the program.
  virtual void Close() = 0;

  // Enables or disables a push button ("Übernehmen", "Speichern…").
  virtual void EnableControl(FormControl control, bool enabled) = 0;
  // The records, the opened files, the language or the decimal separator changed: the edition
  // shows the evaluation anew (table, diagram, fit) and, after a record, its status line.
  virtual void ShowLab(const LabView& lab) = 0;
  // "Ende" with unsaved records: the edition puts the question (Speichern / Verwerfen /
  // Abbrechen) in the language and passes the answer to FormCore::AnswerSaveQuestion once it is
  // given.
  virtual void AskToSave(Language language) = 0;
  // Lets the user save `bytes` as a file, offering `suggestedName`, with the chooser's and the
  // messages' texts in the language; how it went.
  virtual SaveOutcome SaveFile(const std::string& bytes, const std::string& suggestedName,
                               Language language) = 0;
  // Label7, the status line under "Ende": what the last action of the lab did.
  virtual void ShowStatus(const std::string& text) = 0;
  // The strip under the form: the task line or the legend's line of the red drawing changed
  // (the core calls this only for a change, once the user's action is done). The edition tells
  // screen readers the new task line.
  virtual void ShowTask(const TaskView& task) = 0;
  // The class code was set (at the start from the lesson, or later from the dialog): the edition
  // shows the row of the unknowns and the code on the info page's dialog.
  virtual void ShowClassCode(const ClassCodeView& code) { static_cast<void>(code); }
  // The learning platform is to be told the lesson's state (only while the edition has connected
  // one, see FormCore::ConnectPlatform): the edition sets the platform's values from the report
  // and commits them.
  virtual void ReportToPlatform(const PlatformReport& report) { static_cast<void>(report); }
};

// The window's state and its transitions, for every edition alike: the mode and the choice, the
// three positions with their enabled states, the page shown, and the redraws they cause. The
// edition forwards each action of the user here; the core changes its state and tells the view.
//
// A position set here behaves like a toolkit's scroll bar: it is clamped into the range; when it
// changes, it is stored, shown, and the bar's change handler (a redraw) runs before the setter
// returns, also for a disabled bar. So the reset on a new choice redraws the previously shown
// supernova once for each bar that was away from its reset position.
// What the window shows now, as one snapshot the editions read whenever they draw or speak: the
// choice and the mode, the three positions with their enabled states, the caption over the
// reference, the page, the cursor over the plot, the question of "Ende", the language and number
// format, the student's name, the entry the plot shows, whether the values from spectra show,
// the class code and the announcer's counts. It is cheap: a drag reads it at every step.
struct FormState {
  std::int32_t Choice = ReferenceChoice;
  PlotPositions Positions{};
  std::array<bool, 3> BarsEnabled{};
  bool ReferenceCaptionShown = true;
  FormPage Page = FormPage::None;
  PlotCursor Cursor = PlotCursor::None;
  bool SaveQuestionOpen = false;
  Language TextLanguage = Language::German;
  // Both valid as long as the core, until the separator or the name changes.
  std::string_view DecimalSeparator;
  std::string_view StudentName;
  // The entry the plot shows (none until the first choice; it stays chosen in reference mode).
  const SupernovaRecord* SelectedSupernova = nullptr;
  // Whether the data page and the evaluation show the values from spectra now (see Answers): the
  // one place that every output (screen, print, file, platform, words) asks.
  Answers ShownAnswers = Answers::Shown;
  ClassCodeView ClassCode;
  SettlePolicy Announcer;

  FormMode Mode() const {
    return Choice == ReferenceChoice ? FormMode::Reference : FormMode::Supernova;
  }
  std::int32_t Position(ScrollBarId bar) const {
    switch (bar) {
      case ScrollBarId::X:
        return Positions.X;
      case ScrollBarId::Y:
        return Positions.Y;
      case ScrollBarId::Stretch:
        break;
    }
    return Positions.Stretch;
  }
  bool Enabled(ScrollBarId bar) const { return BarsEnabled[static_cast<std::size_t>(bar)]; }
};

class FormCore {
 public:
  // The lesson's settings hold for the whole run; the language is the window's at its start.
  FormCore(FormView& view, Bitmap reference, std::string decimalSeparator,
           LessonSettings lesson = {}, Language language = Language::German);
  FormCore(const FormCore&) = delete;
  FormCore& operator=(const FormCore&) = delete;

  // The creation of the window: reference mode, then the plot's BackBuffer; the settle timer
  // starts, so that the plot's first description is announced once the window has stood for the
  // settle time.
  void FormCreate();

  // A radio button was chosen: ReferenceChoice, a catalogue index, or with a class code an
  // unknown's (UnknownChoiceBase + 0..4). The chosen one again does nothing. A bad index (an
  // unknown's without a code) changes nothing and returns false. The status line then tells the
  // record of the supernova chosen now, or nothing when it has none: what it said of another
  // supernova, of saving or of the platform is no longer what the student is doing.
  bool Choose(std::int32_t choice);
  // A position of a bar: from the user through the toolkit, or from code alike.
  void SetPosition(ScrollBarId bar, std::int32_t position);
  // A thumb is pressed or released by the pointer.
  void HoldThumb(bool held);

  // Pointers on the plot, in the order the toolkit reports them (a toolkit that gives several
  // fingers in one event passes them together: their moves redraw once). One finger or the left
  // mouse button drags the red drawing, in supernova mode without a page; a second finger added
  // makes a pinch whose centre drags; a finger lifted lets the other go on without a jump; a third
  // finger and other mouse buttons do nothing. Whether the core took the pointers (the edition
  // then captures them and lets no one else have them); the release lets the description be
  // announced.
  bool PointersOnPlot(std::span<const PointerEvent> pointers);
  // A key with its modifiers, and the control that has the focus (none: none of the window's);
  // see the table above.
  KeyAction KeyPressed(InputKey key, Modifiers modifiers, std::optional<FormControl> focused);
  // The wheel over a bar (bar given) or over the plot (none): its sideways and upright movement
  // in eighths of a degree as the window's toolkit gives them (CountedWheelMovement picks what
  // counts). Whether the core took it (the edition then lets no one else scroll with it).
  bool WheelTurned(std::optional<ScrollBarId> bar, std::int32_t sideways, std::int32_t upright,
                   Modifiers modifiers);
  // "Info" and "Daten".
  void OpenPage(FormPage page);
  // "zurück": hides the pages, lets the uncovered plot area repaint, and redraws unless the
  // reference is chosen. A focused back button hands the focus to the button of its page.
  void LeavePage();
  // "Ende": closes the window; with unsaved records it asks first and waits for the answer.
  void End();
  // The answer to that question: Save closes once the file is saved, Discard closes, Cancel
  // leaves everything as it was.
  void AnswerSaveQuestion(SaveAnswer answer);

  // "Übernehmen": records the estimate of the supernova shown at the current positions,
  // replacing an earlier one of the same supernova; in reference mode nothing.
  void Record();
  // "Speichern…": the own records as a table file; true once saved. The status line tells the
  // name it was saved under, or that it was not saved when writing failed.
  bool Save();
  // The student's name as typed (a field of one line): kept without control characters and
  // spaces around it, at most MaxStudentNameLength characters. It goes into the saved table,
  // the printed page and the names offered for both.
  void SetStudentName(std::string_view typed);
  // "Öffnen…": the files' rows join the evaluation, all or nothing; the first bad file and why.
  std::optional<CsvFileError> OpenFiles(std::span<const CsvFileInput> files);
  // The class code the student typed into the info page's dialog. A code the lesson set stays,
  // and so does one whose unknowns are recorded; otherwise the new code replaces the old one (an
  // unknown chosen shows the same letter of the new class at its positions). A malformed code
  // changes nothing.
  ClassCodeAnswer EnterClassCode(std::string_view typed);
  // The dialogs open now, as their models decide them (form/dialogs.h makes them).
  DialogStack& Dialogs() { return dialogs_; }

  // ---- A learning platform ----------------------------------------------------------------------
  // The page was started by a school's learning platform, whose runtime took it (the edition
  // found the platform and the platform took the session). `resume` says that the platform gives
  // back a lesson left earlier, `suspendData` what it kept of it: the records, their class code
  // and the evaluation come back when it reads (the status line says so when records came back),
  // and otherwise the status line says that it could not be read and nothing else changes.
  // `interactionCount` is the platform's count of interactions (none where it cannot say): a
  // count behind the records given back means that some never arrived, and every record is sent
  // again at its place. `lessonMode` is the platform's cmi.core.lesson_mode: in a preview or a
  // review (see PlatformKeepsResults) the platform is told nothing, and the records are as
  // without a platform. Otherwise the platform is told the state, and again after each record,
  // when the evaluation is first opened and when a class code is taken; each report carries the
  // records the platform is not known to hold, and the edition answers it (PlatformAnswered).
  // While the platform holds everything, "Ende" and closing ask nothing. Once only; later calls
  // do nothing.
  void ConnectPlatform(bool resume, std::string_view suspendData,
                       std::optional<std::int32_t> interactionCount = {},
                       std::string_view lessonMode = {});
  // What the platform answered to the report just made. When it does not hold everything the
  // status line says so once (until it holds everything again), and the records count as the
  // platform's no longer ("Ende" asks to save them); the next report sends them again.
  void PlatformAnswered(const PlatformReadBack& answer);
  // A call to the platform failed outside a report (its start, its end): as an answer that holds
  // nothing.
  void PlatformFailed();
  // The page is leaving the platform: what the platform does not hold yet is reported once more.
  // Whether the session is to be written (its time and exit); not in a preview or a review.
  bool PlatformLeaving();

  // The window's language changed while it runs, with the reference picture of that language
  // (made once the old one is gone, so that the two need not fit beside each other): the plot is
  // drawn again over it (the reference alone, or the supernova at its positions) and the
  // evaluation, its diagram and the status line of the last record are shown again in the
  // language. The choice, the positions, the page and the records stay.
  void ChangeLanguage(Language language, const std::function<Bitmap()>& reference);
  // The decimal separator of the user's number format, at the start and whenever it changes: the
  // evaluation is shown anew in it, with no status line.
  void SetDecimalSeparator(std::string separator);
  // The settle timer ran out.
  void SettleTimerExpired();

  // What the window shows now.
  FormState State() const;
  // Whether the window may close now without losing records (the close box, a closing tab).
  // While a learning platform holds the records nothing is lost either.
  bool MayClose() const { return ending_ || !lab_.Records().Unsaved() || PlatformHoldsRecords(); }
  // The next tab stop from `from` (none: from the start or the end of the order); none when no
  // control is a tab stop.
  std::optional<FormControl> NextTabStop(std::optional<FormControl> from, bool forward) const;
  // The evaluation as the printed page has it.
  EvaluationPrint PrintedEvaluation() const;

 private:
  struct Bar {
    std::int32_t Position;
    bool Enabled;
  };
  static std::size_t Index(ScrollBarId bar) { return static_cast<std::size_t>(bar); }
  // Reads of the state for the tests' seam (tests/support/form_core_seam.h).
  friend class FormCoreSeam;
  friend class FormBenchmark;
  FormMode Mode() const {
    return choice_ == ReferenceChoice ? FormMode::Reference : FormMode::Supernova;
  }
  std::int32_t Position(ScrollBarId bar) const { return bars_[Index(bar)].Position; }
  bool Enabled(ScrollBarId bar) const { return bars_[Index(bar)].Enabled; }
  PlotPositions Positions() const;
  PlotCursor Cursor() const;
  bool PlatformHoldsRecords() const { return platform_.Holds(lab_.Records(), class_); }
  PlatformReport PlatformState() const;
  Answers AnswersShownNow() const { return AnswersNow(lesson_, lab_.Records()); }
  bool ClassCodeFixed() const;
  ClassCodeView ClassCodeShown() const;
  // The same as EnterClassCode for a code already read; false when the code stays.
  bool SetClassCode(const ClassCode& code);
  // The data page's picture's name and words for screen readers, as far as they show now.
  PagePictureDescription DataPageDescription() const;
  // The file that Save writes, in the language and decimal convention of the window.
  std::string LabFileBytes() const;
  // What the task line asks now.
  TaskStep Task() const;
  // The redraw of the plot at the current positions, as a change of a bar runs it.
  void RedrawPlot();
  // Enables or disables the three bars, shows Label5 in reference mode and puts the bars back to
  // their reset positions (each change redraws at once).
  void EnableShiftControls(bool enabled);
  // Shows the evaluation anew with no status line.
  void ShowEvaluation() { ShowLab({}); }
  // Input that arrives while the core is in the middle of a change (a view call that lets the
  // toolkit run) is ignored: each entry point of the user's input holds this while it runs.
  class Transition {
   public:
    explicit Transition(FormCore& core) : core_(core), entered_(!core.changing_) {
      core_.changing_ = true;
    }
    // The change is done: the strip shows the task that follows from it.
    ~Transition() {
      if (entered_) {
        core_.changing_ = false;
        core_.UpdateTask();
      }
    }
    Transition(const Transition&) = delete;
    Transition& operator=(const Transition&) = delete;
    // False when another change is already running: the input is to be ignored.
    bool Entered() const { return entered_; }

   private:
    FormCore& core_;
    bool entered_;
  };

  void SetPositionNow(ScrollBarId bar, std::int32_t position);
  // Sets several positions with one redraw at most.
  void SetPositions(const PlotPositions& positions);
  void SetPositionsNow(const PlotPositions& positions);
  void StepScrollBar(ScrollBarId bar, ScrollKey key);
  void TurnWheel(ScrollBarId bar, std::int32_t eighths, bool byPage);
  void TurnWheelOverPlot(std::int32_t eighths);
  bool Grabbable() const { return Mode() == FormMode::Supernova && page_ == FormPage::None; }
  void StartGesture();
  void MoveGesture();
  void ReleasePlot();
  void LeavePageNow();
  void ShowSupernova(std::int32_t index);
  void ShowReference();
  void PlotPresented();
  void ShowLab(std::string status);
  // After a choice: the status line of the chosen supernova's record, or none.
  void ShowChoiceStatus();
  void ShowStatusLine(std::string text);
  // The name that Save offers for the file.
  // Whether a control is a tab stop now.
  bool IsTabStop(FormControl control) const;
  // Shows the task line and the legend anew where they changed; nothing in the middle of a change.
  void UpdateTask();

  // The redraw's view of the window.
  class Host final : public PlotHost {
   public:
    explicit Host(FormCore& core) : core_(core) {}
    std::int32_t XScrollPosition() const override { return core_.Position(ScrollBarId::X); }
    std::int32_t YScrollPosition() const override { return core_.Position(ScrollBarId::Y); }
    std::int32_t StretchPosition() const override { return core_.Position(ScrollBarId::Stretch); }
    std::string_view DecimalSeparator() const override { return core_.decimalSeparator_; }
    const Bitmap& ReferencePicture() const override { return core_.reference_; }
    void ShowZText(const std::string& text) override { core_.view_.ShowZText(text); }
    void Present(const Bitmap& picture) override;

   private:
    FormCore& core_;
  };

  FormView& view_;
  Host host_{*this};
  // The plot of this window alone: its choice, curve state, BackBuffer and canvas.
  PlotState plot_;
  Bitmap reference_;
  std::string decimalSeparator_;
  std::array<Bar, 3> bars_;
  std::array<WheelSteps, 3> wheels_;
  struct Grab {
    double X;
    double Y;
    double Distance;
    PlotPositions Start;
  };
  std::optional<Grab> grab_;
  // The pointers that make the gesture, in the order they came down (at most two).
  struct Finger {
    std::int64_t Id;
    double X;
    double Y;
  };
  std::vector<Finger> fingers_;
  // The gesture that the fingers down make now: their centre and, for two, their distance, from
  // the positions as they stand.
  Grab Gesture() const;
  bool changing_ = false;
  std::int32_t plotWheel_ = 0;
  std::int32_t choice_ = ReferenceChoice;
  bool captionShown_ = true;
  FormPage page_ = FormPage::None;
  std::int64_t redraws_ = 0;
  SettlePolicy announcer_;
  LessonSettings lesson_;
  // The class code and its unknowns the plot may select; they are replaced only after the plot
  // selected the new entry.
  StudentClass class_;
  StudentLab lab_;
  DialogStack dialogs_;
  Language language_ = Language::German;
  // The estimate recorded last, whose status line a change of language tells again.
  std::optional<LabEstimate> lastRecord_;
  // Whether the status line shows a text (the views keep it until told another).
  bool statusShown_ = false;
  bool asking_ = false;
  bool ending_ = false;
  std::optional<TaskView> task_;
  PlatformSession platform_;
  // Tells a platform that keeps results the state.
  void ReportToPlatform();
};

}  // namespace lk
