// The shared session of real input (tests/cross_edition/session.txt) played on the window. After
// every step one line of state is written: the positions, the enabled states, the z text, the
// redraws, the page, the choice, the focus and a hash of the plot area's picture. The browser
// tests play the same session on the page and compare their lines with these.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTableWidget>
#include <QTest>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "bench/support/scrollbar_parts.h"
#include "form/form.h"
#include "model/catalogue.h"
#include "tests/support/control_by_id.h"
#include "tests/support/form_core_seam.h"
#include "tests/support/offscreen_application.h"
#include "tests/support/window_fixture.h"
#include "ui/TForm1.h"
#include "ui/controls.h"
#include "ui/window_host.h"

namespace lk {
namespace {

// The variable exists only so that its initializer runs before main and registers the environment;
// GoogleTest takes ownership of it, so nothing here deletes it.
[[maybe_unused]] ::testing::Environment* const environment =
    ::testing::AddGlobalTestEnvironment(new OffscreenApplication("test_cross_edition"));

// FNV-1a over the RGBA bytes of a picture, as the page hashes its canvas.
std::uint32_t PictureHash(const Bitmap& picture) {
  // FNV-1a depends on the order inside add: first the exclusive or with the byte, then the
  // multiplication. The unsigned 32-bit product wraps, which the hash relies on.
  std::uint32_t hash = 2166136261U;
  const auto add = [&hash](std::uint8_t byte) {
    hash ^= byte;
    hash *= 16777619U;
  };
  // Both factors are widened before the multiplication, so the product is not formed in int.
  const std::size_t count =
      static_cast<std::size_t>(picture.Width()) * static_cast<std::size_t>(picture.Height());
  for (std::size_t i = 0; i < count; ++i) {
    const Color c = picture.Pixels()[i];
    add(Red(c));
    add(Green(c));
    add(Blue(c));
    // The fourth byte of each pixel is a constant opaque alpha. Without it the byte sequence would
    // no longer be RGBA and every hash would differ from the page's.
    add(255);
  }
  return hash;
}

// Holds one running window for the whole session. The constructor starts it and looks up the
// controls by the names the session uses, Play turns one line into real input events, and State
// reads the result. Each step builds on the state the earlier ones left, so lines must be played
// in order.
class CrossEditionSession {
 public:
  CrossEditionSession() {
    // German numbers, as the page shows them in a German browser.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    // Comes after the default locale is set, since only QLocale objects made later pick that
    // default up, and before the lookups, which need the form it puts into form_.
    active_ = StartWindow(form_);
    TForm1& f = *form_;
    // The keys serve twice: Play finds the target of a line by them, and FocusName writes them
    // into the state line.
    bars_ = {{"shiftX", Control<QScrollBar>(f, "shiftX")},
             {"shiftY", Control<QScrollBar>(f, "shiftY")},
             {"stretch", Control<QScrollBar>(f, "stretch")}};
    radios_ = {{"choiceSN1995K", Control<QRadioButton>(f, "choiceSN1995K")},
               {"choiceSN1997ck", Control<QRadioButton>(f, "choiceSN1997ck")},
               {"referenceChoice", Control<QRadioButton>(f, "referenceChoice")},
               {"choiceSN2002fw", Control<QRadioButton>(f, "choiceSN2002fw")},
               {"choiceSN2002kd", Control<QRadioButton>(f, "choiceSN2002kd")},
               {"choiceSN2003eq", Control<QRadioButton>(f, "choiceSN2003eq")}};
    buttons_ = {{"data", Control<QPushButton>(f, "data")},
                {"end", Control<QPushButton>(f, "end")},
                {"infoBack", Control<QPushButton>(f, "infoBack")},
                {"dataBack", Control<QPushButton>(f, "dataBack")},
                {"info", Control<QPushButton>(f, "info")},
                {"record", Control<QPushButton>(f, "record")},
                {"evaluation", Control<QPushButton>(f, "evaluation")},
                {"evaluationBack", Control<QPushButton>(f, "evaluationBack")},
                {"save", Control<QPushButton>(f, "save")},
                {"open", Control<QPushButton>(f, "open")},
                {"print", Control<QPushButton>(f, "print")}};
  }

  bool Active() const { return active_; }

  // Plays one step; an empty result, or what was wrong with the step.
  std::string Play(const std::string& line) {
    // Up to four words separated by blanks; missing ones stay empty. What a word means depends on
    // the action: the plot actions and the pinch have no named target, so their numbers begin at
    // the second word. A number that is needed must be there, because std::stoi throws on an empty
    // word.
    std::istringstream in(line);
    std::string action;
    std::string target;
    std::string argument;
    std::string modifier;
    in >> action >> target >> argument >> modifier;
    // The name is looked up with count before operator[], which would otherwise insert a null
    // pointer for an unknown name. Such a line falls through to the "cannot play" answer.
    if (action == "choose" && radios_.count(target) != 0) {
      QRadioButton* radio = radios_[target];
      // A radio button reacts only to clicks on its indicator and text. A point near the left edge
      // hits the indicator however wide the widget is; the centre could lie beyond the text.
      QTest::mouseClick(radio, Qt::LeftButton, {}, QPoint(7, radio->height() / 2));
    } else if ((action == "arrow" || action == "trough") && bars_.count(target) != 0) {
      const bool right = argument == "right";
      const QStyle::SubControl part =
          action == "arrow" ? (right ? QStyle::SC_ScrollBarAddLine : QStyle::SC_ScrollBarSubLine)
                            : (right ? QStyle::SC_ScrollBarAddPage : QStyle::SC_ScrollBarSubPage);
      QScrollBar* bar = bars_[target];
      QTest::mouseClick(bar, Qt::LeftButton, {}, ScrollBarPart(bar, part).center());
    } else if (action == "drag" && bars_.count(target) != 0) {
      QScrollBar* bar = bars_[target];
      const QPoint from = ScrollBarPart(bar, QStyle::SC_ScrollBarSlider).center();
      const int dx = std::stoi(argument);
      QTest::mousePress(bar, Qt::LeftButton, {}, from);
      // In steps of at most 10 pixels, as a hand moves.
      const int steps = std::max(1, std::abs(dx) / 10);
      for (int i = 1; i <= steps; ++i) {
        // A move names no button of its own but must report the left one as held, or the scroll
        // bar would not take it as dragging. Each position is computed from the start, not from
        // the previous step, so rounding does not add up: 30 gives moves to 10, 20 and 30.
        QMouseEvent move(QEvent::MouseMove, QPointF(from + QPoint(dx * i / steps, 0)),
                         bar->mapToGlobal(QPointF(from + QPoint(dx * i / steps, 0))), Qt::NoButton,
                         Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(bar, &move);
      }
      QTest::mouseRelease(bar, Qt::LeftButton, {}, from + QPoint(dx, 0));
    } else if ((action == "wheel" || action == "hwheel") && bars_.count(target) != 0) {
      QScrollBar* bar = bars_[target];
      const Qt::KeyboardModifiers held = modifier == "Ctrl"    ? Qt::ControlModifier
                                         : modifier == "Shift" ? Qt::ShiftModifier
                                                               : Qt::NoModifier;
      Wheel(bar, QPointF(bar->rect().center()), std::stoi(argument), action == "hwheel", held);
    } else if (action == "plotwheel" || action == "plothwheel") {
      // Points on plotArea are 4 more than the plot pixel in both directions, so 304 is plot pixel
      // 300. The pinch below uses the same offset.
      Wheel(Control<QFrame>(*form_, "plotArea"), QPointF(304, 304), std::stoi(target),
            action == "plothwheel");
    } else if (action == "plotdrag") {
      // From the plot pixel (300, 300), in steps of at most 10 pixels.
      QWidget* plot = Control<QFrame>(*form_, "plotArea");
      const QPointF from(304, 304);
      const QPointF by(std::stoi(target), std::stoi(argument));
      // The longer axis sets the number of steps, and both axes share it. For (30, -10) that is 3
      // steps, to (10, -3), (20, -6) and (30, -10): trunc cuts toward zero, as the integer
      // division in the scroll bar's drag does.
      const int steps =
          std::max(1, static_cast<int>(std::max(std::abs(by.x()), std::abs(by.y())) / 10));
      Mouse(plot, QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
      for (int i = 1; i <= steps; ++i) {
        const QPointF at =
            from + QPointF(std::trunc(by.x() * i / steps), std::trunc(by.y() * i / steps));
        Mouse(plot, QEvent::MouseMove, at, Qt::NoButton, Qt::LeftButton);
      }
      Mouse(plot, QEvent::MouseButtonRelease, from + by, Qt::LeftButton, Qt::NoButton);
    } else if (action == "pinch") {
      // Fingers on the plot pixels (250, 300) and (350, 300); the second moves DX sideways in
      // steps of at most 10 pixels and is lifted, then the first.
      static QPointingDevice* const screen = QTest::createTouchDevice();
      QWidget* plot = Control<QFrame>(*form_, "plotArea");
      const QPoint first(254, 304);
      const QPoint second(354, 304);
      const int dx = std::stoi(target);
      // Each statement sends one touch event, when its temporary sequence is destroyed at the
      // semicolon. A finger that is down but does not move is listed as stationary, so that every
      // event describes both fingers.
      QTest::touchEvent(plot, screen).press(0, first);
      QTest::touchEvent(plot, screen).stationary(0).press(1, second);
      const int steps = std::max(1, std::abs(dx) / 10);
      QPoint at = second;
      for (int i = 1; i <= steps; ++i) {
        at = second + QPoint(dx * i / steps, 0);
        QTest::touchEvent(plot, screen).stationary(0).move(1, at);
      }
      QTest::touchEvent(plot, screen).stationary(0).release(1, at);
      QTest::touchEvent(plot, screen).release(0, first);
    } else if (action == "key") {
      // Modifiers held before the key: Shift+, Ctrl+ and Alt+, in any number.
      Qt::KeyboardModifiers held;
      for (const auto& [prefix, flag] : {std::pair{std::string("Shift+"), Qt::ShiftModifier},
                                         std::pair{std::string("Ctrl+"), Qt::ControlModifier},
                                         std::pair{std::string("Alt+"), Qt::AltModifier}}) {
        // Prefixes are cut out wherever they stand, so their order in the line does not matter:
        // "Ctrl+Shift+Right" loses "Shift+", then "Ctrl+", and leaves "Right" with both flags set.
        for (std::size_t at = target.find(prefix); at != std::string::npos;
             at = target.find(prefix)) {
          held |= flag;
          target.erase(at, prefix.size());
        }
      }
      const std::map<std::string, std::pair<Qt::Key, Qt::KeyboardModifiers>> keys{
          {"Right", {Qt::Key_Right, {}}},   {"Left", {Qt::Key_Left, {}}},
          {"Up", {Qt::Key_Up, {}}},         {"Down", {Qt::Key_Down, {}}},
          {"PageUp", {Qt::Key_PageUp, {}}}, {"PageDown", {Qt::Key_PageDown, {}}},
          {"Home", {Qt::Key_Home, {}}},     {"End", {Qt::Key_End, {}}},
          {"Tab", {Qt::Key_Tab, {}}},       {"Backtab", {Qt::Key_Tab, Qt::ShiftModifier}},
          {"Enter", {Qt::Key_Return, {}}},  {"Escape", {Qt::Key_Escape, {}}}};
      const auto key = keys.find(target);
      QWidget* focus = QApplication::focusWidget();
      // Keys go to the widget that has the focus, not to one named in the line, so an earlier step
      // must have put the focus in place.
      if (key == keys.end() || focus == nullptr) {
        return "no such key, or no focus";
      }
      QTest::keyClick(focus, key->second.first, key->second.second | held);
    } else if (action == "click" && buttons_.count(target) != 0) {
      QTest::mouseClick(buttons_[target], Qt::LeftButton);
    } else {
      // Reached by an unknown action and also by a known one whose target is not in its map.
      return "cannot play: " + line;
    }
    // Delivers what the input left in the event queue, such as repaints, before State reads the
    // picture.
    QCoreApplication::processEvents();
    return {};
  }

  // Wheel notches (away from the user positive; sideways: to the left positive) over a point of
  // a widget, with modifiers held.
  static void Wheel(QWidget* widget, QPointF at, int notches, bool sideways = false,
                    Qt::KeyboardModifiers held = Qt::NoModifier) {
    // Qt counts wheel angles in eighths of a degree, 120 to a usual notch, so -2 notches become
    // -240 on the chosen axis.
    const QPoint delta = sideways ? QPoint(120 * notches, 0) : QPoint(0, 120 * notches);
    QWheelEvent event(at, widget->mapToGlobal(at), QPoint(), delta, Qt::NoButton, held,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(widget, &event);
  }
  // The first button is the one that caused the event, the second the set held after it. A press
  // therefore gives left for both, a move none and left, a release left and none.
  static void Mouse(QWidget* widget, QEvent::Type type, QPointF at, Qt::MouseButton button,
                    Qt::MouseButtons buttons) {
    QMouseEvent event(type, at, widget->mapToGlobal(at), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
  }

  // The state after a step, as one line.
  std::string State() const {
    // Positions and the redraw count come from the core, the rest mostly from the widgets, so a
    // line also shows whether the two agree. The hash stands last because std::hex stays in force
    // on the stream and would change any number after it. Until the plot has presented a picture,
    // the core's reference picture is hashed.
    const FormCore& core = form_->Core();
    std::ostringstream out;
    out << "positions " << core.State().Position(ScrollBarId::X) << ","
        << core.State().Position(ScrollBarId::Y) << ","
        << core.State().Position(ScrollBarId::Stretch) << " enabled "
        << (Control<QScrollBar>(*form_, "shiftX")->isEnabled() ? 1 : 0)
        << (Control<QScrollBar>(*form_, "shiftY")->isEnabled() ? 1 : 0)
        << (Control<QScrollBar>(*form_, "stretch")->isEnabled() ? 1 : 0) << " z '"
        << Control<QLineEdit>(*form_, "redshift")->text().toStdString() << "' redraws "
        << Seam(core).RedrawCount() << " page "
        << (Control<QFrame>(*form_, "infoPage")->isVisible()         ? "info"
            : Control<QFrame>(*form_, "dataPage")->isVisible()       ? "data"
            : Control<QFrame>(*form_, "evaluationPage")->isVisible() ? "evaluation"
                                                                     : "none")
        << " choice " << ChosenName() << " focus " << FocusName() << " records "
        << Control<QTableWidget>(*form_, "evaluationTable")->rowCount() << " status '"
        << Control<QLabel>(*form_, "recordStatus")->text().toStdString() << "' plot " << std::hex
        << PictureHash(Control<PaintBox>(*form_, "plot")->Presented() != nullptr
                           ? *Control<PaintBox>(*form_, "plot")->Presented()
                           : Seam(core).ReferencePicture());
    return out.str();
  }

 private:
  std::string ChosenName() const {
    for (const auto& [name, radio] : radios_) {
      if (radio->isChecked()) {
        return name;
      }
    }
    return "none";
  }
  // With the focus on a control outside the three maps and the z field, or on nothing, the answer
  // is "other".
  std::string FocusName() const {
    const QWidget* focus = QApplication::focusWidget();
    for (const auto& [name, bar] : bars_) {
      if (bar == focus) {
        return name;
      }
    }
    for (const auto& [name, radio] : radios_) {
      if (radio == focus) {
        return name;
      }
    }
    for (const auto& [name, button] : buttons_) {
      if (button == focus) {
        return name;
      }
    }
    return focus == Control<QLineEdit>(*form_, "redshift") ? "redshift" : "other";
  }

  // Owns the window. The maps below hold plain pointers to its controls and are valid only as long
  // as it lives.
  std::unique_ptr<TForm1> form_;
  bool active_ = false;
  std::map<std::string, QScrollBar*> bars_;
  std::map<std::string, QRadioButton*> radios_;
  std::map<std::string, QPushButton*> buttons_;
};

TEST(CrossEdition, TheWindowPlaysTheSharedSession) {
  std::ifstream script(LK_CROSS_SESSION);
  ASSERT_TRUE(script) << LK_CROSS_SESSION;
  CrossEditionSession session;
  ASSERT_TRUE(session.Active());
  std::vector<std::string> lines{"start " + session.State()};
  std::string line;
  while (std::getline(script, line)) {
    // Skipped lines leave no entry, so the indices into lines count played steps only; entry 0 is
    // the state before the first.
    if (line.empty() || line[0] == '#') {
      continue;
    }
    const std::string failure = session.Play(line);
    // A step that cannot be played ends the test here, before the log is written.
    ASSERT_TRUE(failure.empty()) << failure;
    lines.push_back(line + " -> " + session.State());
  }
  // The keys of a focused bar from the same table in both editions: from 1, Right, Right, Up, Up
  // and Page Up give 6.
  ASSERT_GT(lines.size(), 11U);
  // Entry 10 is the state after the tenth played step. The decimal comma comes from the German
  // locale set in the constructor.
  EXPECT_NE(lines[10].find("z '0,06'"), std::string::npos) << lines[10];

  std::ofstream log(LK_CROSS_LOG);
  for (const std::string& entry : lines) {
    log << entry << "\n";
  }
  ASSERT_TRUE(log.good());
}

}  // namespace
}  // namespace lk
