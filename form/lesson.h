#pragma once

#include <optional>

#include "form/lab.h"
#include "model/class_code.h"

namespace lk {

// What a teacher sets for a lesson before the program starts: the desktop program takes it from
// its command line and the system's configuration, the page from a block inside its file. It stays
// the same while the program runs; later settings join it here.
struct LessonSettings {
  // The redshifts from spectra, the deviations from them, the diagram against them and the fit
  // wait until the student has recorded all five supernovae: until then the data page and the
  // evaluation show the student's own values only.
  bool HoldBackAnswers = false;
  // The class code of the class: its five unknown supernovae can be chosen beside the catalogue's.
  // A code set here is the lesson's and stays; without one the student may type the code given.
  std::optional<ClassCode> Class = {};
  friend bool operator==(const LessonSettings&, const LessonSettings&) = default;
};

// Whether the values from spectra show now: always, unless the lesson holds them back and some
// supernova has no own record yet. Files opened beside the own records do not count: the lesson
// asks the student's own five.
Answers AnswersNow(const LessonSettings& lesson, const LabRecords& records);

// Whether the program offers the teacher's guide, which lists every redshift from spectra: not in
// a lesson that holds the answers back, where any student could open it (the teacher keeps the
// guide of the product page and of the installed documentation).
bool OffersTeachersGuide(const LessonSettings& lesson);

}  // namespace lk
