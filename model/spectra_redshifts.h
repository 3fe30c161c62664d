#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace lk {

// The redshift of a supernova measured from its spectra, as the data page writes it: Scaled /
// 10^Decimals ("0,84" is 84 with two decimals, "1,30" is 130 with two).
struct SpectraRedshift {
  std::string_view Designation;
  std::int32_t Scaled;
  std::int32_t Decimals;
  // z in thousandths (exact).
  constexpr std::int32_t Thousandths() const {
    std::int32_t value = Scaled;
    for (std::int32_t d = Decimals; d < 3; ++d) {
      value *= 10;
    }
    return value;
  }
  double Z() const { return static_cast<double>(Thousandths()) / 1000.0; }
  // z with all its decimals and the given separator ("0,478", "1,30").
  std::string Text(std::string_view decimalSeparator) const {
    std::int32_t unit = 1;
    for (std::int32_t d = 0; d < Decimals; ++d) {
      unit *= 10;
    }
    std::string fraction = std::to_string(Scaled % unit);
    fraction.insert(0, static_cast<std::size_t>(Decimals) - fraction.size(), '0');
    return std::to_string(Scaled / unit) + std::string(decimalSeparator) + fraction;
  }
};

// The table of the data page, by rising redshift: the reference SN 1990N first, then the five
// supernovae whose estimates the lab records, in the order its table lists them.
inline constexpr std::array<SpectraRedshift, 6> DataPageRedshifts{{
    {"SN 1990N", 3, 3},
    {"SN 1995K", 478, 3},
    {"SN 2002kd", 735, 3},
    {"SN 2003eq", 84, 2},
    {"SN 1997ck", 97, 2},
    {"SN 2002fw", 130, 2},
}};
inline constexpr std::string_view ReferenceDesignation = "SN 1990N";

}  // namespace lk
