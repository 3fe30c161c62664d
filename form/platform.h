#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "form/lab.h"
#include "form/student_class.h"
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
// read from the light curve with a decimal point ("0.48"), whether it lies within the tolerance
// ("correct" or "wrong": an unknown's of w - 1, one of the catalogue's five of z from its
// spectra), and its place in the journal (cmi.interactions.<place>), which the record keeps.
struct PlatformInteraction {
  std::string Id;
  std::string Response;
  std::string Result;
  std::int32_t Place = 0;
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

// The state to report: whether the lesson is completed, the score, the lesson for the platform to
// keep, and the records whose interactions the platform is not known to hold, in their places.
struct PlatformReport {
  bool Completed = false;
  std::int32_t Score = 0;
  std::string SuspendData;
  std::vector<PlatformInteraction> Interactions;
  friend bool operator==(const PlatformReport&, const PlatformReport&) = default;
};

// What the platform answered to a report: whether it took every value and the commit (each call
// answered "true" and left no error), and what it gives back after the commit: its count of
// interactions and its suspend data, none where it cannot say.
struct PlatformReadBack {
  bool Taken = false;
  std::optional<std::int32_t> InteractionCount;
  std::optional<std::string> SuspendData;
};

// Which record stands at which place of the platform's journal, and which of them the platform is
// known to hold. An entry takes the next place when it is first recorded and keeps it, so that
// writing its record again replaces its interaction and never another one. A record counts as
// held once the platform took it and the read-back after its commit shows it: the count of
// interactions not behind the records, the suspend data as written. A platform may answer "true"
// and still lose the data, so an answer that shows less holds nothing: a count cannot say which
// interaction is missing, and each record written again at its own place does no harm.
class PlatformJournal {
 public:
  // Starts with the records that a platform gave back, in their places (the order of its suspend
  // data), of which it counts `count` interactions (none: it cannot say).
  void Resume(std::span<const LabEstimate> records, std::optional<std::int32_t> count);
  // The entry was recorded (again): it keeps its place or takes the next one, and is to be sent.
  void Recorded(std::int32_t index);
  // The entries by place.
  const std::vector<std::int32_t>& Entries() const { return entries_; }
  // The places whose records the platform is not known to hold.
  std::vector<std::int32_t> Unsent() const;
  // Whether the platform holds every record and the suspend data given.
  bool Holds(std::string_view suspendData) const;
  // The platform answered a report that wrote the unsent records and `suspendData`: whether it
  // holds everything now. If not, nothing counts as held.
  bool Answered(const PlatformReadBack& answer, std::string_view suspendData);

 private:
  std::vector<std::int32_t> entries_;
  std::vector<bool> held_;
  std::optional<std::string> heldSuspendData_;
};

// The session with a school's learning platform: whether one is connected and keeps what it is
// told, which records it holds (its journal), and whether the evaluation has been opened in the
// lesson. The form core decides when to report; this unit decides what is reported and what the
// platform's answers mean.
class PlatformSession {
 public:
  // Connects once: the records the platform gave back keep their places (`given`, of which it
  // counts `count` interactions), the records made before take the next ones. A platform that
  // does not keep results (a preview or a review) is connected but told nothing.
  void Connect(bool keepsResults, std::span<const LabEstimate> given,
               std::optional<std::int32_t> count, const LabRecords& records);
  bool Connected() const { return link_ != Link::None; }
  // Whether the platform is told the lesson's state: it keeps results (whether or not it held
  // the last report).
  bool Reporting() const { return link_ == Link::Holding || link_ == Link::Failed; }
  // A record was made (again), connected or not: it is to be sent.
  void Recorded(std::int32_t index) { journal_.Recorded(index); }
  // The evaluation page was opened: true the first time in the lesson.
  bool OpenEvaluation();
  // The lesson given back had its evaluation opened.
  void ResumeEvaluation(bool opened) { evaluationOpened_ = evaluationOpened_ || opened; }
  bool EvaluationOpened() const { return evaluationOpened_; }
  // The state as the platform is told it, with the records it does not hold yet.
  PlatformReport Report(const LabRecords& records, const StudentClass& student) const;
  // Whether the platform holds every record and the state as it stands.
  bool Holds(const LabRecords& records, const StudentClass& student) const;
  // The platform answered the report of `records` just made: true when it no longer holds
  // everything while it did before (the student is to hear so, once).
  bool Answered(const PlatformReadBack& answer, const LabRecords& records,
                const StudentClass& student);
  // A call to the platform failed outside a report: true as for Answered.
  bool Failed();

 private:
  // Browsing: a preview or a review, where the platform is told nothing.
  enum class Link { None, Holding, Failed, Browsing };
  Link link_ = Link::None;
  PlatformJournal journal_;
  bool evaluationOpened_ = false;
};

// Whether the platform keeps what the lesson reports in its lesson mode (cmi.core.lesson_mode):
// not in "browse" (a teacher's preview) nor in "review"; the page works there and tells nothing.
bool PlatformKeepsResults(std::string_view lessonMode);

// The lesson is completed once the five supernovae are recorded, with a class code its five
// unknowns too, and the evaluation has been opened.
bool LessonCompleted(const LabRecords& records, bool classCodeSet, bool evaluationOpened);

// The score from 0 to 100: with a class code the share of its five unknowns recorded within the
// tolerance of w - 1, without one the share of the catalogue's five recorded within the tolerance
// of z from their spectra (each right one gives 20; one not yet recorded counts as not right).
std::int32_t PlatformScore(const LabRecords& records, const UnknownClass* unknowns);

// The interaction of a record, at place 0; unknowns are judged against the class given (none: no
// result for them).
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
