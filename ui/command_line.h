#pragma once

#include <QMap>
#include <QString>
#include <QStringList>
#include <optional>

#include "model/class_code.h"

namespace lk {

// The program's own options on the command line. Each option is one entry of the table in
// command_line.cpp (its names, its help text); the rest of the program asks by name whether it
// was given. The toolkit's options (-platform, -style, ...) are the application object's and
// are taken away before the line is read in full.
class CommandLine {
 public:
  enum class Request {
    Run,      // open the window
    Help,     // print the help and end
    Version,  // print the version and end
    Fail,     // print Error and the hint to the help, end with status 2
  };

  // Reads the arguments (the program's name first). Help and version win over everything else
  // on the line, so they are found also before the toolkit has taken its own options away.
  static CommandLine Parse(const QStringList& arguments);
  // Whether the arguments, as the system passed them, ask for the help or the version only: the
  // program then answers without a display.
  static bool AsksForTextOnly(int argc, const char* const* argv);
  // The arguments without the toolkit's own options and their values: the line as the program
  // reads it once the application object has started, for a start that never gets that far
  // (no display).
  static QStringList WithoutToolkitOptions(const QStringList& arguments);

  Request What() const { return what_; }
  // Whether the option of that long name was given.
  bool IsSet(const QString& name) const { return set_.contains(name); }
  // The value given to the option of that long name ("" when it was not given).
  QString Value(const QString& name) const { return values_.value(name); }
  // The class code of --class-code (a malformed one makes the line Fail).
  const std::optional<ClassCode>& Class() const { return classCode_; }
  // The message for Fail, without the program's name.
  const QString& Error() const { return error_; }

  // The help text and the version line, in the language of the installed translations.
  static QString HelpText();
  static QString VersionText();

 private:
  Request what_ = Request::Run;
  QStringList set_;
  QMap<QString, QString> values_;
  std::optional<ClassCode> classCode_;
  QString error_;
};

// Prints what the request asks for (help or version to the standard output, a failure to the
// standard error) and returns the exit status; for Run nothing, and -1.
int AnswerCommandLine(const CommandLine& line);

}  // namespace lk
