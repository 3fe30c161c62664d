#pragma once

#include <memory>
#include <string_view>

#include "form/dialog_model.h"
#include "form/form.h"
#include "texts/language.h"

namespace lk {

// What the edition tells a dialog as it opens: its language, and whether the page runs inside a
// learning platform (it found the platform's run-time).
struct DialogOpening {
  Language In = Language::German;
  bool InPlatform = false;
};

// The model of the described dialog with the given id, bound to the core it acts on; nullptr for
// an id no dialog has.
std::unique_ptr<DialogModel> MakeDialog(std::string_view id, FormCore& core, DialogOpening opening);

}  // namespace lk
