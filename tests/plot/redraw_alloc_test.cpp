// Once BackBuffer exists, a redraw must not touch the heap: it runs at every scroll step, and an
// allocation there costs time and can fail. This binary counts the calls of the global operator
// new (which is why it is a test executable of its own).
#include <gtest/gtest.h>

#include "counting_new.h"
#include "model/catalogue.h"
#include "plot/redraw.h"

namespace lk {
namespace {

class FixedHost : public PlotHost {
 public:
  std::int32_t x = 306, y = 372, stretch = 0;
  Bitmap reference{PlotWidth, PlotHeight};
  std::string zText;  // long enough for every z text without growing
  long presented = 0;

  FixedHost() { zText.reserve(64); }
  std::int32_t XScrollPosition() const override { return x; }
  std::int32_t YScrollPosition() const override { return y; }
  std::int32_t StretchPosition() const override { return stretch; }
  std::string_view DecimalSeparator() const override { return ","; }
  const Bitmap& ReferencePicture() const override { return reference; }
  void ShowZText(const std::string& text) override { zText.assign(text); }
  void Present(const Bitmap&) override { ++presented; }
};

TEST(RedrawPlot, AllocatesNoHeapMemoryOnceBackBufferExists) {
  {  // the counter sees allocations at all
    const long before = AllocationCount();
    ::operator delete(::operator new(16));
    ASSERT_EQ(AllocationCount() - before, 1);
  }
  FixedHost host;
  PlotState plot;
  CreateBackBuffer(plot, PlotWidth, PlotHeight);
  for (const SupernovaRecord& entry : SupernovaCatalogue) {
    SelectSupernova(plot, entry);
    const struct {
      std::int32_t x, y, stretch;
    } settings[] = {{306, 372, 0}, {-50, 0, 150}, {500, 460, 37}, {98, 200, 100}};
    for (const auto& s : settings) {
      host.x = s.x;
      host.y = s.y;
      host.stretch = s.stretch;
      const long before = AllocationCount();
      RedrawPlot(plot, host);
      EXPECT_EQ(AllocationCount() - before, 0)
          << Designation(entry) << " at " << s.x << ", " << s.y << ", " << s.stretch;
    }
  }
  EXPECT_EQ(host.presented, 20);
}

}  // namespace
}  // namespace lk
