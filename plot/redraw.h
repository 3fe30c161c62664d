#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

#include "model/catalogue.h"
#include "plot/canvas.h"

namespace lk {

// Width and height of the plot area, of a plot's BackBuffer and of the reference picture.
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

// A host without a window: fixed scroll positions and decimal separator, over a reference
// picture that it reads in place (so it must outlive the host). Keeps the z text it is given and
// a copy of the picture it is shown.
class FixedPlotHost final : public PlotHost {
 public:
  FixedPlotHost(const Bitmap& reference, std::int32_t xscrollbarPosition,
                std::int32_t yscrollbarPosition, std::int32_t stretchPosition,
                std::string decimalSeparator = ",")
      : reference_(reference),
        x_(xscrollbarPosition),
        y_(yscrollbarPosition),
        stretch_(stretchPosition),
        decimalSeparator_(std::move(decimalSeparator)) {}
  // The reference must not be a temporary.
  FixedPlotHost(Bitmap&&, std::int32_t, std::int32_t, std::int32_t, std::string = ",") = delete;

  std::int32_t XScrollPosition() const override { return x_; }
  std::int32_t YScrollPosition() const override { return y_; }
  std::int32_t StretchPosition() const override { return stretch_; }
  std::string_view DecimalSeparator() const override { return decimalSeparator_; }
  const Bitmap& ReferencePicture() const override { return reference_; }
  void ShowZText(const std::string& text) override { zText_ = text; }
  void Present(const Bitmap& picture) override { presented_ = picture; }

  const std::string& ShownZText() const { return zText_; }
  const Bitmap& Presented() const { return presented_; }

 private:
  const Bitmap& reference_;
  std::int32_t x_;
  std::int32_t y_;
  std::int32_t stretch_;
  std::string decimalSeparator_;
  std::string zText_;
  Bitmap presented_;
};

// The state of one plot: the chosen entry and its curve state, and the off-screen picture of the
// plot area with its canvas, whose pen, brush and font state lasts from one redraw to the next.
// BackBuffer is empty until CreateBackBuffer. The canvas draws on the state's own BackBuffer, so
// the state stays where it was made.
struct PlotState : CurveSelection {
  PlotState() = default;
  PlotState(const PlotState&) = delete;
  PlotState& operator=(const PlotState&) = delete;

  Bitmap BackBuffer;
  Canvas BackBufferCanvas{BackBuffer};
};

// Creates BackBuffer: a new bitmap whose width and then height are set to the given size.
void CreateBackBuffer(PlotState& state, std::int32_t width, std::int32_t height);

// Copies the reference picture onto BackBuffer at (0, 0).
void CopyReference(PlotState& state, const PlotHost& host);
// Hands all of BackBuffer to the paint box.
void PresentBackBuffer(const PlotState& state, PlotHost& host);

// Draws the model curve of the loaded entry as one polyline, a vertex every CurveStep days of
// model time from state.CurveTime while the running time stays at or below state.EndTime (the test
// comes after the step, so at least one sample is drawn). Uses the canvas's pen as it stands.
// A sample whose magnitude is not finite is left out and the polyline starts again at the next
// finite one. Leaves CurveTime at the first sample time above EndTime and CurveMagnitude at the
// last sample's magnitude.
void TraceCurve(Canvas& canvas, CurveStateData& state, double stretchFactor,
                std::int32_t axisOriginY);

// Draws a marker on each of the first PointCount measured points of the state, in slot order.
void DrawMeasuredPoints(Canvas& canvas, const CurveStateData& state, double stretchFactor,
                        std::int32_t pointShiftY, std::int32_t axisOriginY);

// One marker centred on (x, y): a red ring about two pixels thick around a white centre, covering
// x - 4 .. x + 3 and y - 4 .. y + 3. Sets the pen colour to pure red.
void DrawMarker(Canvas& canvas, std::int32_t x, std::int32_t y);

// Composes the full plot of the state's SelectedSupernova at the host's scroll positions in its
// BackBuffer and presents it. Preconditions: BackBuffer exists and a supernova is selected.
void RedrawPlot(PlotState& state, PlotHost& host);

}  // namespace lk
