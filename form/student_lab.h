#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "form/answers.h"
#include "form/lab.h"
#include "form/lab_csv.h"
#include "texts/language.h"

namespace lk {

// The longest student's name the core keeps, in characters; the editions' fields take no more.
inline constexpr std::size_t MaxStudentNameLength = 60;

// The student's lab: the own records, the files opened beside them, and the student's name that
// the saved table and the printed page carry.
class StudentLab {
 public:
  const Lab& Data() const { return lab_; }
  const LabRecords& Records() const { return lab_.Records(); }
  // Records the estimate, replacing an earlier one of the same entry; false for an entry the lab
  // does not take.
  bool Record(const LabEstimate& estimate) { return lab_.Records().Record(estimate); }
  // The files' rows join the evaluation, all or nothing; the first bad file and why.
  std::optional<CsvFileError> Open(std::span<const CsvFileInput> files);
  // The own records are saved as they stand.
  void MarkSaved() { lab_.Records().MarkSaved(); }

  // The name as typed (a field of one line): kept without control characters and spaces around
  // it, at most MaxStudentNameLength characters.
  void SetStudentName(std::string_view typed);
  const std::string& StudentName() const { return studentName_; }
  // The name offered for the saved table and for the printed page, without extension: safe on
  // every common file system, and the student's own.
  std::string DocumentFileName(Language language) const;
  // The saved table's name and bytes, in the language and decimal convention given, with the
  // values from spectra as `answers` says and the class code ("" for none).
  std::string FileName(Language language) const;
  std::string FileBytes(Language language, std::string_view decimalSeparator, Answers answers,
                        std::string_view classCode) const;

 private:
  Lab lab_;
  std::string studentName_;
};

}  // namespace lk
