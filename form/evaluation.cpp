#include "form/evaluation.h"

#include <optional>
#include <string>

#include "plot/evaluation_diagram.h"
#include "plot/geometry.h"
#include "texts/translate.h"

namespace lk {

namespace {

constexpr std::string_view Context = "lk::Lab";

std::string_view Text(std::string_view german, Language language) {
  return Translate(Context, german, language);
}

}  // namespace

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

EvaluationContent DescribeEvaluation(const Lab& lab, std::string_view decimalSeparator,
                                     Language language) {
  EvaluationContent content;
  for (const LabEstimate& row : lab.Records().Rows()) {
    content.Rows.push_back({std::string(DesignationOf(row)), ZLightText(row, decimalSeparator),
                            ZSpectraText(row, decimalSeparator),
                            DeviationText(row, decimalSeparator)});
  }
  const std::optional<FitResult> fit = lab.Fit();
  if (const std::optional<std::string> fitText = FitText(fit, decimalSeparator)) {
    content.FitLine = *fitText;
  } else {
    content.FitLine = std::string(Text(
        LK_TRANSLATE("lk::Lab",
                     "Noch keine Werte: Supernova wählen, ihre Kurve auf die Referenzkurve legen "
                     "und „Übernehmen“ klicken."),
        language));
  }
  if (lab.PointCount() > 0) {
    const std::string points = std::to_string(lab.PointCount());
    const std::string own = std::to_string(lab.Records().Count());
    const std::string fromFiles = std::to_string(lab.PointCount() - lab.Records().Count());
    const std::string files = std::to_string(lab.FileCount());
    content.PointsLine =
        lab.FileCount() == 0
            ? FillIn(Text(LK_TRANSLATE("lk::Lab", "Punkte: %1, alle eigene"), language), {points})
            : FillIn(Text(LK_TRANSLATE("lk::Lab",
                                       "Punkte: %1 (eigene: %2, aus Dateien: %3; Dateien: %4)"),
                          language),
                     {points, own, fromFiles, files});
  }
  const std::string b = ScaledDecimalText(1003, 3, false, decimalSeparator);
  const std::string stat = ScaledDecimalText(5, 3, false, decimalSeparator);
  const std::string sys = ScaledDecimalText(10, 3, false, decimalSeparator);
  content.SurveyLine = FillIn(
      Text(LK_TRANSLATE("lk::Lab",
                        "Zum Vergleich: Die Lichtkurven von 1504 Supernovae (Dark Energy Survey, "
                        "2024) ergeben b = %1 ± %2 (stat.) ± %3 (syst.). b = 1 heißt "
                        "Zeitdilatation um 1 + z, b = 0 keine Zeitdilatation."),
           language),
      {b, stat, sys});
  content.DiagramDescription = DescribeLabDiagram(lab, decimalSeparator, language);
  return content;
}

std::string JsonString(std::string_view text) {
  static constexpr char Hex[] = "0123456789abcdef";
  std::string json = "\"";
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (c == '"' || c == '\\') {
      json += '\\';
      json += c;
    } else if (byte < 0x20) {
      json += "\\u00";
      json += Hex[byte >> 4];
      json += Hex[byte & 0xFU];
    } else {
      json += c;
    }
  }
  return json + "\"";
}

std::string EvaluationJson(const EvaluationContent& content) {
  std::string json = "{\"rows\": [";
  for (std::size_t r = 0; r < content.Rows.size(); ++r) {
    json += r == 0 ? "[" : ", [";
    for (std::size_t c = 0; c < content.Rows[r].size(); ++c) {
      json += (c == 0 ? "" : ", ") + JsonString(content.Rows[r][c]);
    }
    json += "]";
  }
  return json + "], \"fit\": " + JsonString(content.FitLine) +
         ", \"points\": " + JsonString(content.PointsLine) +
         ", \"survey\": " + JsonString(content.SurveyLine) +
         ", \"description\": " + JsonString(content.DiagramDescription) + "}";
}

Bitmap DrawLabDiagram(const Lab& lab, std::string_view decimalSeparator, Language language) {
  // The diagram's font has printable ASCII only: these texts keep to it in both languages.
  const DiagramTexts texts{
      Text(LK_TRANSLATE("lk::Lab", "1 + z aus Spektren"), language),
      Text(LK_TRANSLATE("lk::Lab", "1 + z aus der Lichtkurve"), language),
      Text(LK_TRANSLATE("lk::Lab", "b = 1: Zeitdilatation"), language),
      Text(LK_TRANSLATE("lk::Lab", "b = 0: keine Zeitdilatation"), language),
      Text(LK_TRANSLATE("lk::Lab", "Ausgleichskurve (1 + z)^b"), language),
      Text(LK_TRANSLATE("lk::Lab", "eigene Werte"), language),
      Text(LK_TRANSLATE("lk::Lab", "aus Dateien"), language),
  };
  return DrawEvaluationDiagram(LabDiagramScene(lab, texts, decimalSeparator));
}

std::string RecordStatusText(const LabEstimate& estimate, std::string_view decimalSeparator,
                             Language language) {
  return FillIn(Text(LK_TRANSLATE("lk::Lab", "%1: z = %2 übernommen"), language),
                {DesignationOf(estimate), ZLightText(estimate, decimalSeparator)});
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
