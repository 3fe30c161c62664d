/*
 * Holds the built-in table of supernovae, finds an entry by its designation and copies entries
 * into the state of a plot. The copying is split in two: SelectSupernova records the choice with
 * the end time and the curve shifts, LoadSupernova sets what a redraw starts from. Each writes
 * fields that the other leaves alone, so a complete change of entry needs both with the same
 * entry.
 */
#include "model/catalogue.h"

#include <algorithm>

#include "texts/translate.h"

namespace lk {

// Measured times of SN 1995K are the published times plus 5/6.93 days (five pixels of the time
// axis at a stretch factor of 1), stored as the doubles that this sum gives.
const std::array<SupernovaRecord, 5> SupernovaCatalogue{{
    {LK_TRANSLATE("lk::TForm1", "Supernova SN 1995K"),
     {10.23, 0.023, -1.9, 17.6, 20.77, -23.58, 10.23},
     14,
     {{{-21.478499278499278, 24.82},
       {-3.3784992784992784, 23.01},
       {1.5215007215007215, 22.94},
       {5.521500721500722, 23.11},
       {7.521500721500722, 23.02},
       {7.521500721500722, 22.96},
       {9.621500721500722, 23.18},
       {10.521500721500722, 23.13},
       {10.621500721500722, 23.36},
       {11.521500721500722, 23.35},
       {12.421500721500722, 23.53},
       {25.521500721500722, 24.34},
       {26.42150072150072, 24.43},
       {32.62150072150072, 24.69}}},
     -6,
     60,
     0,
     45,
     226,
     AxisStyle::Short22to25},
    {LK_TRANSLATE("lk::TForm1", "Supernova SN 1997ck"),
     {10.15, 0.0081, -2.23, 18.25, 28, -31.15, 6.91},
     10,
     {{{-11.0, 24.97},
       {-7.1, 24.92},
       {-4.2, 24.61},
       {0.9, 25.01},
       {3.4, 24.77},
       {12.8, 25.06},
       {20.1, 25.6},
       {23.1, 25.76},
       {28.5, 25.63},
       {41.5, 26.52}}},
     0,
     64,
     0,
     0,
     0,
     AxisStyle::Short24to27},
    {LK_TRANSLATE("lk::TForm1", "Supernova SN 2002fw"),
     {10.15, 0.0091, -2.23, 18.25, 34.1, -24.14, 6.68},
     10,
     {{{-13.8, 26.0},
       {-2.3, 25.68},
       {1.7, 25.9},
       {6.8, 25.83},
       {17.2, 25.92},
       {26.9, 26.33},
       {27.9, 26.46},
       {44.8, 27.16},
       {52.8, 27.97},
       {77.4, 28.37}}},
     -3,
     95,
     -2,
     -101,
     0,
     AxisStyle::Long25to28},
    {LK_TRANSLATE("lk::TForm1", "Supernova SN 2002kd"),
     {10.58, 0.0136, -2.31, 18.25, 26.56, -15.4, 5.68},
     4,
     {{{-15.493, 24.84}, {0.577, 24.02}, {1.577, 23.82}, {28.607, 25.24}}},
     -2,
     55,
     -1,
     16,
     113,
     AxisStyle::Long24to27},
    {LK_TRANSLATE("lk::TForm1", "Supernova SN 2003eq"),
     {10.58, 0.0138, -2.17, 18.25, 27.21, -31.15, 8.93},
     5,
     {{{4.02, 24.3}, {19.43, 24.75}, {27.61, 25.23}, {40.13, 26.13}, {58.64, 27.29}}},
     -2,
     90,
     -3,
     3,
     113,
     AxisStyle::Long24to27},
}};

// The result is a view into the caption's characters, not a copy. A caption without the prefix
// comes back whole.
std::string_view Designation(const SupernovaRecord& entry) {
  // The space at the end belongs to the prefix; without it the result would start with a space and
  // FindSupernova would miss "SN 1995K".
  constexpr std::string_view prefix = "Supernova ";
  std::string_view caption = entry.Caption;
  if (caption.starts_with(prefix)) {
    caption.remove_prefix(prefix.size());
  }
  return caption;
}

// The comparison is exact, including case and spaces. The pointer leads into the static table, so
// the caller must not free it.
const SupernovaRecord* FindSupernova(std::string_view designation) {
  for (const SupernovaRecord& entry : SupernovaCatalogue) {
    if (Designation(entry) == designation) {
      return &entry;
    }
  }
  return nullptr;
}

void SelectSupernova(CurveSelection& selection, const SupernovaRecord& entry) {
  // Only the address is kept, so the entry must outlive the selection, or at least its next
  // choice.
  selection.SelectedSupernova = &entry;
  CurveStateData& state = selection.CurveState;
  state.EndTime = entry.EndTime;
  state.CurveShiftX = entry.CurveShiftX;
  state.CurveShiftY = entry.CurveShiftY;
}

void LoadSupernova(CurveSelection& selection, const SupernovaRecord& entry,
                   std::int32_t xscrollbarPosition) {
  CurveStateData& state = selection.CurveState;
  // Puts the running time back to the start; a trace that had moved on would otherwise not begin
  // again at the left end of the curve.
  state.CurveTime = entry.StartTime;
  state.Params = entry.Params;
  state.CurveOriginX = xscrollbarPosition;
  state.PointCount = entry.PointCount;
  // A count beyond the slots copies no more than there are (the markers are held to them too).
  const std::int32_t used = std::clamp(entry.PointCount, 0, MaxMeasuredPoints);
  // Slots past `used` keep their old values: after SN 1995K with 14 points, loading SN 2002kd
  // replaces the first 4, and slots 4 to 13 still hold the former points. Readers have to stop at
  // PointCount.
  std::copy_n(entry.Points.begin(), used, state.Points.begin());
}

}  // namespace lk
