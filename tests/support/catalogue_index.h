#pragma once

#include <cstdint>
#include <string_view>

#include "model/catalogue.h"
#include "model/class_code.h"

namespace lk {

// The catalogue index of a supernova by its designation ("SN 1995K"), or -1 for none.
inline std::int32_t IndexOf(std::string_view designation) {
  const SupernovaRecord* entry = FindSupernova(designation);
  return entry == nullptr ? -1 : static_cast<std::int32_t>(entry - SupernovaCatalogue.data());
}

// A class code the test knows to be well-formed ("RFE8CV").
inline ClassCode Code(std::string_view typed) {
  return *ParseClassCode(typed).Value;
}

}  // namespace lk
