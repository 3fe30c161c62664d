#pragma once

#include <string_view>

#include "form/lab.h"
#include "texts/language.h"

class QPagedPaintDevice;

namespace lk {

// Paints the evaluation on one page of the device, black on white: the title, the diagram, the
// table of the own records as a ruled grid, and the lines of the fit, of the points and of the
// surveys' value. The diagram is enlarged by whole multiples of its pixels, without smoothing,
// so it stays as crisp as on the screen. With the answers held back (answersShown false) the page
// shows what the evaluation page shows then. False when the device cannot be painted on.
bool PaintEvaluationPage(QPagedPaintDevice& device, const Lab& lab,
                         std::string_view decimalSeparator, Language language,
                         bool answersShown = true);

}  // namespace lk
