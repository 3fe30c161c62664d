// The page's one path to the dialogs' models (form/dialogs.h): each event names the dialog, the
// control and a value, and the answer is the dialog's state as JSON, which the page draws.
#include "web/page_core.h"

#include <string>
#include <string_view>
#include <utility>

#include "form/dialog_model.h"
#include "form/dialogs.h"

std::string DialogEvent(lk::FormCore& core, std::string_view id, std::string_view control,
                        std::string_view value) {
  lk::DialogStack& dialogs = core.Dialogs();
  lk::DialogModel* dialog = nullptr;
  if (control.empty()) {
    const lk::DialogOpening opening{
        value.starts_with("en") ? lk::Language::English : lk::Language::German,
        value.ends_with(" platform")};
    auto made = lk::MakeDialog(id, core, opening);
    if (made) {
      dialog = &dialogs.Open(std::move(made));
    }
  } else if ((dialog = dialogs.Find(id)) != nullptr) {
    const lk::DialogControlSpec* described = lk::FindDialogControl(dialog->Description(), control);
    if (described == nullptr) {
      return {};
    }
    if (described->Kind == lk::DialogControlKind::TextField) {
      dialog->Edit(control, value);
    } else {
      dialog->Press(control);
    }
  }
  if (dialog == nullptr) {
    return {};
  }
  // A press may reach the page, which may open another dialog through this path meanwhile: only
  // this dialog is closed here, once its model says so.
  const lk::DialogState state = dialog->State();
  std::string answer = lk::DialogStateJson(state);
  if (state.Outcome != lk::DialogOutcome::Open) {
    dialogs.Close(*dialog);
  }
  return answer;
}
