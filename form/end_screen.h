#pragma once

#include "form/dialog_model.h"
#include "texts/language.h"

namespace lk {

// The page's end once the program has ended (EndScreenDescription): outside a learning platform
// it says the window may be closed and offers a new start, which takes the focus; inside one it
// says how to get back to the course, and that text takes the focus (the platform takes no second
// start of the page in its frame).
class EndScreen final : public DialogModel {
 public:
  EndScreen(bool inPlatform, Language language);

  const DialogSpec& Description() const override { return EndScreenDescription; }
  DialogState State() const override;
  void Edit(std::string_view control, std::string_view text) override;
  // "Neu starten": the screen closes accepted, and the edition starts again.
  void Press(std::string_view control) override;

 private:
  bool inPlatform_;
  Language language_;
  DialogOutcome outcome_ = DialogOutcome::Open;
};

}  // namespace lk
