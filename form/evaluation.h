#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "form/lab.h"
#include "form/lab_csv.h"
#include "plot/canvas.h"
#include "texts/language.h"

namespace lk {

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

// What the evaluation page shows, numbers with the given decimal separator.
struct EvaluationContent {
  // One row per own record in the data page's order: designation, z from the light curve, z from
  // the spectra, and their difference.
  std::vector<std::array<std::string, EvaluationColumnCount>> Rows;
  // "b = 0,98 ± 0,03" over the pooled points, or the hint to record first.
  std::string FitLine;
  // The points the fit uses: how many, how many of them own, how many files ("" without points).
  std::string PointsLine;
  // The surveys' value to compare with.
  std::string SurveyLine;
  // The diagram in words.
  std::string DiagramDescription;
};
EvaluationContent DescribeEvaluation(const Lab& lab, std::string_view decimalSeparator,
                                     Language language);

// A text as a JSON string: UTF-8 as it is, quotes, backslashes and control characters escaped.
std::string JsonString(std::string_view text);

// The content as one JSON object, for the browser page:
//   {"rows": [[designation, z light, z spectra, deviation], ...], "fit": ..., "points": ...,
//    "survey": ..., "description": ...}
std::string EvaluationJson(const EvaluationContent& content);

// The diagram of the lab with its texts in the language: the picture the page shows, 1:1.
Bitmap DrawLabDiagram(const Lab& lab, std::string_view decimalSeparator, Language language);

// After "Übernehmen": "SN 1995K: z = 0,47 übernommen".
std::string RecordStatusText(const LabEstimate& estimate, std::string_view decimalSeparator,
                             Language language);

// Why a file could not be opened, naming the file, the line and the field.
std::string OpenErrorText(const CsvError& error, std::string_view fileName, Language language);

}  // namespace lk
