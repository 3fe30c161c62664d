#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "form/lab.h"
#include "form/lab_texts.h"
#include "texts/language.h"

namespace lk {

// What the evaluation page shows, numbers with the given decimal separator.
struct EvaluationContent {
  // One row per own record in the data page's order: designation, z from the light curve, z from
  // the spectra, and their difference; then the recorded unknowns, A to E, with z from the light
  // curve and HeldBackCell for the two values they have none of.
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
// With the answers held back the rows show the own z from the light curve
// alone, HeldBackCell in the columns of the spectra and of the deviation; the fit line says what
// is still to record, the surveys' value waits, and the diagram's words name no value from
// spectra.
EvaluationContent DescribeEvaluation(const Lab& lab, std::string_view decimalSeparator,
                                     Language language, Answers answers);

// What a cell of a value held back shows: an en dash.
inline constexpr std::string_view HeldBackCell = "\u2013";

}  // namespace lk
