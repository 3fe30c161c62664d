/*
 * Keeps the user's estimates for the supernovae, fits the exponent b in 1 + z(light curve) = (1 +
 * z(spectra))^b, and presents the result as short texts, a diagram scene and a description in
 * words. Estimates come in through LabRecords::Record for the user's own values and Lab::AddFiles
 * for opened files; both drop what IsValidEstimate rejects. Only catalogue supernovae have a
 * redshift from spectra, so the unknown ones can be recorded and listed but stay out of the fit,
 * the scene and the description. Lab::Fit pools own and file points through FitPointsOf and hands
 * them to FitTimeDilation, whose result FitText rounds for display.
 */
#include "form/lab.h"

#include <algorithm>
#include <cmath>

#include "model/catalogue.h"
#include "model/unknowns.h"
#include "plot/geometry.h"
#include "texts/translate.h"

namespace lk {

namespace {

// For each catalogue index, its row of DataPageRedshifts; built from the designations, so that the
// catalogue's order and the data page's order stay independent.
struct Order {
  // Points at the rows of DataPageRedshifts instead of copying them. An index that no row names
  // stays null, and SpectraRedshiftOf passes that null on to its callers.
  std::array<const SpectraRedshift*, LabEntryCount> SpectraByIndex{};
  // Filled from the front, one place per match; a place without a match would keep the index 0.
  std::array<std::int32_t, LabEntryCount> IndicesInPageOrder{};
};

// The static local is built on the first call, which C++ makes safe for several threads, and is
// only read afterwards.
const Order& TheOrder() {
  static const Order order = [] {
    Order o;
    std::size_t next = 0;
    // The page's rows form the outer loop, so matches are found in page order. If the first row
    // names the catalogue's entry 3, SpectraByIndex[3] points at that row and
    // IndicesInPageOrder[0] becomes 3.
    for (const SpectraRedshift& row : DataPageRedshifts) {
      for (std::size_t i = 0; i < SupernovaCatalogue.size() && i < o.SpectraByIndex.size(); ++i) {
        if (Designation(SupernovaCatalogue[i]) == row.Designation) {
          o.SpectraByIndex[i] = &row;
          // Guards the array if designations match more often than there are places, for instance
          // when one is listed twice.
          if (next < o.IndicesInPageOrder.size()) {
            o.IndicesInPageOrder[next++] = static_cast<std::int32_t>(i);
          }
        }
      }
    }
    return o;
  }();
  return order;
}

bool InRange(std::int32_t v, const ScrollRange& range) {
  return v >= range.Minimum && v <= range.Maximum;
}

}  // namespace

// Besides looking up the row, this serves as the test for a catalogue supernova: the indices of
// unknowns and those out of range give nullptr.
const SpectraRedshift* SpectraRedshiftOf(std::int32_t index) {
  if (index < 0 || index >= LabEntryCount) {
    return nullptr;
  }
  return TheOrder().SpectraByIndex[static_cast<std::size_t>(index)];
}

const std::array<std::int32_t, LabEntryCount>& DataPageOrder() {
  return TheOrder().IndicesInPageOrder;
}

// The index must belong to a catalogue supernova with a spectra row or to an unknown one, and each
// bar position must lie in its range, both ends included.
bool IsValidEstimate(const LabEstimate& estimate) {
  return (SpectraRedshiftOf(estimate.Index) != nullptr || IsUnknownIndex(estimate.Index)) &&
         InRange(estimate.X, XScrollRange) && InRange(estimate.Y, YScrollRange) &&
         InRange(estimate.Stretch, StretchRange);
}

std::string_view DesignationOf(const LabEstimate& estimate) {
  if (IsUnknownIndex(estimate.Index)) {
    return UnknownCaption(static_cast<std::size_t>(estimate.Index - UnknownIndexBase));
  }
  const SpectraRedshift* spectra = SpectraRedshiftOf(estimate.Index);
  return spectra != nullptr ? spectra->Designation : std::string_view{};
}

// Only the name of an unknown supernova goes through the translation; a catalogue designation is
// the same in each language.
std::string_view DesignationOf(const LabEstimate& estimate, Language language) {
  if (IsUnknownIndex(estimate.Index)) {
    return Translate("lk::TForm1", DesignationOf(estimate), language);
  }
  return DesignationOf(estimate);
}

double ZLight(const LabEstimate& estimate) {
  return static_cast<double>(LightHundredths(estimate)) / 100.0;
}

// The 0.0 for a supernova without spectra is a stand-by value, not a measurement, so callers that
// compute with it need to test SpectraRedshiftOf first, as FitPointsOf does.
double ZSpectra(const LabEstimate& estimate) {
  const SpectraRedshift* spectra = SpectraRedshiftOf(estimate.Index);
  return spectra != nullptr ? spectra->Z() : 0.0;
}

// Works in whole thousandths to avoid binary rounding: 48 hundredths from the light curve become
// 480, and with 479 thousandths from the spectra the deviation is 1. Without a spectra row nothing
// is subtracted.
std::int32_t DeviationThousandths(const LabEstimate& estimate) {
  const SpectraRedshift* spectra = SpectraRedshiftOf(estimate.Index);
  return LightHundredths(estimate) * 10 - (spectra != nullptr ? spectra->Thousandths() : 0);
}

std::string ZLightText(const LabEstimate& estimate, std::string_view decimalSeparator) {
  return ScaledDecimalText(LightHundredths(estimate), 2, false, decimalSeparator);
}

// Keeps the number of decimals that the data page's row has, and is empty for an unknown
// supernova.
std::string ZSpectraText(const LabEstimate& estimate, std::string_view decimalSeparator) {
  const SpectraRedshift* spectra = SpectraRedshiftOf(estimate.Index);
  if (spectra == nullptr) {
    return {};
  }
  return ScaledDecimalText(spectra->Scaled, spectra->Decimals, false, decimalSeparator);
}

std::string DeviationText(const LabEstimate& estimate, std::string_view decimalSeparator) {
  const std::int32_t deviation = DeviationThousandths(estimate);
  // Only a positive deviation gets its sign here; zero stays without one, and a negative value is
  // left to ScaledDecimalText.
  std::string text = deviation > 0 ? "+" : "";
  text += ScaledDecimalText(deviation, 3, false, decimalSeparator);
  return text;
}

// There is one slot per supernova, so a new estimate replaces the earlier one. A rejected estimate
// changes neither the slots nor the unsaved mark; the check also has to come first because the
// index is used unchecked below.
bool LabRecords::Record(const LabEstimate& estimate) {
  if (!IsValidEstimate(estimate)) {
    return false;
  }
  byIndex_[static_cast<std::size_t>(estimate.Index)] = estimate;
  unsaved_ = true;
  return true;
}

// Lists the catalogue supernovae in the data page's order, not by index, and skips those without a
// record.
std::vector<LabEstimate> LabRecords::Rows() const {
  std::vector<LabEstimate> rows;
  for (const std::int32_t index : DataPageOrder()) {
    if (const auto& estimate = byIndex_[static_cast<std::size_t>(index)]) {
      rows.push_back(*estimate);
    }
  }
  return rows;
}

std::vector<LabEstimate> LabRecords::UnknownRows() const {
  std::vector<LabEstimate> rows;
  for (std::int32_t index = UnknownIndexBase; index < LabRecordCapacity; ++index) {
    if (const auto& estimate = byIndex_[static_cast<std::size_t>(index)]) {
      rows.push_back(*estimate);
    }
  }
  return rows;
}

// Catalogue rows come first, then the unknown ones by rising index.
std::vector<LabEstimate> LabRecords::AllRows() const {
  std::vector<LabEstimate> rows = Rows();
  const std::vector<LabEstimate> unknowns = UnknownRows();
  rows.insert(rows.end(), unknowns.begin(), unknowns.end());
  return rows;
}

// An index out of range and a supernova without a record both give nullopt, so the caller can't
// tell them apart.
std::optional<LabEstimate> LabRecords::Find(std::int32_t index) const {
  if (index < 0 || index >= LabRecordCapacity) {
    return std::nullopt;
  }
  return byIndex_[static_cast<std::size_t>(index)];
}

// The slots below LabEntryCount belong to the catalogue and those from there on to the unknowns;
// Count and UnknownCount split the array at that place.
std::size_t LabRecords::Count() const {
  return static_cast<std::size_t>(std::count_if(byIndex_.begin(), byIndex_.begin() + LabEntryCount,
                                                [](const auto& e) { return e.has_value(); }));
}

std::size_t LabRecords::UnknownCount() const {
  return static_cast<std::size_t>(std::count_if(byIndex_.begin() + LabEntryCount, byIndex_.end(),
                                                [](const auto& e) { return e.has_value(); }));
}

// Taking logarithms turns the power law into a line through the origin, y = b x, with x = ln(1 + z
// spectra) and y = ln(1 + z light). Least squares then gives b = sum(xy) / sum(xx). For the points
// (1, 1) and (2, 1) in x and y the sums are 3 and 5, so b = 0.6.
std::optional<FitResult> FitTimeDilation(std::span<const FitPoint> points) {
  // The logarithm of 1 + z exists only for z above -1; NaN and infinities are skipped too, since
  // one of them would spoil both sums.
  const auto usable = [](double z) { return std::isfinite(z) && z > -1.0; };
  // The logarithms and sums in extended precision; log1p keeps small redshifts exact.
  std::vector<std::pair<long double, long double>> xy;
  xy.reserve(points.size());
  long double sxx = 0.0L;
  long double sxy = 0.0L;
  for (const FitPoint& p : points) {
    if (!usable(p.ZSpectra) || !usable(p.ZLight)) {
      continue;
    }
    const long double x = std::log1p(static_cast<long double>(p.ZSpectra));
    const long double y = std::log1p(static_cast<long double>(p.ZLight));
    xy.emplace_back(x, y);
    sxx += x * x;
    sxy += x * y;
  }
  // If each usable point has z = 0 from the spectra, sxx is 0 and no slope is defined. The negated
  // comparison also catches NaN.
  if (xy.empty() || !(sxx > 0.0L)) {
    return std::nullopt;
  }
  // The count is that of the points used, which can be smaller than the number passed in.
  FitResult fit{sxy / sxx, std::nullopt, xy.size()};
  // A single point lies exactly on its own line and says nothing about scatter, and the divisor
  // below would be 0, so the error stays unset.
  if (xy.size() >= 2) {
    long double squares = 0.0L;
    for (const auto& [x, y] : xy) {
      const long double residual = y - fit.B * x;
      squares += residual * residual;
    }
    // The divisor is n - 1 because one parameter was fitted. In the example with b = 0.6 the
    // residuals are 0.4 and -0.2, their squares add up to 0.2, and the error is sqrt(0.2 / 1 / 5)
    // = 0.2.
    fit.StandardError = std::sqrt(squares / static_cast<long double>(xy.size() - 1) / sxx);
  }
  return fit;
}

namespace {

// A value in decimal digits: |value| = Digits x 10^Exponent, Digits without leading zeros, empty
// for zero.
struct Decimal {
  // For example, 0.0583 has Digits "583" and Exponent -4, so its Leading is -4 + 3 - 1 = -2. The
  // sign is kept apart, which lets the rounding work on the magnitude alone.
  bool Negative = false;
  std::string Digits;
  std::int32_t Exponent = 0;
  // The place of the first significant digit (it stands for a multiple of 10^Leading).
  std::int32_t Leading() const { return Exponent + static_cast<std::int32_t>(Digits.size()) - 1; }
};

// 10^n for n >= 0, by squaring: exact as far as the format holds powers of ten exactly, and close
// enough beyond for 15 significant digits.
long double PowerOfTen(std::int32_t n) {
  long double result = 1.0L;
  long double base = 10.0L;
  // Each bit of n decides whether the current square is multiplied in: n = 5 takes 10^1 and 10^4
  // and skips 10^2.
  for (; n > 0; n >>= 1) {
    if ((n & 1) != 0) {
      result *= base;
    }
    base *= base;
  }
  return result;
}

// A finite value to 15 significant digits, trailing zeros dropped. Below 10^-30, far below every
// place the fit text rounds at, it is taken for 0.
Decimal DecimalOf(long double value) {
  Decimal decimal;
  const long double magnitude = std::fabs(value);
  // Written as a negation so that NaN ends here as well. The empty Digits returned read as zero,
  // which is why FitText turns away values that are not finite beforehand.
  if (!(magnitude >= 1e-30L) || !std::isfinite(magnitude)) {
    return decimal;
  }
  constexpr std::uint64_t fifteenDigits = 100'000'000'000'000U;  // the lowest one, 10^14
  int binaryExponent = 0;
  std::frexp(magnitude, &binaryExponent);  // magnitude = f 2^binaryExponent, f in [0.5, 1)
  // log10(2) brings the binary exponent within one of the decimal one.
  auto leading = static_cast<std::int32_t>(std::floor((binaryExponent - 1) * 0.30102999566398120));
  std::uint64_t digits = 0;
  // Scales the value to a whole number of 15 digits and corrects the guess by the outcome. For 12
  // the guess is 0, which gives 1.2 x 10^15, one digit too many; with 1 it gives 1.2 x 10^14 and
  // the loop ends. The correction also covers a value that llround lifts to 10^15.
  for (int attempt = 0; attempt < 4; ++attempt) {
    const std::int32_t shift = 14 - leading;
    const long double scaled =
        shift >= 0 ? magnitude * PowerOfTen(shift) : magnitude / PowerOfTen(-shift);
    digits = static_cast<std::uint64_t>(std::llround(scaled));
    if (digits >= 10 * fifteenDigits) {
      ++leading;
    } else if (digits < fifteenDigits) {
      --leading;
    } else {
      break;
    }
  }
  decimal.Negative = value < 0.0L;
  decimal.Digits = std::to_string(digits);
  decimal.Exponent = leading - 14;
  // Each zero removed raises the exponent, so the value stays the same: for 12, the 15 digits with
  // Exponent -13 become "12" with Exponent 0.
  while (decimal.Digits.size() > 1 && decimal.Digits.back() == '0') {
    decimal.Digits.pop_back();
    ++decimal.Exponent;
  }
  return decimal;
}

// The value rounded to a multiple of 10^place, half away from zero: the magnitude goes up where
// the first digit dropped is 5 or more. The result has Exponent == place.
Decimal RoundedAt(Decimal decimal, std::int32_t place) {
  // Nothing has to be dropped here; zeros are added instead to bring the exponent down to the
  // place. "12" with Exponent 0 becomes "1200" at place -2.
  if (decimal.Digits.empty() || decimal.Exponent >= place) {
    if (!decimal.Digits.empty()) {
      decimal.Digits.append(static_cast<std::size_t>(decimal.Exponent - place), '0');
    }
    decimal.Exponent = place;
    return decimal;
  }
  // The number of leading digits that survive. 0.0583 at place -2 keeps 3 - 2 = 1 digit, "5", and
  // the dropped 8 rounds it up to 0.06. With 0 kept, the first digit alone decides, so 0.006
  // becomes 0.01. A negative number means the value is below a tenth of the place, and it becomes
  // zero.
  const std::int64_t kept =
      static_cast<std::int64_t>(decimal.Digits.size()) - (std::int64_t{place} - decimal.Exponent);
  std::string digits;
  bool up = false;
  if (kept >= 0) {
    digits = decimal.Digits.substr(0, static_cast<std::size_t>(kept));
    up = decimal.Digits[static_cast<std::size_t>(kept)] >= '5';
  }
  // Carries through trailing nines: "99" turns to "00" and gets a 1 in front, "100". The same
  // insertion makes a "1" out of no kept digits at all.
  if (up) {
    std::size_t i = digits.size();
    while (i > 0 && digits[i - 1] == '9') {
      digits[--i] = '0';
    }
    if (i == 0) {
      digits.insert(0, 1, '1');
    } else {
      ++digits[i - 1];
    }
  }
  decimal.Digits = digits;
  decimal.Exponent = place;
  return decimal;
}

// A value rounded at a place, with as many decimals as the place asks for and the given separator;
// zero without a sign.
std::string DecimalText(const Decimal& decimal, std::string_view separator) {
  // Empty Digits stand for zero, including a value that was rounded away, so a small negative
  // number prints no minus sign.
  std::string digits = decimal.Digits.empty() ? "0" : decimal.Digits;
  std::string text = decimal.Negative && !decimal.Digits.empty() ? "-" : "";
  if (decimal.Exponent >= 0) {
    if (!decimal.Digits.empty()) {
      digits.append(static_cast<std::size_t>(decimal.Exponent), '0');
    }
    return text + digits;
  }
  const auto decimals = static_cast<std::size_t>(-std::int64_t{decimal.Exponent});
  // Pads with zeros until one digit stands before the separator: "6" with Exponent -2 becomes
  // "006" and prints as 0.06.
  if (digits.size() <= decimals) {
    digits.insert(0, decimals + 1 - digits.size(), '0');
  }
  const std::size_t whole = digits.size() - decimals;
  return text + digits.substr(0, whole) + std::string(separator) + digits.substr(whole);
}

// Errors below this are what the sums leave of an exact 0.
constexpr long double NoError = 1e-9L;

}  // namespace

std::optional<std::string> FitText(const std::optional<FitResult>& fit,
                                   std::string_view decimalSeparator, Language language) {
  if (!fit || !std::isfinite(fit->B) ||
      (fit->StandardError && !std::isfinite(*fit->StandardError))) {
    return std::nullopt;
  }
  const Decimal b = DecimalOf(fit->B);
  // One point has no error that could set the rounding place, so b gets two decimals and the text
  // says that there is no error.
  if (!fit->StandardError) {
    return FillIn(
        Translate("lk::Lab", LK_TRANSLATE("lk::Lab", "b = %1 (ein Punkt, kein Fehler)"), language),
        {DecimalText(RoundedAt(b, -2), decimalSeparator)});
  }
  // Without this case, rounding noise of the sums would be taken for a real error and b would be
  // printed with a long row of meaningless decimals.
  if (!(std::fabs(*fit->StandardError) >= NoError)) {
    return "b = " + DecimalText(RoundedAt(b, -2), decimalSeparator) + " \u00B1 0";
  }
  const Decimal error = DecimalOf(*fit->StandardError);
  // One significant digit; two where it would be 1, which includes 9.5 and more carried to 10.
  std::int32_t place = error.Leading();
  // An error of 0.032 stays at place -2 and prints as 0.03, while 0.0123 would round to 0.01 and
  // so moves to place -3 and prints as 0.012. An error of 0.096 is carried to the digits "10",
  // which already are two, so the place stays and it prints as 0.10.
  if (RoundedAt(error, place).Digits == "1") {
    --place;
  }
  // Both numbers are rounded at the place the error sets, so b shows no digits finer than its
  // error.
  return "b = " + DecimalText(RoundedAt(b, place), decimalSeparator) + " \u00B1 " +
         DecimalText(RoundedAt(error, place), decimalSeparator);
}

// Leaves out estimates without a spectra row, so the 0.0 that ZSpectra gives for them doesn't
// enter the fit as a measured redshift.
std::vector<FitPoint> FitPointsOf(std::span<const LabEstimate> estimates) {
  std::vector<FitPoint> points;
  points.reserve(estimates.size());
  for (const LabEstimate& e : estimates) {
    if (SpectraRedshiftOf(e.Index) == nullptr) {
      continue;
    }
    points.push_back({ZSpectra(e), ZLight(e)});
  }
  return points;
}

// A file whose name is already open replaces the earlier one at its place in the list, so opening
// it again doesn't count its points twice. This also holds for two files of the same name within
// one call. Invalid rows are dropped without notice, and a file left without rows is still kept.
void Lab::AddFiles(std::vector<LabFile> files) {
  for (LabFile& file : files) {
    std::erase_if(file.Rows, [](const LabEstimate& e) { return !IsValidEstimate(e); });
    const auto same = std::find_if(files_.begin(), files_.end(),
                                   [&](const LabFile& open) { return open.Name == file.Name; });
    if (same != files_.end()) {
      *same = std::move(file);
    } else {
      files_.push_back(std::move(file));
    }
  }
}

// A supernova that occurs in the own records and in several files gives one point for each
// occurrence, all with equal weight.
std::vector<FitPoint> Lab::PooledPoints() const {
  std::vector<FitPoint> points = FitPointsOf(records_.Rows());
  for (const LabFile& file : files_) {
    const std::vector<FitPoint> more = FitPointsOf(file.Rows);
    points.insert(points.end(), more.begin(), more.end());
  }
  return points;
}

// Uses the same test as FitPointsOf, so it matches the size of PooledPoints without building the
// list.
std::size_t Lab::PointCount() const {
  std::size_t count = records_.Count();
  for (const LabFile& file : files_) {
    count += static_cast<std::size_t>(
        std::count_if(file.Rows.begin(), file.Rows.end(),
                      [](const LabEstimate& e) { return SpectraRedshiftOf(e.Index) != nullptr; }));
  }
  return count;
}

std::optional<FitResult> Lab::Fit() const {
  return FitTimeDilation(PooledPoints());
}

DiagramScene LabDiagramScene(const Lab& lab, const DiagramTexts& texts,
                             std::string_view decimalSeparator, Answers answers) {
  DiagramScene scene;
  scene.Texts = texts;
  scene.DecimalSeparator = std::string(decimalSeparator);
  // While the answers are held back, the scene must not reveal the redshifts from spectra: x is
  // only the column's number, the names stand at the columns, and file points and the fit are left
  // out.
  if (answers == Answers::HeldBack) {
    const auto& order = DataPageOrder();
    // Being static, the names are built once and outlive the call, so a scene that merely refers
    // to them stays usable.
    static const std::array<std::string_view, LabEntryCount> names = [&order] {
      std::array<std::string_view, LabEntryCount> designations{};
      for (std::size_t i = 0; i < designations.size(); ++i) {
        designations[i] = DesignationOf(LabEstimate{order[i], 0, 0, 0});
      }
      return designations;
    }();
    scene.Columns = names;
    for (const LabEstimate& e : lab.Records().Rows()) {
      // Rows walks through the same order, so the search finds each index, and the result is its
      // column counted from 0.
      const auto column = std::find(order.begin(), order.end(), e.Index) - order.begin();
      scene.Points.push_back({static_cast<double>(column), 1.0 + ZLight(e), {}, true});
    }
    return scene;
  }
  // Marks which supernovae already have a label, so that several points of one supernova don't
  // print its name over and over. Own records are added first and therefore get the label where
  // there is one.
  std::array<bool, LabEntryCount> labelled{};
  const auto add = [&](const LabEstimate& e, bool recorded) {
    // The array has places for catalogue supernovae only; Rows returns no others, and the loop
    // over the files tests each row before calling this.
    bool& done = labelled[static_cast<std::size_t>(e.Index)];
    // 1 + z from exact thousandths and hundredths: one division and one addition each.
    scene.Points.push_back({1.0 + ZSpectra(e), 1.0 + ZLight(e),
                            done ? std::string_view{} : DesignationOf(e), recorded});
    done = true;
  };
  for (const LabEstimate& e : lab.Records().Rows()) {
    add(e, true);
  }
  for (const LabFile& file : lab.Files()) {
    for (const LabEstimate& e : file.Rows) {
      if (SpectraRedshiftOf(e.Index) != nullptr) {
        add(e, false);
      }
    }
  }
  // Without a usable fit, FitExponent keeps the value the scene started with.
  if (const std::optional<FitResult> fit = lab.Fit()) {
    scene.FitExponent = static_cast<double>(fit->B);
  }
  return scene;
}

namespace {

// The phrases of the diagram's description, German in the sources and English from the
// translation files.
struct DiagramPhrases {
  // PhrasesIn fills these members by position. They all have the same type, so a changed order on
  // one side only would compile and put phrases in the wrong places. The spaces between words are
  // part of the phrases.
  std::string_view Intro;
  std::string_view NothingYet;
  std::string_view OwnValues;
  std::string_view At;
  std::string_view FromSpectraAnd;
  std::string_view FromTheLightCurve;
  std::string_view From;  // "Aus" in "Aus 2 Dateien"
  std::string_view File;
  std::string_view Files;
  std::string_view Point;
  std::string_view Points;
  std::string_view RangeFrom;
  std::string_view RangeTo;
  std::string_view FitWith;
  std::string_view Over;
  std::string_view HeldBackIntro;
  std::string_view LightOnly;  // "1 + z aus der Lichtkurve" after the designation
};

DiagramPhrases PhrasesIn(Language language) {
  const auto text = [language](std::string_view german) {
    return Translate("lk::LabDiagram", german, language);
  };
  return {
      text(LK_TRANSLATE("lk::LabDiagram",
                        "Auswertung: der Streckfaktor 1 + z aus der Lichtkurve über 1 + z aus "
                        "Spektren, mit der Geraden der Zeitdilatation (b = 1) und der Linie ohne "
                        "Zeitdilatation (b = 0). ")),
      text(LK_TRANSLATE("lk::LabDiagram", "Noch keine Werte übernommen.")),
      text(LK_TRANSLATE("lk::LabDiagram", "Eigene Werte: ")),
      text(LK_TRANSLATE("lk::LabDiagram", " bei ")),
      text(LK_TRANSLATE("lk::LabDiagram", " aus Spektren und ")),
      text(LK_TRANSLATE("lk::LabDiagram", " aus der Lichtkurve")),
      text(LK_TRANSLATE("lk::LabDiagram", "Aus ")),
      text(LK_TRANSLATE("lk::LabDiagram", " Datei")),
      text(LK_TRANSLATE("lk::LabDiagram", " Dateien")),
      text(LK_TRANSLATE("lk::LabDiagram", " Punkt")),
      text(LK_TRANSLATE("lk::LabDiagram", " Punkte")),
      text(LK_TRANSLATE("lk::LabDiagram", " von ")),
      text(LK_TRANSLATE("lk::LabDiagram", " bis ")),
      text(LK_TRANSLATE("lk::LabDiagram", "Ausgleichskurve (1 + z)^b mit ")),
      text(LK_TRANSLATE("lk::LabDiagram", " über ")),
      text(LK_TRANSLATE("lk::LabDiagram",
                        "Auswertung: der Streckfaktor 1 + z aus der Lichtkurve für jede "
                        "übernommene Supernova. Die Werte aus Spektren und die Ausgleichskurve "
                        "erscheinen, sobald alle fünf Supernovae übernommen sind. ")),
      text(LK_TRANSLATE("lk::LabDiagram", ": 1 + z aus der Lichtkurve ")),
  };
}

// Only 1 takes the singular; 0 takes the plural like the larger numbers.
std::string Count(std::size_t n, std::string_view one, std::string_view many) {
  return std::to_string(n) + std::string(n == 1 ? one : many);
}

// 1 + z from the spectra as the data page writes z, and 1 + z from the light curve in hundredths.
std::string OnePlusSpectra(const LabEstimate& e, std::string_view separator) {
  // The estimate must be of a catalogue supernova, because the row is used without a test. The 1
  // is scaled to the row's decimals before adding: z = 0.458, stored as 458 with 3 decimals, gives
  // 1000 + 458 and so 1.458.
  const SpectraRedshift* spectra = SpectraRedshiftOf(e.Index);
  std::int64_t one = 1;
  for (std::int32_t d = 0; d < spectra->Decimals; ++d) {
    one *= 10;
  }
  return ScaledDecimalText(one + spectra->Scaled, spectra->Decimals, false, separator);
}
std::string OnePlusLight(std::int32_t stretch, std::string_view separator) {
  // The stretch counts hundredths of z, so 48 gives 148 and prints as 1.48.
  return ScaledDecimalText(100 + std::int64_t{stretch}, 2, false, separator);
}

}  // namespace

std::string DescribeLabDiagram(const Lab& lab, std::string_view decimalSeparator, Language language,
                               Answers answers) {
  const DiagramPhrases w = PhrasesIn(language);
  const std::string_view sep = decimalSeparator;
  // Names only the own values from the light curve; spectra, files and the fit go unmentioned, in
  // line with the scene that LabDiagramScene builds for this case.
  if (answers == Answers::HeldBack) {
    std::string text(w.HeldBackIntro);
    const std::vector<LabEstimate> own = lab.Records().Rows();
    if (own.empty()) {
      return text + std::string(w.NothingYet);
    }
    text += w.OwnValues;
    for (std::size_t i = 0; i < own.size(); ++i) {
      text += i == 0 ? "" : "; ";
      text += std::string(DesignationOf(own[i])) + std::string(w.LightOnly) +
              OnePlusLight(own[i].Stretch, sep);
    }
    return text + ".";
  }
  std::string text(w.Intro);
  // Counts file points as well, so opened files alone are enough for the full description.
  if (lab.PointCount() == 0) {
    return text + std::string(w.NothingYet);
  }
  const std::vector<LabEstimate> own = lab.Records().Rows();
  if (!own.empty()) {
    text += w.OwnValues;
    for (std::size_t i = 0; i < own.size(); ++i) {
      text += i == 0 ? "" : "; ";
      text += std::string(DesignationOf(own[i])) + std::string(w.At) + OnePlusSpectra(own[i], sep) +
              std::string(w.FromSpectraAnd) + OnePlusLight(own[i].Stretch, sep) +
              std::string(w.FromTheLightCurve);
    }
    text += ". ";
  }
  if (lab.FileCount() > 0) {
    // Summarises the file points of one supernova; the two limits mean something only once Points
    // is above 0.
    struct Group {
      std::size_t Points = 0;
      std::int32_t Lowest = 0;
      std::int32_t Highest = 0;
    };
    std::array<Group, LabEntryCount> groups{};
    std::size_t points = 0;
    for (const LabFile& file : lab.Files()) {
      for (const LabEstimate& e : file.Rows) {
        if (SpectraRedshiftOf(e.Index) == nullptr) {
          continue;  // an unknown: no point of the diagram
        }
        Group& g = groups[static_cast<std::size_t>(e.Index)];
        // The first point sets both limits, since otherwise the initial 0 would pass for a
        // measured stretch. Stretches of 48 and 45 end as the range from 1.45 to 1.48.
        g.Lowest = g.Points == 0 ? e.Stretch : std::min(g.Lowest, e.Stretch);
        g.Highest = g.Points == 0 ? e.Stretch : std::max(g.Highest, e.Stretch);
        ++g.Points;
        ++points;
      }
    }
    // The number of files includes those that contribute no point, whereas the number of points
    // leaves out unknown supernovae.
    text += std::string(w.From) + Count(lab.FileCount(), w.File, w.Files) + ", " +
            Count(points, w.Point, w.Points);
    bool first = true;
    for (const std::int32_t index : DataPageOrder()) {
      const Group& g = groups[static_cast<std::size_t>(index)];
      if (g.Points == 0) {
        continue;
      }
      text += first ? ": " : "; ";
      first = false;
      text += std::string(DesignationOf(LabEstimate{index, 0, 0, 0})) + " " +
              Count(g.Points, w.Point, w.Points);
      // A single point, or several with the same stretch, is given as one value instead of a range
      // with equal ends.
      if (g.Lowest == g.Highest) {
        text += std::string(w.At) + OnePlusLight(g.Lowest, sep);
      } else {
        text += std::string(w.RangeFrom) + OnePlusLight(g.Lowest, sep) + std::string(w.RangeTo) +
                OnePlusLight(g.Highest, sep);
      }
    }
    text += ". ";
  }
  const std::optional<FitResult> fit = lab.Fit();
  // FitText gives nothing when there is no fit, so fit is known to hold a value where its Points
  // are read.
  if (const std::optional<std::string> fitText = FitText(fit, sep, language)) {
    text += std::string(w.FitWith) + *fitText + std::string(w.Over) +
            Count(fit->Points, w.Point, w.Points) + ".";
  }
  // The sections before the fit end in a space for the next sentence; without a fit sentence that
  // space would be left at the end.
  while (!text.empty() && text.back() == ' ') {
    text.pop_back();
  }
  return text;
}

}  // namespace lk
