#include "plot/axes.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <string_view>
#include <utility>
#include <vector>

#include "plot/geometry.h"
#include "plot/redraw.h"

namespace lk {
namespace {

using Pixels = std::set<std::pair<std::int32_t, std::int32_t>>;

Pixels RedPixels(const Bitmap& b) {
  Pixels red;
  for (std::int32_t y = 0; y < b.Height(); ++y) {
    for (std::int32_t x = 0; x < b.Width(); ++x) {
      if (b.Pixel(x, y) == PureRed) {
        red.insert({x, y});
      }
    }
  }
  return red;
}

// Pixels of a vertical or horizontal run, both ends included, cut to the plot area.
void AddRun(Pixels& p, std::int32_t x0, std::int32_t y0, std::int32_t x1, std::int32_t y1) {
  for (std::int32_t y = std::min(y0, y1); y <= std::max(y0, y1); ++y) {
    for (std::int32_t x = std::min(x0, x1); x <= std::max(x0, x1); ++x) {
      if (x >= 0 && y >= 0 && x < PlotWidth && y < PlotHeight) {
        p.insert({x, y});
      }
    }
  }
}

// The red glyph pixels of a label, taken from the font as drawn on its own.
void AddLabel(Pixels& p, std::int32_t x, std::int32_t y, std::string_view text) {
  Bitmap b(Canvas::TextWidth(text), Canvas::TextHeight);
  Canvas canvas(b);
  canvas.FontColor = PureRed;
  canvas.TextOut(0, 0, text);
  for (const auto& [gx, gy] : RedPixels(b)) {
    if (x + gx >= 0 && y + gy >= 0 && x + gx < PlotWidth && y + gy < PlotHeight) {
      p.insert({x + gx, y + gy});
    }
  }
}

struct AxesFixture : ::testing::Test {
  Bitmap bitmap{PlotWidth, PlotHeight};
  Canvas canvas{bitmap};

  Pixels Draw(AxisStyle style, std::int32_t ax, std::int32_t by, double f) {
    DrawAxes(canvas, style, ax, by, f);
    return RedPixels(bitmap);
  }
  // Columns where the time ticks stand: red pixels of row T + 1, which only the ticks and the
  // magnitude axis (column ax) reach.
  std::vector<std::int32_t> TickColumns(std::int32_t row, std::int32_t ax) const {
    std::vector<std::int32_t> columns;
    for (std::int32_t x = 0; x < PlotWidth; ++x) {
      if (x != ax && bitmap.Pixel(x, row) == PureRed) {
        columns.push_back(x);
      }
    }
    return columns;
  }
};

TEST_F(AxesFixture, Short24to27AtTheStartPositionsHasExactlyTheListedPixels) {
  // ax = 306 + 108, by = 360 - 372.
  const Pixels drawn = Draw(AxisStyle::Short24to27, 414, -12, 1.0);
  Pixels expected;
  AddRun(expected, 414, 0, 414, 348);  // the magnitude axis, up to the top edge
  for (const std::int32_t row : {63, 176, 289}) {
    AddRun(expected, 410, row, 417, row);  // the tick at -50 is outside
  }
  // Label cells: white boxes with red digits ("24" lies above the top edge).
  AddLabel(expected, 394, 57, "25");
  AddLabel(expected, 394, 170, "26");
  AddLabel(expected, 394, 283, "27");
  AddRun(expected, 289, 289, 749, 289);  // the time axis to the right edge, across the "27" cell
  for (const std::int32_t column : {344, 483, 552, 622, 691}) {
    AddRun(expected, column, 286, column, 293);
  }
  EXPECT_EQ(drawn, expected);
  // The white cells themselves.
  EXPECT_EQ(bitmap.Pixel(394, 57), White);
  EXPECT_EQ(Canvas::TextWidth("25"), 12);
  EXPECT_EQ(canvas.PenColor, PureRed);
  EXPECT_EQ(canvas.FontColor, PureRed);
}

TEST_F(AxesFixture, LongStylesHangTheTimeAxisLowerAndHaveNoFourthTick) {
  for (const AxisStyle style : {AxisStyle::Long25to28, AxisStyle::Long24to27}) {
    bitmap = Bitmap(PlotWidth, PlotHeight);
    Draw(style, 414, -12, 1.0);
    // Magnitude axis rows by + 41 .. by + 550.
    EXPECT_NE(bitmap.Pixel(414, 28), PureRed);
    EXPECT_EQ(bitmap.Pixel(414, 29), PureRed);
    EXPECT_EQ(bitmap.Pixel(414, 538), PureRed);
    EXPECT_NE(bitmap.Pixel(414, 539), PureRed);
    // Ticks at rows 63, 176, 289, columns 410 .. 417; none at 402 (by + 414).
    for (const std::int32_t row : {63, 176, 289}) {
      EXPECT_EQ(bitmap.Pixel(410, row), PureRed) << row;
      EXPECT_EQ(bitmap.Pixel(417, row), PureRed) << row;
      EXPECT_NE(bitmap.Pixel(418, row), PureRed) << row;
    }
    for (std::int32_t x = 406; x < 425; ++x) {
      EXPECT_EQ(bitmap.Pixel(x, 402) == PureRed, x == 414) << x;
    }
    // Four labels, with cells at rows 57, 170, 283 and 396.
    for (const std::int32_t top : {57, 170, 283, 396}) {
      EXPECT_EQ(bitmap.Pixel(394, top), White) << top;
      EXPECT_EQ(bitmap.Pixel(394, top - 1), White) << top;  // nothing drawn above a cell
      int ink = 0;
      for (std::int32_t y = top; y < top + 13; ++y) {
        for (std::int32_t x = 394; x < 406; ++x) {
          ink += bitmap.Pixel(x, y) == PureRed ? 1 : 0;
        }
      }
      EXPECT_GT(ink, 10) << top;
    }
    // The time axis in row 515, columns 289 .. 749 (ax - 125 .. ax + 559 cut at the edge).
    EXPECT_NE(bitmap.Pixel(288, 515), PureRed);
    EXPECT_EQ(bitmap.Pixel(289, 515), PureRed);
    EXPECT_EQ(bitmap.Pixel(749, 515), PureRed);
    EXPECT_EQ(TickColumns(516, 414), (std::vector<std::int32_t>{344, 483, 552, 622, 691}));
  }
}

TEST_F(AxesFixture, LabelsOfEachStyle) {
  // Which label cells carry digits: offsets -44, 69, 182, 295, 408 from by, at ax - 20.
  const struct {
    AxisStyle style;
    std::vector<std::string_view> labels;  // per offset, "" for none
  } cases[] = {
      {AxisStyle::Short24to27, {"24", "25", "26", "27", ""}},
      {AxisStyle::Short22to25, {"22", "", "24", "25", ""}},
      {AxisStyle::Long25to28, {"", "25", "26", "27", "28"}},
      {AxisStyle::Long24to27, {"", "24", "25", "26", "27"}},
  };
  const std::int32_t offsets[] = {-44, 69, 182, 295, 408};
  for (const auto& c : cases) {
    bitmap = Bitmap(PlotWidth, PlotHeight);
    DrawAxes(canvas, c.style, 300, 100, 1.0);
    for (std::size_t i = 0; i < 5; ++i) {
      const std::int32_t top = 100 + offsets[i];
      // Compare the cell with the label drawn alone, ignoring the columns of the tick (296 .. 303
      // lie right of the cell, which ends at 291) and the time axis row.
      Bitmap alone(12, 13);
      Canvas aloneCanvas(alone);
      aloneCanvas.FontColor = PureRed;
      if (!c.labels[i].empty()) {
        aloneCanvas.TextOut(0, 0, c.labels[i]);
      }
      const bool crossedByTimeAxis = 401 >= top && 401 < top + 13;
      for (std::int32_t y = 0; y < 13; ++y) {
        for (std::int32_t x = 0; x < 12; ++x) {
          if (crossedByTimeAxis && top + y == 401) {
            continue;
          }
          const bool red = bitmap.Pixel(280 + x, top + y) == PureRed;
          ASSERT_EQ(red, alone.Pixel(x, y) == PureRed)
              << "style " << static_cast<int>(c.style) << " offset " << offsets[i];
        }
      }
    }
  }
}

TEST_F(AxesFixture, Short22to25KeepsTheUnlabelledTick) {
  Draw(AxisStyle::Short22to25, 300, 100, 1.0);
  for (const std::int32_t d : {-38, 75, 188, 301}) {
    EXPECT_EQ(bitmap.Pixel(296, 100 + d), PureRed) << d;
    EXPECT_EQ(bitmap.Pixel(303, 100 + d), PureRed) << d;
  }
}

TEST_F(AxesFixture, TimeTickOffsetsFollowTheStretchInExtendedPrecision) {
  const struct {
    std::int32_t stretch;
    std::int32_t left;
    std::vector<std::int32_t> right;  // as many as listed
  } cases[] = {
      {0, 70, {69, 138, 208, 277, 346, 415, 484, 553}},
      {50, 47, {46, 92, 139, 185, 231, 277, 323, 369}},
      {100, 35, {34, 69, 104, 138, 173, 208, 242, 276}},
      {150, 28, {28, 55, 83, 111, 138, 166, 194, 221}},
      {12, 63, {}},
      {84, -1, {37}},
      {70, -1, {41}},
  };
  const std::int32_t ax = 150, by = 100, row = by + 527 + 1;
  for (const auto& c : cases) {
    bitmap = Bitmap(PlotWidth, PlotHeight);
    DrawAxes(canvas, AxisStyle::Long24to27, ax, by, StretchFactor(c.stretch));
    const std::vector<std::int32_t> columns = TickColumns(row, ax);
    ASSERT_EQ(columns.size(), 9U) << c.stretch;
    if (c.left >= 0) {
      EXPECT_EQ(ax - columns[0], c.left) << c.stretch;
    }
    for (std::size_t i = 0; i < c.right.size(); ++i) {
      EXPECT_EQ(columns[i + 1] - ax, c.right[i]) << c.stretch << " tick " << i;
    }
    // Each tick covers rows T - 3 .. T + 4.
    EXPECT_NE(bitmap.Pixel(columns[1], by + 527 - 4), PureRed);
    EXPECT_EQ(bitmap.Pixel(columns[1], by + 527 - 3), PureRed);
    EXPECT_EQ(bitmap.Pixel(columns[1], by + 527 + 4), PureRed);
    EXPECT_NE(bitmap.Pixel(columns[1], by + 527 + 5), PureRed);
  }
  // The short styles have five ticks on the right. Their time axis runs through the lowest
  // label's cell (columns ax - 20 .. ax - 9), whose digits are left out here.
  bitmap = Bitmap(PlotWidth, PlotHeight);
  DrawAxes(canvas, AxisStyle::Short24to27, ax, by, 1.0);
  std::vector<std::int32_t> columns = TickColumns(by + 302, ax);
  std::erase_if(columns, [&](std::int32_t x) { return x >= ax - 20 && x <= ax - 9; });
  EXPECT_EQ(columns, (std::vector<std::int32_t>{80, 219, 288, 358, 427, 496}));
}

TEST_F(AxesFixture, ShiftingTheOriginShiftsTheWholeDrawing) {
  for (const AxisStyle style : {AxisStyle::Short24to27, AxisStyle::Short22to25,
                                AxisStyle::Long25to28, AxisStyle::Long24to27}) {
    bitmap = Bitmap(PlotWidth, PlotHeight);
    // Positions at which every layout lies wholly inside the plot area.
    const Pixels base = Draw(style, 150, 60, StretchFactor(37));
    bitmap = Bitmap(PlotWidth, PlotHeight);
    const Pixels moved = Draw(style, 151, 59, StretchFactor(37));
    Pixels shifted;
    for (const auto& [x, y] : base) {
      shifted.insert({x + 1, y - 1});
    }
    EXPECT_EQ(moved, shifted);
  }
}

TEST_F(AxesFixture, ExtremeOriginsDrawNothingAndDoNotOverflow) {
  constexpr std::int32_t Min = std::numeric_limits<std::int32_t>::min();
  constexpr std::int32_t Max = std::numeric_limits<std::int32_t>::max();
  for (const auto& [ax, by] : {std::pair{Min, Min}, {Max, Max}, {Min, Max}, {Max, Min}}) {
    DrawAxes(canvas, AxisStyle::Long24to27, ax, by, 0.4);
  }
  EXPECT_TRUE(RedPixels(bitmap).empty());
  // Only the lower end of the magnitude axis reaches the plot when the origin lies far above it.
  DrawAxes(canvas, AxisStyle::Short24to27, 10, -355, 1.0);
  EXPECT_EQ(RedPixels(bitmap), (Pixels{{10, 0}, {10, 1}, {10, 2}, {10, 3}, {10, 4}, {10, 5}}));
}

}  // namespace
}  // namespace lk
