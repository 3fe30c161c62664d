/*
 * Models the end screen: the constructor's platform flag decides which texts show, what takes the
 * focus and whether a restart is accepted.
 */
#include "form/end_screen.h"

#include <string>

namespace lk {

EndScreen::EndScreen(bool inPlatform, Language language)
    : inPlatform_(inPlatform), language_(language) {}

DialogState EndScreen::State() const {
  DialogState state;
  for (const DialogControlSpec& control : Description().Controls) {
    const bool platformsOwn = control.Id == "endedInPlatform";
    // Hidden controls are listed too. Inside a platform only endedInPlatform shows; outside,
    // everything but that one.
    state.Controls.push_back({std::string(control.Id),
                              std::string(DialogCaptionOf(control, language_)),
                              platformsOwn == inPlatform_});
  }
  state.Focus = inPlatform_ ? "endedInPlatform" : "restart";
  state.Outcome = outcome_;
  return state;
}

void EndScreen::Edit(std::string_view /*control*/, std::string_view /*text*/) {}

void EndScreen::Press(std::string_view control) {
  if (control == "restart" && !inPlatform_) {
    outcome_ = DialogOutcome::Accepted;
  }
}

}  // namespace lk
