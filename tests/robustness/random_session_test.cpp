// Random sessions through the real window: thousands of user actions drawn from a seeded
// generator (radio buttons by mouse and keyboard, arrows, trough, range ends and thumb drags of
// the three scroll bars, the page buttons, "Übernehmen", Enter, Tab, the dialogs of the info page
// answered, closing with the question for unsaved records answered, and starting again). The test
// keeps its own account of what every action must do and, after each one, compares the window with
// it: the mode, the scroll positions, the number of redraws, the z box, the pages, the focus, and
// the pixels on the screen against a picture composed afresh from the same entry and positions, or
// for the evaluation page the diagram of the recorded estimates. The file and print dialogs answer
// "cancel".
//
// A failure prints the seed; LICHTKURVEN_SEED=<seed> replays exactly that session.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDialog>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTimer>
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <map>
#include <memory>
#include <random>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "assets/pictures.h"
#include "form/lab.h"
#include "form/lab_diagram.h"
#include "form/lab_texts.h"
#include "model/catalogue.h"
#include "plot/geometry.h"
#include "plot/redraw.h"
#include "tests/robustness/window_driver.h"
#include "tests/support/control_by_id.h"
#include "tests/support/form_core_seam.h"
#include "tests/support/offscreen_application.h"
#include "tests/support/window_fixture.h"
#include "ui/TForm1.h"
#include "ui/controls.h"
#include "ui/lab_dialogs.h"
#include "ui/window_host.h"

namespace lk::robustness {
namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr int ActionsPerSession = 500;  // the sanitizer makes every action several times slower
#else
constexpr int ActionsPerSession = 2000;
#endif
constexpr std::uint32_t DefaultSeeds[] = {20261215U, 4711U};

[[maybe_unused]] ::testing::Environment* const environment =
    ::testing::AddGlobalTestEnvironment(new OffscreenApplication("test_random_session"));

// A host over the window's inputs, for composing a picture outside the window.
class FixedHost final : public PlotHost {
 public:
  FixedHost(std::int32_t x, std::int32_t y, std::int32_t s, const Bitmap& reference)
      : x_(x), y_(y), s_(s), reference_(reference) {}
  std::int32_t XScrollPosition() const override { return x_; }
  std::int32_t YScrollPosition() const override { return y_; }
  std::int32_t StretchPosition() const override { return s_; }
  std::string_view DecimalSeparator() const override { return ","; }
  const Bitmap& ReferencePicture() const override { return reference_; }
  void ShowZText(const std::string& /*text*/) override {}
  void Present(const Bitmap& picture) override { presented = picture; }

  Bitmap presented;

 private:
  std::int32_t x_, y_, s_;
  const Bitmap& reference_;
};

// The plot of an entry at the given positions as a freshly started program draws it: a plot of
// its own, with a new BackBuffer and a new canvas, apart from the window under test.
Bitmap FreshPlot(const SupernovaRecord& entry, std::int32_t x, std::int32_t y, std::int32_t s,
                 const Bitmap& reference) {
  PlotState plot;
  CreateBackBuffer(plot, PlotWidth, PlotHeight);
  SelectSupernova(plot, entry);
  FixedHost host(x, y, s, reference);
  RedrawPlot(plot, host);
  return host.presented;
}

// The part of a picture that its control shows: the top left corner, at most the control's size.
Bitmap Cut(const Bitmap& picture, const QWidget* control) {
  Bitmap cut(std::min(control->width(), picture.Width()),
             std::min(control->height(), picture.Height()));
  for (std::int32_t y = 0; y < cut.Height(); ++y) {
    std::memcpy(cut.Pixels() + static_cast<std::ptrdiff_t>(y) * cut.Width(),
                picture.Pixels() + static_cast<std::ptrdiff_t>(y) * picture.Width(),
                sizeof(Color) * static_cast<std::size_t>(cut.Width()));
  }
  return cut;
}

enum class Page { None, Info, Data, Evaluation };

// What the window must be like, kept by the test alone.
struct Expected {
  QRadioButton* Radio = nullptr;
  const SupernovaRecord* Selected = nullptr;
  int X = 306, Y = 372, S = 0;
  Page Shown = Page::None;
  std::int64_t Redraws = 0;
  bool Closed = false;
  // The button whose dialog must have opened ("Für Lehrkräfte…", "Klassencode…"), if any.
  QPushButton* Dialog = nullptr;
  // The recorded stretch of each supernova by catalogue index, and whether it is unsaved.
  std::map<std::int32_t, int> Records;
  bool Unsaved = false;
};

class Session {
 public:
  explicit Session(std::uint32_t seed)
      : seed_(seed),
        random_(seed),
        answers_(seed ^ 0x9E3779B9U),
        reference_(ToBitmap(ReferenceImage())),
        infoPage_(ToBitmap(InfoImage())),
        dataPage_(ToBitmap(DataImage())) {}

  // Runs the session; returns an empty string or what went wrong, with the recent actions.
  std::string Run(int actions) {
    // No dialog waits for a user: every file and print dialog is cancelled.
    Dialogs().SavePath = [](QWidget*, const QString&, const QString&) { return QString(); };
    Dialogs().OpenPaths = [](QWidget*, const QString&) { return QStringList(); };
    Dialogs().SetUpPrinter = [](QWidget*, QPrinter&) { return false; };
    if (std::string failure = Start(); !failure.empty()) {
      return Report(0, failure);
    }
    for (int i = 1; i <= actions; ++i) {
      const std::string failure = OneAction();
      if (!failure.empty()) {
        return Report(i, failure);
      }
    }
    form_.reset();
    return {};
  }

 private:
  // ------------------------------------------------------------------------------------------
  // The program's start, as a new process: a new window, whose plot has no choice, an empty
  // curve state and a new BackBuffer.

  std::string Start() {
    const bool active = StartWindow(form_);
    driver_ = std::make_unique<WindowDriver>(*form_);
    if (!active) {
      return "the window did not become active";
    }
    QCoreApplication::processEvents();
    expected_ = Expected{};
    expected_.Radio = Control<QRadioButton>(*form_, "referenceChoice");
    redrawnSinceStart_ = false;
    if (QApplication::focusWidget() != Control<QPushButton>(*form_, "info")) {
      return "after start the focus is not on Info";
    }
    return Verify();
  }

  // ------------------------------------------------------------------------------------------
  // Choosing and performing one action.

  int Draw(int below) { return std::uniform_int_distribution<int>(0, below - 1)(random_); }
  template <typename T>
  T Pick(const std::vector<T>& from) {
    return from[static_cast<std::size_t>(Draw(static_cast<int>(from.size())))];
  }

  std::vector<QRadioButton*> Radios() const {
    return {Control<QRadioButton>(*form_, "choiceSN1995K"),
            Control<QRadioButton>(*form_, "choiceSN1997ck"),
            Control<QRadioButton>(*form_, "referenceChoice"),
            Control<QRadioButton>(*form_, "choiceSN2002fw"),
            Control<QRadioButton>(*form_, "choiceSN2002kd"),
            Control<QRadioButton>(*form_, "choiceSN2003eq")};
  }
  std::vector<QScrollBar*> Bars() const {
    return {Control<QScrollBar>(*form_, "shiftX"), Control<QScrollBar>(*form_, "shiftY"),
            Control<QScrollBar>(*form_, "stretch")};
  }

  std::string OneAction() {
    const int roll = Draw(1000);
    std::string failure;
    if (expected_.Shown != Page::None && roll < 120) {
      failure = Back();
    } else if (roll < 220) {
      failure = ChooseByMouse(Pick(Radios()));
    } else if (roll < 340) {
      failure = Arrow(Pick(Bars()), Draw(2) == 0);
    } else if (roll < 420) {
      failure = Trough(Pick(Bars()), Draw(2) == 0);
    } else if (roll < 480) {
      failure = RangeEnd(Pick(Bars()), Draw(2) == 0);
    } else if (roll < 540) {
      failure = Drag(Pick(Bars()));
    } else if (roll < 570) {
      failure = ContextMenu(Pick(Bars()), Draw(8));
    } else if (roll < 740) {
      failure = KeyOnFocus(Pick<Qt::Key>({Qt::Key_Left, Qt::Key_Right, Qt::Key_Up, Qt::Key_Down,
                                          Qt::Key_PageUp, Qt::Key_PageDown, Qt::Key_Home,
                                          Qt::Key_End, Qt::Key_Space, Qt::Key_Escape}),
                           Qt::NoModifier);
    } else if (roll < 800) {
      failure = KeyOnFocus(Draw(2) == 0 ? Qt::Key_Return : Qt::Key_Enter,
                           Draw(8) == 0 ? Qt::ShiftModifier : Qt::NoModifier);
    } else if (roll < 900) {
      failure = KeyOnFocus(Qt::Key_Tab, Draw(3) == 0 ? Qt::ShiftModifier : Qt::NoModifier);
    } else if (roll < 945) {
      failure = ClickButton(Control<QPushButton>(*form_, "info"), "Info");
    } else if (roll < 975) {
      failure = ClickButton(Control<QPushButton>(*form_, "data"), "Daten");
    } else if (roll < 985) {
      failure = ClickButton(Control<QPushButton>(*form_, "record"), "Übernehmen");
    } else if (roll < 995) {
      failure = ClickButton(Control<QPushButton>(*form_, "evaluation"), "Auswertung");
    } else if (roll < 997) {
      failure = Arrow(Pick(Bars()), Draw(2) == 0);
    } else {
      failure = ClickButton(Control<QPushButton>(*form_, "end"), "Ende");
    }
    return failure;
  }

  void Log(const std::string& action) {
    log_.push_back(action);
    if (log_.size() > 25) {
      log_.pop_front();
    }
  }

  static std::string Name(const QObject* control) {
    return control->objectName().isEmpty() ? std::string(control->metaObject()->className())
                                           : control->objectName().toStdString();
  }
  std::string BarName(const QScrollBar* bar) const {
    return bar == Control<QScrollBar>(*form_, "shiftX")   ? "shiftX"
           : bar == Control<QScrollBar>(*form_, "shiftY") ? "shiftY"
                                                          : "stretch";
  }
  std::string ControlName(const QWidget* widget) const {
    if (widget == nullptr) {
      return "nothing";
    }
    if (widget == Control<QLineEdit>(*form_, "studentName")) {
      return "studentName";
    }
    if (const auto* bar = qobject_cast<const QScrollBar*>(widget)) {
      return BarName(bar);
    }
    if (const auto* button = qobject_cast<const QAbstractButton*>(widget)) {
      return button->text().toStdString();
    }
    return Name(widget);
  }

  // ------------------------------------------------------------------------------------------
  // The actions. Each performs what the user does and states what must follow.

  std::string ChooseByMouse(QRadioButton* radio) {
    Log("click on " + ControlName(radio));
    driver_->Click(radio, QPoint(7, radio->height() / 2));
    ExpectChoice(radio);
    return Settle();
  }

  std::string Arrow(QScrollBar* bar, bool right) {
    Log(std::string(right ? "right" : "left") + " arrow of " + BarName(bar));
    const QRect arrow =
        WindowDriver::Part(bar, right ? QStyle::SC_ScrollBarAddLine : QStyle::SC_ScrollBarSubLine);
    driver_->Click(bar, arrow.center());
    ExpectStep(bar, right ? 1 : -1);
    return Settle();
  }

  std::string Trough(QScrollBar* bar, bool right) {
    const QRect trough =
        WindowDriver::Part(bar, right ? QStyle::SC_ScrollBarAddPage : QStyle::SC_ScrollBarSubPage);
    if (trough.width() < 1) {
      // The thumb stands at this end: there is no trough to click on this side.
      return Arrow(bar, right);
    }
    Log(std::string(right ? "right" : "left") + " trough of " + BarName(bar));
    driver_->Click(bar, trough.center());
    ExpectStep(bar, right ? 1 : -1);
    return Settle();
  }

  // Clicks the thumb (which gives an enabled bar the focus and moves nothing), then presses Home
  // or End; on a disabled bar the key goes to whatever has the focus.
  std::string RangeEnd(QScrollBar* bar, bool end) {
    Log("click on the thumb of " + BarName(bar));
    driver_->Click(bar, WindowDriver::Part(bar, QStyle::SC_ScrollBarSlider).center());
    if (std::string failure = Settle(); !failure.empty()) {
      return failure;
    }
    if (bar->isEnabled() && QApplication::focusWidget() != bar) {
      return "a click on the thumb of " + BarName(bar) + " left the focus on " +
             ControlName(QApplication::focusWidget());
    }
    return KeyOnFocus(end ? Qt::Key_End : Qt::Key_Home, Qt::NoModifier);
  }

  // Presses the thumb, drags it some way in one direction in a few moves, and releases it.
  std::string Drag(QScrollBar* bar) {
    const int direction = Draw(2) == 0 ? 1 : -1;
    const int distance = 1 + Draw(120);
    const int moves = 1 + Draw(8);
    Log("drag of " + BarName(bar) + " by " + std::to_string(direction * distance) + " px in " +
        std::to_string(moves) + " moves");
    std::vector<int> tracked;
    const QMetaObject::Connection watch = QObject::connect(
        bar, &QScrollBar::valueChanged, bar, [&tracked](int value) { tracked.push_back(value); });
    const int before = bar->value();
    driver_->PressThumb(bar);
    for (int m = 1; m <= moves; ++m) {
      driver_->MoveThumb(direction * distance * m / moves, Draw(5) - 2);
    }
    const std::size_t beforeRelease = tracked.size();
    driver_->ReleaseThumb(direction * distance);
    QObject::disconnect(watch);

    if (tracked.size() != beforeRelease) {
      return "the release of the thumb changed the position again";
    }
    if (!bar->isEnabled()) {
      return tracked.empty() ? Settle() : "a disabled bar followed a drag";
    }
    // The thumb follows the pointer in its direction. Near the grip Qt's rounding between pixels
    // and positions may shift the position by one either way, even before the pointer has moved.
    int previous = before;
    for (int value : tracked) {
      if ((value - previous) * direction <= 0 && std::abs(value - before) > 1) {
        return "the drag went against its direction: " + std::to_string(previous) + " then " +
               std::to_string(value);
      }
      previous = value;
    }
    // Every tracked position is a position change, so a redraw.
    Position(bar) = bar->value();
    expected_.Redraws += static_cast<std::int64_t>(tracked.size());
    return Settle();
  }

  // A right click on a scroll bar opens its menu; the entry `choice` is clicked (7 and beyond:
  // the menu is closed with Escape). The entries, in order: scroll here, the two range ends, a
  // page either way, a step either way.
  std::string ContextMenu(QScrollBar* bar, int choice) {
    const int x = Draw(bar->width());
    Log("menu of " + BarName(bar) + " at x " + std::to_string(x) + ", entry " +
        std::to_string(choice));
    int changes = 0;
    const QMetaObject::Connection watch =
        QObject::connect(bar, &QScrollBar::valueChanged, bar, [&changes] { ++changes; });
    bool opened = false;
    QTimer::singleShot(0, bar, [choice, &opened] {
      auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
      if (menu == nullptr) {
        return;
      }
      opened = true;
      QList<QAction*> entries;
      for (QAction* action : menu->actions()) {
        if (!action->isSeparator()) {
          entries.append(action);
        }
      }
      if (choice < entries.size()) {
        QTest::mouseClick(menu, Qt::LeftButton, Qt::NoModifier,
                          menu->actionGeometry(entries[choice]).center());
      }
      if (menu->isVisible()) {
        QTest::keyClick(menu, Qt::Key_Escape);
      }
    });
    const int before = bar->value();
    driver_->Click(bar, QPoint(x, bar->height() / 2), Qt::RightButton);
    QCoreApplication::processEvents();
    QObject::disconnect(watch);
    if (QApplication::activePopupWidget() != nullptr) {
      return "the menu of " + BarName(bar) + " stayed open";
    }
    // The offscreen platform leaves no window active once a popup has closed; a desktop gives
    // the activation back to the window, and so does this.
    if (!form_->isActiveWindow()) {
      form_->activateWindow();
      if (!QTest::qWaitForWindowActive(form_.get())) {
        return "the window did not become active again after the menu";
      }
    }
    if (!bar->isEnabled()) {
      return opened || changes != 0 ? "a disabled bar opened its menu" : Settle();
    }
    if (!opened) {
      return "no menu opened on " + BarName(bar);
    }
    const int step[] = {0, 0, 0, -1, 1, -1, 1};
    if (choice == 0) {
      // The position under the pointer: any position of the range.
      Position(bar) = bar->value();
      expected_.Redraws += bar->value() != before ? 1 : 0;
    } else if (choice == 1) {
      ExpectStep(bar, bar->minimum() - before);
    } else if (choice == 2) {
      ExpectStep(bar, bar->maximum() - before);
    } else if (choice < 7) {
      ExpectStep(bar, step[choice]);
    }
    if (changes != (bar->value() != before ? 1 : 0)) {
      return "the menu changed the position of " + BarName(bar) + " " + std::to_string(changes) +
             " times";
    }
    return Settle();
  }

  std::string ClickButton(QPushButton* button, const char* caption) {
    Log(std::string("click on \"") + caption + "\"");
    const bool clickable = Clickable(button);
    driver_->Click(button);
    if (clickable) {
      ExpectButton(button);
    }
    return Settle();
  }

  std::string Back() {
    QPushButton* back = expected_.Shown == Page::Info ? Control<QPushButton>(*form_, "infoBack")
                        : expected_.Shown == Page::Data
                            ? Control<QPushButton>(*form_, "dataBack")
                            : Control<QPushButton>(*form_, "evaluationBack");
    return ClickButton(back, back == Control<QPushButton>(*form_, "infoBack") ? "zurück (Info)"
                             : back == Control<QPushButton>(*form_, "dataBack")
                                 ? "zurück (Daten)"
                                 : "zurück (Auswertung)");
  }

  // A key on whatever has the focus.
  std::string KeyOnFocus(Qt::Key key, Qt::KeyboardModifiers modifiers) {
    QWidget* focus = QApplication::focusWidget();
    auto* focusedButton = qobject_cast<QPushButton*>(focus);
    QPushButton* const enterButton =
        focusedButton != nullptr ? focusedButton : Control<QPushButton>(*form_, "info");
    const bool enterClicks = Clickable(enterButton);
    const bool focusClickable = focusedButton != nullptr && Clickable(focusedButton);
    Log(std::string(modifiers == Qt::ShiftModifier ? "Shift+" : "") +
        QKeySequence(key).toString().toStdString() + " on " + ControlName(focus));
    driver_->Key(key, modifiers);

    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
      // Enter in the student's name ends nothing and clicks no button.
      if (modifiers == Qt::NoModifier && enterClicks &&
          focus != Control<QLineEdit>(*form_, "studentName")) {
        ExpectButton(enterButton);
      }
    } else if (key == Qt::Key_Escape) {
      // Esc closes an open page as its "zurück" does, wherever the focus is.
      if (expected_.Shown == Page::Info) {
        ExpectButton(Control<QPushButton>(*form_, "infoBack"));
      } else if (expected_.Shown == Page::Data) {
        ExpectButton(Control<QPushButton>(*form_, "dataBack"));
      } else if (expected_.Shown == Page::Evaluation) {
        ExpectButton(Control<QPushButton>(*form_, "evaluationBack"));
      }
    } else if (key == Qt::Key_Tab) {
      if (std::string failure = CheckTabStop(QApplication::focusWidget()); !failure.empty()) {
        return failure;
      }
    } else if (auto* bar = qobject_cast<QScrollBar*>(focus)) {
      switch (key) {
        case Qt::Key_Right:
        case Qt::Key_Up:
        case Qt::Key_PageUp:
          ExpectStep(bar, 1);
          break;
        case Qt::Key_Left:
        case Qt::Key_Down:
        case Qt::Key_PageDown:
          ExpectStep(bar, -1);
          break;
        case Qt::Key_Home:
          ExpectStep(bar, bar->minimum() - Position(bar));
          break;
        case Qt::Key_End:
          ExpectStep(bar, bar->maximum() - Position(bar));
          break;
        default:
          break;
      }
    } else if (auto* radio = qobject_cast<QRadioButton*>(focus)) {
      // The arrow keys move through the group by screen position and choose the button they
      // reach; which one that is the toolkit decides, the consequences are the program's.
      if (key == Qt::Key_Space) {
        ExpectChoice(radio);
      } else if (key == Qt::Key_Left || key == Qt::Key_Right || key == Qt::Key_Up ||
                 key == Qt::Key_Down) {
        for (QRadioButton* r : Radios()) {
          if (r->isChecked()) {
            ExpectChoice(r);
          }
        }
      }
    } else if (focusedButton != nullptr) {
      if (key == Qt::Key_Space && focusClickable) {
        ExpectButton(focusedButton);
      }
    }
    return Settle();
  }

  // ------------------------------------------------------------------------------------------
  // What the actions must do.

  int& Position(const QScrollBar* bar) {
    return bar == Control<QScrollBar>(*form_, "shiftX")   ? expected_.X
           : bar == Control<QScrollBar>(*form_, "shiftY") ? expected_.Y
                                                          : expected_.S;
  }

  bool SupernovaMode() const {
    return expected_.Radio != Control<QRadioButton>(*form_, "referenceChoice");
  }

  const SupernovaRecord* EntryOf(const QRadioButton* radio) const {
    const QString caption = radio->text();
    if (!caption.startsWith(QStringLiteral("Supernova "))) {
      return nullptr;
    }
    return FindSupernova(caption.mid(10).toStdString());
  }

  // Choosing a radio button: nothing when it is already selected; otherwise every bar away from
  // its reset position goes back and redraws once, then a supernova is drawn once more.
  void ExpectChoice(QRadioButton* radio) {
    if (radio == expected_.Radio) {
      return;
    }
    expected_.Redraws +=
        (expected_.X != 306 ? 1 : 0) + (expected_.Y != 372 ? 1 : 0) + (expected_.S != 0 ? 1 : 0);
    expected_.X = 306;
    expected_.Y = 372;
    expected_.S = 0;
    expected_.Radio = radio;
    if (const SupernovaRecord* entry = EntryOf(radio)) {
      expected_.Selected = entry;
      ++expected_.Redraws;
    }
  }

  // A step of a scroll bar: clamped into the range, one redraw if the position changed, nothing
  // at all on a disabled bar.
  void ExpectStep(const QScrollBar* bar, int delta) {
    if (!SupernovaMode()) {
      return;
    }
    int& position = Position(bar);
    const int next = std::clamp(position + delta, bar->minimum(), bar->maximum());
    if (next != position) {
      position = next;
      ++expected_.Redraws;
    }
  }

  static bool Clickable(const QPushButton* button) {
    return button->isVisible() && button->isEnabled();
  }

  // The click of a button that could be clicked.
  void ExpectButton(QPushButton* button) {
    if (button == Control<QPushButton>(*form_, "info")) {
      expected_.Shown = Page::Info;
    } else if (button == Control<QPushButton>(*form_, "data")) {
      expected_.Shown = Page::Data;
    } else if (button == Control<QPushButton>(*form_, "evaluation")) {
      expected_.Shown = Page::Evaluation;
    } else if (button == Control<QPushButton>(*form_, "infoBack") ||
               button == Control<QPushButton>(*form_, "dataBack") ||
               button == Control<QPushButton>(*form_, "evaluationBack")) {
      expected_.Shown = Page::None;
      if (SupernovaMode()) {
        ++expected_.Redraws;
      }
    } else if (button == Control<QPushButton>(*form_, "record")) {
      if (SupernovaMode()) {
        expected_
            .Records[static_cast<std::int32_t>(expected_.Selected - SupernovaCatalogue.data())] =
            expected_.S;
        expected_.Unsaved = true;
      }
    } else if (button == Control<QPushButton>(*form_, "end")) {
      expected_.Closed = !expected_.Unsaved || AnswerTheQuestion();
    } else if (button == Control<QPushButton>(*form_, "forTeachers") ||
               button == ClassCodeButton()) {
      expected_.Dialog = button;
    }
  }

  QPushButton* ClassCodeButton() const { return Control<QPushButton>(*form_, "classCode"); }

  // "Für Lehrkräfte…" and "Klassencode…" open a window-modal dialog with the focus in it. While
  // it is open, a click on the window behind does nothing. It closes by Esc, by "Schließen" or
  // "Abbrechen", or by Enter on its default button, except that the class code's "Übernehmen"
  // with the empty field names the fault and keeps it open. Then the focus is back on the button
  // that opened it, and nothing else has changed. The answers come from a generator of their
  // own, so that a seed draws the same actions however its dialogs are answered.
  std::string AnswerDialog() {
    QPushButton* const opener = std::exchange(expected_.Dialog, nullptr);
    const bool classCode = opener != Control<QPushButton>(*form_, "forTeachers");
    const QString name =
        classCode ? QStringLiteral("ClassCodeDialog") : QStringLiteral("TeachersDialog");
    QPointer<QDialog> dialog;
    for (QDialog* open : form_->findChildren<QDialog*>(name)) {
      if (open->isVisible()) {
        dialog = open;
      }
    }
    if (dialog == nullptr) {
      return "\"" + ControlName(opener) + "\" opened no dialog";
    }
    QWidget* const inside = QApplication::focusWidget();
    if (inside == nullptr ||
        inside->objectName() != (classCode ? QLatin1String("codeField") : QLatin1String("close"))) {
      return "the dialog of \"" + ControlName(opener) + "\" opened with the focus on " +
             ControlName(inside);
    }
    const auto answer = [this](int below) {
      return std::uniform_int_distribution<int>(0, below - 1)(answers_);
    };
    if (answer(3) == 0) {
      QPushButton* const behind[] = {
          Control<QPushButton>(*form_, "info"), Control<QPushButton>(*form_, "data"),
          Control<QPushButton>(*form_, "evaluation"), Control<QPushButton>(*form_, "end"),
          Control<QPushButton>(*form_, "infoBack")};
      QPushButton* const clicked = behind[answer(5)];
      Log("click on \"" + ControlName(clicked) + "\" behind the dialog");
      driver_->Click(clicked);
      QCoreApplication::processEvents();
      if (dialog == nullptr || !dialog->isVisible()) {
        return "a click behind the dialog closed it";
      }
      if (QApplication::focusWidget() != inside) {
        return "a click behind the dialog moved the focus to " +
               ControlName(QApplication::focusWidget());
      }
    }
    int way = answer(3);
    if (way == 2) {
      Log("Return in the dialog");
      driver_->Key(Qt::Key_Return);
      QCoreApplication::processEvents();
      if (classCode) {
        const auto* message =
            dialog != nullptr ? dialog->findChild<QLabel*>(QStringLiteral("message")) : nullptr;
        if (message == nullptr || !dialog->isVisible() || !message->isVisible()) {
          return "\"Übernehmen\" without a class code did not name the fault in the dialog";
        }
        if (QApplication::focusWidget() != inside) {
          return "after the fault the focus is on " + ControlName(QApplication::focusWidget());
        }
        way = 0;
      }
    }
    if (dialog != nullptr && dialog->isVisible()) {
      if (way == 0) {
        Log("Esc in the dialog");
        driver_->Key(Qt::Key_Escape);
      } else {
        auto* button = dialog->findChild<QPushButton*>(classCode ? QStringLiteral("cancel")
                                                                 : QStringLiteral("close"));
        Log("click on \"" + ControlName(button) + "\" in the dialog");
        QTest::mouseClick(dialog->windowHandle(), Qt::LeftButton, Qt::NoModifier,
                          button->mapTo(dialog, button->rect().center()));
      }
      QCoreApplication::processEvents();
    }
    if (dialog != nullptr && dialog->isVisible()) {
      return "the dialog of \"" + ControlName(opener) + "\" stayed open";
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    if (QApplication::focusWidget() != opener) {
      return "after the dialog the focus is on " + ControlName(QApplication::focusWidget()) +
             " instead of \"" + ControlName(opener) + "\"";
    }
    return {};
  }

  // "Ende" with unsaved records puts the question; one of its answers is clicked. "Speichern"
  // ends in the cancelled file dialog, so only "Verwerfen" closes. Returns whether it did.
  bool AnswerTheQuestion() {
    QMessageBox* box = form_->findChild<QMessageBox*>();
    if (box == nullptr || !box->isVisible()) {
      questionMissing_ = true;
      return true;
    }
    const int answer = Draw(3);
    const LabText texts[] = {LabText::AnswerSave, LabText::AnswerDiscard, LabText::AnswerCancel};
    Log(std::string("answer \"") + std::string(LabTextOf(texts[answer], Language::German)) + "\"");
    for (QAbstractButton* b : box->buttons()) {
      if (b->text().toStdString() == LabTextOf(texts[answer], Language::German)) {
        QTest::mouseClick(b, Qt::LeftButton);
      }
    }
    QCoreApplication::processEvents();
    if (!form_->isActiveWindow() && form_->isVisible()) {
      form_->activateWindow();
      static_cast<void>(QTest::qWaitForWindowActive(form_.get()));
    }
    return answer == 1;
  }

  // ------------------------------------------------------------------------------------------
  // Checking the window against the account.

  // Lets the pending repaints run, then compares; a closed window starts the program again.
  std::string Settle() {
    QCoreApplication::processEvents();
    if (questionMissing_) {
      return "\"Ende\" with unsaved records closed without a question";
    }
    if (expected_.Dialog != nullptr) {
      if (std::string failure = AnswerDialog(); !failure.empty()) {
        return failure;
      }
    }
    if (form_->findChild<QMessageBox*>() != nullptr) {
      return "the question of \"Ende\" stayed open";
    }
    for (const QDialog* dialog : form_->findChildren<QDialog*>()) {
      if (dialog->isVisible()) {
        return "the dialog " + Name(dialog) + " is open";
      }
    }
    if (expected_.Closed) {
      if (form_->isVisible()) {
        return "\"Ende\" did not close the window";
      }
      Log("(program started again)");
      return Start();
    }
    return Verify();
  }

  std::string CheckTabStop(const QWidget* focus) const {
    if (focus == nullptr || focus->window() != form_.get()) {
      return "Tab left the focus outside the window";
    }
    if (!focus->isVisible() || !focus->isEnabled() || (focus->focusPolicy() & Qt::TabFocus) == 0) {
      return "Tab moved the focus to " + ControlName(focus) + ", which is no tab stop";
    }
    if (const auto* radio = qobject_cast<const QRadioButton*>(focus);
        radio && !radio->isChecked()) {
      return "Tab moved the focus to the unselected " + ControlName(focus);
    }
    return {};
  }

  std::string Verify() {
    std::ostringstream problems;
    const Expected& e = expected_;
    const bool supernova = SupernovaMode();
    for (QRadioButton* radio : Radios()) {
      if (radio->isChecked() != (radio == e.Radio)) {
        problems << ControlName(radio) << (radio->isChecked() ? " is" : " is not") << " selected; ";
      }
    }
    for (QScrollBar* bar : Bars()) {
      if (bar->isEnabled() != supernova) {
        problems << BarName(bar) << (bar->isEnabled() ? " enabled" : " disabled") << "; ";
      }
      if (bar->value() != Position(bar)) {
        problems << BarName(bar) << " at " << bar->value() << " instead of " << Position(bar)
                 << "; ";
      }
    }
    if (Control<QScrollBar>(*form_, "shiftX")->value() < -50 ||
        Control<QScrollBar>(*form_, "shiftX")->value() > 500 ||
        Control<QScrollBar>(*form_, "shiftY")->value() < 0 ||
        Control<QScrollBar>(*form_, "shiftY")->value() > 460 ||
        Control<QScrollBar>(*form_, "stretch")->value() < 0 ||
        Control<QScrollBar>(*form_, "stretch")->value() > 150) {
      problems << "a position outside its range; ";
    }
    if (Control<QLabel>(*form_, "referenceCaption")->isVisible() == supernova) {
      problems << "referenceCaption " << (supernova ? "visible" : "hidden") << "; ";
    }
    if (const SupernovaRecord* selected = form_->Core().State().SelectedSupernova;
        selected != e.Selected) {
      problems << "selected entry "
               << (selected != nullptr ? Designation(*selected) : std::string_view("none")) << "; ";
    }
    if (Control<QFrame>(*form_, "infoPage")->isVisible() != (e.Shown == Page::Info) ||
        Control<QFrame>(*form_, "dataPage")->isVisible() != (e.Shown == Page::Data) ||
        Control<QFrame>(*form_, "evaluationPage")->isVisible() != (e.Shown == Page::Evaluation)) {
      problems << "pages shown: Info " << Control<QFrame>(*form_, "infoPage")->isVisible()
               << ", Daten " << Control<QFrame>(*form_, "dataPage")->isVisible() << ", Auswertung "
               << Control<QFrame>(*form_, "evaluationPage")->isVisible() << "; ";
    }
    if (Control<QPushButton>(*form_, "record")->isEnabled() != supernova) {
      problems << "Übernehmen " << (supernova ? "disabled" : "enabled") << "; ";
    }
    if (Control<QPushButton>(*form_, "save")->isEnabled() == e.Records.empty()) {
      problems << "Speichern… " << (e.Records.empty() ? "enabled" : "disabled") << "; ";
    }
    if (Form1->Core().MayClose() == e.Unsaved) {
      problems << "the records count as " << (e.Unsaved ? "saved" : "unsaved") << "; ";
    }
    const std::int64_t redraws = Seam(Form1->Core()).RedrawCount();
    if (redraws != e.Redraws) {
      problems << redraws << " redraws instead of " << e.Redraws << "; ";
    }
    redrawnSinceStart_ = redrawnSinceStart_ || redraws > 0;
    const std::string zText = redrawnSinceStart_
                                  ? ZText(Control<QScrollBar>(*form_, "stretch")->value(),
                                          QLocale().decimalPoint().toStdString())
                                  : std::string();
    if (Control<QLineEdit>(*form_, "redshift")->text().toStdString() != zText) {
      problems << "redshift shows \""
               << Control<QLineEdit>(*form_, "redshift")->text().toStdString() << "\" instead of \""
               << zText << "\"; ";
    }
    if (const QWidget* focus = QApplication::focusWidget();
        focus != nullptr && (!focus->isVisible() || !focus->isEnabled())) {
      problems << "the focus is on the hidden or disabled " << ControlName(focus) << "; ";
    }
    if (const std::string seen = problems.str(); !seen.empty()) {
      return seen;
    }
    return VerifyScreen();
  }

  std::string VerifyScreen() {
    long differing = 0;
    std::string what;
    if (expected_.Shown == Page::Info) {
      differing = DifferingPixels(driver_->OnScreen(Control<Image>(*form_, "infoPicture"),
                                                    Control<Image>(*form_, "infoPicture")->rect()),
                                  Cut(infoPage_, Control<Image>(*form_, "infoPicture")));
      what = "the info page";
    } else if (expected_.Shown == Page::Data) {
      differing = DifferingPixels(driver_->OnScreen(Control<Image>(*form_, "dataPicture"),
                                                    Control<Image>(*form_, "dataPicture")->rect()),
                                  Cut(dataPage_, Control<Image>(*form_, "dataPicture")));
      what = "the data page";
    } else if (expected_.Shown == Page::Evaluation) {
      // The diagram of the records as this account has them.
      Lab lab;
      for (const auto& [index, stretch] : expected_.Records) {
        lab.Records().Record(index, 306, 372, stretch);
      }
      differing =
          DifferingPixels(driver_->OnScreen(Control<Image>(*form_, "evaluationDiagram"),
                                            Control<Image>(*form_, "evaluationDiagram")->rect()),
                          DrawLabDiagram(lab, QLocale().decimalPoint().toStdString(),
                                         Language::German, Answers::Shown));
      what = "the evaluation diagram";
    } else if (SupernovaMode()) {
      const Bitmap fresh =
          FreshPlot(*expected_.Selected, expected_.X, expected_.Y, expected_.S, reference_);
      differing = DifferingPixels(driver_->PlotAreaOnScreen(), fresh);
      what = "the plot of " + std::string(Designation(*expected_.Selected));
    } else {
      // Label5 lies over the reference picture; its place in plot-area coordinates.
      const QRect label = Control<QLabel>(*form_, "referenceCaption")
                              ->geometry()
                              .translated(-Control<PaintBox>(*form_, "plot")->pos());
      differing = DifferingPixels(driver_->PlotAreaOnScreen(), reference_, label);
      what = "the reference picture";
    }
    if (differing != 0) {
      return "the screen differs from " + what + " in " + std::to_string(differing) + " pixels";
    }
    return {};
  }

  std::string Report(int action, const std::string& failure) const {
    std::ostringstream out;
    out << "seed " << seed_ << " (replay with LICHTKURVEN_SEED=" << seed_ << "), action " << action
        << ": " << failure << "\nlast actions:\n";
    for (const std::string& line : log_) {
      out << "  " << line << "\n";
    }
    return out.str();
  }

  std::uint32_t seed_;
  std::mt19937 random_;
  std::mt19937 answers_;
  Bitmap reference_;
  Bitmap infoPage_;
  Bitmap dataPage_;
  std::unique_ptr<TForm1> form_;
  std::unique_ptr<WindowDriver> driver_;
  Expected expected_;
  bool questionMissing_ = false;
  bool redrawnSinceStart_ = false;
  std::deque<std::string> log_;
};

std::vector<std::uint32_t> Seeds() {
  if (const char* seed = std::getenv("LICHTKURVEN_SEED"); seed != nullptr && *seed != '\0') {
    return {static_cast<std::uint32_t>(std::strtoul(seed, nullptr, 10))};
  }
  return {std::begin(DefaultSeeds), std::end(DefaultSeeds)};
}

TEST(RandomSession, EveryActionKeepsTheWindowConsistent) {
  for (const std::uint32_t seed : Seeds()) {
    Session session(seed);
    const std::string failure = session.Run(ActionsPerSession);
    ASSERT_TRUE(failure.empty()) << failure;
  }
}

}  // namespace
}  // namespace lk::robustness
