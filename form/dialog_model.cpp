/*
 * Finds a control in a dialog's state, writes that state as JSON for the page, and keeps the stack
 * of open dialogs. The stack owns its models through unique_ptr and tells them apart by address
 * when removing them, by description id when searching. Close destroys a dialog, while Take hands
 * it to the caller alive.
 */
#include "form/dialog_model.h"

#include <algorithm>

#include "form/evaluation_json.h"

namespace lk {

const DialogControlState* ControlState(const DialogState& state, std::string_view id) {
  const auto found =
      std::find_if(state.Controls.begin(), state.Controls.end(),
                   [id](const DialogControlState& control) { return control.Id == id; });
  // The pointer leads into state.Controls, so it holds no longer than the state; State() returns
  // by value, and a temporary would be gone at the end of the statement.
  return found == state.Controls.end() ? nullptr : &*found;
}

namespace {

// Appends `"key": ` and the value, a JSON string.
void Field(std::string& out, std::string_view key, std::string_view value) {
  out.append("\"").append(key).append("\": ").append(JsonString(value));
}

void Flag(std::string& out, std::string_view key, bool value) {
  out.append("\"").append(key).append("\": ").append(value ? "true" : "false");
}

}  // namespace

std::string DialogStateJson(const DialogState& state) {
  std::string out = "{";
  Field(out, "title", state.Title);
  out.append(", ");
  Field(out, "part", state.Part);
  out.append(", \"controls\": [");
  for (const DialogControlState& control : state.Controls) {
    // Addresses are compared, not values: a later control equal to the first must still get its
    // comma.
    if (&control != &state.Controls.front()) {
      out.append(", ");
    }
    out.append("{");
    Field(out, "id", control.Id);
    out.append(", ");
    Field(out, "text", control.Text);
    out.append(", ");
    Flag(out, "shown", control.Shown);
    out.append("}");
  }
  out.append("], ");
  Field(out, "focus", state.Focus);
  out.append(", ");
  Flag(out, "selectAll", state.SelectAll);
  out.append(", ");
  Field(out, "alert", state.Alert);
  out.append(", ");
  Field(out, "outcome",
        state.Outcome == DialogOutcome::Open       ? "open"
        : state.Outcome == DialogOutcome::Accepted ? "accepted"
                                                   : "rejected");
  out.append("}");
  return out;
}

DialogModel& DialogStack::Open(std::unique_ptr<DialogModel> dialog) {
  // Growing the vector moves the pointers and not the models, so the returned reference outlives
  // later calls of Open. The dialog must not be null.
  open_.push_back(std::move(dialog));
  return *open_.back();
}

DialogModel* DialogStack::Find(std::string_view id) const {
  for (auto it = open_.rbegin(); it != open_.rend(); ++it) {
    if ((*it)->Description().Id == id) {
      return it->get();
    }
  }
  return nullptr;
}

void DialogStack::Close(const DialogModel& dialog) {
  std::erase_if(
      open_, [&dialog](const std::unique_ptr<DialogModel>& open) { return open.get() == &dialog; });
}

std::unique_ptr<DialogModel> DialogStack::Take(const DialogModel& dialog) {
  const auto found = std::find_if(
      open_.begin(), open_.end(),
      [&dialog](const std::unique_ptr<DialogModel>& open) { return open.get() == &dialog; });
  if (found == open_.end()) {
    return nullptr;
  }
  // Moved out before the erase, which would otherwise destroy the model the caller is about to
  // use.
  std::unique_ptr<DialogModel> taken = std::move(*found);
  open_.erase(found);
  return taken;
}

}  // namespace lk
