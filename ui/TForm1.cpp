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
#include <QSizeF>
#include <QString>
#include <QTableWidget>
#include <QWindow>
#include <array>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "assets/pictures.h"
#include "assets/translations.h"
#include "form/form_description.h"
#include "form/lab_csv.h"
#include "form/lab_texts.h"
#include "form/page_descriptions.h"
#include "model/catalogue.h"
#include "plot/evaluation_diagram.h"
#include "plot/geometry.h"
#include "texts/page_pictures.h"
#include "texts/translate.h"
#include "ui/accessibility.h"
#include "ui/class_code_dialog.h"
#include "ui/client_area.h"
#include "ui/controls.h"
#include "ui/lab_dialogs.h"
#include "ui/lab_print.h"
#include "ui/window_host.h"
#include "ui/window_style.h"

namespace lk {

TForm1* Form1 = nullptr;

namespace {

QColor ColorOf(const Rgb& colour) {
  return QColor(colour.Red, colour.Green, colour.Blue);
}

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

// The font a role sets on its control; none for the window's own font, which every control
// takes from the window unless its panel sets another.
std::optional<QFont> FontOf(FontRole role) {
  switch (role) {
    case FontRole::Window:
      break;
    case FontRole::WhiteBold:
    case FontRole::BlackBold:
    case FontRole::TextBold:
      return BoldFont();
    case FontRole::WhiteText:
      return TextFont();
    case FontRole::WhiteSmall:
      return WindowFont();
  }
  return std::nullopt;
}

// The text colour a role sets; none for the desktop's own text colour.
std::optional<QColor> TextColorOf(FontRole role) {
  switch (role) {
    case FontRole::Window:
    case FontRole::TextBold:
      break;
    case FontRole::WhiteBold:
    case FontRole::WhiteText:
    case FontRole::WhiteSmall:
      return QColor(255, 255, 255);
    case FontRole::BlackBold:
      return QColor(0, 0, 0);
  }
  return std::nullopt;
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

// A control's caption in the program's language; empty for a line the program fills.
QString CaptionText(const ControlSpec& described) {
  return FromUtf8(CaptionOf(described, ProgramLanguage()));
}

QRect RectOf(const ControlRect& rect) {
  return QRect(rect.Left, rect.Top, rect.Width, rect.Height);
}

// The font and text colour of a control's role; a push button keeps the desktop's colours but
// for its text.
void ApplyFontRole(QWidget& widget, FontRole role, QPalette::ColorRole textRole) {
  if (const std::optional<QColor> color = TextColorOf(role)) {
    SetColor(widget, textRole, *color);
  }
  if (const std::optional<QFont> font = FontOf(role)) {
    widget.setFont(*font);
  }
}

QFrame* MakePanel(QWidget* parent, const ControlSpec& described) {
  auto* panel = new Panel(parent);
  panel->setGeometry(RectOf(described.Rect));
  if (described.Raised) {
    // The classic raised edge: highlight on the top and left, shadow on the bottom and right.
    panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    panel->setLineWidth(1);
  } else {
    panel->setFrameStyle(QFrame::NoFrame);
  }
  QPalette palette = panel->palette();
  palette.setColor(QPalette::Window, ColorOf(described.Colour.value_or(PanelColour)));
  palette.setColor(QPalette::Light, QColor(255, 255, 255));
  palette.setColor(QPalette::Dark, QColor(128, 128, 128));
  panel->setPalette(palette);
  panel->setAutoFillBackground(true);
  ApplyFontRole(*panel, described.Font, QPalette::WindowText);
  return panel;
}

QLabel* MakeLabel(QWidget* parent, const ControlSpec& described) {
  auto* label = new QLabel(CaptionText(described), parent);
  label->setGeometry(RectOf(described.Rect));
  label->setAlignment((described.Align == TextAlign::Centre ? Qt::AlignHCenter : Qt::AlignLeft) |
                      Qt::AlignTop);
  label->setWordWrap(described.WordWrap);
  label->setMargin(0);
  ApplyFontRole(*label, described.Font, QPalette::WindowText);
  if (described.Colour) {
    SetColor(*label, QPalette::Window, ColorOf(*described.Colour));
    label->setAutoFillBackground(true);
  }
  return label;
}

QScrollBar* MakeScrollBar(QWidget* parent, const ControlSpec& described) {
  auto* bar = new QScrollBar(Qt::Horizontal, parent);
  bar->setGeometry(RectOf(described.Rect));
  const ScrollRange& range = RangeOf(described.Bar.value_or(ScrollBarId::X));
  SetUpScrollBar(*bar, range.Minimum, range.Maximum, range.Start);
  UseSystemColors(*bar);
  return bar;
}

// The read-only z box with its flat one-pixel border.
QLineEdit* MakeEdit(QWidget* parent, const ControlSpec& described) {
  auto* edit = new QLineEdit(parent);
  edit->setGeometry(RectOf(described.Rect));
  edit->setReadOnly(true);
  UseSystemColors(*edit);
  ApplyFontRole(*edit, described.Font, QPalette::WindowText);
  edit->setStyleSheet(QStringLiteral(
      "QLineEdit { border: 1px solid #000000; background: palette(base); color: palette(text); "
      "padding: 0px 1px; }"));
  return edit;
}

// A box the user types one line into (the student's name): white, with the z box's flat border.
QLineEdit* MakeTextField(QWidget* parent, const ControlSpec& described) {
  auto* edit = new QLineEdit(parent);
  edit->setGeometry(RectOf(described.Rect));
  edit->setMaxLength(static_cast<int>(MaxStudentNameLength));
  UseSystemColors(*edit);
  ApplyFontRole(*edit, described.Font, QPalette::WindowText);
  edit->setStyleSheet(QStringLiteral(
      "QLineEdit { border: 1px solid #000000; background: palette(base); color: palette(text); "
      "padding: 0px 2px; }"));
  return edit;
}

// A choice; the reference's is chosen at the start.
QRadioButton* MakeRadioButton(QWidget* parent, const ControlSpec& described) {
  auto* radio = new QRadioButton(CaptionText(described), parent);
  radio->setGeometry(RectOf(described.Rect));
  radio->setAutoExclusive(true);
  ApplyFontRole(*radio, described.Font, QPalette::WindowText);
  radio->setChecked(described.Entry == ReferenceChoice);
  // An unknown's button shows its letter; screen readers say its whole name.
  if (const std::optional<std::string_view> name = AccessibleNameOf(described, ProgramLanguage())) {
    radio->setAccessibleName(FromUtf8(*name));
  }
  return radio;
}

QPushButton* MakeButton(QWidget* parent, const ControlSpec& described) {
  auto* button = new QPushButton(CaptionText(described), parent);
  button->setGeometry(RectOf(described.Rect));
  button->setAutoDefault(false);
  button->setFocusPolicy(Qt::StrongFocus);
  UseSystemColors(*button);
  ApplyFontRole(*button, described.Font, QPalette::ButtonText);
  // A disabled button writes its caption in grey, as the page does, whatever its role's colour.
  QPalette palette = button->palette();
  palette.setColor(QPalette::Disabled, QPalette::ButtonText, DisabledCaptionColor);
  button->setPalette(palette);
  button->setDefault(described.Name == WindowDescription.DefaultButton);
  return button;
}

// A text of the lab in the program's language.
QString LabString(LabText text) {
  return FromUtf8(LabTextOf(text, ProgramLanguage()));
}

// The table of the evaluation page: white, black 11-pixel text under a bold header row, four
// equal columns, read-only and without selection. It keeps its place and height on the page and
// scrolls its rows when there are more than it shows (the catalogue's five and a class code's
// five unknowns are ten); Tab reaches it as the core's tab stop, and then the arrows, Page Up and
// Page Down move through its rows. Tab itself goes on to the next tab stop, not to the next cell.
QTableWidget* MakeTable(QWidget* parent, const ControlSpec& described) {
  const int width = described.Rect.Width;
  auto* table = new QTableWidget(0, static_cast<int>(EvaluationColumnCount), parent);
  table->setGeometry(RectOf(described.Rect));
  table->setFrameShape(QFrame::NoFrame);
  table->setFocusPolicy(Qt::TabFocus);
  table->setTabKeyNavigation(false);
  table->setEditTriggers(QAbstractItemView::NoEditTriggers);
  table->setSelectionMode(QAbstractItemView::NoSelection);
  table->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  table->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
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
  // Four equal columns in the width there is, the same with the scroll bar of the rows and
  // without.
  header->setSectionResizeMode(QHeaderView::Stretch);
  header->setMinimumSectionSize(1);
  header->setDefaultSectionSize(width / static_cast<int>(EvaluationColumnCount));
  QStringList captions;
  for (const std::string_view caption : EvaluationHeader(ProgramLanguage())) {
    captions << FromUtf8(caption);
  }
  table->setHorizontalHeaderLabels(captions);
  return table;
}

// A picture at its place, shown unscaled: the reference picture under the plot, a page's
// picture with what it shows for screen readers, or the evaluation's diagram, which the lab
// draws.
Image* MakeImage(QWidget* parent, const ControlSpec& described) {
  auto* image = new Image(parent);
  image->setGeometry(RectOf(described.Rect));
  // The data page starts without the redshifts from spectra: the core's first evaluation says
  // whether the lesson shows them.
  const auto describe = [image](QImage (*picture)(Language), PagePicture which) {
    image->SetPictureSource([picture] { return picture(ProgramLanguage()); });
    const PagePictureDescription description =
        DescribePagePicture(which, ProgramLanguage(), Answers::HeldBack);
    image->setAccessibleName(FromUtf8(description.Name));
    image->setAccessibleDescription(FromUtf8(description.Text));
  };
  switch (described.Page) {
    case FormPage::None:
      image->SetPicture(ReferenceImage(ProgramLanguage()));
      break;
    case FormPage::Info:
      describe(InfoImage, PagePicture::Info);
      break;
    case FormPage::Data:
      describe(DataHeldBackImage, PagePicture::Data);
      break;
    case FormPage::Evaluation:
      break;
  }
  return image;
}

// A control of the description on its parent, by its kind.
QWidget* MakeControl(QWidget* parent, const ControlSpec& described) {
  switch (described.Kind) {
    case ControlKind::Panel:
      return MakePanel(parent, described);
    case ControlKind::Label:
      return MakeLabel(parent, described);
    case ControlKind::Image:
      return MakeImage(parent, described);
    case ControlKind::PaintBox: {
      auto* box = new PaintBox(parent);
      box->setGeometry(RectOf(described.Rect));
      return box;
    }
    case ControlKind::ScrollBar:
      return MakeScrollBar(parent, described);
    case ControlKind::Edit:
      return MakeEdit(parent, described);
    case ControlKind::RadioButton:
      return MakeRadioButton(parent, described);
    case ControlKind::PushButton:
      return MakeButton(parent, described);
    case ControlKind::Table:
      return MakeTable(parent, described);
    case ControlKind::TextField:
      return MakeTextField(parent, described);
    case ControlKind::Swatch: {
      auto* swatch = new Swatch(parent, ColorOf(described.Colour.value_or(WhiteColour)),
                                described.Shape == SwatchShape::Disc);
      swatch->setGeometry(RectOf(described.Rect));
      return swatch;
    }
  }
  return nullptr;
}

}  // namespace

TForm1::TForm1(LessonSetup lesson) : lesson_(std::move(lesson)) {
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
  setWindowTitle(FromUtf8(WindowDescription.Caption));
  setFont(WindowFont());
  SetColor(*this, QPalette::Window, ColorOf(WindowDescription.Colour));
  setAutoFillBackground(true);
  // The restored frame, fitted into the screen; the frame margins are added once the desktop has
  // told them.
  KeepRestoredFrameOnScreen(*this, RectOf(WindowDescription.RestoredFrame));
  ClientArea = new QWidget(this);

  // Every control of the description on its panel, in the description's order: a later sibling
  // lies above an earlier one.
  for (const ControlSpec& described : FormDescription()) {
    QWidget* parent = described.Parent.empty() ? ClientArea : Control(described.Parent);
    QWidget* control = MakeControl(parent, described);
    if (described.HiddenAtStart) {
      control->hide();
    }
    controls_.emplace(described.Name, control);
  }
  // The credit line takes the width of its text.
  Control("Label6")->adjustSize();

  Panel1 = Find<QFrame>("Panel1");
  Image1 = Find<Image>("Image1");
  PaintBox1 = Find<PaintBox>("PaintBox1");
  Label5 = Find<QLabel>("Label5");
  Panel2 = Find<QFrame>("Panel2");
  Label1 = Find<QLabel>("Label1");
  Label2 = Find<QLabel>("Label2");
  Label3 = Find<QLabel>("Label3");
  Label4 = Find<QLabel>("Label4");
  xscrollbar = Find<QScrollBar>("xscrollbar");
  yscrollbar = Find<QScrollBar>("yscrollbar");
  stretch = Find<QScrollBar>("stretch");
  Edit1 = Find<QLineEdit>("Edit1");
  RadioButton3 = Find<QRadioButton>("RadioButton3");
  RadioButton2 = Find<QRadioButton>("RadioButton2");
  RadioButton1 = Find<QRadioButton>("RadioButton1");
  RadioButton4 = Find<QRadioButton>("RadioButton4");
  RadioButton5 = Find<QRadioButton>("RadioButton5");
  RadioButton6 = Find<QRadioButton>("RadioButton6");
  Button6 = Find<QPushButton>("Button6");
  Panel3 = Find<QFrame>("Panel3");
  Button2 = Find<QPushButton>("Button2");
  Button5 = Find<QPushButton>("Button5");
  Button1 = Find<QPushButton>("Button1");
  Button7 = Find<QPushButton>("Button7");
  Label7 = Find<QLabel>("Label7");
  Panel4 = Find<QFrame>("Panel4");
  Image2 = Find<Image>("Image2");
  Button3 = Find<QPushButton>("Button3");
  Label6 = Find<QLabel>("Label6");
  Panel5 = Find<QFrame>("Panel5");
  Image3 = Find<Image>("Image3");
  Button4 = Find<QPushButton>("Button4");
  Panel6 = Find<QFrame>("Panel6");
  Image4 = Find<Image>("Image4");
  Button9 = Find<QPushButton>("Button9");
  Button10 = Find<QPushButton>("Button10");
  Button11 = Find<QPushButton>("Button11");
  Table1 = Find<QTableWidget>("Table1");
  Label8 = Find<QLabel>("Label8");
  Label9 = Find<QLabel>("Label9");
  Label10 = Find<QLabel>("Label10");
  Button8 = Find<QPushButton>("Button8");
  Button12 = Find<QPushButton>("Button12");
  LabelName = Find<QLabel>("LabelName");
  EditName = Find<QLineEdit>("EditName");
  LabelName->setBuddy(EditName);
  EditName->setAccessibleName(LabelName->text());
  Panel7 = Find<QFrame>("Panel7");
  Label11 = Find<QLabel>("Label11");
  Shape1 = Find<Swatch>("Shape1");
  Shape2 = Find<Swatch>("Shape2");
  Label12 = Find<QLabel>("Label12");
  Shape3 = Find<Swatch>("Shape3");
  Label13 = Find<QLabel>("Label13");
  ClientScroller = PutIntoScrollArea(*this, *ClientArea);

  // The state behind the controls, with what the redraw reads besides them.
  view_ = std::make_unique<WindowFormView>(*this);
  core_ = std::make_unique<FormCore>(*view_, ToBitmap(Image1->Picture()), CurrentDecimalSeparator(),
                                     lesson_.Settings, ProgramLanguage());
  // The evaluation page shows what there is from the start: the hint to record first.
  core_->SetDecimalSeparator(CurrentDecimalSeparator());
}

void TForm1::DecimalSeparatorChanged() {
  Core().SetDecimalSeparator(CurrentDecimalSeparator());
}

QRadioButton* TForm1::ChoiceButton(std::int32_t choice) const {
  return Find<QRadioButton>(RadioButtonOf(choice).Name);
}

QPushButton* TForm1::DefaultButton() const {
  return Find<QPushButton>(WindowDescription.DefaultButton);
}

QWidget* TForm1::Control(std::string_view name) const {
  const auto found = controls_.find(name);
  if (found == controls_.end()) {
    throw std::invalid_argument("no control named " + std::string(name));
  }
  return found->second;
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
  bind(Button12, &QPushButton::clicked, &TForm1::Button12Click);
  // The unknown supernovae of the class code, in the choices' group.
  for (const ControlSpec& described : FormDescription()) {
    if (!IsUnknownChoice(described)) {
      continue;
    }
    auto* radio = Find<QRadioButton>(described.Name);
    const std::int32_t entry = described.Entry;
    connect(radio, &QRadioButton::toggled, this, [this, entry](bool checked) {
      if (checked) {
        RunHandler([this, entry] { Core().Choose(entry); });
      }
    });
  }
  connect(Find<QPushButton>("Button13"), &QPushButton::clicked, this, [this] {
    RunHandler([this] { ShowClassCodeDialog(*this, Core(), Core().State().TextLanguage); });
  });
  connect(EditName, &QLineEdit::textChanged, this, [this](const QString& text) {
    RunHandler([this, text] { Core().SetStudentName(text.toStdString()); });
  });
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
      bytes = file.read(static_cast<qint64>(MaxTableFileBytes) + 1);
    }
    if (!file.isOpen() || file.error() != QFileDevice::NoError) {
      QMessageBox::warning(
          this, windowTitle(),
          FromUtf8(FillIn(LabTextOf(LabText::ReadFailed, Core().State().TextLanguage),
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
                                                Core().State().TextLanguage)));
  }
}

void TForm1::Button11Click(QObject* /*Sender*/) {
  QPrinter printer(QPrinter::HighResolution);
  printer.setPageSize(QPageSize(QSizeF(PrintedPage.WidthMillimetres, PrintedPage.HeightMillimetres),
                                QPageSize::Millimeter));
  printer.setPageOrientation(QPageLayout::Portrait);
  const double margin = PrintedPage.MarginMillimetres;
  printer.setPageMargins(QMarginsF(margin, margin, margin, margin), QPageLayout::Millimeter);
  // The printer's file (and a PDF's suggested name) takes the document's name.
  const EvaluationPrint printed = Core().PrintedEvaluation();
  printer.setDocName(QString::fromStdString(printed.DocumentName));
  if (!Dialogs().SetUpPrinter(this, printer)) {
    return;
  }
  PaintEvaluationPage(printer, printed, Core().State().TextLanguage);
}

void TForm1::Button12Click(QObject* /*Sender*/) {
  ShowTeachersDialog(*this, lesson_, Core().State().TextLanguage);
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
