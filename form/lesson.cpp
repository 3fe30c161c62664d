#include "form/lesson.h"

namespace lk {

bool AnswersShown(const LessonSettings& lesson, const LabRecords& records) {
  return !lesson.HoldBackAnswers || records.Count() >= static_cast<std::size_t>(LabEntryCount);
}

}  // namespace lk
