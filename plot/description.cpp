#include "plot/description.h"

#include <array>
#include <cmath>
#include <cstddef>
#include <limits>

#include "model/curve_model.h"

namespace lk {

namespace {

// The grid of the reference picture: the ten-day lines (and the axis at 0 days) and the lines of
// the whole magnitudes.
struct GridLine {
  double Pixel;
  double Value;
};
constexpr std::array<GridLine, 10> DayLines{{{67, -20},
                                             {137, -10},
                                             {206, 0},
                                             {275, 10},
                                             {344, 20},
                                             {414, 30},
                                             {483, 40},
                                             {552, 50},
                                             {621, 60},
                                             {690, 70}}};
constexpr std::array<GridLine, 6> MagnitudeLines{
    {{63, 12}, {176, 13}, {289, 14}, {402, 15}, {515, 16}, {627, 17}}};

template <std::size_t N>
double ReadBetweenLines(const std::array<GridLine, N>& lines, double pixel) {
  std::size_t i = 1;
  while (i + 1 < N && pixel > lines[i].Pixel) {
    ++i;
  }
  const GridLine& a = lines[i - 1];
  const GridLine& b = lines[i];
  return a.Value + (pixel - a.Pixel) * (b.Value - a.Value) / (b.Pixel - a.Pixel);
}

// A number with a fixed count of decimals and the given separator; never "-0".
std::string Number(double value, int decimals, std::string_view separator) {
  const double scaled = value * std::pow(10.0, decimals);
  if (!(std::fabs(scaled) < 9.0e18)) {
    return {};  // not finite or beyond 64 bits; no reading of the plot comes near
  }
  return ScaledDecimalText(std::llround(scaled), decimals, false, separator);
}

// A count of days after "in": "in 14,6 Tagen".
std::string DaysAfterIn(double days, std::string_view separator) {
  return Number(days, 1, separator) + " Tagen";
}

bool Visible(PixelPoint p) {
  return p.X >= 0 && p.X < 750 && p.Y >= 0 && p.Y < 670;
}

}  // namespace

GridReading ReadOnReferenceGrid(PixelPoint pixel) {
  return {ReadBetweenLines(DayLines, pixel.X), ReadBetweenLines(MagnitudeLines, pixel.Y)};
}

RedCurveReading ReadRedCurve(const SupernovaRecord& entry, std::int32_t xscrollbarPosition,
                             std::int32_t yscrollbarPosition, std::int32_t stretchPosition) {
  // The samples of the curve trace, without drawing: the brightest one, then the first one at
  // least a magnitude fainter after it.
  double peakTime = entry.StartTime;
  double peakMagnitude = std::numeric_limits<double>::infinity();
  double t = entry.StartTime;
  do {
    const double m = ModelMagnitude(entry.Params, t);
    if (std::isfinite(m) && m < peakMagnitude) {
      peakTime = t;
      peakMagnitude = m;
    }
    t = NextSampleTime(t);
  } while (t <= entry.EndTime);
  double fadeTime = -1.0;
  double fadeMagnitude = 0.0;
  for (t = peakTime; t <= entry.EndTime; t = NextSampleTime(t)) {
    const double m = ModelMagnitude(entry.Params, t);
    if (std::isfinite(m) && m >= peakMagnitude + 1.0) {
      fadeTime = t;
      fadeMagnitude = m;
      break;
    }
  }

  // Their pixels, mapped as the redraw maps them.
  CurveStateData state{};
  state.CurveOriginX = xscrollbarPosition;
  state.CurveShiftX = entry.CurveShiftX;
  state.CurveShiftY = entry.CurveShiftY;
  const double f = StretchFactor(stretchPosition);
  const std::int32_t originY = AxisOriginY(yscrollbarPosition);
  RedCurveReading reading{};
  reading.PeakPixel = CurvePixel(peakTime, peakMagnitude, f, state, originY);
  reading.Peak = ReadOnReferenceGrid(reading.PeakPixel);
  reading.FadeDays = -1.0;
  if (fadeTime >= 0.0) {
    const PixelPoint fade = CurvePixel(fadeTime, fadeMagnitude, f, state, originY);
    reading.FadeDays = ReadOnReferenceGrid(fade).Days - reading.Peak.Days;
  }
  return reading;
}

std::string DescribePlot(const SupernovaRecord* entry, std::int32_t xscrollbarPosition,
                         std::int32_t yscrollbarPosition, std::int32_t stretchPosition,
                         std::string_view decimalSeparator) {
  const std::string_view sep = decimalSeparator;
  const GridReading reference = ReadOnReferenceGrid(ReferencePeakPixel);
  const std::string referenceSentence =
      "Die Referenz ist die Lichtkurve der nahen Supernova SN 1990N (z = 0" + std::string(sep) +
      "003): Helligkeit in mag über der Zeit in Tagen, gemessene Punkte blau, angepasste Kurve "
      "grün. Ihr Maximum liegt bei " +
      Number(reference.Days, 0, sep) + " Tagen und " + Number(reference.Magnitude, 2, sep) +
      " mag; danach wird sie in " + DaysAfterIn(ReferenceFadeDays, sep) + " um 1 mag schwächer.";
  if (entry == nullptr) {
    return "Referenz-Lichtkurve allein. " + referenceSentence;
  }

  const RedCurveReading red =
      ReadRedCurve(*entry, xscrollbarPosition, yscrollbarPosition, stretchPosition);
  std::string text = "Supernova " + std::string(Designation(*entry)) +
                     " in Rot über der Referenz-Lichtkurve, mit " +
                     std::to_string(entry->PointCount) +
                     " Messpunkten. Eingestellt ist z = " + ZText(stretchPosition, sep) + ". ";

  text += "Das rote Maximum liegt bei " + Number(red.Peak.Days, 1, sep) + " Tagen und " +
          Number(red.Peak.Magnitude, 2, sep) + " mag";
  if (!Visible(red.PeakPixel)) {
    text += ", außerhalb des Bildes";
  }
  // Against the reference's maximum, pixel for pixel.
  const bool sameTime = red.PeakPixel.X == ReferencePeakPixel.X;
  const bool sameBrightness = red.PeakPixel.Y == ReferencePeakPixel.Y;
  if (sameTime && sameBrightness) {
    text += ", genau auf dem Maximum der Referenz. ";
  } else {
    text += ", also ";
    if (sameTime) {
      text += "zur gleichen Zeit";
    } else if (red.PeakPixel.X > ReferencePeakPixel.X) {
      text += Number(red.Peak.Days - reference.Days, 1, sep) + " Tage später";
    } else {
      text += Number(reference.Days - red.Peak.Days, 1, sep) + " Tage früher";
    }
    text += " und ";
    if (sameBrightness) {
      text += "gleich hell wie";
    } else if (red.PeakPixel.Y > ReferencePeakPixel.Y) {
      text += Number(red.Peak.Magnitude - reference.Magnitude, 2, sep) + " mag schwächer als";
    } else {
      text += Number(reference.Magnitude - red.Peak.Magnitude, 2, sep) + " mag heller als";
    }
    text += " das Maximum der Referenz. ";
  }

  if (red.FadeDays >= 0.0) {
    text += "Danach wird die rote Kurve in " + DaysAfterIn(red.FadeDays, sep) +
            " um 1 mag schwächer, die Referenz in " + DaysAfterIn(ReferenceFadeDays, sep) + ".";
  } else {
    text += "Die rote Kurve wird bis zu ihrem Ende nicht um 1 mag schwächer.";
  }
  return text;
}

}  // namespace lk
