#include "form/lab_texts.h"

#include <string>

#include "form/lab_csv.h"
#include "plot/geometry.h"
#include "texts/translate.h"

namespace lk {

namespace {

constexpr std::string_view Context = "lk::Lab";

std::string_view Text(std::string_view german, Language language) {
  return Translate(Context, german, language);
}

}  // namespace

std::string_view LabTranslation(std::string_view german, Language language) {
  return Text(german, language);
}

std::string_view LabTextOf(LabText text, Language language) {
  switch (text) {
    case LabText::PageName:
      return Text(LK_TRANSLATE("lk::Lab", "Auswertungsseite"), language);
    case LabText::TableName:
      return Text(LK_TRANSLATE("lk::Lab", "Übernommene Werte"), language);
    case LabText::DiagramName:
      return Text(LK_TRANSLATE("lk::Lab", "Diagramm der Auswertung"), language);
    case LabText::Question:
      return Text(LK_TRANSLATE("lk::Lab",
                               "Die übernommenen Werte sind noch nicht gespeichert. Vor dem "
                               "Beenden speichern?"),
                  language);
    case LabText::AnswerSave:
      return Text(LK_TRANSLATE("lk::Lab", "Speichern"), language);
    case LabText::AnswerDiscard:
      return Text(LK_TRANSLATE("lk::Lab", "Verwerfen"), language);
    case LabText::AnswerCancel:
      return Text(LK_TRANSLATE("lk::Lab", "Abbrechen"), language);
    case LabText::FileFilter:
      return Text(LK_TRANSLATE("lk::Lab", "CSV-Tabellen (*.csv)"), language);
    case LabText::SaveFailed:
      return Text(LK_TRANSLATE("lk::Lab", "Die Datei „%1“ konnte nicht gespeichert werden: %2"),
                  language);
    case LabText::ReadFailed:
      return Text(LK_TRANSLATE("lk::Lab", "Die Datei „%1“ konnte nicht gelesen werden."), language);
    case LabText::DocumentName:
      return Text(LK_TRANSLATE("lk::Lab", "lichtkurven-auswertung"), language);
    case LabText::PrintTitle:
      break;
  }
  return Text(LK_TRANSLATE("lk::Lab", "Lichtkurven: Auswertung"), language);
}

const std::array<std::string_view, EvaluationColumnCount>& EvaluationHeader(Language language) {
  static const std::array<std::string_view, EvaluationColumnCount> german{
      LK_TRANSLATE("lk::Lab", "Supernova"), LK_TRANSLATE("lk::Lab", "z aus der Lichtkurve"),
      LK_TRANSLATE("lk::Lab", "z aus Spektren"), LK_TRANSLATE("lk::Lab", "Abweichung")};
  static const std::array<std::string_view, EvaluationColumnCount> english{
      Text(german[0], Language::English), Text(german[1], Language::English),
      Text(german[2], Language::English), Text(german[3], Language::English)};
  return language == Language::English ? english : german;
}

std::string RecordStatusText(const LabEstimate& estimate, std::string_view decimalSeparator,
                             Language language) {
  return FillIn(Text(LK_TRANSLATE("lk::Lab", "%1: z = %2 übernommen"), language),
                {DesignationOf(estimate), ZText(estimate.Stretch, decimalSeparator)});
}

namespace {

std::string_view ProblemText(CsvProblem problem, Language language) {
  switch (problem) {
    case CsvProblem::TooLarge:
      return Text(LK_TRANSLATE("lk::Lab", "Die Datei ist zu groß für eine solche Tabelle."),
                  language);
    case CsvProblem::Empty:
      return Text(LK_TRANSLATE("lk::Lab", "Die Datei ist leer."), language);
    case CsvProblem::LineTooLong:
      return Text(LK_TRANSLATE("lk::Lab", "Die Zeile ist zu lang."), language);
    case CsvProblem::Binary:
      return Text(LK_TRANSLATE("lk::Lab", "Die Zeile enthält Zeichen, die kein Text sind."),
                  language);
    case CsvProblem::WrongHeader:
      return Text(
          LK_TRANSLATE("lk::Lab", "Die Kopfzeile ist nicht die einer Tabelle dieses Programms."),
          language);
    case CsvProblem::NoRows:
      return Text(LK_TRANSLATE("lk::Lab", "Nach der Kopfzeile folgt keine Zeile mit Werten."),
                  language);
    case CsvProblem::WrongColumnCount:
      return Text(LK_TRANSLATE("lk::Lab", "Die Zeile hat nicht sechs Spalten."), language);
    case CsvProblem::NotANumber:
      return Text(LK_TRANSLATE("lk::Lab", "Hier steht keine Zahl."), language);
    case CsvProblem::NotAWholeNumber:
      return Text(LK_TRANSLATE("lk::Lab", "Hier steht keine ganze Zahl."), language);
    case CsvProblem::UnknownSupernova:
      return Text(LK_TRANSLATE("lk::Lab", "Diese Supernova kennt das Programm nicht."), language);
    case CsvProblem::OutOfRange:
      return Text(LK_TRANSLATE("lk::Lab", "Die Position liegt außerhalb ihres Reglers."), language);
    case CsvProblem::Inconsistent:
      break;
  }
  return Text(LK_TRANSLATE("lk::Lab", "Die Werte der Zeile passen nicht zueinander."), language);
}

}  // namespace

std::string OpenErrorText(const CsvError& error, std::string_view fileName, Language language) {
  const std::string line = std::to_string(error.Line);
  const std::string column = std::to_string(error.Column);
  std::string_view where;
  if (error.Line == 0) {
    where = Text(LK_TRANSLATE("lk::Lab", "Die Datei „%1“ ist keine Tabelle dieses Programms. %4"),
                 language);
  } else if (error.Column == 0) {
    where = Text(
        LK_TRANSLATE("lk::Lab", "Die Datei „%1“ ist keine Tabelle dieses Programms: Zeile %2. %4"),
        language);
  } else {
    where = Text(LK_TRANSLATE("lk::Lab",
                              "Die Datei „%1“ ist keine Tabelle dieses Programms: Zeile %2, "
                              "Spalte %3. %4"),
                 language);
  }
  return FillIn(where, {fileName, line, column, ProblemText(error.Problem, language)});
}

}  // namespace lk
