#pragma once

#include <functional>

#include "form/dialog_model.h"
#include "form/form.h"
#include "texts/language.h"

namespace lk {

// The question of "Ende" while records are unsaved (SaveQuestionDescription): "Speichern" saves
// and ends, "Verwerfen" ends without saving, "Abbrechen" (and Esc) goes back with everything kept.
// Each answer closes the question and is passed on once.
class SaveQuestion final : public DialogModel {
 public:
  using Answer = std::function<void(SaveAnswer answer)>;
  SaveQuestion(Answer answer, Language language);

  const DialogSpec& Description() const override { return SaveQuestionDescription; }
  DialogState State() const override;
  void Edit(std::string_view control, std::string_view text) override;
  void Press(std::string_view control) override;

 private:
  Answer answer_;
  Language language_;
  DialogOutcome outcome_ = DialogOutcome::Open;
};

}  // namespace lk
