// Loaded into a program with LD_PRELOAD by the start-up benchmark (startup_bench.cpp), so that the
// program itself runs unchanged: it notes when the libraries are loaded, when the application
// object is made and when the first window is shown, and once the first frame of that window has
// been painted and handed to the screen it writes one line to the file descriptor named by
// LK_STARTUP_REPORT_FD and ends the program:
//   shown <VmHWM KiB> <loaded> <application> <window shown> <frame shown> <CPU time>
// with the moments in microseconds of the monotonic clock, which the benchmark shares, and the
// processor time (user and system) the process has used so far, in microseconds.

#include <sys/resource.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>

namespace {

long long Now() {
  return std::chrono::duration_cast<std::chrono::microseconds>(
             std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

long PeakKiB() {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line)) {
    if (line.compare(0, 6, "VmHWM:") == 0) {
      return std::strtol(line.c_str() + 6, nullptr, 10);
    }
  }
  return -1;
}

long long CpuMicroseconds() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  const auto micro = [](const timeval& t) {
    return static_cast<long long>(t.tv_sec) * 1000000 + static_cast<long long>(t.tv_usec);
  };
  return micro(usage.ru_utime) + micro(usage.ru_stime);
}

long long loaded = 0;
long long applicationMade = 0;
long long windowShown = 0;

// Watches every event of the program's thread. The first frame is on the screen once a window
// has been exposed and a widget of it painted after that: the paint and the flush of the backing
// store run in one go, so a call queued from the paint event runs after the flush.
class FirstFrame : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    switch (event->type()) {
      case QEvent::Show:
        if (windowShown == 0 && watched->isWidgetType() &&
            static_cast<QWidget*>(watched)->isWindow()) {
          windowShown = Now();
        }
        break;
      case QEvent::Expose:
        if (watched->isWindowType() && static_cast<QWindow*>(watched)->isExposed()) {
          exposed_ = true;
        }
        break;
      case QEvent::Paint:
        if (exposed_ && !reported_ && watched->isWidgetType()) {
          reported_ = true;
          QTimer::singleShot(0, this, &FirstFrame::Report);
        }
        break;
      default:
        break;
    }
    return false;
  }

 private:
  static void Report() {
    const long long shown = Now();
    const long long cpu = CpuMicroseconds();
    const char* fd = std::getenv("LK_STARTUP_REPORT_FD");
    if (fd != nullptr) {
      char line[200];
      const int length = std::snprintf(line, sizeof line, "shown %ld %lld %lld %lld %lld %lld\n",
                                       PeakKiB(), loaded, applicationMade, windowShown, shown, cpu);
      if (length > 0 && write(std::atoi(fd), line, static_cast<std::size_t>(length)) < 0) {
        std::perror("startup probe");
      }
    }
    QCoreApplication::quit();
  }

  bool exposed_ = false;
  bool reported_ = false;
};

// Runs from the constructor of the application object.
void Watch() {
  applicationMade = Now();
  QCoreApplication* app = QCoreApplication::instance();
  app->installEventFilter(new FirstFrame(app));
}

// Runs once the program's libraries are loaded, before its main.
[[gnu::constructor]] void Loaded() {
  loaded = Now();
}

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(Watch)
