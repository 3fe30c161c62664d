#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "plot/canvas.h"

namespace lk {

// Width and height of the plot area, of BackBuffer and of the reference picture.
inline constexpr std::int32_t PlotWidth = 750;
inline constexpr std::int32_t PlotHeight = 670;

// What the window gives the redraw: the live scroll positions, the reference picture (shown by
// Image1), the z box (Edit1), the user's decimal separator and the paint box (PaintBox1).
class PlotHost {
 public:
  virtual ~PlotHost() = default;
  virtual std::int32_t XScrollPosition() const = 0;  // xscrollbar
  virtual std::int32_t YScrollPosition() const = 0;  // yscrollbar
  virtual std::int32_t StretchPosition() const = 0;  // stretch
  virtual std::string_view DecimalSeparator() const = 0;
  virtual const Bitmap& ReferencePicture() const = 0;
  virtual void ShowZText(const std::string& text) = 0;
  // Shows the finished picture in the plot area, 1:1.
  virtual void Present(const Bitmap& picture) = 0;
};

// The off-screen picture of the plot area and its canvas, whose pen, brush and font state lasts
// from one redraw to the next. Empty until CreateBackBuffer.
extern Bitmap BackBuffer;
extern Canvas BackBufferCanvas;

// Creates BackBuffer: a new bitmap whose width and then height are set to the given size.
void CreateBackBuffer(std::int32_t width, std::int32_t height);

// Copies the reference picture onto BackBuffer at (0, 0).
void CopyReference(const PlotHost& host);
// Hands all of BackBuffer to the paint box.
void PresentBackBuffer(PlotHost& host);

// Composes the full plot of SelectedSupernova at the host's scroll positions in BackBuffer and
// presents it. Preconditions: BackBuffer exists and a supernova is selected.
void RedrawPlot(PlotHost& host);

}  // namespace lk
