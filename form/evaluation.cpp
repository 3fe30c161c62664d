/*
 * Puts the lab's records, fit and point counts into the texts of the evaluation page. Whether the
 * answers are shown decides most of it: while they are held back, the values from spectra, the fit
 * and the surveys' value stay out, and the early return near the end leaves SurveyLine empty.
 */
#include "form/evaluation.h"

#include <optional>
#include <string>

#include "form/lab_texts.h"
#include "plot/evaluation_diagram.h"
#include "plot/geometry.h"
#include "texts/translate.h"

namespace lk {

EvaluationContent DescribeEvaluation(const Lab& lab, std::string_view decimalSeparator,
                                     Language language, Answers answers) {
  EvaluationContent content;
  for (const LabEstimate& row : lab.Records().AllRows()) {
    if (IsUnknownIndex(row.Index)) {
      // An unknown has no value from spectra; its z is the student's own reading alone.
      content.Rows.push_back({std::string(DesignationOf(row, language)),
                              ZLightText(row, decimalSeparator), std::string(HeldBackCell),
                              std::string(HeldBackCell)});
    } else if (answers == Answers::Shown) {
      content.Rows.push_back({std::string(DesignationOf(row)), ZLightText(row, decimalSeparator),
                              ZSpectraText(row, decimalSeparator),
                              DeviationText(row, decimalSeparator)});
    } else {
      content.Rows.push_back({std::string(DesignationOf(row)), ZLightText(row, decimalSeparator),
                              std::string(HeldBackCell), std::string(HeldBackCell)});
    }
  }
  // No fit is computed while the answers are held back, so its value cannot reach the fit line
  // below.
  const std::optional<FitResult> fit = answers == Answers::Shown ? lab.Fit() : std::nullopt;
  // With five entries and two records the line says three are still to come. The subtraction is
  // unsigned, so the count must not exceed LabEntryCount.
  const std::size_t missing = static_cast<std::size_t>(LabEntryCount) - lab.Records().Count();
  // The order of the cases matters: held back with records names what is missing; otherwise the
  // fit's text is used if there is one, and the hint to begin stands for the rest.
  if (answers == Answers::HeldBack && !lab.Records().Empty()) {
    content.FitLine = FillIn(
        LabTranslation(LK_TRANSLATE("lk::Lab",
                                    "Werte aus Spektren, Abweichungen und Ausgleichskurve "
                                    "erscheinen, sobald alle fünf Supernovae übernommen sind "
                                    "(noch %1)."),
                       language),
        {std::to_string(missing)});
  } else if (const std::optional<std::string> fitText = FitText(fit, decimalSeparator, language)) {
    content.FitLine = *fitText;
  } else {
    content.FitLine = std::string(LabTranslation(
        LK_TRANSLATE("lk::Lab",
                     "Noch keine Werte: Supernova wählen, ihre Kurve auf die Referenzkurve legen "
                     "und „Übernehmen“ klicken."),
        language));
  }
  if (lab.PointCount() > 0) {
    const std::string points = std::to_string(lab.PointCount());
    const std::string own = std::to_string(lab.Records().Count());
    // The lab pools own points and those from files, so the files' share is the difference: 12
    // points with 5 own records leave 7 from files.
    const std::string fromFiles = std::to_string(lab.PointCount() - lab.Records().Count());
    const std::string files = std::to_string(lab.FileCount());
    content.PointsLine =
        lab.FileCount() == 0
            ? FillIn(LabTranslation(LK_TRANSLATE("lk::Lab", "Punkte: %1, alle eigene"), language),
                     {points})
            : FillIn(LabTranslation(
                         LK_TRANSLATE("lk::Lab",
                                      "Punkte: %1 (eigene: %2, aus Dateien: %3; Dateien: %4)"),
                         language),
                     {points, own, fromFiles, files});
  }
  // Whole numbers with three decimal places, so that the separator can follow the caller's: with a
  // comma, 1003 becomes 1,003, 5 becomes 0,005 and 10 becomes 0,010.
  const std::string b = ScaledDecimalText(1003, 3, false, decimalSeparator);
  const std::string stat = ScaledDecimalText(5, 3, false, decimalSeparator);
  const std::string sys = ScaledDecimalText(10, 3, false, decimalSeparator);
  // Set before the early return, since the diagram has a description in both cases; the function
  // gets the answers' state to choose its words.
  content.DiagramDescription = DescribeLabDiagram(lab, decimalSeparator, language, answers);
  if (answers == Answers::HeldBack) {
    // The surveys' value answers what the student's own fit is to find.
    return content;
  }
  content.SurveyLine = FillIn(
      LabTranslation(
          LK_TRANSLATE("lk::Lab",
                       "Zum Vergleich: Die Lichtkurven von 1504 Supernovae (Dark Energy Survey, "
                       "2024) ergeben b = %1 ± %2 (stat.) ± %3 (syst.). b = 1 heißt "
                       "Zeitdilatation um 1 + z, b = 0 keine Zeitdilatation."),
          language),
      {b, stat, sys});
  return content;
}

}  // namespace lk
