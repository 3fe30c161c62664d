// Prints what the page is made of as JSON for web/assemble.mjs, which runs this program at build
// time:
//   {"named": {name: [German, English], ...},
//    "catalogue": [[context, German, English], ...],
//    "form": {"window": {...}, "controls": [{...}, ...], "tabStops": [...], "tabOrder": [...],
//             "ranges": [[minimum, maximum, start], ...],
//             "scrollBar": {"thumbWidth": ..., "arrowWidth": ...},
//             "printedPage": {"width": ..., "height": ..., "margin": ...},
//             "maxNameLength": ...},
//    "dialogs": [{"id": ..., "controls": [{...}, ...], ...}, ...]}
// the texts that the page takes by name in both languages (the pages' pictures, the page's own
// messages, the names of the window's parts and the lab's texts), every translated text of the
// program's translation files from the core's table, and the window as the form core describes
// it (form/form_description.h), from which the page's controls, their places and its tables are
// written, and its dialogs as the core describes them (form/dialog_description.h).
#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "form/answer_table.h"
#include "form/dialog_description.h"
#include "form/evaluation_json.h"
#include "form/form.h"
#include "form/form_description.h"
#include "form/lab_texts.h"
#include "form/page_descriptions.h"
#include "plot/description.h"
#include "texts/page_pictures.h"
#include "texts/translate.h"

namespace {

using lk::Language;

// The page's own texts, which the window does not have.
constexpr std::string_view PageContext = "lk::Page";
// The constant holds the German wording, and main hands that same wording with PageContext to
// lk::Translate to get the English. The German is therefore the key as well as the text: to reword
// it here is to ask for another entry of the translations.
constexpr std::string_view NoWebAssembly =
    LK_TRANSLATE("lk::Page",
                 "Dieser Browser kann Lichtkurven nicht ausführen, weil ihm WebAssembly fehlt oder "
                 "es abgeschaltet ist. Bitte öffnen Sie die Datei in einem aktuellen Browser (zum "
                 "Beispiel Firefox, Chrome, Edge oder Safari).");
constexpr std::string_view Languages = LK_TRANSLATE("lk::Page", "Sprache");
constexpr std::string_view Failure =
    LK_TRANSLATE("lk::Page",
                 "Lichtkurven ist auf einen inneren Fehler gestoßen und kann nicht weiterlaufen. "
                 "Bitte starten Sie es neu.");
// The kinds of fault that the page names after the call into the core that failed.
constexpr std::string_view Faults[] = {
    LK_TRANSLATE("lk::Page", "Abbruch des Kerns"), LK_TRANSLATE("lk::Page", "Ausnahme im Kern"),
    LK_TRANSLATE("lk::Page", "ungültiges Argument"), LK_TRANSLATE("lk::Page", "Fehler der Seite")};

// The caption of the info page's "Klassencode…" with a code set.
constexpr std::string_view ClassCodeContext = "lk::ClassCode";
// The "%1" is a placeholder. This program puts nothing in its place, so the page receives the mark
// and fills it.
constexpr std::string_view ClassCodeButton = LK_TRANSLATE("lk::ClassCode", "Code %1");
// The dialog of "Für Lehrkräfte…": the settings of a lesson and the class copy that carries them.
constexpr std::string_view TeachersContext = "lk::Teachers";
// Each row pairs the name in the JSON with the German wording. main takes both halves of a row by
// the same index, so rows may change places freely, but a new row reaches the output only once
// main's list names its index too.
constexpr std::pair<std::string_view, std::string_view> TeachersTexts[] = {
    {"TeachersTitle", LK_TRANSLATE("lk::Teachers", "Für Lehrkräfte")},
    {"TeachersExplanation",
     LK_TRANSLATE("lk::Teachers",
                  "Mit der Einstellung „Antworten zurückhalten“ zeigen die Daten-Seite und die "
                  "Auswertung die Rotverschiebungen aus Spektren, die Abweichungen und die "
                  "Ausgleichskurve erst, wenn alle fünf Supernovae übernommen sind.")},
    {"TeachersHoldBack",
     LK_TRANSLATE("lk::Teachers",
                  "Antworten zurückhalten, bis alle fünf Supernovae übernommen sind")},
    {"TeachersCopyNote",
     LK_TRANSLATE("lk::Teachers",
                  "Die Klassenkopie ist diese Seite als eine Datei, mit den gewählten "
                  "Einstellungen darin. Geben Sie sie der Klasse; in ihr lassen sich die "
                  "Einstellungen nicht ändern. Das SCORM-Paket trägt dieselbe Kopie für eine "
                  "Lernplattform wie Moodle oder ILIAS.")},
    {"TeachersDownload", LK_TRANSLATE("lk::Teachers", "Klassenkopie herunterladen")},
    {"TeachersCopyName", LK_TRANSLATE("lk::Teachers", "lichtkurven-klasse")},
    {"TeachersPackage", LK_TRANSLATE("lk::Teachers", "SCORM-Paket herunterladen")},
    {"TeachersFixedHeldBack",
     LK_TRANSLATE("lk::Teachers",
                  "Die Einstellungen sind in dieser Kopie fest: Die Antworten werden "
                  "zurückgehalten, bis alle fünf Supernovae übernommen sind.")},
    {"TeachersFixedShown",
     LK_TRANSLATE("lk::Teachers",
                  "Die Einstellungen sind in dieser Kopie fest: Die Antworten werden gezeigt.")},
    {"TeachersOpenGuide", LK_TRANSLATE("lk::Teachers", "Leitfaden öffnen")},
    {"TeachersClose", LK_TRANSLATE("lk::Teachers", "Schließen")},
};

// The names of the window and its panels for screen readers, as the desktop window gives them.
constexpr std::string_view AccessibilityContext = "Accessibility";
// Here main takes only the wording by index and writes the name out again itself, so the order of
// the rows counts: with the second and third rows exchanged, "Panel1Name" would carry "Auswahl und
// Regler". The sixth panel has no row, since its name comes from the lab's texts.
constexpr std::pair<std::string_view, std::string_view> PartNames[] = {
    {"Form1Name", LK_TRANSLATE("Accessibility", "Lichtkurven")},
    {"Panel1Name", LK_TRANSLATE("Accessibility", "Diagramm")},
    {"Panel2Name", LK_TRANSLATE("Accessibility", "Auswahl und Regler")},
    {"Panel3Name", LK_TRANSLATE("Accessibility", "Schaltflächen")},
    {"Panel4Name", LK_TRANSLATE("Accessibility", "Info-Seite")},
    {"Panel5Name", LK_TRANSLATE("Accessibility", "Daten-Seite")},
    {"Panel7Name", LK_TRANSLATE("Accessibility", "Aufgabe und Legende")}};

// A text in both languages.
using Both = std::pair<std::string, std::string>;

// The callers put no quotation marks around the result, so it has to be a finished JSON string,
// marks and escapes included. Pass a std::string_view or std::string, not a bare literal: a char
// pointer converts to bool before it converts to a string_view, so Json("choice") would pick the
// bool overload and give true.
std::string Json(std::string_view text) {
  return lk::JsonString(text);
}

std::string Json(std::int32_t value) {
  return std::to_string(value);
}

std::string Json(bool value) {
  return value ? "true" : "false";
}

// Keeps "none" apart from zero: an empty optional becomes null, one that holds 0 becomes 0. The
// cast lets an optional enumeration through as its number; an optional text would not compile
// here.
template <typename T>
std::string Json(const std::optional<T>& value) {
  return value ? Json(static_cast<std::int32_t>(*value)) : "null";
}

// Returns a finished JSON value, quotation marks included, so it must not go through Json again.
// Red 255, green 128 and blue 0 give "#ff8000"; no colour gives null, without marks.
std::string Colour(const std::optional<lk::Rgb>& colour) {
  if (!colour) {
    return "null";
  }
  // With two digits for each channel, which holds for values from 0 to 255, the text is nine
  // characters and the closing zero, ten bytes of the sixteen.
  char text[16];
  std::snprintf(text, sizeof text, "\"#%02x%02x%02x\"", colour->Red, colour->Green, colour->Blue);
  return text;
}

// The JSON names the kind instead of giving its number, so the enumerators can be reordered
// without a change to the output. Renaming a text here does change it, and whatever reads the JSON
// must follow.
constexpr std::string_view KindName(lk::ControlKind kind) {
  switch (kind) {
    case lk::ControlKind::Panel:
      return "Panel";
    case lk::ControlKind::Label:
      return "Label";
    case lk::ControlKind::Image:
      return "Image";
    case lk::ControlKind::PaintBox:
      return "PaintBox";
    case lk::ControlKind::ScrollBar:
      return "ScrollBar";
    case lk::ControlKind::Edit:
      return "Edit";
    case lk::ControlKind::RadioButton:
      return "RadioButton";
    case lk::ControlKind::PushButton:
      return "PushButton";
    case lk::ControlKind::Table:
      return "Table";
    case lk::ControlKind::TextField:
      return "TextField";
    case lk::ControlKind::Swatch:
      return "Swatch";
  }
  // Reached only by a value that has no case above. A new kind without a case would thus go out as
  // an empty text, and without this line the function would run off its end, which is undefined.
  return "";
}

// Works as KindName does: a font role goes out by name, and one without a case as an empty text.
constexpr std::string_view FontName(lk::FontRole font) {
  switch (font) {
    case lk::FontRole::Window:
      return "Window";
    case lk::FontRole::WhiteBold:
      return "WhiteBold";
    case lk::FontRole::BlackBold:
      return "BlackBold";
    case lk::FontRole::TextBold:
      return "TextBold";
    case lk::FontRole::WhiteText:
      return "WhiteText";
    case lk::FontRole::WhiteSmall:
      return "WhiteSmall";
  }
  return "";
}

// Writes one control as a flat JSON object with the same keys for every control, whatever its
// kind. The caption goes out as its context and German wording, the pair under which a row of the
// catalogue holds the English.
std::string ControlJson(const lk::ControlSpec& described) {
  // The values are finished JSON and are owned as std::string, because each call returns a
  // temporary that a view would outlive. A control with no accessible name gets an empty text, not
  // null. Alignment and shape know two words each: whatever is not Centre becomes "left", and
  // whatever is not Disc becomes "line".
  const std::pair<std::string_view, std::string> fields[] = {
      {"name", Json(described.Name)},
      {"id", Json(described.Id)},
      {"kind", Json(KindName(described.Kind))},
      {"parent", Json(described.Parent)},
      {"left", Json(described.Rect.Left)},
      {"top", Json(described.Rect.Top)},
      {"width", Json(described.Rect.Width)},
      {"height", Json(described.Rect.Height)},
      {"colour", Colour(described.Colour)},
      {"font", Json(FontName(described.Font))},
      {"context", Json(lk::CaptionKey(described).Context)},
      {"german", Json(lk::CaptionKey(described).German)},
      {"tab", Json(described.TabPosition)},
      {"control", Json(described.Control)},
      {"page", Json(static_cast<std::int32_t>(described.Page))},
      {"entry", Json(described.Entry)},
      {"bar", Json(described.Bar)},
      {"raised", Json(described.Raised)},
      {"wordWrap", Json(described.WordWrap)},
      {"autoWidth", Json(described.AutoWidth)},
      {"hiddenAtStart", Json(described.HiddenAtStart)},
      {"accessibleName",
       Json(lk::AccessibleNameOf(described, lk::Language::German).value_or(std::string_view{}))},
      {"align",
       Json(std::string_view(described.Align == lk::TextAlign::Centre ? "centre" : "left"))},
      {"shape",
       Json(std::string_view(described.Shape == lk::SwatchShape::Disc ? "disc" : "line"))}};
  std::string out = "{";
  // The separator is empty before the first field and a comma from then on, so no comma follows
  // the last one, which JSON would reject. The other lists below are joined in the same way.
  const char* separator = "";
  for (const auto& [key, value] : fields) {
    out += separator + Json(key) + ": " + value;
    separator = ", ";
  }
  return out + "}";
}

// Builds the value of the "form" key as one object, piece by piece; each piece closes the list
// before it and opens the next, so pieces cannot be moved without their brackets and commas.
std::string FormJson() {
  const lk::WindowSpec& window = lk::WindowDescription;
  std::string out =
      "{\"window\": {\"name\": " + Json(window.Name) + ", \"width\": " + Json(window.ClientWidth) +
      ", \"height\": " + Json(window.ClientHeight) + ", \"colour\": " + Colour(window.Colour) +
      ", \"defaultButton\": " + Json(window.DefaultButton) + "},\n\"controls\": [";
  const char* separator = "\n  ";
  for (const lk::ControlSpec& described : lk::FormDescription()) {
    out += separator + ControlJson(described);
    separator = ",\n  ";
  }
  // The core's name of every tab stop by its number, and the order of the Tab key.
  out += "],\n\"tabStops\": [";
  // The separator still holds the comma of the list before, so it has to be set back before each
  // new list, or that list would begin with a comma.
  separator = "";
  // A name's place in this list is the number of its tab stop. That needs the values of
  // FormControl to run from 0 to FormControlCount - 1 without a gap.
  for (std::size_t i = 0; i < lk::FormControlCount; ++i) {
    const auto control = static_cast<lk::FormControl>(i);
    // Choice goes out under a fixed word and is not looked up with ControlOfTabStop; the other
    // stops carry the name of the control found there.
    out +=
        separator + (control == lk::FormControl::Choice ? Json(std::string_view("choice"))
                                                        : Json(lk::ControlOfTabStop(control).Name));
    separator = ", ";
  }
  out += "],\n\"tabOrder\": [";
  separator = "";
  // These numbers are places in "tabStops" above: a 3 here means the fourth name there.
  for (const lk::FormControl control : lk::TabOrder) {
    out += separator + Json(static_cast<std::int32_t>(control));
    separator = ", ";
  }
  out += "],\n\"ranges\": [";
  separator = "";
  // The ranges carry no names, so a bar is known only by its place in AllScrollBars. Changing that
  // order changes which bar a range belongs to.
  for (const lk::ScrollBarId bar : lk::AllScrollBars) {
    const lk::ScrollRange& range = lk::RangeOf(bar);
    // The parentheses are needed: separator and "[" are both plain character pointers, which +
    // cannot join, so the std::string has to be built first.
    out += separator + ("[" + Json(range.Minimum) + ", " + Json(range.Maximum) + ", " +
                        Json(range.Start) + "]");
    separator = ", ";
  }
  // The parts of the scroll bars, and the printed page in millimetres.
  out += "],\n\"scrollBar\": {\"thumbWidth\": " + Json(lk::ScrollThumbWidth) +
         ", \"arrowWidth\": " + Json(lk::ScrollArrowWidth) + "}";
  out += ",\n\"printedPage\": {\"width\": " + Json(lk::PrintedPage.WidthMillimetres) +
         ", \"height\": " + Json(lk::PrintedPage.HeightMillimetres) +
         ", \"margin\": " + Json(lk::PrintedPage.MarginMillimetres) + "}";
  // The longest student's name the core keeps.
  out += ",\n\"maxNameLength\": " + Json(static_cast<std::int32_t>(lk::MaxStudentNameLength));
  // Closes the object that the text before "window" opened.
  return out + "}";
}

// A list of its own beside KindName, since dialogs have their own enumeration of kinds; here too a
// kind without a case gives an empty text.
constexpr std::string_view DialogKindName(lk::DialogControlKind kind) {
  switch (kind) {
    case lk::DialogControlKind::Text:
      return "Text";
    case lk::DialogControlKind::Message:
      return "Message";
    case lk::DialogControlKind::TextField:
      return "TextField";
    case lk::DialogControlKind::PushButton:
      return "PushButton";
  }
  return "";
}

// The dialogs as the core describes them (form/dialog_description.h), for web/dialog_page.mjs.
std::string DialogsJson() {
  // Builds an array with one object for each dialog, and in it the lists of its parts and
  // controls. An empty list comes out as [], since only the entries bring separators.
  std::string out = "[";
  const char* separator = "\n  ";
  // The list holds pointers that are followed without a test, so each must point to a description.
  for (const lk::DialogSpec* dialog : lk::DialogDescriptions()) {
    out += separator;
    separator = ",\n  ";
    // The title is not translated here: it goes out as context and German wording, as the captions
    // of the controls do, and is to be matched with the catalogue.
    out += "{\"id\": " + Json(dialog->Id) + ", \"element\": " + Json(dialog->Element) +
           ", \"title\": {\"context\": " + Json(dialog->Title.Context) +
           ", \"german\": " + Json(dialog->Title.German) + "}" +
           ", \"question\": " + Json(dialog->Question) + ", \"screen\": " + Json(dialog->Screen) +
           ", \"minimumWidth\": " + Json(dialog->MinimumWidth) +
           ", \"columns\": " + Json(dialog->Columns) + ", \"spacing\": " + Json(dialog->Spacing) +
           ", \"margin\": " + Json(dialog->Margin) + ", \"parts\": [";
    // The inner lists need a separator of their own, because the outer one must keep its comma for
    // the next dialog.
    const char* inner = "";
    for (const lk::DialogPartSpec& part : dialog->Parts) {
      out += inner + ("{\"id\": " + Json(part.Id) + ", \"element\": " + Json(part.Element) + "}");
      inner = ", ";
    }
    out += "], \"controls\": [";
    inner = "\n    ";
    for (const lk::DialogControlSpec& control : dialog->Controls) {
      out += inner;
      inner = ",\n    ";
      out += "{\"id\": " + Json(control.Id) + ", \"element\": " + Json(control.Element) +
             ", \"kind\": " + Json(DialogKindName(control.Kind)) +
             ", \"context\": " + Json(control.Caption.Context) +
             ", \"german\": " + Json(control.Caption.German) + ", \"part\": " + Json(control.Part) +
             ", \"row\": " + Json(control.Row) + ", \"column\": " + Json(control.Column) +
             ", \"columnSpan\": " + Json(control.ColumnSpan) +
             ", \"maxLength\": " + Json(control.MaxLength) +
             ", \"tab\": " + Json(control.TabPosition) + ", \"default\": " + Json(control.Default) +
             ", \"cancel\": " + Json(control.Cancel) + ", \"closes\": " + Json(control.Closes) +
             ", \"focusable\": " + Json(control.Focusable) +
             ", \"labelFor\": " + Json(control.LabelFor) +
             ", \"describedBy\": " + Json(control.DescribedBy) + "}";
    }
    out += "]}";
  }
  return out + "]";
}

}  // namespace

// Gathers the named texts in both languages, then joins them with the catalogue, the form and the
// dialogs in one string that is written at the end.
int main() {
  using lk::PagePicture;
  // Calls the given function once for each language, German first; that order becomes the order of
  // the pair and of the two texts in the JSON. Both results are copied into strings, so the
  // function may return a view or a string.
  const auto both = [](auto text) {
    return Both{std::string(text(Language::German)), std::string(text(Language::English))};
  };
  const auto translated = [&](std::string_view context, std::string_view german) {
    return both([=](Language language) { return lk::Translate(context, german, language); });
  };
  // The flag chooses between the picture's name (true) and its text (false). The description is
  // always asked for with the answers held back.
  const auto picture = [&](PagePicture page, bool name) {
    return both([=](Language language) {
      const auto described = lk::DescribePagePicture(page, language, lk::Answers::HeldBack);
      return name ? described.Name : described.Text;
    });
  };
  using lk::LabText;
  const auto lab = [&](LabText text) {
    return both([=](Language language) { return lk::LabTextOf(text, language); });
  };
  // The column is not checked against the header's length; the calls below use 0 to 3.
  const auto header = [&](std::size_t column) {
    return both([=](Language language) { return lk::EvaluationHeader(language)[column]; });
  };
  // The names become keys of one JSON object together with those of keyTexts below, so none may
  // occur twice across the two lists. The entries of Faults are tied to their names here by index
  // alone, so a new order there would mix up the messages.
  std::pair<std::string_view, Both> named[] = {
      {"InfoPageName", picture(PagePicture::Info, true)},
      {"InfoPageText", picture(PagePicture::Info, false)},
      {"DataPageName", picture(PagePicture::Data, true)},
      {"PlotName", both([](Language language) { return lk::PlotAreaName(language); })},
      {"NoWebAssembly", translated(PageContext, NoWebAssembly)},
      // The restart of the failure's message, as the end screen words it.
      {"Restart", both([](Language language) {
         // The result of the search is followed without a test, so the end screen must keep a
         // control with the id "restart".
         return lk::DialogCaptionOf(*lk::FindDialogControl(lk::EndScreenDescription, "restart"),
                                    language);
       })},
      {"Languages", translated(PageContext, Languages)},
      {"Failure", translated(PageContext, Failure)},
      {"FaultAbort", translated(PageContext, Faults[0])},
      {"FaultException", translated(PageContext, Faults[1])},
      {"FaultArgument", translated(PageContext, Faults[2])},
      {"FaultError", translated(PageContext, Faults[3])},
      {"Form1Name", translated(AccessibilityContext, PartNames[0].second)},
      {"Panel1Name", translated(AccessibilityContext, PartNames[1].second)},
      {"Panel2Name", translated(AccessibilityContext, PartNames[2].second)},
      {"Panel3Name", translated(AccessibilityContext, PartNames[3].second)},
      {"Panel4Name", translated(AccessibilityContext, PartNames[4].second)},
      {"Panel5Name", translated(AccessibilityContext, PartNames[5].second)},
      {"Panel7Name", translated(AccessibilityContext, PartNames[6].second)},
      // The lab's page, its question and the header of its table, as the core names them.
      {"Panel6Name", lab(LabText::PageName)},
      {"LabTableName", lab(LabText::TableName)},
      {"LabDiagramName", lab(LabText::DiagramName)},
      {"LabQuestion", lab(LabText::Question)},
      {"LabAnswerSave", lab(LabText::AnswerSave)},
      {"LabAnswerDiscard", lab(LabText::AnswerDiscard)},
      {"LabAnswerCancel", lab(LabText::AnswerCancel)},
      {"LabPrintTitle", lab(LabText::PrintTitle)},
      {"LabDocumentName", lab(LabText::DocumentName)},
      {"LabHeaderDesignation", header(0)},
      {"LabHeaderLight", header(1)},
      {"LabHeaderSpectra", header(2)},
      {"LabHeaderDeviation", header(3)},
      {"DataPageHeldBackText", both([](Language language) {
         return lk::DescribePagePicture(PagePicture::Data, language, lk::Answers::HeldBack).Text;
       })},
      {TeachersTexts[0].first, translated(TeachersContext, TeachersTexts[0].second)},
      {TeachersTexts[1].first, translated(TeachersContext, TeachersTexts[1].second)},
      {TeachersTexts[2].first, translated(TeachersContext, TeachersTexts[2].second)},
      {TeachersTexts[3].first, translated(TeachersContext, TeachersTexts[3].second)},
      {TeachersTexts[4].first, translated(TeachersContext, TeachersTexts[4].second)},
      {TeachersTexts[5].first, translated(TeachersContext, TeachersTexts[5].second)},
      {TeachersTexts[6].first, translated(TeachersContext, TeachersTexts[6].second)},
      {TeachersTexts[7].first, translated(TeachersContext, TeachersTexts[7].second)},
      {TeachersTexts[8].first, translated(TeachersContext, TeachersTexts[8].second)},
      {TeachersTexts[9].first, translated(TeachersContext, TeachersTexts[9].second)},
      {TeachersTexts[10].first, translated(TeachersContext, TeachersTexts[10].second)},
      {"ClassCodeButton", translated(ClassCodeContext, ClassCodeButton)}};
  // The part of the unknown supernovae in the dialog "Für Lehrkräfte…" (form/answer_table.h).
  using lk::AnswerText;
  const auto answer = [&](AnswerText text) {
    return both([=](Language language) { return lk::AnswerTextOf(text, language); });
  };
  // Again the column is not checked; the calls below use 0 to 2.
  const auto answerHeader = [&](std::size_t column) {
    return both([=](Language language) { return lk::AnswerTableHeader(language)[column]; });
  };
  const std::pair<std::string_view, Both> keyTexts[] = {
      {"KeyHeading", answer(AnswerText::Heading)},
      {"KeyNew", answer(AnswerText::NewKey)},
      {"KeyCaption", answer(AnswerText::KeyCaption)},
      {"KeyCodeCaption", answer(AnswerText::CodeCaption)},
      {"KeyNote", answer(AnswerText::KeyNote)},
      {"KeyField", answer(AnswerText::KeyField)},
      {"KeyStretchNote", answer(AnswerText::StretchNote)},
      {"KeyPrint", answer(AnswerText::Print)},
      {"KeySave", answer(AnswerText::SaveCsv)},
      {"KeyPrintTitle", answer(AnswerText::PrintTitle)},
      {"KeyDocumentName", answer(AnswerText::DocumentName)},
      {"KeyCopyCarriesCode", answer(AnswerText::CopyCarriesCode)},
      {"KeyShowAnswers", answer(AnswerText::ShowAnswers)},
      {"KeyHeaderSupernova", answerHeader(0)},
      {"KeyHeaderZ", answerHeader(1)},
      {"KeyHeaderStretch", answerHeader(2)}};
  std::string out = "{\"named\": {";
  const char* separator = "\n  ";
  for (const auto& [name, text] : named) {
    out += separator + Json(name) + ": [" + Json(text.first) + ", " + Json(text.second) + "]";
    separator = ",\n  ";
  }
  // The separator is deliberately not set back here: these entries continue the same object, and
  // the loop above has already left a comma in it. This loop never sets it itself, so it depends
  // on running second.
  for (const auto& [name, text] : keyTexts) {
    out += separator + Json(name) + ": [" + Json(text.first) + ", " + Json(text.second) + "]";
  }
  out += "},\n\"catalogue\": [";
  separator = "\n  ";
  // The context goes out with each row because the German wording alone need not be unique:
  // lookups go by context and wording together.
  for (const lk::TranslatedText& text : lk::TranslatedTexts()) {
    out += separator +
           ("[" + Json(text.Context) + ", " + Json(text.German) + ", " + Json(text.English) + "]");
    separator = ",\n  ";
  }
  // FormJson and DialogsJson return complete values, so only their keys are added here, and the
  // last brace closes the object opened before "named".
  out += "],\n\"form\": " + FormJson() + ",\n\"dialogs\": " + DialogsJson() + "}\n";
  // The text is written as it stands, not as a format: it contains signs such as the "%1" of "Code
  // %1", which printf would take for a conversion.
  std::fputs(out.c_str(), stdout);
  return 0;
}
