#pragma once

namespace lk {

// Whether the values from spectra (the data page's redshifts, the deviations from them, the
// diagram against them and the fit) are shown, or held back while the lesson waits for the
// student's own five records. The core decides it once (AnswersNow in lesson.h); every output is
// given what it decided and none has a default of its own.
enum class Answers { Shown, HeldBack };

}  // namespace lk
