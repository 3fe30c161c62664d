/*
 * Turns the lesson's one switch into two decisions: when the answers appear and whether the
 * teacher's guide is offered.
 */
#include "form/lesson.h"

namespace lk {

Answers AnswersNow(const LessonSettings& lesson, const LabRecords& records) {
  return !lesson.HoldBackAnswers || records.Count() >= static_cast<std::size_t>(LabEntryCount)
             ? Answers::Shown
             : Answers::HeldBack;
}

bool OffersTeachersGuide(const LessonSettings& lesson) {
  return !lesson.HoldBackAnswers;
}

}  // namespace lk
