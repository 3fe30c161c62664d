#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "form/evaluation.h"
#include "form/lab.h"
#include "form/lab_csv.h"
#include "plot/canvas.h"
#include "plot/geometry.h"
#include "plot/redraw.h"
#include "texts/language.h"

namespace lk {

// The three scroll bars of the control panel.
enum class ScrollBarId { X, Y, Stretch };  // xscrollbar, yscrollbar, stretch
inline constexpr std::array<ScrollBarId, 3> AllScrollBars{ScrollBarId::X, ScrollBarId::Y,
                                                          ScrollBarId::Stretch};

// The range and reset position of a scroll bar.
const ScrollRange& RangeOf(ScrollBarId bar);

// What the plot area shows: the reference picture alone, or a supernova in red over it.
enum class FormMode { Reference, Supernova };

// The page laid over the plot area, if any.
enum class FormPage { None, Info, Data, Evaluation };

// The choices of the control panel: the reference, or an entry of SupernovaCatalogue by index.
inline constexpr std::int32_t ReferenceChoice = -1;
inline constexpr std::int32_t ChoiceCount = 5;

// The controls that can take the keyboard focus. Of the radio buttons only the chosen one is a tab
// stop; the bars and "Übernehmen" only in supernova mode, "Speichern…" only with own records, a
// page's controls only while its page is shown. Their values are fixed (the page passes them as
// numbers); TabOrder gives the order of the Tab key.
enum class FormControl {
  XScrollBar,
  YScrollBar,
  Stretch,
  Edit1,
  Choice,    // the chosen radio button
  Button2,   // "Ende"
  Button5,   // "Info", the default button
  Button1,   // "Daten"
  Button3,   // "zurück" on the info page
  Button4,   // "zurück" on the data page
  Button6,   // "Übernehmen", in the control panel under the choices
  Button7,   // "Auswertung", at the top of the button panel
  Button8,   // "zurück" on the evaluation page
  Button9,   // "Speichern…" on the evaluation page
  Button10,  // "Öffnen…" on the evaluation page
  Button11,  // "Drucken…" on the evaluation page
};
inline constexpr std::size_t FormControlCount = 16;
inline constexpr std::array<FormControl, FormControlCount> TabOrder{
    FormControl::XScrollBar, FormControl::YScrollBar, FormControl::Stretch,  FormControl::Edit1,
    FormControl::Choice,     FormControl::Button6,    FormControl::Button2,  FormControl::Button5,
    FormControl::Button1,    FormControl::Button7,    FormControl::Button3,  FormControl::Button4,
    FormControl::Button8,    FormControl::Button9,    FormControl::Button10, FormControl::Button11};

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

// What the form core asks of its edition: show what the state became. None of these calls may
// call back into the core with a change (a toolkit that reports a position it was given may do so:
// the core sees that nothing changed).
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
  // Lets the toolkit handle what is waiting (the repaint of an uncovered plot area).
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
  // The records or the opened files changed: the edition shows the evaluation anew (table,
  // diagram, fit) and, after a record, the status line `status` (empty: none).
  virtual void ShowLab(const std::string& status) = 0;
  // "Ende" with unsaved records: the edition puts the question (Speichern / Verwerfen /
  // Abbrechen) and passes the answer to FormCore::AnswerSaveQuestion once it is given.
  virtual void AskToSave() = 0;
  // Lets the user save `bytes` as a file, offering `suggestedName`; true once it is saved.
  virtual bool SaveFile(const std::string& bytes, const std::string& suggestedName) = 0;
};

// The window's state and its transitions, for every edition alike: the mode and the choice, the
// three positions with their enabled states, the page shown, and the redraws they cause. The
// edition forwards each action of the user here; the core changes its state and tells the view.
//
// A position set here behaves like a toolkit's scroll bar: it is clamped into the range; when it
// changes, it is stored, shown, and the bar's change handler (a redraw) runs before the setter
// returns, also for a disabled bar. So the reset on a new choice redraws the previously shown
// supernova once for each bar that was away from its reset position.
class FormCore {
 public:
  FormCore(FormView& view, Bitmap reference, std::string decimalSeparator);
  FormCore(const FormCore&) = delete;
  FormCore& operator=(const FormCore&) = delete;

  // The creation of the window: reference mode, then the plot's BackBuffer.
  void FormCreate();

  // A radio button was chosen: ReferenceChoice or a catalogue index. The chosen one again does
  // nothing. A bad index changes nothing and returns false.
  bool Choose(std::int32_t choice);
  // A position of a bar: from the user through the toolkit, or from code alike.
  void SetPosition(ScrollBarId bar, std::int32_t position);
  // A key on a focused bar; a disabled bar ignores it.
  void PressScrollKey(ScrollBarId bar, ScrollKey key);
  // Wheel movement over a bar (eighths of a degree, away from the user positive; byPage with
  // Shift or Ctrl); a disabled bar ignores it.
  void TurnWheel(ScrollBarId bar, std::int32_t eighths, bool byPage = false);
  // A thumb is pressed or released by the pointer.
  void HoldThumb(bool held);

  // The plot grabbed: in supernova mode without a page, a press starts a drag (true); otherwise
  // the plot does nothing (false). Every move then sets the positions the gesture gives, with at
  // most one redraw; the release ends it and lets the description be announced. Two fingers
  // (a distance above zero) pinch the stretch while their centre drags.
  bool GrabPlot(double x, double y, double fingerDistance = 0);
  void MoveGrab(double x, double y, double fingerDistance = 0);
  // A finger added or lifted mid-gesture: the gesture goes on from where things stand, without a
  // jump.
  void RegrabPlot(double x, double y, double fingerDistance = 0);
  void ReleasePlot();
  bool PlotGrabbed() const { return grab_.has_value(); }
  // Wheel movement over the plot (eighths of a degree); in supernova mode without a page.
  void TurnWheelOverPlot(std::int32_t eighths);
  // Sets several positions with one redraw at most.
  void SetPositions(const PlotPositions& positions);
  PlotPositions Positions() const;
  // "Info" and "Daten".
  void OpenPage(FormPage page);
  // "zurück": hides the pages, lets the uncovered plot area repaint, and redraws unless the
  // reference is chosen. A focused back button hands the focus to the button of its page.
  void LeavePage();
  // Esc: closes an open page as its "zurück" does; elsewhere nothing.
  void Escape();
  // "Ende": closes the window; with unsaved records it asks first and waits for the answer.
  void End();
  // The answer to that question: Save closes once the file is saved, Discard closes, Cancel
  // leaves everything as it was.
  void AnswerSaveQuestion(SaveAnswer answer);
  bool SaveQuestionOpen() const { return asking_; }
  // Whether the window may close now without losing records (the close box, a closing tab).
  bool MayClose() const { return ending_ || !lab_.Records().Unsaved(); }

  // "Übernehmen": records the estimate of the supernova shown at the current positions,
  // replacing an earlier one of the same supernova; in reference mode nothing.
  void Record();
  // "Speichern…": the own records as a table file; true once saved.
  bool Save();
  // "Öffnen…": the files' rows join the evaluation, all or nothing; the first bad file and why.
  std::optional<CsvFileError> OpenFiles(std::span<const CsvFileInput> files);
  const Lab& LabState() const { return lab_; }
  // What the evaluation page shows, and its diagram, in the window's language and with its
  // decimal separator.
  EvaluationContent Evaluation() const {
    return DescribeEvaluation(lab_, decimalSeparator_, language_);
  }
  Bitmap EvaluationDiagram() const { return DrawLabDiagram(lab_, decimalSeparator_, language_); }
  // The file that Save writes, in the language and decimal convention of the window.
  std::string LabFileBytes() const;
  // The name offered for it.
  std::string LabFileName() const;

  void SetLanguage(Language language) { language_ = language; }
  Language TextLanguage() const { return language_; }
  // The settle timer ran out.
  void SettleTimerExpired();

  void SetDecimalSeparator(std::string separator) { decimalSeparator_ = std::move(separator); }
  void SetReferencePicture(Bitmap picture) { reference_ = std::move(picture); }

  FormMode Mode() const {
    return choice_ == ReferenceChoice ? FormMode::Reference : FormMode::Supernova;
  }
  std::int32_t Choice() const { return choice_; }
  std::int32_t Position(ScrollBarId bar) const { return bars_[Index(bar)].Position; }
  bool Enabled(ScrollBarId bar) const { return bars_[Index(bar)].Enabled; }
  bool ReferenceCaptionShown() const { return captionShown_; }
  FormPage Page() const { return page_; }
  std::string_view DecimalSeparator() const { return decimalSeparator_; }
  const Bitmap& ReferencePicture() const { return reference_; }
  // The entry the plot shows (none until the first choice; it stays chosen in reference mode),
  // and the plot's BackBuffer as the last redraw or reference picture left it.
  const SupernovaRecord* SelectedSupernova() const { return plot_.SelectedSupernova; }
  const Bitmap& BackBuffer() const { return plot_.BackBuffer; }
  // How many redraws have run since the window was created.
  std::int64_t RedrawCount() const { return redraws_; }
  const SettlePolicy& Announcer() const { return announcer_; }

  // Whether a control is a tab stop now, and the next one from `from` (none: from the start or
  // the end of the order); none when no control is a tab stop.
  bool IsTabStop(FormControl control) const;
  std::optional<FormControl> NextTabStop(std::optional<FormControl> from, bool forward) const;
  // The button that Enter (without Shift, Ctrl or Alt) clicks: the focused push button, or else
  // the default button "Info".
  static FormControl EnterTarget(std::optional<FormControl> focused);

  // The redraw of the plot at the current positions, as a change of a bar runs it.
  void RedrawPlot();
  // The redraw alone in this core's plot, at the positions and with the pictures of `host`, for
  // benchmarks: the work of a redraw in the same BackBuffer, counted and shown nowhere.
  void RedrawPlotWith(PlotHost& host) { lk::RedrawPlot(plot_, host); }
  // Enables or disables the three bars, shows Label5 in reference mode and puts the bars back to
  // their reset positions (each change redraws at once).
  void EnableShiftControls(bool enabled);

 private:
  struct Bar {
    std::int32_t Position;
    bool Enabled;
  };
  static std::size_t Index(ScrollBarId bar) { return static_cast<std::size_t>(bar); }
  void ShowSupernova(std::int32_t index);
  void ShowReference();
  void PlotPresented();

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
  std::int32_t plotWheel_ = 0;
  std::int32_t choice_ = ReferenceChoice;
  bool captionShown_ = true;
  FormPage page_ = FormPage::None;
  std::int64_t redraws_ = 0;
  SettlePolicy announcer_;
  Lab lab_;
  Language language_ = Language::German;
  bool asking_ = false;
  bool ending_ = false;
};

}  // namespace lk
