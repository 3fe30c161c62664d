#pragma once

#include <string>
#include <string_view>

#include "form/evaluation.h"

namespace lk {

// A text as a JSON string: UTF-8 as it is, quotes, backslashes and control characters escaped.
std::string JsonString(std::string_view text);

// The content as one JSON object, for the browser page:
//   {"rows": [[designation, z light, z spectra, deviation], ...], "fit": ..., "points": ...,
//    "survey": ..., "description": ...}
std::string EvaluationJson(const EvaluationContent& content);

}  // namespace lk
