#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "model/curve_model.h"

namespace lk {

// One of the four layouts of the red axes that belong to a supernova.
enum class AxisStyle { Short24to27, Short22to25, Long25to28, Long24to27 };

// One observation: measured time in days (model time minus ModelTimeOffset) and magnitude.
struct MeasuredPoint {
  double Time;
  double Magnitude;
};

// The slots of a drawing's points: the catalogue's entries use up to 14, a real supernova's light
// curve up to 40.
inline constexpr int MaxMeasuredPoints = 40;

// One entry of the built-in catalogue of distant supernovae.
struct SupernovaRecord {
  std::string_view Caption;  // text of the radio button that selects the entry
  CurveParams Params;
  std::int32_t PointCount;  // 1 to 14: the first PointCount slots of Points are used
  std::array<MeasuredPoint, MaxMeasuredPoints> Points;
  double StartTime;          // model time where the curve trace starts
  double EndTime;            // the trace goes on while its running time is at most this
  std::int32_t CurveShiftX;  // pixels subtracted from every curve x
  std::int32_t CurveShiftY;  // pixels subtracted from every curve y before rounding
  std::int32_t PointShiftY;  // pixels added to every measured point's y
  lk::AxisStyle AxisStyle;
  // Whole magnitudes added to the numbers of the axis labels, for a drawing moved up by as many
  // magnitudes (113 pixels each) in PointShiftY and CurveShiftY; 0 for the catalogue's entries.
  std::int32_t LabelShift = 0;
};

// The five entries, in this order: SN 1995K, SN 1997ck, SN 2002fw, SN 2002kd, SN 2003eq.
extern const std::array<SupernovaRecord, 5> SupernovaCatalogue;

// The designation inside the caption: "SN 1995K" for "Supernova SN 1995K".
std::string_view Designation(const SupernovaRecord& entry);

// The catalogue entry with the given designation ("SN 1997ck"), or nullptr.
const SupernovaRecord* FindSupernova(std::string_view designation);

// The working values that the redraw reads: the loaded entry and the running curve trace.
struct CurveStateData {
  CurveParams Params;
  double CurveTime;
  double CurveMagnitude;
  double EndTime;
  std::int32_t CurveOriginX;  // position of xscrollbar when the entry was loaded
  std::int32_t PointCount;
  std::array<MeasuredPoint, MaxMeasuredPoints> Points;
  std::int32_t CurveShiftX;
  std::int32_t CurveShiftY;
};

// The choice and the curve state of one plot.
struct CurveSelection {
  // The entry that the plot shows: none (nullptr) until the first choice, never none again.
  const SupernovaRecord* SelectedSupernova = nullptr;
  // The curve state of the plot; all zero at start.
  CurveStateData CurveState{};
};

// Records the choice of an entry: sets SelectedSupernova and copies its EndTime, CurveShiftX and
// CurveShiftY into CurveState. Draws nothing.
void SelectSupernova(CurveSelection& selection, const SupernovaRecord& entry);

// Loads an entry for one redraw into CurveState: CurveTime := StartTime, the parameters and the
// used points, and CurveOriginX := the position of xscrollbar as it stands now.
void LoadSupernova(CurveSelection& selection, const SupernovaRecord& entry,
                   std::int32_t xscrollbarPosition);

}  // namespace lk
