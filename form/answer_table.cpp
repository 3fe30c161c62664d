/*
 * Turns a teacher's key into the answer table of its class, and a text that is no key into a
 * message. ReadTypedKey is the way in for typed text: it sorts out a blank field, has the rest
 * parsed, and then calls either MakeAnswerTable or KeyErrorText. The table is derived afresh from
 * the key's class code on each call; texts are looked up by their German wording.
 */
#include "form/answer_table.h"

#include "model/unknowns.h"
#include "plot/geometry.h"
#include "texts/translate.h"

namespace lk {

namespace {

constexpr std::string_view Context = "lk::Teachers";

// The order must be that of the enumerators of AnswerText, whose values serve as indices here. A
// missing entry would compile and leave an empty view at the end, and a swapped pair would show
// the wrong text.
constexpr std::array<std::string_view, 15> Texts{
    LK_TRANSLATE("lk::Teachers", "Unbekannte Supernovae"),
    LK_TRANSLATE("lk::Teachers", "Neuer Schlüssel"),
    LK_TRANSLATE("lk::Teachers", "Schlüssel der Lehrkraft:"),
    LK_TRANSLATE("lk::Teachers", "Klassencode:"),
    LK_TRANSLATE("lk::Teachers",
                 "Geben Sie der Klasse den Klassencode und behalten Sie den Schlüssel für sich. "
                 "Der Schlüssel ergibt den Code; der Code verrät den Schlüssel nicht."),
    LK_TRANSLATE("lk::Teachers", "Schlüssel für die Antworten:"),
    LK_TRANSLATE("lk::Teachers", "Antworten für den Klassencode %1"),
    LK_TRANSLATE("lk::Teachers",
                 "z aus der Lichtkurve ist w − 1: das, was der Regler der Stauchung zeigt, wenn "
                 "die rote Kurve genau über der Referenz liegt."),
    LK_TRANSLATE("lk::Teachers", "Antworten drucken…"),
    LK_TRANSLATE("lk::Teachers", "Antworten speichern…"),
    LK_TRANSLATE("lk::Teachers", "Lichtkurven: Antworten der unbekannten Supernovae"),
    LK_TRANSLATE("lk::Teachers", "lichtkurven-antworten"),
    LK_TRANSLATE("lk::Teachers",
                 "Den Klassencode bekommt das Programm für einen Start mit: lichtkurven "
                 "--class-code CODE\nFür alle Starts auf diesem Rechner: in der Datei "
                 "/etc/xdg/lichtkurven/lichtkurven.conf im Abschnitt [lesson] die Zeile\n"
                 "class-code=CODE"),
    LK_TRANSLATE("lk::Teachers",
                 "Solange hier ein Schlüssel steht, trägt die Klassenkopie seinen Klassencode – "
                 "nur den Code, nie den Schlüssel."),
    LK_TRANSLATE("lk::Teachers", "Antworten zeigen"),
};

constexpr std::array<std::string_view, AnswerTableColumns> Header{
    LK_TRANSLATE("lk::Teachers", "Supernova"), LK_TRANSLATE("lk::Teachers", "z"),
    LK_TRANSLATE("lk::Teachers", "z aus der Lichtkurve (w − 1)")};

std::string Translated(std::string_view german, Language language) {
  return std::string(Translate(Context, german, language));
}

}  // namespace

std::string_view AnswerTextOf(AnswerText text, Language language) {
  const auto index = static_cast<std::size_t>(text);
  // A value beyond the list gives an empty text instead of a read past the end.
  return index < Texts.size() ? Translate(Context, Texts[index], language) : std::string_view();
}

const std::array<std::string_view, AnswerTableColumns>& AnswerTableHeader(Language language) {
  static const auto Make = [](Language l) {
    std::array<std::string_view, AnswerTableColumns> header;
    for (std::size_t i = 0; i < header.size(); ++i) {
      header[i] = Translate(Context, Header[i], l);
    }
    return header;
  };
  // Each header is built once, at the first call, and handed out by reference. The views are kept
  // until the program ends, so the texts behind Translate's results must last as long.
  static const std::array<std::string_view, AnswerTableColumns> German = Make(Language::German);
  static const std::array<std::string_view, AnswerTableColumns> English = Make(Language::English);
  return language == Language::English ? English : German;
}

AnswerTable MakeAnswerTable(const TeacherKey& key, Language language,
                            std::string_view decimalSeparator) {
  const ClassCode code = ClassCodeOf(key);
  AnswerTable table;
  table.Key = KeyText(key);
  table.Code = CodeText(code);
  table.Caption = FillIn(AnswerTextOf(AnswerText::TableCaption, language), {table.Code});
  const UnknownClass unknowns = UnknownSupernovae(code);
  // Rows has room for five, so a class must not have more unknowns than that. Here z comes before
  // w - 1, the reverse of the CSV's order; a z of 25 hundredths reads 0.25 or 0,25 by the
  // separator.
  for (std::size_t i = 0; i < unknowns.size(); ++i) {
    const UnknownSupernova& unknown = unknowns[i];
    table.Rows[i] = {std::string(Translate("lk::TForm1", unknown.Entry.Caption, language)),
                     ScaledDecimalText(unknown.ZHundredths, 2, false, decimalSeparator),
                     ScaledDecimalText(unknown.StretchHundredths, 2, false, decimalSeparator)};
  }
  return table;
}

TypedKey ReadTypedKey(std::string_view typed, Language language,
                      std::string_view decimalSeparator) {
  // An empty field, or one with only spaces and dashes, gives neither table nor message, so no
  // error appears before a key is begun.
  if (typed.find_first_not_of(" -") == std::string_view::npos) {
    return {};
  }
  const CodeParse<TeacherKey> parsed = ParseTeacherKey(typed);
  // The error is read unchecked, so a parse without a value must bring one.
  if (!parsed.Value) {
    return {std::nullopt, KeyErrorText(*parsed.Error, language)};
  }
  return {MakeAnswerTable(*parsed.Value, language, decimalSeparator), {}};
}

std::string KeyErrorText(const CodeError& error, Language language) {
  if (error.Problem == CodeProblem::BadCharacter) {
    return FillIn(
        Translated(LK_TRANSLATE("lk::Teachers",
                                "Das Zeichen „%1“ an Stelle %2 gehört nicht in einen Schlüssel. "
                                "Ein Schlüssel hat 12 Zeichen aus A bis Z ohne I und O und aus 2 "
                                "bis 9; Leerzeichen und Striche zählen nicht."),
                   language),
        {error.Character, std::to_string(error.Position)});
  }
  // Any other problem is told as a wrong length: eleven symbols give "eingegeben sind 11".
  return FillIn(
      Translated(LK_TRANSLATE("lk::Teachers", "Ein Schlüssel hat 12 Zeichen; eingegeben sind %1."),
                 language),
      {std::to_string(error.Symbols)});
}

}  // namespace lk
