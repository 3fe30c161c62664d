/*
 * Turns the lesson's records into what a learning platform stores, and a stored text back into a
 * lesson. PlatformSession::Report walks the journal in place order, writes the suspend data from
 * it and adds an interaction for each place still unsent. The platform's read-back then goes
 * through Answered, which builds the same text again and lets the journal mark everything as held
 * or nothing. Until Connect has run with a platform that keeps results, answers are ignored.
 * ReadSuspendData takes apart what WriteSuspendData puts together, so the two have to change
 * together.
 */
#include "form/platform.h"

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <system_error>

#include "texts/translate.h"

namespace lk {

namespace {

constexpr std::string_view Context = "lk::Platform";
constexpr std::string_view SuspendPrefix = "LK1";

std::string_view Text(std::string_view german, Language language) {
  return Translate(Context, german, language);
}

// The unknown of the class that an estimate is of, or null.
const UnknownSupernova* UnknownOf(const LabEstimate& estimate, const UnknownClass* unknowns) {
  // The index check comes before the subtraction below, which would otherwise give a place outside
  // the class for a catalogue entry.
  if (unknowns == nullptr || !IsUnknownIndex(estimate.Index)) {
    return nullptr;
  }
  return &(*unknowns)[static_cast<std::size_t>(estimate.Index - UnknownIndexBase)];
}

bool WithinTolerance(const LabEstimate& estimate, const UnknownSupernova& unknown) {
  return std::abs(estimate.Stretch - unknown.StretchHundredths) <= PlatformToleranceHundredths;
}

// One of the catalogue's five: z from the light curve within the tolerance of z from its spectra.
bool WithinTolerance(const LabEstimate& estimate) {
  // The deviation is in thousandths and the tolerance in hundredths, hence the factor 10: a
  // deviation of 50 still counts as right, 51 does not.
  return std::abs(DeviationThousandths(estimate)) <= PlatformToleranceHundredths * 10;
}

// Hundredths with a decimal point, as the platform's numbers are written: "0.48", "1.05".
std::string DecimalText(std::int32_t hundredths) {
  // The sign is written separately because integer division drops it for small values: -5 / 100 is
  // 0, yet the text has to be "-0.05".
  const std::int32_t magnitude = std::abs(hundredths);
  std::string text = hundredths < 0 ? "-" : "";
  text += std::to_string(magnitude / 100);
  text += '.';
  text += static_cast<char>('0' + magnitude % 100 / 10);
  text += static_cast<char>('0' + magnitude % 10);
  return text;
}

// The parts of text between the separator.
std::vector<std::string_view> Split(std::string_view text, char separator) {
  // Empty parts are kept, so "a,,b" gives three parts and an empty text gives one empty part. The
  // parts are views into the text and are valid only as long as it is.
  std::vector<std::string_view> parts;
  std::size_t start = 0;
  for (;;) {
    const std::size_t end = text.find(separator, start);
    if (end == std::string_view::npos) {
      parts.push_back(text.substr(start));
      return parts;
    }
    parts.push_back(text.substr(start, end - start));
    start = end + 1;
  }
}

// A whole number written plainly: an optional minus and digits, nothing else.
std::optional<std::int32_t> Integer(std::string_view text) {
  if (text.empty() || text == "-" || text.front() == '+') {
    return std::nullopt;
  }
  std::int32_t value = 0;
  const char* const end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  // Stopping before the end means trailing characters, as in "12x"; a number too large for 32 bits
  // comes back as an error. Both give no value.
  if (error != std::errc{} || stop != end) {
    return std::nullopt;
  }
  return value;
}

}  // namespace

bool LessonCompleted(const LabRecords& records, bool classCodeSet, bool evaluationOpened) {
  return evaluationOpened && records.Count() == static_cast<std::size_t>(LabEntryCount) &&
         (!classCodeSet || records.UnknownCount() == static_cast<std::size_t>(UnknownIndexCount));
}

std::int32_t PlatformScore(const LabRecords& records, const UnknownClass* unknowns) {
  std::int32_t right = 0;
  if (unknowns == nullptr) {
    for (const LabEstimate& estimate : records.Rows()) {
      right += WithinTolerance(estimate) ? 1 : 0;
    }
    // Multiplied before dividing, since the integer division 3 / 5 would be 0: three right of five
    // give 300 / 5 = 60.
    return right * 100 / LabEntryCount;
  }
  for (const LabEstimate& estimate : records.UnknownRows()) {
    const UnknownSupernova* unknown = UnknownOf(estimate, unknowns);
    if (unknown != nullptr && WithinTolerance(estimate, *unknown)) {
      ++right;
    }
  }
  return right * 100 / UnknownIndexCount;
}

PlatformInteraction InteractionOf(const LabEstimate& estimate, const UnknownClass* unknowns) {
  PlatformInteraction interaction;
  if (IsUnknownIndex(estimate.Index)) {
    interaction.Id = "unknown-";
    interaction.Id += static_cast<char>('A' + (estimate.Index - UnknownIndexBase));
  } else {
    // The designation without its space: an identifier of the platform holds none.
    for (const char c : DesignationOf(estimate)) {
      if (c != ' ') {
        interaction.Id += c;
      }
    }
    interaction.Result = WithinTolerance(estimate) ? "correct" : "wrong";
  }
  interaction.Response = DecimalText(LightHundredths(estimate));
  // An unknown without a class to judge it by leaves Result empty; a catalogue entry finds no
  // unknown here and keeps the result set above.
  if (const UnknownSupernova* unknown = UnknownOf(estimate, unknowns)) {
    interaction.Result = WithinTolerance(estimate, *unknown) ? "correct" : "wrong";
  }
  return interaction;
}

void PlatformJournal::Resume(std::span<const LabEstimate> records,
                             std::optional<std::int32_t> count) {
  entries_.clear();
  for (const LabEstimate& record : records) {
    entries_.push_back(record.Index);
  }
  // The count may exceed the records but not fall short of them: with three records, a count of 2
  // or none at all leaves all three to be sent again.
  const bool counted = count && *count >= static_cast<std::int32_t>(entries_.size());
  held_.assign(entries_.size(), counted);
  // With no text held, Holds stays false after resuming, even when every record counts as held,
  // until a report has been answered in full.
  heldSuspendData_.reset();
}

void PlatformJournal::Recorded(std::int32_t index) {
  const auto at = std::find(entries_.begin(), entries_.end(), index);
  if (at == entries_.end()) {
    entries_.push_back(index);
    held_.push_back(false);
  } else {
    // Only the mark changes, not the place, so the next report overwrites this record's
    // interaction. The cleared mark alone is enough to make Holds false.
    held_[static_cast<std::size_t>(at - entries_.begin())] = false;
  }
}

std::vector<std::int32_t> PlatformJournal::Unsent() const {
  std::vector<std::int32_t> places;
  for (std::size_t place = 0; place < held_.size(); ++place) {
    if (!held_[place]) {
      places.push_back(static_cast<std::int32_t>(place));
    }
  }
  return places;
}

bool PlatformJournal::Holds(std::string_view suspendData) const {
  // An empty optional never equals a text, so before a successful answer this is false even for a
  // journal without entries, where all_of is true.
  return heldSuspendData_ == suspendData &&
         std::all_of(held_.begin(), held_.end(), [](bool held) { return held; });
}

bool PlatformJournal::Answered(const PlatformReadBack& answer, std::string_view suspendData) {
  const bool counted = answer.InteractionCount &&
                       *answer.InteractionCount >= static_cast<std::int32_t>(entries_.size());
  if (answer.Taken && counted && answer.SuspendData == suspendData) {
    held_.assign(entries_.size(), true);
    heldSuspendData_ = std::string(suspendData);
    return true;
  }
  // Records confirmed earlier lose their mark too, so the next report carries the interactions of
  // the whole journal again.
  held_.assign(entries_.size(), false);
  heldSuspendData_.reset();
  return false;
}

void PlatformSession::Connect(bool keepsResults, std::span<const LabEstimate> given,
                              std::optional<std::int32_t> count, const LabRecords& records) {
  if (Connected()) {
    return;
  }
  // The records given back keep their places; those made before take the next ones.
  journal_.Resume(given, count);
  for (const LabEstimate& record : records.AllRows()) {
    // Whole records are compared, not just their indices. One measured again with other values
    // keeps the place it was given back with but is marked unsent, while an identical one stays as
    // Resume left it.
    if (std::find(given.begin(), given.end(), record) == given.end()) {
      journal_.Recorded(record.Index);
    }
  }
  // Holding is the starting state before any report has been answered, so that a first failure is
  // already announced to the student.
  link_ = keepsResults ? Link::Holding : Link::Browsing;
}

bool PlatformSession::OpenEvaluation() {
  if (evaluationOpened_) {
    return false;
  }
  evaluationOpened_ = true;
  return true;
}

PlatformReport PlatformSession::Report(const LabRecords& records,
                                       const StudentClass& student) const {
  PlatformReport report;
  report.Completed = LessonCompleted(records, student.Code().has_value(), evaluationOpened_);
  report.Score = PlatformScore(records, student.Unknowns());
  SuspendedLesson kept{{}, student.Code(), evaluationOpened_};
  // The suspend data follows the journal's order, not that of the records, because Resume assigns
  // the places from the order in which the records come back.
  for (const std::int32_t index : journal_.Entries()) {
    if (const std::optional<LabEstimate> record = records.Find(index)) {
      kept.Records.push_back(*record);
    }
  }
  report.SuspendData = WriteSuspendData(kept);
  for (const std::int32_t place : journal_.Unsent()) {
    const std::int32_t index = journal_.Entries()[static_cast<std::size_t>(place)];
    if (const std::optional<LabEstimate> record = records.Find(index)) {
      report.Interactions.push_back(InteractionOf(*record, student.Unknowns()));
      // InteractionOf leaves the place at 0; without this line each record would claim the
      // platform's first interaction.
      report.Interactions.back().Place = place;
    }
  }
  return report;
}

bool PlatformSession::Holds(const LabRecords& records, const StudentClass& student) const {
  // Writing the text anew also catches changes that mark no record as unsent, such as the
  // evaluation being opened or another class code.
  return link_ == Link::Holding && journal_.Holds(Report(records, student).SuspendData);
}

bool PlatformSession::Answered(const PlatformReadBack& answer, const LabRecords& records,
                               const StudentClass& student) {
  if (!Reporting()) {
    return false;
  }
  // The text is built from the records as they are now, so they must not change between the report
  // and its answer; otherwise the comparison fails and everything is sent again.
  if (journal_.Answered(answer, Report(records, student).SuspendData)) {
    link_ = Link::Holding;
    return false;
  }
  return Failed();
}

bool PlatformSession::Failed() {
  // Only the step from Holding to Failed returns true, so repeated failures stay quiet until an
  // answer in full sets Holding again.
  if (link_ != Link::Holding) {
    return false;
  }
  link_ = Link::Failed;
  return true;
}

bool PlatformKeepsResults(std::string_view lessonMode) {
  // Any other mode, including one not known here, counts as keeping results.
  return lessonMode != "browse" && lessonMode != "review";
}

// The separators are written even around empty fields, so a lesson with nothing in it gives
// "LK1;;;", which still splits into the four fields that ReadSuspendData requires.
std::string WriteSuspendData(const SuspendedLesson& lesson) {
  std::string text(SuspendPrefix);
  text += ';';
  if (lesson.Class) {
    text += CodeText(*lesson.Class);
  }
  text += ';';
  if (lesson.EvaluationOpened) {
    text += 'E';
  }
  text += ';';
  bool first = true;
  for (const LabEstimate& record : lesson.Records) {
    if (!first) {
      text += ',';
    }
    first = false;
    for (const std::int32_t value : {record.Index, record.X, record.Y, record.Stretch}) {
      text += std::to_string(value);
      text += '.';
    }
    // Removes the point after the fourth number, which would otherwise read back as a fifth, empty
    // value.
    text.pop_back();
  }
  return text;
}

std::optional<SuspendedLesson> ReadSuspendData(std::string_view text) {
  const std::vector<std::string_view> fields = Split(text, ';');
  if (fields.size() != 4 || fields[0] != SuspendPrefix) {
    return std::nullopt;
  }
  SuspendedLesson lesson;
  if (!fields[1].empty()) {
    const CodeParse<ClassCode> code = ParseClassCode(fields[1]);
    // Only the code as this program writes it: six symbols in capitals, nothing around them.
    if (!code.Value || CodeText(*code.Value) != fields[1]) {
      return std::nullopt;
    }
    lesson.Class = code.Value;
  }
  if (fields[2] != "" && fields[2] != "E") {
    return std::nullopt;
  }
  lesson.EvaluationOpened = fields[2] == "E";
  // Needed before splitting: an empty field would give one empty part, which fails the test for
  // four values, and a lesson without records would be refused.
  if (fields[3].empty()) {
    return lesson;
  }
  for (const std::string_view written : Split(fields[3], ',')) {
    const std::vector<std::string_view> values = Split(written, '.');
    if (values.size() != 4) {
      return std::nullopt;
    }
    std::array<std::int32_t, 4> numbers{};
    for (std::size_t i = 0; i < numbers.size(); ++i) {
      const std::optional<std::int32_t> number = Integer(values[i]);
      if (!number) {
        return std::nullopt;
      }
      numbers[i] = *number;
    }
    const LabEstimate record{numbers[0], numbers[1], numbers[2], numbers[3]};
    const bool again = std::any_of(lesson.Records.begin(), lesson.Records.end(),
                                   [&](const LabEstimate& r) { return r.Index == record.Index; });
    // One bad record refuses the whole text. A repeated index would leave two journal places for
    // one entry, and an unknown without a code has nothing to be judged against.
    if (!IsValidEstimate(record) || again || (IsUnknownIndex(record.Index) && !lesson.Class)) {
      return std::nullopt;
    }
    lesson.Records.push_back(record);
  }
  return lesson;
}

std::string SessionTimeText(std::int64_t milliseconds) {
  // The largest time the four-digit hours can show, 9999:59:59.99. Clamping to it also keeps both
  // halves of the hours within the two digits that the lambda below can write.
  constexpr std::int64_t Most = (9999LL * 3600 + 59 * 60 + 59) * 1000 + 999;
  const std::int64_t time = std::clamp<std::int64_t>(milliseconds, 0, Most);
  // Cuts off the last digit of the milliseconds without rounding: 725250 gives 72525 hundredths
  // and 725 seconds, written as "0000:12:05.25".
  const std::int64_t hundredths = time / 10;
  const std::int64_t seconds = hundredths / 100;
  const auto two = [](std::int64_t value) {
    return std::string{static_cast<char>('0' + value / 10), static_cast<char>('0' + value % 10)};
  };
  const std::int64_t hours = seconds / 3600;
  std::string text = two(hours / 100) + two(hours % 100);
  text += ':' + two(seconds / 60 % 60) + ':' + two(seconds % 60) + '.' + two(hundredths % 100);
  return text;
}

std::string ResumedText(std::size_t records, Language language) {
  // One record has a sentence of its own for the singular; zero takes the plural one.
  if (records == 1) {
    return std::string(Text(LK_TRANSLATE("lk::Platform", "Fortgesetzt mit 1 Wert"), language));
  }
  return FillIn(Text(LK_TRANSLATE("lk::Platform", "Fortgesetzt mit %1 Werten"), language),
                {std::to_string(records)});
}

std::string_view ResumeUnreadableText(Language language) {
  return Text(LK_TRANSLATE("lk::Platform", "Stand der Lernplattform unlesbar"), language);
}

std::string_view PlatformFailedText(Language language) {
  return Text(LK_TRANSLATE("lk::Platform", "Nicht an die Lernplattform gesendet"), language);
}

}  // namespace lk
