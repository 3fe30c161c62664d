#pragma once

#include <string_view>
#include <vector>

#include "form/form.h"
#include "plot/evaluation_diagram.h"
#include "texts/language.h"

class QPagedPaintDevice;
class QPainter;
class QRectF;

namespace lk {

// Paints the evaluation on one page of the device, black on white: the title and under it the
// student's name (when there is one), the diagram, the table of the own records as a ruled grid,
// and the lines of the fit, of the points and of the surveys' value, as the core has them for
// print (with the answers held back as the evaluation page holds them). False when the device
// cannot be painted on.
bool PaintEvaluationPage(QPagedPaintDevice& device, const EvaluationPrint& print,
                         Language language);

// Draws the diagram's shapes as vectors into the target rectangle (the diagram's 600 x 420
// pixels scaled onto it), in the screen's colours and places.
void PaintDiagramShapes(QPainter& painter, const std::vector<DiagramShape>& shapes,
                        const QRectF& target);

}  // namespace lk
