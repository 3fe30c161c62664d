#include <QApplication>
#include <cstdio>

#include "ui/TForm1.h"
#include "ui/application.h"

int main(int argc, char** argv) {
  if (!lk::DisplayConfigured()) {
    std::fputs(lk::NoDisplayMessage, stderr);
    return 1;
  }
  lk::InstallStartupMessageHandler();
  QApplication app(argc, argv);
  lk::SetUpApplication(app);
  lk::TForm1 window;
  window.showMaximized();
  return QApplication::exec();
}
