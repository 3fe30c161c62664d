// Speed of the real window while the user drags a thumb: the stretch thumb from 0 to 150 and
// back, then the horizontal thumb over its whole range, with SN 1995K shown. Mouse press, move
// and release go through the window's platform handle (offscreen platform), so each move runs
// the whole path of a user's drag: hit test, the scroll bar's tracking, the change handler,
// RedrawPlot and the synchronous repaint of the paint box onto the screen.
//
// A step is timed from the bar's position change (its sliderMoved signal, raised just before the
// change event) to the end of the move event, by which the paint box has painted and flushed the
// new frame. The same positions are then redrawn by RedrawPlot alone, without a window, and the
// medians are compared: the window should add at most as much again as the redraw itself costs.

#include <QApplication>
#include <QByteArray>
#include <QCoreApplication>
#include <QEvent>
#include <QLineEdit>
#include <QObject>
#include <QPoint>
#include <QRadioButton>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTest>
#include <QWindow>
#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "assets/pictures.h"
#include "model/catalogue.h"
#include "plot/geometry.h"
#include "plot/redraw.h"
#include "ui/TForm1.h"
#include "ui/application.h"
#include "ui/controls.h"
#include "ui/window_host.h"

namespace {

using Clock = std::chrono::steady_clock;

double Microseconds(Clock::duration d) {
  return std::chrono::duration<double, std::micro>(d).count();
}

double Median(std::vector<double> values) {
  if (values.empty()) {
    return 0.0;
  }
  std::sort(values.begin(), values.end());
  const std::size_t n = values.size();
  return n % 2 == 1 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2.0;
}

// Counts the paint events of a widget.
class PaintCounter : public QObject {
 public:
  using QObject::QObject;
  int paints = 0;

 protected:
  bool eventFilter(QObject* /*watched*/, QEvent* event) override {
    if (event->type() == QEvent::Paint) {
      ++paints;
    }
    return false;
  }
};

QRect Thumb(const QScrollBar* bar) {
  QStyleOptionSlider option;
  option.initFrom(bar);
  option.subControls = QStyle::SC_All;
  option.orientation = bar->orientation();
  option.minimum = bar->minimum();
  option.maximum = bar->maximum();
  option.sliderPosition = bar->sliderPosition();
  option.sliderValue = bar->value();
  option.singleStep = bar->singleStep();
  option.pageStep = bar->pageStep();
  option.state |= QStyle::State_Horizontal;
  return bar->style()->subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarSlider,
                                      bar);
}

struct Positions {
  std::int32_t X, Y, S;
};

struct Steps {
  std::vector<double> toFrame;     // position change to painted frame, microseconds
  std::vector<double> withEvents;  // the same plus the pending repaints of the bar and z box
  std::vector<Positions> states;   // the positions each step drew
  int stray = 0;                   // moves that changed the position without exactly one paint
};

// Drags a bar's thumb pixel by pixel until its position reaches `target`, timing every move that
// changes the position.
void DragTo(lk::TForm1& form, QScrollBar* bar, int target, PaintCounter& counter, Steps& steps) {
  QWindow* window = form.windowHandle();
  const QPoint grip = bar->mapTo(&form, Thumb(bar).center());
  Clock::time_point changed{};
  const QMetaObject::Connection watch =
      QObject::connect(bar, &QScrollBar::sliderMoved, bar, [&changed] { changed = Clock::now(); });
  QTest::mousePress(window, Qt::LeftButton, Qt::NoModifier, grip);
  const int direction = target > bar->value() ? 1 : -1;
  int dx = 0;
  while (bar->value() != target && std::abs(dx) < 1000) {
    dx += direction;
    const int before = bar->value();
    const int paintsBefore = counter.paints;
    QTest::mouseMove(window, grip + QPoint(dx, 0));
    const Clock::time_point painted = Clock::now();
    QCoreApplication::processEvents();
    const Clock::time_point settled = Clock::now();
    if (bar->value() == before) {
      continue;
    }
    if (counter.paints - paintsBefore != 1) {
      ++steps.stray;
      continue;
    }
    steps.toFrame.push_back(Microseconds(painted - changed));
    steps.withEvents.push_back(Microseconds(settled - changed));
    steps.states.push_back(
        {form.xscrollbar->value(), form.yscrollbar->value(), form.stretch->value()});
  }
  QTest::mouseRelease(window, Qt::LeftButton, Qt::NoModifier, grip + QPoint(dx, 0));
  QObject::disconnect(watch);
  QCoreApplication::processEvents();
}

// The redraw without a window, for the states the window drew.
class CoreHost final : public lk::PlotHost {
 public:
  explicit CoreHost(const lk::Bitmap& reference)
      : reference_(reference), screen_(lk::PlotWidth, lk::PlotHeight) {}
  Positions at{0, 0, 0};
  std::int32_t XScrollPosition() const override { return at.X; }
  std::int32_t YScrollPosition() const override { return at.Y; }
  std::int32_t StretchPosition() const override { return at.S; }
  std::string_view DecimalSeparator() const override { return ","; }
  const lk::Bitmap& ReferencePicture() const override { return reference_; }
  void ShowZText(const std::string& text) override { zText_ = text; }
  // The paint box's one copy of the finished picture.
  void Present(const lk::Bitmap& picture) override {
    std::memcpy(screen_.Pixels(), picture.Pixels(),
                sizeof(lk::Color) * static_cast<std::size_t>(picture.Width()) *
                    static_cast<std::size_t>(picture.Height()));
  }

 private:
  const lk::Bitmap& reference_;
  lk::Bitmap screen_;
  std::string zText_;
};

std::vector<double> CoreRedraws(const std::vector<Positions>& states, int rounds) {
  const lk::Bitmap reference = lk::ToBitmap(lk::ReferenceImage());
  CoreHost host(reference);
  std::vector<double> times;
  for (int round = 0; round < rounds; ++round) {
    for (const Positions& p : states) {
      host.at = p;
      const Clock::time_point start = Clock::now();
      lk::RedrawPlot(host);
      times.push_back(Microseconds(Clock::now() - start));
    }
  }
  return times;
}

// Median time of one call of `part`, repeated.
template <typename Part>
double PartMedian(int repeats, Part part) {
  std::vector<double> times;
  for (int i = 0; i < repeats; ++i) {
    const Clock::time_point start = Clock::now();
    part(i);
    times.push_back(Microseconds(Clock::now() - start));
  }
  return Median(times);
}

// What the parts of one frame cost when repainted one at a time.
void PrintFrameParts(lk::TForm1& form) {
  const double plot = PartMedian(300, [&form](int) { form.PaintBox1->repaint(); });
  const double zBox = PartMedian(300, [&form](int i) {
    form.Edit1->setText(QString::fromStdString(lk::ZText(i % 151, ",")));
    form.Edit1->repaint();
  });
  const double bar = PartMedian(300, [&form](int) { form.stretch->repaint(); });
  // A position change from code: the change handler, RedrawPlot and the repaint, without the
  // mouse event around it.
  const double setValue =
      PartMedian(300, [&form](int i) { form.stretch->setValue(i % 2 == 0 ? 75 : 76); });
  std::printf(
      "parts of a frame, each repainted alone: plot area %.1f us, z box with a new text "
      "%.1f us, scroll bar %.1f us; stretch position set from code %.1f us\n",
      plot, zBox, bar, setValue);
}

void Print(const char* what, const Steps& steps, double core) {
  const double median = Median(steps.toFrame);
  std::printf(
      "%-28s %5zu steps  median %7.1f us  %6.0f steps/s  ratio to RedrawPlot %.2f  "
      "(with the bar's and z box's repaint %7.1f us, ratio %.2f)\n",
      what, steps.toFrame.size(), median, median > 0 ? 1e6 / median : 0.0, median / core,
      Median(steps.withEvents), Median(steps.withEvents) / core);
}

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", QByteArray("offscreen:configfile=") + LK_OFFSCREEN_CONFIG);
  QApplication app(argc, argv);
  lk::SetUpApplication(app);
  lk::TForm1 form;
  form.showMaximized();
  form.activateWindow();
  if (!QTest::qWaitForWindowActive(&form)) {
    std::fputs("the window did not become active\n", stderr);
    return 1;
  }
  QTest::mouseClick(form.windowHandle(), Qt::LeftButton, Qt::NoModifier,
                    form.RadioButton1->mapTo(&form, QPoint(7, form.RadioButton1->height() / 2)));
  QCoreApplication::processEvents();
  if (lk::SelectedSupernova == nullptr) {
    std::fputs("the supernova could not be chosen\n", stderr);
    return 1;
  }
  PaintCounter counter;
  form.PaintBox1->installEventFilter(&counter);

  // A warm-up drag, so that the first timed steps find the caches filled.
  Steps warmUp;
  DragTo(form, form.stretch, 30, counter, warmUp);
  DragTo(form, form.stretch, 0, counter, warmUp);

  Steps stretch;
  Steps xbar;
  const int rounds = 3;
  for (int round = 0; round < rounds; ++round) {
    DragTo(form, form.stretch, 150, counter, stretch);
    DragTo(form, form.stretch, 0, counter, stretch);
    DragTo(form, form.xscrollbar, -50, counter, xbar);
    DragTo(form, form.xscrollbar, 500, counter, xbar);
    DragTo(form, form.xscrollbar, 306, counter, xbar);
  }
  // Every state once more, as often as the window drew it.
  const double coreStretch = Median(CoreRedraws(stretch.states, 1));
  const double coreX = Median(CoreRedraws(xbar.states, 1));

  std::printf("Window drag of SN 1995K under the offscreen platform (%d rounds)\n", rounds);
  std::printf("RedrawPlot alone, same positions: stretch %.1f us, xscrollbar %.1f us\n",
              coreStretch, coreX);
  Print("stretch 0 -> 150 -> 0", stretch, coreStretch);
  Print("xscrollbar 306 -> -50 -> 500", xbar, coreX);
  if (stretch.stray + xbar.stray > 0) {
    std::printf("moves with a position change but not exactly one paint: %d\n",
                stretch.stray + xbar.stray);
  }
  PrintFrameParts(form);
  std::printf("window/redraw stretch %.2f\nwindow/redraw xscrollbar %.2f\n",
              Median(stretch.toFrame) / coreStretch, Median(xbar.toFrame) / coreX);
  return 0;
}
