// The redraw runs at every scroll step: once BackBuffer exists it must not touch the heap.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <cstring>
#include <new>

#include "model/catalogue.h"
#include "plot/redraw.h"

// The replacements below pair malloc with free; GCC cannot see that when it inlines them.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

namespace {
std::atomic<bool> counting{false};
std::atomic<long> allocations{0};
}  // namespace

void* operator new(std::size_t size) {
  if (counting.load()) {
    ++allocations;
  }
  if (void* p = std::malloc(size == 0 ? 1 : size)) {
    return p;
  }
  throw std::bad_alloc();
}
void* operator new[](std::size_t size) {
  return operator new(size);
}
void operator delete(void* p) noexcept {
  std::free(p);
}
void operator delete[](void* p) noexcept {
  std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
  std::free(p);
}
void operator delete[](void* p, std::size_t) noexcept {
  std::free(p);
}

namespace lk {
namespace {

// A host that keeps nothing on the heap: the z text goes into a fixed buffer.
class QuietHost final : public PlotHost {
 public:
  Bitmap Reference{PlotWidth, PlotHeight};
  std::int32_t X = 306, Y = 372, Stretch = 0;
  char ZText[32] = {};
  const Bitmap* Shown = nullptr;

  std::int32_t XScrollPosition() const override { return X; }
  std::int32_t YScrollPosition() const override { return Y; }
  std::int32_t StretchPosition() const override { return Stretch; }
  std::string_view DecimalSeparator() const override { return ","; }
  const Bitmap& ReferencePicture() const override { return Reference; }
  void ShowZText(const std::string& text) override {
    std::strncpy(ZText, text.c_str(), sizeof ZText - 1);
  }
  void Present(const Bitmap& picture) override { Shown = &picture; }
};

TEST(RedrawAllocation, RedrawsWithoutHeapAllocation) {
  QuietHost host;
  CreateBackBuffer(PlotWidth, PlotHeight);
  long total = 0;
  for (const SupernovaRecord& entry : SupernovaCatalogue) {
    SelectSupernova(entry);
    for (const std::int32_t stretch : {0, 1, 50, 123, 150}) {
      host.Stretch = stretch;
      host.X = -50 + 11 * stretch / 3;
      host.Y = 3 * stretch;
      counting = true;
      RedrawPlot(host);
      counting = false;
      total += allocations.exchange(0);
    }
  }
  EXPECT_EQ(total, 0);
  EXPECT_EQ(host.Shown, &BackBuffer);
  EXPECT_STREQ(host.ZText, "1,5");
}

}  // namespace
}  // namespace lk
