#include "plot/redraw.h"

#include <algorithm>
#include <cmath>

#include "plot/axes.h"
#include "plot/geometry.h"

namespace lk {

void CreateBackBuffer(PlotState& state, std::int32_t width, std::int32_t height) {
  state.BackBuffer.SetWidth(width);
  state.BackBuffer.SetHeight(height);
}

void CopyReference(PlotState& state, const PlotHost& host) {
  state.BackBufferCanvas.Draw(0, 0, host.ReferencePicture());
}

void PresentBackBuffer(const PlotState& state, PlotHost& host) {
  host.Present(state.BackBuffer);
}

void TraceCurve(Canvas& canvas, CurveStateData& state, double stretchFactor,
                std::int32_t axisOriginY) {
  // The first sample is where the pen starts; the loop then draws a line to every sample, the
  // first one (of zero length) included.
  state.CurveMagnitude = ModelMagnitude(state.Params, state.CurveTime);
  bool penUp = !std::isfinite(state.CurveMagnitude);
  if (!penUp) {
    const PixelPoint p =
        CurvePixel(state.CurveTime, state.CurveMagnitude, stretchFactor, state, axisOriginY);
    canvas.MoveTo(p.X, p.Y);
  }
  do {
    state.CurveMagnitude = ModelMagnitude(state.Params, state.CurveTime);
    if (!std::isfinite(state.CurveMagnitude)) {
      penUp = true;
    } else {
      const PixelPoint p =
          CurvePixel(state.CurveTime, state.CurveMagnitude, stretchFactor, state, axisOriginY);
      if (penUp) {
        canvas.MoveTo(p.X, p.Y);
        penUp = false;
      } else {
        canvas.LineTo(p.X, p.Y);
      }
    }
    state.CurveTime = NextSampleTime(state.CurveTime);
  } while (state.CurveTime <= state.EndTime);
}

void DrawMeasuredPoints(Canvas& canvas, const CurveStateData& state, double stretchFactor,
                        std::int32_t pointShiftY, std::int32_t axisOriginY) {
  const std::int32_t count = std::clamp(state.PointCount, 0, MaxMeasuredPoints);
  for (std::int32_t i = 0; i < count; ++i) {
    const PixelPoint p = PointPixel(state.Points[static_cast<std::size_t>(i)], stretchFactor,
                                    state.CurveOriginX, pointShiftY, axisOriginY);
    DrawMarker(canvas, p.X, p.Y);
  }
}

void DrawMarker(Canvas& canvas, std::int32_t x, std::int32_t y) {
  canvas.PenColor = PureRed;
  // A box edge beyond the 32-bit range is held to it; the box then still misses the bitmap.
  const auto edge = [](std::int32_t centre, std::int32_t offset) {
    return SaturateToInt32(std::int64_t{centre} + offset);
  };
  canvas.Ellipse(edge(x, -4), edge(y, -4), edge(x, 4), edge(y, 4));
  canvas.Ellipse(edge(x, -3), edge(y, -3), edge(x, 3), edge(y, 3));
}

void RedrawPlot(PlotState& state, PlotHost& host) {
  // 1. The stretch factor and the z text, from one reading of the stretch position.
  const std::int32_t stretchPosition = host.StretchPosition();
  const double stretchFactor = StretchFactor(stretchPosition);
  host.ShowZText(ZText(stretchPosition, host.DecimalSeparator()));
  // 2. The reference picture.
  CopyReference(state, host);
  // 3. The selected entry, at the horizontal position as it stands. Nothing can move a scroll bar
  // during the redraw, so one reading of each position serves all the steps.
  const SupernovaRecord& entry = *state.SelectedSupernova;
  const std::int32_t xscrollbarPosition = host.XScrollPosition();
  const std::int32_t axisOriginY = AxisOriginY(host.YScrollPosition());
  LoadSupernova(state, entry, xscrollbarPosition);
  // 4. to 6. Axes, curve and markers.
  Canvas& canvas = state.BackBufferCanvas;
  DrawAxes(canvas, entry.AxisStyle, AxisOriginX(xscrollbarPosition), axisOriginY, stretchFactor,
           entry.LabelShift);
  TraceCurve(canvas, state.CurveState, stretchFactor, axisOriginY);
  DrawMeasuredPoints(canvas, state.CurveState, stretchFactor, entry.PointShiftY, axisOriginY);
  // 7. The finished picture, in one copy.
  PresentBackBuffer(state, host);
}

}  // namespace lk
