#pragma once

#include <string_view>
#include <vector>

#include "form/lab.h"
#include "plot/canvas.h"
#include "plot/evaluation_diagram.h"
#include "texts/language.h"

namespace lk {

// The diagram of the lab with its texts in the language: the picture the page shows, 1:1. With
// the answers held back, the own records over the supernovae (LabDiagramScene).
Bitmap DrawLabDiagram(const Lab& lab, std::string_view decimalSeparator, Language language,
                      Answers answers);

// The same diagram as its shapes, for drawing it at another resolution (the printed page).
std::vector<DiagramShape> LabDiagramShapes(const Lab& lab, std::string_view decimalSeparator,
                                           Language language, Answers answers);

}  // namespace lk
