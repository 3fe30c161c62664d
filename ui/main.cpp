#include <QApplication>
#include <QCommandLineParser>

#include "ui/TForm1.h"
#include "ui/application.h"
#include "ui/lesson_setup.h"

int main(int argc, char** argv) {
  if (!lk::DisplayConfigured()) {
    lk::PrintNoDisplayMessage();
    return 1;
  }
  lk::InstallStartupMessageHandler();
  QApplication app(argc, argv);
  lk::SetUpApplication(app);
  // The lesson's option; the system's lesson file joins it (ReadLessonSetup). There is no option
  // that turns a setting off.
  QCommandLineParser parser;
  const QCommandLineOption holdBackAnswers = lk::HoldBackAnswersOption();
  parser.addOption(holdBackAnswers);
  parser.parse(QCoreApplication::arguments());
  lk::TForm1 window(lk::ReadLessonSetup(parser.isSet(holdBackAnswers)));
  window.showMaximized();
  return QApplication::exec();
}
