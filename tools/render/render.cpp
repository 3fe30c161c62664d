/*
 * Turns the arguments of a command line into one result: a PNG picture of a plot or of the
 * evaluation diagram, a CSV table, the help, the version or an error message. Run drives it:
 * ParseArguments checks the whole line and fills a Request, and then one branch per action
 * produces the output from that Request alone. Plots go through RenderPlot and diagrams through
 * RenderEvaluation; both yield a Bitmap, which one of the two WritePng overloads encodes. Helpers
 * report failure through an empty optional or false plus a text in `error`, and Run puts that text
 * on the error stream and picks the exit code. Texts are handled as QString where they are
 * translated and as UTF-8 std::string elsewhere.
 */
#include "tools/render/render.h"

#include <QBuffer>
#include <QByteArray>
#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QLocale>
#include <QSaveFile>
#include <QString>
#include <QStringList>
#include <algorithm>
#include <charconv>
#include <optional>
#include <ostream>

#include "assets/pictures.h"
#include "assets/translations.h"
#include "form/answer_csv.h"
#include "form/csv_field.h"
#include "form/lab.h"
#include "form/lab_csv.h"
#include "form/lab_diagram.h"
#include "form/lab_texts.h"
#include "model/real_supernovae.h"
#include "model/spectra_redshifts.h"
#include "plot/geometry.h"
#include "plot/redraw.h"
#include "texts/translate.h"

namespace lk::render {

namespace {

// The renderer's texts, German in the sources, translated through the application's translators
// (without an application object they stay German).
class Text {
  // Gives the class a static tr() with the context "lk::render::Text". SupernovaList names the
  // same context by hand when it translates its column headings, so renaming the class here means
  // changing it there and in the translation files.
  Q_DECLARE_TR_FUNCTIONS(lk::render::Text)
};

std::string Utf8(const QString& text) {
  return text.toStdString();
}

// The length is passed along because a string_view need not end with a zero byte.
QString FromUtf8(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// An option that sets a scroll position, and the range of its scroll bar.
struct PositionOption {
  // Written with its dashes, as error messages show it; the parser knows the same option without
  // them.
  std::string_view Option;
  ScrollRange Range;
};
constexpr PositionOption XOption{"--x", XScrollRange};
constexpr PositionOption YOption{"--y", YScrollRange};
constexpr PositionOption StretchOption{"--stretch", StretchRange};

// Adds the quotes for display only: quotes inside the text are not escaped, so the result is meant
// for messages and not for parsing.
std::string Quoted(std::string_view text) {
  std::string quoted;
  quoted.reserve(text.size() + 2);
  quoted.push_back('"');
  quoted.append(text);
  quoted.push_back('"');
  return quoted;
}

std::string KnownSupernovae() {
  std::string list;
  for (const SupernovaRecord& entry : SupernovaCatalogue) {
    if (!list.empty()) {
      list += ", ";
    }
    list += Quoted(Designation(entry));
  }
  return list;
}

// The real supernova that the help names as an example: the first at z of 0.5 or more.
std::string_view ExampleRealName() {
  // The order of the list decides which name is shown, since the search stops at the first match.
  for (const RealSupernova& s : RealSupernovae()) {
    if (s.Z >= 0.5) {
      return s.Name;
    }
  }
  // With no redshift that high the first entry serves as the example, and an empty list gives an
  // empty name instead of a call to front() on nothing.
  return RealSupernovae().empty() ? std::string_view() : RealSupernovae().front().Name;
}

// "-50 bis 500": the positions a scroll bar can take.
QString RangeText(const ScrollRange& range) {
  return Text::tr("%1 bis %2").arg(range.Minimum).arg(range.Maximum);
}

// What is wrong with a typed teacher's key or class code.
QString CodeErrorText(const CodeError& error, const QString& option, const QString& shown,
                      bool key) {
  // The two kinds of problem use different fields of the error: a bad character comes with
  // Character and Position, a wrong length with the number of Symbols counted.
  if (error.Problem == CodeProblem::BadCharacter) {
    return Text::tr(
               "%1 %2: das Zeichen %3 an Stelle %4 gehört nicht dazu; erlaubt sind die "
               "Buchstaben außer I und O, die Ziffern 2 bis 9, Leerzeichen und Bindestriche.")
        .arg(option, shown, FromUtf8(Quoted(error.Character)))
        .arg(error.Position);
  }
  // The key and the class code have a complete sentence each, so that a translator never has to
  // fit a noun into a shared one.
  const QString count =
      key ? Text::tr("%1 %2: ein Lehrerschlüssel hat 12 Zeichen, hier sind es %3.")
          : Text::tr("%1 %2: ein Klassencode hat 6 Zeichen, hier sind es %3.");
  return count.arg(option, shown).arg(error.Symbols);
}

// "Unbekannte Supernova A" to "... E" in the program's language, each quoted.
std::string UnknownCaptions() {
  std::string list;
  for (std::size_t i = 0; i < UnknownsPerClass; ++i) {
    if (!list.empty()) {
      list += ", ";
    }
    // The captions belong to the context "lk::TForm1", not to this renderer's own texts, and are
    // looked up with the program's language given explicitly.
    list += Quoted(Translate("lk::TForm1", UnknownCaption(i), ProgramLanguage()));
  }
  return list;
}

// A whole decimal number in the range, or a message saying what is wrong.
std::optional<std::int32_t> ParsePosition(const PositionOption& option, std::string_view text,
                                          std::string& error) {
  const ScrollRange& range = option.Range;
  // Parsed in 64 bits, so that a number too large for the 32-bit result is still read and can be
  // reported as out of range rather than as no number.
  std::int64_t value = 0;
  const char* end = text.data() + text.size();
  const auto [stop, status] = std::from_chars(text.data(), end, value);
  // The whole text must be consumed: "12a" and "12.5" stop early and are refused, as are "+5" and
  // a leading space, which from_chars does not accept. A number too long even for 64 bits still
  // has all its digits consumed, so it passes this test and gets the range message below.
  if (text.empty() || status == std::errc::invalid_argument || stop != end) {
    // Both values go into a single arg() call, which fills the markers in one pass; chained calls
    // would take a "%2" inside the typed text for a marker.
    error = Utf8(Text::tr("%1 erwartet eine ganze Zahl, nicht %2.")
                     .arg(FromUtf8(option.Option), FromUtf8(Quoted(text))));
    return std::nullopt;
  }
  // The overflow status has to be tested before the limits, because from_chars leaves the value at
  // 0 in that case and 0 may well lie in the range.
  if (status == std::errc::result_out_of_range || value < range.Minimum || value > range.Maximum) {
    error = Utf8(Text::tr("%1 %2 liegt außerhalb des Bereichs %3.")
                     .arg(FromUtf8(option.Option), FromUtf8(text), RangeText(range)));
    return std::nullopt;
  }
  return static_cast<std::int32_t>(value);
}

// Builds the help in two steps: a table of options with their descriptions, then the text around
// it. Ranges, start positions and names come from the same constants and catalogues that the
// parser uses, so the help follows when those change.
QString UsageText() {
  // The options and what they do; a description's further lines stand under its first.
  const QString start = Text::tr("Start: %1");
  // Puts the range and an optional note in place of the "%1" of the description and appends the
  // start position. A range of -50 to 500 that starts at 0 would read "horizontale Verschiebung,
  // -50 bis 500 (Start: 0)". arg() returns a new string, so `start` keeps its marker for the next
  // option.
  const auto position = [&start](const QString& what, const ScrollRange& range,
                                 const QString& note = {}) {
    return what.arg(RangeText(range) + note) + QStringLiteral(" (") + start.arg(range.Start) +
           QLatin1Char(')');
  };
  // A line break inside a description starts a further line of the help; the indentation is added
  // when the table is printed and must not be part of the text.
  const struct {
    QString Syntax;
    QString Description;
  } options[] = {
      {Text::tr("--supernova BEZEICHNUNG"),
       Text::tr("eine von %1;\nauch klein oder ohne \"SN\" geschrieben, etwa 1997ck")
               .arg(FromUtf8(KnownSupernovae())) +
           QLatin1Char('\n') +
           Text::tr("oder eine echte Supernova, wie %1 sie nennt, etwa %2")
               .arg(QStringLiteral("--list-supernovae"), FromUtf8(Quoted(ExampleRealName())))},
      {QStringLiteral("--x X"), position(Text::tr("horizontale Verschiebung, %1"), XScrollRange)},
      {QStringLiteral("--y Y"), position(Text::tr("vertikale Verschiebung, %1"), YScrollRange)},
      {QStringLiteral("--stretch S"),
       position(Text::tr("Stauchung, %1"), StretchRange, Text::tr(", also z = S / 100"))},
      {Text::tr("--class-code CODE"),
       Text::tr("der Klassencode einer Klasse; --supernova nennt dann eine ihrer\nunbekannten "
                "Supernovae, %1 bis %2")
           .arg(FromUtf8(Quoted(Translate("lk::TForm1", UnknownCaption(0), ProgramLanguage()))),
                FromUtf8(Quoted(Translate("lk::TForm1", UnknownCaption(UnknownsPerClass - 1),
                                          ProgramLanguage()))))},
      {Text::tr("--answer-key SCHLÜSSEL"),
       Text::tr("statt eines Bildes den Klassencode des Lehrerschlüssels und die Lösungen\n"
                "seiner unbekannten Supernovae als Tabelle auf die Standardausgabe")},
      {QStringLiteral("--list-supernovae"),
       Text::tr("statt eines Bildes die Supernovae, die --supernova nennen kann, als\nTabelle "
                "auf die Standardausgabe: Name, Durchmusterung, z aus Spektren, Band,\nseine "
                "effektive Wellenlänge in Å und die Zahl der Punkte; mit --class-code\nauch die "
                "unbekannten der Klasse")},
      {Text::tr("--evaluation DATEI.csv"),
       Text::tr("statt einer Supernova das Diagramm der Auswertung (600 x 420 Pixel)\nmit den "
                "Werten der Tabelle, wie das Programm sie speichert")},
      {Text::tr("--class DATEI.csv"),
       Text::tr("dazu die Werte einer Klasse, wie sie \"Öffnen\" dazunimmt;\nmehrmals möglich")},
      {Text::tr("-o, --output DATEI.png"),
       Text::tr("die Ausgabedatei; sie wird ersetzt, wenn es sie schon gibt;\n\"-\" schreibt das "
                "Bild auf die Standardausgabe")},
      {QStringLiteral("-h, --help"), Text::tr("diese Hilfe")},
      {QStringLiteral("-v, --version"), Text::tr("die Version des Programms")},
  };
  // The column is measured from the translated texts, so it differs between languages. In German
  // the longest syntax is "--supernova BEZEICHNUNG" with 23 characters, which puts the
  // descriptions at column 27.
  qsizetype column = 0;
  for (const auto& option : options) {
    column = std::max(column, option.Syntax.size());
  }
  column += 4;  // two spaces before the option and at least two after it

  QString text = Text::tr(
                     "Aufruf: lichtkurven-render --supernova BEZEICHNUNG [--x X] [--y Y] "
                     "[--stretch S] -o DATEI.png") +
                 QLatin1Char('\n') +
                 Text::tr(
                     "       lichtkurven-render --evaluation DATEI.csv [--class DATEI.csv]... -o "
                     "DATEI.png") +
                 QLatin1Char('\n') +
                 Text::tr(
                     "       lichtkurven-render --class-code CODE --supernova \"Unbekannte "
                     "Supernova A\" [--x X] ... -o DATEI.png") +
                 QLatin1Char('\n') + Text::tr("       lichtkurven-render --answer-key SCHLÜSSEL") +
                 QLatin1Char('\n') +
                 Text::tr("       lichtkurven-render --list-supernovae [--class-code CODE]") +
                 QStringLiteral("\n\n") +
                 Text::tr(
                     "Zeichnet das Bild des Zeichenfelds (750 x 670 Pixel) für eine Supernova "
                     "und die drei\nSchieberegler-Stellungen, wie es das Programm zeigt, und "
                     "speichert es als PNG-Datei.\nOhne --x, --y oder --stretch gilt die "
                     "Startstellung des Reglers im Programm.") +
                 QStringLiteral("\n\n");
  for (const auto& option : options) {
    // Pads the syntax to the common column; leftJustified does not cut a longer text.
    QString line = (QStringLiteral("  ") + option.Syntax).leftJustified(column);
    for (const QString& part : option.Description.split(QLatin1Char('\n'))) {
      text += line + part + QLatin1Char('\n');
      // After the first line of a description the syntax is replaced by blanks of the same width,
      // which places the further lines under the first.
      line = QString(column, QLatin1Char(' '));
    }
  }
  text +=
      QLatin1Char('\n') + Text::tr("Ein Wert kann auch mit \"=\" angehängt werden, etwa --x=306.") +
      QStringLiteral("\n\n") +
      Text::tr("Beispiel: lichtkurven-render --supernova \"SN 1997ck\" --stretch 50 -o plot.png") +
      QLatin1Char('\n');
  return text;
}

}  // namespace

std::string Usage() {
  return Utf8(UsageText());
}

// Reduces both the typed text and each designation to the part after "SN" and compares these
// without regard to case. " sn1997CK " becomes "1997CK" and "SN 1997ck" becomes "1997ck", so the
// two match. The result points into the catalogue and is null when nothing matches.
const SupernovaRecord* FindSupernovaAsTyped(std::string_view typed) {
  const auto trim = [](std::string_view text) {
    // Removes spaces only; tabs and other white space stay and make the comparison fail.
    while (!text.empty() && text.front() == ' ') {
      text.remove_prefix(1);
    }
    while (!text.empty() && text.back() == ' ') {
      text.remove_suffix(1);
    }
    return text;
  };
  // The designation without its "SN" and the spaces around it.
  const auto number = [&trim](std::string_view text) {
    text = trim(text);
    if (text.size() >= 2 && (text[0] == 'S' || text[0] == 's') &&
        (text[1] == 'N' || text[1] == 'n')) {
      // The second trim removes the space between "SN" and the number, so that "SN 1997ck" and
      // "SN1997ck" end up equal.
      text = trim(text.substr(2));
    }
    return text;
  };
  const auto sameIgnoringCase = [](std::string_view a, std::string_view b) {
    // Lowers ASCII letters only, where the two cases lie 32 apart, and so does not depend on the
    // locale.
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; };
    // The sizes must be compared first: std::equal gets no end for the second range and would read
    // past it if `b` were shorter.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(),
                                              [&](char p, char q) { return lower(p) == lower(q); });
  };
  const std::string_view wanted = number(typed);
  // Blank input and a bare "SN" both end up empty here and name no supernova.
  if (wanted.empty()) {
    return nullptr;
  }
  for (const SupernovaRecord& entry : SupernovaCatalogue) {
    if (sameIgnoringCase(number(Designation(entry)), wanted)) {
      return &entry;
    }
  }
  return nullptr;
}

// Takes off the surrounding spaces and leaves the matching to FindRealSupernova. Unlike the search
// in the catalogue, it passes an "SN" on as part of the name.
const RealSupernova* FindRealSupernovaAsTyped(std::string_view typed) {
  while (!typed.empty() && typed.front() == ' ') {
    typed.remove_prefix(1);
  }
  while (!typed.empty() && typed.back() == ' ') {
    typed.remove_suffix(1);
  }
  return typed.empty() ? nullptr : FindRealSupernova(typed);
}

// Writes one table with six columns: the catalogue first, then the real supernovae, then the
// unknowns of the class if a code is given. Every row must list its cells in the order of the
// heading, with empty cells where a value is not known or not given.
std::string SupernovaList(const std::optional<lk::ClassCode>& classCode,
                          std::string_view decimalSeparator, Language language) {
  const CsvConvention convention = CsvConventionFor(decimalSeparator);
  // With a decimal comma the fields are separated by semicolons, since a comma between fields
  // could not be told from the one inside a number.
  const char separator = convention == CsvConvention::DecimalComma ? ';' : ',';
  const std::string_view decimal = convention == CsvConvention::DecimalComma ? "," : ".";
  // Uses the language handed in rather than the application's translators, so the table can be
  // written in a language other than that of the messages.
  const auto translated = [language](std::string_view text) {
    return Translate("lk::render::Text", text, language);
  };
  std::vector<SheetRow> table;
  const auto text = [](std::string_view value) {
    return value.empty() ? SheetCell{} : SheetCell::Text(std::string(value));
  };
  // Numbers are handed over with a decimal point throughout; the separator the reader expects is
  // passed to CsvTable at the end.
  const auto number = [](std::string value) {
    return value.empty() ? SheetCell{} : SheetCell::Number(std::move(value));
  };
  table.push_back({text(translated(LK_TRANSLATE("lk::render::Text", "Supernova"))),
                   text(translated(LK_TRANSLATE("lk::render::Text", "Durchmusterung"))),
                   text(translated(LK_TRANSLATE("lk::render::Text", "z aus Spektren"))),
                   text(translated(LK_TRANSLATE("lk::render::Text", "Band"))),
                   text(translated(LK_TRANSLATE("lk::render::Text", "effektive Wellenlänge in Å"))),
                   text(translated(LK_TRANSLATE("lk::render::Text", "Punkte")))});
  for (const SupernovaRecord& entry : SupernovaCatalogue) {
    // Stays empty, and gives an empty cell, when the list of spectroscopic redshifts has no entry
    // for this designation.
    std::string z;
    for (const SpectraRedshift& known : DataPageRedshifts) {
      if (known.Designation == Designation(entry)) {
        z = known.Text(".");
      }
    }
    table.push_back({text(Designation(entry)),
                     {},
                     number(z),
                     {},
                     {},
                     number(std::to_string(entry.PointCount))});
  }
  // The redshift is scaled to a whole number of hundred-thousandths before it is formatted with 5
  // places: 0.5 becomes 50000. The wavelength is rounded to a whole number.
  for (const RealSupernova& s : RealSupernovae()) {
    table.push_back({text(s.Name), text(s.Survey),
                     number(ScaledDecimalText(std::llround(s.Z * 100000.0), 5, true, ".")),
                     text(s.Band), number(std::to_string(std::lround(s.EffectiveWavelength))),
                     number(std::to_string(s.Points.size()))});
  }
  if (classCode) {
    // The unknowns show only their caption and their number of points; the cell for the redshift
    // stays empty, so the list does not give the solution away.
    for (const UnknownSupernova& unknown : UnknownSupernovae(*classCode)) {
      table.push_back({text(Translate("lk::TForm1", unknown.Entry.Caption, language)),
                       {},
                       {},
                       {},
                       {},
                       number(std::to_string(unknown.Entry.PointCount))});
    }
  }
  // The three bytes are the UTF-8 byte order mark, by which spreadsheet programs recognise the
  // encoding and show letters such as "ä" and "Å" correctly.
  return std::string("\xEF\xBB\xBF") + CsvTable(table, separator, decimal);
}

// Checks the line in a fixed order, and the first problem found is the one reported: help and
// version, unknown options, stray arguments, repeated options and positions, then the rules of the
// chosen mode. The answer table and the list return early, because they need no output file; the
// two picture modes go on to the check of -o at the end.
ParsedArguments ParseArguments(std::span<const std::string_view> arguments) {
  ParsedArguments result;
  // Sets the action and the message and returns a copy of the result, so that an error exit is a
  // single return statement. Parts of the Request may be filled by then, and Run does not look at
  // it after a failure.
  const auto fail = [&result](std::string message) {
    result.What = ParsedArguments::Action::Fail;
    result.Error = std::move(message);
    return result;
  };

  QCommandLineParser parser;
  // Letters after a single dash are separate short options, or the value of the one before them,
  // so "-oplot.png" means the same as "-o plot.png".
  parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsCompactedShortOptions);
  // The descriptions are left empty because UsageText writes the help itself. A name for the
  // value, the third argument in the options below, is what makes the parser expect one; options
  // without it are plain switches.
  const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")}, {});
  const QCommandLineOption version({QStringLiteral("v"), QStringLiteral("version")}, {});
  const QCommandLineOption supernova(QStringLiteral("supernova"), {}, QStringLiteral("name"));
  const QCommandLineOption output({QStringLiteral("o"), QStringLiteral("output")}, {},
                                  QStringLiteral("file"));
  const QCommandLineOption x(QStringLiteral("x"), {}, QStringLiteral("x"));
  const QCommandLineOption y(QStringLiteral("y"), {}, QStringLiteral("y"));
  const QCommandLineOption stretch(QStringLiteral("stretch"), {}, QStringLiteral("s"));
  const QCommandLineOption evaluation(QStringLiteral("evaluation"), {}, QStringLiteral("file"));
  const QCommandLineOption classFile(QStringLiteral("class"), {}, QStringLiteral("file"));
  const QCommandLineOption classCode(QStringLiteral("class-code"), {}, QStringLiteral("code"));
  const QCommandLineOption answerKey(QStringLiteral("answer-key"), {}, QStringLiteral("key"));
  const QCommandLineOption listSupernovae(QStringLiteral("list-supernovae"));
  parser.addOptions({help, version, supernova, output, x, y, stretch, evaluation, classFile,
                     classCode, answerKey, listSupernovae});

  // The parser takes the first element for the program's name and skips it, but the arguments
  // arrive without one; without this entry the first real argument would be lost.
  QStringList list{QStringLiteral("lichtkurven-render")};
  for (const std::string_view argument : arguments) {
    list.append(QString::fromLocal8Bit(argument.data(), static_cast<qsizetype>(argument.size())));
  }
  // parse() reports a failure through its result, whereas process() would print a message and end
  // the program. The options it recognised can still be queried after a failure, which the test
  // for help and version relies on.
  const bool parsed = parser.parse(list);
  // Help and version win over everything else on the line, as users expect.
  if (parser.isSet(help)) {
    result.What = ParsedArguments::Action::Help;
    return result;
  }
  if (parser.isSet(version)) {
    result.What = ParsedArguments::Action::Version;
    return result;
  }
  if (!parsed) {
    const QStringList unknown = parser.unknownOptionNames();
    if (!unknown.isEmpty()) {
      const QString& name = unknown.front();
      // The parser returns the name without dashes, so they are added again by its length: "q" is
      // shown as "-q" and "colour" as "--colour". Only the first unknown option is named.
      return fail(
          Utf8(Text::tr("Unbekannte Option %1.")
                   .arg(FromUtf8(Quoted((name.size() == 1 ? "-" : "--") + name.toStdString())))));
    }
    // The only other failure: an option that takes a value stands last, without one.
    return fail(Utf8(Text::tr("%1 fehlt der Wert.").arg(FromUtf8(arguments.back()))));
  }
  if (!parser.positionalArguments().isEmpty()) {
    return fail(
        Utf8(Text::tr("Unbekanntes Argument %1.")
                 .arg(FromUtf8(Quoted(parser.positionalArguments().front().toStdString())))));
  }
  // One value of an option, or a message when it is given more than once.
  std::string error;
  // Has three outcomes: no value plus a message for a repeated option, an empty string for an
  // absent one, and otherwise the value. An empty string can also come from "--x=", so callers
  // must ask isSet() to tell the two apart.
  const auto single = [&parser, &error](const QCommandLineOption& option,
                                        std::string_view shown) -> std::optional<std::string> {
    const QStringList values = parser.values(option);
    if (values.size() > 1) {
      error = Utf8(Text::tr("%1 ist mehr als einmal angegeben.").arg(FromUtf8(shown)));
      return std::nullopt;
    }
    return values.isEmpty() ? std::string() : values.front().toStdString();
  };
  // Ties each option to its range and to the field of the Request it fills. The members are
  // references, so storing through Target changes `result` directly.
  const struct {
    const QCommandLineOption& Option;
    const PositionOption& Position;
    std::int32_t& Target;
  } positions[] = {{x, XOption, result.Request.X},
                   {y, YOption, result.Request.Y},
                   {stretch, StretchOption, result.Request.Stretch}};
  for (const auto& p : positions) {
    const std::optional<std::string> value = single(p.Option, p.Position.Option);
    if (!value) {
      return fail(error);
    }
    // A position that is not given keeps the value the Request starts with. One given as "--x=" is
    // set but empty and is refused by ParsePosition.
    if (parser.isSet(p.Option)) {
      const std::optional<std::int32_t> position = ParsePosition(p.Position, *value, error);
      if (!position) {
        return fail(error);
      }
      p.Target = *position;
    }
  }
  // Repeated options are refused before the mode is known, so two --supernova options fail with
  // that message whatever else the line holds.
  const std::optional<std::string> name = single(supernova, "--supernova");
  if (!name) {
    return fail(error);
  }
  const std::optional<std::string> records = single(evaluation, "--evaluation");
  if (!records) {
    return fail(error);
  }
  const std::optional<std::string> code = single(classCode, "--class-code");
  if (!code) {
    return fail(error);
  }
  const std::optional<std::string> key = single(answerKey, "--answer-key");
  if (!key) {
    return fail(error);
  }
  if (parser.isSet(answerKey)) {
    // The answer table is all the call does: no picture, no file.
    for (const auto& [option, shown] :
         {std::pair{&supernova, "--supernova"}, std::pair{&x, "--x"}, std::pair{&y, "--y"},
          std::pair{&stretch, "--stretch"}, std::pair{&evaluation, "--evaluation"},
          std::pair{&classFile, "--class"}, std::pair{&classCode, "--class-code"},
          std::pair{&output, "-o"}, std::pair{&listSupernovae, "--list-supernovae"}}) {
      if (parser.isSet(*option)) {
        return fail(Utf8(Text::tr("%1 und %2 schließen einander aus.")
                             .arg(QStringLiteral("--answer-key"), QString::fromLatin1(shown))));
      }
    }
    // The result holds either a value or an error, and the error may be read only when the value
    // is missing.
    const CodeParse<TeacherKey> typedKey = ParseTeacherKey(*key);
    if (!typedKey.Value) {
      return fail(Utf8(CodeErrorText(*typedKey.Error, QStringLiteral("--answer-key"),
                                     FromUtf8(Quoted(*key)), true)));
    }
    result.Request.AnswerKey = *typedKey.Value;
    result.What = ParsedArguments::Action::Answers;
    return result;
  }
  if (parser.isSet(listSupernovae)) {
    // The list is all the call does; a class code adds its unknowns.
    for (const auto& [option, shown] :
         {std::pair{&supernova, "--supernova"}, std::pair{&x, "--x"}, std::pair{&y, "--y"},
          std::pair{&stretch, "--stretch"}, std::pair{&evaluation, "--evaluation"},
          std::pair{&classFile, "--class"}, std::pair{&output, "-o"}}) {
      if (parser.isSet(*option)) {
        return fail(
            Utf8(Text::tr("%1 und %2 schließen einander aus.")
                     .arg(QStringLiteral("--list-supernovae"), QString::fromLatin1(shown))));
      }
    }
    // --class-code is not among the options refused above, since it extends the list; its code is
    // checked here just as for a picture.
    if (parser.isSet(classCode)) {
      const CodeParse<lk::ClassCode> typedCode = ParseClassCode(*code);
      if (!typedCode.Value) {
        return fail(Utf8(CodeErrorText(*typedCode.Error, QStringLiteral("--class-code"),
                                       FromUtf8(Quoted(*code)), false)));
      }
      result.Request.ClassCode = *typedCode.Value;
    }
    result.Request.ListSupernovae = true;
    result.What = ParsedArguments::Action::List;
    return result;
  }
  if (parser.isSet(evaluation) && parser.isSet(classCode)) {
    return fail(Utf8(Text::tr("%1 und %2 schließen einander aus.")
                         .arg(QStringLiteral("--evaluation"), QStringLiteral("--class-code"))));
  }
  if (parser.isSet(evaluation)) {
    // The diagram of the evaluation has no supernova and no positions.
    for (const auto& [option, shown] : {std::pair{&supernova, "--supernova"}, std::pair{&x, "--x"},
                                        std::pair{&y, "--y"}, std::pair{&stretch, "--stretch"}}) {
      if (parser.isSet(*option)) {
        return fail(Utf8(Text::tr("%1 und %2 schließen einander aus.")
                             .arg(QStringLiteral("--evaluation"), QString::fromLatin1(shown))));
      }
    }
    if (records->empty()) {
      return fail(
          Utf8(Text::tr("%1 braucht einen Dateinamen.").arg(QStringLiteral("--evaluation"))));
    }
    result.Request.Evaluation = *records;
    // This option may be repeated, so its values are read directly and not through single(). They
    // keep their order on the command line, in which RenderEvaluation later opens the files.
    for (const QString& path : parser.values(classFile)) {
      if (path.isEmpty()) {
        return fail(Utf8(Text::tr("%1 braucht einen Dateinamen.").arg(QStringLiteral("--class"))));
      }
      result.Request.Classes.push_back(path.toStdString());
    }
  } else {
    // Class files only add to an evaluation, so without one the message names the missing option
    // instead of ignoring the files.
    if (parser.isSet(classFile)) {
      return fail(Utf8(Text::tr("Die Angabe %1 fehlt.").arg(QStringLiteral("--evaluation"))));
    }
    if (!parser.isSet(supernova)) {
      return fail(Utf8(Text::tr("Die Angabe %1 fehlt.").arg(QStringLiteral("--supernova"))));
    }
    // With a class code the name is searched among the unknowns of that class alone; the catalogue
    // and the real supernovae are not consulted.
    if (parser.isSet(classCode)) {
      const CodeParse<lk::ClassCode> typedCode = ParseClassCode(*code);
      if (!typedCode.Value) {
        return fail(Utf8(CodeErrorText(*typedCode.Error, QStringLiteral("--class-code"),
                                       FromUtf8(Quoted(*code)), false)));
      }
      const UnknownClass unknowns = UnknownSupernovae(*typedCode.Value);
      const UnknownSupernova* unknown = FindUnknownAsTyped(unknowns, *name);
      if (unknown == nullptr) {
        return fail(Utf8(Text::tr("Die Klasse %1 hat keine Supernova %2; sie hat %3.")
                             .arg(FromUtf8(CodeText(*typedCode.Value)), FromUtf8(Quoted(*name)),
                                  FromUtf8(UnknownCaptions()))));
      }
      result.Request.ClassCode = *typedCode.Value;
      // Only the index is kept, because `unknowns` ends with this block and a pointer into it
      // would dangle. The third unknown is stored as 2, and Run builds the class again from the
      // code and takes that entry.
      result.Request.Unknown = static_cast<std::size_t>(unknown - unknowns.data());
    } else if (result.Request.Supernova = FindSupernovaAsTyped(*name);
               result.Request.Supernova == nullptr) {
      result.Request.Real = FindRealSupernovaAsTyped(*name);
      if (result.Request.Real == nullptr) {
        return fail(Utf8(
            Text::tr("Unbekannte Supernova %1; bekannt sind %2.")
                .arg(FromUtf8(Quoted(*name)), FromUtf8(KnownSupernovae())) +
            QLatin1Char(' ') +
            Text::tr("Die echten Supernovae nennt %1.").arg(QStringLiteral("--list-supernovae"))));
      }
    }
  }
  const std::optional<std::string> path = single(output, "-o");
  if (!path) {
    return fail(error);
  }
  // A missing option and an empty file name get different messages, which is why isSet() is asked
  // before the value is looked at.
  if (!parser.isSet(output)) {
    return fail(Utf8(Text::tr("Die Angabe %1 fehlt.").arg(QStringLiteral("-o"))));
  }
  if (path->empty()) {
    return fail(Utf8(Text::tr("%1 braucht einen Dateinamen.").arg(QStringLiteral("-o"))));
  }
  result.Request.Output = *path;

  result.What = ParsedArguments::Action::Render;
  return result;
}

// Draws one state with a PlotState that nobody else uses, so earlier calls leave no trace in the
// picture. The order matters: the back buffer is created and the supernova selected before
// RedrawPlot draws, and the host, which was given the reference picture and the three positions,
// then holds the finished picture.
Bitmap RenderPlot(const SupernovaRecord& entry, std::int32_t x, std::int32_t y,
                  std::int32_t stretch, const Bitmap& reference) {
  // A plot of its own, as a window that has just been created and then shows the entry.
  PlotState state;
  CreateBackBuffer(state, PlotWidth, PlotHeight);
  SelectSupernova(state, entry);
  FixedPlotHost host(reference, x, y, stretch);
  RedrawPlot(state, host);
  return host.Presented();
}

namespace {

// A table file's bytes, at most one more than a table may have (so that the reader can tell a
// file that is too large), or none when it cannot be read.
std::optional<QByteArray> ReadTableFile(const std::string& path) {
  QFile file(QString::fromLocal8Bit(path.data(), static_cast<qsizetype>(path.size())));
  if (!file.open(QIODevice::ReadOnly)) {
    return std::nullopt;
  }
  QByteArray bytes = file.read(static_cast<qint64>(MaxCsvBytes) + 1);
  // read() returns an empty array for an error as well as for an empty file, so only the error
  // state tells them apart. An empty file is passed on as empty content and left to the CSV
  // reader.
  if (file.error() != QFileDevice::NoError) {
    return std::nullopt;
  }
  return bytes;
}

// Reduces a path to its last part for messages: "daten/klasse.csv" becomes "klasse.csv".
std::string FileName(const std::string& path) {
  return QFileInfo(QString::fromLocal8Bit(path.data(), static_cast<qsizetype>(path.size())))
      .fileName()
      .toStdString();
}

// The view does not own the bytes; the array must outlive it and stay unchanged meanwhile.
std::string_view View(const QByteArray& bytes) {
  return {bytes.constData(), static_cast<std::size_t>(bytes.size())};
}

}  // namespace

// Fills a Lab of its own with the user's table, adds the class tables and draws the diagram from
// it. The first file that cannot be read or understood ends the work, with a message in `error`
// that gives the file's name without its directory.
std::optional<Bitmap> RenderEvaluation(const std::string& recordsPath,
                                       std::span<const std::string> classPaths,
                                       std::string_view decimalSeparator, Language language,
                                       std::string& error) {
  // Sets the message and returns the empty optional in one step, so a caller can return its result
  // directly.
  const auto unreadable = [&](const std::string& path) {
    error = FillIn(LabTextOf(LabText::ReadFailed, language), {FileName(path)});
    return std::nullopt;
  };
  Lab lab;
  const std::optional<QByteArray> own = ReadTableFile(recordsPath);
  if (!own) {
    return unreadable(recordsPath);
  }
  const CsvReadResult read = ReadLabCsv(View(*own));
  if (!read.Ok()) {
    error = OpenErrorText(*read.Error, FileName(recordsPath), language);
    return std::nullopt;
  }
  // The user's own rows are recorded before the class files are opened, so the Lab already holds
  // them when OpenLabFiles adds to it.
  for (const LabEstimate& row : read.Rows) {
    lab.Records().Record(row);
  }
  // Owns the bytes that the entries of `files` only view, so it must live until OpenLabFiles has
  // returned. All files are read before the first is interpreted; an unreadable file is therefore
  // reported ahead of a faulty table in an earlier one.
  std::vector<QByteArray> contents;
  contents.reserve(classPaths.size());
  for (const std::string& path : classPaths) {
    std::optional<QByteArray> bytes = ReadTableFile(path);
    if (!bytes) {
      return unreadable(path);
    }
    contents.push_back(std::move(*bytes));
  }
  std::vector<CsvFileInput> files;
  // Entries are added in the order of the paths, so an index into `files` is also one into
  // `classPaths`; the error message below depends on that.
  for (std::size_t i = 0; i < classPaths.size(); ++i) {
    files.push_back(CsvFileInput{classPaths[i], View(contents[i])});
  }
  if (const std::optional<CsvFileError> bad = OpenLabFiles(lab, files)) {
    error = OpenErrorText(bad->Error, FileName(classPaths[bad->File]), language);
    return std::nullopt;
  }
  return DrawLabDiagram(lab, decimalSeparator, language, Answers::Shown);
}

// Writes through QSaveFile, which collects the data in a temporary file and puts it in place of
// the target only on commit(). A failure before that leaves an existing picture as it was.
bool WritePng(const Bitmap& picture, const std::string& path, std::string& error) {
  const QImage image = ImageView(picture);
  QSaveFile file(QString::fromLocal8Bit(path.data(), static_cast<qsizetype>(path.size())));
  // Reads the file's error text when it is called, so it has to be called right after the step
  // that failed.
  const auto fileError = [&] {
    error = Utf8(Text::tr("Die Datei %1 kann nicht geschrieben werden: %2.")
                     .arg(FromUtf8(Quoted(path)), file.errorString()));
    return false;
  };
  if (!file.open(QIODevice::WriteOnly)) {
    return fileError();
  }
  if (!image.save(&file, "PNG")) {
    // Discards what has been written so far, so that the target is not replaced by part of a
    // picture.
    file.cancelWriting();
    error = Utf8(Text::tr("Das Bild kann nicht als PNG in %1 geschrieben werden.")
                     .arg(FromUtf8(Quoted(path))));
    return false;
  }
  // Errors such as a full disk may show only here, when the data is flushed and the file renamed,
  // so the result has to be checked as well.
  if (!file.commit()) {
    return fileError();
  }
  return true;
}

// Encodes the picture in memory first, so that nothing reaches the stream if the encoding fails.
bool WritePng(const Bitmap& picture, std::ostream& out, std::string& error) {
  QByteArray data;
  QBuffer buffer(&data);
  buffer.open(QIODevice::WriteOnly);
  if (!ImageView(picture).save(&buffer, "PNG")) {
    error = Utf8(Text::tr("Das Bild kann nicht als PNG kodiert werden."));
    return false;
  }
  out.write(data.constData(), static_cast<std::streamsize>(data.size()));
  // Flushing before the test brings out errors that would otherwise appear only after success had
  // been reported.
  out.flush();
  if (!out) {
    error = Utf8(Text::tr("Das Bild kann nicht auf die Standardausgabe geschrieben werden."));
    return false;
  }
  return true;
}

// Returns the exit code of the program: 0 for success, 1 when the work itself fails, such as
// reading or writing a file, and 2 for a command line that cannot be used. Results go to `out` and
// messages to `err`, so a picture or table sent through a pipe is not mixed with messages.
int Run(std::span<const std::string_view> arguments, std::ostream& out, std::ostream& err) {
  const ParsedArguments parsed = ParseArguments(arguments);
  if (parsed.What == ParsedArguments::Action::Help) {
    out << Usage();
    return 0;
  }
  if (parsed.What == ParsedArguments::Action::Version) {
    // The version macro must be a string literal, since it is joined with its neighbours at
    // compile time.
    out << "lichtkurven-render " LICHTKURVEN_VERSION "\n";
    return 0;
  }
  if (parsed.What == ParsedArguments::Action::Fail) {
    err << "lichtkurven-render: " << parsed.Error << "\n"
        << Utf8(Text::tr("Hilfe: lichtkurven-render --help")) << "\n";
    return 2;
  }
  const Request& request = parsed.Request;
  // A table to the standard output, or the message why it could not be written.
  const auto writeTable = [&out, &err](const std::string& table) {
    out.write(table.data(), static_cast<std::streamsize>(table.size()));
    out.flush();
    if (!out) {
      err << "lichtkurven-render: "
          << Utf8(Text::tr("Die Tabelle kann nicht auf die Standardausgabe geschrieben werden."))
          << "\n";
      return 1;
    }
    return 0;
  };
  if (parsed.What == ParsedArguments::Action::Answers) {
    // ParseArguments sets the key whenever it chooses this action, so it is read without a test.
    // The language of the table follows the program, while the decimal sign and field separator
    // follow the locale.
    const std::string table =
        WriteAnswerCsv(*request.AnswerKey, ProgramLanguage(),
                       CsvConventionFor(QLocale().decimalPoint().toStdString()));
    return writeTable(table);
  }
  if (parsed.What == ParsedArguments::Action::List) {
    const std::string table =
        SupernovaList(request.ClassCode, QLocale().decimalPoint().toStdString(), ProgramLanguage());
    return writeTable(table);
  }
  std::string error;
  Bitmap picture;
  if (request.Evaluation) {
    std::optional<Bitmap> diagram =
        RenderEvaluation(*request.Evaluation, request.Classes,
                         QLocale().decimalPoint().toStdString(), ProgramLanguage(), error);
    if (!diagram) {
      err << "lichtkurven-render: " << error << "\n";
      return 1;
    }
    picture = std::move(*diagram);
  } else {
    const Bitmap reference = ToBitmap(ReferenceImage());
    // The unknowns of a class live here while the plot is drawn.
    std::optional<UnknownClass> unknowns;
    // Holds the converted entry of a real supernova. Like `unknowns`, it is declared outside the
    // branch that fills it, because `entry` points into it until RenderPlot has returned.
    std::optional<SupernovaRecord> real;
    const SupernovaRecord* entry = request.Supernova;
    if (request.Real != nullptr) {
      real = RealSupernovaEntry(*request.Real);
      entry = &*real;
    }
    // Rebuilds the class from its code; the index stored by ParseArguments is valid because the
    // same code was used to find it.
    if (request.ClassCode) {
      unknowns = UnknownSupernovae(*request.ClassCode);
      entry = &(*unknowns)[request.Unknown].Entry;
    }
    // `entry` is not null here: ParseArguments refuses a line whose name matches nothing, so one
    // of the three sources has supplied it.
    picture = RenderPlot(*entry, request.X, request.Y, request.Stretch, reference);
  }
  // Only the exact text "-" means the standard output; a file of that name can still be written as
  // "./-".
  const bool written = request.Output == "-" ? WritePng(picture, out, error)
                                             : WritePng(picture, request.Output, error);
  if (!written) {
    err << "lichtkurven-render: " << error << "\n";
    return 1;
  }
  return 0;
}

}  // namespace lk::render
