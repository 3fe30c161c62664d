/*
 * Works out which instruction the student needs next and supplies its text. TaskStepOf compares
 * the curve's current position with the records, and TaskText turns the resulting step into a
 * sentence in the chosen language. Nothing is stored between calls, so the step follows from the
 * arguments alone.
 */
#include "form/task_line.h"

#include "form/form_description.h"
#include "texts/translate.h"

namespace lk {

namespace {

constexpr std::string_view Context = "lk::Task";

}  // namespace

TaskStep TaskStepOf(std::int32_t choice, std::int32_t x, std::int32_t y, std::int32_t stretch,
                    const LabRecords& records) {
  if (choice != ReferenceChoice) {
    // Moved since "Übernehmen", or never recorded: the curve is to be laid (again).
    const std::optional<LabEstimate> recorded = records.Find(choice);
    // All four numbers have to match: with 5, 301, 370, 77 recorded, moving the stretch to 78
    // brings MatchCurve back until the curve is recorded again.
    if (!recorded || !(*recorded == LabEstimate{choice, x, y, stretch})) {
      return TaskStep::MatchCurve;
    }
  } else if (records.Empty()) {
    return TaskStep::ChooseSupernova;
  }
  // Reached with a recorded curve in its recorded position, or with the reference chosen and
  // something already recorded.
  return records.Count() == static_cast<std::size_t>(LabEntryCount) ? TaskStep::ReadEvaluation
                                                                    : TaskStep::ChooseNext;
}

std::string_view TaskText(TaskStep step, Language language) {
  switch (step) {
    case TaskStep::ChooseSupernova:
      return Translate(Context,
                       LK_TRANSLATE("lk::Task",
                                    "Rechts eine Supernova wählen. Ihre Lichtkurve erscheint "
                                    "dann rot über der grünen Kurve von SN 1990N."),
                       language);
    case TaskStep::MatchCurve:
      return Translate(Context,
                       LK_TRANSLATE("lk::Task",
                                    "Die rote Kurve mit den drei Reglern oder durch Ziehen genau "
                                    "auf die grüne Kurve legen, dann „Übernehmen“ klicken."),
                       language);
    case TaskStep::ChooseNext:
      return Translate(Context,
                       LK_TRANSLATE("lk::Task",
                                    "Übernommen. Rechts die nächste Supernova wählen oder mit "
                                    "„Auswertung“ die Ergebnisse ansehen."),
                       language);
    case TaskStep::ReadEvaluation:
      // Leaves the switch for the return at the end, so the function has a text to return for any
      // value of the step.
      break;
  }
  return Translate(Context,
                   LK_TRANSLATE("lk::Task",
                                "Alle fünf übernommen. Die „Auswertung“ zeigt: Liegen die Punkte "
                                "auf der Geraden b = 1, ist die Zeit ferner Supernovae um den "
                                "Faktor 1 + z gedehnt – Zeitdilatation."),
                   language);
}

std::string ChosenLegendText(std::string_view designation, Language language) {
  // The placeholder is filled after translating, so the lookup uses the fixed German sentence and
  // a translation may put the designation elsewhere.
  return FillIn(
      Translate(Context, LK_TRANSLATE("lk::Task", "Rote Kurve: %1 (ausgewählt)"), language),
      {designation});
}

}  // namespace lk
