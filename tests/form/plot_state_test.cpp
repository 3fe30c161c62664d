// Two windows in one process: each form core draws in a plot of its own. Their steps are
// interleaved, and after every step each core shows what a core alone shows after its own steps,
// pixel for pixel, and its BackBuffer holds the picture it showed last, whatever the other drew.
#include <gtest/gtest.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "form/form.h"
#include "model/catalogue.h"
#include "plot/redraw.h"
#include "tests/support/catalogue_index.h"
#include "tests/support/form_core_seam.h"
#include "tests/support/quiet_form_view.h"

namespace lk {
namespace {

// A view that keeps the last picture and z text it was shown.
class PictureView final : public QuietFormView {
 public:
  void ShowZText(const std::string& text) override { zText = text; }
  void Present(const Bitmap& picture) override {
    presented = picture;
    ++presents;
  }

  Bitmap presented;
  std::string zText;
  int presents = 0;
};

// A reference picture in which every pixel differs from its neighbours, so that a picture drawn
// over another one's leftovers shows.
Bitmap PatternReference() {
  Bitmap picture(PlotWidth, PlotHeight);
  for (std::int32_t y = 0; y < PlotHeight; ++y) {
    for (std::int32_t x = 0; x < PlotWidth; ++x) {
      picture.SetPixel(x, y,
                       MakeColor(static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y),
                                 static_cast<std::uint8_t>(x * 3 + y * 7)));
    }
  }
  return picture;
}

// A window: its view and its core, created as the window creates them.
struct Window {
  PictureView view;
  FormCore core{view, PatternReference(), ","};
  Window() { core.FormCreate(); }
};

struct Step {
  std::size_t window;  // 0 or 1
  std::string what;
  std::function<void(FormCore&)> act;
};

TEST(TwoFormCores, DrawIndependentlyOfEachOther) {
  const std::vector<Step> steps{
      {0, "choose SN 1995K", [](FormCore& c) { c.Choose(IndexOf("SN 1995K")); }},
      {1, "choose SN 2002fw", [](FormCore& c) { c.Choose(IndexOf("SN 2002fw")); }},
      {0, "x 250", [](FormCore& c) { c.SetPosition(ScrollBarId::X, 250); }},
      {1, "stretch 80", [](FormCore& c) { c.SetPosition(ScrollBarId::Stretch, 80); }},
      {0, "stretch 150", [](FormCore& c) { c.SetPosition(ScrollBarId::Stretch, 150); }},
      {1, "y 100", [](FormCore& c) { c.SetPosition(ScrollBarId::Y, 100); }},
      {0, "drag to 0, 460, 37",
       [](FormCore& c) {
         Seam(c).SetPositions({0, 460, 37});
       }},
      {1, "choose the reference", [](FormCore& c) { c.Choose(ReferenceChoice); }},
      {0, "y 200", [](FormCore& c) { c.SetPosition(ScrollBarId::Y, 200); }},
      {1, "choose SN 2003eq", [](FormCore& c) { c.Choose(IndexOf("SN 2003eq")); }},
      {0, "choose SN 2002kd", [](FormCore& c) { c.Choose(IndexOf("SN 2002kd")); }},
      {1, "x -50", [](FormCore& c) { c.SetPosition(ScrollBarId::X, -50); }},
      {0, "info and back",
       [](FormCore& c) {
         c.OpenPage(FormPage::Info);
         c.LeavePage();
       }},
      {1, "stretch 1 by key",
       [](FormCore& c) { c.KeyPressed(InputKey::Right, NoModifiers, FormControl::Stretch); }},
  };

  std::array<Window, 2> windows;
  std::array<std::vector<const Step*>, 2> own;  // the steps each window took so far
  for (const Step& step : steps) {
    step.act(windows[step.window].core);
    own[step.window].push_back(&step);

    for (std::size_t w = 0; w < windows.size(); ++w) {
      const Window& shared = windows[w];
      if (own[w].empty()) {
        EXPECT_EQ(shared.view.presents, 0) << "window " << w << " after " << step.what;
        continue;
      }
      // A window alone in its process, after the same steps.
      Window alone;
      for (const Step* mine : own[w]) {
        mine->act(alone.core);
      }
      const std::string where = "window " + std::to_string(w) + " after " + step.what;
      EXPECT_EQ(shared.core.State().SelectedSupernova, alone.core.State().SelectedSupernova)
          << where;
      EXPECT_EQ(shared.view.presents, alone.view.presents) << where;
      EXPECT_EQ(shared.view.presented, alone.view.presented) << where;
      EXPECT_EQ(shared.view.zText, alone.view.zText) << where;
      // The picture it showed last is still in its BackBuffer: the other window drew elsewhere.
      EXPECT_EQ(Seam(shared.core).BackBuffer(), shared.view.presented) << where;
    }
  }
  EXPECT_EQ(windows[0].core.State().SelectedSupernova, FindSupernova("SN 2002kd"));
  EXPECT_EQ(windows[1].core.State().SelectedSupernova, FindSupernova("SN 2003eq"));
  EXPECT_NE(windows[0].view.presented, windows[1].view.presented);
}

}  // namespace
}  // namespace lk
