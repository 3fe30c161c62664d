#pragma once

#include "form/lab.h"

namespace lk {

// What a teacher sets for a lesson before the program starts: the desktop program takes it from
// its command line and the system's configuration, the page from a block inside its file. It stays
// the same while the program runs; later settings join it here.
struct LessonSettings {
  // The redshifts from spectra, the deviations from them, the diagram against them and the fit
  // wait until the student has recorded all five supernovae: until then the data page and the
  // evaluation show the student's own values only.
  bool HoldBackAnswers = false;
  friend bool operator==(const LessonSettings&, const LessonSettings&) = default;
};

// Whether the data page and the evaluation show the values from spectra now: always, unless the
// lesson holds them back and some supernova has no own record yet. Files opened beside the own
// records do not count: the lesson asks the student's own five.
bool AnswersShown(const LessonSettings& lesson, const LabRecords& records);

}  // namespace lk
