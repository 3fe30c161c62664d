#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "form/lab.h"
#include "model/class_code.h"
#include "model/unknowns.h"
#include "texts/language.h"

namespace lk {

// What a school's learning platform is told about the lesson, through the SCORM 1.2 runtime that
// it offers the page. The edition carries the values to the platform; which values, and when,
// follows from the lesson here.

// An estimate of an unknown counts as right when its stretch lies within this many hundredths of
// w - 1, where the red curve lies over the reference: a careful student reads the bar to two or
// three positions, a curve laid over the wrong part of the reference is off by ten and more.
inline constexpr std::int32_t PlatformToleranceHundredths = 5;

// One record as the platform's journal of interactions keeps it: "SN1995K" or "unknown-A", the z
// read from the light curve with a decimal point ("0.48"), and for an unknown whether it lies
// within the tolerance ("correct" or "wrong"; empty for the catalogue's five, whose values are
// on the data page).
struct PlatformInteraction {
  std::string Id;
  std::string Response;
  std::string Result;
  friend bool operator==(const PlatformInteraction&, const PlatformInteraction&) = default;
};

// What the platform keeps of a lesson between two sessions: the records, the class code their
// unknowns belong to, and whether the evaluation was opened.
struct SuspendedLesson {
  std::vector<LabEstimate> Records;
  std::optional<ClassCode> Class;
  bool EvaluationOpened = false;
  friend bool operator==(const SuspendedLesson&, const SuspendedLesson&) = default;
};

// The state to report: whether the lesson is completed, the score (none without a class code),
// the lesson for the platform to keep, and the record just made, if the report follows one.
struct PlatformReport {
  bool Completed = false;
  std::optional<std::int32_t> Score;
  std::string SuspendData;
  std::optional<PlatformInteraction> Interaction;
  friend bool operator==(const PlatformReport&, const PlatformReport&) = default;
};

// The lesson is completed once the five supernovae are recorded, with a class code its five
// unknowns too, and the evaluation has been opened.
bool LessonCompleted(const LabRecords& records, bool classCodeSet, bool evaluationOpened);

// The score from 0 to 100: the share of the class's five unknowns recorded within the tolerance
// (each right one gives 20; one not yet recorded counts as not right). None without unknowns.
std::optional<std::int32_t> PlatformScore(const LabRecords& records, const UnknownClass* unknowns);

// The interaction of a record; unknowns are judged against the class given (none: no result).
PlatformInteraction InteractionOf(const LabEstimate& estimate, const UnknownClass* unknowns);

// The lesson as a short text for the platform's suspend data (at most a few hundred of its 4,096
// characters): "LK1;" the class code ";" "E" when the evaluation was opened ";" the records as
// index.x.y.stretch separated by commas, e.g. "LK1;RFE8CV;E;0.306.372.48,5.301.370.77".
std::string WriteSuspendData(const SuspendedLesson& lesson);
// The text read back; none for anything that is not exactly such a text with valid records
// (unknowns only with a code, every entry once).
std::optional<SuspendedLesson> ReadSuspendData(std::string_view text);

// The time of a session as SCORM 1.2 writes a time span, "HHHH:MM:SS.SS" ("0000:12:05.25"),
// from milliseconds; negative times are zero, and times past 9999 hours stop there.
std::string SessionTimeText(std::int64_t milliseconds);

// The status line after the platform gave the lesson back with `records` records, when what it
// gave could not be read, and when the results could not be sent to it.
std::string ResumedText(std::size_t records, Language language);
std::string_view ResumeUnreadableText(Language language);
std::string_view PlatformFailedText(Language language);

}  // namespace lk
