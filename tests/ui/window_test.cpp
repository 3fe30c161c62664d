/*
 * Drives the program's main window with simulated mouse, keyboard, wheel and touch input and
 * checks what the user would then see: geometry, fonts, focus, open pages, bar positions, redraw
 * counts and pixels. The usual path chooses a radio button, moves the scroll bars and compares the
 * grabbed plot area with a bitmap that RedrawPlot makes for a separate host at the same positions.
 * Redraw counts come from one running counter, so a test that acts after other input reads it
 * before and after. The table rows hold lambdas that take the form, because the rows are built
 * before a window exists. The bars are disabled until a supernova is chosen, so that choice comes
 * first wherever they have to move.
 */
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
#include "tests/support/control_by_id.h"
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

// The variable exists for its initialiser: registering during static initialisation puts the
// environment in place before the tests run. GoogleTest takes ownership of the pointer, so nothing
// here may delete it.
[[maybe_unused]] ::testing::Environment* const environment =
    ::testing::AddGlobalTestEnvironment(new OffscreenApplication("test_window"));

// The window as the user meets it: freshly started, shown maximised and active.
class WindowTest : public WindowFixture {
 protected:
  // The fixture is taken down first, and the default locale is put back afterwards, so the window
  // still ends under the locale its test ran with. DecimalSeparatorTest changes the process-wide
  // default, which would otherwise carry over into later tests.
  void TearDown() override {
    WindowFixture::TearDown();
    QLocale::setDefault(savedLocale_);
  }

  // The counter runs on and is not reset between steps. A test that has already caused redraws
  // must store the value first and compare differences; a comparison with 0 or 1 holds only for a
  // window counted from its start.
  std::int64_t Redraws() const { return Seam(Form1->Core()).RedrawCount(); }

  // The headless pipeline's redraw of the window's supernova at the host's positions, in a plot
  // of its own.
  void RedrawHeadless(PlotHost& host) const {
    // The supernova comes from the window's state and the positions come from the host, so the
    // caller must build the host from the bars' current values. Without a selection the assertion
    // leaves this function alone: the test is marked failed, but the caller carries on with a host
    // that was given no picture.
    const SupernovaRecord* const shown = form->Core().State().SelectedSupernova;
    ASSERT_NE(shown, nullptr);
    // A new PlotState for each call keeps the expected picture free of whatever the window drew
    // earlier. If the window fails to clear an old curve from its own buffer, the leftover pixels
    // show up as differences instead of appearing on both sides.
    PlotState plot;
    CreateBackBuffer(plot, PlotWidth, PlotHeight);
    SelectSupernova(plot, *shown);
    RedrawPlot(plot, host);
  }

  // With no position given, QTest clicks the centre of the widget. That suits buttons and the edit
  // box; radio buttons go through Choose and parts of a scroll bar through ClickPart.
  static void Click(QWidget* widget) { QTest::mouseClick(widget, Qt::LeftButton); }
  // A click on the radio button's indicator.
  static void Choose(QRadioButton* radio) {
    // The click lands 7 pixels in from the left edge at half height, so the hit does not depend on
    // the length of the caption or the width of the button, as a click at the centre could.
    QTest::mouseClick(radio, Qt::LeftButton, {}, QPoint(7, radio->height() / 2));
  }
  // The key goes to whichever widget has the focus at that moment, so callers set the focus first.
  // With no focus the assertion ends this helper only, and the test goes on already marked as
  // failed. The key is an int because the EnterCase rows store it that way.
  static void Key(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QWidget* target = QApplication::focusWidget();
    ASSERT_NE(target, nullptr);
    QTest::keyClick(target, static_cast<Qt::Key>(key), modifiers);
  }

  // The rectangle is in the bar's own coordinates, which is what QTest expects as a click
  // position. The thumb and the trough beside it move with the value, so a rectangle fetched
  // before a step must not be reused after it.
  static QRect SubControl(QScrollBar* bar, QStyle::SubControl part) {
    return ScrollBarPart(bar, part);
  }
  // The part is looked up at the moment of the click, so repeated calls stay on target while the
  // thumb moves.
  static void ClickPart(QScrollBar* bar, QStyle::SubControl part) {
    QTest::mouseClick(bar, Qt::LeftButton, {}, SubControl(bar, part).center());
  }
  // An arrow click moves the bar by its single step of 1, and at the end of the range it changes
  // nothing. Tests that expect zero redraws at an end rely on that.
  static void RightArrow(QScrollBar* bar) { ClickPart(bar, QStyle::SC_ScrollBarAddLine); }
  static void LeftArrow(QScrollBar* bar) { ClickPart(bar, QStyle::SC_ScrollBarSubLine); }

  // What the plot area shows on the screen, 750 x 670.
  QImage PlotAreaOnScreen() const {
    // The offset of 4 skips the frame's margin, the same 4 that GrabTest::PlotPoint adds. Grabbing
    // a widget also renders its children, so Label5 is in the image while it is visible. The
    // conversion to RGB32 is required by DifferingPixels, which reads the rows as 32-bit values.
    return Control<QFrame>(*form, "plotArea")
        ->grab(QRect(4, 4, PlotWidth, PlotHeight))
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
  }

 private:
  // A default-constructed QLocale takes the default of that moment. GoogleTest builds a new
  // fixture object for each test before calling SetUp, so this holds the locale from before the
  // test touched it.
  QLocale savedLocale_;
};

// Number of pixels where an image differs from a bitmap, optionally leaving out a rectangle.
int DifferingPixels(const QImage& image, const Bitmap& bitmap, const QRect& ignored = QRect()) {
  // A size mismatch gives -1 rather than a count, so a check for 0 fails and the loop never reads
  // outside the bitmap. A grab at a device pixel ratio other than 1 would end here too, since its
  // image is larger than the bitmap.
  if (image.width() != bitmap.Width() || image.height() != bitmap.Height()) {
    return -1;
  }
  int differing = 0;
  for (int y = 0; y < image.height(); ++y) {
    // The cast is valid only for a format with 32 bits per pixel. The callers pass what
    // PlotAreaOnScreen returns, which is RGB32.
    const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
    for (int x = 0; x < image.width(); ++x) {
      // The alpha byte is forced to opaque before comparing, so 0x00FFFFFF from the image counts
      // as 0xFFFFFFFF and equals opaque white in the bitmap. The default rectangle is null and
      // contains no point, so without an argument no pixel is left out.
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
  // GoogleTest accepts only letters, digits and underscores in these names and needs them to be
  // unique within a suite. A new row with a space, a hyphen or a repeated name stops the test
  // program before any test runs.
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
// GoogleTest finds PrintTo by argument-dependent lookup in the namespace of the printed type.
// ControlSpec is declared outside the unnamed namespace, and this lookup does not follow into one,
// so the unnamed namespace is closed around this function. The row structs further down live
// inside it and so have their PrintTo there.
void PrintTo(const ControlSpec& described, std::ostream* out) {
  *out << described.Name;
}
namespace {

// The third and fourth fields are a width and a height, not a right and bottom edge, which matches
// this QRect constructor. The result can be compared directly with QWidget::geometry(), relative
// to the parent.
QRect RectOf(const ControlRect& rect) {
  return QRect(rect.Left, rect.Top, rect.Width, rect.Height);
}

// What a font role looks like on the screen.
struct FontLook {
  // The size, weight and family are compared with what QFontInfo reports, which is the font the
  // system really matched and not the one that was asked for.
  int pixelSize;
  bool bold;
  const char* family;
  std::optional<QColor> text;  // none for the desktop's text colour
};
// The Window role leaves the switch and takes the return at the end, which also covers a value
// outside the enumeration. Without a default label a compiler can warn when a role is added to
// FontRole and gets no case here.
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

// Runs once for each entry of the description, on a newly started window, and compares the live
// widget with that entry. The checks from the caption onwards depend on the kind of control, so an
// entry without a caption, a colour or text passes through fewer of them.
TEST_P(LayoutTest, ControlSitsAtItsDesignPlaceOnItsParent) {
  const ControlSpec& described = GetParam();
  QWidget* control = form->Control(described.Name);
  ASSERT_NE(control, nullptr);
  // An empty Parent means that the control sits directly on the client area. Any other value is
  // the name of another described control.
  QWidget* parent = described.Parent.empty() ? form->ClientArea : form->Control(described.Parent);
  EXPECT_EQ(control->parentWidget(), parent);
  const QRect design = RectOf(described.Rect);
  if (described.Id == "credit") {
    // The credit line takes the width of its text from its design place.
    EXPECT_EQ(control->pos(), design.topLeft());
  } else {
    EXPECT_EQ(control->geometry(), design);
  }
  if (parent == form->ClientArea) {
    // The panels' surface starts at the window's top left corner, unscrolled.
    EXPECT_EQ(control->mapTo(form.get(), QPoint(0, 0)), design.topLeft());
  }
  // isHidden() tells whether the control itself was hidden. isVisible() would be false for every
  // control on a closed page, because it also depends on the parents, and could not tell these two
  // cases apart.
  EXPECT_EQ(control->isHidden(), described.HiddenAtStart);
  // An empty caption means there is nothing to compare. Reading the text as a property works for
  // labels, buttons and edit boxes without a cast for each. The length is passed along because a
  // string_view need not end in a null character.
  if (const TextKey caption = CaptionKey(described); !caption.German.empty()) {
    EXPECT_EQ(
        control->property("text").toString(),
        QString::fromUtf8(caption.German.data(), static_cast<qsizetype>(caption.German.size())));
  }
  if (const auto* label = qobject_cast<QLabel*>(control)) {
    EXPECT_EQ(label->wordWrap(), described.WordWrap);
    // alignment() also carries the vertical flags, so they are masked off before the comparison.
    // Anything but Centre in the description is expected to be left-aligned.
    EXPECT_EQ(label->alignment() & Qt::AlignHorizontal_Mask,
              described.Align == TextAlign::Centre ? Qt::AlignHCenter : Qt::AlignLeft);
  }
  // An entry of kind Swatch must have its Colour set, since it is read here without a test for
  // presence. For the other kinds a missing colour is allowed and skips the background check.
  if (described.Kind == ControlKind::Swatch) {
    // A swatch draws its colour: a line all over, a disc at its centre.
    const QColor colour(described.Colour->Red, described.Colour->Green, described.Colour->Blue);
    // The swatch is rendered and sampled instead of asked for its colour. The centre pixel must
    // match for both shapes; for a line the first and last corners must match too, which shows
    // that it fills its whole rectangle.
    const QImage drawn = control->grab().toImage();
    EXPECT_EQ(drawn.pixelColor(drawn.width() / 2, drawn.height() / 2), colour);
    if (described.Shape == SwatchShape::Line) {
      EXPECT_EQ(drawn.pixelColor(0, 0), colour);
      EXPECT_EQ(drawn.pixelColor(drawn.width() - 1, drawn.height() - 1), colour);
    }
  } else if (described.Colour) {
    const QColor background(described.Colour->Red, described.Colour->Green, described.Colour->Blue);
    // Both conditions are needed for a visible background: a child widget normally paints none of
    // its own, so a palette colour without autoFillBackground would not appear on the screen.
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
    // QFontInfo resolves the font actually in use, so the test fails if the DejaVu fonts are
    // missing and another one is substituted. QFont alone would just repeat the requested values.
    const QFontInfo font(control->font());
    EXPECT_EQ(font.pixelSize(), look.pixelSize);
    EXPECT_EQ(font.bold(), look.bold);
    EXPECT_EQ(font.family(), look.family);
    // Roles that take the desktop's text colour carry no expected value and are skipped. Push
    // buttons are checked under ButtonText because that is the role a button's caption is painted
    // with.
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
  // Every described control has to be in one of the two lists: 53 named ones and 7 unnamed make 60
  // entries. A control added to the description fails here until it is entered in one of them, and
  // the loops below then check that its name can be found.
  EXPECT_EQ(named.size() + unnamed.size(), FormDescription().size());
  for (const std::string_view name : unnamed) {
    EXPECT_NE(f.Control(name), nullptr) << name;
  }
  for (const auto& [name, widget] : named) {
    EXPECT_NE(widget, nullptr) << name;
    // Compares pointers, so a member that was assigned a different widget of the same type is
    // caught as well as a missing one.
    EXPECT_EQ(f.Control(name), widget) << name;
  }
  // The expected button is looked up through the description's own entry, so a changed default
  // there is followed here without an edit. isDefault() then confirms that Qt has been told about
  // it; EnterTest shows the effect.
  EXPECT_EQ(f.DefaultButton(), f.Control(WindowDescription.DefaultButton));
  EXPECT_TRUE(f.DefaultButton()->isDefault());
  EXPECT_EQ(f.windowTitle(),
            QString::fromUtf8(WindowDescription.Caption.data(),
                              static_cast<qsizetype>(WindowDescription.Caption.size())));
}

// CaseName cannot be used here because it reads a field called name, while ControlSpec spells it
// Name. The control names become part of the test names and so must be unique and made of letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Window, LayoutTest, ::testing::ValuesIn(FormDescription()),
                         [](const ::testing::TestParamInfo<ControlSpec>& row) {
                           return std::string(row.param.Name);
                         });

// The legend's colours are the ones the plot shows: a measured point's fill and the curve of
// SN 1990N on white in the reference picture, and the red drawing of a chosen supernova.
TEST_F(WindowTest, TheLegendsColoursAreThePlots) {
  // value() throws when the described swatch has no colour, so the test fails at that point
  // instead of comparing against an undefined one. MakeColor brings the three channels into the
  // pixel format of Bitmap.
  const auto colour = [](std::string_view swatch) {
    const Rgb rgb = ControlWithId(swatch).Colour.value();
    return MakeColor(rgb.Red, rgb.Green, rgb.Blue);
  };
  const Bitmap& reference = Seam(form->Core()).ReferencePicture();
  EXPECT_EQ(reference.Pixel(125, 277), colour("pointsSwatch"));  // the first measured point
  EXPECT_EQ(reference.Pixel(150, 199),
            colour("referenceCurveSwatch"));  // the curve rising towards its top
  // Bound before the click, while the loop below reads it afterwards: the count relies on the
  // window redrawing this same buffer in place.
  const Bitmap& plot = Seam(form->Core()).BackBuffer();
  QTest::mouseClick(Control<QRadioButton>(*form, "choiceSN1995K"), Qt::LeftButton, {},
                    QPoint(7, Control<QRadioButton>(*form, "choiceSN1995K")->height() / 2));
  std::int64_t red = 0;
  for (std::int32_t y = 0; y < plot.Height(); ++y) {
    for (std::int32_t x = 0; x < plot.Width(); ++x) {
      red += plot.Pixel(x, y) == colour("chosenCurveSwatch") ? 1 : 0;
    }
  }
  // A lower bound and not an exact count: it shows that a substantial drawing in the legend's red
  // is there, and it need not be edited when the catalogue data or the line drawing shift by a few
  // pixels.
  EXPECT_GT(red, 500);
}

TEST_F(WindowTest, RadioButtonsReadTopToBottomInTheGivenOrder) {
  // The list is deliberately not in screen order, so the expected sequence can only come from the
  // sorting by position. y() is relative to the parent, which makes the comparison meaningful only
  // while these buttons stand on the same panel.
  std::vector<QRadioButton*> radios = {Control<QRadioButton>(*form, "choiceSN1995K"),
                                       Control<QRadioButton>(*form, "choiceSN1997ck"),
                                       Control<QRadioButton>(*form, "referenceChoice"),
                                       Control<QRadioButton>(*form, "choiceSN2002fw"),
                                       Control<QRadioButton>(*form, "choiceSN2002kd"),
                                       Control<QRadioButton>(*form, "choiceSN2003eq")};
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
  // The element type is spelled out because the list mixes labels, buttons and an edit box, and
  // the compiler cannot deduce a common pointer type from them.
  for (QWidget* w : std::initializer_list<QWidget*>{
           Control<QLabel>(*form, "shiftXCaption"), Control<QLabel>(*form, "stretchCaption"),
           Control<QLabel>(*form, "referenceCaption"),
           Control<QRadioButton>(*form, "choiceSN1997ck"), Control<QPushButton>(*form, "info"),
           Control<QLineEdit>(*form, "redshift"), Control<QPushButton>(*form, "infoBack"),
           Control<QPushButton>(*form, "record"), Control<QPushButton>(*form, "save"),
           Control<QLabel>(*form, "recordStatus"), Control<QLabel>(*form, "fitLine")}) {
    const QFontInfo bold(w->font());
    EXPECT_EQ(bold.pixelSize(), 13) << w->objectName().toStdString();
    EXPECT_TRUE(bold.bold());
    EXPECT_EQ(bold.family(), "DejaVu Sans Condensed");
  }
  // The one-line captions fit their label widths.
  for (QLabel* label :
       {Control<QLabel>(*form, "shiftXCaption"), Control<QLabel>(*form, "shiftYCaption"),
        Control<QLabel>(*form, "redshiftCaption")}) {
    // The width is measured with the font the label really uses, so a wider substitute font or a
    // longer caption fails here before it is cut off on the screen.
    EXPECT_LE(label->fontMetrics().horizontalAdvance(label->text()), label->width())
        << label->text().toStdString();
  }
  for (QWidget* w : {static_cast<QWidget*>(Control<QLabel>(*form, "pointsLine")),
                     static_cast<QWidget*>(Control<QLabel>(*form, "surveyLine")),
                     static_cast<QWidget*>(Control<QTableWidget>(*form, "evaluationTable"))}) {
    const QFontInfo text(w->font());
    EXPECT_EQ(text.pixelSize(), 11);
    EXPECT_FALSE(text.bold());
  }
  const QFontInfo credit(Control<QLabel>(*form, "credit")->font());
  EXPECT_EQ(credit.pixelSize(), 13);
  EXPECT_FALSE(credit.bold());
}

TEST_F(WindowTest, ColoursOfTheWindowAndThePanels) {
  // One grab serves all the checks, in window coordinates. The sums are a panel's corner plus a
  // place inside it. For Label5 they lead to x 690 and y 406, one pixel inside its lower right
  // corner: 388 + 4 gives its left edge at 392, and 8 + 4 + 364 its top at 376.
  const QImage screen = form->grab().toImage();
  EXPECT_EQ(QColor(screen.pixel(1300, 900)), QColor(75, 75, 75));     // right of and below panels
  EXPECT_EQ(QColor(screen.pixel(1, 600)), QColor(0xC0, 0xC0, 0xC0));  // Panel1's margin
  EXPECT_EQ(QColor(screen.pixel(768 + 20, 8 + 230)), QColor(65, 65, 65));
  EXPECT_EQ(QColor(screen.pixel(768 + 10, 504 + 10)), QColor(65, 65, 65));
  // The raised edge: light on the top and left, dark on the bottom and right.
  const QColor top(screen.pixel(768 + 100, 8));
  // The shades of the bevel are compared with each other instead of with fixed colours, because
  // the style derives them from the palette. Only the top edge has an absolute bound, to show that
  // it is really light.
  const QColor bottom(screen.pixel(768 + 100, 8 + 488));
  EXPECT_GT(top.lightness(), 150);
  EXPECT_LT(bottom.lightness(), top.lightness());
  EXPECT_GT(QColor(screen.pixel(768, 8 + 100)).lightness(),
            QColor(screen.pixel(768 + 248, 8 + 100)).lightness());
  // Label5: opaque white behind black text, over the plot.
  EXPECT_EQ(QColor(screen.pixel(392 + 298, 8 + 368 + 30)), QColor(255, 255, 255));
  EXPECT_TRUE(Control<QLabel>(*form, "referenceCaption")->wordWrap());
  EXPECT_TRUE(Control<QLabel>(*form, "referenceCaption")->autoFillBackground());
}

// The test screen is large enough for the design frame.
TEST_F(WindowTest, StartsMaximisedAndRestoresToItsDesignFrame) {
  EXPECT_TRUE(form->isMaximized());
  // The maximised window fills the 1600 x 1500 test screen. The design frame fits on it: its right
  // edge lies at 131 + 1175 = 1306 and its bottom edge at 439 + 1007 = 1446, so restoring need not
  // push or shrink it.
  EXPECT_EQ(form->geometry().size(), QSize(1600, 1500));
  form->showNormal();
  const QRect design(131, 439, 1175, 1007);
  // Restoring can take effect after showNormal() has returned, so the test waits up to ten seconds
  // for it. The comparison uses frameGeometry(), which includes the window's frame; geometry()
  // would give the inner area alone.
  EXPECT_TRUE(QTest::qWaitFor([&] { return form->frameGeometry() == design; }, 10000))
      << form->frameGeometry().x() << "," << form->frameGeometry().y() << " "
      << form->frameGeometry().width() << " x " << form->frameGeometry().height();
}

// translate() returns the source text when no loaded translation has it, so a missing Qt catalogue
// appears here as the English words. The two contexts are Qt class names and must be spelled
// exactly as Qt spells them.
TEST_F(WindowTest, ToolkitTextsAreGerman) {
  // The scroll bars' context menu and the edit box's menu come from the toolkit.
  EXPECT_EQ(QCoreApplication::translate("QScrollBar", "Scroll here"), QString("Hierher scrollen"));
  EXPECT_EQ(QCoreApplication::translate("QLineEdit", "&Copy"), QString("&Kopieren"));
}

TEST_F(WindowTest, ShowsTheProgramIconIn32By32Pixels) {
  const QIcon icon = form->windowIcon();
  ASSERT_FALSE(icon.isNull());
  // QIcon scales an image down but not up, so a result of exactly 32 x 32 shows that the icon
  // holds an image of at least that size.
  EXPECT_EQ(icon.pixmap(32, 32).size(), QSize(32, 32));
}

TEST_F(WindowTest, ScrollBarsHaveTheirRanges) {
  struct Range {
    QScrollBar* bar;
    int minimum, maximum, position;
  };
  // The last number is the start position. Other tests build on these values: 306, 372 and 0 are
  // what the bars return to when another choice is made, and the upper and lower ends are where
  // steps stop having an effect.
  for (const Range& r : {Range{Control<QScrollBar>(*form, "shiftX"), -50, 500, 306},
                         Range{Control<QScrollBar>(*form, "shiftY"), 0, 460, 372},
                         Range{Control<QScrollBar>(*form, "stretch"), 0, 150, 0}}) {
    EXPECT_EQ(r.bar->orientation(), Qt::Horizontal);
    EXPECT_EQ(r.bar->minimum(), r.minimum);
    EXPECT_EQ(r.bar->maximum(), r.maximum);
    EXPECT_EQ(r.bar->value(), r.position);
    EXPECT_EQ(r.bar->singleStep(), 1);
    // With a page step of 1, a click in the trough or the Page Down key moves the bar by one like
    // an arrow does. The row TroughClickIsOneStep relies on it.
    EXPECT_EQ(r.bar->pageStep(), 1);
  }
}

// ---------------------------------------------------------------------------------------------
// Start state

TEST_F(WindowTest, StartStateIsReferenceModeWithFocusOnInfo) {
  EXPECT_FALSE(Control<QScrollBar>(*form, "shiftX")->isEnabled());
  EXPECT_FALSE(Control<QScrollBar>(*form, "shiftY")->isEnabled());
  EXPECT_FALSE(Control<QScrollBar>(*form, "stretch")->isEnabled());
  EXPECT_TRUE(Control<QLabel>(*form, "referenceCaption")->isVisible());
  EXPECT_TRUE(Control<QRadioButton>(*form, "referenceChoice")->isChecked());
  EXPECT_TRUE(Control<QLineEdit>(*form, "redshift")->text().isEmpty());
  EXPECT_TRUE(Control<QLineEdit>(*form, "redshift")->isReadOnly());
  EXPECT_FALSE(Control<QFrame>(*form, "infoPage")->isVisible());
  EXPECT_FALSE(Control<QFrame>(*form, "dataPage")->isVisible());
  EXPECT_EQ(QApplication::focusWidget(), Control<QPushButton>(*form, "info"));
  // The start runs no redraw and presents nothing, although the back buffer already has its full
  // size and is ready for the first choice. The null supernova means that RedrawHeadless cannot be
  // used before something is chosen.
  EXPECT_EQ(Redraws(), 0);
  EXPECT_EQ(Control<PaintBox>(*form, "plot")->Presented(), nullptr);
  EXPECT_EQ(Seam(form->Core()).BackBuffer().Width(), PlotWidth);
  EXPECT_EQ(Seam(form->Core()).BackBuffer().Height(), PlotHeight);
  EXPECT_EQ(form->Core().State().SelectedSupernova, nullptr);
  // The reference picture shows through the paint box, with Label5 over it.
  EXPECT_EQ(DifferingPixels(PlotAreaOnScreen(), ToBitmap(ReferenceImage()), Label5Area), 0);

  // The focus is on Info from the start, so Enter alone opens its page. In reference mode this
  // costs no redraw.
  Key(Qt::Key_Return);
  EXPECT_TRUE(Control<QFrame>(*form, "infoPage")->isVisible());
  EXPECT_EQ(Redraws(), 0);
}

TEST_F(WindowTest, LaterActivationsLeaveTheFocusWhereItWas) {
  // The focus is moved away from Info first. If the initial focusing ran again on a later
  // activation, it would land back on Info and the last check would notice.
  Control<QLineEdit>(*form, "redshift")->setFocus();
  QWidget other;
  other.show();
  other.activateWindow();
  // Activation is asynchronous, so each change of the active window is waited for. Without that,
  // focusWidget() could still be read from the state before the switch.
  ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
  form->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
  EXPECT_EQ(QApplication::focusWidget(), Control<QLineEdit>(*form, "redshift"));
}

TEST_F(WindowTest, EditBoxTakesFocusAndSelectionButNoTyping) {
  // A supernova is chosen so that the box holds the text 0. In the start state it is empty, and
  // then the comparison of the selection with the text would pass even if Ctrl+A did nothing.
  Choose(Control<QRadioButton>(*form, "choiceSN1995K"));
  const QString z = Control<QLineEdit>(*form, "redshift")->text();
  Click(Control<QLineEdit>(*form, "redshift"));
  EXPECT_EQ(QApplication::focusWidget(), Control<QLineEdit>(*form, "redshift"));
  Key(Qt::Key_A, Qt::ControlModifier);
  EXPECT_EQ(Control<QLineEdit>(*form, "redshift")->selectedText(), z);
  // The whole text is still selected here, so in an editable box the first digit would replace it
  // and Backspace would delete. Both must leave the text as it was.
  QTest::keyClicks(Control<QLineEdit>(*form, "redshift"), "123");
  Key(Qt::Key_Backspace);
  EXPECT_EQ(Control<QLineEdit>(*form, "redshift")->text(), z);
}

// ---------------------------------------------------------------------------------------------
// Redraw counts

struct RedrawCase {
  const char* name;
  // Runs before the counter is read, so its own redraws are not counted. It may be null when the
  // action starts from a new window.
  std::function<void(WindowTest&, TForm1&)> prepare;
  // The one function that every row must give, since the test calls it without checking for an
  // empty one.
  std::function<void(WindowTest&, TForm1&)> act;
  // The number of redraws the action causes, not the total since the start.
  int redraws;
  std::function<void(TForm1&)> check;
};
// Without this, GoogleTest would print the row as raw bytes, which says nothing in a failure
// message and differs between runs.
void PrintTo(const RedrawCase& row, std::ostream* out) {
  *out << row.name;
}

// The click and key helpers of WindowTest are protected, and the lambdas in the table are outside
// the class. These public static wrappers give them access, and the alias T below keeps the rows
// short.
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
  // From the start positions 306, 372 and 0 this leads to 307, 373 and 1, one step for each bar.
  // Every later reset then has three bars to move back, which is where the counts of 3 and 4 in
  // the table come from.
  static void MoveAllThree(TForm1& f) {
    Right(Control<QScrollBar>(f, "shiftX"));
    Right(Control<QScrollBar>(f, "shiftY"));
    Right(Control<QScrollBar>(f, "stretch"));
  }
};

TEST_P(RedrawCountTest, RunsTheExpectedNumberOfRedraws) {
  const RedrawCase& c = GetParam();
  // An empty std::function converts to false here. Calling it would throw, so the optional steps
  // are tested first.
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

// The counts follow one pattern: every bar whose value changes redraws once, and selecting another
// supernova adds one redraw. Choosing the one already shown changes no value and selects nothing
// new, so it counts 0, and a return to the reference counts just the bars it moves back.
INSTANTIATE_TEST_SUITE_P(
    Window, RedrawCountTest,
    ::testing::Values(
        RedrawCase{"ReferenceRightAfterStart", nullptr,
                   [](WindowTest&, TForm1& f) {
                     T::ChooseIt(Control<QRadioButton>(f, "referenceChoice"));
                   },
                   0,
                   [](TForm1& f) {
                     EXPECT_TRUE(Control<QRadioButton>(f, "referenceChoice")->isChecked());
                     EXPECT_FALSE(Control<QScrollBar>(f, "stretch")->isEnabled());
                     // The box stays empty here because no supernova has been chosen yet. After
                     // one has been, the return to the reference leaves 0 in it, as
                     // ReferenceAfterAllThree checks.
                     EXPECT_TRUE(Control<QLineEdit>(f, "redshift")->text().isEmpty());
                   }},
        RedrawCase{
            "FirstChoice", nullptr,
            [](WindowTest&, TForm1& f) { T::ChooseIt(Control<QRadioButton>(f, "choiceSN1995K")); },
            1,
            [](TForm1& f) {
              EXPECT_TRUE(Control<QScrollBar>(f, "shiftX")->isEnabled());
              EXPECT_TRUE(Control<QScrollBar>(f, "shiftY")->isEnabled());
              EXPECT_TRUE(Control<QScrollBar>(f, "stretch")->isEnabled());
              EXPECT_FALSE(Control<QLabel>(f, "referenceCaption")->isVisible());
              EXPECT_EQ(f.Core().State().SelectedSupernova, FindSupernova("SN 1995K"));
              EXPECT_EQ(Control<QLineEdit>(f, "redshift")->text(), "0");
            }},
        RedrawCase{
            "FirstChoiceByKeyboard",
            [](WindowTest&, TForm1& f) { Control<QRadioButton>(f, "referenceChoice")->setFocus(); },
            [](WindowTest&, TForm1&) { T::Press(Qt::Key_Down); }, 1,
            [](TForm1& f) { EXPECT_TRUE(Control<QRadioButton>(f, "choiceSN1995K")->isChecked()); }},
        RedrawCase{
            "SameSupernovaAgain",
            [](WindowTest&, TForm1& f) {
              // The bars are moved off their start positions first. If the second click ran the
              // selection again, it would reset them, and both the count and the values 307, 373
              // and 1 checked below would be wrong.
              T::ChooseIt(Control<QRadioButton>(f, "choiceSN2002fw"));
              T::MoveAllThree(f);
            },
            [](WindowTest&, TForm1& f) { T::ChooseIt(Control<QRadioButton>(f, "choiceSN2002fw")); },
            0,
            [](TForm1& f) {
              EXPECT_EQ(Control<QScrollBar>(f, "shiftX")->value(), 307);
              EXPECT_EQ(Control<QScrollBar>(f, "shiftY")->value(), 373);
              EXPECT_EQ(Control<QScrollBar>(f, "stretch")->value(), 1);
            }},
        RedrawCase{"SameSupernovaBySpace",
                   [](WindowTest&, TForm1& f) {
                     T::ChooseIt(Control<QRadioButton>(f, "choiceSN2002fw"));
                     Control<QRadioButton>(f, "choiceSN2002fw")->setFocus();
                   },
                   [](WindowTest&, TForm1&) { T::Press(Qt::Key_Space); }, 0, nullptr},
        RedrawCase{
            "OtherSupernovaAfterStretch",
            [](WindowTest&, TForm1& f) {
              // Two steps to the right, but the reset from 2 to 0 is a single change of value. It
              // costs one redraw and the new supernova another, so the count is 2 and not 3.
              T::ChooseIt(Control<QRadioButton>(f, "choiceSN1995K"));
              T::Right(Control<QScrollBar>(f, "stretch"));
              T::Right(Control<QScrollBar>(f, "stretch"));
            },
            [](WindowTest&, TForm1& f) { T::ChooseIt(Control<QRadioButton>(f, "choiceSN1997ck")); },
            2,
            [](TForm1& f) {
              EXPECT_EQ(Control<QScrollBar>(f, "stretch")->value(), 0);
              EXPECT_EQ(f.Core().State().SelectedSupernova, FindSupernova("SN 1997ck"));
            }},
        RedrawCase{
            "OtherSupernovaAfterAllThree",
            [](WindowTest&, TForm1& f) {
              // Three bars are moved back, with one redraw each, and the new supernova adds the
              // fourth.
              T::ChooseIt(Control<QRadioButton>(f, "choiceSN2002kd"));
              T::MoveAllThree(f);
            },
            [](WindowTest&, TForm1& f) { T::ChooseIt(Control<QRadioButton>(f, "choiceSN2003eq")); },
            4, nullptr},
        RedrawCase{"ReferenceAfterAllThree",
                   [](WindowTest&, TForm1& f) {
                     // The three redraws are the three bars going back to their start positions.
                     // Showing the reference picture afterwards is not counted as a redraw.
                     T::ChooseIt(Control<QRadioButton>(f, "choiceSN1997ck"));
                     T::MoveAllThree(f);
                   },
                   [](WindowTest&, TForm1& f) {
                     T::ChooseIt(Control<QRadioButton>(f, "referenceChoice"));
                   },
                   3,
                   [](TForm1& f) {
                     EXPECT_FALSE(Control<QScrollBar>(f, "shiftX")->isEnabled());
                     EXPECT_FALSE(Control<QScrollBar>(f, "shiftY")->isEnabled());
                     EXPECT_FALSE(Control<QScrollBar>(f, "stretch")->isEnabled());
                     EXPECT_TRUE(Control<QLabel>(f, "referenceCaption")->isVisible());
                     EXPECT_EQ(Control<QLineEdit>(f, "redshift")->text(), "0");
                     EXPECT_EQ(Control<QScrollBar>(f, "shiftX")->value(), 306);
                     EXPECT_EQ(Control<QScrollBar>(f, "shiftY")->value(), 372);
                     // The back buffer is checked in full, so nothing of the red drawing may
                     // remain in it. The state still names the last supernova, so a null test on
                     // it does not tell reference mode apart.
                     EXPECT_EQ(Seam(f.Core()).BackBuffer(), ToBitmap(ReferenceImage()));
                     EXPECT_EQ(f.Core().State().SelectedSupernova, FindSupernova("SN 1997ck"));
                   }},
        RedrawCase{
            "ReferenceThenSupernovaAgain",
            [](WindowTest&, TForm1& f) {
              // Going to the reference has already reset the bars, so the next choice finds them
              // at their start positions and needs one redraw, not four.
              T::ChooseIt(Control<QRadioButton>(f, "choiceSN1997ck"));
              T::MoveAllThree(f);
              T::ChooseIt(Control<QRadioButton>(f, "referenceChoice"));
            },
            [](WindowTest&, TForm1& f) { T::ChooseIt(Control<QRadioButton>(f, "choiceSN1995K")); },
            1, nullptr},
        RedrawCase{
            "ArrowStep",
            [](WindowTest&, TForm1& f) { T::ChooseIt(Control<QRadioButton>(f, "choiceSN1995K")); },
            [](WindowTest&, TForm1& f) { T::Left(Control<QScrollBar>(f, "shiftX")); }, 1,
            [](TForm1& f) { EXPECT_EQ(Control<QScrollBar>(f, "shiftX")->value(), 305); }},
        RedrawCase{
            "TroughClickIsOneStep",
            [](WindowTest&, TForm1& f) { T::ChooseIt(Control<QRadioButton>(f, "choiceSN1995K")); },
            [](WindowTest&, TForm1& f) {
              // Clicks between the thumb and the right arrow. The thumb stands at the left end,
              // and the page step of 1 takes the value from 0 to 1.
              T::Trough(Control<QScrollBar>(f, "stretch"), QStyle::SC_ScrollBarAddPage);
            },
            1, [](TForm1& f) { EXPECT_EQ(Control<QScrollBar>(f, "stretch")->value(), 1); }},
        RedrawCase{"KeysRightAndLeft",
                   [](WindowTest&, TForm1& f) {
                     T::ChooseIt(Control<QRadioButton>(f, "choiceSN1995K"));
                     Control<QScrollBar>(f, "shiftY")->setFocus();
                   },
                   [](WindowTest&, TForm1&) {
                     // Each key press is drawn, although the net movement is one step: 372 goes to
                     // 373, 374 and back to 373.
                     T::Press(Qt::Key_Right);
                     T::Press(Qt::Key_Right);
                     T::Press(Qt::Key_Left);
                   },
                   3, [](TForm1& f) { EXPECT_EQ(Control<QScrollBar>(f, "shiftY")->value(), 373); }},
        RedrawCase{"KeysPageAndEnds",
                   [](WindowTest&, TForm1& f) {
                     T::ChooseIt(Control<QRadioButton>(f, "choiceSN1995K"));
                     Control<QScrollBar>(f, "shiftX")->setFocus();
                   },
                   [](WindowTest&, TForm1&) {
                     // The values pass through 307, then -50, then 500. Every one of these changes
                     // the bar, so three redraws are due.
                     T::Press(Qt::Key_PageDown);
                     T::Press(Qt::Key_Home);
                     T::Press(Qt::Key_End);
                   },
                   3, [](TForm1& f) { EXPECT_EQ(Control<QScrollBar>(f, "shiftX")->value(), 500); }},
        RedrawCase{"StretchAtItsEnd",
                   [](WindowTest&, TForm1& f) {
                     T::ChooseIt(Control<QRadioButton>(f, "choiceSN1995K"));
                     Control<QScrollBar>(f, "stretch")->setFocus();
                     T::Press(Qt::Key_End);
                   },
                   [](WindowTest&, TForm1& f) {
                     // Three different ways of moving right, by mouse, arrow key and End, all at
                     // the upper limit of 150. None changes the value, so none may redraw.
                     T::Right(Control<QScrollBar>(f, "stretch"));
                     T::Press(Qt::Key_Right);
                     T::Press(Qt::Key_End);
                   },
                   0,
                   [](TForm1& f) { EXPECT_EQ(Control<QScrollBar>(f, "stretch")->value(), 150); }},
        RedrawCase{
            "StretchAtItsStart",
            [](WindowTest&, TForm1& f) { T::ChooseIt(Control<QRadioButton>(f, "choiceSN1995K")); },
            [](WindowTest&, TForm1& f) { T::Left(Control<QScrollBar>(f, "stretch")); }, 0, nullptr},
        RedrawCase{"XAtItsStart",
                   [](WindowTest&, TForm1& f) {
                     T::ChooseIt(Control<QRadioButton>(f, "choiceSN1995K"));
                     Control<QScrollBar>(f, "shiftX")->setFocus();
                     T::Press(Qt::Key_Home);
                   },
                   [](WindowTest&, TForm1& f) {
                     // The bar already stands at -50 from Home, so neither the mouse nor the key
                     // can move it further and the plot is left alone.
                     T::Left(Control<QScrollBar>(f, "shiftX"));
                     T::Press(Qt::Key_Left);
                   },
                   0, [](TForm1& f) { EXPECT_EQ(Control<QScrollBar>(f, "shiftX")->value(), -50); }},
        RedrawCase{"YAtItsEnd",
                   [](WindowTest&, TForm1& f) {
                     T::ChooseIt(Control<QRadioButton>(f, "choiceSN1995K"));
                     Control<QScrollBar>(f, "shiftY")->setFocus();
                     T::Press(Qt::Key_End);
                   },
                   [](WindowTest&, TForm1& f) { T::Right(Control<QScrollBar>(f, "shiftY")); }, 0,
                   [](TForm1& f) { EXPECT_EQ(Control<QScrollBar>(f, "shiftY")->value(), 460); }},
        RedrawCase{"DisabledBarIgnoresTheUser", nullptr,
                   [](WindowTest&, TForm1& f) {
                     // No supernova is chosen in this row, so the bars are disabled. The clicks
                     // arrive at them but change neither a value nor the plot.
                     T::Right(Control<QScrollBar>(f, "shiftX"));
                     T::Trough(Control<QScrollBar>(f, "stretch"), QStyle::SC_ScrollBarAddPage);
                   },
                   0,
                   [](TForm1& f) { EXPECT_EQ(Control<QScrollBar>(f, "shiftX")->value(), 306); }}),
    CaseName<RedrawCase>);

TEST_F(WindowTest, DraggingTheThumbRedrawsAtEveryTrackedPosition) {
  Choose(Control<QRadioButton>(*form, "choiceSN1995K"));
  QScrollBar* bar = Control<QScrollBar>(*form, "stretch");
  // Taken once, before the press. The thumb moves during the drag, so all later points are offsets
  // from this one and not from the thumb's current place.
  const QPoint start = SubControl(bar, QStyle::SC_ScrollBarSlider).center();
  const std::int64_t before = Redraws();
  std::vector<int> positions;
  // Records the values the bar reports. Their number is what the redraw count is compared with at
  // the end.
  QObject::connect(bar, &QScrollBar::valueChanged, bar,
                   [&positions](int value) { positions.push_back(value); });
  QTest::mousePress(bar, Qt::LeftButton, {}, start);
  for (int dx = 4; dx <= 40; dx += 4) {
    // A move during a drag reports NoButton as the button that changed and LeftButton among those
    // held down. Without the held button the scroll bar would not take it as dragging.
    QMouseEvent move(QEvent::MouseMove, QPointF(start + QPoint(dx, 0)),
                     QPointF(bar->mapToGlobal(start + QPoint(dx, 0))), Qt::NoButton, Qt::LeftButton,
                     Qt::NoModifier);
    QApplication::sendEvent(bar, &move);
  }
  // Read before the release, to show that letting go does not shift the bar once more.
  const int atRelease = bar->value();
  QTest::mouseRelease(bar, Qt::LeftButton, {}, start + QPoint(40, 0));
  EXPECT_GT(atRelease, 0);
  EXPECT_EQ(bar->value(), atRelease);
  // Ten moves are sent, but neighbouring pixels can map to the same value and then give no signal.
  // The exact number depends on the thumb's scale, so only a lower bound is set here, and the
  // redraws are compared with the signals that did come.
  EXPECT_GE(positions.size(), 5U);  // one per tracked position, not only the last
  EXPECT_EQ(Redraws() - before, static_cast<std::int64_t>(positions.size()));
}

// ---------------------------------------------------------------------------------------------
// What the plot area shows

struct PictureCase {
  const char* name;
  // A function and not a pointer, because the table is built before the window and its widgets
  // exist.
  std::function<QRadioButton*(TForm1&)> radio;
  // Numbers of key presses, one unit each. The second one counts downwards: the row with 30 and 40
  // leads to shiftX 306 + 30 = 336 and shiftY 372 - 40 = 332.
  int xSteps, ySteps, stretchSteps;
};
void PrintTo(const PictureCase& row, std::ostream* out) {
  *out << row.name;
}

class PlotPictureTest : public WindowTest, public ::testing::WithParamInterface<PictureCase> {};

TEST_P(PlotPictureTest, ShowsTheHeadlessPipelinesPicture) {
  const PictureCase& c = GetParam();
  Choose(c.radio(*form));
  // Key() sends to the focused widget, so each bar gets the focus before its own presses. The
  // choice must come before that, as a disabled bar cannot take the focus.
  Control<QScrollBar>(*form, "shiftX")->setFocus();
  for (int i = 0; i < c.xSteps; ++i) {
    Key(Qt::Key_Right);
  }
  Control<QScrollBar>(*form, "shiftY")->setFocus();
  for (int i = 0; i < c.ySteps; ++i) {
    Key(Qt::Key_Left);
  }
  Control<QScrollBar>(*form, "stretch")->setFocus();
  for (int i = 0; i < c.stretchSteps; ++i) {
    Key(Qt::Key_Right);
  }
  const QImage shown = PlotAreaOnScreen();
  const QString zShown = Control<QLineEdit>(*form, "redshift")->text();

  // A second host with the window's state: the headless pipeline's picture and z text.
  const Bitmap reference = ToBitmap(ReferenceImage());
  // The host gets the values the bars show now, not values computed from the row, so the expected
  // picture follows the window even where a step was stopped at the end of a range.
  FixedPlotHost headless(reference, Control<QScrollBar>(*form, "shiftX")->value(),
                         Control<QScrollBar>(*form, "shiftY")->value(),
                         Control<QScrollBar>(*form, "stretch")->value(),
                         std::string(Form1->Core().State().DecimalSeparator));
  RedrawHeadless(headless);
  // No area is left out here, because Label5 is hidden once a supernova is shown. A label still
  // lying over the plot would be counted as differences.
  EXPECT_EQ(DifferingPixels(shown, headless.Presented()), 0);
  EXPECT_EQ(zShown.toStdString(), headless.ShownZText());
  // Guards against an empty success: if neither side drew a supernova, both would show the plain
  // reference picture and the comparison above would pass.
  EXPECT_NE(headless.Presented(), ToBitmap(ReferenceImage()));
}

// Makes a row's radio function from its id. The lookup happens when the test calls it, with the
// form of that test.
#define LK_RADIO(id) [](TForm1& f) { return Control<QRadioButton>(f, id); }

INSTANTIATE_TEST_SUITE_P(
    Window, PlotPictureTest,
    ::testing::Values(PictureCase{"SN1995KAtStart", LK_RADIO("choiceSN1995K"), 0, 0, 0},
                      PictureCase{"SN1997ckShifted", LK_RADIO("choiceSN1997ck"), 30, 40, 0},
                      PictureCase{"SN2002fwStretched", LK_RADIO("choiceSN2002fw"), 0, 0, 70},
                      PictureCase{"SN2002kdAllThree", LK_RADIO("choiceSN2002kd"), 12, 7, 45},
                      PictureCase{"SN2003eqStretchedFar", LK_RADIO("choiceSN2003eq"), 0, 100, 150}),
    CaseName<PictureCase>);

TEST_F(WindowTest, ReferenceModeShowsExactlyTheReferencePicture) {
  Choose(Control<QRadioButton>(*form, "choiceSN2003eq"));
  // One step of stretch makes the return do real work, since both the red drawing and a moved bar
  // have to disappear.
  RightArrow(Control<QScrollBar>(*form, "stretch"));
  Choose(Control<QRadioButton>(*form, "referenceChoice"));
  const Bitmap reference = ToBitmap(ReferenceImage());
  // Ends the test if nothing has been presented, because the next line dereferences the pointer.
  // That comparison also covers the part of the picture hidden by Label5, which the grab of the
  // screen has to leave out.
  ASSERT_NE(Control<PaintBox>(*form, "plot")->Presented(), nullptr);
  EXPECT_EQ(*Control<PaintBox>(*form, "plot")->Presented(), reference);
  EXPECT_EQ(DifferingPixels(PlotAreaOnScreen(), reference, Label5Area), 0);
  // Label5 lies over the picture again, opaque.
  const QImage shown = PlotAreaOnScreen();
  // QRect::right() is left + width - 1, here 687, and bottom() is 395. One less in each direction
  // gives (686, 394), which is inside the label near its corner.
  EXPECT_EQ(QColor(shown.pixel(Label5Area.right() - 1, Label5Area.bottom() - 1)),
            QColor(255, 255, 255));
}

// ---------------------------------------------------------------------------------------------
// The pages

TEST_F(WindowTest, BackBeforeAnyChoiceShowsTheReferenceWithoutRedraw) {
  // Counterpart to PageTest, where coming back to a supernova costs one redraw. With nothing
  // chosen there is nothing to draw, so the count stays at 0.
  Click(Control<QPushButton>(*form, "info"));
  ASSERT_TRUE(Control<QFrame>(*form, "infoPage")->isVisible());
  Click(Control<QPushButton>(*form, "infoBack"));
  EXPECT_FALSE(Control<QFrame>(*form, "infoPage")->isVisible());
  EXPECT_FALSE(Control<QFrame>(*form, "dataPage")->isVisible());
  EXPECT_TRUE(Control<QLabel>(*form, "referenceCaption")->isVisible());
  EXPECT_EQ(Redraws(), 0);
  EXPECT_EQ(DifferingPixels(PlotAreaOnScreen(), ToBitmap(ReferenceImage()), Label5Area), 0);
}

struct PageCase {
  const char* name;
  std::function<QPushButton*(TForm1&)> open;
  std::function<QPushButton*(TForm1&)> back;
  // Input given while the page covers the plot; null for none. It runs before the counter is read,
  // so redrawsAtBack covers the back button alone.
  std::function<void(WindowTest&, TForm1&)> whileOpen;
  int redrawsAtBack;
  // Tells which picture is expected after the return: the reference with its caption, or the
  // supernova at the bars' positions.
  bool referenceAfter;
};
void PrintTo(const PageCase& row, std::ostream* out) {
  *out << row.name;
}

class PageTest : public WindowTest, public ::testing::WithParamInterface<PageCase> {
 public:
  // Public access to the protected helpers of WindowTest for the lambdas of the table, as in
  // RedrawCountTest.
  static void ChooseIt(QRadioButton* radio) { Choose(radio); }
  static void Right(QScrollBar* bar) { RightArrow(bar); }
};

TEST_P(PageTest, BackShowsThePlotWithTheSettingsOfThatMoment) {
  const PageCase& c = GetParam();
  Choose(Control<QRadioButton>(*form, "choiceSN1995K"));
  RightArrow(Control<QScrollBar>(*form, "stretch"));
  Click(c.open(*form));
  // Finds out which page the click opened instead of having the row name it. If neither is open,
  // this falls to the data page and the assertion below ends the test.
  QFrame* page = Control<QFrame>(*form, "infoPage")->isVisible()
                     ? Control<QFrame>(*form, "infoPage")
                     : Control<QFrame>(*form, "dataPage");
  ASSERT_TRUE(page->isVisible());
  // The page covers the whole plot area, Label5 included; the right-hand panels stay visible.
  EXPECT_EQ(form->grab(QRect(0, 8, 761, 681)).toImage().convertToFormat(QImage::Format_RGB32),
            page->grab().toImage().convertToFormat(QImage::Format_RGB32));
  EXPECT_TRUE(Control<QFrame>(*form, "controlPanel")->isVisible());
  EXPECT_TRUE(Control<QFrame>(*form, "buttonPanel")->isVisible());
  if (c.whileOpen) {
    c.whileOpen(*this, *form);
  }
  // Both values are taken after the input on the open page, so the checks that follow concern the
  // way back only. The z text has to survive it unchanged.
  const QString zBefore = Control<QLineEdit>(*form, "redshift")->text();
  const std::int64_t before = Redraws();
  Click(c.back(*form));
  EXPECT_FALSE(Control<QFrame>(*form, "infoPage")->isVisible());
  EXPECT_FALSE(Control<QFrame>(*form, "dataPage")->isVisible());
  EXPECT_EQ(Redraws() - before, c.redrawsAtBack);
  EXPECT_EQ(Control<QLineEdit>(*form, "redshift")->text(), zBefore);
  const QImage shown = PlotAreaOnScreen();
  if (c.referenceAfter) {
    EXPECT_TRUE(Control<QLabel>(*form, "referenceCaption")->isVisible());
    EXPECT_EQ(DifferingPixels(shown, ToBitmap(ReferenceImage()), Label5Area), 0);
  } else {
    const Bitmap reference = ToBitmap(ReferenceImage());
    FixedPlotHost headless(reference, Control<QScrollBar>(*form, "shiftX")->value(),
                           Control<QScrollBar>(*form, "shiftY")->value(),
                           Control<QScrollBar>(*form, "stretch")->value(),
                           std::string(Form1->Core().State().DecimalSeparator));
    // Draws the supernova that is selected now. In the row that changes the choice under the open
    // page this is SN 2002fw, so the test fails if the return shows the picture from before.
    RedrawHeadless(headless);
    EXPECT_EQ(DifferingPixels(shown, headless.Presented()), 0);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Window, PageTest,
    ::testing::Values(
        PageCase{"InfoUnchanged", [](TForm1& f) { return Control<QPushButton>(f, "info"); },
                 [](TForm1& f) { return Control<QPushButton>(f, "infoBack"); }, nullptr, 1, false},
        PageCase{"DataUnchanged", [](TForm1& f) { return Control<QPushButton>(f, "data"); },
                 [](TForm1& f) { return Control<QPushButton>(f, "dataBack"); }, nullptr, 1, false},
        PageCase{"InfoOtherChoiceAndMove",
                 [](TForm1& f) { return Control<QPushButton>(f, "info"); },
                 [](TForm1& f) { return Control<QPushButton>(f, "infoBack"); },
                 [](WindowTest&, TForm1& f) {
                   // The new choice resets the stretch from 1 to 0, and the next two steps lead to
                   // stretch 1 and shiftX 307. The return must show these settings, with a single
                   // redraw for all the changes together.
                   PageTest::ChooseIt(Control<QRadioButton>(f, "choiceSN2002fw"));
                   PageTest::Right(Control<QScrollBar>(f, "stretch"));
                   PageTest::Right(Control<QScrollBar>(f, "shiftX"));
                   EXPECT_EQ(f.Core().State().SelectedSupernova, FindSupernova("SN 2002fw"));
                 },
                 1, false},
        PageCase{"DataReferenceChosen", [](TForm1& f) { return Control<QPushButton>(f, "data"); },
                 [](TForm1& f) { return Control<QPushButton>(f, "dataBack"); },
                 [](WindowTest&, TForm1& f) {
                   PageTest::ChooseIt(Control<QRadioButton>(f, "referenceChoice"));
                 },
                 0, true}),
    CaseName<PageCase>);

TEST_F(WindowTest, InfoAndDataSwitchDirectlyBetweenThePages) {
  Click(Control<QPushButton>(*form, "info"));
  EXPECT_TRUE(Control<QFrame>(*form, "infoPage")->isVisible());
  EXPECT_FALSE(Control<QFrame>(*form, "dataPage")->isVisible());
  Click(Control<QPushButton>(*form, "data"));
  EXPECT_TRUE(Control<QFrame>(*form, "dataPage")->isVisible());
  EXPECT_FALSE(Control<QFrame>(*form, "infoPage")->isVisible());
  // A second click on the button of the page already open leaves it open; the button does not act
  // as a switch.
  Click(Control<QPushButton>(*form, "data"));
  EXPECT_TRUE(Control<QFrame>(*form, "dataPage")->isVisible());
  Click(Control<QPushButton>(*form, "info"));
  EXPECT_TRUE(Control<QFrame>(*form, "infoPage")->isVisible());
  EXPECT_FALSE(Control<QFrame>(*form, "dataPage")->isVisible());
  EXPECT_EQ(Redraws(), 0);
}

TEST_F(WindowTest, PagesShowTheirPicturesAndTellScreenReadersWhatTheyShow) {
  EXPECT_EQ(Control<Image>(*form, "infoPicture")->Picture().size(), QSize(669, 596));
  EXPECT_EQ(Control<Image>(*form, "infoPicture")->width(),
            668);  // the picture's last column is cut off
  EXPECT_EQ(Control<Image>(*form, "dataPicture")->Picture().size(), QSize(716, 460));
  EXPECT_FALSE(Control<Image>(*form, "infoPicture")->accessibleName().isEmpty());
  EXPECT_FALSE(Control<Image>(*form, "dataPicture")->accessibleName().isEmpty());
  const QString info = Control<Image>(*form, "infoPicture")->accessibleDescription();
  for (const char* phrase :
       {"Standardkerzen", "Faktor z + 1", "1/(z + 1)", "SN 1990N", "Expansion"}) {
    EXPECT_TRUE(info.contains(QString::fromUtf8(phrase))) << phrase;
  }
  // One line per table row, in the table's order: designation, source, redshift.
  const QStringList rows =
      Control<Image>(*form, "dataPicture")->accessibleDescription().split('\n');
  const std::vector<std::pair<const char*, const char*>> table = {
      {"SN 1990N", "0,003"}, {"SN 1995K", "0,478"}, {"SN 2002kd", "0,735"},
      {"SN 2003eq", "0,84"}, {"SN 1997ck", "0,97"}, {"SN 2002fw", "1,30"}};
  // A heading line, six table rows and a closing line make at least eight. The assertion also
  // protects the indexing below, which reads up to entry 6.
  ASSERT_GE(rows.size(), 8);
  for (std::size_t i = 0; i < table.size(); ++i) {
    const QString& row = rows[static_cast<qsizetype>(i) + 1];
    EXPECT_TRUE(row.startsWith(QString::fromUtf8(table[i].first) + ": ")) << row.toStdString();
    EXPECT_TRUE(row.endsWith(QString::fromUtf8("; z = ") + table[i].second + "."))
        << row.toStdString();
  }
  EXPECT_TRUE(rows.last().contains("Fehlerbalken"));
  EXPECT_EQ(Control<QLabel>(*form, "credit")->pos(), QPoint(600, 656));
  EXPECT_FALSE(Control<QLabel>(*form, "credit")->text().isEmpty());
  // The credit takes its width from its text, starting at x 600. right() is the last column it
  // covers, and 760 is the last one of a page 761 pixels wide, so a longer text would be cut off.
  EXPECT_LE(Control<QLabel>(*form, "credit")->geometry().right(), 760);
}

// ---------------------------------------------------------------------------------------------
// Keyboard: tab order, Enter, Escape

struct TabCase {
  const char* name;
  // May be null; the walk then starts from Info, which has the focus after the start. A row that
  // needs another starting point sets the focus here.
  std::function<void(TForm1&)> prepare;
  bool forward;
  // The widgets in the order the focus should reach them, without the starting one. It is a
  // function because the pointers exist only once the window does.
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
  // Presses the key as often as the list is long. Where a list goes on to its starting point, as
  // in most of the rows, this also shows that the chain closes and that no further stop lies
  // between.
  for (std::size_t i = 0; i < expected.size(); ++i) {
    // Shift+Tab arrives from a keyboard as the separate key Backtab with the shift modifier, so
    // both are sent that way.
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
                  // The bars and the record button are missing because they cannot be used in
                  // reference mode. The radio buttons form a single stop, at the checked one.
                  return std::vector<QWidget*>{Control<QPushButton>(f, "data"),
                                               Control<QPushButton>(f, "evaluation"),
                                               Control<QLineEdit>(f, "redshift"),
                                               Control<QRadioButton>(f, "referenceChoice"),
                                               Control<QPushButton>(f, "end"),
                                               Control<QPushButton>(f, "info"),
                                               Control<QPushButton>(f, "data")};
                }},
        TabCase{"ReferenceBackward", nullptr, false,
                [](TForm1& f) {
                  return std::vector<QWidget*>{Control<QPushButton>(f, "end"),
                                               Control<QRadioButton>(f, "referenceChoice"),
                                               Control<QLineEdit>(f, "redshift"),
                                               Control<QPushButton>(f, "evaluation"),
                                               Control<QPushButton>(f, "data"),
                                               Control<QPushButton>(f, "info")};
                }},
        TabCase{
            "SupernovaForward",
            [](TForm1& f) { TabOrderTest::ChooseIt(Control<QRadioButton>(f, "choiceSN2002kd")); },
            true,
            [](TForm1& f) {
              // Choosing a supernova brings in the record button and the three bars. The walk
              // begins at the radio button that was clicked, so it comes last in the list.
              return std::vector<QWidget*>{Control<QPushButton>(f, "record"),
                                           Control<QPushButton>(f, "end"),
                                           Control<QPushButton>(f, "info"),
                                           Control<QPushButton>(f, "data"),
                                           Control<QPushButton>(f, "evaluation"),
                                           Control<QScrollBar>(f, "shiftX"),
                                           Control<QScrollBar>(f, "shiftY"),
                                           Control<QScrollBar>(f, "stretch"),
                                           Control<QLineEdit>(f, "redshift"),
                                           Control<QRadioButton>(f, "choiceSN2002kd")};
            }},
        TabCase{
            "SupernovaBackward",
            [](TForm1& f) { TabOrderTest::ChooseIt(Control<QRadioButton>(f, "choiceSN1997ck")); },
            false,
            [](TForm1& f) {
              // The same stops as in SupernovaForward, in reverse and starting from another radio
              // button.
              return std::vector<QWidget*>{Control<QLineEdit>(f, "redshift"),
                                           Control<QScrollBar>(f, "stretch"),
                                           Control<QScrollBar>(f, "shiftY"),
                                           Control<QScrollBar>(f, "shiftX"),
                                           Control<QPushButton>(f, "evaluation"),
                                           Control<QPushButton>(f, "data"),
                                           Control<QPushButton>(f, "info"),
                                           Control<QPushButton>(f, "end"),
                                           Control<QPushButton>(f, "record"),
                                           Control<QRadioButton>(f, "choiceSN1997ck")};
            }},
        TabCase{"AfterSlidingOffAnUncheckedRadio",
                [](TForm1& f) {
                  // Focus left on an unchecked radio button: Tab still skips the others.
                  Control<QRadioButton>(f, "choiceSN2003eq")->setFocus();
                },
                true,
                [](TForm1& f) {
                  return std::vector<QWidget*>{Control<QPushButton>(f, "end"),
                                               Control<QPushButton>(f, "info"),
                                               Control<QPushButton>(f, "data"),
                                               Control<QPushButton>(f, "evaluation"),
                                               Control<QLineEdit>(f, "redshift"),
                                               Control<QRadioButton>(f, "referenceChoice")};
                }},
        TabCase{"InfoPageOpen", [](TForm1& f) { Control<QPushButton>(f, "info")->click(); }, true,
                [](TForm1& f) {
                  // click() triggers the button without moving the focus, so the walk starts on
                  // Info, where the focus was. The page's own buttons come after the row of page
                  // buttons and before the edit box.
                  return std::vector<QWidget*>{Control<QPushButton>(f, "data"),
                                               Control<QPushButton>(f, "evaluation"),
                                               Control<QPushButton>(f, "infoBack"),
                                               Control<QPushButton>(f, "forTeachers"),
                                               Control(f, "classCode"),
                                               Control<QLineEdit>(f, "redshift"),
                                               Control<QRadioButton>(f, "referenceChoice"),
                                               Control<QPushButton>(f, "end"),
                                               Control<QPushButton>(f, "info")};
                }},
        // "Speichern…" only once something is recorded.
        TabCase{"EvaluationPageWithoutRecords",
                [](TForm1& f) {
                  // click() opens the page but does not move the focus, so the starting point is
                  // set in a separate step. The order matters only in that the focus must be there
                  // before the first Tab.
                  Control<QPushButton>(f, "evaluation")->click();
                  Control<QPushButton>(f, "evaluation")->setFocus();
                },
                true,
                [](TForm1& f) {
                  return std::vector<QWidget*>{Control<QPushButton>(f, "evaluationBack"),
                                               Control<QPushButton>(f, "open"),
                                               Control<QPushButton>(f, "print"),
                                               Control<QLineEdit>(f, "studentName"),
                                               Control<QLineEdit>(f, "redshift"),
                                               Control<QRadioButton>(f, "referenceChoice"),
                                               Control<QPushButton>(f, "end"),
                                               Control<QPushButton>(f, "info"),
                                               Control<QPushButton>(f, "data"),
                                               Control<QPushButton>(f, "evaluation")};
                }},
        TabCase{"EvaluationPageWithARecord",
                [](TForm1& f) {
                  // One record is enough to add the save button and the table to the chain; the
                  // bars and the record button come in with the chosen supernova.
                  TabOrderTest::ChooseIt(Control<QRadioButton>(f, "choiceSN1995K"));
                  Control<QPushButton>(f, "record")->click();
                  Control<QPushButton>(f, "evaluation")->click();
                  Control<QPushButton>(f, "evaluation")->setFocus();
                },
                true,
                [](TForm1& f) {
                  return std::vector<QWidget*>{Control<QPushButton>(f, "evaluationBack"),
                                               Control<QPushButton>(f, "save"),
                                               Control<QPushButton>(f, "open"),
                                               Control<QPushButton>(f, "print"),
                                               Control<QLineEdit>(f, "studentName"),
                                               Control<QTableWidget>(f, "evaluationTable"),
                                               Control<QScrollBar>(f, "shiftX"),
                                               Control<QScrollBar>(f, "shiftY"),
                                               Control<QScrollBar>(f, "stretch"),
                                               Control<QLineEdit>(f, "redshift"),
                                               Control<QRadioButton>(f, "choiceSN1995K"),
                                               Control<QPushButton>(f, "record"),
                                               Control<QPushButton>(f, "end"),
                                               Control<QPushButton>(f, "info"),
                                               Control<QPushButton>(f, "data"),
                                               Control<QPushButton>(f, "evaluation")};
                }},
        TabCase{"EvaluationPageBackward",
                [](TForm1& f) {
                  TabOrderTest::ChooseIt(Control<QRadioButton>(f, "choiceSN1995K"));
                  Control<QPushButton>(f, "record")->click();
                  Control<QPushButton>(f, "evaluation")->click();
                  // Starts on the page's own back button, the first stop of the page, so the first
                  // step backwards must leave the page for the button that opened it.
                  Control<QPushButton>(f, "evaluationBack")->setFocus();
                },
                false,
                [](TForm1& f) {
                  return std::vector<QWidget*>{Control<QPushButton>(f, "evaluation"),
                                               Control<QPushButton>(f, "data"),
                                               Control<QPushButton>(f, "info"),
                                               Control<QPushButton>(f, "end"),
                                               Control<QPushButton>(f, "record"),
                                               Control<QRadioButton>(f, "choiceSN1995K"),
                                               Control<QLineEdit>(f, "redshift"),
                                               Control<QScrollBar>(f, "stretch"),
                                               Control<QScrollBar>(f, "shiftY"),
                                               Control<QScrollBar>(f, "shiftX"),
                                               Control<QTableWidget>(f, "evaluationTable"),
                                               Control<QLineEdit>(f, "studentName"),
                                               Control<QPushButton>(f, "print"),
                                               Control<QPushButton>(f, "open"),
                                               Control<QPushButton>(f, "save"),
                                               Control<QPushButton>(f, "evaluationBack")};
                }}),
    CaseName<TabCase>);

struct EnterCase {
  const char* name;
  std::function<QWidget*(TForm1&)> focus;
  int key;
  Qt::KeyboardModifiers modifiers;
  // Both false means that the key is expected to open nothing, as with Shift, Ctrl or Alt held
  // down.
  bool infoShown, dataShown;
};
void PrintTo(const EnterCase& row, std::ostream* out) {
  *out << row.name;
}

class EnterTest : public WindowTest, public ::testing::WithParamInterface<EnterCase> {};

TEST_P(EnterTest, ClicksTheFocusedButtonOrElseInfo) {
  const EnterCase& c = GetParam();
  // The choice enables the bars, without which the row that puts the focus on the stretch bar
  // could not do so.
  Choose(Control<QRadioButton>(*form, "choiceSN1995K"));
  c.focus(*form)->setFocus();
  const std::int64_t before = Redraws();
  Key(c.key, c.modifiers);
  EXPECT_EQ(Control<QFrame>(*form, "infoPage")->isVisible(), c.infoShown);
  EXPECT_EQ(Control<QFrame>(*form, "dataPage")->isVisible(), c.dataShown);
  // Opening a page must not redraw the plot it covers; the redraw comes with the return.
  EXPECT_EQ(Redraws(), before);
  // Covers the Escape row above all: with no page open the key must not close the window.
  EXPECT_TRUE(form->isVisible());
}

// Like LK_RADIO, but for any control. The return type is written out so that the lambda fits the
// focus field whatever widget the id stands for.
#define LK_FOCUS(id) [](TForm1& f) -> QWidget* { return Control(f, id); }

// The rows show the rule. Plain Enter, from either the main keys or the keypad, clicks the focused
// button; from a control that is no button it goes to the default button, Info. With Shift, Ctrl
// or Alt it does neither.
INSTANTIATE_TEST_SUITE_P(
    Window, EnterTest,
    ::testing::Values(
        EnterCase{"OnInfo", LK_FOCUS("info"), Qt::Key_Return, Qt::NoModifier, true, false},
        EnterCase{"OnDaten", LK_FOCUS("data"), Qt::Key_Return, Qt::NoModifier, false, true},
        EnterCase{"KeypadOnDaten", LK_FOCUS("data"), Qt::Key_Enter, Qt::KeypadModifier, false,
                  true},
        EnterCase{"OnEditBox", LK_FOCUS("redshift"), Qt::Key_Return, Qt::NoModifier, true, false},
        EnterCase{"OnScrollBar", LK_FOCUS("stretch"), Qt::Key_Return, Qt::NoModifier, true, false},
        EnterCase{"KeypadOnRadio", LK_FOCUS("choiceSN1995K"), Qt::Key_Enter, Qt::KeypadModifier,
                  true, false},
        EnterCase{"ShiftOnInfo", LK_FOCUS("info"), Qt::Key_Return, Qt::ShiftModifier, false, false},
        EnterCase{"CtrlOnEditBox", LK_FOCUS("redshift"), Qt::Key_Return, Qt::ControlModifier, false,
                  false},
        EnterCase{"AltOnDaten", LK_FOCUS("data"), Qt::Key_Return, Qt::AltModifier, false, false},
        EnterCase{"EscapeDoesNothing", LK_FOCUS("info"), Qt::Key_Escape, Qt::NoModifier, false,
                  false}),
    CaseName<EnterCase>);

TEST_F(WindowTest, EnterOnZurueckClosesThePage) {
  Click(Control<QPushButton>(*form, "data"));
  // With the focus elsewhere, Enter could reach the default button and open the Info page instead.
  // The last check tells these two outcomes apart.
  Control<QPushButton>(*form, "dataBack")->setFocus();
  Key(Qt::Key_Return);
  EXPECT_FALSE(Control<QFrame>(*form, "dataPage")->isVisible());
  EXPECT_FALSE(Control<QFrame>(*form, "infoPage")->isVisible());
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
    // Sets up something to draw, with the stretch at 1, so that the return costs a redraw and a
    // lost position would be noticed.
    Choose(Control<QRadioButton>(*form, "choiceSN1997ck"));
    RightArrow(Control<QScrollBar>(*form, "stretch"));
  }
  Click(c.dataPage ? Control<QPushButton>(*form, "data") : Control<QPushButton>(*form, "info"));
  // The bar is used only together with a supernova, since in reference mode it is disabled and
  // cannot take the focus. The cast gives both branches of the expression a common pointer type.
  QWidget* focus = c.focusOnBar && c.supernova
                       ? static_cast<QWidget*>(Control<QScrollBar>(*form, "stretch"))
                       : (c.dataPage ? Control<QPushButton>(*form, "dataBack")
                                     : Control<QPushButton>(*form, "infoBack"));
  focus->setFocus();
  const std::int64_t before = Redraws();
  Key(Qt::Key_Escape);
  EXPECT_FALSE(Control<QFrame>(*form, "infoPage")->isVisible());
  EXPECT_FALSE(Control<QFrame>(*form, "dataPage")->isVisible());
  // The same cost as the back button has: one redraw with a supernova, none in reference mode. Esc
  // must also leave the stretch at its value.
  EXPECT_EQ(Redraws(), before + (c.supernova ? 1 : 0));
  EXPECT_EQ(Control<QScrollBar>(*form, "stretch")->value(), c.supernova ? 1 : 0);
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
  // The expected text after 25 steps of the stretch, with the separator of the row's locale.
  const char* zText;
};
void PrintTo(const SeparatorCase& row, std::ostream* out) {
  *out << row.name;
}

class DecimalSeparatorTest : public WindowTest,
                             public ::testing::WithParamInterface<SeparatorCase> {};

TEST_P(DecimalSeparatorTest, ZTextUsesTheRegionalSettings) {
  const SeparatorCase& c = GetParam();
  // Set before either branch, since both the start and the announced change have to find the new
  // default. TearDown restores the old one.
  QLocale::setDefault(QLocale(c.language, c.territory));
  if (c.changedWhileRunning) {
    // Sent directly to the application object, so it has been handled by the time sendEvent
    // returns and no event loop is needed.
    QEvent change(QEvent::LocaleChange);
    QCoreApplication::sendEvent(qApp, &change);
  } else {
    // Starts the window again, now under the new locale.
    Start();
  }
  Choose(Control<QRadioButton>(*form, "choiceSN1995K"));
  // The z shown is the stretch divided by 100, so 25 steps give 0.25, the shortest way here to a
  // text that has both decimals and a separator.
  for (int i = 0; i < 25; ++i) {
    RightArrow(Control<QScrollBar>(*form, "stretch"));
  }
  EXPECT_EQ(Control<QLineEdit>(*form, "redshift")->text(), QString::fromUtf8(c.zText));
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
  Choose(Control<QRadioButton>(*form, "choiceSN1997ck"));
  // A plain pointer for use after the loop has ended. The checks below rely on closing to hide the
  // window without deleting it; form stays its owner.
  TForm1* window = form.get();
  bool questionAsked = false;
  const auto close = GetParam().close;
  // The close is queued and runs once exec() has started. Called directly it would come before the
  // event loop, and there would be nothing for it to end.
  QTimer::singleShot(0, window, [window, close] { close(*window); });
  // A watchdog: a question box or a window that stays open would leave the loop running.
  QTimer watchdog;
  watchdog.setSingleShot(true);
  QObject::connect(&watchdog, &QTimer::timeout, [&questionAsked] {
    // Noted before the loop is ended, to tell a question box from a window that simply stayed
    // open. The exit code 99 makes the status check fail in both cases.
    questionAsked = QApplication::activeModalWidget() != nullptr;
    QCoreApplication::exit(99);
  });
  watchdog.start(10000);
  // Returns 0 when the loop ends the normal way after the window closes, and 99 when the watchdog
  // had to step in after ten seconds.
  const int status = QApplication::exec();
  EXPECT_EQ(status, 0);
  EXPECT_FALSE(questionAsked);
  EXPECT_FALSE(window->isVisible());
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(
    Window, CloseTest,
    ::testing::Values(CloseCase{"ByEnde",
                                [](TForm1& f) {
                                  // Uses QTest directly because WindowTest::Click is protected and
                                  // this lambda stands outside the class.
                                  QTest::mouseClick(Control<QPushButton>(f, "end"), Qt::LeftButton);
                                }},
                      CloseCase{"ByEnterOnEnde",
                                [](TForm1& f) {
                                  Control<QPushButton>(f, "end")->setFocus();
                                  QTest::keyClick(Control<QPushButton>(f, "end"), Qt::Key_Return);
                                }},
                      CloseCase{"ByCloseRequest",
                                [](TForm1& f) {
                                  // What the close box and Alt+F4 deliver to the window.
                                  QCloseEvent request;
                                  // Goes to the native window handle and not to the widget, so the
                                  // request takes the same way through Qt as one from the desktop.
                                  // The handle exists because the window has been shown.
                                  QCoreApplication::sendEvent(f.windowHandle(), &request);
                                }}),
    CaseName<CloseCase>);

// ---------------------------------------------------------------------------------------------
// Errors inside a handler

TEST_F(WindowTest, AnErrorInAHandlerIsShownAndTheProgramGoesOn) {
  // The exception's text must reach the user unchanged in a box titled with the program's name,
  // and must not leave the event handling and end the program.
  const ShownErrorBox box =
      RunHandlerAndReadErrorBox([] { throw std::runtime_error("Testfehler"); });
  EXPECT_EQ(box.title, "Lichtkurven");
  EXPECT_EQ(box.text, "Testfehler");
  // The program goes on: the window is still shown, no box is left open, and it still reacts.
  EXPECT_TRUE(form->isVisible());
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
  // A real action after the error: the first choice must work as in an undisturbed window, with
  // exactly one redraw since the start and a z of 0.
  Choose(Control<QRadioButton>(*form, "choiceSN1995K"));
  EXPECT_EQ(Redraws(), 1);
  EXPECT_EQ(Control<QLineEdit>(*form, "redshift")->text(), "0");
}

// ---------------------------------------------------------------------------------------------
// The red drawing grabbed on the plot: mouse, wheel and fingers

class GrabTest : public WindowTest {
 protected:
  // A point of the plot area in Panel1's coordinates.
  static QPointF PlotPoint(double x, double y) { return {4 + x, 4 + y}; }

  // The moves divide the way evenly and the last one reaches the end point, so the release adds no
  // movement of its own. At least one step is needed, or the pointer would be pressed and released
  // without moving.
  void MouseDrag(QPointF from, QPointF to, int steps) {
    QWidget* plot = Control<QFrame>(*form, "plotArea");
    Send(plot, QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
    for (int i = 1; i <= steps; ++i) {
      Send(plot, QEvent::MouseMove, from + (to - from) * i / steps, Qt::NoButton, Qt::LeftButton);
    }
    Send(plot, QEvent::MouseButtonRelease, to, Qt::LeftButton, Qt::NoButton);
  }
  // The event goes straight to the given widget, whatever lies over it and even for points outside
  // its area. That makes the drag far beyond the plot possible. The last argument lists the
  // buttons held after the event: left at the press and on the moves, none at the release.
  static void Send(QWidget* widget, QEvent::Type type, QPointF at, Qt::MouseButton button,
                   Qt::MouseButtons buttons) {
    QMouseEvent event(type, at, widget->mapToGlobal(at), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
  }
  // Takes the angle in eighths of a degree, as Qt does, so 120 is one notch of an ordinary wheel.
  // Positive values turn it away from the user. The pixel delta is left empty, so only the angle
  // can have an effect.
  void Wheel(int eighths) {
    const QPointF at = PlotPoint(300, 300);
    QWheelEvent event(at, Control<QFrame>(*form, "plotArea")->mapToGlobal(at), QPoint(),
                      QPoint(0, eighths), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(Control<QFrame>(*form, "plotArea"), &event);
  }
  // In the order shiftX, shiftY, stretch, as one value, so a failed comparison shows all three at
  // once.
  std::array<int, 3> Positions() const {
    return {Control<QScrollBar>(*form, "shiftX")->value(),
            Control<QScrollBar>(*form, "shiftY")->value(),
            Control<QScrollBar>(*form, "stretch")->value()};
  }
  // The plot on the screen is the renderer's picture at the bars' positions, and so is the z.
  void ExpectThePlotOfThePositions() {
    // Needs a chosen supernova and no open page, since the whole area is compared with the drawing
    // that RedrawHeadless makes.
    const Bitmap reference = ToBitmap(ReferenceImage());
    FixedPlotHost headless(reference, Control<QScrollBar>(*form, "shiftX")->value(),
                           Control<QScrollBar>(*form, "shiftY")->value(),
                           Control<QScrollBar>(*form, "stretch")->value(),
                           std::string(Form1->Core().State().DecimalSeparator));
    RedrawHeadless(headless);
    EXPECT_EQ(DifferingPixels(PlotAreaOnScreen(), headless.Presented()), 0);
    EXPECT_EQ(Control<QLineEdit>(*form, "redshift")->text().toStdString(), headless.ShownZText());
  }
};

TEST_F(GrabTest, AMouseDragMovesTheDrawingWithThePointer) {
  Choose(Control<QRadioButton>(*form, "choiceSN1997ck"));
  EXPECT_EQ(Control<QFrame>(*form, "plotArea")->cursor().shape(), Qt::OpenHandCursor);
  const std::int64_t before = Redraws();
  MouseDrag(PlotPoint(300, 300), PlotPoint(340, 280), 4);
  // The pointer went 40 to the right and 20 up. shiftX follows directly, 306 + 40 = 346. shiftY
  // grows upwards while screen coordinates grow downwards, so it becomes 372 + 20 = 392.
  EXPECT_EQ(Positions(), (std::array<int, 3>{346, 392, 0}));
  // Both bars change at every move, with one redraw each.
  EXPECT_EQ(Redraws(), before + 4);
  ExpectThePlotOfThePositions();
  // Far beyond the plot the drag goes on, clamped to the ranges.
  MouseDrag(PlotPoint(10, 10), PlotPoint(-2000, 3000), 2);
  // The way is -2010 across and 2990 down, far more than the ranges allow, so shiftX stops at -50
  // and shiftY at 0.
  EXPECT_EQ(Positions(), (std::array<int, 3>{-50, 0, 0}));
  ExpectThePlotOfThePositions();
}

TEST_F(GrabTest, TheWheelOverThePlotStepsTheStretch) {
  Choose(Control<QRadioButton>(*form, "choiceSN1995K"));
  Wheel(120);
  Wheel(120);
  Wheel(-120);
  Wheel(60);
  Wheel(60);
  // Two notches up, one down and two halves up give 1 + 1 - 1 + 1 = 2. The halves must add up to
  // one step: rounding each of them up would lead to 3 and dropping them to 1.
  EXPECT_EQ(Control<QScrollBar>(*form, "stretch")->value(), 2);
  ExpectThePlotOfThePositions();
}

TEST_F(GrabTest, FingersDragAndPinch) {
  Choose(Control<QRadioButton>(*form, "choiceSN2002fw"));
  QPointingDevice* screen = QTest::createTouchDevice();
  QWidget* plot = Control<QFrame>(*form, "plotArea");
  // The touch functions of QTest take whole pixels, so the point is converted after the margin has
  // been added.
  const auto point = [](double x, double y) { return PlotPoint(x, y).toPoint(); };
  // One finger drags.
  QTest::touchEvent(plot, screen).press(0, point(300, 300));
  // A touch sequence is sent when the temporary object ends with the statement. Points chained in
  // one statement therefore arrive together as one event, and separate statements as separate
  // ones.
  QTest::touchEvent(plot, screen).move(0, point(320, 300));
  EXPECT_EQ(Positions(), (std::array<int, 3>{326, 372, 0}));
  // A second finger joins without a jump, then the two close to half their distance.
  QTest::touchEvent(plot, screen).move(0, point(320, 300)).press(1, point(400, 300));
  EXPECT_EQ(Positions(), (std::array<int, 3>{326, 372, 0}));
  QTest::touchEvent(plot, screen).move(0, point(340, 300)).move(1, point(380, 300));
  // The distance between the fingers goes from 80 to 40, so the drawing is compressed by a factor
  // of 2. The factor is z + 1, which gives z = 1 and a bar position of 100.
  EXPECT_EQ(Control<QScrollBar>(*form, "stretch")->value(), 100);
  // The midpoint of the fingers is 360 both before and after, so the pinch moves nothing sideways.
  EXPECT_EQ(Control<QScrollBar>(*form, "shiftX")->value(), 326);
  QTest::touchEvent(plot, screen).release(0, point(340, 300)).release(1, point(380, 300));
  // Both fingers have left, so the core must have ended the grab; otherwise a later pointer
  // movement could still be taken as part of it.
  EXPECT_FALSE(Seam(Form1->Core()).PlotGrabbed());
  ExpectThePlotOfThePositions();
}

TEST_F(GrabTest, InReferenceModeAndUnderAPageThePlotDoesNothing) {
  // The open hand is the sign that the drawing can be grabbed, and in reference mode there is
  // none.
  EXPECT_NE(Control<QFrame>(*form, "plotArea")->cursor().shape(), Qt::OpenHandCursor);
  MouseDrag(PlotPoint(300, 300), PlotPoint(340, 280), 2);
  Wheel(120);
  // Still the start positions. Neither the drag nor the notch of the wheel may reach the disabled
  // bars.
  EXPECT_EQ(Positions(), (std::array<int, 3>{306, 372, 0}));
  EXPECT_EQ(Redraws(), 0);
  Choose(Control<QRadioButton>(*form, "choiceSN1995K"));
  Click(Control<QPushButton>(*form, "info"));
  // Taken after the choice, which has cost one redraw of its own, so that only the drag under the
  // page is measured.
  const std::int64_t before = Redraws();
  // The page covers the plot: what lands there is the page's.
  MouseDrag(PlotPoint(300, 300), PlotPoint(340, 280), 2);
  EXPECT_EQ(Positions(), (std::array<int, 3>{306, 372, 0}));
  EXPECT_EQ(Redraws(), before);
}

}  // namespace
}  // namespace lk
