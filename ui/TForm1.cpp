#include "ui/TForm1.h"

#include <QApplication>
#include <QByteArray>
#include <QCloseEvent>
#include <QColor>
#include <QCoreApplication>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QFrame>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMarginsF>
#include <QMessageBox>
#include <QPageLayout>
#include <QPageSize>
#include <QPalette>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QString>
#include <QTableWidget>
#include <QWindow>
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "assets/pictures.h"
#include "assets/translations.h"
#include "form/evaluation.h"
#include "form/lab_csv.h"
#include "model/catalogue.h"
#include "plot/evaluation_diagram.h"
#include "plot/geometry.h"
#include "texts/page_pictures.h"
#include "texts/translate.h"
#include "ui/accessibility.h"
#include "ui/client_area.h"
#include "ui/controls.h"
#include "ui/lab_dialogs.h"
#include "ui/lab_print.h"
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
  auto* panel = new Panel(parent);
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

// A text of the lab in the program's language.
QString LabString(LabText text) {
  return FromUtf8(LabTextOf(text, ProgramLanguage()));
}

// The table of the evaluation page: white, black 11-pixel text under a bold header row, four
// equal columns, read-only and without selection; the page's buttons keep the keyboard.
QTableWidget* MakeTable(QWidget* parent, int left, int top, int width, int height) {
  auto* table = new QTableWidget(0, static_cast<int>(EvaluationColumnCount), parent);
  table->setGeometry(left, top, width, height);
  table->setFrameShape(QFrame::NoFrame);
  table->setFocusPolicy(Qt::NoFocus);
  table->setEditTriggers(QAbstractItemView::NoEditTriggers);
  table->setSelectionMode(QAbstractItemView::NoSelection);
  table->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  table->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  table->setWordWrap(false);
  UseSystemColors(*table);
  QPalette palette = table->palette();
  for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
    palette.setColor(group, QPalette::Base, QColor(255, 255, 255));
    palette.setColor(group, QPalette::Window, QColor(255, 255, 255));
    palette.setColor(group, QPalette::Text, QColor(0, 0, 0));
    palette.setColor(group, QPalette::WindowText, QColor(0, 0, 0));
    palette.setColor(group, QPalette::ButtonText, QColor(0, 0, 0));
  }
  table->setPalette(palette);
  table->setFont(WindowFont());
  table->verticalHeader()->hide();
  table->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  table->verticalHeader()->setDefaultSectionSize(19);
  table->verticalHeader()->setMinimumSectionSize(19);
  QHeaderView* header = table->horizontalHeader();
  QFont bold = WindowFont();
  bold.setBold(true);
  header->setFont(bold);
  header->setFixedHeight(20);
  header->setSectionsClickable(false);
  header->setHighlightSections(false);
  header->setSectionResizeMode(QHeaderView::Fixed);
  header->setMinimumSectionSize(1);
  header->setDefaultSectionSize(width / static_cast<int>(EvaluationColumnCount));
  header->setStretchLastSection(true);
  QStringList captions;
  for (const std::string_view caption : EvaluationHeader(ProgramLanguage())) {
    captions << FromUtf8(caption);
  }
  table->setHorizontalHeaderLabels(captions);
  return table;
}

// A page picture at its place, shown unscaled, with what it shows for screen readers.
Image* MakePagePicture(QWidget* page, int left, int top, int width, int height,
                       QImage (*picture)(Language), PagePicture which) {
  auto* image = new Image(page);
  image->setGeometry(left, top, width, height);
  image->SetPictureSource([picture] { return picture(ProgramLanguage()); });
  const PagePictureDescription description = DescribePagePicture(which, ProgramLanguage());
  image->setAccessibleName(FromUtf8(description.Name));
  image->setAccessibleDescription(FromUtf8(description.Text));
  return image;
}

}  // namespace

TForm1::TForm1() {
  Form1 = this;
  CreateControls();
  BindHandlers();
  MakeAccessible(*this);
  Announcer = new PlotAnnouncer(*this);
  Grabber = new PlotGrabber(*Panel1);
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
  Image2 = MakePagePicture(Panel4, 48, 24, 668, 596, InfoImage, PagePicture::Info);
  Button3 = MakeButton(Panel4, tr("zurück"), 320, 640, 121, 25);
  Label6 = MakeLabel(Panel4, tr("Lichtkurven-Team 2026"), 600, 656, 148, 16, false);
  Label6->setFont(TextFont());
  SetColor(*Label6, QPalette::WindowText, QColor(255, 255, 255));
  Label6->adjustSize();

  // The data page.
  Panel5 = MakePanel(ClientArea, 0, 8, 761, 681, PanelColor, true);
  Panel5->hide();
  Image3 = MakePagePicture(Panel5, 24, 64, 716, 460, DataImage, PagePicture::Data);
  Button4 = MakeButton(Panel5, tr("zurück"), 336, 592, 121, 33);

  // The lab: "Übernehmen" between the last choice and Label1, "Auswertung" above "Info" with the
  // status line of the last record under "Ende".
  Button6 = MakeButton(Panel2, LabString(LabText::Record), 72, 208, 105, 25);
  Button7 = MakeButton(Panel3, LabString(LabText::Evaluation), 72, 8, 105, 25);
  Label7 = MakeLabel(Panel3, QString(), 8, 149, 233, 16, false);
  Label7->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  Label7->setFont(BoldFont());
  SetColor(*Label7, QPalette::WindowText, QColor(255, 255, 255));

  // The evaluation page.
  Panel6 = MakePanel(ClientArea, 0, 8, 761, 681, PanelColor, true);
  Panel6->hide();
  Image4 = new Image(Panel6);
  Image4->setGeometry(16, 16, DiagramWidth, DiagramHeight);
  Button9 = MakeButton(Panel6, LabString(LabText::Save), 632, 16, 113, 25);
  Button10 = MakeButton(Panel6, LabString(LabText::Open), 632, 56, 113, 25);
  Button11 = MakeButton(Panel6, LabString(LabText::Print), 632, 96, 113, 25);
  Table1 = MakeTable(Panel6, 16, 448, 729, 116);
  Label8 = MakeLabel(Panel6, QString(), 16, 572, 729, 16, false);
  Label8->setFont(BoldFont());
  Label9 = MakeLabel(Panel6, QString(), 16, 590, 729, 16, false);
  Label10 = MakeLabel(Panel6, QString(), 16, 608, 729, 28, true);
  for (QLabel* line : {Label8, Label9, Label10}) {
    SetColor(*line, QPalette::WindowText, QColor(255, 255, 255));
  }
  Button8 = MakeButton(Panel6, LabString(LabText::Back), 320, 644, 121, 25);
  ClientScroller = PutIntoScrollArea(*this, *ClientArea);

  // The state behind the controls, with what the redraw reads besides them.
  view_ = std::make_unique<WindowFormView>(*this);
  core_ =
      std::make_unique<FormCore>(*view_, ToBitmap(Image1->Picture()), CurrentDecimalSeparator());
  core_->SetLanguage(ProgramLanguage());
  // The evaluation page shows what there is from the start: the hint to record first.
  view_->ShowLab({});
}

void TForm1::DecimalSeparatorChanged() {
  Core().SetDecimalSeparator(CurrentDecimalSeparator());
  view_->ShowLab({});
}

QRadioButton* TForm1::ChoiceButton(std::int32_t choice) const {
  const std::array<QRadioButton*, ChoiceCount> supernovae{RadioButton1, RadioButton2, RadioButton4,
                                                          RadioButton5, RadioButton6};
  if (choice < 0 || choice >= ChoiceCount) {
    return RadioButton3;
  }
  return supernovae[static_cast<std::size_t>(choice)];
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
  bind(Button6, &QPushButton::clicked, &TForm1::Button6Click);
  bind(Button7, &QPushButton::clicked, &TForm1::Button7Click);
  bind(Button8, &QPushButton::clicked, &TForm1::Button8Click);
  bind(Button9, &QPushButton::clicked, &TForm1::Button9Click);
  bind(Button10, &QPushButton::clicked, &TForm1::Button10Click);
  bind(Button11, &QPushButton::clicked, &TForm1::Button11Click);
}

void EnableShiftControls(bool E) {
  Form1->Core().EnableShiftControls(E);
}

void RedrawPlot() {
  Form1->Core().RedrawPlot();
}

void TForm1::FormCreate(QObject* /*Sender*/) {
  Core().FormCreate();
}

void TForm1::FormActivate(QObject* /*Sender*/) {
  Button5->setFocus(Qt::ActiveWindowFocusReason);
}

namespace {

// The catalogue index of the entry with the given designation.
std::int32_t CatalogueIndex(std::string_view designation) {
  const SupernovaRecord* entry = FindSupernova(designation);
  return static_cast<std::int32_t>(entry - SupernovaCatalogue.data());
}

}  // namespace

void TForm1::RadioButton1Click(QObject* /*Sender*/) {
  Core().Choose(CatalogueIndex("SN 1995K"));
}

void TForm1::RadioButton2Click(QObject* /*Sender*/) {
  Core().Choose(CatalogueIndex("SN 1997ck"));
}

void TForm1::RadioButton4Click(QObject* /*Sender*/) {
  Core().Choose(CatalogueIndex("SN 2002fw"));
}

void TForm1::RadioButton5Click(QObject* /*Sender*/) {
  Core().Choose(CatalogueIndex("SN 2002kd"));
}

void TForm1::RadioButton6Click(QObject* /*Sender*/) {
  Core().Choose(CatalogueIndex("SN 2003eq"));
}

void TForm1::RadioButton3Click(QObject* /*Sender*/) {
  Core().Choose(ReferenceChoice);
}

void TForm1::xscrollbarChange(QObject* /*Sender*/) {
  Core().SetPosition(ScrollBarId::X, xscrollbar->value());
}

void TForm1::yscrollbarChange(QObject* /*Sender*/) {
  Core().SetPosition(ScrollBarId::Y, yscrollbar->value());
}

void TForm1::stretchChange(QObject* /*Sender*/) {
  Core().SetPosition(ScrollBarId::Stretch, stretch->value());
}

void TForm1::Button2Click(QObject* /*Sender*/) {
  Core().End();
}

void TForm1::Button5Click(QObject* /*Sender*/) {
  Core().OpenPage(FormPage::Info);
}

void TForm1::Button1Click(QObject* /*Sender*/) {
  Core().OpenPage(FormPage::Data);
}

void TForm1::Button3Click(QObject* /*Sender*/) {
  Core().LeavePage();
}

void TForm1::Button4Click(QObject* /*Sender*/) {
  Core().LeavePage();
}

void TForm1::Button6Click(QObject* /*Sender*/) {
  Core().Record();
}

void TForm1::Button7Click(QObject* /*Sender*/) {
  Core().OpenPage(FormPage::Evaluation);
}

void TForm1::Button8Click(QObject* /*Sender*/) {
  Core().LeavePage();
}

void TForm1::Button9Click(QObject* /*Sender*/) {
  Core().Save();
}

void TForm1::Button10Click(QObject* /*Sender*/) {
  const QStringList paths = Dialogs().OpenPaths(this, LabString(LabText::FileFilter));
  // The bytes stay here while the core reads them. A file is told apart by its path with links
  // resolved (the same file reached another way is still the same file) and shown by its name.
  std::vector<QByteArray> contents;
  std::vector<std::string> names;
  std::vector<QString> shownNames;
  contents.reserve(static_cast<std::size_t>(paths.size()));
  for (const QString& path : paths) {
    const QFileInfo info(path);
    QFile file(path);
    QByteArray bytes;
    if (file.open(QIODevice::ReadOnly)) {
      bytes = file.read(static_cast<qint64>(MaxCsvBytes) + 1);
    }
    if (!file.isOpen() || file.error() != QFileDevice::NoError) {
      QMessageBox::warning(this, windowTitle(),
                           FromUtf8(FillIn(LabTextOf(LabText::ReadFailed, Core().TextLanguage()),
                                           {info.fileName().toStdString()})));
      return;
    }
    contents.push_back(std::move(bytes));
    names.push_back(info.canonicalFilePath().toStdString());
    shownNames.push_back(info.fileName());
  }
  std::vector<CsvFileInput> files;
  for (std::size_t i = 0; i < contents.size(); ++i) {
    files.push_back(CsvFileInput{
        names[i],
        std::string_view(contents[i].constData(), static_cast<std::size_t>(contents[i].size()))});
  }
  if (const std::optional<CsvFileError> error = Core().OpenFiles(files)) {
    QMessageBox::warning(this, windowTitle(),
                         FromUtf8(OpenErrorText(error->Error, shownNames[error->File].toStdString(),
                                                Core().TextLanguage())));
  }
}

void TForm1::Button11Click(QObject* /*Sender*/) {
  QPrinter printer(QPrinter::HighResolution);
  printer.setPageSize(QPageSize(QPageSize::A4));
  printer.setPageOrientation(QPageLayout::Portrait);
  printer.setPageMargins(QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter);
  printer.setDocName(LabString(LabText::PrintTitle));
  if (!Dialogs().SetUpPrinter(this, printer)) {
    return;
  }
  PaintEvaluationPage(printer, Core().LabState(), Core().DecimalSeparator(), Core().TextLanguage());
}

void TForm1::closeEvent(QCloseEvent* event) {
  if (Core().MayClose()) {
    QWidget::closeEvent(event);
    return;
  }
  event->ignore();
  RunHandler([this] { Core().End(); });
}

void TForm1::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  if (event->type() == QEvent::ActivationChange && isActiveWindow() && !activated_) {
    // Only the first activation counts; later ones return the focus to where it was.
    activated_ = true;
    RunHandler([this] { FormActivate(this); });
  }
}

bool TForm1::focusNextPrevChild(bool next) {
  QWidget* focused = QApplication::focusWidget();
  if (focused != nullptr && focused->window() != this) {
    focused = nullptr;
  }
  const std::optional<FormControl> control = Core().NextTabStop(ControlOf(*this, focused), next);
  if (!control) {
    return false;
  }
  ControlWidget(*this, *control)->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
  return true;
}

}  // namespace lk
