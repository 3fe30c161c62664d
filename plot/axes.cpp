#include "plot/axes.h"

#include <array>
#include <charconv>
#include <string>
#include <string_view>

#include "plot/geometry.h"

namespace lk {

namespace {

struct Label {
  std::string_view Text;
  std::int32_t OffsetY;
};

// One layout. Offsets in pixels: y from the axis origin's row, x from its column.
struct AxisLayout {
  std::int32_t LowerEndY;
  std::int32_t UpperEndY;
  std::int32_t TickCount;
  std::array<std::int32_t, 4> TicksY;  // top to bottom
  std::int32_t LabelCount;
  std::array<Label, 4> Labels;  // top to bottom
  std::int32_t TimeAxisY;
  std::int32_t TimeAxisRightX;
  std::int32_t RightTickCount;
  std::array<std::int32_t, 8> RightTicksX;
};

constexpr std::int32_t TimeAxisLeftX = -125;
constexpr std::int32_t LeftTickX = 70;  // left of the magnitude axis, before compression
constexpr std::int32_t LabelX = -20;
constexpr std::int32_t TickHalf = 4;

constexpr std::array<std::int32_t, 4> ShortTicks{-38, 75, 188, 301};
constexpr std::array<std::int32_t, 4> LongTicks{75, 188, 301, 0};
constexpr std::array<std::int32_t, 8> TimeTicks{69, 138, 208, 277, 346, 415, 484, 553};

constexpr AxisLayout Layout(AxisStyle style) {
  switch (style) {
    case AxisStyle::Short24to27:
      return {360, -50, 4, ShortTicks, 4, {{{"24", -44}, {"25", 69}, {"26", 182}, {"27", 295}}},
              301, 350, 5, TimeTicks};
    case AxisStyle::Short22to25:
      // The tick at +75, between "22" and "24", has no label.
      return {360, -50, 4, ShortTicks, 3, {{{"22", -44}, {"24", 182}, {"25", 295}, {}}},
              301, 350, 5, TimeTicks};
    case AxisStyle::Long25to28:
      // The lowest label has no tick under it.
      return {550, 40,  3, LongTicks, 4, {{{"25", 69}, {"26", 182}, {"27", 295}, {"28", 408}}},
              527, 560, 8, TimeTicks};
    case AxisStyle::Long24to27:
      break;
  }
  return {550, 40,  3, LongTicks, 4, {{{"24", 69}, {"25", 182}, {"26", 295}, {"27", 408}}},
          527, 560, 8, TimeTicks};
}

// Coordinates are formed in 64 bits and held to the 32-bit range; the layouts only ever move
// lines along their own axis, so a held coordinate lies as far outside the bitmap as before.
void Line(Canvas& canvas, std::int64_t x0, std::int64_t y0, std::int64_t x1, std::int64_t y1) {
  canvas.MoveTo(SaturateToInt32(x0), SaturateToInt32(y0));
  canvas.LineTo(SaturateToInt32(x1), SaturateToInt32(y1));
}

}  // namespace

void DrawAxes(Canvas& canvas, AxisStyle style, std::int32_t axisOriginX, std::int32_t axisOriginY,
              double stretchFactor, std::int32_t labelShift) {
  const AxisLayout layout = Layout(style);
  const std::int64_t ax = axisOriginX;
  const std::int64_t by = axisOriginY;
  const std::int64_t timeAxisY = by + layout.TimeAxisY;

  canvas.PenColor = PureRed;
  // The magnitude axis, drawn upwards.
  Line(canvas, ax, by + layout.LowerEndY, ax, by + layout.UpperEndY);
  for (std::int32_t i = 0; i < layout.TickCount; ++i) {
    const std::int64_t y = by + layout.TicksY[static_cast<std::size_t>(i)];
    Line(canvas, ax - TickHalf, y, ax + TickHalf, y);
  }
  canvas.FontColor = PureRed;
  for (std::int32_t i = 0; i < layout.LabelCount; ++i) {
    const Label& label = layout.Labels[static_cast<std::size_t>(i)];
    std::string shifted;
    if (labelShift != 0) {
      std::int32_t number = 0;
      std::from_chars(label.Text.data(), label.Text.data() + label.Text.size(), number);
      shifted = std::to_string(std::int64_t{number} + labelShift);
    }
    canvas.TextOut(SaturateToInt32(ax + LabelX), SaturateToInt32(by + label.OffsetY),
                   labelShift != 0 ? std::string_view(shifted) : label.Text);
  }
  // The time axis and its ticks, the left one first. Offsets are scaled in extended precision.
  Line(canvas, ax + TimeAxisLeftX, timeAxisY, ax + layout.TimeAxisRightX, timeAxisY);
  const long double f = stretchFactor;
  const auto tick = [&](std::int64_t x) {
    Line(canvas, x, timeAxisY + TickHalf, x, timeAxisY - TickHalf);
  };
  tick(ax - RoundHalfEven(LeftTickX * f));
  for (std::int32_t i = 0; i < layout.RightTickCount; ++i) {
    tick(ax + RoundHalfEven(layout.RightTicksX[static_cast<std::size_t>(i)] * f));
  }
}

}  // namespace lk
