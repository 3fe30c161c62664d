/*
 * Supplies the lab's wording in German or English and prepares the student's name for display and
 * for file names. Fixed texts go through Text, which looks up the German wording in one shared
 * context; messages with values then pass through FillIn, which replaces %1, %2 and so on. The
 * name functions decode UTF-8 one code point at a time with CodePointAt, filter what they find and
 * tidy the spaces with CollapseSpaces. DocumentFileName joins both halves: a translated base name
 * and a cleaned student's name. Nothing here keeps changing state between calls.
 */
#include "form/lab_texts.h"

#include <string>

#include "form/dialog_description.h"
#include "form/lab_csv.h"
#include "plot/geometry.h"
#include "texts/translate.h"

namespace lk {

namespace {

// Text looks up under this context, so the context written out in each LK_TRANSLATE here has to be
// the same string.
constexpr std::string_view Context = "lk::Lab";

std::string_view Text(std::string_view german, Language language) {
  return Translate(Context, german, language);
}

// The search result is dereferenced at once, so `control` must be a name that
// SaveQuestionDescription contains. Renaming a control there means changing the names passed in
// LabTextOf as well.
std::string_view SaveQuestionText(std::string_view control, Language language) {
  return DialogCaptionOf(*FindDialogControl(SaveQuestionDescription, control), language);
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
    // The question's texts stand in its description.
    case LabText::Question:
      return SaveQuestionText("question", language);
    case LabText::AnswerSave:
      return SaveQuestionText("save", language);
    case LabText::AnswerDiscard:
      return SaveQuestionText("discard", language);
    case LabText::AnswerCancel:
      return SaveQuestionText("cancel", language);
    case LabText::FileFilter:
      return Text(LK_TRANSLATE("lk::Lab", "CSV-Tabellen (*.csv)"), language);
    // This text and ReadFailed are returned with their placeholders still in them; the caller has
    // to fill them in.
    case LabText::SaveFailed:
      return Text(LK_TRANSLATE("lk::Lab", "Die Datei „%1“ konnte nicht gespeichert werden: %2"),
                  language);
    case LabText::ReadFailed:
      return Text(LK_TRANSLATE("lk::Lab", "Die Datei „%1“ konnte nicht gelesen werden."), language);
    case LabText::DocumentName:
      return Text(LK_TRANSLATE("lk::Lab", "lichtkurven-auswertung"), language);
    // PrintTitle leaves the switch for the return below it, which gives the function a result on
    // every path. Without a default label a compiler can warn when a new LabText has no case.
    case LabText::PrintTitle:
      break;
  }
  return Text(LK_TRANSLATE("lk::Lab", "Lichtkurven: Auswertung"), language);
}

const std::array<std::string_view, EvaluationColumnCount>& EvaluationHeader(Language language) {
  // The German headers double as the lookup keys of the English ones, so this array has to be
  // initialised first. Both are static because the function returns a reference.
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
                {DesignationOf(estimate, language), ZText(estimate.Stretch, decimalSeparator)});
}

// Every problem other than BadCharacter is reported as a wrong length, with the number of symbols
// that were counted. A new CodeProblem would need its own branch here.
std::string ClassCodeErrorText(const CodeError& error, Language language) {
  if (error.Problem == CodeProblem::BadCharacter) {
    return FillIn(Text(LK_TRANSLATE("lk::Lab",
                                    "Das Zeichen „%1“ an Stelle %2 gehört nicht zu einem "
                                    "Klassencode. Erlaubt sind die Buchstaben außer I und O, die "
                                    "Ziffern 2 bis 9, Leerzeichen und Bindestriche."),
                       language),
                  {error.Character, std::to_string(error.Position)});
  }
  return FillIn(
      Text(LK_TRANSLATE("lk::Lab", "Ein Klassencode hat 6 Zeichen, hier sind es %1."), language),
      {std::to_string(error.Symbols)});
}

std::string ClassCodeFixedText(std::string_view code, Language language) {
  return FillIn(
      Text(LK_TRANSLATE("lk::Lab", "Der Klassencode %1 bleibt für diese Stunde."), language),
      {code});
}

namespace {

// The code point that starts at `at` in `text` and its length in bytes; length 0 for a byte that
// starts no well-formed sequence.
struct CodePoint {
  // A zero here does not signal failure: a NUL byte decodes to Value 0 with Length 1. Callers have
  // to test Length.
  char32_t Value;
  std::size_t Length;
};
// `at` must be below text.size(), since the lead byte is read without a check. The lead gives the
// length and the top bits, and each following byte adds six more: C3 BC (ü) gives 3, then 3 * 64 +
// 0x3C = 0xFC.
CodePoint CodePointAt(std::string_view text, std::size_t at) {
  // Where char is signed, bytes from 0x80 up would be negative and miss every range below; the
  // cast prevents that.
  const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
  const unsigned char lead = byte(at);
  if (lead < 0x80) {
    return {lead, 1};
  }
  std::size_t length = 0;
  char32_t value = 0;
  // C0 and C1 are left out because they could only start overlong forms of ASCII. That is why the
  // overlong test further down needs to look at lengths 3 and 4 only.
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
    value = lead & 0x1FU;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    value = lead & 0x0FU;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    value = lead & 0x07U;
  } else {
    return {0, 0};
  }
  // A sequence cut off by the end of the text is refused before its following bytes are read.
  if (text.size() - at < length) {
    return {0, 0};
  }
  for (std::size_t k = 1; k < length; ++k) {
    if ((byte(at + k) & 0xC0U) != 0x80U) {
      return {0, 0};
    }
    value = (value << 6) | (byte(at + k) & 0x3FU);
  }
  // Refuses what has the right bit pattern but is not valid UTF-8: E0 80 AF would be an overlong
  // 0x2F, ED A0 80 the surrogate 0xD800, and F4 90 80 80 would give 0x110000, beyond the last code
  // point.
  const bool overlong = (length == 3 && value < 0x800) || (length == 4 && value < 0x10000);
  if (overlong || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) {
    return {0, 0};
  }
  return {value, length};
}

// Covers the control ranges on both sides of printable ASCII and the Unicode line and paragraph
// separators. Callers that want a space in place of such a character must test for it before
// asking here.
bool IsControl(char32_t c) {
  return c < 0x20 || (c >= 0x7F && c <= 0x9F) || c == 0x2028 || c == 0x2029;
}

// Runs of spaces as one, none at either end.
std::string CollapseSpaces(std::string_view text) {
  std::string out;
  for (const char c : text) {
    // The test for an empty result drops leading spaces. At most one space can remain at the end,
    // which the loop below removes.
    if (c == ' ' && (out.empty() || out.back() == ' ')) {
      continue;
    }
    out += c;
  }
  while (!out.empty() && out.back() == ' ') {
    out.pop_back();
  }
  return out;
}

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
    case CsvProblem::NoClassCode:
      return Text(LK_TRANSLATE("lk::Lab",
                               "Die Zeile einer unbekannten Supernova nennt keinen Klassencode."),
                  language);
    case CsvProblem::BadClassCode:
      return Text(LK_TRANSLATE("lk::Lab", "Hier steht kein Klassencode."), language);
    case CsvProblem::MixedClassCodes:
      return Text(LK_TRANSLATE("lk::Lab",
                               "Die Zeile nennt einen anderen Klassencode als die Zeilen davor."),
                  language);
    case CsvProblem::NotATable:
      return Text(LK_TRANSLATE("lk::Lab",
                               "Die Datei ist weder eine CSV-Tabelle noch eine "
                               "OpenDocument-Tabelle, die das Programm lesen kann."),
                  language);
    // Inconsistent shares the return after the switch, so a value without a case would also get
    // this text.
    case CsvProblem::Inconsistent:
      break;
  }
  return Text(LK_TRANSLATE("lk::Lab", "Die Werte der Zeile passen nicht zueinander."), language);
}

}  // namespace

// Works in a fixed order: decode and filter, collapse the spaces, cut to length, collapse again.
// Collapsing before the cut keeps surplus spaces from using up the allowed characters.
std::string CleanStudentName(std::string_view typed, std::size_t maxCharacters) {
  std::string spaced;
  for (std::size_t i = 0; i < typed.size();) {
    const CodePoint c = CodePointAt(typed, i);
    // Only the one bad byte is skipped, so decoding resumes at the next byte and the valid text
    // after it is kept.
    if (c.Length == 0) {
      ++i;
      continue;
    }
    // These must be caught before IsControl, which would drop most of them and join the words on
    // either side. The no-break space 0xA0 is no control character, but CollapseSpaces knows only
    // the plain space.
    if (c.Value == '\t' || c.Value == '\n' || c.Value == '\r' || c.Value == 0x2028 ||
        c.Value == 0x2029 || c.Value == 0xA0) {
      spaced += ' ';
    } else if (!IsControl(c.Value)) {
      spaced.append(typed.substr(i, c.Length));
    }
    i += c.Length;
  }
  const std::string collapsed = CollapseSpaces(spaced);
  std::size_t characters = 0;
  std::size_t end = 0;
  // Counts code points, not bytes, so the cut never splits a sequence. Length cannot be 0 here,
  // because only whole decoded sequences and spaces were copied; the loop therefore moves on each
  // time.
  while (end < collapsed.size() && characters < maxCharacters) {
    end += CodePointAt(collapsed, end).Length;
    ++characters;
  }
  // The cut may fall just after a space: "Anna Maria" with a limit of 5 leaves "Anna ", which
  // becomes "Anna".
  return CollapseSpaces(collapsed.substr(0, end));
}

// May return an empty string, for instance for "..." or for text made only of control characters.
// DocumentFileName relies on that to tell that no usable name is left.
std::string FileNameSafe(std::string_view text) {
  std::string replaced;
  for (std::size_t i = 0; i < text.size();) {
    const CodePoint c = CodePointAt(text, i);
    if (c.Length == 0) {
      ++i;
      continue;
    }
    // A tab becomes a space, while line breaks fall to IsControl and vanish. The limit of 0x80 in
    // the next condition matters because the cast to char could turn a higher code point into a
    // forbidden one: U+013A would become 0x3A, a colon.
    if (c.Value == '\t') {
      replaced += ' ';
    } else if (c.Value < 0x80 && std::string_view("/\\:*?\"<>|").find(static_cast<char>(c.Value)) !=
                                     std::string_view::npos) {
      replaced += '-';
    } else if (!IsControl(c.Value)) {
      replaced.append(text.substr(i, c.Length));
    }
    i += c.Length;
  }
  std::string safe = CollapseSpaces(replaced);
  // Spaces and dots are trimmed in the same loop because removing one can expose the other, as in
  // "name. .".
  const auto trimEnds = [&safe] {
    while (!safe.empty() && (safe.front() == ' ' || safe.front() == '.')) {
      safe.erase(0, 1);
    }
    while (!safe.empty() && (safe.back() == ' ' || safe.back() == '.')) {
      safe.pop_back();
    }
  };
  trimEnds();
  // Windows keeps these names for devices, also with an extension and spaces before it.
  std::string stem = safe.substr(0, safe.find('.'));
  // Stripping these spaces makes "con .txt" compare as "con". The stem remains a prefix of `safe`
  // apart from letter case, so its size can serve as a position in `safe` below.
  while (!stem.empty() && stem.back() == ' ') {
    stem.pop_back();
  }
  // Device names match in any letter case. Only the copy is changed, so the result keeps the case
  // that was typed.
  for (char& c : stem) {
    if (c >= 'a' && c <= 'z') {
      c = static_cast<char>(c - 'a' + 'A');
    }
  }
  // The size test comes first, so stem[3] exists when it is read. "COM1" matches; "COM0" and
  // "COM10" do not.
  const bool numbered = stem.size() == 4 && (stem.starts_with("COM") || stem.starts_with("LPT")) &&
                        stem[3] >= '1' && stem[3] <= '9';
  if (numbered || stem == "CON" || stem == "PRN" || stem == "AUX" || stem == "NUL") {
    const std::size_t end = stem.size();
    // The underscore goes directly after the stem, before any extension: "com1.txt" becomes
    // "com1_.txt". Put at the very end, it would leave the stem a device name.
    safe = safe.substr(0, end) + '_' + safe.substr(end);
  }
  return safe;
}

// The student's name is made safe on its own first, so that one with nothing usable in it adds no
// space either. One effect is that the name "CON" appears as "CON_" even behind the base name. The
// joined text then passes through FileNameSafe once more.
std::string DocumentFileName(std::string_view studentName, Language language) {
  std::string name(LabTextOf(LabText::DocumentName, language));
  const std::string student = FileNameSafe(studentName);
  if (!student.empty()) {
    name += ' ';
    name += student;
  }
  return FileNameSafe(name);
}

std::string SaveStatusText(bool saved, std::string_view fileName, Language language) {
  return FillIn(saved ? Text(LK_TRANSLATE("lk::Lab", "Gespeichert: %1"), language)
                      : Text(LK_TRANSLATE("lk::Lab", "Nicht gespeichert: %1"), language),
                {fileName});
}

std::string PrintedNameText(std::string_view studentName, Language language) {
  return FillIn(Text(LK_TRANSLATE("lk::Lab", "Name: %1"), language), {studentName});
}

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
