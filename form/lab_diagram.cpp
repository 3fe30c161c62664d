/*
 * Draws the lab's evaluation diagram with its texts in the wanted language, either as a finished
 * bitmap or as a list of shapes. Both public functions build their scene through LabScene with the
 * same arguments, so the page and the print start from the same content and wording. LabScene
 * picks one of two sets of texts, depending on whether the answers are held back.
 */
#include "form/lab_diagram.h"

#include "form/lab_texts.h"
#include "plot/evaluation_diagram.h"
#include "texts/translate.h"

namespace lk {

namespace {

DiagramScene LabScene(const Lab& lab, std::string_view decimalSeparator, Language language,
                      Answers answers) {
  if (answers == Answers::HeldBack) {
    // The texts go in by position, so an empty one must keep its place. Left empty here are those
    // of the line b = 1, the fitted curve and the two kinds of values; the first names the
    // supernovae instead of 1 + z from the spectra.
    const DiagramTexts texts{
        LabTranslation(LK_TRANSLATE("lk::Lab", "Supernovae"), language),
        LabTranslation(LK_TRANSLATE("lk::Lab", "1 + z aus der Lichtkurve"), language),
        {},
        LabTranslation(LK_TRANSLATE("lk::Lab", "b = 0: keine Zeitdilatation"), language),
        {},
        {},
        {},
    };
    return LabDiagramScene(lab, texts, decimalSeparator, Answers::HeldBack);
  }
  // The diagram's font has printable ASCII only: these texts keep to it in both languages.
  const DiagramTexts texts{
      LabTranslation(LK_TRANSLATE("lk::Lab", "1 + z aus Spektren"), language),
      LabTranslation(LK_TRANSLATE("lk::Lab", "1 + z aus der Lichtkurve"), language),
      LabTranslation(LK_TRANSLATE("lk::Lab", "b = 1: Zeitdilatation"), language),
      LabTranslation(LK_TRANSLATE("lk::Lab", "b = 0: keine Zeitdilatation"), language),
      LabTranslation(LK_TRANSLATE("lk::Lab", "Ausgleichskurve (1 + z)^b"), language),
      LabTranslation(LK_TRANSLATE("lk::Lab", "eigene Werte"), language),
      LabTranslation(LK_TRANSLATE("lk::Lab", "aus Dateien"), language),
  };
  return LabDiagramScene(lab, texts, decimalSeparator, Answers::Shown);
}

}  // namespace

Bitmap DrawLabDiagram(const Lab& lab, std::string_view decimalSeparator, Language language,
                      Answers answers) {
  return DrawEvaluationDiagram(LabScene(lab, decimalSeparator, language, answers));
}

std::vector<DiagramShape> LabDiagramShapes(const Lab& lab, std::string_view decimalSeparator,
                                           Language language, Answers answers) {
  return DiagramShapes(LabScene(lab, decimalSeparator, language, answers));
}

}  // namespace lk
