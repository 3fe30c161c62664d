// Start-up of the program under the offscreen platform, beside the floor of any Qt Widgets
// program: the time from starting a process to the first frame of its window shown, and the peak
// resident memory (VmHWM) by then.
//
// The program and the floor (an empty QWidget shown maximised, lichtkurven-startup-floor) run
// unchanged as separate processes, in turns, so that both see the same load on the machine. A
// small library loaded into each with LD_PRELOAD (startup_probe.cpp) reports the first frame
// through a pipe and ends the process; the time is taken from before starting the process to the
// arrival of that report. A process that reports nothing within a deadline is ended and the
// benchmark fails, so it can never wait forever.
//   lichtkurven-startup-bench [--smoke] [--program PATH]
// --smoke: one start of each, for the test suite; --program: another build of the program, to
// compare it with this one's floor.

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

constexpr int ReportFd = 3;
constexpr auto Deadline = std::chrono::seconds(60);

long long Microseconds(Clock::time_point t) {
  return std::chrono::duration_cast<std::chrono::microseconds>(t.time_since_epoch()).count();
}

// The benchmark's environment with the offscreen platform and the probe.
class ChildEnvironment {
 public:
  ChildEnvironment() {
    for (char** e = environ; *e != nullptr; ++e) {
      if (std::strncmp(*e, "QT_QPA_PLATFORM=", 16) != 0 &&
          std::strncmp(*e, "LD_PRELOAD=", 11) != 0 &&
          std::strncmp(*e, "LK_STARTUP_REPORT_FD=", 21) != 0) {
        kept_.emplace_back(*e);
      }
    }
    kept_.push_back(std::string("QT_QPA_PLATFORM=offscreen:configfile=") + LK_OFFSCREEN_CONFIG);
    kept_.push_back(std::string("LD_PRELOAD=") + LK_PROBE_PATH);
    kept_.push_back("LK_STARTUP_REPORT_FD=" + std::to_string(ReportFd));
    for (std::string& entry : kept_) {
      pointers_.push_back(entry.data());
    }
    pointers_.push_back(nullptr);
  }
  char** Pointers() { return pointers_.data(); }

 private:
  std::vector<std::string> kept_;
  std::vector<char*> pointers_;
};

struct Start {
  bool reported = false;
  double milliseconds = 0;     // process start to the first frame shown
  double cpuMilliseconds = 0;  // processor time of the process by then (user and system)
  long peakKiB = 0;
  // Phases in milliseconds: starting the process and loading the libraries, up to the application
  // object, up to the window shown, up to its first frame.
  double loading = 0, application = 0, window = 0, frame = 0;
};

// Starts one program with the probe and waits for its report, at most until the deadline.
Start TimeOneStart(const char* program, ChildEnvironment& environment) {
  Start start;
  int ends[2];
  if (pipe2(ends, O_CLOEXEC) != 0) {
    std::perror("pipe");
    return start;
  }
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, ends[1], ReportFd);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  // What the program says on its standard error is shown only when it fails.
  char errors[] = "/tmp/lichtkurven-startup-XXXXXX";
  const int errorFd = mkstemp(errors);
  if (errorFd >= 0) {
    unlink(errors);
    posix_spawn_file_actions_adddup2(&actions, errorFd, STDERR_FILENO);
  }
  std::string path = program;
  char* args[] = {path.data(), nullptr};

  const Clock::time_point begun = Clock::now();
  pid_t pid = 0;
  const int spawned = posix_spawn(&pid, program, &actions, nullptr, args, environment.Pointers());
  posix_spawn_file_actions_destroy(&actions);
  close(ends[1]);
  if (spawned != 0) {
    if (errorFd >= 0) {
      close(errorFd);
    }
    std::fprintf(stderr, "cannot start %s: %s\n", program, std::strerror(spawned));
    close(ends[0]);
    return start;
  }
  std::string text;
  Clock::time_point arrived{};
  while (text.find('\n') == std::string::npos) {
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(begun + Deadline - Clock::now());
    pollfd wait{ends[0], POLLIN, 0};
    if (left.count() <= 0 || poll(&wait, 1, static_cast<int>(left.count())) <= 0) {
      break;
    }
    char buffer[256];
    const ssize_t got = read(ends[0], buffer, sizeof buffer);
    arrived = Clock::now();
    if (got <= 0) {
      break;
    }
    text.append(buffer, static_cast<std::size_t>(got));
  }
  close(ends[0]);
  long peak = 0;
  long long loaded = 0, made = 0, shown = 0, frame = 0, cpu = 0;
  if (std::sscanf(text.c_str(), "shown %ld %lld %lld %lld %lld %lld", &peak, &loaded, &made, &shown,
                  &frame, &cpu) == 6) {
    start.reported = true;
    start.milliseconds = std::chrono::duration<double, std::milli>(arrived - begun).count();
    start.peakKiB = peak;
    start.cpuMilliseconds = static_cast<double>(cpu) / 1000.0;
    const long long at = Microseconds(begun);
    start.loading = static_cast<double>(loaded - at) / 1000.0;
    start.application = static_cast<double>(made - loaded) / 1000.0;
    start.window = static_cast<double>(shown - made) / 1000.0;
    start.frame = static_cast<double>(frame - shown) / 1000.0;
  } else {
    std::fprintf(stderr, "%s reported no first frame within %lld s; ending it\n", program,
                 static_cast<long long>(Deadline.count()));
    kill(pid, SIGKILL);
  }
  int status = 0;
  waitpid(pid, &status, 0);
  if (errorFd >= 0) {
    if (!start.reported) {
      char buffer[4096];
      ssize_t got = 0;
      lseek(errorFd, 0, SEEK_SET);
      while ((got = read(errorFd, buffer, sizeof buffer)) > 0) {
        std::fwrite(buffer, 1, static_cast<std::size_t>(got), stderr);
      }
    }
    close(errorFd);
  }
  return start;
}

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values.empty() ? 0.0 : values[values.size() / 2];
}

double MiB(double kib) {
  return kib / 1024.0;
}

struct Series {
  const char* name;
  const char* path;
  std::vector<Start> starts;

  double Of(double Start::*field) const {
    std::vector<double> values;
    for (const Start& s : starts) {
      values.push_back(s.*field);
    }
    return Median(values);
  }
  double PeakKiB() const {
    std::vector<double> values;
    for (const Start& s : starts) {
      values.push_back(static_cast<double>(s.peakKiB));
    }
    return Median(values);
  }
  void Print() const {
    std::printf(
        "%-12s median %6.1f ms to the first frame shown, %6.1f ms of processor time (phases: "
        "process and libraries %.1f ms, up to the application object %.1f ms, up to the window "
        "shown %.1f ms, its first frame %.1f ms), peak memory (VmHWM) %.1f MiB\n",
        name, Of(&Start::milliseconds), Of(&Start::cpuMilliseconds), Of(&Start::loading),
        Of(&Start::application), Of(&Start::window), Of(&Start::frame), MiB(PeakKiB()));
  }
};

}  // namespace

int main(int argc, char** argv) {
  bool smoke = false;
  const char* programPath = LK_PROGRAM_PATH;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--smoke") == 0) {
      smoke = true;
    } else if (std::strcmp(argv[i], "--program") == 0 && i + 1 < argc) {
      programPath = argv[++i];
    } else {
      std::fprintf(stderr, "usage: %s [--smoke] [--program PATH]\n", argv[0]);
      return 2;
    }
  }
  const int starts = smoke ? 1 : 11;
  ChildEnvironment environment;
  Series program{"lichtkurven", programPath, {}};
  Series floor{"Qt floor", LK_FLOOR_PATH, {}};
  if (!smoke) {
    // Fills the file cache with both programs and their libraries; not counted.
    TimeOneStart(floor.path, environment);
    TimeOneStart(program.path, environment);
  }
  for (int i = 0; i < starts; ++i) {
    for (Series* series : {&floor, &program}) {
      const Start start = TimeOneStart(series->path, environment);
      if (!start.reported) {
        return 1;
      }
      series->starts.push_back(start);
    }
  }
  std::printf("Start-up under the offscreen platform, %d start%s of each, in turns\n", starts,
              starts == 1 ? "" : "s");
  floor.Print();
  program.Print();
  const double time = program.Of(&Start::milliseconds) / floor.Of(&Start::milliseconds);
  const double cpu = program.Of(&Start::cpuMilliseconds) / floor.Of(&Start::cpuMilliseconds);
  const double extra = MiB(program.PeakKiB() - floor.PeakKiB());
  // The processor time varies less than the wall clock when other programs share the machine.
  std::printf(
      "lichtkurven/floor: time %.2f (processor time %.2f; goal: at most 1.5), peak memory %.2f, "
      "%+.1f MiB over the floor (goal: at most +8 MiB)\n",
      time, cpu, program.PeakKiB() / floor.PeakKiB(), extra);
  return 0;
}
