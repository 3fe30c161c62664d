// Reads the Pantheon+ release again and compares every built-in value of the real supernovae with
// what its files give: z and the peak date from the analysis table, the band and its effective
// wavelength from the light-curve file and the filter curve, and each point (days from the peak,
// magnitude, error) with an observation of the file. Also counts the observations that the tool's
// rules keep, so a point left out shows.
//
//   release_check RELEASE_DIR
//
// Exit 0 when all agree, 1 when one does not (each named on standard error), 77 when the release
// is not there (the test is then skipped).
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "model/real_supernovae.h"

namespace {

// One OBS row of a light-curve file, reduced to the values that the comparison needs.
struct ObsLine {
  double Mjd;
  std::string Band;
  double Flux;
  double FluxError;
  // Set once a built-in point has claimed this row, so two equal points need two rows of the file.
  bool Used = false;
};

struct LightCurve {
  std::string Snid;
  std::string Filters;
  std::vector<ObsLine> Observations;
};

// Splits at any run of blanks. An empty line gives an empty vector, so callers check the size
// before they read the first field.
std::vector<std::string> Fields(const std::string& line) {
  std::istringstream in(line);
  std::vector<std::string> fields;
  std::string field;
  while (in >> field) {
    fields.push_back(field);
  }
  return fields;
}

// False means the file could not be opened; a file without observations still gives true and an
// empty list.
bool ReadLightCurve(const std::filesystem::path& path, LightCurve& curve) {
  std::ifstream in(path);
  if (!in) {
    return false;
  }
  std::vector<std::string> columns;
  std::string line;
  while (std::getline(in, line)) {
    const std::vector<std::string> f = Fields(line);
    if (f.empty()) {
      continue;
    }
    if (f[0] == "SNID:" && f.size() > 1) {
      curve.Snid = f[1];
    } else if (f[0] == "FILTERS:" && f.size() > 1) {
      curve.Filters = f[1];
    } else if (f[0] == "VARLIST:") {
      // The names after the tag give the columns of the OBS lines that follow. An OBS line before
      // any VARLIST has no columns and is passed over.
      columns.assign(f.begin() + 1, f.end());
    } else if (f[0] == "OBS:" && !columns.empty()) {
      std::map<std::string, std::string> row;
      // Field 0 is the tag, so column i stands in field i + 1: "VARLIST: MJD FLT" with "OBS:
      // 53000.1 g" gives MJD 53000.1 and FLT g. The loop ends at the shorter of the two lists.
      for (std::size_t i = 0; i + 1 < f.size() && i < columns.size(); ++i) {
        row[columns[i]] = f[i + 1];
      }
      std::string band;
      // The band may stand under any of three column names; where a file has several, the last one
      // in this list wins.
      for (const char* name : {"FLT", "BAND", "FILTER"}) {
        if (row.count(name) != 0) {
          band = row[name];
        }
      }
      curve.Observations.push_back({std::stod(row.at("MJD")), band, std::stod(row.at("FLUXCAL")),
                                    std::stod(row.at("FLUXCALERR"))});
    }
  }
  return true;
}

// The mean wavelength of a filter curve weighted by its throughput (trapezoids).
double EffectiveWavelength(const std::filesystem::path& path) {
  // A file that does not open yields no lines, so the area stays 0 and the result is NaN, which
  // the caller reports as a difference.
  std::ifstream in(path);
  std::string line;
  double previousL = 0.0;
  double previousT = 0.0;
  bool first = true;
  double num = 0.0;
  double den = 0.0;
  while (std::getline(in, line)) {
    const std::vector<std::string> f = Fields(line);
    if (f.size() < 2 || f[0][0] == '#') {
      continue;
    }
    double l = 0.0;
    double t = 0.0;
    // A line that does not start with two numbers is skipped and leaves the previous sample in
    // place, so the next trapezoid spans the gap.
    try {
      l = std::stod(f[0]);
      t = std::stod(f[1]);
    } catch (const std::exception&) {
      continue;
    }
    if (!first) {
      const double d = l - previousL;
      // Samples (4000, 0), (4100, 1) and (4200, 0) give num = 205000 + 205000 and den = 50 + 50,
      // so the mean is 4100.
      num += 0.5 * d * (previousL * previousT + l * t);
      den += 0.5 * d * (previousT + t);
    }
    first = false;
    previousL = l;
    previousT = t;
  }
  return den > 0.0 ? num / den : std::nan("");
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: release_check RELEASE_DIR\n";
    // A wrong call has its own exit code, apart from 1 for differences and 77 for a skipped test.
    return 2;
  }
  const std::filesystem::path release = argv[1];
  if (!std::filesystem::exists(release / "Pantheon+SH0ES.dat")) {
    std::cout << "The Pantheon+ release is not at " << release << "; nothing to compare.\n";
    return 77;
  }
  // The analysis table: (CID, IDSURVEY) -> (zHEL, PKMJD).
  std::map<std::pair<std::string, std::string>, std::pair<double, double>> table;
  {
    std::ifstream in(release / "Pantheon+SH0ES.dat");
    std::string line;
    std::getline(in, line);
    const std::vector<std::string> header = Fields(line);
    std::map<std::string, std::size_t> at;
    for (std::size_t i = 0; i < header.size(); ++i) {
      at[header[i]] = i;
    }
    while (std::getline(in, line)) {
      const std::vector<std::string> f = Fields(line);
      // A row with another number of fields than the header is left out, since its columns could
      // not be found by position.
      if (f.size() == header.size()) {
        table[{f[at["CID"]], f[at["IDSURVEY"]]}] = {std::stod(f[at["zHEL"]]),
                                                    std::stod(f[at["PKMJD"]])};
      }
    }
  }
  const std::map<std::string, std::set<int>> surveyIds{{"CfA3", {63, 64}},    {"CSP", {5}},
                                                       {"Foundation", {150}}, {"PS1MD", {15}},
                                                       {"DES", {10}},         {"SNLS", {4}}};

  int faults = 0;
  std::size_t points = 0;
  // Counts and goes on, so that one run names every difference it can reach.
  const auto fault = [&faults](const lk::RealSupernova& s, const std::string& what) {
    std::cerr << s.Name << ": " << what << "\n";
    ++faults;
  };
  for (const lk::RealSupernova& s : lk::RealSupernovae()) {
    LightCurve curve;
    if (!ReadLightCurve(release / std::string(s.SourceFile), curve)) {
      fault(s, "no file " + std::string(s.SourceFile));
      // Without the file there is no SNID to look up in the table, so the later checks of this
      // supernova are left out.
      continue;
    }
    const auto id = surveyIds.find(std::string(s.Survey));
    if (id == surveyIds.end() || id->second.count(s.SurveyId) == 0) {
      fault(s, "survey " + std::string(s.Survey) + " " + std::to_string(s.SurveyId) +
                   " is not one the tool reads");
      continue;
    }
    const auto row = table.find({curve.Snid, std::to_string(s.SurveyId)});
    if (row == table.end()) {
      fault(s,
            "no row " + curve.Snid + " " + std::to_string(s.SurveyId) + " in the analysis table");
      continue;
    }
    const auto [z, peak] = row->second;
    // The tolerance is half a unit of the sixth decimal, so a z rounded to six decimals agrees.
    // The peak below is allowed half a thousandth of a day.
    if (std::abs(z - s.Z) > 5e-7) {
      fault(s, "z " + std::to_string(s.Z) + " but zHEL " + std::to_string(z));
    }
    if (std::abs(peak - s.PeakMjd) > 5e-4) {
      fault(s, "peak " + std::to_string(s.PeakMjd) + " but PKMJD " + std::to_string(peak));
    }
    if (curve.Filters.find(std::string(s.FileBand)) == std::string::npos) {
      fault(s, "band " + std::string(s.FileBand) + " not among the file's " + curve.Filters);
    }
    const double wavelength = EffectiveWavelength(release / "filters" / std::string(s.FilterFile));
    // The negated comparison also catches NaN, for which every ordered comparison is false.
    if (!(std::abs(wavelength - s.EffectiveWavelength) <= 0.05)) {
      fault(s, "effective wavelength " + std::to_string(s.EffectiveWavelength) + " but " +
                   std::to_string(wavelength) + " from " + std::string(s.FilterFile));
    }
    // At z = 0.5 a band at 6600 becomes 4400 and passes; one at 7300 becomes 4867, 10.6 % off, and
    // is reported.
    if (!(std::abs(wavelength / (1.0 + z) / 4400.0 - 1.0) <= 0.10)) {
      fault(s, "band further than 10 % from rest-frame B");
    }
    // Every built-in point is an observation of the band: days, magnitude and error rounded to
    // thousandths.
    for (const lk::Observation& p : s.Points) {
      ++points;
      bool found = false;
      for (ObsLine& o : curve.Observations) {
        // The extra 1e-9 lets a value pass that lies half a thousandth off but for floating-point
        // error. The flux must be positive because its logarithm is taken next.
        if (o.Used || o.Band != s.FileBand || std::abs(o.Mjd - peak - p.Day) > 0.0005 + 1e-9 ||
            !(o.Flux > 0.0)) {
          continue;
        }
        // A flux of 100 with an error of 5 gives magnitude 27.5 - 5 = 22.5 and error 1.0857 * 0.05
        // = 0.054.
        const double m = 27.5 - 2.5 * std::log10(o.Flux);
        const double e = 2.5 / std::log(10.0) * o.FluxError / o.Flux;
        if (std::abs(m - p.Magnitude) <= 0.0005 + 1e-9 && std::abs(e - p.Error) <= 0.0005 + 1e-9) {
          o.Used = true;
          found = true;
          break;
        }
      }
      if (!found) {
        char text[120];
        std::snprintf(text, sizeof text, "no observation in %s at day %.3f, mag %.3f +- %.3f",
                      std::string(s.FileBand).c_str(), p.Day, p.Magnitude, p.Error);
        fault(s, text);
      }
    }
    // The observations that the rules keep: the band, signal-to-noise 5 or more, rest-frame
    // days -15 to +45.
    int kept = 0;
    for (const ObsLine& o : curve.Observations) {
      const double rest = (o.Mjd - peak) / (1.0 + z);
      // The error is checked before it divides. Rows are counted whether or not a point has
      // claimed them, so this count is independent of the matching above.
      if (o.Band == s.FileBand && o.FluxError > 0.0 && o.Flux / o.FluxError >= 5.0 &&
          rest >= -15.0 && rest <= 45.0) {
        ++kept;
      }
    }
    if (kept != s.WindowPoints) {
      fault(s, "the rules keep " + std::to_string(kept) + " observations, the table says " +
                   std::to_string(s.WindowPoints));
    }
    // The table holds all kept observations up to the cap MaxMeasuredPoints, and exactly the cap
    // when more were kept.
    if (s.Points.size() != static_cast<std::size_t>(std::min(kept, lk::MaxMeasuredPoints))) {
      fault(s, "has " + std::to_string(s.Points.size()) + " points of " + std::to_string(kept));
    }
  }
  std::cout << lk::RealSupernovae().size() << " real supernovae, " << points
            << " points compared with the release: " << faults << " differences\n";
  return faults == 0 ? 0 : 1;
}
