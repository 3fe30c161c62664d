#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "form/lab.h"
#include "form/lab_csv.h"
#include "model/class_code.h"
#include "texts/language.h"

namespace lk {

// The teacher's class overview: the table files that the students saved, opened together, and for
// every supernova in them, known or unknown, each student's z from the light curve, the class's
// mean and its spread; with the teacher's key, each student's deviation on the unknowns from
// w - 1, the stretch at which the red curve lies exactly over the reference.
//
// - A file opened again under the name it was opened by (the same path) replaces the earlier
//   one: the student may have saved it anew.
// - A file with the same content as one opened before, under another name, is listed but counts
//   once. The same content means the same parsed rows in the same order, the same student's name
//   and the same class code: a table saved again in the other language or convention, or copied
//   and renamed, holds the same values and is the same file for the overview, whatever its bytes.
//   Taking the first out lets the second count.
// - The unknowns of a class code are its own five: files of different codes have different
//   unknowns, so each code's unknowns stand apart, and the overview says that the codes differ.
// - The spread is the sample standard deviation s = sqrt(sum (z - mean)^2 / (n - 1)) over the
//   values of a supernova; a single value has none. Mean and spread are rounded to thousandths,
//   half away from zero, from the exact hundredths of the values (integer arithmetic, so every
//   edition writes the same digits).

// One value of a supernova: the file it comes from (a position in Files()), z from the light curve
// and, with the matching key on an unknown, z minus w - 1.
struct OverviewValue {
  std::size_t File;
  std::int32_t ZHundredths;
  std::optional<std::int32_t> DeviationHundredths;
};

// A supernova of the overview, with the values of every counted file.
struct OverviewSupernova {
  std::int32_t Index;     // 0..4 the catalogue's, 5..9 the unknowns A..E
  std::string ClassCode;  // for an unknown the code of its files; empty for the catalogue's
  std::vector<OverviewValue> Values;
  std::int32_t MeanThousandths;
  std::optional<std::int32_t> SpreadThousandths;  // none for a single value
  // With the matching key, for an unknown: w - 1 and the mean's deviation from it.
  std::optional<std::int32_t> StretchHundredths;
  std::optional<std::int32_t> MeanDeviationThousandths;
};

// What the overview makes of the key typed last.
enum class OverviewKeyState {
  None,       // no key typed
  Malformed,  // typed, but no key (KeyError says why)
  Matches,    // the key's class code is one of the files'
  OtherCode,  // the key's class code is none of the files'
};

// How a file entered the overview.
enum class OverviewAdded { Added, Replaced, SameContent };

// A cell of a table as the editions show it: its text, and whether it is a number (right-aligned,
// and a number cell in the CSV).
struct OverviewCell {
  std::string Text;
  bool Number = false;
  friend bool operator==(const OverviewCell&, const OverviewCell&) = default;
};

struct OverviewTable {
  std::string Caption;
  std::vector<std::string> Header;
  std::vector<std::vector<OverviewCell>> Rows;
};

// The overview's content as the editions show, print and save it, texts in the language.
struct OverviewContent {
  std::string Title;
  std::vector<std::string> Lines;  // the files, their codes, the key, what the spread is
  OverviewTable Files;             // file, name, class code, values, a note (counts once)
  OverviewTable Supernovae;        // per supernova: values, mean, spread (with the key: w - 1)
  OverviewTable Values;            // every student's value (with the key: its deviation)
};

// The content as JSON for the page: {"title", "lines": [...], "files", "supernovae", "values"},
// each table {"caption", "header": [...], "rows": [[{"text", "number"}, ...], ...]}.
std::string OverviewContentJson(const OverviewContent& content);

class ClassOverview {
 public:
  // Adds a file under its name (the window passes the path, the page its name with a hash of its
  // bytes) shown as `shownName` (its name alone; empty: the name). Rows that are no estimate
  // (an index beyond 0..9, a position outside its bar) are dropped.
  OverviewAdded Add(LabFile file, std::string shownName = {});
  // Takes out the file at the position of Files(); false for a position beyond them.
  bool Remove(std::size_t position);
  void Clear() { files_.clear(); }

  std::size_t FileCount() const { return files_.size(); }
  const LabFile& File(std::size_t position) const { return files_[position].File; }
  const std::string& ShownName(std::size_t position) const { return files_[position].Shown; }
  // The earlier file with the same content, when the file at the position counts not.
  std::optional<std::size_t> SameContentAs(std::size_t position) const;

  // The key as typed: empty (only spaces) takes it away.
  OverviewKeyState SetKey(std::string_view typed);
  OverviewKeyState KeyState() const;
  const std::optional<CodeError>& KeyError() const { return keyError_; }
  // The class code of the key, when one is entered.
  std::optional<ClassCode> KeyCode() const { return keyCode_; }

  // The class codes of the counted files, in the order they first appear.
  std::vector<std::string> ClassCodes() const;
  bool MixedCodes() const { return ClassCodes().size() > 1; }

  // The supernovae with values: the catalogue's in the data page's order, then the unknowns A..E
  // of each class code.
  std::vector<OverviewSupernova> Supernovae() const;

  OverviewContent Content(std::string_view decimalSeparator, Language language) const;
  // The content as a CSV file in the conventions of the lab's tables (form/lab_csv.h): the
  // title and lines, then each table under its caption, a blank line between.
  std::string Csv(Language language, CsvConvention convention) const;
  // The same rows as cells (numbers as decimals with a point), and as an OpenDocument
  // spreadsheet, whose numbers read right in a spreadsheet of any language.
  std::vector<SheetRow> Table(Language language) const;
  std::string Ods(Language language) const;

 private:
  struct Entry {
    LabFile File;
    std::string Shown;
  };
  std::vector<Entry> files_;
  std::optional<ClassCode> keyCode_;
  std::optional<CodeError> keyError_;
};

// Reads the files and adds each that is such a table under its name, shown as its shown name
// (shownNames in the files' order; missing ones: the name). The files that are none are left out:
// returned are they, by their position in the list, and why, so a class's files open even where
// one of them is broken.
std::vector<CsvFileError> AddOverviewFiles(ClassOverview& overview,
                                           std::span<const CsvFileInput> files,
                                           std::span<const std::string> shownNames);

// The name offered for the saved overview and its printed pages, without extension.
std::string_view OverviewFileName(Language language);

// What is wrong with a typed key, for the message beside the key field.
std::string OverviewKeyErrorText(const CodeError& error, Language language);

// The caption of the overview's button and window, "Klassenübersicht".
std::string_view OverviewTitle(Language language);

}  // namespace lk
