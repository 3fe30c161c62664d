#pragma once

#include <cstdint>
#include <string>

#include "form/form.h"

namespace lk {

// A view of the form core that shows nothing and saves nothing: a test's view derives from it and
// overrides only what that test watches, so that a new request of the core is answered here once.
class QuietFormView : public FormView {
 public:
  void EnableScrollBar(ScrollBarId /*bar*/, bool /*enabled*/) override {}
  void ShowScrollPosition(ScrollBarId /*bar*/, std::int32_t /*position*/) override {}
  void ShowReferenceCaption(bool /*visible*/) override {}
  void ShowPage(FormPage /*page*/) override {}
  void ReturnFocus(FormControl /*from*/, FormControl /*to*/) override {}
  void ProcessPendingMessages() override {}
  void ShowZText(const std::string& /*text*/) override {}
  void Present(const Bitmap& /*picture*/) override {}
  void StartSettleTimer(int /*milliseconds*/) override {}
  void AnnouncePlot() override {}
  void Close() override {}
  void EnableControl(FormControl /*control*/, bool /*enabled*/) override {}
  void ShowLab(const LabView& /*lab*/) override {}
  void AskToSave(Language /*language*/) override {}
  SaveOutcome SaveFile(const std::string& /*bytes*/, const std::string& /*suggestedName*/,
                       Language /*language*/) override {
    return {};
  }
  void ShowStatus(const std::string& /*text*/) override {}
  void ShowTask(const TaskView& /*task*/) override {}
};

}  // namespace lk
