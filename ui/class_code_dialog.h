#pragma once

#include <QString>

#include "form/form.h"
#include "texts/language.h"

class QDialog;
class QWidget;

namespace lk {

// "Klassencode…" on the info page: the dialog as the core describes and decides it
// (form/class_code_dialog.h), built by ui/dialog_builder.h.
QDialog* ShowClassCodeDialog(QWidget& parent, FormCore& core, Language language);

// The caption of the button: "Klassencode…" without a code, "Code RFE8CV" with one.
QString ClassCodeButtonText(const ClassCodeView& code, Language language);

}  // namespace lk
