#pragma once

#include "form/form.h"
#include "plot/redraw.h"

namespace lk {

// The redraw alone in a form core's plot, at the positions and with the pictures of `host`, for
// the benchmarks (the window's and the page's test build): the work of a redraw in the same
// BackBuffer, counted and shown nowhere. Nothing else calls it.
class FormBenchmark {
 public:
  static void RedrawWith(FormCore& core, PlotHost& host) { lk::RedrawPlot(core.plot_, host); }
  static const Bitmap& ReferencePicture(const FormCore& core) { return core.reference_; }
};

}  // namespace lk
