#include "model/real_supernovae.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "model/curve_model.h"
#include "model/reference_curve.h"

namespace lk {

namespace {

// Letters folded to lower case (ASCII), "-" taken as a space, spaces dropped.
std::string Folded(std::string_view text) {
  std::string out;
  for (const char c : text) {
    if (c != ' ' && c != '-') {
      out.push_back(c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c);
    }
  }
  return out;
}

struct ChiSquare {
  double Value;
  double Offset;  // the best offset for the width and peak day
};

// The weighted chi-square of the points against the curve of a width and peak day, at the offset
// that minimises it (the offset enters linearly: the weighted mean of the residuals). Infinite
// when a point lies before the curve's rise.
ChiSquare ChiSquareOf(std::span<const Observation> points, double width, double peakDay) {
  const CurveParams params = StretchedReferenceCurve(width, peakDay);
  double sumWeights = 0.0;
  double sumResiduals = 0.0;
  std::vector<double> residuals;
  residuals.reserve(points.size());
  for (const Observation& p : points) {
    const double m = ModelMagnitude(params, p.Day + static_cast<double>(ModelTimeOffset));
    if (!std::isfinite(m)) {
      return {std::numeric_limits<double>::infinity(), 0.0};
    }
    const double weight = 1.0 / (p.Error * p.Error);
    residuals.push_back(p.Magnitude - m);
    sumWeights += weight;
    sumResiduals += weight * (p.Magnitude - m);
  }
  const double offset = sumResiduals / sumWeights;
  double chi = 0.0;
  for (std::size_t i = 0; i < points.size(); ++i) {
    const double r = (residuals[i] - offset) / points[i].Error;
    chi += r * r;
  }
  return {chi, offset};
}

// The solution of the symmetric 3 x 3 system a x = b by Cramer's rule; false when singular.
bool Solve3(const std::array<std::array<double, 3>, 3>& a, const std::array<double, 3>& b,
            std::array<double, 3>& x) {
  const auto det = [](const std::array<std::array<double, 3>, 3>& m) {
    return m[0][0] * (m[1][1] * m[2][2] - m[1][2] * m[2][1]) -
           m[0][1] * (m[1][0] * m[2][2] - m[1][2] * m[2][0]) +
           m[0][2] * (m[1][0] * m[2][1] - m[1][1] * m[2][0]);
  };
  const double d = det(a);
  if (!(std::abs(d) > 0.0) || !std::isfinite(d)) {
    return false;
  }
  for (std::size_t c = 0; c < 3; ++c) {
    auto m = a;
    for (std::size_t r = 0; r < 3; ++r) {
      m[r][c] = b[r];
    }
    x[c] = det(m) / d;
  }
  return true;
}

// The normal equations of the residuals (m - curve - offset) / error in width, peak day and
// offset, with numerical derivatives of the curve.
struct Normal {
  std::array<std::array<double, 3>, 3> JtJ{};
  std::array<double, 3> JtR{};
};
Normal NormalEquations(std::span<const Observation> points, const ReferenceFit& fit) {
  constexpr double hw = 1e-6;
  constexpr double hd = 1e-5;
  const CurveParams at = StretchedReferenceCurve(fit.Width, fit.PeakDay);
  const CurveParams wPlus = StretchedReferenceCurve(fit.Width + hw, fit.PeakDay);
  const CurveParams wMinus = StretchedReferenceCurve(fit.Width - hw, fit.PeakDay);
  const CurveParams dPlus = StretchedReferenceCurve(fit.Width, fit.PeakDay + hd);
  const CurveParams dMinus = StretchedReferenceCurve(fit.Width, fit.PeakDay - hd);
  Normal n;
  for (const Observation& p : points) {
    const double t = p.Day + static_cast<double>(ModelTimeOffset);
    const double m = ModelMagnitude(at, t);
    const std::array<double, 3> j{
        (ModelMagnitude(wPlus, t) - ModelMagnitude(wMinus, t)) / (2 * hw) / p.Error,
        (ModelMagnitude(dPlus, t) - ModelMagnitude(dMinus, t)) / (2 * hd) / p.Error, 1.0 / p.Error};
    const double r = (p.Magnitude - m - fit.Offset) / p.Error;
    for (std::size_t a = 0; a < 3; ++a) {
      for (std::size_t b = 0; b < 3; ++b) {
        n.JtJ[a][b] += j[a] * j[b];
      }
      n.JtR[a] += j[a] * r;
    }
  }
  return n;
}

}  // namespace

const RealSupernova* FindRealSupernova(std::string_view typed) {
  const std::string wanted = Folded(typed);
  for (const RealSupernova& s : RealSupernovae()) {
    const std::string name = Folded(s.Name);
    if (wanted == name || (name.starts_with("sn") && wanted == name.substr(2))) {
      return &s;
    }
  }
  return nullptr;
}

double FittedMagnitude(const ReferenceFit& fit, double day) {
  return ModelMagnitude(StretchedReferenceCurve(fit.Width, fit.PeakDay),
                        day + static_cast<double>(ModelTimeOffset)) +
         fit.Offset;
}

ReferenceFitResult FitReferenceCurve(std::span<const Observation> points) {
  // The grid: widths 0.5 to 3 by 0.05, peak days -15 to +15 by 1.
  ReferenceFit best{1.0, 0.0, 0.0};
  double bestChi = std::numeric_limits<double>::infinity();
  for (int i = 0; i <= 50; ++i) {
    for (int j = 0; j <= 30; ++j) {
      const double w = 0.5 + 0.05 * i;
      const double d = -15.0 + j;
      const ChiSquare c = ChiSquareOf(points, w, d);
      if (c.Value < bestChi) {
        bestChi = c.Value;
        best = {w, d, c.Offset};
      }
    }
  }
  // Gauss-Newton steps with a damping that grows while a step does not lower the chi-square
  // (Levenberg-Marquardt).
  double lambda = 1e-3;
  for (int iteration = 0; iteration < 200 && lambda < 1e12; ++iteration) {
    const Normal n = NormalEquations(points, best);
    auto damped = n.JtJ;
    for (std::size_t a = 0; a < 3; ++a) {
      damped[a][a] *= 1.0 + lambda;
    }
    std::array<double, 3> step{};
    if (!Solve3(damped, n.JtR, step)) {
      break;
    }
    const ReferenceFit trial{best.Width + step[0], best.PeakDay + step[1], 0.0};
    const ChiSquare c = trial.Width > 0.0 ? ChiSquareOf(points, trial.Width, trial.PeakDay)
                                          : ChiSquare{std::numeric_limits<double>::infinity(), 0.0};
    if (c.Value < bestChi) {
      const bool converged = bestChi - c.Value < 1e-10 * (1.0 + bestChi);
      best = {trial.Width, trial.PeakDay, c.Offset};
      bestChi = c.Value;
      lambda = std::max(lambda / 10.0, 1e-9);
      if (converged) {
        break;
      }
    } else {
      lambda *= 10.0;
    }
  }
  // The standard error of the width: from the inverse of the curvature, scaled by the reduced
  // chi-square (the scatter of the points about the curve, not only their errors).
  const Normal n = NormalEquations(points, best);
  std::array<double, 3> unitW{};
  const std::array<double, 3> e0{1.0, 0.0, 0.0};
  double widthError = std::numeric_limits<double>::quiet_NaN();
  if (points.size() > 3 && Solve3(n.JtJ, e0, unitW)) {
    widthError = std::sqrt(unitW[0] * bestChi / static_cast<double>(points.size() - 3));
  }
  return {best, widthError, bestChi};
}

SupernovaRecord RealSupernovaEntry(const RealSupernova& supernova) {
  SupernovaRecord entry{};
  entry.Caption = supernova.Name;
  const ReferenceFit& fit = supernova.Fit;
  entry.Params = StretchedReferenceCurve(fit.Width, fit.PeakDay);
  const std::size_t count =
      std::min(supernova.Points.size(), static_cast<std::size_t>(MaxMeasuredPoints));
  entry.PointCount = static_cast<std::int32_t>(count);
  for (std::size_t i = 0; i < count; ++i) {
    entry.Points[i] = {supernova.Points[i].Day, supernova.Points[i].Magnitude};
  }
  // The curve from 14 days before the maximum in the supernova's own time (as the reference
  // picture's curve starts), or from a day before the first point where that is earlier, but not
  // before 16 own days (the steep start of the rise), to 3 days after the last point.
  const double modelOffset = static_cast<double>(ModelTimeOffset);
  const double firstDay = count > 0 ? supernova.Points[0].Day - 1.0 : fit.PeakDay;
  entry.StartTime = modelOffset + std::max(std::min(fit.PeakDay - 14.0 * fit.Width, firstDay),
                                           fit.PeakDay - 16.0 * fit.Width);
  const double lastDay = count > 0 ? supernova.Points[count - 1].Day : fit.PeakDay;
  entry.EndTime = modelOffset + lastDay + 3.0;

  // Brightened or dimmed by the offset as a whole number of pixels, which curve and points share.
  const std::int64_t dimPixels = std::llround(113.0 * fit.Offset);
  // The pixel offsets below the axis origin, before the style's shift: the points and the curve's
  // maximum and ends.
  std::vector<double> offsets;
  for (std::size_t i = 0; i < count; ++i) {
    offsets.push_back(supernova.Points[i].Magnitude * 113.0 - 2750.0);
  }
  for (const double t : {modelOffset + fit.PeakDay, entry.StartTime, entry.EndTime}) {
    const double m = ModelMagnitude(entry.Params, t);
    if (std::isfinite(m)) {
      offsets.push_back(m * 113.0 - 2750.0 + static_cast<double>(dimPixels));
    }
  }
  const auto [lowest, highest] = std::minmax_element(offsets.begin(), offsets.end());
  const double middle = offsets.empty() ? 0.0 : (*lowest + *highest) / 2.0;
  // The style and the whole-magnitude shift of its labels under which the fewest of them lie
  // outside the axis, then the one that centres the drawing best.
  const AxisWindow* best = &AxisWindows[0];
  std::int32_t bestShift = 0;
  std::size_t fewestOutside = std::numeric_limits<std::size_t>::max();
  double bestDistance = 0.0;
  for (const AxisWindow& window : AxisWindows) {
    for (std::int32_t shift = -20; shift <= 10; ++shift) {
      const double moved = window.PointShiftY - 113.0 * shift;
      const std::size_t outside = static_cast<std::size_t>(
          std::count_if(offsets.begin(), offsets.end(), [&](double offset) {
            const double y = offset + moved;
            return y < static_cast<double>(window.Top) || y > static_cast<double>(window.Bottom);
          }));
      const double distance =
          std::abs(middle + moved - static_cast<double>(window.Top + window.Bottom) / 2.0);
      if (outside < fewestOutside || (outside == fewestOutside && distance < bestDistance)) {
        best = &window;
        bestShift = shift;
        fewestOutside = outside;
        bestDistance = distance;
      }
    }
  }
  entry.AxisStyle = best->Style;
  entry.LabelShift = bestShift;
  entry.PointShiftY = best->PointShiftY - 113 * bestShift;
  entry.CurveShiftX = 0;
  entry.CurveShiftY = -static_cast<std::int32_t>(dimPixels + entry.PointShiftY);
  return entry;
}

std::vector<SupernovaRecord> RealSupernovaEntries() {
  std::vector<SupernovaRecord> entries;
  for (const RealSupernova& s : RealSupernovae()) {
    entries.push_back(RealSupernovaEntry(s));
  }
  return entries;
}

}  // namespace lk
