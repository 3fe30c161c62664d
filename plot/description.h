#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "model/catalogue.h"
#include "plot/geometry.h"
#include "texts/language.h"

namespace lk {

// What the plot area is called for screen readers.
std::string_view PlotAreaName(Language language = Language::German);

// Days from the maximum and magnitude, as read off the grid of the reference picture.
struct GridReading {
  double Days;
  double Magnitude;
};

// A pixel of the plot area read on the reference picture's grid, linearly between neighbouring
// grid lines and beyond the outer lines along the outermost spacing.
GridReading ReadOnReferenceGrid(PixelPoint pixel);

// The pixel of the reference curve's maximum (at 0 days), and the days after it in which the
// reference curve fades by one magnitude, read off the reference picture.
inline constexpr PixelPoint ReferencePeakPixel{206, 151};
inline constexpr double ReferenceFadeDays = 14.6;

// Where the red curve of an entry lies on the reference grid at the given scroll positions: its
// brightest sample among those the curve trace draws, and the days after it in which the curve
// has faded by one magnitude (negative when it does not fade that far before its end).
struct RedCurveReading {
  PixelPoint PeakPixel;
  GridReading Peak;
  double FadeDays;
};
RedCurveReading ReadRedCurve(const SupernovaRecord& entry, std::int32_t xscrollbarPosition,
                             std::int32_t yscrollbarPosition, std::int32_t stretchPosition);

// What the plot area shows, in short sentences (UTF-8) of the given language, with numbers
// written with the given decimal separator: the reference curve alone when `entry` is null,
// otherwise the entry in red over it at the given scroll positions, with the z shown and where its
// maximum lies against the reference's.
std::string DescribePlot(const SupernovaRecord* entry, std::int32_t xscrollbarPosition,
                         std::int32_t yscrollbarPosition, std::int32_t stretchPosition,
                         std::string_view decimalSeparator, Language language = Language::German);

}  // namespace lk
