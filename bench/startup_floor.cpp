// The floor of the start-up benchmark: what any Qt Widgets program of this machine costs to show a
// window, here an empty one, shown maximised as the program shows its own.
#include <QApplication>
#include <QWidget>

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QWidget window;
  window.showMaximized();
  return QApplication::exec();
}
