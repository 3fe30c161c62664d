#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

#include "form/lab.h"
#include "form/lab_csv.h"
#include "model/class_code.h"
#include "texts/language.h"

namespace lk {

// A text of the lab in its German source form, in the language (the translation context
// "lk::Lab" that every text of the lab shares).
std::string_view LabTranslation(std::string_view german, Language language);

// The texts of the lab's controls and messages, German in the sources and English from the
// translation files, the same for every edition.
enum class LabText {
  PageName,       // the evaluation page, for screen readers
  TableName,      // the table, for screen readers
  DiagramName,    // the diagram, for screen readers
  Question,       // the question of "Ende" with unsaved records
  AnswerSave,     // "Speichern"
  AnswerDiscard,  // "Verwerfen"
  AnswerCancel,   // "Abbrechen"
  FileFilter,     // the file chooser's filter, "CSV-Tabellen (*.csv)"
  SaveFailed,     // "%1" the file, "%2" the reason
  ReadFailed,     // "%1" the file
  PrintTitle,     // the printed page's title
  DocumentName,   // the name offered for the saved table and the printed page, without extension
};
std::string_view LabTextOf(LabText text, Language language);

// The headers of the evaluation table.
inline constexpr std::size_t EvaluationColumnCount = 4;
const std::array<std::string_view, EvaluationColumnCount>& EvaluationHeader(Language language);

// After "Übernehmen": "SN 1995K: z = 0,47 übernommen", z as the window's z field writes it.
std::string RecordStatusText(const LabEstimate& estimate, std::string_view decimalSeparator,
                             Language language);

// What is wrong with a class code typed into the info page's dialog, for its message.
std::string ClassCodeErrorText(const CodeError& error, Language language);
// Why the dialog changes nothing: the class code stays ("Der Klassencode RFE8CV bleibt …").
std::string ClassCodeFixedText(std::string_view code, Language language);

// The student's name as the core keeps it: valid UTF-8 without control characters (a tab or a
// line break becomes a space), runs of spaces as one, no spaces around it, and at most
// `maxCharacters` characters.
std::string CleanStudentName(std::string_view typed, std::size_t maxCharacters);

// A text made fit to be (part of) a file name on every common file system: control characters
// dropped, each of / \ : * ? " < > | replaced by '-', runs of spaces as one, no spaces or dots at
// either end (a leading dot hides a file, a trailing one Windows drops), and a name that Windows
// keeps for a device (CON, PRN, AUX, NUL, COM1-COM9, LPT1-LPT9, with any extension) followed by
// '_'.
std::string FileNameSafe(std::string_view text);

// The name offered for the saved table and the printed page, without extension: DocumentName,
// and the student's name after a space when there is one ("lichtkurven-auswertung Anna
// Schmidt"), made FileNameSafe.
std::string DocumentFileName(std::string_view studentName, Language language);

// The status line after "Speichern…": "Gespeichert: lichtkurven-auswertung.csv", or
// "Nicht gespeichert: …" when writing the file failed.
std::string SaveStatusText(bool saved, std::string_view fileName, Language language);

// The line under the printed page's title: "Name: Anna Schmidt".
std::string PrintedNameText(std::string_view studentName, Language language);

// Why a file could not be opened, naming the file, the line and the field.
std::string OpenErrorText(const CsvError& error, std::string_view fileName, Language language);

}  // namespace lk
