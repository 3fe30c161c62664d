#include <gtest/gtest.h>

#include <QApplication>
#include <QColor>
#include <QImage>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "model/catalogue.h"
#include "tests/support/control_by_id.h"
#include "tests/support/offscreen_application.h"
#include "tests/support/window_fixture.h"
#include "ui/TForm1.h"

namespace lk {
namespace {

[[maybe_unused]] ::testing::Environment* const environment =
    ::testing::AddGlobalTestEnvironment(new OffscreenApplication("test_window_look"));

// Relative luminance and contrast ratio as WCAG 2 defines them.
double Linear(int channel) {
  const double c = channel / 255.0;
  return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}
double Luminance(QRgb pixel) {
  return 0.2126 * Linear(qRed(pixel)) + 0.7152 * Linear(qGreen(pixel)) +
         0.0722 * Linear(qBlue(pixel));
}
double Contrast(QRgb a, QRgb b) {
  const double la = Luminance(a);
  const double lb = Luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

class LookTest : public WindowFixture {
 protected:
  // What the screen shows of a widget, once it shows what the widget paints now: a part the
  // program fails to repaint stays as it was on the screen, and the wait fails.
  static QImage Shot(QWidget* widget) {
    const QPoint at = widget->mapTo(widget->window(), QPoint(0, 0));
    QImage screen;
    const auto caughtUp = [&] {
      screen = widget->screen()
                   ->grabWindow(widget->window()->winId(), at.x(), at.y(), widget->width(),
                                widget->height())
                   .toImage()
                   .convertToFormat(QImage::Format_RGB32);
      return screen == widget->grab().toImage().convertToFormat(QImage::Format_RGB32);
    };
    EXPECT_TRUE(QTest::qWaitFor(caughtUp, 2000)) << "the screen does not show what it paints";
    return screen;
  }
  static void Choose(QRadioButton* radio) {
    QTest::mouseClick(radio, Qt::LeftButton, {}, QPoint(7, radio->height() / 2));
  }
};

// ---------------------------------------------------------------------------------------------
// The radio buttons' circles

// The circle of a radio button as the style places it, in the button's coordinates.
QRect Indicator(QRadioButton* radio) {
  QStyleOptionButton option;
  option.initFrom(radio);
  return radio->style()->subElementRect(QStyle::SE_RadioButtonIndicator, &option, radio);
}

// The middle of a circle: the 6 x 6 pixels around its centre, where the chosen button's dot lies.
std::vector<QRgb> Middle(QRadioButton* radio) {
  const QImage shot = radio->grab().toImage().convertToFormat(QImage::Format_RGB32);
  const QRect circle = Indicator(radio);
  std::vector<QRgb> pixels;
  for (int y = circle.center().y() - 2; y <= circle.center().y() + 3; ++y) {
    for (int x = circle.center().x() - 2; x <= circle.center().x() + 3; ++x) {
      pixels.push_back(shot.pixel(x, y) | 0xFF000000U);
    }
  }
  return pixels;
}

TEST_F(LookTest, ChosenRadioButtonShowsASolidDotAndTheOthersStayWhite) {
  const QRgb text = QApplication::palette().color(QPalette::WindowText).rgb();
  const QRgb white = qRgb(255, 255, 255);
  ASSERT_EQ(text, qRgb(0, 0, 0));
  const auto count = [](const std::vector<QRgb>& pixels, QRgb colour) {
    return std::count(pixels.begin(), pixels.end(), colour);
  };
  const auto darkest = [](const std::vector<QRgb>& pixels) {
    return *std::min_element(pixels.begin(), pixels.end(),
                             [](QRgb a, QRgb b) { return Luminance(a) < Luminance(b); });
  };

  // At start the reference is chosen; later a supernova, and the reference's circle empties.
  for (int step = 0; step < 2; ++step) {
    QRadioButton* chosen = step == 0 ? Control<QRadioButton>(*form, "referenceChoice")
                                     : Control<QRadioButton>(*form, "choiceSN2003eq");
    if (step == 1) {
      Choose(chosen);
    }
    SCOPED_TRACE(chosen->text().toStdString());
    for (QRadioButton* radio : {Control<QRadioButton>(*form, "referenceChoice"),
                                Control<QRadioButton>(*form, "choiceSN1995K"),
                                Control<QRadioButton>(*form, "choiceSN2002kd"),
                                Control<QRadioButton>(*form, "choiceSN2003eq"),
                                Control<QRadioButton>(*form, "choiceSN1997ck"),
                                Control<QRadioButton>(*form, "choiceSN2002fw")}) {
      const std::vector<QRgb> middle = Middle(radio);
      if (radio == chosen) {
        // A dot of at least 4 x 4 pixels exactly in the text colour, 21 : 1 against the circle.
        EXPECT_GE(count(middle, text), 16) << radio->text().toStdString();
        EXPECT_EQ(middle[2 * 6 + 2], text);
        EXPECT_NEAR(Contrast(middle[2 * 6 + 2], white), 21.0, 0.01);
      } else {
        EXPECT_EQ(count(middle, white), 36)
            << radio->text().toStdString() << ": darkest " << std::hex << darkest(middle);
      }
    }
  }
}

// ---------------------------------------------------------------------------------------------
// The focus mark

struct FocusCase {
  const char* name;
  std::function<void(TForm1&)> prepare;
  // The control, and one on another panel that holds the focus before.
  std::function<QWidget*(TForm1&)> control;
  std::function<QWidget*(TForm1&)> elsewhere;
};
void PrintTo(const FocusCase& row, std::ostream* out) {
  *out << row.name;
}

class FocusMarkTest : public LookTest, public ::testing::WithParamInterface<FocusCase> {
 public:
  static void ChooseIt(QRadioButton* radio) { Choose(radio); }
};

// What focusing a control changed around it on its panel.
struct Change {
  QImage before, after;
  bool At(int x, int y) const { return before.pixel(x, y) != after.pixel(x, y); }
  double ContrastAt(int x, int y) const { return Contrast(before.pixel(x, y), after.pixel(x, y)); }
};

TEST_P(FocusMarkTest, RingAroundTheControlStandsOutThreeToOne) {
  const FocusCase& c = GetParam();
  if (c.prepare) {
    c.prepare(*form);
  }
  QWidget* control = c.control(*form);
  QWidget* panel = control->parentWidget();
  c.elsewhere(*form)->setFocus(Qt::OtherFocusReason);
  ASSERT_NE(QApplication::focusWidget(), control);
  Change change;
  change.before = Shot(panel);
  // Real Tab presses bring the focus to the control.
  for (int i = 0; i < 12 && QApplication::focusWidget() != control; ++i) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  }
  ASSERT_EQ(QApplication::focusWidget(), control);
  change.after = Shot(panel);

  QRect changed;
  for (int y = 0; y < change.before.height(); ++y) {
    for (int x = 0; x < change.before.width(); ++x) {
      if (change.At(x, y)) {
        changed |= QRect(x, y, 1, 1);
      }
    }
  }
  ASSERT_FALSE(changed.isEmpty()) << "focusing it changes no pixel";
  const QRect own = control->geometry();
  // The mark lies in the margin of 4 pixels that the layout leaves round every control.
  EXPECT_TRUE(own.adjusted(-4, -4, 4, 4).contains(changed)) << changed.x() << "," << changed.y();
  if (auto* radio = qobject_cast<QRadioButton*>(control)) {
    // Round the circle and the caption.
    EXPECT_TRUE(changed.contains(Indicator(radio).translated(radio->pos()), true));
    EXPECT_GE(changed.width(), radio->fontMetrics().horizontalAdvance(radio->text()) + 14);
  } else {
    EXPECT_TRUE(changed.contains(own, true));
  }

  // Each side of the ring: from the outer edge inward, at least 2 pixels thick all along its
  // straight part, each pixel 3 : 1 or more against what it covers and against the panel just
  // outside it.
  const QRgb outside = change.before.pixel(changed.left() - 1, changed.center().y());
  int thickness = 99;
  double lowest = 99.0;
  const auto side = [&](QPoint start, QPoint along, QPoint inward, int length) {
    for (int s = 3; s < length - 3; ++s) {
      int run = 0;
      for (QPoint p = start + s * along; change.At(p.x(), p.y()) && run < 6; p += inward) {
        ++run;
        lowest = std::min({lowest, change.ContrastAt(p.x(), p.y()),
                           Contrast(change.after.pixel(p.x(), p.y()), outside)});
      }
      thickness = std::min(thickness, run);
    }
  };
  side(changed.topLeft(), {1, 0}, {0, 1}, changed.width());
  side(changed.bottomLeft(), {1, 0}, {0, -1}, changed.width());
  side(changed.topLeft(), {0, 1}, {1, 0}, changed.height());
  side(changed.topRight(), {0, 1}, {-1, 0}, changed.height());
  EXPECT_GE(thickness, 2);
  EXPECT_GE(lowest, 3.0);
  std::printf("focus mark of %s: %d px thick, contrast at least %.2f : 1\n", c.name, thickness,
              lowest);

  // Within the ring nothing changes: the control looks as it did, except that Tab selects the
  // z box's text.
  const QRect inner = changed.adjusted(thickness, thickness, -thickness, -thickness);
  const QRect selection =
      qobject_cast<QLineEdit*>(control) != nullptr ? own.adjusted(1, 1, -1, -1) : QRect();
  const auto roundedCorner = [&inner](int x, int y) {
    return (x == inner.left() || x == inner.right()) && (y == inner.top() || y == inner.bottom());
  };
  int inside = 0;
  for (int y = inner.top(); y <= inner.bottom(); ++y) {
    for (int x = inner.left(); x <= inner.right(); ++x) {
      inside += change.At(x, y) && !selection.contains(x, y) && !roundedCorner(x, y) ? 1 : 0;
    }
  }
  EXPECT_EQ(inside, 0);

  // The mark goes with the focus and leaves nothing behind.
  c.elsewhere(*form)->setFocus(Qt::OtherFocusReason);
  EXPECT_EQ(Shot(panel), change.before);
}

#define LK_CONTROL(id) [](TForm1& f) -> QWidget* { return Control(f, id); }

void ChooseSupernova(TForm1& f) {
  FocusMarkTest::ChooseIt(Control<QRadioButton>(f, "choiceSN2003eq"));
}

INSTANTIATE_TEST_SUITE_P(
    Window, FocusMarkTest,
    ::testing::Values(
        FocusCase{"shiftX", ChooseSupernova, LK_CONTROL("shiftX"), LK_CONTROL("end")},
        FocusCase{"shiftY", ChooseSupernova, LK_CONTROL("shiftY"), LK_CONTROL("end")},
        FocusCase{"stretch", ChooseSupernova, LK_CONTROL("stretch"), LK_CONTROL("end")},
        FocusCase{"redshift", nullptr, LK_CONTROL("redshift"), LK_CONTROL("data")},
        FocusCase{"ChosenReference", nullptr, LK_CONTROL("referenceChoice"), LK_CONTROL("data")},
        FocusCase{"ChosenSupernova", ChooseSupernova, LK_CONTROL("choiceSN2003eq"),
                  LK_CONTROL("data")},
        FocusCase{"Ende", nullptr, LK_CONTROL("end"), LK_CONTROL("redshift")},
        FocusCase{"Info", nullptr, LK_CONTROL("info"), LK_CONTROL("redshift")},
        FocusCase{"Daten", nullptr, LK_CONTROL("data"), LK_CONTROL("redshift")},
        FocusCase{"InfoZurueck", [](TForm1& f) { Control<QPushButton>(f, "info")->click(); },
                  LK_CONTROL("infoBack"), LK_CONTROL("info")},
        FocusCase{"DataZurueck", [](TForm1& f) { Control<QPushButton>(f, "data")->click(); },
                  LK_CONTROL("dataBack"), LK_CONTROL("data")}),
    [](const ::testing::TestParamInfo<FocusCase>& row) { return std::string(row.param.name); });

TEST_F(LookTest, MarkShowsOnlyWhileTheWindowIsActive) {
  // At start the focus is on "Info", and its mark shows.
  const QRect around = Control<QPushButton>(*form, "info")->geometry().adjusted(-4, -4, 4, 4);
  const QImage active = Shot(Control<QFrame>(*form, "buttonPanel")).copy(around);
  Control<QPushButton>(*form, "data")->setFocus(Qt::OtherFocusReason);
  const QImage unfocused = Shot(Control<QFrame>(*form, "buttonPanel")).copy(around);
  Control<QPushButton>(*form, "info")->setFocus(Qt::OtherFocusReason);
  ASSERT_NE(Shot(Control<QFrame>(*form, "buttonPanel")).copy(around), unfocused);

  // Another window takes the activation: no control of this window has the keyboard.
  QWidget other;
  other.show();
  other.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
  EXPECT_EQ(Shot(Control<QFrame>(*form, "buttonPanel")).copy(around), unfocused);
  form->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
  EXPECT_EQ(Shot(Control<QFrame>(*form, "buttonPanel")).copy(around), active);
}

}  // namespace
}  // namespace lk
