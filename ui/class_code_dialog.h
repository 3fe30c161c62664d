#pragma once

#include <QString>

#include "form/form.h"
#include "texts/language.h"

class QDialog;
class QWidget;

namespace lk {

// "Klassencode…" on the info page: a small dialog with a field for the class code the teacher
// gave. "Übernehmen" passes the typed code to the core; a malformed one is named in the dialog
// (and told to screen readers) and changes nothing, a good one closes it. A code that stays (the
// lesson's, or one whose unknowns are recorded) is shown without a field. Esc closes it, and the
// focus goes back to where it was. Window-modal; deletes itself once closed.
QDialog* ShowClassCodeDialog(QWidget& parent, FormCore& core, Language language);

// The caption of the button: "Klassencode…" without a code, "Code RFE8CV" with one.
QString ClassCodeButtonText(const ClassCodeView& code, Language language);

}  // namespace lk
