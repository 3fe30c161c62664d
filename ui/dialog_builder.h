#pragma once

#include <memory>
#include <string_view>

#include "form/dialog_model.h"
#include "form/form.h"
#include "texts/language.h"

class QDialog;
class QWidget;

namespace lk {

// Builds the dialog of the given id from its description (form/dialog_description.h) with Qt's
// layouts and drives it through its model (form/dialogs.h), which the core keeps while the dialog
// is open: the widgets pass the user's input to the model and show the model's state after each
// input. Window-modal, titled "Lichtkurven" and named for screen readers by the description;
// Enter presses the default button, Esc the cancel button; once closed it deletes itself and the
// focus goes back to where it was. Nullptr for an id no dialog has.
QDialog* ShowDescribedDialog(QWidget& parent, FormCore& core, std::string_view id,
                             Language language);

// The widget of a built dialog's control by its id in the description, or nullptr.
QWidget* DialogControl(const QDialog& dialog, std::string_view id);

}  // namespace lk
