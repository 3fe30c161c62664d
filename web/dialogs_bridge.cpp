// The page's one path to the dialogs' models (form/dialogs.h): each event names the dialog, the
// control and a value, and the answer is the dialog's state as JSON, which the page draws.
#include <emscripten/emscripten.h>

#include <cstdint>
#include <string>
#include <string_view>

#include "form/dialog_model.h"
#include "form/dialogs.h"
#include "web/page_core.h"

namespace {

std::string Answer;

}  // namespace

extern "C" {

// A dialog's event. The text passed in holds the dialog's id, the control's id and the value; the
// first two have the given lengths in bytes. No control opens the dialog: the value names its
// language ("de" or "en"), followed by " platform" inside a learning platform; a field takes the
// value as its whole text; a button is pressed. Returns the dialog's state, or "" for a dialog or
// control there is none of.
EMSCRIPTEN_KEEPALIVE const char* lk_dialog_event(std::int32_t dialogBytes,
                                                 std::int32_t controlBytes, std::int32_t bytes) {
  Answer.clear();
  lk::FormCore* core = StartedCore();
  const std::string given = IncomingTextOf(bytes);
  if (core == nullptr || dialogBytes < 0 || controlBytes < 0 ||
      static_cast<std::size_t>(dialogBytes) + static_cast<std::size_t>(controlBytes) >
          given.size()) {
    return Answer.c_str();
  }
  const std::string_view text(given);
  const std::string_view id = text.substr(0, static_cast<std::size_t>(dialogBytes));
  const std::string_view control =
      text.substr(static_cast<std::size_t>(dialogBytes), static_cast<std::size_t>(controlBytes));
  const std::string_view value =
      text.substr(static_cast<std::size_t>(dialogBytes) + static_cast<std::size_t>(controlBytes));
  lk::DialogStack& dialogs = core->Dialogs();
  lk::DialogModel* dialog = nullptr;
  if (control.empty()) {
    const lk::DialogOpening opening{
        value.starts_with("en") ? lk::Language::English : lk::Language::German,
        value.ends_with(" platform")};
    auto made = lk::MakeDialog(id, *core, opening);
    if (made) {
      dialog = &dialogs.Open(std::move(made));
    }
  } else if ((dialog = dialogs.Find(id)) != nullptr) {
    const lk::DialogControlSpec* described = lk::FindDialogControl(dialog->Description(), control);
    if (described == nullptr) {
      return Answer.c_str();
    }
    if (described->Kind == lk::DialogControlKind::TextField) {
      dialog->Edit(control, value);
    } else {
      dialog->Press(control);
    }
  }
  if (dialog == nullptr) {
    return Answer.c_str();
  }
  // A press may reach the page, which may open another dialog through this path meanwhile: only
  // this dialog is closed here, once its model says so.
  const lk::DialogState state = dialog->State();
  Answer = lk::DialogStateJson(state);
  if (state.Outcome != lk::DialogOutcome::Open) {
    dialogs.Close(*dialog);
  }
  return Answer.c_str();
}

}  // extern "C"
