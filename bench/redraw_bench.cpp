// Speed of the redraw that follows every scroll step, against the floor that no redraw can beat:
// two full frame copies (reference picture in, finished picture out) plus one model evaluation
// per curve sample. After Google Benchmark's table it prints, for each supernova, the ratio of the
// median redraw time at the start positions to the median floor time (CPU time, which other
// programs on the machine disturb less than wall-clock time).
//   lichtkurven-bench [--smoke] [Google Benchmark options]
// --smoke runs every benchmark once for a moment, for the test suite: the figures only show that
// it runs.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "model/catalogue.h"
#include "plot/geometry.h"
#include "plot/redraw.h"

namespace {

using lk::Bitmap;

// Stands in for the window: fixed scroll positions, a reference picture with some structure,
// and a presentation that copies the picture as the paint box would.
class BenchHost : public lk::PlotHost {
 public:
  BenchHost(std::int32_t x, std::int32_t y, std::int32_t stretch)
      : x_(x),
        y_(y),
        stretch_(stretch),
        reference_(lk::PlotWidth, lk::PlotHeight),
        screen_(lk::PlotWidth, lk::PlotHeight) {
    for (std::int32_t row = 0; row < lk::PlotHeight; row += 113) {
      for (std::int32_t col = 0; col < lk::PlotWidth; ++col) {
        reference_.SetPixel(col, row, lk::MakeColor(192, 192, 192));
      }
    }
  }
  std::int32_t XScrollPosition() const override { return x_; }
  std::int32_t YScrollPosition() const override { return y_; }
  std::int32_t StretchPosition() const override { return stretch_; }
  std::string_view DecimalSeparator() const override { return ","; }
  const Bitmap& ReferencePicture() const override { return reference_; }
  void ShowZText(const std::string& text) override { zText_ = text; }
  void Present(const Bitmap& picture) override {
    std::memcpy(screen_.Pixels(), picture.Pixels(),
                sizeof(lk::Color) * static_cast<std::size_t>(picture.Width()) *
                    static_cast<std::size_t>(picture.Height()));
    benchmark::DoNotOptimize(screen_.Pixels());
  }

 private:
  std::int32_t x_, y_, stretch_;
  Bitmap reference_;
  Bitmap screen_;
  std::string zText_;
};

void Redraw(benchmark::State& state, const lk::SupernovaRecord* entry, std::int32_t stretch) {
  BenchHost host(306, 372, stretch);
  lk::PlotState plot;
  lk::CreateBackBuffer(plot, lk::PlotWidth, lk::PlotHeight);
  lk::SelectSupernova(plot, *entry);
  for (auto _ : state) {
    lk::RedrawPlot(plot, host);
    benchmark::ClobberMemory();
  }
}

// Two frame copies and the model evaluations of one trace: the work that any redraw must do.
void Floor(benchmark::State& state, const lk::SupernovaRecord* entry) {
  Bitmap reference(lk::PlotWidth, lk::PlotHeight);
  Bitmap back(lk::PlotWidth, lk::PlotHeight);
  Bitmap screen(lk::PlotWidth, lk::PlotHeight);
  const std::size_t bytes = sizeof(lk::Color) * static_cast<std::size_t>(lk::PlotWidth) *
                            static_cast<std::size_t>(lk::PlotHeight);
  std::vector<double> times;
  double t = entry->StartTime;
  times.push_back(t);  // the trace evaluates its first sample twice
  do {
    times.push_back(t);
    t = lk::NextSampleTime(t);
  } while (t <= entry->EndTime);
  for (auto _ : state) {
    std::memcpy(back.Pixels(), reference.Pixels(), bytes);
    double sum = 0.0;
    for (double sample : times) {
      sum += lk::ModelMagnitude(entry->Params, sample);
    }
    benchmark::DoNotOptimize(sum);
    std::memcpy(screen.Pixels(), back.Pixels(), bytes);
    benchmark::ClobberMemory();
  }
}

// Keeps the median of every benchmark (the one run's time when it ran once) while the console
// shows the usual table.
class MedianReporter : public benchmark::ConsoleReporter {
 public:
  // Colours only on a terminal, so that the ratio lines stand alone in a log or a pipe.
  MedianReporter() : ConsoleReporter(isatty(STDOUT_FILENO) != 0 ? OO_ColorTabular : OO_Tabular) {}
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) {
      if ((run.run_type == Run::RT_Aggregate && run.aggregate_name == "median") ||
          (run.run_type == Run::RT_Iteration && run.repetitions <= 1)) {
        medians[run.run_name.function_name] = run.GetAdjustedCPUTime();
      }
    }
    ConsoleReporter::ReportRuns(runs);
  }
  std::map<std::string, double> medians;
};

std::string Name(const char* kind, const lk::SupernovaRecord& entry, const char* setting = "") {
  return std::string(kind) + "/" + std::string(lk::Designation(entry)) + setting;
}

}  // namespace

// Nine repetitions, of which the table shows the aggregates; in smoke mode one short run.
void Configure(benchmark::internal::Benchmark* b, bool smoke) {
  b->Unit(benchmark::kMicrosecond);
  if (smoke) {
    b->Repetitions(1)->MinTime(0.001);
  } else {
    b->Repetitions(9)->ReportAggregatesOnly(true);
  }
}

int main(int argc, char** argv) {
  const bool smoke = argc > 1 && std::strcmp(argv[1], "--smoke") == 0;
  if (smoke) {
    argv[1] = argv[0];
    --argc;
    ++argv;
  }
  for (const lk::SupernovaRecord& entry : lk::SupernovaCatalogue) {
    Configure(benchmark::RegisterBenchmark(Name("RedrawPlot", entry, "/start").c_str(), Redraw,
                                           &entry, 0),
              smoke);
    Configure(benchmark::RegisterBenchmark(Name("RedrawPlot", entry, "/stretch150").c_str(), Redraw,
                                           &entry, 150),
              smoke);
    Configure(benchmark::RegisterBenchmark(Name("Floor", entry).c_str(), Floor, &entry), smoke);
  }
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
    return 1;
  }
  MedianReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();

  for (const lk::SupernovaRecord& entry : lk::SupernovaCatalogue) {
    const auto redraw = reporter.medians.find(Name("RedrawPlot", entry, "/start"));
    const auto floor = reporter.medians.find(Name("Floor", entry));
    if (redraw != reporter.medians.end() && floor != reporter.medians.end() && floor->second > 0) {
      std::printf("redraw/floor %s %.2f\n", std::string(lk::Designation(entry)).c_str(),
                  redraw->second / floor->second);
    }
  }
  return 0;
}
