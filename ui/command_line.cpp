/*
 * Reads the program's arguments and answers those that ask only for text. The Options table is the
 * one source: Parse feeds it to the parser and collects the set options and their values by it,
 * and HelpText prints it. Parse settles on one Request, in which help and version win over errors,
 * and AnswerCommandLine turns that into output and a result code. Toolkit options are unknown to
 * Parse, so raw arguments have to go through WithoutToolkitOptions first, as AsksForTextOnly does.
 */
#include "ui/command_line.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <algorithm>
#include <array>
#include <cstdio>

#include "assets/translations.h"
#include "form/lab_texts.h"
#include "model/class_code.h"

namespace lk {

namespace {

// Plain string pointers, so that the table can be constexpr; the help texts stay German here and
// are translated by Tr only when they are used.
struct OptionEntry {
  const char* Short;  // "" for none
  const char* Long;
  const char* Help;        // German; translated in the context "lk::CommandLine"
  const char* Value = "";  // the name of its value in the help ("CODE"), "" for an option without
};

// Every option of the program, one line each.
constexpr std::array Options{
    OptionEntry{"h", "help", QT_TRANSLATE_NOOP("lk::CommandLine", "zeigt diese Hilfe")},
    OptionEntry{"v", "version", QT_TRANSLATE_NOOP("lk::CommandLine", "zeigt die Version")},
    OptionEntry{"", "hold-back-answers",
                QT_TRANSLATE_NOOP("lk::CommandLine",
                                  "hält die Werte aus Spektren zurück, bis alle fünf Supernovae "
                                  "übernommen sind")},
    OptionEntry{"", "class-code",
                QT_TRANSLATE_NOOP("lk::CommandLine",
                                  "zeigt die fünf unbekannten Supernovae dieses Klassencodes"),
                QT_TRANSLATE_NOOP("lk::CommandLine", "CODE")},
};

// The context has to equal the one in the QT_TRANSLATE_NOOP marks, which only mark a text and
// leave it unchanged.
QString Tr(const char* text) {
  return QCoreApplication::translate("lk::CommandLine", text);
}

QCommandLineOption ToOption(const OptionEntry& entry) {
  QStringList names;
  if (*entry.Short != '\0') {
    names << QString::fromLatin1(entry.Short);
  }
  names << QString::fromLatin1(entry.Long);
  if (*entry.Value != '\0') {
    // The value name is what makes the parser demand a value: class-code, with CODE, takes the
    // next argument or the text after "=", while help stands alone.
    return QCommandLineOption(names, Tr(entry.Help), Tr(entry.Value));
  }
  return QCommandLineOption(names, Tr(entry.Help));
}

// The toolkit's own options, which the application object takes away when it starts (the
// documented options of QGuiApplication and QApplication, with those of the X11 platform):
// those that take the next argument as their value, and those that stand alone.
constexpr std::array ToolkitOptionsWithValue{"platform",
                                             "platformpluginpath",
                                             "platformtheme",
                                             "plugin",
                                             "qwindowgeometry",
                                             "qwindowicon",
                                             "qwindowtitle",
                                             "session",
                                             "style",
                                             "stylesheet",
                                             "display",
                                             "geometry",
                                             "title",
                                             "name",
                                             "visual",
                                             "ncols",
                                             "cmap",
                                             "im",
                                             "inputstyle"};
constexpr std::array ToolkitOptionsAlone{"reverse", "widgetcount", "sync",          "nograb",
                                         "dograb",  "testability", "nocrashhandler"};

void Print(std::FILE* stream, const QString& text) {
  std::fputs(text.toLocal8Bit().constData(), stream);
  // Flushed at once, so the text is out even if the process ends without closing its streams.
  std::fflush(stream);
}

}  // namespace

// The first argument has to be the program's name, as the parser skips it. Nothing is printed
// here; a failure ends up in what_ and error_ for the caller to report.
CommandLine CommandLine::Parse(const QStringList& arguments) {
  QCommandLineParser parser;
  parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsCompactedShortOptions);
  for (const OptionEntry& entry : Options) {
    parser.addOption(ToOption(entry));
  }
  // parse() reports an error by its result but still records the options it knows, so "--help
  // --nonsense" counts as a request for help below.
  const bool parsed = parser.parse(arguments);
  CommandLine line;
  for (const OptionEntry& entry : Options) {
    // The long name also finds the short form, so "-h" is stored as "help". Of a repeated option
    // the last value counts.
    if (parser.isSet(QString::fromLatin1(entry.Long))) {
      line.set_ << QString::fromLatin1(entry.Long);
      if (*entry.Value != '\0') {
        line.values_.insert(QString::fromLatin1(entry.Long),
                            parser.value(QString::fromLatin1(entry.Long)));
      }
    }
  }
  // Help also goes before version, and a class code is only examined once nothing else on the line
  // is wrong.
  if (line.IsSet(QStringLiteral("help"))) {
    line.what_ = Request::Help;
  } else if (line.IsSet(QStringLiteral("version"))) {
    line.what_ = Request::Version;
  } else if (!parsed) {
    line.what_ = Request::Fail;
    line.error_ = parser.errorText();
  } else if (!parser.positionalArguments().isEmpty()) {
    line.what_ = Request::Fail;
    line.error_ = Tr(QT_TRANSLATE_NOOP("lk::CommandLine", "Unbekanntes Argument „%1“."))
                      .arg(parser.positionalArguments().front());
  } else if (line.IsSet(QStringLiteral("class-code"))) {
    const QString typed = line.Value(QStringLiteral("class-code"));
    const CodeParse<ClassCode> code = ParseClassCode(typed.toStdString());
    if (code.Value) {
      line.classCode_ = code.Value;
    } else {
      line.what_ = Request::Fail;
      // Relies on ParseClassCode giving an Error whenever it gives no Value.
      line.error_ = QStringLiteral("--class-code %1: ").arg(typed) +
                    QString::fromStdString(ClassCodeErrorText(*code.Error, ProgramLanguage()));
    }
  }
  return line;
}

bool CommandLine::AsksForTextOnly(int argc, const char* const* argv) {
  QStringList arguments;
  for (int i = 0; i < argc; ++i) {
    arguments << QString::fromLocal8Bit(argv[i]);
  }
  // The toolkit's options go first: read as short options, "-reverse" would ask for the version
  // and "-stylesheet" for the help.
  const Request what = Parse(WithoutToolkitOptions(arguments)).What();
  return what == Request::Help || what == Request::Version;
}

QStringList CommandLine::WithoutToolkitOptions(const QStringList& arguments) {
  const auto named = [](const auto& names, QStringView option) {
    return std::any_of(names.begin(), names.end(),
                       [&](const char* name) { return option == QLatin1String(name); });
  };
  QStringList left;
  for (qsizetype i = 0; i < arguments.size(); ++i) {
    const QString& argument = arguments[i];
    // The toolkit reads its options with one dash or two, and a value also after "=".
    QStringView option(argument);
    // The program's name at index 0 stays whatever it looks like, and so does an argument without
    // a leading dash.
    if (i == 0 || !option.startsWith(QLatin1Char('-'))) {
      left << argument;
      continue;
    }
    option = option.mid(option.startsWith(QStringLiteral("--")) ? 2 : 1);
    // Leaves the bare name: "-platform" and "--platform=NAME" both become "platform".
    option = option.left(option.indexOf(QLatin1Char('=')) < 0 ? option.size()
                                                              : option.indexOf(QLatin1Char('=')));
    if (named(ToolkitOptionsWithValue, option)) {
      // Without "=" the following argument is the value and goes too, whatever it looks like: of
      // "-style NAME --version" only "--version" is left. At the end of the list the extra step
      // just ends the loop.
      if (!argument.contains(QLatin1Char('='))) {
        ++i;
      }
    } else if (option.startsWith(QStringLiteral("qmljsdebugger")) ||
               named(ToolkitOptionsAlone, option)) {
      // taken away, nothing follows
    } else {
      left << argument;
    }
  }
  return left;
}

QString CommandLine::HelpText() {
  QString text = Tr(QT_TRANSLATE_NOOP("lk::CommandLine", "Aufruf: lichtkurven [Optionen]")) +
                 QStringLiteral("\n\n") +
                 Tr(QT_TRANSLATE_NOOP("lk::CommandLine",
                                      "Zeigt die Zeitdilatation in den Lichtkurven ferner "
                                      "Supernovae vom Typ Ia.")) +
                 QStringLiteral("\n\n") + Tr(QT_TRANSLATE_NOOP("lk::CommandLine", "Optionen:")) +
                 QLatin1Char('\n');
  const auto syntax = [](const OptionEntry& entry) {
    QString s = QStringLiteral("  ");
    s += *entry.Short != '\0' ? QStringLiteral("-%1, ").arg(QString::fromLatin1(entry.Short))
                              : QStringLiteral("    ");
    s += QStringLiteral("--") + QString::fromLatin1(entry.Long);
    if (*entry.Value != '\0') {
      s += QLatin1Char(' ') + Tr(entry.Value);
    }
    return s;
  };
  // The longest entry sets the column for all. With CODE untranslated that is hold-back-answers
  // with 2 + 4 + 19 = 25 characters, so the help texts start after 27.
  qsizetype column = 0;
  for (const OptionEntry& entry : Options) {
    column = std::max(column, syntax(entry).size());
  }
  for (const OptionEntry& entry : Options) {
    text += syntax(entry).leftJustified(column + 2) + Tr(entry.Help) + QLatin1Char('\n');
  }
  text += QLatin1Char('\n') +
          Tr(QT_TRANSLATE_NOOP("lk::CommandLine",
                               "Dazu die üblichen Optionen der Qt-Bibliothek, etwa -platform NAME "
                               "oder -style NAME.")) +
          QLatin1Char('\n');
  return text;
}

QString CommandLine::VersionText() {
  // The macro has to be a string literal, since it is joined to its neighbours at compile time.
  return QStringLiteral("lichtkurven " LICHTKURVEN_VERSION "\n");
}

// Returns an exit code when the line is answered with text alone, 0 for help or version and 2 for
// a faulty line, and -1 when the program should run. Help goes to stdout, where it can be piped,
// and errors go to stderr.
int AnswerCommandLine(const CommandLine& line) {
  switch (line.What()) {
    case CommandLine::Request::Help:
      Print(stdout, CommandLine::HelpText());
      return 0;
    case CommandLine::Request::Version:
      Print(stdout, CommandLine::VersionText());
      return 0;
    case CommandLine::Request::Fail:
      Print(stderr, QStringLiteral("lichtkurven: ") + line.Error() + QLatin1Char('\n') +
                        Tr(QT_TRANSLATE_NOOP("lk::CommandLine", "Hilfe: lichtkurven --help")) +
                        QLatin1Char('\n'));
      return 2;
    case CommandLine::Request::Run:
      break;
  }
  return -1;
}

}  // namespace lk
