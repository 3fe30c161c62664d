/*
 * Keeps the state of the class code dialog apart from any window: Edit and Press change it, and
 * State builds from it a full description of what to show. Pressing "take" hands the typed text to
 * the enter_ callback, whose answer either closes the dialog or leaves a message and keeps it
 * open.
 */
#include "form/class_code_dialog.h"

#include <utility>

#include "texts/translate.h"

namespace lk {

// typed_ is filled from the member shown_, as the parameter has been moved from by then; shown_
// must therefore stay declared before typed_.
ClassCodeDialog::ClassCodeDialog(ClassCodeView shown, Enter enter, Language language)
    : shown_(std::move(shown)),
      enter_(std::move(enter)),
      language_(language),
      typed_(shown_.Code) {}

DialogState ClassCodeDialog::State() const {
  DialogState state;
  state.Title = std::string(DialogTitleOf(Description(), language_));
  state.Part = shown_.Fixed ? "fixed" : "entry";
  for (const DialogControlSpec& control : Description().Controls) {
    if (!InPart(control, state.Part)) {
      continue;
    }
    DialogControlState shown{std::string(control.Id),
                             std::string(DialogCaptionOf(control, language_)), true};
    if (control.Id == "codeField") {
      shown.Text = typed_;
    } else if (control.Id == "message") {
      shown.Text = message_;
      shown.Shown = !message_.empty();
    } else if (control.Id == "fixedCode") {
      shown.Text = FillIn(shown.Text, {shown_.Code});
    }
    state.Controls.push_back(std::move(shown));
  }
  state.Focus = shown_.Fixed ? "close" : "codeField";
  state.SelectAll = refused_;
  state.Alert = refused_ ? message_ : std::string();
  state.Outcome = outcome_;
  return state;
}

void ClassCodeDialog::Edit(std::string_view control, std::string_view text) {
  if (control == "codeField" && !shown_.Fixed) {
    typed_ = std::string(text);
    // The message stays visible while the text is corrected; only the alert and the selection end
    // here.
    refused_ = false;
  }
}

void ClassCodeDialog::Press(std::string_view control) {
  // After the first outcome further presses do nothing, so enter_ is not called again.
  if (outcome_ != DialogOutcome::Open) {
    return;
  }
  if (control == "cancel" || control == "close") {
    outcome_ = DialogOutcome::Rejected;
    return;
  }
  if (control != "take" || shown_.Fixed) {
    return;
  }
  const ClassCodeAnswer answer = enter_(typed_);
  if (answer.Outcome == ClassCodeOutcome::Set) {
    outcome_ = DialogOutcome::Accepted;
    return;
  }
  message_ = answer.Message;
  refused_ = true;
}

}  // namespace lk
