/*
 * Runs the question as a small state machine: State builds the controls afresh from the
 * description with captions in the chosen language, and Press turns a control's id into one answer
 * for the callback.
 */
#include "form/save_question.h"

#include <string>
#include <utility>

namespace lk {

SaveQuestion::SaveQuestion(Answer answer, Language language)
    : answer_(std::move(answer)), language_(language) {}

DialogState SaveQuestion::State() const {
  DialogState state;
  for (const DialogControlSpec& control : Description().Controls) {
    state.Controls.push_back(
        {std::string(control.Id), std::string(DialogCaptionOf(control, language_)), true});
  }
  state.Focus = "save";
  state.Outcome = outcome_;
  return state;
}

void SaveQuestion::Edit(std::string_view /*control*/, std::string_view /*text*/) {}

void SaveQuestion::Press(std::string_view control) {
  if (outcome_ != DialogOutcome::Open) {
    return;
  }
  SaveAnswer answer = SaveAnswer::Cancel;
  if (control == "save") {
    answer = SaveAnswer::Save;
  } else if (control == "discard") {
    answer = SaveAnswer::Discard;
  } else if (control != "cancel") {
    return;
  }
  // Set before the callback runs, so that a Press made from within it returns at the check above.
  outcome_ = answer == SaveAnswer::Cancel ? DialogOutcome::Rejected : DialogOutcome::Accepted;
  answer_(answer);
}

}  // namespace lk
