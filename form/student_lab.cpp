/*
 * Joins the lab's records with the student's name and passes both to the shared functions that
 * open files, name documents and write the CSV table.
 */
#include "form/student_lab.h"

#include <vector>

#include "form/lab_texts.h"

namespace lk {

std::optional<CsvFileError> StudentLab::Open(std::span<const CsvFileInput> files) {
  // Opening no files is not an error and leaves the lab untouched.
  if (files.empty()) {
    return std::nullopt;
  }
  return OpenLabFiles(lab_, files);
}

void StudentLab::SetStudentName(std::string_view typed) {
  studentName_ = CleanStudentName(typed, MaxStudentNameLength);
}

std::string StudentLab::DocumentFileName(Language language) const {
  // The qualifier is needed: inside the class the bare name finds this member, which takes only
  // the language.
  return lk::DocumentFileName(studentName_, language);
}

std::string StudentLab::FileName(Language language) const {
  return DocumentFileName(language) + ".csv";
}

std::string StudentLab::FileBytes(Language language, std::string_view decimalSeparator,
                                  Answers answers, std::string_view classCode) const {
  const std::vector<LabEstimate> rows = lab_.Records().AllRows();
  return WriteLabCsv(rows, language, CsvConventionFor(decimalSeparator), answers, studentName_,
                     classCode);
}

}  // namespace lk
