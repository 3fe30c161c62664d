#pragma once

#include <string_view>
#include <vector>

#include "form/lab.h"
#include "plot/canvas.h"
#include "plot/evaluation_diagram.h"
#include "texts/language.h"

namespace lk {

// The diagram of the lab with its texts in the language: the picture the page shows, 1:1.
Bitmap DrawLabDiagram(const Lab& lab, std::string_view decimalSeparator, Language language);

// The same diagram as its shapes, for drawing it at another resolution (the printed page).
std::vector<DiagramShape> LabDiagramShapes(const Lab& lab, std::string_view decimalSeparator,
                                           Language language);

}  // namespace lk
