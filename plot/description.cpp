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

namespace {

// The words of the description in one language; numbers and names are put between them.
struct Phrases {
  const char* ReferenceAlone;
  const char* ReferenceIntro;
  const char* ReferenceAxes;
  const char* ReferenceMaximumAt;
  const char* DaysAnd;
  const char* ReferenceFadesIn;
  const char* FadesByOneMagnitude;
  const char* Days;
  const char* Supernova;
  const char* InRedWith;
  const char* MeasuredPointsSetZ;
  const char* RedMaximumAt;
  const char* OutsideThePicture;
  const char* ExactlyOnTheReferenceMaximum;
  const char* That;
  const char* SameTime;
  const char* DaysLater;
  const char* DaysEarlier;
  const char* And;
  const char* AsBrightAs;
  const char* MagFainterThan;
  const char* MagBrighterThan;
  const char* TheReferenceMaximum;
  const char* RedFadesIn;
  const char* ReferenceIn;
  const char* RedDoesNotFade;
};

constexpr Phrases German{
    "Referenz-Lichtkurve allein. ",
    "Die Referenz ist die Lichtkurve der nahen Supernova SN 1990N (z = ",
    "): Helligkeit in mag über der Zeit in Tagen, gemessene Punkte blau, angepasste Kurve grün. ",
    "Ihr Maximum liegt bei ",
    " Tagen und ",
    " mag; danach wird sie in ",
    " um 1 mag schwächer.",
    " Tagen",
    "Supernova ",
    " in Rot über der Referenz-Lichtkurve, mit ",
    " Messpunkten. Eingestellt ist z = ",
    "Das rote Maximum liegt bei ",
    ", außerhalb des Bildes",
    ", genau auf dem Maximum der Referenz. ",
    ", also ",
    "zur gleichen Zeit",
    " Tage später",
    " Tage früher",
    " und ",
    "gleich hell wie",
    " mag schwächer als",
    " mag heller als",
    " das Maximum der Referenz. ",
    "Danach wird die rote Kurve in ",
    " um 1 mag schwächer, die Referenz in ",
    "Die rote Kurve wird bis zu ihrem Ende nicht um 1 mag schwächer.",
};

constexpr Phrases English{
    "Reference light curve alone. ",
    "The reference is the light curve of the nearby supernova SN 1990N (z = ",
    "): brightness in mag over time in days, measured points blue, fitted curve green. ",
    "Its maximum lies at ",
    " days and ",
    " mag; after it, it fades by 1 mag in ",
    ".",
    " days",
    "Supernova ",
    " in red over the reference light curve, with ",
    " measured points. z is set to ",
    "The red maximum lies at ",
    ", outside the picture",
    ", exactly on the reference's maximum. ",
    ", that is ",
    "at the same time",
    " days later",
    " days earlier",
    " and ",
    "as bright as",
    " mag fainter than",
    " mag brighter than",
    " the reference's maximum. ",
    "After it, the red curve fades by 1 mag in ",
    ", the reference in ",
    "The red curve does not fade by 1 mag before its end.",
};

}  // namespace

std::string_view PlotAreaName(Language language) {
  return language == Language::English ? "Light curve chart" : "Lichtkurven-Diagramm";
}

std::string DescribePlot(const SupernovaRecord* entry, std::int32_t xscrollbarPosition,
                         std::int32_t yscrollbarPosition, std::int32_t stretchPosition,
                         std::string_view decimalSeparator, Language language) {
  const Phrases& w = language == Language::English ? English : German;
  const std::string_view sep = decimalSeparator;
  const GridReading reference = ReadOnReferenceGrid(ReferencePeakPixel);
  const std::string referenceFade = Number(ReferenceFadeDays, 1, sep) + w.Days;
  std::string referenceSentence = std::string(w.ReferenceIntro) + "0" + std::string(sep) + "003" +
                                  w.ReferenceAxes + w.ReferenceMaximumAt +
                                  Number(reference.Days, 0, sep) + w.DaysAnd +
                                  Number(reference.Magnitude, 2, sep) + w.ReferenceFadesIn;
  referenceSentence += referenceFade + w.FadesByOneMagnitude;
  if (entry == nullptr) {
    return w.ReferenceAlone + referenceSentence;
  }

  const RedCurveReading red =
      ReadRedCurve(*entry, xscrollbarPosition, yscrollbarPosition, stretchPosition);
  std::string text = w.Supernova + std::string(Designation(*entry)) + w.InRedWith +
                     std::to_string(entry->PointCount) + w.MeasuredPointsSetZ +
                     ZText(stretchPosition, sep) + ". ";

  text += w.RedMaximumAt + Number(red.Peak.Days, 1, sep) + w.DaysAnd +
          Number(red.Peak.Magnitude, 2, sep) + " mag";
  if (!Visible(red.PeakPixel)) {
    text += w.OutsideThePicture;
  }
  // Against the reference's maximum, pixel for pixel.
  const bool sameTime = red.PeakPixel.X == ReferencePeakPixel.X;
  const bool sameBrightness = red.PeakPixel.Y == ReferencePeakPixel.Y;
  if (sameTime && sameBrightness) {
    text += w.ExactlyOnTheReferenceMaximum;
  } else {
    text += w.That;
    if (sameTime) {
      text += w.SameTime;
    } else if (red.PeakPixel.X > ReferencePeakPixel.X) {
      text += Number(red.Peak.Days - reference.Days, 1, sep) + w.DaysLater;
    } else {
      text += Number(reference.Days - red.Peak.Days, 1, sep) + w.DaysEarlier;
    }
    text += w.And;
    if (sameBrightness) {
      text += w.AsBrightAs;
    } else if (red.PeakPixel.Y > ReferencePeakPixel.Y) {
      text += Number(red.Peak.Magnitude - reference.Magnitude, 2, sep) + w.MagFainterThan;
    } else {
      text += Number(reference.Magnitude - red.Peak.Magnitude, 2, sep) + w.MagBrighterThan;
    }
    text += w.TheReferenceMaximum;
  }

  if (red.FadeDays >= 0.0) {
    text += w.RedFadesIn + Number(red.FadeDays, 1, sep) + w.Days;
    text += w.ReferenceIn + referenceFade + ".";
  } else {
    text += w.RedDoesNotFade;
  }
  return text;
}

}  // namespace lk
