#pragma once

#include <string>
#include <string_view>

#include "form/form.h"

// An event of a dialog, as the page's one call path hands it on (web/dialogs_bridge.cpp): the
// dialog's id, the control's id and a value. No control opens the dialog: the value names its
// language ("de" or "en"), followed by " platform" inside a learning platform; a field takes the
// value as its whole text; a button is pressed. Returns the dialog's state as JSON, or "" for a
// dialog or control there is none of.
std::string DialogEvent(lk::FormCore& core, std::string_view id, std::string_view control,
                        std::string_view value);
