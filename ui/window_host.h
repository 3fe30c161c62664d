#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

#include "plot/redraw.h"

namespace lk {

// The window as the redraw sees it: the live positions of the three scroll bars, the picture of
// Image1, the z box Edit1, the user's decimal separator and the paint box PaintBox1, all reached
// through Form1.
class WindowPlotHost final : public PlotHost {
 public:
  std::int32_t XScrollPosition() const override;
  std::int32_t YScrollPosition() const override;
  std::int32_t StretchPosition() const override;
  std::string_view DecimalSeparator() const override { return decimalSeparator_; }
  const Bitmap& ReferencePicture() const override { return reference_; }
  void ShowZText(const std::string& text) override;
  void Present(const Bitmap& picture) override;

  // Reads the decimal separator of the current regional settings.
  void ReadDecimalSeparator();
  void SetReferencePicture(Bitmap picture) { reference_ = std::move(picture); }

  // How many redraws have run since the window was created.
  std::int64_t RedrawCount() const { return redrawCount_; }
  void CountRedraw() { ++redrawCount_; }
  void ResetRedrawCount() { redrawCount_ = 0; }

 private:
  std::string decimalSeparator_ = ",";
  Bitmap reference_;
  std::int64_t redrawCount_ = 0;
};

// The host of the one window.
WindowPlotHost& PlotArea();

// Redraws the plot of the window from its current state.
void RedrawPlot();

}  // namespace lk
