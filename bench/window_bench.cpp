// Speed of the real window while the user drags a thumb: the stretch thumb from 0 to 150 and
// back, then the horizontal thumb over its whole range, with SN 1995K shown. Mouse press, move
// and release go through the window's platform handle (offscreen platform), so each move runs
// the whole path of a user's drag: hit test, the scroll bar's tracking, the change handler,
// RedrawPlot and the synchronous repaint of the paint box onto the screen.
//
// A step is timed from the bar's position change (its sliderMoved signal, raised just before the
// change event) to the end of the move event, by which the paint box has painted and flushed the
// new frame. Right after each step the same positions are redrawn by RedrawPlot alone, without a
// window, and the medians are compared: the window should add at most as much again as the redraw
// itself costs. Both wall-clock and CPU time are given; the CPU time varies less when other
// programs share the machine.
//   lichtkurven-window-bench [--smoke]   (--smoke: one short round, for the test suite)

#include <time.h>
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
#include "bench/support/scrollbar_parts.h"
#include "form/form_benchmark.h"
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
  return lk::ScrollBarPart(bar, QStyle::SC_ScrollBarSlider);
}

struct Positions {
  std::int32_t X, Y, S;
};

// CPU time of the calling thread, which other programs on the machine disturb less than the
// wall clock; the window paints on this one thread.
double ThreadCpuMicroseconds() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) * 1e6 + static_cast<double>(now.tv_nsec) / 1e3;
}

struct Steps {
  std::vector<double> toFrame;     // position change to painted frame, wall clock, microseconds
  std::vector<double> cpuToFrame;  // the same in CPU time of the thread
  std::vector<double> core;        // RedrawPlot alone at the same positions, wall clock
  std::vector<double> cpuCore;     // the same in CPU time
  int stray = 0;                   // moves that changed the position without exactly one paint
};

class CoreHost;
void TimeCore(lk::FormCore& windowCore, CoreHost& host, const Positions& at, Steps& steps);

// Drags a bar's thumb pixel by pixel until its position reaches `target`, timing every move that
// changes the position.
// After each step the same positions are redrawn by RedrawPlot alone, so that both timings see
// the same load on the machine.
void DragTo(lk::TForm1& form, QScrollBar* bar, int target, PaintCounter& counter, CoreHost& core,
            Steps& steps) {
  QWindow* window = form.windowHandle();
  const QPoint grip = bar->mapTo(&form, Thumb(bar).center());
  Clock::time_point changed{};
  double cpuChanged = 0;
  const QMetaObject::Connection watch =
      QObject::connect(bar, &QScrollBar::sliderMoved, bar, [&changed, &cpuChanged] {
        changed = Clock::now();
        cpuChanged = ThreadCpuMicroseconds();
      });
  QTest::mousePress(window, Qt::LeftButton, Qt::NoModifier, grip);
  const int direction = target > bar->value() ? 1 : -1;
  int dx = 0;
  while (bar->value() != target && std::abs(dx) < 1000) {
    dx += direction;
    const int before = bar->value();
    const int paintsBefore = counter.paints;
    QTest::mouseMove(window, grip + QPoint(dx, 0));
    const Clock::time_point painted = Clock::now();
    const double cpuPainted = ThreadCpuMicroseconds();
    QCoreApplication::processEvents();
    if (bar->value() == before) {
      continue;
    }
    if (counter.paints - paintsBefore != 1) {
      ++steps.stray;
      continue;
    }
    steps.toFrame.push_back(Microseconds(painted - changed));
    steps.cpuToFrame.push_back(cpuPainted - cpuChanged);
    TimeCore(form.Core(), core,
             {form.xscrollbar->value(), form.yscrollbar->value(), form.stretch->value()}, steps);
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

// RedrawPlot alone; it composes in the same BackBuffer as the window, and the picture is the
// one the window shows for these positions.
void TimeCore(lk::FormCore& windowCore, CoreHost& host, const Positions& at, Steps& steps) {
  host.at = at;
  const Clock::time_point start = Clock::now();
  const double cpuStart = ThreadCpuMicroseconds();
  lk::FormBenchmark::RedrawWith(windowCore, host);
  steps.cpuCore.push_back(ThreadCpuMicroseconds() - cpuStart);
  steps.core.push_back(Microseconds(Clock::now() - start));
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
void PrintFrameParts(lk::TForm1& form, int repeats) {
  const double plot = PartMedian(repeats, [&form](int) { form.PaintBox1->repaint(); });
  const double zBox = PartMedian(repeats, [&form](int i) {
    form.Edit1->setText(QString::fromStdString(lk::ZText(i % 151, ",")));
    form.Edit1->repaint();
  });
  const double bar = PartMedian(repeats, [&form](int) { form.stretch->repaint(); });
  // A position change from code: the change handler, RedrawPlot and the repaint, without the
  // mouse event around it.
  const double setValue =
      PartMedian(repeats, [&form](int i) { form.stretch->setValue(i % 2 == 0 ? 75 : 76); });
  std::printf(
      "parts of a frame, each repainted alone: plot area %.1f us, z box with a new text "
      "%.1f us, scroll bar %.1f us; stretch position set from code %.1f us\n",
      plot, zBox, bar, setValue);
}

void Print(const char* what, const Steps& steps) {
  const double median = Median(steps.toFrame);
  const double core = Median(steps.core);
  std::printf(
      "%-28s %5zu steps  median %6.1f us  %5.0f steps/s  RedrawPlot alone %6.1f us  "
      "ratio %.2f  (CPU time: %6.1f us against %6.1f us, ratio %.2f)\n",
      what, steps.toFrame.size(), median, median > 0 ? 1e6 / median : 0.0, core, median / core,
      Median(steps.cpuToFrame), Median(steps.cpuCore),
      Median(steps.cpuToFrame) / Median(steps.cpuCore));
}

}  // namespace

int main(int argc, char** argv) {
  const bool smoke = argc > 1 && std::strcmp(argv[1], "--smoke") == 0;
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
  if (form.Core().State().SelectedSupernova == nullptr) {
    std::fputs("the supernova could not be chosen\n", stderr);
    return 1;
  }
  if (!form.stretch->hasTracking() || !form.xscrollbar->hasTracking()) {
    std::fputs("the scroll bars do not track the thumb\n", stderr);
    return 1;
  }
  PaintCounter counter;
  form.PaintBox1->installEventFilter(&counter);

  const lk::Bitmap reference = lk::ToBitmap(lk::ReferenceImage());
  CoreHost core(reference);

  // A warm-up drag, so that the first timed steps find the caches filled.
  Steps warmUp;
  DragTo(form, form.stretch, 30, counter, core, warmUp);
  DragTo(form, form.stretch, 0, counter, core, warmUp);

  Steps stretch;
  Steps xbar;
  const int rounds = smoke ? 1 : 3;
  for (int round = 0; round < rounds; ++round) {
    DragTo(form, form.stretch, 150, counter, core, stretch);
    DragTo(form, form.stretch, 0, counter, core, stretch);
    DragTo(form, form.xscrollbar, -50, counter, core, xbar);
    DragTo(form, form.xscrollbar, 500, counter, core, xbar);
    DragTo(form, form.xscrollbar, 306, counter, core, xbar);
  }

  std::printf("Window drag of SN 1995K under the offscreen platform (%d rounds)\n", rounds);
  Print("stretch 0 -> 150 -> 0", stretch);
  Print("xscrollbar 306 -> -50 -> 500", xbar);
  if (stretch.stray + xbar.stray > 0) {
    std::printf("moves with a position change but not exactly one paint: %d\n",
                stretch.stray + xbar.stray);
  }
  PrintFrameParts(form, smoke ? 10 : 300);
  std::printf(
      "window/redraw stretch %.2f (CPU time %.2f)\nwindow/redraw xscrollbar %.2f (CPU time %.2f)\n",
      Median(stretch.toFrame) / Median(stretch.core),
      Median(stretch.cpuToFrame) / Median(stretch.cpuCore),
      Median(xbar.toFrame) / Median(xbar.core), Median(xbar.cpuToFrame) / Median(xbar.cpuCore));
  return 0;
}
