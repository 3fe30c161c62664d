/*
 * Makes the model for a dialog id by comparing it with the described ids, and binds the model to
 * the core through callbacks.
 */
#include "form/dialogs.h"

#include "form/class_code_dialog.h"
#include "form/end_screen.h"
#include "form/save_question.h"

namespace lk {

std::unique_ptr<DialogModel> MakeDialog(std::string_view id, FormCore& core,
                                        DialogOpening opening) {
  const Language language = opening.In;
  if (id == ClassCodeDialogDescription.Id) {
    return std::make_unique<ClassCodeDialog>(
        core.State().ClassCode,
        [&core](std::string_view typed) { return core.EnterClassCode(typed); }, language);
  }
  if (id == SaveQuestionDescription.Id) {
    return std::make_unique<SaveQuestion>(
        [&core](SaveAnswer answer) { core.AnswerSaveQuestion(answer); }, language);
  }
  if (id == EndScreenDescription.Id) {
    return std::make_unique<EndScreen>(opening.InPlatform, language);
  }
  return nullptr;
}

}  // namespace lk
