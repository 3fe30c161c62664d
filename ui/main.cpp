#include <QApplication>
#include <QCoreApplication>
#include <cstdio>

#include "assets/translations.h"
#include "ui/TForm1.h"
#include "ui/application.h"
#include "ui/command_line.h"
#include "ui/lesson_setup.h"

int main(int argc, char** argv) {
  // The help and the version need no display and open no window.
  if (lk::CommandLine::AsksForTextOnly(argc, argv)) {
    QCoreApplication app(argc, argv);
    lk::InstallTranslations(app);
    return lk::AnswerCommandLine(lk::CommandLine::Parse(QCoreApplication::arguments()));
  }
  if (!lk::DisplayConfigured()) {
    // A line that is wrong whatever the toolkit would take away is told as with a display, with
    // its own status; only a right one meets the missing display.
    QCoreApplication app(argc, argv);
    lk::InstallTranslations(app);
    const lk::CommandLine line = lk::CommandLine::Parse(
        lk::CommandLine::WithoutToolkitOptions(QCoreApplication::arguments()));
    if (line.What() == lk::CommandLine::Request::Fail) {
      return lk::AnswerCommandLine(line);
    }
    lk::PrintNoDisplayMessage();
    return 1;
  }
  lk::InstallStartupMessageHandler();
  QApplication app(argc, argv);
  lk::SetUpApplication(app);
  // The toolkit has taken its own options away; what is left must be the program's.
  const lk::CommandLine line = lk::CommandLine::Parse(QCoreApplication::arguments());
  if (line.What() != lk::CommandLine::Request::Run) {
    return lk::AnswerCommandLine(line);
  }
  // The system's lesson file joins the option (ReadLessonSetup); no option turns a setting off.
  const lk::LessonSetup setup =
      lk::ReadLessonSetup(line.IsSet(QStringLiteral("hold-back-answers")), line.Class());
  // A malformed class code in the system's file is told and left out; the rest of the lesson
  // holds.
  if (!setup.Problem.isEmpty()) {
    std::fputs((QStringLiteral("lichtkurven: ") + setup.Problem + QLatin1Char('\n'))
                   .toLocal8Bit()
                   .constData(),
               stderr);
  }
  lk::TForm1 window(setup);
  window.showMaximized();
  return QApplication::exec();
}
