#pragma once

#include <QCoreApplication>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string_view>

#include "form/form.h"
#include "form/form_description.h"
#include "ui/lesson_setup.h"

class QEvent;
class QFrame;
class QLabel;
class QCloseEvent;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QScrollArea;
class QScrollBar;
class QTableWidget;

namespace lk {

class Image;
class PaintBox;
class PlotAnnouncer;
class PlotGrabber;
class Swatch;
class WindowFormView;

// The program's one window: the plot area, the control panel with the six choices, the three
// scroll bars, the z box and "Übernehmen", the button panel and the three pages laid over the plot
// area (info, data and the evaluation of the recorded estimates).
// The constructor sets Form1, creates the controls with their design values, binds the handlers
// and runs FormCreate.
class TForm1 : public QWidget {
  Q_DECLARE_TR_FUNCTIONS(lk::TForm1)

 public:
  // The lesson's settings of this run (see ReadLessonSetup); none by default.
  explicit TForm1(LessonSetup lesson = {});
  ~TForm1() override;
  TForm1(const TForm1&) = delete;
  TForm1& operator=(const TForm1&) = delete;

  // The controls, owned by the window through Qt's parent chain.
  QFrame* Panel1 = nullptr;
  Image* Image1 = nullptr;
  PaintBox* PaintBox1 = nullptr;
  QFrame* Panel2 = nullptr;
  QScrollBar* xscrollbar = nullptr;
  QScrollBar* yscrollbar = nullptr;
  QScrollBar* stretch = nullptr;
  QLineEdit* Edit1 = nullptr;
  QFrame* Panel3 = nullptr;
  QPushButton* Button2 = nullptr;
  QPushButton* Button5 = nullptr;
  QRadioButton* RadioButton3 = nullptr;
  QRadioButton* RadioButton2 = nullptr;
  QRadioButton* RadioButton1 = nullptr;
  QLabel* Label1 = nullptr;
  QLabel* Label2 = nullptr;
  QLabel* Label3 = nullptr;
  QLabel* Label4 = nullptr;
  QLabel* Label5 = nullptr;
  QRadioButton* RadioButton4 = nullptr;
  QRadioButton* RadioButton5 = nullptr;
  QRadioButton* RadioButton6 = nullptr;
  QPushButton* Button1 = nullptr;
  QFrame* Panel4 = nullptr;
  QFrame* Panel5 = nullptr;
  Image* Image2 = nullptr;
  QPushButton* Button3 = nullptr;
  Image* Image3 = nullptr;
  QPushButton* Button4 = nullptr;
  QLabel* Label6 = nullptr;
  // The lab: "Übernehmen" under the choices, "Auswertung" and the status line of the last record
  // in the button panel, and the evaluation page with its diagram, table, lines and buttons.
  QPushButton* Button6 = nullptr;
  QPushButton* Button7 = nullptr;
  QLabel* Label7 = nullptr;
  QFrame* Panel6 = nullptr;
  Image* Image4 = nullptr;
  QPushButton* Button9 = nullptr;
  QPushButton* Button10 = nullptr;
  QPushButton* Button11 = nullptr;
  QTableWidget* Table1 = nullptr;
  QLabel* Label8 = nullptr;
  QLabel* Label9 = nullptr;
  QLabel* Label10 = nullptr;
  QPushButton* Button8 = nullptr;
  // "Für Lehrkräfte…" on the info page.
  QPushButton* Button12 = nullptr;
  // The student's name on the evaluation page, under its three buttons.
  QLabel* LabelName = nullptr;
  QLineEdit* EditName = nullptr;
  // The strip under the panels: the task line, which the core fills, and the legend with its
  // swatches; the line of the red drawing (Shape3, Label13) shows while a supernova is chosen.
  QFrame* Panel7 = nullptr;
  QLabel* Label11 = nullptr;
  Swatch* Shape1 = nullptr;
  Swatch* Shape2 = nullptr;
  QLabel* Label12 = nullptr;
  Swatch* Shape3 = nullptr;
  QLabel* Label13 = nullptr;

  // The surface that carries the panels, and the scroll area around it that shows scroll bars
  // only where the window's client area is smaller than the form.
  QWidget* ClientArea = nullptr;
  QScrollArea* ClientScroller = nullptr;
  // Tells screen readers when the plot's description has changed.
  PlotAnnouncer* Announcer = nullptr;
  // Lets the red drawing be grabbed on the plot.
  PlotGrabber* Grabber = nullptr;

  // Handlers. Each takes the control that raised the event and ignores it.
  void FormCreate(QObject* Sender);
  void FormActivate(QObject* Sender);
  void RadioButton1Click(QObject* Sender);
  void RadioButton2Click(QObject* Sender);
  void RadioButton3Click(QObject* Sender);
  void RadioButton4Click(QObject* Sender);
  void RadioButton5Click(QObject* Sender);
  void RadioButton6Click(QObject* Sender);
  void xscrollbarChange(QObject* Sender);
  void yscrollbarChange(QObject* Sender);
  void stretchChange(QObject* Sender);
  void Button2Click(QObject* Sender);
  void Button5Click(QObject* Sender);
  void Button1Click(QObject* Sender);
  void Button3Click(QObject* Sender);
  void Button4Click(QObject* Sender);
  void Button6Click(QObject* Sender);
  void Button7Click(QObject* Sender);
  void Button8Click(QObject* Sender);
  void Button9Click(QObject* Sender);
  void Button10Click(QObject* Sender);
  void Button11Click(QObject* Sender);
  void Button12Click(QObject* Sender);

  // The window's default button: Enter clicks it unless the focus is on another push button.
  QPushButton* DefaultButton() const;

  // The control of the given name in the window's description (FormDescription); throws for a
  // name that is not there.
  QWidget* Control(std::string_view name) const;
  template <typename Widget>
  Widget* Find(std::string_view name) const {
    return dynamic_cast<Widget*>(Control(name));
  }

  // The window's state and transitions, which the handlers forward to.
  FormCore& Core() { return *core_; }
  const LessonSetup& Lesson() const { return lesson_; }
  const FormCore& Core() const { return *core_; }
  const WindowFormView& View() const { return *view_; }
  // The regional settings changed: the core takes the new decimal separator, and the evaluation
  // page writes its numbers with it.
  void DecimalSeparatorChanged();
  // The radio button of a choice (ReferenceChoice or a catalogue index).
  QRadioButton* ChoiceButton(std::int32_t choice) const;

 protected:
  void changeEvent(QEvent* event) override;
  // The close box (and Alt+F4) with unsaved records: the window stays and "Ende" asks instead;
  // it closes once the answer allows it.
  void closeEvent(QCloseEvent* event) override;
  // Tab and Shift+Tab: the next control in the tab order that is visible, enabled and a tab
  // stop; of the radio buttons only the selected one is.
  bool focusNextPrevChild(bool next) override;

 private:
  void CreateControls();
  void BindHandlers();

  bool activated_ = false;
  LessonSetup lesson_;
  // Every control of the description by its name.
  std::map<std::string_view, QWidget*, std::less<>> controls_;
  std::unique_ptr<WindowFormView> view_;
  std::unique_ptr<FormCore> core_;
};

// The one main window; set by TForm1's constructor before any control exists.
extern TForm1* Form1;

}  // namespace lk
