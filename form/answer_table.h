#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "model/class_code.h"
#include "texts/language.h"

namespace lk {

// The teacher's side of the unknown supernovae, as the dialog "Für Lehrkräfte…" of both editions
// shows it: a new key with its class code, and for a typed key the answer table of its class.
// Only a key opens the table: a class code alone shows no z.

// The texts of that part of the dialog, marked for translation in the context lk::Teachers.
enum class AnswerText {
  Heading,          // "Unbekannte Supernovae"
  NewKey,           // the button that makes a new key
  KeyCaption,       // "Schlüssel der Lehrkraft:"
  CodeCaption,      // "Klassencode:"
  KeyNote,          // give the class the code, keep the key
  KeyField,         // the label of the field for a key
  TableCaption,     // "Antworten für den Klassencode %1", the code filled in
  StretchNote,      // what the column of w - 1 means
  Print,            // the button that prints the table
  SaveCsv,          // the button that saves the table as a file
  PrintTitle,       // the printed page's title
  DocumentName,     // the printed page's and the file's name, without an ending
  WindowClassCode,  // how the window is given the class code (command line, system file)
  CopyCarriesCode,  // the page's class copy carries the code of the key shown
  ShowAnswers,      // the button that shows the table of a new key: on a projector in front of
                    // the class the teacher asks for it, it does not come with the key
};
std::string_view AnswerTextOf(AnswerText text, Language language);

inline constexpr std::size_t AnswerTableColumns = 3;
// "Supernova", "z", "z aus der Lichtkurve (w − 1)".
const std::array<std::string_view, AnswerTableColumns>& AnswerTableHeader(Language language);

struct AnswerTable {
  std::string Key;      // "K7QM-2XTA-H3PW"
  std::string Code;     // "RFE8CV"
  std::string Caption;  // "Antworten für den Klassencode RFE8CV"
  // Per unknown A to E: its caption, its z and w - 1 (the stretch bar at perfect alignment), the
  // numbers with the decimal separator given.
  std::array<std::array<std::string, AnswerTableColumns>, 5> Rows;
};

AnswerTable MakeAnswerTable(const TeacherKey& key, Language language,
                            std::string_view decimalSeparator);

// What a typed key opens: the table, or the message why the text is no key; neither for a field
// that holds nothing but spaces and dashes.
struct TypedKey {
  std::optional<AnswerTable> Table;
  std::string Message;
};
TypedKey ReadTypedKey(std::string_view typed, Language language, std::string_view decimalSeparator);

// The message for a text that is no teacher's key: which character at which position is not
// allowed, or how many symbols there are of the twelve.
std::string KeyErrorText(const CodeError& error, Language language);

}  // namespace lk
