#pragma once

#include <string_view>
#include <vector>

#include "form/lab.h"
#include "plot/evaluation_diagram.h"
#include "texts/language.h"

class QPagedPaintDevice;
class QPainter;
class QRectF;

namespace lk {

// Paints the evaluation on one page of the device, black on white: the title and under it the
// student's name (when there is one), the diagram, the table of the own records as a ruled grid,
// and the lines of the fit, of the points and of the surveys' value. With the answers held back
// (answersShown false) the page shows what the evaluation page shows then. False when the device
// cannot be painted on.
bool PaintEvaluationPage(QPagedPaintDevice& device, const Lab& lab,
                         std::string_view decimalSeparator, Language language,
                         std::string_view studentName = {}, bool answersShown = true);

// Draws the diagram's shapes as vectors into the target rectangle (the diagram's 600 x 420
// pixels scaled onto it), in the screen's colours and places.
void PaintDiagramShapes(QPainter& painter, const std::vector<DiagramShape>& shapes,
                        const QRectF& target);

}  // namespace lk
