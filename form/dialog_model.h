#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "form/dialog_description.h"

namespace lk {

// What a dialog shows now, as its model decides it; the editions draw it and decide nothing.
struct DialogControlState {
  std::string Id;     // the control's id in the description
  std::string Text;   // its caption, text or field's value, in the dialog's language
  bool Shown = true;  // a message without words is hidden
  friend bool operator==(const DialogControlState&, const DialogControlState&) = default;
};

// How the dialog stands: open, or closed by a button (Accepted: its action was taken).
enum class DialogOutcome { Open, Accepted, Rejected };

struct DialogState {
  std::string Title;  // the dialog's name in its language (DialogSpec::Title)
  std::string Part;   // the part shown; "" for a dialog of one whole
  // Every control of the part shown, in the order of the description.
  std::vector<DialogControlState> Controls;
  std::string Focus;       // the control that takes the focus now; "" leaves it where it is
  bool SelectAll = false;  // the focused field's text selected, to be typed over
  std::string Alert;       // words to tell screen readers now, "" for none
  DialogOutcome Outcome = DialogOutcome::Open;
};

// The state of the control with the given id, or nullptr.
const DialogControlState* ControlState(const DialogState& state, std::string_view id);

// The state as JSON for the page: {"title": ..., "part": ..., "controls": [{"id": ..., "text": ...,
// "shown": ...}, ...], "focus": ..., "selectAll": ..., "alert": ..., "outcome": "open" |
// "accepted" | "rejected"}.
std::string DialogStateJson(const DialogState& state);

// A dialog's behaviour: what it shows and what each of its controls does. The editions pass the
// user's input in by the controls' ids and draw State() after each call.
class DialogModel {
 public:
  virtual ~DialogModel() = default;
  virtual const DialogSpec& Description() const = 0;
  virtual DialogState State() const = 0;
  // The user changed a field: its whole text now.
  virtual void Edit(std::string_view control, std::string_view text) = 0;
  // The user pressed a button (Enter the default button, Esc the cancel button).
  virtual void Press(std::string_view control) = 0;
};

// The dialogs open now, the last one on top; an edition takes a dialog away once it has closed.
class DialogStack {
 public:
  DialogModel& Open(std::unique_ptr<DialogModel> dialog);
  // The open dialog with the given id, the topmost if several; nullptr if none.
  DialogModel* Find(std::string_view id) const;
  // Takes the dialog away (the edition closed it, or its model did).
  void Close(const DialogModel& dialog);
  // Takes the dialog out, for the edition to pass it its last input (a question's answer, which
  // may end the program and the core with it); nullptr if it is not open.
  std::unique_ptr<DialogModel> Take(const DialogModel& dialog);
  bool Empty() const { return open_.empty(); }

 private:
  std::vector<std::unique_ptr<DialogModel>> open_;
};

}  // namespace lk
