#include "plot/description.h"

#include <array>
#include <cmath>
#include <cstddef>
#include <limits>

#include "model/curve_model.h"
#include "texts/translate.h"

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

// The description's texts, German and marked for translation; Text gives them in the language of
// the description. Numbers and names take the places of %1, %2, ...
constexpr std::string_view Context = "lk::PlotDescription";

std::string_view Text(std::string_view german, Language language) {
  return Translate(Context, german, language);
}

}  // namespace

std::string_view PlotAreaName(Language language) {
  return Text(LK_TRANSLATE("lk::PlotDescription", "Lichtkurven-Diagramm"), language);
}

std::string DescribePlot(const SupernovaRecord* entry, std::int32_t xscrollbarPosition,
                         std::int32_t yscrollbarPosition, std::int32_t stretchPosition,
                         std::string_view decimalSeparator, Language language) {
  const std::string_view sep = decimalSeparator;
  const GridReading reference = ReadOnReferenceGrid(ReferencePeakPixel);
  const std::string referenceFade = Number(ReferenceFadeDays, 1, sep);
  //: %1 is the z of SN 1990N, %2 and %3 the days and the magnitude of its maximum, %4 the days in
  //: which it fades by 1 mag.
  const std::string referenceSentence = FillIn(
      Text(LK_TRANSLATE("lk::PlotDescription",
                        "Die Referenz ist die Lichtkurve der nahen Supernova SN 1990N (z = %1): "
                        "Helligkeit in mag über der Zeit in Tagen, gemessene Punkte blau, "
                        "angepasste Kurve grün. Ihr Maximum liegt bei %2 Tagen und %3 mag; danach "
                        "wird sie in %4 Tagen um 1 mag schwächer."),
           language),
      {std::string("0").append(sep).append("003"), Number(reference.Days, 0, sep),
       Number(reference.Magnitude, 2, sep), referenceFade});
  if (entry == nullptr) {
    return std::string(
               Text(LK_TRANSLATE("lk::PlotDescription", "Referenz-Lichtkurve allein."), language)) +
           " " + referenceSentence;
  }

  const RedCurveReading red =
      ReadRedCurve(*entry, xscrollbarPosition, yscrollbarPosition, stretchPosition);
  // A catalogue's entry by its designation ("SN 1995K"), an unknown of a class by its caption
  // ("Unbekannte Supernova A"), which names it a supernova already.
  const std::string_view designation = Designation(*entry);
  const bool catalogued = designation.starts_with("SN");
  std::string text = FillIn(
      catalogued ? Text(LK_TRANSLATE("lk::PlotDescription",
                                     "Supernova %1 in Rot über der Referenz-Lichtkurve, mit %2 "
                                     "Messpunkten. Eingestellt ist z = %3."),
                        language)
                 : Text(LK_TRANSLATE("lk::PlotDescription",
                                     "%1 in Rot über der Referenz-Lichtkurve, mit %2 Messpunkten. "
                                     "Eingestellt ist z = %3."),
                        language),
      {catalogued ? designation : Translate("lk::TForm1", designation, language),
       std::to_string(entry->PointCount), ZText(stretchPosition, sep)});
  text += ' ';

  // Where the red maximum lies, and where against the reference's maximum, pixel for pixel.
  const std::string days = Number(red.Peak.Days, 1, sep);
  const std::string magnitude = Number(red.Peak.Magnitude, 2, sep);
  const std::string_view outside =
      Visible(red.PeakPixel)
          ? std::string_view()
          : Text(LK_TRANSLATE("lk::PlotDescription", ", außerhalb des Bildes"), language);
  const bool sameTime = red.PeakPixel.X == ReferencePeakPixel.X;
  const bool sameBrightness = red.PeakPixel.Y == ReferencePeakPixel.Y;
  if (sameTime && sameBrightness) {
    //: %1 days, %2 magnitude; %3 is empty or says that the maximum lies outside the picture.
    text += FillIn(Text(LK_TRANSLATE("lk::PlotDescription",
                                     "Das rote Maximum liegt bei %1 Tagen und %2 mag%3, genau auf "
                                     "dem Maximum der Referenz."),
                        language),
                   {days, magnitude, outside});
  } else {
    std::string when;
    if (sameTime) {
      when = Text(LK_TRANSLATE("lk::PlotDescription", "zur gleichen Zeit"), language);
    } else if (red.PeakPixel.X > ReferencePeakPixel.X) {
      when = FillIn(Text(LK_TRANSLATE("lk::PlotDescription", "%1 Tage später"), language),
                    {Number(red.Peak.Days - reference.Days, 1, sep)});
    } else {
      when = FillIn(Text(LK_TRANSLATE("lk::PlotDescription", "%1 Tage früher"), language),
                    {Number(reference.Days - red.Peak.Days, 1, sep)});
    }
    std::string brightness;
    if (sameBrightness) {
      brightness = Text(LK_TRANSLATE("lk::PlotDescription", "gleich hell wie"), language);
    } else if (red.PeakPixel.Y > ReferencePeakPixel.Y) {
      brightness =
          FillIn(Text(LK_TRANSLATE("lk::PlotDescription", "%1 mag schwächer als"), language),
                 {Number(red.Peak.Magnitude - reference.Magnitude, 2, sep)});
    } else {
      brightness = FillIn(Text(LK_TRANSLATE("lk::PlotDescription", "%1 mag heller als"), language),
                          {Number(reference.Magnitude - red.Peak.Magnitude, 2, sep)});
    }
    //: %1 days, %2 magnitude; %3 is empty or says that the maximum lies outside the picture; %4
    //: says when against the reference's maximum, %5 how bright.
    text += FillIn(Text(LK_TRANSLATE("lk::PlotDescription",
                                     "Das rote Maximum liegt bei %1 Tagen und %2 mag%3, also %4 "
                                     "und %5 das Maximum der Referenz."),
                        language),
                   {days, magnitude, outside, when, brightness});
  }
  text += ' ';

  if (red.FadeDays >= 0.0) {
    text += FillIn(Text(LK_TRANSLATE("lk::PlotDescription",
                                     "Danach wird die rote Kurve in %1 Tagen um 1 mag schwächer, "
                                     "die Referenz in %2 Tagen."),
                        language),
                   {Number(red.FadeDays, 1, sep), referenceFade});
  } else {
    text += Text(LK_TRANSLATE("lk::PlotDescription",
                              "Die rote Kurve wird bis zu ihrem Ende nicht um 1 mag schwächer."),
                 language);
  }
  text += ' ';
  text +=
      Text(LK_TRANSLATE("lk::PlotDescription",
                        "Die rote Zeichnung lässt sich im Diagramm ziehen; das Mausrad oder zwei "
                        "Finger stauchen ihre Zeitachse."),
           language);
  return text;
}

}  // namespace lk
