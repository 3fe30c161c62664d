// Times RedrawPlot natively at a list of scroll positions, for the comparison with the browser
// edition's core at the same positions: reads "x y stretch" lines from standard input, redraws
// each position a number of times and prints the median time of one redraw in microseconds.
//   lichtkurven-redraw-timer "SN 1995K" [repeats] < positions
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <string>
#include <vector>

#include "model/catalogue.h"
#include "plot/redraw.h"

namespace {

// A host whose presentation shows nothing, as the core's timing in the browser does.
class QuietHost final : public lk::PlotHost {
 public:
  explicit QuietHost(const lk::Bitmap& reference) : reference_(reference) {}
  std::int32_t XScrollPosition() const override { return x; }
  std::int32_t YScrollPosition() const override { return y; }
  std::int32_t StretchPosition() const override { return stretch; }
  std::string_view DecimalSeparator() const override { return ","; }
  const lk::Bitmap& ReferencePicture() const override { return reference_; }
  void ShowZText(const std::string& /*text*/) override {}
  void Present(const lk::Bitmap& /*picture*/) override {}

  std::int32_t x = 306;
  std::int32_t y = 372;
  std::int32_t stretch = 0;

 private:
  const lk::Bitmap& reference_;
};

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2 || lk::FindSupernova(argv[1]) == nullptr) {
    std::fprintf(stderr, "Aufruf: %s \"SN 1995K\" [Wiederholungen] < Positionen\n", argv[0]);
    return 2;
  }
  const int repeats = argc > 2 ? std::max(1, std::atoi(argv[2])) : 10;
  const lk::Bitmap reference(lk::PlotWidth, lk::PlotHeight);
  QuietHost host(reference);
  lk::PlotState plot;
  lk::CreateBackBuffer(plot, lk::PlotWidth, lk::PlotHeight);
  lk::SelectSupernova(plot, *lk::FindSupernova(argv[1]));
  std::vector<double> micros;
  while (std::cin >> host.x >> host.y >> host.stretch) {
    for (int i = 0; i < repeats; ++i) {
      const auto start = std::chrono::steady_clock::now();
      lk::RedrawPlot(plot, host);
      const auto end = std::chrono::steady_clock::now();
      micros.push_back(std::chrono::duration<double, std::micro>(end - start).count());
    }
  }
  if (micros.empty()) {
    return 1;
  }
  std::nth_element(micros.begin(), micros.begin() + static_cast<std::ptrdiff_t>(micros.size() / 2),
                   micros.end());
  std::printf("%.3f\n", micros[micros.size() / 2]);
  return 0;
}
