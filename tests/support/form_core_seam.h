#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "form/form.h"

namespace lk {

// What the tests and benchmarks read and set in a form core beyond what an edition does: the
// state the editions are never told, settings made before the window is created, and the redraw
// alone. Nothing of the product calls these.
class FormCoreSeam {
 public:
  explicit FormCoreSeam(const FormCore& core) : core_(const_cast<FormCore&>(core)) {}

  // One pointer on the plot, as PointersOnPlot takes several.
  bool PointerOnPlot(const PointerEvent& pointer) { return core_.PointersOnPlot({&pointer, 1}); }
  bool PlotGrabbed() const { return core_.grab_.has_value(); }
  // Sets several positions with one redraw at most, as a drag does.
  void SetPositions(const PlotPositions& positions) { core_.SetPositions(positions); }
  // The language of a core not yet created (FormCreate).
  void SetLanguage(Language language) { core_.language_ = language; }
  // Shows the evaluation anew with no status line.
  void ShowEvaluation() { core_.ShowEvaluation(); }

  const Lab& LabState() const { return core_.lab_.Data(); }
  const LessonSettings& Lesson() const { return core_.lesson_; }
  const std::optional<ClassCode>& ClassCodeNow() const { return core_.class_.Code(); }
  bool ClassCodeFixed() const { return core_.ClassCodeFixed(); }
  const UnknownClass* Unknowns() const { return core_.class_.Unknowns(); }
  std::string LabFileBytes() const { return core_.LabFileBytes(); }
  bool PlatformHoldsRecords() const { return core_.PlatformHoldsRecords(); }
  PlatformReport PlatformState() const { return core_.PlatformState(); }
  bool EvaluationOpened() const { return core_.platform_.EvaluationOpened(); }

  // The plot's BackBuffer as the last redraw or reference picture left it, and how many redraws
  // have run since the window was created.
  const Bitmap& BackBuffer() const { return core_.plot_.BackBuffer; }
  std::int64_t RedrawCount() const { return core_.redraws_; }
  const Bitmap& ReferencePicture() const { return core_.reference_; }
  // What the task line asks now, and what the strip shows (none before FormCreate).
  TaskStep Task() const { return core_.Task(); }
  const std::optional<TaskView>& ShownTask() const { return core_.task_; }

 private:
  FormCore& core_;
};

inline FormCoreSeam Seam(const FormCore& core) {
  return FormCoreSeam(core);
}

}  // namespace lk
