#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "form/lab.h"
#include "model/catalogue.h"
#include "model/class_code.h"
#include "model/unknowns.h"

namespace lk {

// The class code as the info page's "Klassencode…" shows it: the code ("RFE8CV", empty while none
// is set), and whether it stays (the lesson set it, or unknowns of it are recorded), so that the
// dialog shows it without offering a change. With a code the row of the unknown supernovae shows
// in the control panel; without one it is hidden.
struct ClassCodeView {
  std::string Code;
  bool Fixed = false;
  friend bool operator==(const ClassCodeView&, const ClassCodeView&) = default;
};

// What became of a class code typed into the dialog: taken (or the same as before), refused
// because the code stays, or not a class code (Message says what is wrong, in the language).
enum class ClassCodeOutcome { Set, Fixed, Malformed };
struct ClassCodeAnswer {
  ClassCodeOutcome Outcome = ClassCodeOutcome::Set;
  std::string Message;
};

// The student's class: its code and the five unknown supernovae made from it. A code the lesson
// set stays for the whole run; one typed in stays once unknowns of it are recorded, and until
// then another code replaces it with its own unknowns.
class StudentClass {
 public:
  explicit StudentClass(std::optional<ClassCode> lessonCode = {});

  const std::optional<ClassCode>& Code() const { return code_; }
  // The code as text, "" without one.
  std::string CodeShown() const;
  // The unknowns of the code (none without one); they live as long as the code.
  const UnknownClass* Unknowns() const { return unknowns_.get(); }
  // Whether the code stays as it is, with these records.
  bool Fixed(const LabRecords& records) const;
  ClassCodeView Shown(const LabRecords& records) const;
  // The entry a choice draws (a catalogue's or an unknown's), or null for the reference and for a
  // choice that is not there.
  const SupernovaRecord* EntryOf(std::int32_t choice) const;
  // Takes another code and its unknowns; the unknowns it had are handed back, for whoever still
  // points into them to let go first.
  std::unique_ptr<const UnknownClass> Replace(const ClassCode& code);

 private:
  bool lessons_ = false;
  std::optional<ClassCode> code_;
  std::unique_ptr<const UnknownClass> unknowns_;
};

}  // namespace lk
