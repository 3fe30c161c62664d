#include <gtest/gtest.h>

#include <QApplication>
#include <QCloseEvent>
#include <QFontInfo>
#include <QFrame>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <QWheelEvent>
#include <QWindow>
#include <algorithm>
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "assets/pictures.h"
#include "bench/support/scrollbar_parts.h"
#include "form/form_description.h"
#include "model/catalogue.h"
#include "plot/canvas.h"
#include "plot/redraw.h"
#include "tests/support/error_box.h"
#include "tests/support/form_core_seam.h"
#include "tests/support/offscreen_application.h"
#include "tests/support/window_fixture.h"
#include "ui/TForm1.h"
#include "ui/application.h"
#include "ui/controls.h"
#include "ui/window_host.h"

namespace lk {
namespace {

[[maybe_unused]] ::testing::Environment* const environment =
    ::testing::AddGlobalTestEnvironment(new OffscreenApplication("test_window"));

// The window as the user meets it: freshly started, shown maximised and active.
class WindowTest : public WindowFixture {
 protected:
  void TearDown() override {
    WindowFixture::TearDown();
    QLocale::setDefault(savedLocale_);
  }

  std::int64_t Redraws() const { return Seam(Form1->Core()).RedrawCount(); }

  // The headless pipeline's redraw of the window's supernova at the host's positions, in a plot
  // of its own.
  void RedrawHeadless(PlotHost& host) const {
    const SupernovaRecord* const shown = form->Core().State().SelectedSupernova;
    ASSERT_NE(shown, nullptr);
    PlotState plot;
    CreateBackBuffer(plot, PlotWidth, PlotHeight);
    SelectSupernova(plot, *shown);
    RedrawPlot(plot, host);
  }

  static void Click(QWidget* widget) { QTest::mouseClick(widget, Qt::LeftButton); }
  // A click on the radio button's indicator.
  static void Choose(QRadioButton* radio) {
    QTest::mouseClick(radio, Qt::LeftButton, {}, QPoint(7, radio->height() / 2));
  }
  static void Key(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QWidget* target = QApplication::focusWidget();
    ASSERT_NE(target, nullptr);
    QTest::keyClick(target, static_cast<Qt::Key>(key), modifiers);
  }

  static QRect SubControl(QScrollBar* bar, QStyle::SubControl part) {
    return ScrollBarPart(bar, part);
  }
  static void ClickPart(QScrollBar* bar, QStyle::SubControl part) {
    QTest::mouseClick(bar, Qt::LeftButton, {}, SubControl(bar, part).center());
  }
  static void RightArrow(QScrollBar* bar) { ClickPart(bar, QStyle::SC_ScrollBarAddLine); }
  static void LeftArrow(QScrollBar* bar) { ClickPart(bar, QStyle::SC_ScrollBarSubLine); }

  // What the plot area shows on the screen, 750 x 670.
  QImage PlotAreaOnScreen() const {
    return form->Panel1->grab(QRect(4, 4, PlotWidth, PlotHeight))
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
  }

 private:
  QLocale savedLocale_;
};

// Number of pixels where an image differs from a bitmap, optionally leaving out a rectangle.
int DifferingPixels(const QImage& image, const Bitmap& bitmap, const QRect& ignored = QRect()) {
  if (image.width() != bitmap.Width() || image.height() != bitmap.Height()) {
    return -1;
  }
  int differing = 0;
  for (int y = 0; y < image.height(); ++y) {
    const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
    for (int x = 0; x < image.width(); ++x) {
      if (!ignored.contains(x, y) && (line[x] | 0xFF000000U) != bitmap.Pixel(x, y)) {
        ++differing;
      }
    }
  }
  return differing;
}

// Test names from the table rows.
template <typename Case>
std::string CaseName(const ::testing::TestParamInfo<Case>& row) {
  return row.param.name;
}

// Label5's place in picture coordinates of the plot area.
const QRect Label5Area(388, 364, 300, 32);

// ---------------------------------------------------------------------------------------------
// Layout

// Every control of the window's description stands on its panel at its place, with its caption,
// font and colours, and is hidden at the start where the description says so.
class LayoutTest : public WindowTest, public ::testing::WithParamInterface<ControlSpec> {};
}  // namespace
void PrintTo(const ControlSpec& described, std::ostream* out) {
  *out << described.Name;
}
namespace {

QRect RectOf(const ControlRect& rect) {
  return QRect(rect.Left, rect.Top, rect.Width, rect.Height);
}

// What a font role looks like on the screen.
struct FontLook {
  int pixelSize;
  bool bold;
  const char* family;
  std::optional<QColor> text;  // none for the desktop's text colour
};
FontLook LookOf(FontRole role) {
  const QColor white(255, 255, 255);
  switch (role) {
    case FontRole::Window:
      break;
    case FontRole::WhiteBold:
      return {13, true, "DejaVu Sans Condensed", white};
    case FontRole::BlackBold:
      return {13, true, "DejaVu Sans Condensed", QColor(0, 0, 0)};
    case FontRole::TextBold:
      return {13, true, "DejaVu Sans Condensed", std::nullopt};
    case FontRole::WhiteText:
      return {13, false, "DejaVu Sans", white};
    case FontRole::WhiteSmall:
      return {11, false, "DejaVu Sans", white};
  }
  return {11, false, "DejaVu Sans", std::nullopt};
}

TEST_P(LayoutTest, ControlSitsAtItsDesignPlaceOnItsParent) {
  const ControlSpec& described = GetParam();
  QWidget* control = form->Control(described.Name);
  ASSERT_NE(control, nullptr);
  QWidget* parent = described.Parent.empty() ? form->ClientArea : form->Control(described.Parent);
  EXPECT_EQ(control->parentWidget(), parent);
  const QRect design = RectOf(described.Rect);
  if (described.Name == "Label6") {
    // The credit line takes the width of its text from its design place.
    EXPECT_EQ(control->pos(), design.topLeft());
  } else {
    EXPECT_EQ(control->geometry(), design);
  }
  if (parent == form->ClientArea) {
    // The panels' surface starts at the window's top left corner, unscrolled.
    EXPECT_EQ(control->mapTo(form.get(), QPoint(0, 0)), design.topLeft());
  }
  EXPECT_EQ(control->isHidden(), described.HiddenAtStart);
  if (const TextKey caption = CaptionKey(described); !caption.German.empty()) {
    EXPECT_EQ(
        control->property("text").toString(),
        QString::fromUtf8(caption.German.data(), static_cast<qsizetype>(caption.German.size())));
  }
  if (const auto* label = qobject_cast<QLabel*>(control)) {
    EXPECT_EQ(label->wordWrap(), described.WordWrap);
    EXPECT_EQ(label->alignment() & Qt::AlignHorizontal_Mask,
              described.Align == TextAlign::Centre ? Qt::AlignHCenter : Qt::AlignLeft);
  }
  if (described.Kind == ControlKind::Swatch) {
    // A swatch draws its colour: a line all over, a disc at its centre.
    const QColor colour(described.Colour->Red, described.Colour->Green, described.Colour->Blue);
    const QImage drawn = control->grab().toImage();
    EXPECT_EQ(drawn.pixelColor(drawn.width() / 2, drawn.height() / 2), colour);
    if (described.Shape == SwatchShape::Line) {
      EXPECT_EQ(drawn.pixelColor(0, 0), colour);
      EXPECT_EQ(drawn.pixelColor(drawn.width() - 1, drawn.height() - 1), colour);
    }
  } else if (described.Colour) {
    const QColor background(described.Colour->Red, described.Colour->Green, described.Colour->Blue);
    EXPECT_EQ(control->palette().color(QPalette::Window), background);
    EXPECT_TRUE(control->autoFillBackground());
  }
  // The font and the text colour of the controls that show text.
  const bool showsText =
      described.Kind == ControlKind::Label || described.Kind == ControlKind::RadioButton ||
      described.Kind == ControlKind::PushButton || described.Kind == ControlKind::Edit ||
      described.Kind == ControlKind::Table;
  if (showsText) {
    const FontLook look = LookOf(described.Font);
    const QFontInfo font(control->font());
    EXPECT_EQ(font.pixelSize(), look.pixelSize);
    EXPECT_EQ(font.bold(), look.bold);
    EXPECT_EQ(font.family(), look.family);
    if (look.text) {
      const QPalette::ColorRole role =
          described.Kind == ControlKind::PushButton ? QPalette::ButtonText : QPalette::WindowText;
      // The role's colour is the enabled look; a disabled button writes in grey.
      EXPECT_EQ(control->palette().color(QPalette::Active, role), *look.text);
    }
  }
}

// The named controls of the window are the controls of their names.
TEST_F(WindowTest, NamedControlsAreTheDescribedOnes) {
  TForm1& f = *form;
  const std::vector<std::pair<const char*, QWidget*>> named = {{"Panel1", f.Panel1},
                                                               {"Image1", f.Image1},
                                                               {"PaintBox1", f.PaintBox1},
                                                               {"Label5", f.Label5},
                                                               {"Panel2", f.Panel2},
                                                               {"Label1", f.Label1},
                                                               {"Label2", f.Label2},
                                                               {"Label3", f.Label3},
                                                               {"Label4", f.Label4},
                                                               {"xscrollbar", f.xscrollbar},
                                                               {"yscrollbar", f.yscrollbar},
                                                               {"stretch", f.stretch},
                                                               {"Edit1", f.Edit1},
                                                               {"RadioButton3", f.RadioButton3},
                                                               {"RadioButton2", f.RadioButton2},
                                                               {"RadioButton1", f.RadioButton1},
                                                               {"RadioButton4", f.RadioButton4},
                                                               {"RadioButton5", f.RadioButton5},
                                                               {"RadioButton6", f.RadioButton6},
                                                               {"Button6", f.Button6},
                                                               {"Panel3", f.Panel3},
                                                               {"Button2", f.Button2},
                                                               {"Button5", f.Button5},
                                                               {"Button1", f.Button1},
                                                               {"Button7", f.Button7},
                                                               {"Label7", f.Label7},
                                                               {"Panel4", f.Panel4},
                                                               {"Image2", f.Image2},
                                                               {"Button3", f.Button3},
                                                               {"Button12", f.Button12},
                                                               {"Label6", f.Label6},
                                                               {"Panel5", f.Panel5},
                                                               {"Image3", f.Image3},
                                                               {"Button4", f.Button4},
                                                               {"Panel6", f.Panel6},
                                                               {"Image4", f.Image4},
                                                               {"Button9", f.Button9},
                                                               {"Button10", f.Button10},
                                                               {"Button11", f.Button11},
                                                               {"Table1", f.Table1},
                                                               {"Label8", f.Label8},
                                                               {"Label9", f.Label9},
                                                               {"Label10", f.Label10},
                                                               {"Button8", f.Button8},
                                                               {"LabelName", f.LabelName},
                                                               {"EditName", f.EditName},
                                                               {"Panel7", f.Panel7},
                                                               {"Label11", f.Label11},
                                                               {"Shape1", f.Shape1},
                                                               {"Shape2", f.Shape2},
                                                               {"Label12", f.Label12},
                                                               {"Shape3", f.Shape3},
                                                               {"Label13", f.Label13}};
  // The row of the unknowns and the class code's button have no members of their own.
  const std::set<std::string_view> unnamed{"LabelUnknown", "RadioButtonA", "RadioButtonB",
                                           "RadioButtonC", "RadioButtonD", "RadioButtonE",
                                           "Button13"};
  EXPECT_EQ(named.size() + unnamed.size(), FormDescription().size());
  for (const std::string_view name : unnamed) {
    EXPECT_NE(f.Control(name), nullptr) << name;
  }
  for (const auto& [name, widget] : named) {
    EXPECT_NE(widget, nullptr) << name;
    EXPECT_EQ(f.Control(name), widget) << name;
  }
  EXPECT_EQ(f.DefaultButton(), f.Control(WindowDescription.DefaultButton));
  EXPECT_TRUE(f.DefaultButton()->isDefault());
  EXPECT_EQ(f.windowTitle(),
            QString::fromUtf8(WindowDescription.Caption.data(),
                              static_cast<qsizetype>(WindowDescription.Caption.size())));
}

INSTANTIATE_TEST_SUITE_P(Window, LayoutTest, ::testing::ValuesIn(FormDescription()),
                         [](const ::testing::TestParamInfo<ControlSpec>& row) {
                           return std::string(row.param.Name);
                         });

// The legend's colours are the ones the plot shows: a measured point's fill and the curve of
// SN 1990N on white in the reference picture, and the red drawing of a chosen supernova.
TEST_F(WindowTest, TheLegendsColoursAreThePlots) {
  const auto colour = [](std::string_view swatch) {
    const Rgb rgb = ControlNamed(swatch).Colour.value();
    return MakeColor(rgb.Red, rgb.Green, rgb.Blue);
  };
  const Bitmap& reference = Seam(form->Core()).ReferencePicture();
  EXPECT_EQ(reference.Pixel(125, 277), colour("Shape1"));  // the first measured point
  EXPECT_EQ(reference.Pixel(150, 199), colour("Shape2"));  // the curve rising towards its top
  const Bitmap& plot = Seam(form->Core()).BackBuffer();
  QTest::mouseClick(form->RadioButton1, Qt::LeftButton, {},
                    QPoint(7, form->RadioButton1->height() / 2));
  std::int64_t red = 0;
  for (std::int32_t y = 0; y < plot.Height(); ++y) {
    for (std::int32_t x = 0; x < plot.Width(); ++x) {
      red += plot.Pixel(x, y) == colour("Shape3") ? 1 : 0;
    }
  }
  EXPECT_GT(red, 500);
}

TEST_F(WindowTest, RadioButtonsReadTopToBottomInTheGivenOrder) {
  std::vector<QRadioButton*> radios = {form->RadioButton1, form->RadioButton2, form->RadioButton3,
                                       form->RadioButton4, form->RadioButton5, form->RadioButton6};
  std::sort(radios.begin(), radios.end(),
            [](QRadioButton* a, QRadioButton* b) { return a->y() < b->y(); });
  QStringList captions;
  for (QRadioButton* radio : radios) {
    captions << radio->text();
  }
  EXPECT_EQ(captions,
            QStringList({"Referenz-Lichtkurve", "Supernova SN 1995K", "Supernova SN 2002kd",
                         "Supernova SN 2003eq", "Supernova SN 1997ck", "Supernova SN 2002fw"}));
}

TEST_F(WindowTest, FontsHaveTheirPixelHeightsAndFitTheCaptions) {
  const QFontInfo window(form->font());
  EXPECT_EQ(window.pixelSize(), 11);
  EXPECT_FALSE(window.bold());
  EXPECT_EQ(window.family(), "DejaVu Sans");
  for (QWidget* w : std::initializer_list<QWidget*>{
           form->Label1, form->Label3, form->Label5, form->RadioButton2, form->Button5, form->Edit1,
           form->Button3, form->Button6, form->Button9, form->Label7, form->Label8}) {
    const QFontInfo bold(w->font());
    EXPECT_EQ(bold.pixelSize(), 13) << w->objectName().toStdString();
    EXPECT_TRUE(bold.bold());
    EXPECT_EQ(bold.family(), "DejaVu Sans Condensed");
  }
  // The one-line captions fit their label widths.
  for (QLabel* label : {form->Label1, form->Label2, form->Label4}) {
    EXPECT_LE(label->fontMetrics().horizontalAdvance(label->text()), label->width())
        << label->text().toStdString();
  }
  for (QWidget* w : {static_cast<QWidget*>(form->Label9), static_cast<QWidget*>(form->Label10),
                     static_cast<QWidget*>(form->Table1)}) {
    const QFontInfo text(w->font());
    EXPECT_EQ(text.pixelSize(), 11);
    EXPECT_FALSE(text.bold());
  }
  const QFontInfo credit(form->Label6->font());
  EXPECT_EQ(credit.pixelSize(), 13);
  EXPECT_FALSE(credit.bold());
}

TEST_F(WindowTest, ColoursOfTheWindowAndThePanels) {
  const QImage screen = form->grab().toImage();
  EXPECT_EQ(QColor(screen.pixel(1300, 900)), QColor(75, 75, 75));     // right of and below panels
  EXPECT_EQ(QColor(screen.pixel(1, 600)), QColor(0xC0, 0xC0, 0xC0));  // Panel1's margin
  EXPECT_EQ(QColor(screen.pixel(768 + 20, 8 + 230)), QColor(65, 65, 65));
  EXPECT_EQ(QColor(screen.pixel(768 + 10, 504 + 10)), QColor(65, 65, 65));
  // The raised edge: light on the top and left, dark on the bottom and right.
  const QColor top(screen.pixel(768 + 100, 8));
  const QColor bottom(screen.pixel(768 + 100, 8 + 488));
  EXPECT_GT(top.lightness(), 150);
  EXPECT_LT(bottom.lightness(), top.lightness());
  EXPECT_GT(QColor(screen.pixel(768, 8 + 100)).lightness(),
            QColor(screen.pixel(768 + 248, 8 + 100)).lightness());
  // Label5: opaque white behind black text, over the plot.
  EXPECT_EQ(QColor(screen.pixel(392 + 298, 8 + 368 + 30)), QColor(255, 255, 255));
  EXPECT_TRUE(form->Label5->wordWrap());
  EXPECT_TRUE(form->Label5->autoFillBackground());
}

// The test screen is large enough for the design frame.
TEST_F(WindowTest, StartsMaximisedAndRestoresToItsDesignFrame) {
  EXPECT_TRUE(form->isMaximized());
  EXPECT_EQ(form->geometry().size(), QSize(1600, 1500));
  form->showNormal();
  const QRect design(131, 439, 1175, 1007);
  EXPECT_TRUE(QTest::qWaitFor([&] { return form->frameGeometry() == design; }, 10000))
      << form->frameGeometry().x() << "," << form->frameGeometry().y() << " "
      << form->frameGeometry().width() << " x " << form->frameGeometry().height();
}

TEST_F(WindowTest, ToolkitTextsAreGerman) {
  // The scroll bars' context menu and the edit box's menu come from the toolkit.
  EXPECT_EQ(QCoreApplication::translate("QScrollBar", "Scroll here"), QString("Hierher scrollen"));
  EXPECT_EQ(QCoreApplication::translate("QLineEdit", "&Copy"), QString("&Kopieren"));
}

TEST_F(WindowTest, ShowsTheProgramIconIn32By32Pixels) {
  const QIcon icon = form->windowIcon();
  ASSERT_FALSE(icon.isNull());
  EXPECT_EQ(icon.pixmap(32, 32).size(), QSize(32, 32));
}

TEST_F(WindowTest, ScrollBarsHaveTheirRanges) {
  struct Range {
    QScrollBar* bar;
    int minimum, maximum, position;
  };
  for (const Range& r : {Range{form->xscrollbar, -50, 500, 306},
                         Range{form->yscrollbar, 0, 460, 372}, Range{form->stretch, 0, 150, 0}}) {
    EXPECT_EQ(r.bar->orientation(), Qt::Horizontal);
    EXPECT_EQ(r.bar->minimum(), r.minimum);
    EXPECT_EQ(r.bar->maximum(), r.maximum);
    EXPECT_EQ(r.bar->value(), r.position);
    EXPECT_EQ(r.bar->singleStep(), 1);
    EXPECT_EQ(r.bar->pageStep(), 1);
  }
}

// ---------------------------------------------------------------------------------------------
// Start state

TEST_F(WindowTest, StartStateIsReferenceModeWithFocusOnInfo) {
  EXPECT_FALSE(form->xscrollbar->isEnabled());
  EXPECT_FALSE(form->yscrollbar->isEnabled());
  EXPECT_FALSE(form->stretch->isEnabled());
  EXPECT_TRUE(form->Label5->isVisible());
  EXPECT_TRUE(form->RadioButton3->isChecked());
  EXPECT_TRUE(form->Edit1->text().isEmpty());
  EXPECT_TRUE(form->Edit1->isReadOnly());
  EXPECT_FALSE(form->Panel4->isVisible());
  EXPECT_FALSE(form->Panel5->isVisible());
  EXPECT_EQ(QApplication::focusWidget(), form->Button5);
  EXPECT_EQ(Redraws(), 0);
  EXPECT_EQ(form->PaintBox1->Presented(), nullptr);
  EXPECT_EQ(Seam(form->Core()).BackBuffer().Width(), PlotWidth);
  EXPECT_EQ(Seam(form->Core()).BackBuffer().Height(), PlotHeight);
  EXPECT_EQ(form->Core().State().SelectedSupernova, nullptr);
  // The reference picture shows through the paint box, with Label5 over it.
  EXPECT_EQ(DifferingPixels(PlotAreaOnScreen(), ToBitmap(ReferenceImage()), Label5Area), 0);

  Key(Qt::Key_Return);
  EXPECT_TRUE(form->Panel4->isVisible());
  EXPECT_EQ(Redraws(), 0);
}

TEST_F(WindowTest, LaterActivationsLeaveTheFocusWhereItWas) {
  form->Edit1->setFocus();
  QWidget other;
  other.show();
  other.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
  form->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
  EXPECT_EQ(QApplication::focusWidget(), form->Edit1);
}

TEST_F(WindowTest, EditBoxTakesFocusAndSelectionButNoTyping) {
  Choose(form->RadioButton1);
  const QString z = form->Edit1->text();
  Click(form->Edit1);
  EXPECT_EQ(QApplication::focusWidget(), form->Edit1);
  Key(Qt::Key_A, Qt::ControlModifier);
  EXPECT_EQ(form->Edit1->selectedText(), z);
  QTest::keyClicks(form->Edit1, "123");
  Key(Qt::Key_Backspace);
  EXPECT_EQ(form->Edit1->text(), z);
}

// ---------------------------------------------------------------------------------------------
// Redraw counts

struct RedrawCase {
  const char* name;
  std::function<void(WindowTest&, TForm1&)> prepare;
  std::function<void(WindowTest&, TForm1&)> act;
  int redraws;
  std::function<void(TForm1&)> check;
};
void PrintTo(const RedrawCase& row, std::ostream* out) {
  *out << row.name;
}

class RedrawCountTest : public WindowTest, public ::testing::WithParamInterface<RedrawCase> {
 public:
  // The handful of helpers the table's lambdas use.
  static void ChooseIt(QRadioButton* radio) { Choose(radio); }
  static void Right(QScrollBar* bar) { RightArrow(bar); }
  static void Left(QScrollBar* bar) { LeftArrow(bar); }
  static void Trough(QScrollBar* bar, QStyle::SubControl part) { ClickPart(bar, part); }
  static void Press(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    Key(key, modifiers);
  }
  static void MoveAllThree(TForm1& f) {
    Right(f.xscrollbar);
    Right(f.yscrollbar);
    Right(f.stretch);
  }
};

TEST_P(RedrawCountTest, RunsTheExpectedNumberOfRedraws) {
  const RedrawCase& c = GetParam();
  if (c.prepare) {
    c.prepare(*this, *form);
  }
  const std::int64_t before = Redraws();
  c.act(*this, *form);
  EXPECT_EQ(Redraws() - before, c.redraws);
  if (c.check) {
    c.check(*form);
  }
}

using T = RedrawCountTest;

INSTANTIATE_TEST_SUITE_P(
    Window, RedrawCountTest,
    ::testing::Values(
        RedrawCase{"ReferenceRightAfterStart", nullptr,
                   [](WindowTest&, TForm1& f) { T::ChooseIt(f.RadioButton3); }, 0,
                   [](TForm1& f) {
                     EXPECT_TRUE(f.RadioButton3->isChecked());
                     EXPECT_FALSE(f.stretch->isEnabled());
                     EXPECT_TRUE(f.Edit1->text().isEmpty());
                   }},
        RedrawCase{"FirstChoice", nullptr,
                   [](WindowTest&, TForm1& f) { T::ChooseIt(f.RadioButton1); }, 1,
                   [](TForm1& f) {
                     EXPECT_TRUE(f.xscrollbar->isEnabled());
                     EXPECT_TRUE(f.yscrollbar->isEnabled());
                     EXPECT_TRUE(f.stretch->isEnabled());
                     EXPECT_FALSE(f.Label5->isVisible());
                     EXPECT_EQ(f.Core().State().SelectedSupernova, FindSupernova("SN 1995K"));
                     EXPECT_EQ(f.Edit1->text(), "0");
                   }},
        RedrawCase{"FirstChoiceByKeyboard",
                   [](WindowTest&, TForm1& f) { f.RadioButton3->setFocus(); },
                   [](WindowTest&, TForm1&) { T::Press(Qt::Key_Down); }, 1,
                   [](TForm1& f) { EXPECT_TRUE(f.RadioButton1->isChecked()); }},
        RedrawCase{"SameSupernovaAgain",
                   [](WindowTest&, TForm1& f) {
                     T::ChooseIt(f.RadioButton4);
                     T::MoveAllThree(f);
                   },
                   [](WindowTest&, TForm1& f) { T::ChooseIt(f.RadioButton4); }, 0,
                   [](TForm1& f) {
                     EXPECT_EQ(f.xscrollbar->value(), 307);
                     EXPECT_EQ(f.yscrollbar->value(), 373);
                     EXPECT_EQ(f.stretch->value(), 1);
                   }},
        RedrawCase{"SameSupernovaBySpace",
                   [](WindowTest&, TForm1& f) {
                     T::ChooseIt(f.RadioButton4);
                     f.RadioButton4->setFocus();
                   },
                   [](WindowTest&, TForm1&) { T::Press(Qt::Key_Space); }, 0, nullptr},
        RedrawCase{"OtherSupernovaAfterStretch",
                   [](WindowTest&, TForm1& f) {
                     T::ChooseIt(f.RadioButton1);
                     T::Right(f.stretch);
                     T::Right(f.stretch);
                   },
                   [](WindowTest&, TForm1& f) { T::ChooseIt(f.RadioButton2); }, 2,
                   [](TForm1& f) {
                     EXPECT_EQ(f.stretch->value(), 0);
                     EXPECT_EQ(f.Core().State().SelectedSupernova, FindSupernova("SN 1997ck"));
                   }},
        RedrawCase{"OtherSupernovaAfterAllThree",
                   [](WindowTest&, TForm1& f) {
                     T::ChooseIt(f.RadioButton5);
                     T::MoveAllThree(f);
                   },
                   [](WindowTest&, TForm1& f) { T::ChooseIt(f.RadioButton6); }, 4, nullptr},
        RedrawCase{"ReferenceAfterAllThree",
                   [](WindowTest&, TForm1& f) {
                     T::ChooseIt(f.RadioButton2);
                     T::MoveAllThree(f);
                   },
                   [](WindowTest&, TForm1& f) { T::ChooseIt(f.RadioButton3); }, 3,
                   [](TForm1& f) {
                     EXPECT_FALSE(f.xscrollbar->isEnabled());
                     EXPECT_FALSE(f.yscrollbar->isEnabled());
                     EXPECT_FALSE(f.stretch->isEnabled());
                     EXPECT_TRUE(f.Label5->isVisible());
                     EXPECT_EQ(f.Edit1->text(), "0");
                     EXPECT_EQ(f.xscrollbar->value(), 306);
                     EXPECT_EQ(f.yscrollbar->value(), 372);
                     EXPECT_EQ(Seam(f.Core()).BackBuffer(), ToBitmap(ReferenceImage()));
                     EXPECT_EQ(f.Core().State().SelectedSupernova, FindSupernova("SN 1997ck"));
                   }},
        RedrawCase{"ReferenceThenSupernovaAgain",
                   [](WindowTest&, TForm1& f) {
                     T::ChooseIt(f.RadioButton2);
                     T::MoveAllThree(f);
                     T::ChooseIt(f.RadioButton3);
                   },
                   [](WindowTest&, TForm1& f) { T::ChooseIt(f.RadioButton1); }, 1, nullptr},
        RedrawCase{"ArrowStep", [](WindowTest&, TForm1& f) { T::ChooseIt(f.RadioButton1); },
                   [](WindowTest&, TForm1& f) { T::Left(f.xscrollbar); }, 1,
                   [](TForm1& f) { EXPECT_EQ(f.xscrollbar->value(), 305); }},
        RedrawCase{
            "TroughClickIsOneStep", [](WindowTest&, TForm1& f) { T::ChooseIt(f.RadioButton1); },
            [](WindowTest&, TForm1& f) { T::Trough(f.stretch, QStyle::SC_ScrollBarAddPage); }, 1,
            [](TForm1& f) { EXPECT_EQ(f.stretch->value(), 1); }},
        RedrawCase{"KeysRightAndLeft",
                   [](WindowTest&, TForm1& f) {
                     T::ChooseIt(f.RadioButton1);
                     f.yscrollbar->setFocus();
                   },
                   [](WindowTest&, TForm1&) {
                     T::Press(Qt::Key_Right);
                     T::Press(Qt::Key_Right);
                     T::Press(Qt::Key_Left);
                   },
                   3, [](TForm1& f) { EXPECT_EQ(f.yscrollbar->value(), 373); }},
        RedrawCase{"KeysPageAndEnds",
                   [](WindowTest&, TForm1& f) {
                     T::ChooseIt(f.RadioButton1);
                     f.xscrollbar->setFocus();
                   },
                   [](WindowTest&, TForm1&) {
                     T::Press(Qt::Key_PageDown);
                     T::Press(Qt::Key_Home);
                     T::Press(Qt::Key_End);
                   },
                   3, [](TForm1& f) { EXPECT_EQ(f.xscrollbar->value(), 500); }},
        RedrawCase{"StretchAtItsEnd",
                   [](WindowTest&, TForm1& f) {
                     T::ChooseIt(f.RadioButton1);
                     f.stretch->setFocus();
                     T::Press(Qt::Key_End);
                   },
                   [](WindowTest&, TForm1& f) {
                     T::Right(f.stretch);
                     T::Press(Qt::Key_Right);
                     T::Press(Qt::Key_End);
                   },
                   0, [](TForm1& f) { EXPECT_EQ(f.stretch->value(), 150); }},
        RedrawCase{"StretchAtItsStart", [](WindowTest&, TForm1& f) { T::ChooseIt(f.RadioButton1); },
                   [](WindowTest&, TForm1& f) { T::Left(f.stretch); }, 0, nullptr},
        RedrawCase{"XAtItsStart",
                   [](WindowTest&, TForm1& f) {
                     T::ChooseIt(f.RadioButton1);
                     f.xscrollbar->setFocus();
                     T::Press(Qt::Key_Home);
                   },
                   [](WindowTest&, TForm1& f) {
                     T::Left(f.xscrollbar);
                     T::Press(Qt::Key_Left);
                   },
                   0, [](TForm1& f) { EXPECT_EQ(f.xscrollbar->value(), -50); }},
        RedrawCase{"YAtItsEnd",
                   [](WindowTest&, TForm1& f) {
                     T::ChooseIt(f.RadioButton1);
                     f.yscrollbar->setFocus();
                     T::Press(Qt::Key_End);
                   },
                   [](WindowTest&, TForm1& f) { T::Right(f.yscrollbar); }, 0,
                   [](TForm1& f) { EXPECT_EQ(f.yscrollbar->value(), 460); }},
        RedrawCase{"DisabledBarIgnoresTheUser", nullptr,
                   [](WindowTest&, TForm1& f) {
                     T::Right(f.xscrollbar);
                     T::Trough(f.stretch, QStyle::SC_ScrollBarAddPage);
                   },
                   0, [](TForm1& f) { EXPECT_EQ(f.xscrollbar->value(), 306); }}),
    CaseName<RedrawCase>);

TEST_F(WindowTest, DraggingTheThumbRedrawsAtEveryTrackedPosition) {
  Choose(form->RadioButton1);
  QScrollBar* bar = form->stretch;
  const QPoint start = SubControl(bar, QStyle::SC_ScrollBarSlider).center();
  const std::int64_t before = Redraws();
  std::vector<int> positions;
  QObject::connect(bar, &QScrollBar::valueChanged, bar,
                   [&positions](int value) { positions.push_back(value); });
  QTest::mousePress(bar, Qt::LeftButton, {}, start);
  for (int dx = 4; dx <= 40; dx += 4) {
    QMouseEvent move(QEvent::MouseMove, QPointF(start + QPoint(dx, 0)),
                     QPointF(bar->mapToGlobal(start + QPoint(dx, 0))), Qt::NoButton, Qt::LeftButton,
                     Qt::NoModifier);
    QApplication::sendEvent(bar, &move);
  }
  const int atRelease = bar->value();
  QTest::mouseRelease(bar, Qt::LeftButton, {}, start + QPoint(40, 0));
  EXPECT_GT(atRelease, 0);
  EXPECT_EQ(bar->value(), atRelease);
  EXPECT_GE(positions.size(), 5U);  // one per tracked position, not only the last
  EXPECT_EQ(Redraws() - before, static_cast<std::int64_t>(positions.size()));
}

// ---------------------------------------------------------------------------------------------
// What the plot area shows

struct PictureCase {
  const char* name;
  std::function<QRadioButton*(TForm1&)> radio;
  int xSteps, ySteps, stretchSteps;
};
void PrintTo(const PictureCase& row, std::ostream* out) {
  *out << row.name;
}

class PlotPictureTest : public WindowTest, public ::testing::WithParamInterface<PictureCase> {};

TEST_P(PlotPictureTest, ShowsTheHeadlessPipelinesPicture) {
  const PictureCase& c = GetParam();
  Choose(c.radio(*form));
  form->xscrollbar->setFocus();
  for (int i = 0; i < c.xSteps; ++i) {
    Key(Qt::Key_Right);
  }
  form->yscrollbar->setFocus();
  for (int i = 0; i < c.ySteps; ++i) {
    Key(Qt::Key_Left);
  }
  form->stretch->setFocus();
  for (int i = 0; i < c.stretchSteps; ++i) {
    Key(Qt::Key_Right);
  }
  const QImage shown = PlotAreaOnScreen();
  const QString zShown = form->Edit1->text();

  // A second host with the window's state: the headless pipeline's picture and z text.
  const Bitmap reference = ToBitmap(ReferenceImage());
  FixedPlotHost headless(reference, form->xscrollbar->value(), form->yscrollbar->value(),
                         form->stretch->value(),
                         std::string(Form1->Core().State().DecimalSeparator));
  RedrawHeadless(headless);
  EXPECT_EQ(DifferingPixels(shown, headless.Presented()), 0);
  EXPECT_EQ(zShown.toStdString(), headless.ShownZText());
  EXPECT_NE(headless.Presented(), ToBitmap(ReferenceImage()));
}

#define LK_RADIO(member) [](TForm1& f) { return f.member; }

INSTANTIATE_TEST_SUITE_P(
    Window, PlotPictureTest,
    ::testing::Values(PictureCase{"SN1995KAtStart", LK_RADIO(RadioButton1), 0, 0, 0},
                      PictureCase{"SN1997ckShifted", LK_RADIO(RadioButton2), 30, 40, 0},
                      PictureCase{"SN2002fwStretched", LK_RADIO(RadioButton4), 0, 0, 70},
                      PictureCase{"SN2002kdAllThree", LK_RADIO(RadioButton5), 12, 7, 45},
                      PictureCase{"SN2003eqStretchedFar", LK_RADIO(RadioButton6), 0, 100, 150}),
    CaseName<PictureCase>);

TEST_F(WindowTest, ReferenceModeShowsExactlyTheReferencePicture) {
  Choose(form->RadioButton6);
  RightArrow(form->stretch);
  Choose(form->RadioButton3);
  const Bitmap reference = ToBitmap(ReferenceImage());
  ASSERT_NE(form->PaintBox1->Presented(), nullptr);
  EXPECT_EQ(*form->PaintBox1->Presented(), reference);
  EXPECT_EQ(DifferingPixels(PlotAreaOnScreen(), reference, Label5Area), 0);
  // Label5 lies over the picture again, opaque.
  const QImage shown = PlotAreaOnScreen();
  EXPECT_EQ(QColor(shown.pixel(Label5Area.right() - 1, Label5Area.bottom() - 1)),
            QColor(255, 255, 255));
}

// ---------------------------------------------------------------------------------------------
// The pages

TEST_F(WindowTest, BackBeforeAnyChoiceShowsTheReferenceWithoutRedraw) {
  Click(form->Button5);
  ASSERT_TRUE(form->Panel4->isVisible());
  Click(form->Button3);
  EXPECT_FALSE(form->Panel4->isVisible());
  EXPECT_FALSE(form->Panel5->isVisible());
  EXPECT_TRUE(form->Label5->isVisible());
  EXPECT_EQ(Redraws(), 0);
  EXPECT_EQ(DifferingPixels(PlotAreaOnScreen(), ToBitmap(ReferenceImage()), Label5Area), 0);
}

struct PageCase {
  const char* name;
  std::function<QPushButton*(TForm1&)> open;
  std::function<QPushButton*(TForm1&)> back;
  std::function<void(WindowTest&, TForm1&)> whileOpen;
  int redrawsAtBack;
  bool referenceAfter;
};
void PrintTo(const PageCase& row, std::ostream* out) {
  *out << row.name;
}

class PageTest : public WindowTest, public ::testing::WithParamInterface<PageCase> {
 public:
  static void ChooseIt(QRadioButton* radio) { Choose(radio); }
  static void Right(QScrollBar* bar) { RightArrow(bar); }
};

TEST_P(PageTest, BackShowsThePlotWithTheSettingsOfThatMoment) {
  const PageCase& c = GetParam();
  Choose(form->RadioButton1);
  RightArrow(form->stretch);
  Click(c.open(*form));
  QFrame* page = form->Panel4->isVisible() ? form->Panel4 : form->Panel5;
  ASSERT_TRUE(page->isVisible());
  // The page covers the whole plot area, Label5 included; the right-hand panels stay visible.
  EXPECT_EQ(form->grab(QRect(0, 8, 761, 681)).toImage().convertToFormat(QImage::Format_RGB32),
            page->grab().toImage().convertToFormat(QImage::Format_RGB32));
  EXPECT_TRUE(form->Panel2->isVisible());
  EXPECT_TRUE(form->Panel3->isVisible());
  if (c.whileOpen) {
    c.whileOpen(*this, *form);
  }
  const QString zBefore = form->Edit1->text();
  const std::int64_t before = Redraws();
  Click(c.back(*form));
  EXPECT_FALSE(form->Panel4->isVisible());
  EXPECT_FALSE(form->Panel5->isVisible());
  EXPECT_EQ(Redraws() - before, c.redrawsAtBack);
  EXPECT_EQ(form->Edit1->text(), zBefore);
  const QImage shown = PlotAreaOnScreen();
  if (c.referenceAfter) {
    EXPECT_TRUE(form->Label5->isVisible());
    EXPECT_EQ(DifferingPixels(shown, ToBitmap(ReferenceImage()), Label5Area), 0);
  } else {
    const Bitmap reference = ToBitmap(ReferenceImage());
    FixedPlotHost headless(reference, form->xscrollbar->value(), form->yscrollbar->value(),
                           form->stretch->value(),
                           std::string(Form1->Core().State().DecimalSeparator));
    RedrawHeadless(headless);
    EXPECT_EQ(DifferingPixels(shown, headless.Presented()), 0);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Window, PageTest,
    ::testing::Values(PageCase{"InfoUnchanged", [](TForm1& f) { return f.Button5; },
                               [](TForm1& f) { return f.Button3; }, nullptr, 1, false},
                      PageCase{"DataUnchanged", [](TForm1& f) { return f.Button1; },
                               [](TForm1& f) { return f.Button4; }, nullptr, 1, false},
                      PageCase{"InfoOtherChoiceAndMove", [](TForm1& f) { return f.Button5; },
                               [](TForm1& f) { return f.Button3; },
                               [](WindowTest&, TForm1& f) {
                                 PageTest::ChooseIt(f.RadioButton4);
                                 PageTest::Right(f.stretch);
                                 PageTest::Right(f.xscrollbar);
                                 EXPECT_EQ(f.Core().State().SelectedSupernova,
                                           FindSupernova("SN 2002fw"));
                               },
                               1, false},
                      PageCase{"DataReferenceChosen", [](TForm1& f) { return f.Button1; },
                               [](TForm1& f) { return f.Button4; },
                               [](WindowTest&, TForm1& f) { PageTest::ChooseIt(f.RadioButton3); },
                               0, true}),
    CaseName<PageCase>);

TEST_F(WindowTest, InfoAndDataSwitchDirectlyBetweenThePages) {
  Click(form->Button5);
  EXPECT_TRUE(form->Panel4->isVisible());
  EXPECT_FALSE(form->Panel5->isVisible());
  Click(form->Button1);
  EXPECT_TRUE(form->Panel5->isVisible());
  EXPECT_FALSE(form->Panel4->isVisible());
  Click(form->Button1);
  EXPECT_TRUE(form->Panel5->isVisible());
  Click(form->Button5);
  EXPECT_TRUE(form->Panel4->isVisible());
  EXPECT_FALSE(form->Panel5->isVisible());
  EXPECT_EQ(Redraws(), 0);
}

TEST_F(WindowTest, PagesShowTheirPicturesAndTellScreenReadersWhatTheyShow) {
  EXPECT_EQ(form->Image2->Picture().size(), QSize(669, 596));
  EXPECT_EQ(form->Image2->width(), 668);  // the picture's last column is cut off
  EXPECT_EQ(form->Image3->Picture().size(), QSize(716, 460));
  EXPECT_FALSE(form->Image2->accessibleName().isEmpty());
  EXPECT_FALSE(form->Image3->accessibleName().isEmpty());
  const QString info = form->Image2->accessibleDescription();
  for (const char* phrase :
       {"Standardkerzen", "Faktor z + 1", "1/(z + 1)", "SN 1990N", "Expansion"}) {
    EXPECT_TRUE(info.contains(QString::fromUtf8(phrase))) << phrase;
  }
  // One line per table row, in the table's order: designation, source, redshift.
  const QStringList rows = form->Image3->accessibleDescription().split('\n');
  const std::vector<std::pair<const char*, const char*>> table = {
      {"SN 1990N", "0,003"}, {"SN 1995K", "0,478"}, {"SN 2002kd", "0,735"},
      {"SN 2003eq", "0,84"}, {"SN 1997ck", "0,97"}, {"SN 2002fw", "1,30"}};
  ASSERT_GE(rows.size(), 8);
  for (std::size_t i = 0; i < table.size(); ++i) {
    const QString& row = rows[static_cast<qsizetype>(i) + 1];
    EXPECT_TRUE(row.startsWith(QString::fromUtf8(table[i].first) + ": ")) << row.toStdString();
    EXPECT_TRUE(row.endsWith(QString::fromUtf8("; z = ") + table[i].second + "."))
        << row.toStdString();
  }
  EXPECT_TRUE(rows.last().contains("Fehlerbalken"));
  EXPECT_EQ(form->Label6->pos(), QPoint(600, 656));
  EXPECT_FALSE(form->Label6->text().isEmpty());
  EXPECT_LE(form->Label6->geometry().right(), 760);
}

// ---------------------------------------------------------------------------------------------
// Keyboard: tab order, Enter, Escape

struct TabCase {
  const char* name;
  std::function<void(TForm1&)> prepare;
  bool forward;
  std::function<std::vector<QWidget*>(TForm1&)> expected;
};
void PrintTo(const TabCase& row, std::ostream* out) {
  *out << row.name;
}

class TabOrderTest : public WindowTest, public ::testing::WithParamInterface<TabCase> {
 public:
  static void ChooseIt(QRadioButton* radio) { Choose(radio); }
};

TEST_P(TabOrderTest, VisitsTheTabStopsInOrder) {
  const TabCase& c = GetParam();
  if (c.prepare) {
    c.prepare(*form);
  }
  const std::vector<QWidget*> expected = c.expected(*form);
  std::vector<QWidget*> visited;
  for (std::size_t i = 0; i < expected.size(); ++i) {
    Key(c.forward ? Qt::Key_Tab : Qt::Key_Backtab, c.forward ? Qt::NoModifier : Qt::ShiftModifier);
    visited.push_back(QApplication::focusWidget());
  }
  EXPECT_EQ(visited, expected);
}

INSTANTIATE_TEST_SUITE_P(
    Window, TabOrderTest,
    ::testing::Values(
        TabCase{"ReferenceForward", nullptr, true,
                [](TForm1& f) {
                  return std::vector<QWidget*>{f.Button1, f.Button7, f.Edit1,  f.RadioButton3,
                                               f.Button2, f.Button5, f.Button1};
                }},
        TabCase{"ReferenceBackward", nullptr, false,
                [](TForm1& f) {
                  return std::vector<QWidget*>{f.Button2, f.RadioButton3, f.Edit1,
                                               f.Button7, f.Button1,      f.Button5};
                }},
        TabCase{"SupernovaForward", [](TForm1& f) { TabOrderTest::ChooseIt(f.RadioButton5); }, true,
                [](TForm1& f) {
                  return std::vector<QWidget*>{f.Button6, f.Button2,     f.Button5,    f.Button1,
                                               f.Button7, f.xscrollbar,  f.yscrollbar, f.stretch,
                                               f.Edit1,   f.RadioButton5};
                }},
        TabCase{"SupernovaBackward", [](TForm1& f) { TabOrderTest::ChooseIt(f.RadioButton2); },
                false,
                [](TForm1& f) {
                  return std::vector<QWidget*>{f.Edit1,   f.stretch,     f.yscrollbar, f.xscrollbar,
                                               f.Button7, f.Button1,     f.Button5,    f.Button2,
                                               f.Button6, f.RadioButton2};
                }},
        TabCase{"AfterSlidingOffAnUncheckedRadio",
                [](TForm1& f) {
                  // Focus left on an unchecked radio button: Tab still skips the others.
                  f.RadioButton6->setFocus();
                },
                true,
                [](TForm1& f) {
                  return std::vector<QWidget*>{f.Button2, f.Button5, f.Button1,
                                               f.Button7, f.Edit1,   f.RadioButton3};
                }},
        TabCase{"InfoPageOpen", [](TForm1& f) { f.Button5->click(); }, true,
                [](TForm1& f) {
                  return std::vector<QWidget*>{
                      f.Button1, f.Button7,      f.Button3, f.Button12, f.Control("Button13"),
                      f.Edit1,   f.RadioButton3, f.Button2, f.Button5};
                }},
        // "Speichern…" only once something is recorded.
        TabCase{"EvaluationPageWithoutRecords",
                [](TForm1& f) {
                  f.Button7->click();
                  f.Button7->setFocus();
                },
                true,
                [](TForm1& f) {
                  return std::vector<QWidget*>{f.Button8, f.Button10,     f.Button11, f.EditName,
                                               f.Edit1,   f.RadioButton3, f.Button2,  f.Button5,
                                               f.Button1, f.Button7};
                }},
        TabCase{"EvaluationPageWithARecord",
                [](TForm1& f) {
                  TabOrderTest::ChooseIt(f.RadioButton1);
                  f.Button6->click();
                  f.Button7->click();
                  f.Button7->setFocus();
                },
                true,
                [](TForm1& f) {
                  return std::vector<QWidget*>{f.Button8,  f.Button9, f.Button10,     f.Button11,
                                               f.EditName, f.Table1,  f.xscrollbar,   f.yscrollbar,
                                               f.stretch,  f.Edit1,   f.RadioButton1, f.Button6,
                                               f.Button2,  f.Button5, f.Button1,      f.Button7};
                }},
        TabCase{"EvaluationPageBackward",
                [](TForm1& f) {
                  TabOrderTest::ChooseIt(f.RadioButton1);
                  f.Button6->click();
                  f.Button7->click();
                  f.Button8->setFocus();
                },
                false,
                [](TForm1& f) {
                  return std::vector<QWidget*>{f.Button7,    f.Button1,      f.Button5, f.Button2,
                                               f.Button6,    f.RadioButton1, f.Edit1,   f.stretch,
                                               f.yscrollbar, f.xscrollbar,   f.Table1,  f.EditName,
                                               f.Button11,   f.Button10,     f.Button9, f.Button8};
                }}),
    CaseName<TabCase>);

struct EnterCase {
  const char* name;
  std::function<QWidget*(TForm1&)> focus;
  int key;
  Qt::KeyboardModifiers modifiers;
  bool infoShown, dataShown;
};
void PrintTo(const EnterCase& row, std::ostream* out) {
  *out << row.name;
}

class EnterTest : public WindowTest, public ::testing::WithParamInterface<EnterCase> {};

TEST_P(EnterTest, ClicksTheFocusedButtonOrElseInfo) {
  const EnterCase& c = GetParam();
  Choose(form->RadioButton1);
  c.focus(*form)->setFocus();
  const std::int64_t before = Redraws();
  Key(c.key, c.modifiers);
  EXPECT_EQ(form->Panel4->isVisible(), c.infoShown);
  EXPECT_EQ(form->Panel5->isVisible(), c.dataShown);
  EXPECT_EQ(Redraws(), before);
  EXPECT_TRUE(form->isVisible());
}

#define LK_FOCUS(member) [](TForm1& f) -> QWidget* { return f.member; }

INSTANTIATE_TEST_SUITE_P(
    Window, EnterTest,
    ::testing::Values(
        EnterCase{"OnInfo", LK_FOCUS(Button5), Qt::Key_Return, Qt::NoModifier, true, false},
        EnterCase{"OnDaten", LK_FOCUS(Button1), Qt::Key_Return, Qt::NoModifier, false, true},
        EnterCase{"KeypadOnDaten", LK_FOCUS(Button1), Qt::Key_Enter, Qt::KeypadModifier, false,
                  true},
        EnterCase{"OnEditBox", LK_FOCUS(Edit1), Qt::Key_Return, Qt::NoModifier, true, false},
        EnterCase{"OnScrollBar", LK_FOCUS(stretch), Qt::Key_Return, Qt::NoModifier, true, false},
        EnterCase{"KeypadOnRadio", LK_FOCUS(RadioButton1), Qt::Key_Enter, Qt::KeypadModifier, true,
                  false},
        EnterCase{"ShiftOnInfo", LK_FOCUS(Button5), Qt::Key_Return, Qt::ShiftModifier, false,
                  false},
        EnterCase{"CtrlOnEditBox", LK_FOCUS(Edit1), Qt::Key_Return, Qt::ControlModifier, false,
                  false},
        EnterCase{"AltOnDaten", LK_FOCUS(Button1), Qt::Key_Return, Qt::AltModifier, false, false},
        EnterCase{"EscapeDoesNothing", LK_FOCUS(Button5), Qt::Key_Escape, Qt::NoModifier, false,
                  false}),
    CaseName<EnterCase>);

TEST_F(WindowTest, EnterOnZurueckClosesThePage) {
  Click(form->Button1);
  form->Button4->setFocus();
  Key(Qt::Key_Return);
  EXPECT_FALSE(form->Panel5->isVisible());
  EXPECT_FALSE(form->Panel4->isVisible());
}

// Esc on an open page closes it with the back steps of its "zurück", wherever the focus is.
struct EscapeCase {
  const char* name;
  bool supernova;   // a supernova chosen before the page opens
  bool dataPage;    // "Daten" rather than "Info"
  bool focusOnBar;  // the focus on a scroll bar rather than on the page's button
};
void PrintTo(const EscapeCase& row, std::ostream* out) {
  *out << row.name;
}

class EscapeTest : public WindowTest, public ::testing::WithParamInterface<EscapeCase> {};

TEST_P(EscapeTest, ClosesThePageAsZurueckDoes) {
  const EscapeCase& c = GetParam();
  if (c.supernova) {
    Choose(form->RadioButton2);
    RightArrow(form->stretch);
  }
  Click(c.dataPage ? form->Button1 : form->Button5);
  QWidget* focus = c.focusOnBar && c.supernova ? static_cast<QWidget*>(form->stretch)
                                               : (c.dataPage ? form->Button4 : form->Button3);
  focus->setFocus();
  const std::int64_t before = Redraws();
  Key(Qt::Key_Escape);
  EXPECT_FALSE(form->Panel4->isVisible());
  EXPECT_FALSE(form->Panel5->isVisible());
  EXPECT_EQ(Redraws(), before + (c.supernova ? 1 : 0));
  EXPECT_EQ(form->stretch->value(), c.supernova ? 1 : 0);
  EXPECT_TRUE(form->isVisible());
}

INSTANTIATE_TEST_SUITE_P(Window, EscapeTest,
                         ::testing::Values(EscapeCase{"InfoInReferenceMode", false, false, false},
                                           EscapeCase{"DatenInReferenceMode", false, true, false},
                                           EscapeCase{"InfoOverASupernova", true, false, false},
                                           EscapeCase{"DatenWithTheFocusOnABar", true, true, true}),
                         CaseName<EscapeCase>);

// ---------------------------------------------------------------------------------------------
// Decimal separator

struct SeparatorCase {
  const char* name;
  QLocale::Language language;
  QLocale::Territory territory;
  bool changedWhileRunning;  // announced to the running program rather than set before start
  const char* zText;
};
void PrintTo(const SeparatorCase& row, std::ostream* out) {
  *out << row.name;
}

class DecimalSeparatorTest : public WindowTest,
                             public ::testing::WithParamInterface<SeparatorCase> {};

TEST_P(DecimalSeparatorTest, ZTextUsesTheRegionalSettings) {
  const SeparatorCase& c = GetParam();
  QLocale::setDefault(QLocale(c.language, c.territory));
  if (c.changedWhileRunning) {
    QEvent change(QEvent::LocaleChange);
    QCoreApplication::sendEvent(qApp, &change);
  } else {
    Start();
  }
  Choose(form->RadioButton1);
  for (int i = 0; i < 25; ++i) {
    RightArrow(form->stretch);
  }
  EXPECT_EQ(form->Edit1->text(), QString::fromUtf8(c.zText));
}

INSTANTIATE_TEST_SUITE_P(
    Window, DecimalSeparatorTest,
    ::testing::Values(
        SeparatorCase{"GermanAtStart", QLocale::German, QLocale::Germany, false, "0,25"},
        SeparatorCase{"EnglishAtStart", QLocale::English, QLocale::UnitedStates, false, "0.25"},
        SeparatorCase{"GermanAnnounced", QLocale::German, QLocale::Germany, true, "0,25"},
        SeparatorCase{"EnglishAnnounced", QLocale::English, QLocale::UnitedKingdom, true, "0.25"}),
    CaseName<SeparatorCase>);

// ---------------------------------------------------------------------------------------------
// Closing

struct CloseCase {
  const char* name;
  std::function<void(TForm1&)> close;
};
void PrintTo(const CloseCase& row, std::ostream* out) {
  *out << row.name;
}

class CloseTest : public WindowTest, public ::testing::WithParamInterface<CloseCase> {};

TEST_P(CloseTest, EndsTheEventLoopWithoutAQuestion) {
  Choose(form->RadioButton2);
  TForm1* window = form.get();
  bool questionAsked = false;
  const auto close = GetParam().close;
  QTimer::singleShot(0, window, [window, close] { close(*window); });
  // A watchdog: a question box or a window that stays open would leave the loop running.
  QTimer watchdog;
  watchdog.setSingleShot(true);
  QObject::connect(&watchdog, &QTimer::timeout, [&questionAsked] {
    questionAsked = QApplication::activeModalWidget() != nullptr;
    QCoreApplication::exit(99);
  });
  watchdog.start(10000);
  const int status = QApplication::exec();
  EXPECT_EQ(status, 0);
  EXPECT_FALSE(questionAsked);
  EXPECT_FALSE(window->isVisible());
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(
    Window, CloseTest,
    ::testing::Values(CloseCase{"ByEnde",
                                [](TForm1& f) { QTest::mouseClick(f.Button2, Qt::LeftButton); }},
                      CloseCase{"ByEnterOnEnde",
                                [](TForm1& f) {
                                  f.Button2->setFocus();
                                  QTest::keyClick(f.Button2, Qt::Key_Return);
                                }},
                      CloseCase{"ByCloseRequest",
                                [](TForm1& f) {
                                  // What the close box and Alt+F4 deliver to the window.
                                  QCloseEvent request;
                                  QCoreApplication::sendEvent(f.windowHandle(), &request);
                                }}),
    CaseName<CloseCase>);

// ---------------------------------------------------------------------------------------------
// Errors inside a handler

TEST_F(WindowTest, AnErrorInAHandlerIsShownAndTheProgramGoesOn) {
  const ShownErrorBox box =
      RunHandlerAndReadErrorBox([] { throw std::runtime_error("Testfehler"); });
  EXPECT_EQ(box.title, "Lichtkurven");
  EXPECT_EQ(box.text, "Testfehler");
  // The program goes on: the window is still shown, no box is left open, and it still reacts.
  EXPECT_TRUE(form->isVisible());
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
  Choose(form->RadioButton1);
  EXPECT_EQ(Redraws(), 1);
  EXPECT_EQ(form->Edit1->text(), "0");
}

// ---------------------------------------------------------------------------------------------
// The red drawing grabbed on the plot: mouse, wheel and fingers

class GrabTest : public WindowTest {
 protected:
  // A point of the plot area in Panel1's coordinates.
  static QPointF PlotPoint(double x, double y) { return {4 + x, 4 + y}; }

  void MouseDrag(QPointF from, QPointF to, int steps) {
    QWidget* plot = form->Panel1;
    Send(plot, QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
    for (int i = 1; i <= steps; ++i) {
      Send(plot, QEvent::MouseMove, from + (to - from) * i / steps, Qt::NoButton, Qt::LeftButton);
    }
    Send(plot, QEvent::MouseButtonRelease, to, Qt::LeftButton, Qt::NoButton);
  }
  static void Send(QWidget* widget, QEvent::Type type, QPointF at, Qt::MouseButton button,
                   Qt::MouseButtons buttons) {
    QMouseEvent event(type, at, widget->mapToGlobal(at), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
  }
  void Wheel(int eighths) {
    const QPointF at = PlotPoint(300, 300);
    QWheelEvent event(at, form->Panel1->mapToGlobal(at), QPoint(), QPoint(0, eighths), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(form->Panel1, &event);
  }
  std::array<int, 3> Positions() const {
    return {form->xscrollbar->value(), form->yscrollbar->value(), form->stretch->value()};
  }
  // The plot on the screen is the renderer's picture at the bars' positions, and so is the z.
  void ExpectThePlotOfThePositions() {
    const Bitmap reference = ToBitmap(ReferenceImage());
    FixedPlotHost headless(reference, form->xscrollbar->value(), form->yscrollbar->value(),
                           form->stretch->value(),
                           std::string(Form1->Core().State().DecimalSeparator));
    RedrawHeadless(headless);
    EXPECT_EQ(DifferingPixels(PlotAreaOnScreen(), headless.Presented()), 0);
    EXPECT_EQ(form->Edit1->text().toStdString(), headless.ShownZText());
  }
};

TEST_F(GrabTest, AMouseDragMovesTheDrawingWithThePointer) {
  Choose(form->RadioButton2);
  EXPECT_EQ(form->Panel1->cursor().shape(), Qt::OpenHandCursor);
  const std::int64_t before = Redraws();
  MouseDrag(PlotPoint(300, 300), PlotPoint(340, 280), 4);
  EXPECT_EQ(Positions(), (std::array<int, 3>{346, 392, 0}));
  // Both bars change at every move, with one redraw each.
  EXPECT_EQ(Redraws(), before + 4);
  ExpectThePlotOfThePositions();
  // Far beyond the plot the drag goes on, clamped to the ranges.
  MouseDrag(PlotPoint(10, 10), PlotPoint(-2000, 3000), 2);
  EXPECT_EQ(Positions(), (std::array<int, 3>{-50, 0, 0}));
  ExpectThePlotOfThePositions();
}

TEST_F(GrabTest, TheWheelOverThePlotStepsTheStretch) {
  Choose(form->RadioButton1);
  Wheel(120);
  Wheel(120);
  Wheel(-120);
  Wheel(60);
  Wheel(60);
  EXPECT_EQ(form->stretch->value(), 2);
  ExpectThePlotOfThePositions();
}

TEST_F(GrabTest, FingersDragAndPinch) {
  Choose(form->RadioButton4);
  QPointingDevice* screen = QTest::createTouchDevice();
  QWidget* plot = form->Panel1;
  const auto point = [](double x, double y) { return PlotPoint(x, y).toPoint(); };
  // One finger drags.
  QTest::touchEvent(plot, screen).press(0, point(300, 300));
  QTest::touchEvent(plot, screen).move(0, point(320, 300));
  EXPECT_EQ(Positions(), (std::array<int, 3>{326, 372, 0}));
  // A second finger joins without a jump, then the two close to half their distance.
  QTest::touchEvent(plot, screen).move(0, point(320, 300)).press(1, point(400, 300));
  EXPECT_EQ(Positions(), (std::array<int, 3>{326, 372, 0}));
  QTest::touchEvent(plot, screen).move(0, point(340, 300)).move(1, point(380, 300));
  EXPECT_EQ(form->stretch->value(), 100);
  EXPECT_EQ(form->xscrollbar->value(), 326);
  QTest::touchEvent(plot, screen).release(0, point(340, 300)).release(1, point(380, 300));
  EXPECT_FALSE(Seam(Form1->Core()).PlotGrabbed());
  ExpectThePlotOfThePositions();
}

TEST_F(GrabTest, InReferenceModeAndUnderAPageThePlotDoesNothing) {
  EXPECT_NE(form->Panel1->cursor().shape(), Qt::OpenHandCursor);
  MouseDrag(PlotPoint(300, 300), PlotPoint(340, 280), 2);
  Wheel(120);
  EXPECT_EQ(Positions(), (std::array<int, 3>{306, 372, 0}));
  EXPECT_EQ(Redraws(), 0);
  Choose(form->RadioButton1);
  Click(form->Button5);
  const std::int64_t before = Redraws();
  // The page covers the plot: what lands there is the page's.
  MouseDrag(PlotPoint(300, 300), PlotPoint(340, 280), 2);
  EXPECT_EQ(Positions(), (std::array<int, 3>{306, 372, 0}));
  EXPECT_EQ(Redraws(), before);
}

}  // namespace
}  // namespace lk
