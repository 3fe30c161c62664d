// Start-up of the program under the offscreen platform: the time from starting a process to the
// first painted window, and the peak resident memory (VmHWM) of the running program.
//
// Run without arguments, this program starts itself again with --child several times. The child
// does what the program's main does (application object, Form1, shown maximised) and reports,
// once the first paint of the window has been flushed, its peak resident memory; the parent takes
// the time from before starting the process to that report. Then it starts the real program,
// which has no hook of its own, reads its /proc status after a second and ends it with SIGTERM.

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QApplication>
#include <QEvent>
#include <QObject>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "ui/TForm1.h"
#include "ui/application.h"

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

// A field of a /proc/<pid>/status file in KiB, or -1.
long StatusKiB(const std::string& path, const char* field) {
  std::ifstream status(path);
  std::string line;
  const std::size_t length = std::strlen(field);
  while (std::getline(status, line)) {
    if (line.compare(0, length, field) == 0) {
      return std::strtol(line.c_str() + length, nullptr, 10);
    }
  }
  return -1;
}

// Moments of the child's start on the monotonic clock, which parent and child share.
long long Now() {
  return std::chrono::duration_cast<std::chrono::microseconds>(Clock::now().time_since_epoch())
      .count();
}
long long mainEntered = 0;
long long applicationReady = 0;
long long windowCreated = 0;

// Reports once, after the first paint of the window has gone through.
class FirstPaint : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* /*watched*/, QEvent* event) override {
    if (event->type() == QEvent::Paint && !seen_) {
      seen_ = true;
      // Runs once the paint and the flush of this frame are finished.
      QTimer::singleShot(0, [] {
        std::printf("painted %ld %lld %lld %lld %lld\n", StatusKiB("/proc/self/status", "VmHWM:"),
                    mainEntered, applicationReady, windowCreated, Now());
        std::fflush(stdout);
        QApplication::quit();
      });
    }
    return false;
  }

 private:
  bool seen_ = false;
};

int Child(int argc, char** argv) {
  mainEntered = Now();
  if (!lk::DisplayConfigured()) {
    std::fputs(lk::NoDisplayMessage, stderr);
    return 1;
  }
  lk::InstallStartupMessageHandler();
  QApplication app(argc, argv);
  lk::SetUpApplication(app);
  applicationReady = Now();
  lk::TForm1 window;
  windowCreated = Now();
  FirstPaint watch;
  window.installEventFilter(&watch);
  window.showMaximized();
  return QApplication::exec();
}

std::vector<char*> Environment(std::string& platform) {
  platform = std::string("QT_QPA_PLATFORM=offscreen:configfile=") + LK_OFFSCREEN_CONFIG;
  std::vector<char*> env;
  for (char** e = environ; *e != nullptr; ++e) {
    if (std::strncmp(*e, "QT_QPA_PLATFORM=", 16) != 0) {
      env.push_back(*e);
    }
  }
  env.push_back(platform.data());
  env.push_back(nullptr);
  return env;
}

struct ChildRun {
  double milliseconds = -1;  // process start to the first painted window
  long peakKiB = -1;
  // Phases in milliseconds: loading up to main, the application object, creating the window,
  // showing and painting it.
  double loading = 0, application = 0, window = 0, painting = 0;
};

// Starts this program as a child and waits for its report of the first paint.
ChildRun TimeOneStart(const char* self) {
  int pipeEnds[2];
  if (pipe(pipeEnds) != 0) {
    return {};
  }
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
  posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);
  std::string platform;
  std::vector<char*> env = Environment(platform);
  std::string selfPath = self;
  std::string flag = "--child";
  char* args[] = {selfPath.data(), flag.data(), nullptr};

  const Clock::time_point start = Clock::now();
  pid_t pid = 0;
  const int spawned = posix_spawn(&pid, self, &actions, nullptr, args, env.data());
  posix_spawn_file_actions_destroy(&actions);
  close(pipeEnds[1]);
  ChildRun run;
  if (spawned == 0) {
    std::string text;
    char buffer[256];
    ssize_t got = 0;
    while (text.find('\n') == std::string::npos &&
           (got = read(pipeEnds[0], buffer, sizeof buffer)) > 0) {
      text.append(buffer, static_cast<std::size_t>(got));
    }
    const Clock::time_point painted = Clock::now();
    long peak = -1;
    long long entered = 0, ready = 0, created = 0, shown = 0;
    if (std::sscanf(text.c_str(), "painted %ld %lld %lld %lld %lld", &peak, &entered, &ready,
                    &created, &shown) == 5) {
      run.milliseconds = std::chrono::duration<double, std::milli>(painted - start).count();
      run.peakKiB = peak;
      const long long spawnedAt =
          std::chrono::duration_cast<std::chrono::microseconds>(start.time_since_epoch()).count();
      run.loading = static_cast<double>(entered - spawnedAt) / 1000.0;
      run.application = static_cast<double>(ready - entered) / 1000.0;
      run.window = static_cast<double>(created - ready) / 1000.0;
      run.painting = static_cast<double>(shown - created) / 1000.0;
    }
    int status = 0;
    waitpid(pid, &status, 0);
  }
  close(pipeEnds[0]);
  return run;
}

struct ProgramRun {
  long peakKiB = -1;
  long residentKiB = -1;
  long anonymousKiB = -1;  // heap and the window's pixel buffers
  long fileKiB = -1;       // pages of the program and its libraries
};

// Starts the real program, reads its memory after a second, ends it.
ProgramRun MeasureProgram(const char* program) {
  std::string platform;
  std::vector<char*> env = Environment(platform);
  std::string path = program;
  char* args[] = {path.data(), nullptr};
  pid_t pid = 0;
  ProgramRun run;
  if (posix_spawn(&pid, program, nullptr, nullptr, args, env.data()) != 0) {
    return run;
  }
  std::this_thread::sleep_for(std::chrono::seconds(1));
  const std::string status = "/proc/" + std::to_string(pid) + "/status";
  run.peakKiB = StatusKiB(status, "VmHWM:");
  run.residentKiB = StatusKiB(status, "VmRSS:");
  run.anonymousKiB = StatusKiB(status, "RssAnon:");
  run.fileKiB = StatusKiB(status, "RssFile:");
  kill(pid, SIGTERM);
  int result = 0;
  waitpid(pid, &result, 0);
  return run;
}

template <typename T>
T Median(std::vector<T> values) {
  std::sort(values.begin(), values.end());
  return values.empty() ? T{} : values[values.size() / 2];
}

double MiB(long kib) {
  return static_cast<double>(kib) / 1024.0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc > 1 && std::strcmp(argv[1], "--child") == 0) {
    return Child(argc, argv);
  }
  constexpr int starts = 11;
  std::vector<double> times;
  std::vector<long> peaks;
  std::vector<double> loading, application, window, painting;
  TimeOneStart("/proc/self/exe");  // warms the file cache; not counted
  for (int i = 0; i < starts; ++i) {
    const ChildRun run = TimeOneStart("/proc/self/exe");
    if (run.milliseconds < 0) {
      std::fputs("the child did not report its first paint\n", stderr);
      return 1;
    }
    times.push_back(run.milliseconds);
    peaks.push_back(run.peakKiB);
    loading.push_back(run.loading);
    application.push_back(run.application);
    window.push_back(run.window);
    painting.push_back(run.painting);
  }
  std::printf(
      "start-up to the first painted window (offscreen, %d starts): median %.1f ms, "
      "fastest %.1f ms, slowest %.1f ms\n",
      starts, Median(times), *std::min_element(times.begin(), times.end()),
      *std::max_element(times.begin(), times.end()));
  std::printf(
      "  of which (medians): process start and loading the libraries %.1f ms, application object "
      "%.1f ms, creating the window %.1f ms, showing and painting it %.1f ms\n",
      Median(loading), Median(application), Median(window), Median(painting));
  std::printf("peak resident memory at the first paint (VmHWM): %.1f MiB\n", MiB(Median(peaks)));

  std::vector<long> programPeaks;
  std::vector<long> programResident;
  std::vector<long> programAnonymous;
  std::vector<long> programFile;
  for (int i = 0; i < 3; ++i) {
    const ProgramRun run = MeasureProgram(LK_PROGRAM_PATH);
    programPeaks.push_back(run.peakKiB);
    programResident.push_back(run.residentKiB);
    programAnonymous.push_back(run.anonymousKiB);
    programFile.push_back(run.fileKiB);
  }
  std::printf(
      "lichtkurven after 1 s (offscreen): peak resident memory (VmHWM) %.1f MiB, resident "
      "(VmRSS) %.1f MiB, of which anonymous %.1f MiB and program and library files %.1f MiB\n",
      MiB(Median(programPeaks)), MiB(Median(programResident)), MiB(Median(programAnonymous)),
      MiB(Median(programFile)));
  return 0;
}
