#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "model/catalogue.h"
#include "model/class_code.h"
#include "model/sha256.h"

namespace lk {

// The unknown supernovae of a class: five entries drawn like the catalogue's, made from the class
// code alone. Each is the light curve of the nearby supernova of the reference picture as it
// would be seen at a redshift z that the class does not know: stretched in time by
// w = s (1 + z), where s is the supernova's own width, dimmed by its distance, shifted to some
// day of the observing calendar and observed on some nights with the scatter of faint
// photometry. Lining the red curve up with the reference shows w - 1 on the stretch bar; a
// class that records its unknowns measures the time dilation without knowing z.
//
// Everything comes from integers: a generator seeded from the code's SHA-256, values rounded to
// fixed decimals (days to 0.1, magnitudes to 0.01, parameters to 0.00001) and stored as the
// doubles nearest to those decimals, so every build of the program makes the same entries.

inline constexpr std::size_t UnknownsPerClass = 5;

// The redshifts of unknowns, in hundredths: at 0.35 the supernova is as bright as the red axes
// reach, at 1.25 a supernova of width 1.1 still fits on the stretch bar.
inline constexpr std::int32_t UnknownZMinimum = 35;
inline constexpr std::int32_t UnknownZMaximum = 125;
// The supernovae's own widths, in thousandths: 1 with a spread of four per cent, held to 0.9..1.1.
inline constexpr std::int32_t UnknownWidthMinimum = 900;
inline constexpr std::int32_t UnknownWidthMaximum = 1100;

struct UnknownSupernova {
  SupernovaRecord Entry;          // what the plot draws; its Caption is "Unbekannte Supernova A"..
  std::int32_t ZHundredths;       // the hidden redshift z
  std::int32_t WidthThousandths;  // s, the supernova's own width
  // w - 1 in hundredths, w = s (1 + z) rounded to hundredths: the stretch position at which the
  // red curve lies over the reference.
  std::int32_t StretchHundredths;
  // The horizontal and vertical positions at which, with that stretch, the red curve lies over
  // the reference (to the pixel).
  std::int32_t AlignedX;
  std::int32_t AlignedY;
};

using UnknownClass = std::array<UnknownSupernova, UnknownsPerClass>;

// The five unknowns of a class, A to E. Their z lie in five different fifths of the range, in an
// order that the code decides, so no two are alike and each class has low and high ones.
// The entries' Points and Params are values, but the caption views static texts; a plot that
// selects an entry keeps a pointer to it, so the class must outlive that selection.
UnknownClass UnknownSupernovae(const ClassCode& code);

// "Unbekannte Supernova A" for index 0 to "... E" for 4, marked for translation in the context
// of the catalogue's captions.
std::string_view UnknownCaption(std::size_t index);

// The unknown of a class whose caption is typed: the German or the English caption in any case
// and spacing ("unbekannte supernova a", "Unknown supernova A"), or its letter alone ("a").
// Null when none matches.
const UnknownSupernova* FindUnknownAsTyped(const UnknownClass& unknowns, std::string_view typed);

// A fixed text of every value of the unknowns of the codes (doubles by their bits), and its
// SHA-256: every build must give the same digest for the same codes.
std::string UnknownsSerialization(std::span<const ClassCode> codes);
Sha256Digest UnknownsDigest(std::span<const ClassCode> codes);

// The distance modulus in thousandths of a magnitude for z in hundredths from UnknownZMinimum
// to UnknownZMaximum (flat universe, matter 0.3, H0 = 70 km/s/Mpc); 0 outside.
std::int32_t DistanceModulusThousandths(std::int32_t zHundredths);

}  // namespace lk
