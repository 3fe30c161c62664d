#include "ui/class_code_dialog.h"

#include "form/dialog_description.h"
#include "texts/translate.h"
#include "ui/controls.h"
#include "ui/dialog_builder.h"

namespace lk {

QString ClassCodeButtonText(const ClassCodeView& code, Language language) {
  if (code.Code.empty()) {
    return FromUtf8(Translate("lk::TForm1", "Klassencode…", language));
  }
  return FromUtf8(FillIn(
      Translate("lk::ClassCode", LK_TRANSLATE("lk::ClassCode", "Code %1"), language), {code.Code}));
}

QDialog* ShowClassCodeDialog(QWidget& parent, FormCore& core, Language language) {
  return ShowDescribedDialog(parent, core, ClassCodeDialogDescription.Id, language);
}

}  // namespace lk
