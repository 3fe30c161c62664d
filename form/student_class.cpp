/*
 * Keeps a class code and the unknowns computed from it in step: the constructor and Replace set
 * both together, and EntryOf hands out pointers into the unknowns.
 */
#include "form/student_class.h"

#include <cstddef>
#include <utility>

#include "form/form_description.h"

namespace lk {

StudentClass::StudentClass(std::optional<ClassCode> lessonCode)
    : lessons_(lessonCode.has_value()), code_(lessonCode) {
  if (code_) {
    unknowns_ = std::make_unique<const UnknownClass>(UnknownSupernovae(*code_));
  }
}

std::string StudentClass::CodeShown() const {
  return code_ ? CodeText(*code_) : std::string();
}

bool StudentClass::Fixed(const LabRecords& records) const {
  return lessons_ || records.UnknownCount() > 0;
}

ClassCodeView StudentClass::Shown(const LabRecords& records) const {
  return {CodeShown(), Fixed(records)};
}

const SupernovaRecord* StudentClass::EntryOf(std::int32_t choice) const {
  if (choice >= 0 && choice < ChoiceCount) {
    return &SupernovaCatalogue[static_cast<std::size_t>(choice)];
  }
  // Without a code there are no unknowns, so their choices give null just like numbers outside
  // both ranges.
  if (unknowns_ && choice >= UnknownChoiceBase && choice < UnknownChoiceBase + UnknownChoiceCount) {
    return &(*unknowns_)[static_cast<std::size_t>(choice - UnknownChoiceBase)].Entry;
  }
  return nullptr;
}

std::unique_ptr<const UnknownClass> StudentClass::Replace(const ClassCode& code) {
  // Moved out rather than destroyed, since pointers from EntryOf may still lead into it; they stay
  // valid while the caller keeps the returned object.
  std::unique_ptr<const UnknownClass> previous = std::move(unknowns_);
  code_ = code;
  unknowns_ = std::make_unique<const UnknownClass>(UnknownSupernovae(code));
  return previous;
}

}  // namespace lk
