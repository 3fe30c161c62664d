// Starts the window as the program does, in the environment it is given, and prints what the
// user reads, one "name<TAB>text" line each (line breaks written as \n):
//   language_probe [start.png [info.png]]
// With file names it also saves pictures of the whole window there: as it starts, and with the
// info page open.

#include <QAccessible>
#include <QApplication>
#include <QByteArray>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QString>
#include <QTableWidget>
#include <QTimer>
#include <cstdio>
#include <stdexcept>

#include "assets/pictures.h"
#include "tests/support/error_box.h"
#include "ui/TForm1.h"
#include "ui/application.h"
#include "ui/controls.h"

namespace {

void Print(const char* name, const QString& text) {
  QString line = text;
  line.replace(QLatin1Char('\n'), QStringLiteral("\\n"));
  std::printf("%s\t%s\n", name, line.toUtf8().constData());
}

// Which of the built-in pictures a control shows.
const char* WhichPicture(const QImage& shown, QImage (*picture)(lk::Language)) {
  const QImage german = picture(lk::Language::German);
  const QImage english = picture(lk::Language::English);
  const QImage rgb = shown.convertToFormat(german.format());
  return rgb == german ? "German" : rgb == english ? "English" : "other";
}

// The title and text of the error box that a failing handler shows.
void PrintErrorBox(const char* name, void (*fail)()) {
  const lk::ShownErrorBox box = lk::RunHandlerAndReadErrorBox(fail);
  Print((std::string(name) + "Title").c_str(), box.title);
  Print((std::string(name) + "Text").c_str(), box.text);
}

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", QByteArray("offscreen:configfile=") + LK_OFFSCREEN_CONFIG);
  QApplication app(argc, argv);
  lk::SetUpApplication(app);
  lk::TForm1 form;
  form.showMaximized();
  QApplication::processEvents();

  if (argc > 1) {
    form.grab().save(QString::fromLocal8Bit(argv[1]));
  }
  if (argc > 2) {
    form.Button5->click();
    form.grab().save(QString::fromLocal8Bit(argv[2]));
    form.Button3->click();
  }

  Print("Title", form.windowTitle());
  const struct {
    const char* name;
    QString text;
  } captions[] = {
      {"Label1", form.Label1->text()},
      {"Label2", form.Label2->text()},
      {"Label3", form.Label3->text()},
      {"Label4", form.Label4->text()},
      {"Label5", form.Label5->text()},
      {"Label6", form.Label6->text()},
      {"RadioButton3", form.RadioButton3->text()},
      {"RadioButton1", form.RadioButton1->text()},
      {"RadioButton2", form.RadioButton2->text()},
      {"RadioButton4", form.RadioButton4->text()},
      {"RadioButton5", form.RadioButton5->text()},
      {"RadioButton6", form.RadioButton6->text()},
      {"Button2", form.Button2->text()},
      {"Button5", form.Button5->text()},
      {"Button1", form.Button1->text()},
      {"Button3", form.Button3->text()},
      {"Button4", form.Button4->text()},
      {"Button6", form.Button6->text()},
      {"Button7", form.Button7->text()},
      {"Button9", form.Button9->text()},
      {"Button8", form.Button8->text()},
      {"Table1Header", form.Table1->horizontalHeaderItem(1)->text()},
      {"Label8", form.Label8->text().section(QLatin1Char(':'), 0, 0)},
      {"InfoName", form.Image2->accessibleName()},
      {"InfoText", form.Image2->accessibleDescription()},
      {"DataName", form.Image3->accessibleName()},
      {"DataText", form.Image3->accessibleDescription()},
  };
  for (const auto& caption : captions) {
    Print(caption.name, caption.text);
  }
  Print("ReferencePicture",
        QString::fromLatin1(WhichPicture(form.Image1->Picture(), lk::ReferenceImage)));
  Print("InfoPicture", QString::fromLatin1(WhichPicture(form.Image2->Picture(), lk::InfoImage)));
  Print("DataPicture", QString::fromLatin1(WhichPicture(form.Image3->Picture(), lk::DataImage)));
  // The toolkit's own text in the scroll bars' context menu.
  Print("ScrollHere", QCoreApplication::translate("QScrollBar", "Scroll here"));

  // z after choosing a supernova and compressing by 25 steps.
  form.RadioButton1->setChecked(true);
  form.stretch->setValue(25);
  Print("ZText", form.Edit1->text());

  // What a screen reader finds: names of a panel, a scroll bar and the plot, and the plot's
  // description up to its first comma.
  const auto accessible = [](QWidget* widget, QAccessible::Text which) {
    return QAccessible::queryAccessibleInterface(widget)->text(which);
  };
  Print("Panel1Name", accessible(form.Panel1, QAccessible::Name));
  Print("xscrollbarName", accessible(form.xscrollbar, QAccessible::Name));
  Print("PlotName", accessible(form.PaintBox1, QAccessible::Name));
  Print("PlotDescription",
        accessible(form.PaintBox1, QAccessible::Description).section(QLatin1Char(','), 0, 0));

  PrintErrorBox("Error", [] { throw std::runtime_error("Testfehler"); });
  PrintErrorBox("Unknown", [] { throw 42; });
  return 0;
}
