#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "form/lab.h"
#include "texts/language.h"

namespace lk {

// The line of guidance under the plot: what the class does next, from the state of the window.
enum class TaskStep {
  ChooseSupernova,  // the reference is chosen and nothing is recorded yet
  MatchCurve,       // a supernova is shown, not recorded where its red curve lies now
  ChooseNext,       // the shown supernova is recorded as it lies, or the reference is chosen
                    // after records: the next one, or "Auswertung"
  ReadEvaluation,   // as ChooseNext, with all five supernovae recorded
};

// The step for a window that shows `choice` (ReferenceChoice or a catalogue index) at the given
// positions, with the own records.
TaskStep TaskStepOf(std::int32_t choice, std::int32_t x, std::int32_t y, std::int32_t stretch,
                    const LabRecords& records);

// The task line of a step in the language.
std::string_view TaskText(TaskStep step, Language language);

// The legend's line of the red drawing, naming the chosen supernova by its designation
// ("SN 1995K").
std::string ChosenLegendText(std::string_view designation, Language language);

// What the strip under the form shows: the task line, and the legend's line of the red drawing,
// empty in reference mode, where there is no red drawing.
struct TaskView {
  TaskStep Step = TaskStep::ChooseSupernova;
  std::string Task;
  std::string Chosen;
  friend bool operator==(const TaskView&, const TaskView&) = default;
};

}  // namespace lk
