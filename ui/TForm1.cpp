#include "ui/TForm1.h"

#include <QApplication>
#include <QColor>
#include <QCoreApplication>
#include <QEvent>
#include <QFont>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QString>
#include <QWindow>

#include "assets/pictures.h"
#include "assets/translations.h"
#include "model/catalogue.h"
#include "plot/geometry.h"
#include "plot/redraw.h"
#include "ui/accessibility.h"
#include "ui/client_area.h"
#include "ui/controls.h"
#include "ui/window_host.h"

namespace lk {

TForm1* Form1 = nullptr;

namespace {

// Colours as the desktop stores them, red in the low byte.
QColor StoredColor(unsigned value) {
  return QColor(static_cast<int>(value & 0xFFU), static_cast<int>((value >> 8) & 0xFFU),
                static_cast<int>((value >> 16) & 0xFFU));
}

const QColor WindowColor = StoredColor(4934475);  // #4B4B4B
const QColor PanelColor = StoredColor(4276545);   // #414141
const QColor Silver(0xC0, 0xC0, 0xC0);

// The window font: the classic 8-point dialog face, 11 pixels high.
QFont WindowFont() {
  QFont font(QStringLiteral("DejaVu Sans"));
  font.setPixelSize(11);
  return font;
}

// The 10-point bold captions, 13 pixels high; the condensed face keeps them inside their labels.
QFont BoldFont() {
  QFont font(QStringLiteral("DejaVu Sans Condensed"));
  font.setPixelSize(13);
  font.setBold(true);
  return font;
}

// The 10-point regular text of the credit line.
QFont TextFont() {
  QFont font(QStringLiteral("DejaVu Sans"));
  font.setPixelSize(13);
  return font;
}

void SetColor(QWidget& widget, QPalette::ColorRole role, const QColor& color) {
  QPalette palette = widget.palette();
  palette.setColor(role, color);
  widget.setPalette(palette);
}

// Gives a control the desktop's own colours for the roles a panel sets for its captions, so that
// scroll bars, the edit box and push buttons keep the system look on the dark panels.
void UseSystemColors(QWidget& widget) {
  const QPalette system = QApplication::palette();
  QPalette palette = widget.palette();
  for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
    for (const auto role : {QPalette::Window, QPalette::WindowText, QPalette::Light, QPalette::Dark,
                            QPalette::Button, QPalette::ButtonText}) {
      palette.setBrush(group, role, system.brush(group, role));
    }
  }
  widget.setPalette(palette);
}

QFrame* MakePanel(QWidget* parent, int left, int top, int width, int height, const QColor& color,
                  bool raised) {
  auto* panel = new QFrame(parent);
  panel->setGeometry(left, top, width, height);
  if (raised) {
    // The classic raised edge: highlight on the top and left, shadow on the bottom and right.
    panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    panel->setLineWidth(1);
  } else {
    panel->setFrameStyle(QFrame::NoFrame);
  }
  QPalette palette = panel->palette();
  palette.setColor(QPalette::Window, color);
  palette.setColor(QPalette::Light, QColor(255, 255, 255));
  palette.setColor(QPalette::Dark, QColor(128, 128, 128));
  panel->setPalette(palette);
  panel->setAutoFillBackground(true);
  return panel;
}

QLabel* MakeLabel(QWidget* parent, const QString& caption, int left, int top, int width, int height,
                  bool wordWrap) {
  auto* label = new QLabel(caption, parent);
  label->setGeometry(left, top, width, height);
  label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  label->setWordWrap(wordWrap);
  label->setMargin(0);
  return label;
}

QScrollBar* MakeScrollBar(QWidget* parent, int left, int top, const ScrollRange& range) {
  auto* bar = new QScrollBar(Qt::Horizontal, parent);
  bar->setGeometry(left, top, 233, 12);
  SetUpScrollBar(*bar, range.Minimum, range.Maximum, range.Start);
  UseSystemColors(*bar);
  return bar;
}

QRadioButton* MakeRadioButton(QWidget* parent, const QString& caption, int top, int width) {
  auto* radio = new QRadioButton(caption, parent);
  radio->setGeometry(32, top, width, 17);
  radio->setAutoExclusive(true);
  return radio;
}

QPushButton* MakeButton(QWidget* parent, const QString& caption, int left, int top, int width,
                        int height) {
  auto* button = new QPushButton(caption, parent);
  button->setGeometry(left, top, width, height);
  button->setAutoDefault(false);
  button->setFocusPolicy(Qt::StrongFocus);
  UseSystemColors(*button);
  SetColor(*button, QPalette::ButtonText, QColor(0, 0, 0));
  button->setFont(BoldFont());
  return button;
}

// A page picture at its place, shown unscaled, with what it shows for screen readers.
Image* MakePagePicture(QWidget* page, int left, int top, int width, int height,
                       QImage (*picture)(Language), const char* name, const char* text) {
  auto* image = new Image(page);
  image->setGeometry(left, top, width, height);
  image->SetPictureSource([picture] { return picture(ProgramLanguage()); });
  image->setAccessibleName(TForm1::tr(name));
  image->setAccessibleDescription(TForm1::tr(text));
  return image;
}

// What the two page pictures show, for screen readers.
const char* const InfoPageName =
    QT_TRANSLATE_NOOP("lk::TForm1", "Info: Lichtkurven von High-z-Supernovae");
const char* const InfoPageText = QT_TRANSLATE_NOOP(
    "lk::TForm1",
    "Lichtkurven von High-z-Supernovae.\n"
    "Von den Supernovae des Typs Ia nimmt man an, dass sie alle im Wesentlichen auf die gleiche "
    "Weise explodieren. Ihre abgestrahlte Leistung folgt deshalb stets demselben zeitlichen "
    "Verlauf. Man nennt sie darum oft „Standardkerzen“; sie eignen sich sehr gut dazu, die "
    "Entfernungen ferner Galaxien zu bestimmen. Weil sich der Raum ausdehnt, erfahren die "
    "Lichtkurven solcher Supernovae bei hohem z eine Art Zeitdilatation: Photonen, die in einer "
    "bestimmten zeitlichen Reihenfolge ausgesandt werden, erreichen den Beobachter durch die "
    "Expansion des Universums verzögert. Das führt zu einer scheinbaren Dehnung der Zeitachse um "
    "den Faktor z + 1, wobei z die kosmologische Rotverschiebung der Supernova bezeichnet.\n"
    "Das Programm ermöglicht es, diese Dehnung rückgängig zu machen, indem die Zeitachse der "
    "Lichtkurven um den Faktor 1/(z + 1) gestaucht wird. Dazu lassen sich die Lichtkurven sehr "
    "weit entfernter Supernovae über die Kurve einer sehr nahen Supernova (SN 1990N, z = 0,003) "
    "schieben; mit einem Schieberegler wird z so weit erhöht, bis die Kurven ungefähr "
    "übereinanderliegen. Ein Vergleich mit den aus Spektren gewonnenen z-Werten "
    "(Rotverschiebungen) zeigt, dass die Werte gut übereinstimmen – die Zeitdilatation in den "
    "Lichtkurven ferner Supernovae ist somit ein weiterer wichtiger Hinweis auf die Expansion des "
    "Universums.");

const char* const DataPageName =
    QT_TRANSLATE_NOOP("lk::TForm1", "Daten: Quellen der Lichtkurven und Rotverschiebungen");
const char* const DataPageText = QT_TRANSLATE_NOOP(
    "lk::TForm1",
    "Tabelle mit den Spalten Supernova, Daten für die Lichtkurven (Quellen) und "
    "Rotverschiebung z aus Spektren, nach steigender Rotverschiebung geordnet.\n"
    "SN 1990N: Lira, P. et al. 1998, AJ 115, 234; z = 0,003.\n"
    "SN 1995K: Leibundgut, B. et al. 1996, ApJ 466, L21; z = 0,478.\n"
    "SN 2002kd: Riess, A. G. et al. 2004, ApJ 607, 665; z = 0,735.\n"
    "SN 2003eq: Riess, A. G. et al. 2004, ApJ 607, 665; z = 0,84.\n"
    "SN 1997ck: Garnavich, P. M. et al. 1998, ApJ 493, L53; z = 0,97.\n"
    "SN 2002fw: Riess, A. G. et al. 2004, ApJ 607, 665; z = 1,30.\n"
    "Die Daten für die Lichtkurven stammen aus den in der Tabelle genannten wissenschaftlichen "
    "Veröffentlichungen. Aus Gründen der Übersichtlichkeit sind die Fehlerbalken in der "
    "Zeichnung weggelassen.");

}  // namespace

TForm1::TForm1() {
  Form1 = this;
  CreateControls();
  BindHandlers();
  MakeAccessible(*this);
  Announcer = new PlotAnnouncer(*this);
  RunHandler([this] { FormCreate(this); });
}

TForm1::~TForm1() {
  if (Form1 == this) {
    Form1 = nullptr;
  }
}

void TForm1::CreateControls() {
  setWindowTitle(QStringLiteral("Form1"));
  setFont(WindowFont());
  SetColor(*this, QPalette::Window, WindowColor);
  setAutoFillBackground(true);
  // The restored frame, fitted into the screen; the frame margins are added once the desktop has
  // told them.
  KeepRestoredFrameOnScreen(*this, QRect(RestoredLeft, RestoredTop, RestoredWidth, RestoredHeight));
  ClientArea = new QWidget(this);

  // The plot area: the reference picture, the paint box over it and the caption over both.
  Panel1 = MakePanel(ClientArea, 0, 8, 758, 678, Silver, false);
  Image1 = new Image(Panel1);
  Image1->setGeometry(4, 4, PlotWidth, PlotHeight);
  Image1->SetPicture(ReferenceImage(ProgramLanguage()));
  PaintBox1 = new PaintBox(Panel1);
  PaintBox1->setGeometry(4, 4, PlotWidth, PlotHeight);
  Label5 = MakeLabel(Panel1, tr("Helligkeitsverlauf der Supernova SN 1990N ( z = 0,003 )"), 392,
                     368, 300, 32, true);
  Label5->setFont(BoldFont());
  SetColor(*Label5, QPalette::Window, QColor(255, 255, 255));
  SetColor(*Label5, QPalette::WindowText, QColor(0, 0, 0));
  Label5->setAutoFillBackground(true);

  // The control panel: the choices, the three scroll bars and the z box.
  Panel2 = MakePanel(ClientArea, 768, 8, 249, 489, PanelColor, true);
  Panel2->setFont(BoldFont());
  SetColor(*Panel2, QPalette::WindowText, QColor(255, 255, 255));
  Label1 = MakeLabel(Panel2, tr("Verschiebung: links <--> rechts"), 16, 248, 212, 16, false);
  Label2 = MakeLabel(Panel2, tr("Verschiebung: unten <--> oben"), 16, 320, 210, 16, false);
  Label3 = MakeLabel(Panel2, tr("Stauchung der Zeitachse mit dem Faktor 1/(z+1)"), 16, 392, 200, 32,
                     true);
  Label4 = MakeLabel(Panel2, tr("Rotverschiebung z"), 56, 448, 129, 16, false);
  xscrollbar = MakeScrollBar(Panel2, 8, 269, XScrollRange);
  yscrollbar = MakeScrollBar(Panel2, 8, 341, YScrollRange);
  stretch = MakeScrollBar(Panel2, 8, 429, StretchRange);
  Edit1 = new QLineEdit(Panel2);
  Edit1->setGeometry(192, 445, 49, 22);
  Edit1->setReadOnly(true);
  UseSystemColors(*Edit1);
  Edit1->setFont(BoldFont());
  Edit1->setStyleSheet(QStringLiteral(
      "QLineEdit { border: 1px solid #000000; background: palette(base); color: palette(text); "
      "padding: 0px 1px; }"));
  RadioButton3 = MakeRadioButton(Panel2, tr("Referenz-Lichtkurve"), 16, 177);
  RadioButton3->setChecked(true);
  RadioButton2 = MakeRadioButton(Panel2, tr("Supernova SN 1997ck"), 144, 193);
  RadioButton1 = MakeRadioButton(Panel2, tr("Supernova SN 1995K"), 48, 169);
  RadioButton4 = MakeRadioButton(Panel2, tr("Supernova SN 2002fw"), 176, 185);
  RadioButton5 = MakeRadioButton(Panel2, tr("Supernova SN 2002kd"), 80, 193);
  RadioButton6 = MakeRadioButton(Panel2, tr("Supernova SN 2003eq"), 112, 185);

  // The buttons.
  Panel3 = MakePanel(ClientArea, 768, 504, 249, 185, PanelColor, true);
  Panel3->setFont(BoldFont());
  Button2 = MakeButton(Panel3, tr("Ende"), 72, 120, 105, 25);
  Button5 = MakeButton(Panel3, tr("Info"), 72, 40, 105, 25);
  Button5->setDefault(true);
  Button1 = MakeButton(Panel3, tr("Daten"), 72, 80, 105, 25);

  // The info page.
  Panel4 = MakePanel(ClientArea, 0, 8, 761, 681, PanelColor, true);
  Panel4->hide();
  Image2 = MakePagePicture(Panel4, 48, 24, 668, 596, InfoImage, InfoPageName, InfoPageText);
  Button3 = MakeButton(Panel4, tr("zurück"), 320, 640, 121, 25);
  Label6 = MakeLabel(Panel4, tr("Lichtkurven-Team 2026"), 600, 656, 148, 16, false);
  Label6->setFont(TextFont());
  SetColor(*Label6, QPalette::WindowText, QColor(255, 255, 255));
  Label6->adjustSize();

  // The data page.
  Panel5 = MakePanel(ClientArea, 0, 8, 761, 681, PanelColor, true);
  Panel5->hide();
  Image3 = MakePagePicture(Panel5, 24, 64, 716, 460, DataImage, DataPageName, DataPageText);
  Button4 = MakeButton(Panel5, tr("zurück"), 336, 592, 121, 33);
  ClientScroller = PutIntoScrollArea(*this, *ClientArea);

  // What the redraw reads besides the controls.
  WindowPlotHost& host = PlotArea();
  host.SetReferencePicture(ToBitmap(Image1->Picture()));
  host.ReadDecimalSeparator();
  host.ResetRedrawCount();
}

// Binds the handlers once every design value is in place, so that creating the window raises
// none of them.
void TForm1::BindHandlers() {
  const auto bindRadio = [this](QRadioButton* radio, void (TForm1::*handler)(QObject*)) {
    // A click on the selected button toggles nothing and so raises nothing.
    connect(radio, &QRadioButton::toggled, this, [this, radio, handler](bool checked) {
      if (checked) {
        RunHandler([this, radio, handler] { (this->*handler)(radio); });
      }
    });
  };
  bindRadio(RadioButton1, &TForm1::RadioButton1Click);
  bindRadio(RadioButton2, &TForm1::RadioButton2Click);
  bindRadio(RadioButton3, &TForm1::RadioButton3Click);
  bindRadio(RadioButton4, &TForm1::RadioButton4Click);
  bindRadio(RadioButton5, &TForm1::RadioButton5Click);
  bindRadio(RadioButton6, &TForm1::RadioButton6Click);

  // The scroll bars and the push buttons raise their handler on every emission of the signal.
  const auto bind = [this](auto* control, auto signal, void (TForm1::*handler)(QObject*)) {
    connect(control, signal, this, [this, control, handler] {
      RunHandler([this, control, handler] { (this->*handler)(control); });
    });
  };
  bind(xscrollbar, &QScrollBar::valueChanged, &TForm1::xscrollbarChange);
  bind(yscrollbar, &QScrollBar::valueChanged, &TForm1::yscrollbarChange);
  bind(stretch, &QScrollBar::valueChanged, &TForm1::stretchChange);
  bind(Button2, &QPushButton::clicked, &TForm1::Button2Click);
  bind(Button5, &QPushButton::clicked, &TForm1::Button5Click);
  bind(Button1, &QPushButton::clicked, &TForm1::Button1Click);
  bind(Button3, &QPushButton::clicked, &TForm1::Button3Click);
  bind(Button4, &QPushButton::clicked, &TForm1::Button4Click);
}

void EnableShiftControls(bool E) {
  Form1->xscrollbar->setEnabled(E);
  Form1->yscrollbar->setEnabled(E);
  Form1->stretch->setEnabled(E);
  Form1->Label5->setVisible(!E);
  Form1->xscrollbar->setValue(XScrollRange.Start);
  Form1->yscrollbar->setValue(YScrollRange.Start);
  Form1->stretch->setValue(StretchRange.Start);
}

void TForm1::FormCreate(QObject* /*Sender*/) {
  EnableShiftControls(false);
  CreateBackBuffer(PaintBox1->width(), PaintBox1->height());
}

void TForm1::FormActivate(QObject* /*Sender*/) {
  Button5->setFocus(Qt::ActiveWindowFocusReason);
}

namespace {

void ShowSupernova(std::string_view designation) {
  EnableShiftControls(true);
  SelectSupernova(*FindSupernova(designation));
  RedrawPlot();
}

}  // namespace

void TForm1::RadioButton1Click(QObject* /*Sender*/) {
  ShowSupernova("SN 1995K");
}

void TForm1::RadioButton2Click(QObject* /*Sender*/) {
  ShowSupernova("SN 1997ck");
}

void TForm1::RadioButton4Click(QObject* /*Sender*/) {
  ShowSupernova("SN 2002fw");
}

void TForm1::RadioButton5Click(QObject* /*Sender*/) {
  ShowSupernova("SN 2002kd");
}

void TForm1::RadioButton6Click(QObject* /*Sender*/) {
  ShowSupernova("SN 2003eq");
}

void TForm1::RadioButton3Click(QObject* /*Sender*/) {
  EnableShiftControls(false);
  CopyReference(PlotArea());
  PresentBackBuffer(PlotArea());
}

void TForm1::xscrollbarChange(QObject* /*Sender*/) {
  RedrawPlot();
}

void TForm1::yscrollbarChange(QObject* /*Sender*/) {
  RedrawPlot();
}

void TForm1::stretchChange(QObject* /*Sender*/) {
  RedrawPlot();
}

void TForm1::Button2Click(QObject* /*Sender*/) {
  close();
}

void TForm1::Button5Click(QObject* /*Sender*/) {
  Panel4->show();
  Panel5->hide();
}

void TForm1::Button1Click(QObject* /*Sender*/) {
  Panel5->show();
  Panel4->hide();
}

namespace {

// Closes the page and brings the plot back: the uncovered area is repainted first, then the plot
// is composed anew unless the reference is chosen.
void LeavePage() {
  Form1->Panel4->hide();
  Form1->Panel5->hide();
  QCoreApplication::processEvents();
  if (!Form1->RadioButton3->isChecked()) {
    RedrawPlot();
  }
}

}  // namespace

void TForm1::Button3Click(QObject* /*Sender*/) {
  LeavePage();
}

void TForm1::Button4Click(QObject* /*Sender*/) {
  LeavePage();
}

void TForm1::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  if (event->type() == QEvent::ActivationChange && isActiveWindow() && !activated_) {
    // Only the first activation counts; later ones return the focus to where it was.
    activated_ = true;
    RunHandler([this] { FormActivate(this); });
  }
}

namespace {

bool IsTabStop(const QWidget& widget, const QWidget& window) {
  if (&widget == &window || widget.window() != &window || !widget.isEnabled() ||
      !widget.isVisibleTo(&window)) {
    return false;
  }
  // Qt moves the tab-focus flag within a radio group to the button that last had the focus;
  // here the selected button is the group's tab stop instead.
  if (const auto* radio = qobject_cast<const QRadioButton*>(&widget)) {
    return radio->isChecked() && radio->focusPolicy() != Qt::NoFocus;
  }
  return (widget.focusPolicy() & Qt::TabFocus) != 0;
}

}  // namespace

bool TForm1::focusNextPrevChild(bool next) {
  QWidget* start = QApplication::focusWidget();
  if (start == nullptr || start->window() != this) {
    start = this;
  }
  QWidget* candidate = start;
  // The focus chain is a ring through every widget of the window.
  for (int guard = 0; guard < 10000; ++guard) {
    candidate = next ? candidate->nextInFocusChain() : candidate->previousInFocusChain();
    if (candidate == nullptr || candidate == start) {
      break;
    }
    if (IsTabStop(*candidate, *this)) {
      candidate->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
      return true;
    }
  }
  return false;
}

}  // namespace lk
