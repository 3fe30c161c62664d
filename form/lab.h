#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "form/answers.h"
#include "model/spectra_redshifts.h"
#include "plot/evaluation_diagram.h"
#include "texts/language.h"

namespace lk {

// The number of catalogue entries whose estimates can be recorded.
inline constexpr std::int32_t LabEntryCount = 5;
// The unknown supernovae of a class code, A to E, are recorded under the indices after the
// catalogue's: UnknownIndexBase + 0 for A to UnknownIndexBase + 4 for E. They have no value from
// spectra: the evaluation lists them with z from the light curve alone, and the diagram and the
// fit leave them out.
inline constexpr std::int32_t UnknownIndexBase = LabEntryCount;
inline constexpr std::int32_t UnknownIndexCount = 5;
inline constexpr std::int32_t LabRecordCapacity = UnknownIndexBase + UnknownIndexCount;
inline bool IsUnknownIndex(std::int32_t index) {
  return index >= UnknownIndexBase && index < LabRecordCapacity;
}

// The spectra redshift of a catalogue entry (an index of SupernovaCatalogue), or nullptr for a bad
// index.
const SpectraRedshift* SpectraRedshiftOf(std::int32_t index);

// The catalogue indices in the data page's order.
const std::array<std::int32_t, LabEntryCount>& DataPageOrder();

// One estimate of a student: the catalogue entry and the three scroll positions (horizontal
// shift, vertical shift, stretch) at which the red curve lay over the reference.
struct LabEstimate {
  std::int32_t Index;
  std::int32_t X;
  std::int32_t Y;
  std::int32_t Stretch;
  friend bool operator==(const LabEstimate&, const LabEstimate&) = default;
};

// Whether an estimate has a catalogue index or an unknown's index and three positions inside their
// ranges.
bool IsValidEstimate(const LabEstimate& estimate);

// The designation of the estimate's entry ("SN 1995K"; for an unknown its German caption
// "Unbekannte Supernova A").
std::string_view DesignationOf(const LabEstimate& estimate);
// The designation in the language (an unknown's caption translated; the catalogue's alike).
std::string_view DesignationOf(const LabEstimate& estimate, Language language);
// z read from the light curve, the stretch position / 100, in hundredths (exact) and as double.
inline std::int32_t LightHundredths(const LabEstimate& estimate) {
  return estimate.Stretch;
}
double ZLight(const LabEstimate& estimate);
// z from the spectra of the estimate's entry.
double ZSpectra(const LabEstimate& estimate);
// z from the light curve minus z from the spectra, in thousandths (exact).
std::int32_t DeviationThousandths(const LabEstimate& estimate);

// The texts of the evaluation table, numbers with the given decimal separator, each column with
// one number of decimals:
// z from the light curve to two decimals ("0,48", "0,50", "1,00"; the window's z field drops
// trailing zeros, the table does not),
std::string ZLightText(const LabEstimate& estimate, std::string_view decimalSeparator);
// z from the spectra as the data page writes it ("0,478", "0,84", "1,30"; "" for an unknown),
std::string ZSpectraText(const LabEstimate& estimate, std::string_view decimalSeparator);
// the deviation to three decimals with its sign, none for zero ("+0,020", "-0,008", "0,000").
std::string DeviationText(const LabEstimate& estimate, std::string_view decimalSeparator);

// The student's own records: at most one estimate per catalogue entry and per unknown.
class LabRecords {
 public:
  // Records the estimate, replacing an earlier one of the same entry, and marks the records
  // unsaved. An invalid estimate changes nothing and returns false.
  bool Record(const LabEstimate& estimate);
  bool Record(std::int32_t index, std::int32_t x, std::int32_t y, std::int32_t stretch) {
    return Record(LabEstimate{index, x, y, stretch});
  }
  // The recorded estimates of the catalogue's five in the data page's order.
  std::vector<LabEstimate> Rows() const;
  // The recorded unknowns, A to E.
  std::vector<LabEstimate> UnknownRows() const;
  // Both: the catalogue's five, then the unknowns (the evaluation's table and the saved file).
  std::vector<LabEstimate> AllRows() const;
  std::optional<LabEstimate> Find(std::int32_t index) const;
  // How many of the catalogue's five are recorded (what "all five" and holding answers back ask).
  std::size_t Count() const;
  std::size_t UnknownCount() const;
  // Nothing recorded at all, neither of the five nor of the unknowns.
  bool Empty() const { return Count() == 0 && UnknownCount() == 0; }

  // Whether something was recorded since the last successful save (nothing recorded: false).
  bool Unsaved() const { return unsaved_; }
  // The edition saved the rows successfully.
  void MarkSaved() { unsaved_ = false; }

 private:
  std::array<std::optional<LabEstimate>, LabRecordCapacity> byIndex_{};
  bool unsaved_ = false;
};

// --- The fit of the time dilation --------------------------------------------------------------

// One point of the fit: z from the spectra and z read from the light curve.
struct FitPoint {
  double ZSpectra;
  double ZLight;
};

// Light curves stretched by (1 + z)^b: b by least squares of ln(1 + z_light) = b ln(1 + z_spectra)
// through the origin, with its standard error for two points or more.
struct FitResult {
  long double B;
  std::optional<long double> StandardError;  // none for a single point
  std::size_t Points;                        // the points the fit used
};

// The fit over the points. A point is used when both values are finite and above -1 (1 + z
// positive); the others are left out. None when no point is used, or when all used points have
// z_spectra = 0 (the line through the origin is then undetermined).
std::optional<FitResult> FitTimeDilation(std::span<const FitPoint> points);

// The fit as a result is written (UTF-8), with the given decimal separator: the standard error
// rounded to one significant digit, or to two where that digit would be 1, and b rounded to the
// same decimal place: "b = 0,991 ± 0,004", "b = 1,02 ± 0,13", "b = 0,9 ± 0,3".
// - Rounding is half away from zero, for the error and for b alike (0,015 gives 0,02, b = 1,0125
//   at three decimals 1,013), on the decimal digits of the values: both are first taken to 15
//   significant digits, so that a value such as 0,015, which binary floating point holds a little
//   above or below, rounds as the decimal number it stands for, on every platform alike.
// - Where rounding to one digit carries into the next place, the result starts with 1 and keeps
//   two digits: 0,96 gives 1,0 and 0,0096 gives 0,010.
// - Errors of 1 and more round the same way, to whole numbers and tens where the digit says so
//   ("b = 12 ± 2", "b = 120 ± 30").
// - An error of 0, and one below 10^-9, which is what the sums leave of an exact 0 (points that
//   lie exactly on the curve, the same point twice), has no significant digit: b is written to two
//   decimals and the error as "± 0".
// - A single point has no error: "b = 0,98 (ein Punkt, kein Fehler)", b to two decimals.
// - Zero is written without a sign ("-0,001" at two decimals gives "0,00").
// None without a fit, or where b or its error is not finite: the edition shows its own hint then.
std::optional<std::string> FitText(const std::optional<FitResult>& fit,
                                   std::string_view decimalSeparator, Language language);

// The points of estimates, in their order; unknowns, which have no value from spectra, are left
// out.
std::vector<FitPoint> FitPointsOf(std::span<const LabEstimate> estimates);

// --- Files of a class --------------------------------------------------------------------------

// The estimates read from one file, under the name the edition gives it.
struct LabFile {
  std::string Name;
  std::vector<LabEstimate> Rows;  // with the unknowns' rows (index 5..9) of ClassCode
  // The student's name that the file carries; empty when it carries none, or the names of
  // several students (the rows of a class pasted together).
  std::string StudentName = {};
  // The class code that the file's unknowns belong to ("RFE8CV"); empty when it names none.
  std::string ClassCode = {};
};

// The own records and the files opened beside them, pooled for the diagram and the fit.
class Lab {
 public:
  LabRecords& Records() { return records_; }
  const LabRecords& Records() const { return records_; }

  // Adds the files; a file whose name is already open replaces the earlier one (the edition
  // names a file so that the same file has the same name, by its path or its bytes), so opening
  // the same file again does not count its points twice.
  // Invalid estimates in a file are dropped.
  void AddFiles(std::vector<LabFile> files);
  void CloseFiles() { files_.clear(); }
  const std::vector<LabFile>& Files() const { return files_; }

  // All points: the own records in the data page's order, then the files' rows in their order;
  // unknowns are no points (they have no value from spectra).
  std::vector<FitPoint> PooledPoints() const;
  std::size_t FileCount() const { return files_.size(); }
  std::size_t PointCount() const;
  std::optional<FitResult> Fit() const;

 private:
  LabRecords records_;
  std::vector<LabFile> files_;
};

// The diagram of the lab: every pooled point, the own records as discs and the files' rows as
// rings, and the fitted curve when there is a fit. Each supernova is labelled once, as all its
// points stand in one column: at its own record, or else at its first point from a file.
// With the answers held back it shows the own records alone, each in the
// column of its supernova in the data page's order, over 1 + z from the light curve: no value
// from spectra, no point from files, no fit.
DiagramScene LabDiagramScene(const Lab& lab, const DiagramTexts& texts,
                             std::string_view decimalSeparator, Answers answers);

// The diagram in words (UTF-8) for screen readers, numbers with the given decimal separator: what
// it shows, each own record with its two values of 1 + z, the points from files summed up per
// supernova (their number and the range of 1 + z from the light curve), and the fit; with the
// answers held back, each own record with 1 + z from the light curve alone.
std::string DescribeLabDiagram(const Lab& lab, std::string_view decimalSeparator, Language language,
                               Answers answers);

}  // namespace lk
