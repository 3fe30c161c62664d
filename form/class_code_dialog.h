#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "form/dialog_model.h"
#include "form/form.h"
#include "texts/language.h"

namespace lk {

// "Klassencode…" on the info page (ClassCodeDialogDescription): a field for the class code the
// teacher gave. "Übernehmen" passes the typed code on; a malformed one is named under the field
// (and told to screen readers) and changes nothing, with the field's text selected to be typed
// over; a taken one closes the dialog. A code that stays (the lesson's, or one whose unknowns are
// recorded) is shown without a field, with "Schließen" alone.
class ClassCodeDialog final : public DialogModel {
 public:
  using Enter = std::function<ClassCodeAnswer(std::string_view typed)>;
  ClassCodeDialog(ClassCodeView shown, Enter enter, Language language);

  const DialogSpec& Description() const override { return ClassCodeDialogDescription; }
  DialogState State() const override;
  void Edit(std::string_view control, std::string_view text) override;
  void Press(std::string_view control) override;

 private:
  ClassCodeView shown_;
  Enter enter_;
  Language language_;
  std::string typed_;
  std::string message_;
  bool refused_ = false;  // the last "Übernehmen" was refused: the focus back in the field
  DialogOutcome outcome_ = DialogOutcome::Open;
};

}  // namespace lk
