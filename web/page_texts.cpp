// Prints the page's texts as JSON for web/assemble.mjs, which runs this program at build time:
//   {"german": {name: text, ...}, "translations": [[context, German, English], ...]}
// the German texts that the page's markup takes by name (the pages' pictures, the page's own
// messages and the lab's controls), and every translated text of the program's translation files,
// from the core's table.
#include <cstdio>
#include <string>
#include <string_view>
#include <utility>

#include "form/evaluation.h"
#include "texts/page_pictures.h"
#include "texts/translate.h"

namespace {

// The page's own texts, which the window does not have.
constexpr std::string_view NoWebAssembly =
    LK_TRANSLATE("lk::Page",
                 "Dieser Browser kann Lichtkurven nicht ausführen, weil ihm WebAssembly fehlt oder "
                 "es abgeschaltet ist. Bitte öffnen Sie die Datei in einem aktuellen Browser (zum "
                 "Beispiel Firefox, Chrome, Edge oder Safari).");
constexpr std::string_view Ended =
    LK_TRANSLATE("lk::Page", "Lichtkurven ist beendet. Sie können dieses Fenster jetzt schließen.");
constexpr std::string_view Restart = LK_TRANSLATE("lk::Page", "Neu starten");
constexpr std::string_view Languages = LK_TRANSLATE("lk::Page", "Sprache");
constexpr std::string_view Failure =
    LK_TRANSLATE("lk::Page",
                 "Lichtkurven ist auf einen inneren Fehler gestoßen und kann nicht weiterlaufen. "
                 "Bitte starten Sie es neu.");
// The kinds of fault that the page names after the call into the core that failed.
constexpr std::string_view Faults[] = {
    LK_TRANSLATE("lk::Page", "Abbruch des Kerns"), LK_TRANSLATE("lk::Page", "Ausnahme im Kern"),
    LK_TRANSLATE("lk::Page", "ungültiges Argument"), LK_TRANSLATE("lk::Page", "Fehler der Seite")};

}  // namespace

int main() {
  using lk::Language;
  using lk::PagePicture;
  const auto info = lk::DescribePagePicture(PagePicture::Info, Language::German);
  const auto data = lk::DescribePagePicture(PagePicture::Data, Language::German);
  const std::pair<std::string_view, std::string_view> german[] = {
      {"InfoPageName", info.Name}, {"InfoPageText", info.Text},      {"DataPageName", data.Name},
      {"DataPageText", data.Text}, {"NoWebAssembly", NoWebAssembly}, {"Ended", Ended},
      {"Restart", Restart},        {"Languages", Languages},         {"Failure", Failure},
      {"FaultAbort", Faults[0]},   {"FaultException", Faults[1]},    {"FaultArgument", Faults[2]},
      {"FaultError", Faults[3]}};
  // The lab's controls, its question and the header of its table, as the core names them.
  using lk::LabText;
  const auto lab = [](LabText text) { return lk::LabTextOf(text, Language::German); };
  const auto& header = lk::EvaluationHeader(Language::German);
  const std::pair<std::string_view, std::string_view> labTexts[] = {
      {"LabRecord", lab(LabText::Record)},
      {"LabEvaluation", lab(LabText::Evaluation)},
      {"LabBack", lab(LabText::Back)},
      {"LabSave", lab(LabText::Save)},
      {"LabOpen", lab(LabText::Open)},
      {"LabPrint", lab(LabText::Print)},
      {"LabPageName", lab(LabText::PageName)},
      {"LabTableName", lab(LabText::TableName)},
      {"LabDiagramName", lab(LabText::DiagramName)},
      {"LabQuestion", lab(LabText::Question)},
      {"LabAnswerSave", lab(LabText::AnswerSave)},
      {"LabAnswerDiscard", lab(LabText::AnswerDiscard)},
      {"LabAnswerCancel", lab(LabText::AnswerCancel)},
      {"LabPrintTitle", lab(LabText::PrintTitle)},
      {"LabHeaderDesignation", header[0]},
      {"LabHeaderLight", header[1]},
      {"LabHeaderSpectra", header[2]},
      {"LabHeaderDeviation", header[3]}};
  std::string out = "{\"german\": {";
  const char* separator = "\n  ";
  for (const auto& [name, text] : german) {
    out += separator + lk::JsonString(name) + ": " + lk::JsonString(text);
    separator = ",\n  ";
  }
  for (const auto& [name, text] : labTexts) {
    out += separator + lk::JsonString(name) + ": " + lk::JsonString(text);
  }
  out += "},\n\"translations\": [";
  separator = "\n  ";
  for (const lk::TranslatedText& text : lk::TranslatedTexts()) {
    out += separator + ("[" + lk::JsonString(text.Context) + ", " + lk::JsonString(text.German) +
                        ", " + lk::JsonString(text.English) + "]");
    separator = ",\n  ";
  }
  out += "]}\n";
  std::fputs(out.c_str(), stdout);
  return 0;
}
