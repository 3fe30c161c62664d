#pragma once

#include <cstdint>
#include <string>

#include "form/form.h"

// What web/main.cpp lends the page's other bridges (web/dialogs_bridge.cpp): the started core, or
// nullptr (the page hears why), and the text the page passed in, of the given number of bytes.
lk::FormCore* StartedCore();
std::string IncomingTextOf(std::int32_t bytes);
