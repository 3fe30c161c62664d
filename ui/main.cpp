#include <QApplication>

#include "ui/TForm1.h"
#include "ui/application.h"

int main(int argc, char** argv) {
  if (!lk::DisplayConfigured()) {
    lk::PrintNoDisplayMessage();
    return 1;
  }
  lk::InstallStartupMessageHandler();
  QApplication app(argc, argv);
  lk::SetUpApplication(app);
  lk::TForm1 window;
  window.showMaximized();
  return QApplication::exec();
}
