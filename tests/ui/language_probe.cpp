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
#include "tests/support/control_by_id.h"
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
    Control<QPushButton>(form, "info")->click();
    form.grab().save(QString::fromLocal8Bit(argv[2]));
    Control<QPushButton>(form, "infoBack")->click();
  }

  Print("Title", form.windowTitle());
  const struct {
    const char* name;
    QString text;
  } captions[] = {
      {"shiftXCaption", Control<QLabel>(form, "shiftXCaption")->text()},
      {"shiftYCaption", Control<QLabel>(form, "shiftYCaption")->text()},
      {"stretchCaption", Control<QLabel>(form, "stretchCaption")->text()},
      {"redshiftCaption", Control<QLabel>(form, "redshiftCaption")->text()},
      {"referenceCaption", Control<QLabel>(form, "referenceCaption")->text()},
      {"credit", Control<QLabel>(form, "credit")->text()},
      {"referenceChoice", Control<QRadioButton>(form, "referenceChoice")->text()},
      {"choiceSN1995K", Control<QRadioButton>(form, "choiceSN1995K")->text()},
      {"choiceSN1997ck", Control<QRadioButton>(form, "choiceSN1997ck")->text()},
      {"choiceSN2002fw", Control<QRadioButton>(form, "choiceSN2002fw")->text()},
      {"choiceSN2002kd", Control<QRadioButton>(form, "choiceSN2002kd")->text()},
      {"choiceSN2003eq", Control<QRadioButton>(form, "choiceSN2003eq")->text()},
      {"end", Control<QPushButton>(form, "end")->text()},
      {"info", Control<QPushButton>(form, "info")->text()},
      {"data", Control<QPushButton>(form, "data")->text()},
      {"infoBack", Control<QPushButton>(form, "infoBack")->text()},
      {"dataBack", Control<QPushButton>(form, "dataBack")->text()},
      {"record", Control<QPushButton>(form, "record")->text()},
      {"evaluation", Control<QPushButton>(form, "evaluation")->text()},
      {"save", Control<QPushButton>(form, "save")->text()},
      {"evaluationBack", Control<QPushButton>(form, "evaluationBack")->text()},
      {"evaluationTableHeader",
       Control<QTableWidget>(form, "evaluationTable")->horizontalHeaderItem(1)->text()},
      {"fitLine", Control<QLabel>(form, "fitLine")->text().section(QLatin1Char(':'), 0, 0)},
      {"InfoName", Control(form, "infoPicture")->accessibleName()},
      {"InfoText", Control(form, "infoPicture")->accessibleDescription()},
      {"DataName", Control(form, "dataPicture")->accessibleName()},
      {"DataText", Control(form, "dataPicture")->accessibleDescription()},
  };
  for (const auto& caption : captions) {
    Print(caption.name, caption.text);
  }
  Print("ReferencePicture",
        QString::fromLatin1(WhichPicture(Control<lk::Image>(form, "referencePicture")->Picture(),
                                         lk::ReferenceImage)));
  Print("InfoPicture", QString::fromLatin1(WhichPicture(
                           Control<lk::Image>(form, "infoPicture")->Picture(), lk::InfoImage)));
  Print("DataPicture", QString::fromLatin1(WhichPicture(
                           Control<lk::Image>(form, "dataPicture")->Picture(), lk::DataImage)));
  // The toolkit's own text in the scroll bars' context menu.
  Print("ScrollHere", QCoreApplication::translate("QScrollBar", "Scroll here"));

  // z after choosing a supernova and compressing by 25 steps.
  Control<QRadioButton>(form, "choiceSN1995K")->setChecked(true);
  Control<QScrollBar>(form, "stretch")->setValue(25);
  Print("ZText", Control<QLineEdit>(form, "redshift")->text());

  // What a screen reader finds: names of a panel, a scroll bar and the plot, and the plot's
  // description up to its first comma.
  const auto accessible = [](QWidget* widget, QAccessible::Text which) {
    return QAccessible::queryAccessibleInterface(widget)->text(which);
  };
  Print("plotAreaName", accessible(Control<QFrame>(form, "plotArea"), QAccessible::Name));
  Print("shiftXName", accessible(Control<QScrollBar>(form, "shiftX"), QAccessible::Name));
  Print("PlotName", accessible(Control(form, "plot"), QAccessible::Name));
  Print(
      "PlotDescription",
      accessible(Control(form, "plot"), QAccessible::Description).section(QLatin1Char(','), 0, 0));

  PrintErrorBox("Error", [] { throw std::runtime_error("Testfehler"); });
  PrintErrorBox("Unknown", [] { throw 42; });
  return 0;
}
