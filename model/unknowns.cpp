#include "model/unknowns.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <optional>
#include <vector>

#include "model/curve_model.h"
#include "model/reference_curve.h"
#include "texts/translate.h"

namespace lk {

namespace {

// The captions, marked in the context of the catalogue's captions.
constexpr std::array<std::string_view, UnknownsPerClass> Captions{
    LK_TRANSLATE("lk::TForm1", "Unbekannte Supernova A"),
    LK_TRANSLATE("lk::TForm1", "Unbekannte Supernova B"),
    LK_TRANSLATE("lk::TForm1", "Unbekannte Supernova C"),
    LK_TRANSLATE("lk::TForm1", "Unbekannte Supernova D"),
    LK_TRANSLATE("lk::TForm1", "Unbekannte Supernova E")};

// Distance moduli for z = 0.35, 0.36, ... 1.25, in thousandths of a magnitude: 5 log10(d_L / 10 pc)
// with d_L = (1 + z) c / H0 * integral of dz / sqrt(0.3 (1 + z)^3 + 0.7), H0 = 70 km/s/Mpc.
constexpr std::array<std::int32_t, UnknownZMaximum - UnknownZMinimum + 1> DistanceModuli{
    41344, 41416, 41485, 41553, 41620, 41684, 41748, 41810, 41870, 41930, 41988, 42045, 42100,
    42155, 42209, 42261, 42313, 42364, 42413, 42462, 42510, 42558, 42604, 42650, 42695, 42739,
    42783, 42825, 42868, 42909, 42950, 42991, 43031, 43070, 43109, 43147, 43185, 43222, 43258,
    43295, 43330, 43366, 43401, 43435, 43469, 43503, 43536, 43569, 43601, 43633, 43665, 43696,
    43727, 43757, 43788, 43818, 43847, 43877, 43906, 43934, 43963, 43991, 44018, 44046, 44073,
    44100, 44127, 44153, 44180, 44206, 44231, 44257, 44282, 44307, 44332, 44356, 44381, 44405,
    44429, 44452, 44476, 44499, 44522, 44545, 44568, 44590, 44612, 44634, 44656, 44678, 44700};

// Peak absolute magnitude of the unknowns, in thousandths.
constexpr std::int64_t AbsoluteMagnitude = -19300;

constexpr std::int64_t TemplateBase = reference_curve::Base;
constexpr std::int64_t TemplateSlope = reference_curve::Slope;
constexpr std::int64_t TemplateAmplitude = reference_curve::Amplitude;
constexpr std::int64_t TemplatePeakTime = reference_curve::PeakTime;
constexpr std::int64_t TemplateWidth = reference_curve::Width;
constexpr std::int64_t TemplateRiseTime = reference_curve::RiseTime;
constexpr std::int64_t TemplateRiseScale = reference_curve::RiseScale;
constexpr std::int64_t Pivot = reference_curve::Pivot;
constexpr std::int64_t TemplatePeakMagnitude = reference_curve::PeakMagnitude;
constexpr std::int64_t TemplateBrightest = reference_curve::Brightest;
// An unknown is observed on at most this many nights (the catalogue's largest count).
constexpr std::int64_t MaxUnknownPoints = 14;

// The curve is traced from 14 days before the maximum in the supernova's own time.
constexpr std::int64_t TraceStartDay = -140;  // tenths
// Observations end by 65 days after the maximum in the supernova's own time.
constexpr std::int64_t LastObservationDay = 650;  // tenths

// a / b rounded to the nearest integer, halves away from zero; b > 0.
constexpr std::int64_t RoundDiv(std::int64_t a, std::int64_t b) {
  return a >= 0 ? (a + b / 2) / b : -((-a + b / 2) / b);
}

// a / b rounded down; b > 0.
constexpr std::int64_t FloorDiv(std::int64_t a, std::int64_t b) {
  return a >= 0 ? a / b : -((-a + b - 1) / b);
}

// xoshiro256**: a 64-bit generator of integers, seeded with the four words of a digest.
class Generator {
 public:
  explicit Generator(const Sha256Digest& seed) {
    for (std::size_t i = 0; i < 4; ++i) {
      std::uint64_t word = 0;
      for (std::size_t j = 0; j < 8; ++j) {
        word = (word << 8) | seed[8 * i + j];
      }
      state_[i] = word;
    }
  }

  std::uint64_t Next() {
    const std::uint64_t result = std::rotl(state_[1] * 5, 7) * 9;
    const std::uint64_t t = state_[1] << 17;
    state_[2] ^= state_[0];
    state_[3] ^= state_[1];
    state_[1] ^= state_[2];
    state_[0] ^= state_[3];
    state_[2] ^= t;
    state_[3] = std::rotl(state_[3], 45);
    return result;
  }

  // Uniform over 0 to n - 1 (n > 0): numbers below 2^64 mod n are drawn again, so that every
  // remainder is equally likely.
  std::uint64_t Below(std::uint64_t n) {
    const std::uint64_t threshold = (0 - n) % n;
    for (;;) {
      const std::uint64_t x = Next();
      if (x >= threshold) {
        return x % n;
      }
    }
  }

  // Uniform over lo to hi, both included.
  std::int64_t Between(std::int64_t lo, std::int64_t hi) {
    return lo + static_cast<std::int64_t>(Below(static_cast<std::uint64_t>(hi - lo + 1)));
  }

  // A normal deviate times NormalUnit, as the sum of twelve uniform numbers (Irwin and Hall):
  // each an odd number from -65535 to 65535 with variance 65536^2 / 3, so the sum has the
  // standard deviation 2 * 65536. Redrawn beyond three standard deviations.
  std::int64_t Normal() {
    for (;;) {
      std::int64_t sum = 0;
      for (int i = 0; i < 12; ++i) {
        sum += 2 * static_cast<std::int64_t>(Next() >> 48) - 65535;
      }
      if (sum >= -3 * NormalUnit && sum <= 3 * NormalUnit) {
        return sum;
      }
    }
  }
  static constexpr std::int64_t NormalUnit = 2 * 65536;

 private:
  std::array<std::uint64_t, 4> state_{};
};

// Scatter of a measured magnitude, in thousandths, for an apparent magnitude in thousandths: 0.04
// at 24 mag, doubling with every magnitude fainter (linear in between), held to 0.015..0.25.
std::int64_t ScatterOf(std::int64_t magnitude) {
  const std::int64_t excess = magnitude - 24000;
  const std::int64_t doublings = FloorDiv(excess, 1000);
  const std::int64_t rest = excess - 1000 * doublings;
  const std::int64_t base = 40 * (1000 + rest);
  std::int64_t scatter = 0;
  if (doublings >= 8) {
    scatter = 250;
  } else if (doublings >= 0) {
    scatter = RoundDiv(base << doublings, 1000);
  } else if (doublings > -20) {
    scatter = RoundDiv(base, 1000 << -doublings);
  }
  return std::clamp<std::int64_t>(scatter, 15, 250);
}

// The magnitude of a curve at model time t, in thousandths.
std::int64_t ModelThousandths(const CurveParams& params, double t) {
  const long double m = ModelMagnitude(params, t);
  // The product of a double and 1000 is exact in extended precision, so only the double decides.
  return static_cast<std::int64_t>(llroundl(m * 1000.0L));
}

double Decimal(std::int64_t scaled, double unit) {
  return static_cast<double>(scaled) / unit;
}

UnknownSupernova MakeUnknown(Generator& random, std::size_t index, std::int64_t z) {
  UnknownSupernova unknown{};
  SupernovaRecord& entry = unknown.Entry;
  entry.Caption = Captions[index];

  // The own width, and w = s (1 + z) in hundredths.
  std::int64_t s = 0;
  do {
    s = 1000 + RoundDiv(40 * random.Normal(), Generator::NormalUnit);
  } while (s < UnknownWidthMinimum || s > UnknownWidthMaximum);
  const std::int64_t w = RoundDiv(s * (100 + z), 1000);

  // The maximum falls on measured day peak (tenths); the curve at width 1 is stretched about the
  // pivot by w and moved by delta = peak - 0.4 (w - 1) days, so that its maximum lands there.
  const std::int64_t peak = random.Between(-50, 150);
  const std::int64_t delta = peak * 10000 - 400 * (w - 100);  // 1e-5 days
  const auto stretched = [&](std::int64_t thousandths) {      // model time, 1e-5 days
    return Pivot * 100 + w * (thousandths - Pivot) + delta;
  };
  constexpr double E5 = 100000.0;
  entry.Params.BaseLevel = Decimal(TemplateBase, 1000.0);
  entry.Params.DeclineSlope = Decimal(RoundDiv(TemplateSlope * 100000, w), 1e8);
  entry.Params.PeakAmplitude = Decimal(TemplateAmplitude, 1000.0);
  entry.Params.PeakTime = Decimal(stretched(TemplatePeakTime), E5);
  entry.Params.PeakWidth = Decimal(w * TemplateWidth, E5);
  entry.Params.RiseTime = Decimal(stretched(TemplateRiseTime), E5);
  entry.Params.RiseScale = Decimal(w * TemplateRiseScale, E5);

  // The nights: the first some 5 to 12 days before the maximum in the supernova's own time, then
  // every 2 to 5 days of its own time (the observers follow a distant one longer), with one gap
  // of 7 to 12 days of the calendar (the moon, the weather).
  const std::int64_t wanted = random.Between(10, MaxUnknownPoints);
  const std::int64_t gapBefore = random.Between(2, wanted - 2);
  std::array<std::int64_t, MaxMeasuredPoints> times{};  // measured time, tenths of a day
  times[0] = peak + RoundDiv(w * random.Between(-120, -50), 100);
  std::int64_t count = 1;
  while (count < wanted) {
    const std::int64_t step =
        count == gapBefore ? random.Between(70, 120) : RoundDiv(w * random.Between(20, 50), 100);
    const std::int64_t next = times[static_cast<std::size_t>(count) - 1] + step;
    if ((next - peak) * 100 > LastObservationDay * w) {
      break;
    }
    times[static_cast<std::size_t>(count)] = next;
    ++count;
  }
  entry.PointCount = static_cast<std::int32_t>(count);
  entry.StartTime = Decimal(Pivot * 100 + w * (TraceStartDay * 100 + 400) + delta, E5);
  entry.EndTime = Decimal((times[static_cast<std::size_t>(count) - 1] + 30) * 10000 + 1560000, E5);

  // Dimmed by the distance: the maximum at the absolute magnitude plus the distance modulus,
  // applied as a whole number of pixels so that curve and points can share it.
  const std::int64_t peakMagnitude =
      AbsoluteMagnitude + DistanceModulusThousandths(static_cast<std::int32_t>(z));
  const std::int64_t dimPixels = RoundDiv(113 * (peakMagnitude - TemplatePeakMagnitude), 1000);
  const std::int64_t dimThousandths = RoundDiv(dimPixels * 1000, 113);

  std::array<std::int64_t, MaxMeasuredPoints> magnitudes{};  // hundredths
  for (std::int64_t i = 0; i < count; ++i) {
    const std::size_t slot = static_cast<std::size_t>(i);
    MeasuredPoint& point = entry.Points[slot];
    point.Time = Decimal(times[slot], 10.0);
    const double modelTime =
        static_cast<double>(static_cast<long double>(point.Time) + ModelTimeOffset);
    const std::int64_t apparent = ModelThousandths(entry.Params, modelTime) + dimThousandths;
    const std::int64_t noise =
        RoundDiv(ScatterOf(apparent) * random.Normal(), Generator::NormalUnit);
    magnitudes[slot] = RoundDiv(apparent + noise, 10);
    point.Magnitude = Decimal(magnitudes[slot], 100.0);
  }

  // The axes whose magnitude axis covers the most of the drawing: the points and the curve's
  // maximum and ends (pixel offsets below the axis origin, before the style's shift).
  std::vector<std::int64_t> offsets;  // hundredths of a pixel
  for (std::int64_t i = 0; i < count; ++i) {
    offsets.push_back(magnitudes[static_cast<std::size_t>(i)] * 113 - 275000);
  }
  for (const std::int64_t m : {TemplateBrightest, ModelThousandths(entry.Params, entry.StartTime),
                               ModelThousandths(entry.Params, entry.EndTime)}) {
    offsets.push_back(RoundDiv((m + dimThousandths) * 113, 10) - 275000);
  }
  const AxisWindow* best = nullptr;
  std::size_t fewestOutside = 0;
  for (const AxisWindow& window : AxisWindows) {
    const std::size_t outside = static_cast<std::size_t>(
        std::count_if(offsets.begin(), offsets.end(), [&](std::int64_t offset) {
          const std::int64_t y = offset + window.PointShiftY * 100;
          return y < window.Top * 100 || y > window.Bottom * 100;
        }));
    if (best == nullptr || outside < fewestOutside) {
      best = &window;
      fewestOutside = outside;
    }
  }
  entry.AxisStyle = best->Style;
  entry.PointShiftY = best->PointShiftY;
  entry.CurveShiftX = 0;
  entry.CurveShiftY = -static_cast<std::int32_t>(dimPixels + best->PointShiftY);

  unknown.ZHundredths = static_cast<std::int32_t>(z);
  unknown.WidthThousandths = static_cast<std::int32_t>(s);
  unknown.StretchHundredths = static_cast<std::int32_t>(w - 100);
  // Lined up, the maximum lies on the reference's at x = 206, y = 150.9. Horizontally the
  // measured day 0 lies 108.108 pixels right of the horizontal position at stretch 0, and the
  // maximum delta / w days after it once compressed: x = 97.892 - 6.93 delta / w, here in
  // integers (delta in 1e-5 days, w in hundredths). Vertically the maximum at width 1 lies
  // 74.72 pixels below the origin before the shifts: y = 360 - (150.9 - 74.72) + the shifts.
  unknown.AlignedX = static_cast<std::int32_t>(RoundDiv(9789200 * w - 693 * delta, 100000 * w));
  unknown.AlignedY = static_cast<std::int32_t>(284 + dimPixels + best->PointShiftY);
  return unknown;
}

std::string Bits(double value) {
  char text[17];
  std::uint64_t bits = 0;
  static_assert(sizeof bits == sizeof value);
  std::memcpy(&bits, &value, sizeof bits);
  std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(bits));
  return text;
}

}  // namespace

std::int32_t DistanceModulusThousandths(std::int32_t zHundredths) {
  if (zHundredths < UnknownZMinimum || zHundredths > UnknownZMaximum) {
    return 0;
  }
  return DistanceModuli[static_cast<std::size_t>(zHundredths - UnknownZMinimum)];
}

UnknownClass UnknownSupernovae(const ClassCode& code) {
  Sha256 hash;
  hash.Add("lichtkurven unknowns ");
  hash.Add(std::string_view(code.Symbols.data(), code.Symbols.size()));
  Generator random(hash.Finish());

  // One z in each fifth of the range, then the fifths in an order of the code's.
  constexpr std::int64_t span = UnknownZMaximum - UnknownZMinimum + 1;
  std::array<std::int64_t, UnknownsPerClass> z{};
  for (std::size_t k = 0; k < UnknownsPerClass; ++k) {
    // The fifth k holds the z with k / 5 <= (z - minimum) / span < (k + 1) / 5.
    const std::int64_t lo = UnknownZMinimum + (span * static_cast<std::int64_t>(k) + 4) / 5;
    const std::int64_t hi = UnknownZMinimum + (span * static_cast<std::int64_t>(k + 1) + 4) / 5 - 1;
    z[k] = random.Between(lo, hi);
  }
  for (std::size_t i = UnknownsPerClass - 1; i > 0; --i) {
    std::swap(z[i], z[static_cast<std::size_t>(random.Below(i + 1))]);
  }
  UnknownClass unknowns{};
  for (std::size_t i = 0; i < UnknownsPerClass; ++i) {
    unknowns[i] = MakeUnknown(random, i, z[i]);
  }
  return unknowns;
}

std::string_view UnknownCaption(std::size_t index) {
  return index < Captions.size() ? Captions[index] : std::string_view();
}

const UnknownSupernova* FindUnknownAsTyped(const UnknownClass& unknowns, std::string_view typed) {
  // Letters folded to lower case (ASCII), spaces dropped.
  const auto folded = [](std::string_view text) {
    std::string out;
    for (const char c : text) {
      if (c != ' ') {
        out.push_back(c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c);
      }
    }
    return out;
  };
  const std::string wanted = folded(typed);
  for (std::size_t i = 0; i < unknowns.size(); ++i) {
    const std::string letter(1, static_cast<char>('a' + i));
    const std::string_view caption = unknowns[i].Entry.Caption;
    if (wanted == letter || wanted == folded(caption) ||
        wanted == folded(Translate("lk::TForm1", caption, Language::English))) {
      return &unknowns[i];
    }
  }
  return nullptr;
}

std::string UnknownsSerialization(std::span<const ClassCode> codes) {
  std::string text;
  for (const ClassCode& code : codes) {
    text += CodeText(code);
    text += '\n';
    for (const UnknownSupernova& unknown : UnknownSupernovae(code)) {
      const SupernovaRecord& e = unknown.Entry;
      text += std::string(e.Caption) + ' ' + std::to_string(unknown.ZHundredths) + ' ' +
              std::to_string(unknown.WidthThousandths) + ' ' +
              std::to_string(unknown.StretchHundredths) + ' ' + std::to_string(unknown.AlignedX) +
              ' ' + std::to_string(unknown.AlignedY) + '\n';
      for (const double value :
           {e.Params.BaseLevel, e.Params.DeclineSlope, e.Params.PeakAmplitude, e.Params.PeakTime,
            e.Params.PeakWidth, e.Params.RiseTime, e.Params.RiseScale, e.StartTime, e.EndTime}) {
        text += Bits(value) + ' ';
      }
      text += std::to_string(e.CurveShiftX) + ' ' + std::to_string(e.CurveShiftY) + ' ' +
              std::to_string(e.PointShiftY) + ' ' + std::to_string(static_cast<int>(e.AxisStyle)) +
              ' ' + std::to_string(e.PointCount) + '\n';
      for (std::int32_t i = 0; i < e.PointCount; ++i) {
        const MeasuredPoint& p = e.Points[static_cast<std::size_t>(i)];
        text += Bits(p.Time) + ' ' + Bits(p.Magnitude) + '\n';
      }
    }
  }
  return text;
}

Sha256Digest UnknownsDigest(std::span<const ClassCode> codes) {
  return Sha256Of(UnknownsSerialization(codes));
}

}  // namespace lk
