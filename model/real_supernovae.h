#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "model/catalogue.h"

namespace lk {

// Real Type Ia supernovae from the published Pantheon+ photometry: for each one light curve in
// the survey band nearest to rest-frame B, chosen by tools/survey_curves (whose README states the
// rules and the sources), with the reference curve of SN 1990N fitted to it.

// One measurement: days from the date of peak brightness (observer frame), the magnitude
// m = 27.5 - 2.5 log10(FLUXCAL) and its error.
struct Observation {
  double Day;
  double Magnitude;
  double Error;
};

// The reference curve fitted to a light curve: stretched in time by Width about the reference's
// pivot, its maximum on day PeakDay, and moved by Offset magnitudes (Offset = peak magnitude -
// the reference curve's 25.00).
struct ReferenceFit {
  double Width;
  double PeakDay;
  double Offset;
};

struct RealSupernova {
  std::string_view Name;       // "SN 2007af", "SNLS-04D1de", "DES-1262214", "PS1-190260"
  std::string_view Survey;     // "CfA3", "CSP", "Foundation", "PS1MD", "DES", "SNLS"
  std::int32_t SurveyId;       // IDSURVEY of the analysis table
  std::string_view Band;       // the survey's band: "B", "g", "r", "i", "z"
  std::string_view FileBand;   // its letter in the light-curve file ("g" for CfA3's Keplercam B)
  double Z;                    // heliocentric redshift from spectra (zHEL of the analysis table)
  double PeakMjd;              // date of peak brightness (PKMJD of the analysis table)
  std::int32_t WindowPoints;   // points the rules keep before thinning to the plot's slots
  double EffectiveWavelength;  // Angstrom, of the band's filter curve
  std::span<const Observation> Points;  // by time, at most MaxMeasuredPoints
  ReferenceFit Fit;                     // the tool's fit, as the red drawing shows it
  std::string_view SourceFile;          // the light-curve file, relative to the release's folder
  std::string_view FilterFile;  // the filter curve, relative to the release's filters/ folder
};

// All of them, by rising redshift.
std::span<const RealSupernova> RealSupernovae();

// The one with the given name in any case, with "-" or a space alike ("snls 04d1de"), and the
// low-redshift ones also without "SN" ("2007af"). Null when none matches.
const RealSupernova* FindRealSupernova(std::string_view typed);

// The magnitude of the fitted reference curve on a day from the peak date; NaN before its rise.
double FittedMagnitude(const ReferenceFit& fit, double day);

// The least-squares fit of the reference curve to the points, weighted by their errors, in
// width, peak day and offset. Starts from a grid over widths 0.5 to 3 and peak days -15 to +15
// and refines it by Gauss-Newton steps. ChiSquare is the weighted sum of squared residuals.
struct ReferenceFitResult {
  ReferenceFit Fit;
  double
      WidthError;  // standard error of Width from the curvature, scaled by the reduced chi-square
  double ChiSquare;
};
ReferenceFitResult FitReferenceCurve(std::span<const Observation> points);

// The drawing of a real supernova as the plot draws a catalogue entry: its points, the fitted
// reference curve as the red curve, and the red axes under which the most of it lies, their labels
// moved by whole magnitudes to the supernova's brightness. The caption is the name.
SupernovaRecord RealSupernovaEntry(const RealSupernova& supernova);

// The drawings of all of them, in the order of RealSupernovae(). A plot that selects an entry
// keeps a pointer to it, so whoever shows them keeps this vector as long as the plot.
std::vector<SupernovaRecord> RealSupernovaEntries();

}  // namespace lk
