#include "plot/redraw.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "model/catalogue.h"
#include "model/curve_model.h"
#include "plot/geometry.h"
#include "tests/plot/reference_raster.h"

namespace lk {
namespace {

// A window stand-in: scroll positions, a reference picture, the z box and the paint box.
class TestHost final : public PlotHost {
 public:
  // These defaults are the start positions that many expected pixels below are worked out for.
  std::int32_t X = 306, Y = 372, Stretch = 0;
  std::string Separator = ",";
  Bitmap Reference{PlotWidth, PlotHeight};
  std::string ZText;
  Bitmap Shown;
  int Presentations = 0;
  // Mutable because const getters log here as well. The X and Y positions and the separator are
  // not logged, so the tests leave the moment of their reading open.
  mutable std::vector<std::string> Calls;

  std::int32_t XScrollPosition() const override { return X; }
  std::int32_t YScrollPosition() const override { return Y; }
  std::int32_t StretchPosition() const override {
    Calls.push_back("stretch");
    return Stretch;
  }
  std::string_view DecimalSeparator() const override { return Separator; }
  const Bitmap& ReferencePicture() const override {
    Calls.push_back("reference");
    return Reference;
  }
  void ShowZText(const std::string& text) override {
    Calls.push_back("z " + text);
    ZText = text;
  }
  void Present(const Bitmap& picture) override {
    Calls.push_back("present");
    Shown = picture;
    ++Presentations;
  }
};

// The designation must be in the catalogue, since the result of the lookup is dereferenced at
// once.
const SupernovaRecord& Entry(std::string_view designation) {
  return *FindSupernova(designation);
}

// GoogleTest builds a new fixture for each test, so host and plot start fresh. SetUp creates
// BackBuffer, which the redraws draw into.
struct RedrawFixture : ::testing::Test {
  TestHost host;
  PlotState plot;
  void SetUp() override { CreateBackBuffer(plot, PlotWidth, PlotHeight); }
  void Redraw(const SupernovaRecord& entry, std::int32_t x, std::int32_t y, std::int32_t s) {
    SelectSupernova(plot, entry);
    host.X = x;
    host.Y = y;
    host.Stretch = s;
    RedrawPlot(plot, host);
  }
};

TEST_F(RedrawFixture, RunsItsStepsInOrderAndPresentsBackBufferOnce) {
  host.Calls.clear();
  Redraw(Entry("SN 1997ck"), 306, 372, 50);
  // Stretch 50 stands for z = 0.5. Comparing the whole list also proves that the stretch is read
  // once per redraw and that presenting comes last, after the picture is complete.
  EXPECT_EQ(host.Calls, (std::vector<std::string>{"stretch", "z 0,5", "reference", "present"}));
  EXPECT_EQ(host.Presentations, 1);
  EXPECT_EQ(plot.BackBuffer.Width(), PlotWidth);
  EXPECT_EQ(plot.BackBuffer.Height(), PlotHeight);
  EXPECT_EQ(host.Shown, plot.BackBuffer);
  EXPECT_EQ(plot.BackBufferCanvas.PenColor, PureRed);
  EXPECT_EQ(plot.BackBufferCanvas.FontColor, PureRed);
  // Moving only the other bars writes the same z text again.
  host.Separator = ".";
  // Stretch 150 with the new separator must give "1.5", so the separator has to be asked for again
  // at each redraw.
  Redraw(Entry("SN 1997ck"), 200, 100, 150);
  EXPECT_EQ(host.ZText, "1.5");
}

TEST_F(RedrawFixture, CopyReferenceAndPresentShowThePlainPicture) {
  Redraw(Entry("SN 2002fw"), 306, 372, 0);
  host.Reference = Bitmap(PlotWidth, PlotHeight, MakeColor(12, 34, 56));
  // Row 669 lies below the axes: with y at 372 their origin is 360 - 372 = -12, and the vertical
  // axis ends at row -12 + 550 = 538 at the latest. The redraw further down therefore leaves this
  // pixel as the reference has it.
  host.Reference.SetPixel(749, 669, MakeColor(1, 2, 3));
  CopyReference(plot, host);
  PresentBackBuffer(plot, host);
  EXPECT_EQ(plot.BackBuffer, host.Reference);
  EXPECT_EQ(host.Shown, host.Reference);
  // The next redraw starts from the reference picture again.
  Redraw(Entry("SN 2002fw"), 306, 372, 0);
  EXPECT_EQ(plot.BackBuffer.Pixel(749, 669), MakeColor(1, 2, 3));
  EXPECT_EQ(plot.BackBuffer.Pixel(0, 669), MakeColor(12, 34, 56));
}

// --- The curve trace ------------------------------------------------------------------------

TEST_F(RedrawFixture, TraceDrawsOneLinePerSampleUpToTheEndTime) {
  // The counts are steps of 0.05 days plus one: 1321 samples are 1320 steps, or 66 days. The first
  // sample gets a line too, which runs from the point to itself.
  const struct {
    std::string_view designation;
    std::uint64_t lines;
  } cases[] = {{"SN 1995K", 1321},
               {"SN 1997ck", 1281},
               {"SN 2002fw", 1961},
               {"SN 2002kd", 1141},
               {"SN 2003eq", 1841}};
  for (const auto& c : cases) {
    const SupernovaRecord& entry = Entry(c.designation);
    SelectSupernova(plot, entry);
    LoadSupernova(plot, entry, 306);
    Bitmap bitmap(PlotWidth, PlotHeight);
    Canvas canvas(bitmap);
    TraceCurve(canvas, plot.CurveState, 1.0, AxisOriginY(372));
    EXPECT_EQ(canvas.LineToCalls(), c.lines) << c.designation;
    // The running time ends just past EndTime; the sample before it was drawn.
    double last = entry.StartTime;
    // Starts at 1 because n samples are n - 1 steps apart.
    for (std::uint64_t i = 1; i < c.lines; ++i) {
      last = NextSampleTime(last);
    }
    EXPECT_LE(last, entry.EndTime) << c.designation;
    EXPECT_GT(plot.CurveState.CurveTime, entry.EndTime) << c.designation;
    EXPECT_EQ(plot.CurveState.CurveTime, NextSampleTime(last)) << c.designation;
    // After the trace the two fields belong to different samples: CurveTime is already one step
    // past the end, CurveMagnitude is still that of the last sample drawn.
    EXPECT_EQ(plot.CurveState.CurveMagnitude, ModelMagnitude(entry.Params, last)) << c.designation;
    if (c.designation == "SN 1995K") {
      // The added steps drift slightly below 60. Had they drifted above it, the last sample would
      // be dropped and the count would be 1320.
      EXPECT_EQ(last, 59.999999999998714);
    }

    // Within a full redraw the axes add their own lines: 12 for the short, 14 for the long ones.
    const std::uint64_t before = plot.BackBufferCanvas.LineToCalls();
    // The short axes take 2 axis lines, 4 magnitude ticks and 6 time ticks, together 12. The long
    // ones take 2, 3 and 9, together 14.
    Redraw(entry, 306, 372, 0);
    const bool isShort =
        entry.AxisStyle == AxisStyle::Short24to27 || entry.AxisStyle == AxisStyle::Short22to25;
    EXPECT_EQ(plot.BackBufferCanvas.LineToCalls() - before, c.lines + (isShort ? 12U : 14U))
        << c.designation;
  }
}

TEST_F(RedrawFixture, TraceSkipsSamplesWithoutAMagnitude) {
  // A trace that begins before the rise time: the first samples have no model magnitude.
  const SupernovaRecord& entry = Entry("SN 1997ck");
  SelectSupernova(plot, entry);
  LoadSupernova(plot, entry, 306);
  // Four steps of 0.05 days before the rise time, hence the minimum of 4 skipped samples below.
  plot.CurveState.CurveTime = entry.Params.RiseTime - 0.2;
  double firstFinite = plot.CurveState.CurveTime;
  int skipped = 0;
  while (std::isnan(ModelMagnitude(entry.Params, firstFinite))) {
    firstFinite = NextSampleTime(firstFinite);
    ++skipped;
  }
  ASSERT_GE(skipped, 4);
  Bitmap withGap(PlotWidth, PlotHeight);
  Canvas gapCanvas(withGap);
  gapCanvas.PenColor = PureRed;
  TraceCurve(gapCanvas, plot.CurveState, 1.0, -12);

  // The first trace moved CurveTime past the end, so it is set again before the second one.
  plot.CurveState.CurveTime = firstFinite;
  Bitmap fromFirst(PlotWidth, PlotHeight);
  Canvas firstCanvas(fromFirst);
  firstCanvas.PenColor = PureRed;
  TraceCurve(firstCanvas, plot.CurveState, 1.0, -12);
  // The pictures agree although the line counts differ by one, because the additional line has no
  // length and its pixel is covered by the next line anyway.
  EXPECT_EQ(withGap, fromFirst);
  // The polyline starts at the first finite sample with a move, not a line.
  EXPECT_EQ(gapCanvas.LineToCalls() + 1, firstCanvas.LineToCalls());
  // A trace whose every sample lacks a magnitude draws nothing.
  CurveStateData empty = plot.CurveState;
  empty.Params.PeakWidth = 0;
  // CurveTime is at the end after the trace above; going back to 0 gives the loop many samples to
  // pass over.
  empty.CurveTime = 0;
  Bitmap none(PlotWidth, PlotHeight);
  Canvas noneCanvas(none);
  TraceCurve(noneCanvas, empty, 1.0, -12);
  EXPECT_EQ(none, Bitmap(PlotWidth, PlotHeight));
  EXPECT_EQ(noneCanvas.LineToCalls(), 0U);
}

// --- Layering -------------------------------------------------------------------------------

TEST_F(RedrawFixture, MarkerCentresHideTheCurve) {
  for (const SupernovaRecord& entry : SupernovaCatalogue) {
    Redraw(entry, 306, 372, 0);
    const Bitmap full = plot.BackBuffer;
    // The curve alone, to see where it passes.
    Bitmap curve(PlotWidth, PlotHeight);
    Canvas curveCanvas(curve);
    curveCanvas.PenColor = PureRed;
    // The redraw has used up CurveState, so it is loaded again for the separate trace.
    LoadSupernova(plot, entry, 306);
    TraceCurve(curveCanvas, plot.CurveState, 1.0, AxisOriginY(372));
    int hidden = 0;
    for (std::int32_t i = 0; i < entry.PointCount; ++i) {
      const PixelPoint p = PointPixel(entry.Points[static_cast<std::size_t>(i)], 1.0, 306,
                                      entry.PointShiftY, AxisOriginY(372));
      // The white centre: columns x - 2 .. x + 1, rows y - 2 .. y + 1, unless a later marker
      // overlaps it.
      bool coveredLater = false;
      for (std::int32_t j = i + 1; j < entry.PointCount; ++j) {
        const PixelPoint q = PointPixel(entry.Points[static_cast<std::size_t>(j)], 1.0, 306,
                                        entry.PointShiftY, AxisOriginY(372));
        // A marker covers 8 by 8 pixels, so two of them overlap exactly when both distances are
        // below 8. Later points are painted over earlier ones, which is why j starts behind i.
        coveredLater = coveredLater || (std::abs(q.X - p.X) < 8 && std::abs(q.Y - p.Y) < 8);
      }
      // The 4 by 4 centre must lie inside the picture: p.X = 748 still works, with columns 746 to
      // 749.
      if (coveredLater || p.X < 2 || p.Y < 2 || p.X > 748 || p.Y > 668) {
        continue;
      }
      for (std::int32_t y = p.Y - 2; y <= p.Y + 1; ++y) {
        for (std::int32_t x = p.X - 2; x <= p.X + 1; ++x) {
          EXPECT_EQ(full.Pixel(x, y), White) << Designation(entry) << " point " << i;
          // Counts the pixels that the curve alone would colour but that are white in the full
          // picture. Without such pixels the test would not prove the painting order.
          hidden += curve.Pixel(x, y) == PureRed ? 1 : 0;
        }
      }
      // The ring reaches 4 pixels to the left but 3 to the right, because the 8 columns start at
      // p.X - 4.
      EXPECT_EQ(full.Pixel(p.X - 4, p.Y), PureRed);
      EXPECT_EQ(full.Pixel(p.X + 3, p.Y), PureRed);
    }
    if (Designation(entry) == "SN 1997ck" || Designation(entry) == "SN 1995K") {
      EXPECT_GT(hidden, 0) << Designation(entry) << ": the curve passes under some marker";
    }
  }
}

TEST_F(RedrawFixture, LabelBoxesHideTheReferenceButNotTheCurve) {
  // SN 2002kd at the start positions: the curve runs through the cell of the label "24",
  // columns 394 .. 405, rows 57 .. 69.
  host.Reference = Bitmap(PlotWidth, PlotHeight, MakeColor(0, 0, 255));
  Redraw(Entry("SN 2002kd"), 306, 372, 0);
  // The same text drawn on its own tells ink and box background apart.
  Bitmap label(12, 13);
  Canvas labelCanvas(label);
  labelCanvas.FontColor = PureRed;
  labelCanvas.TextOut(0, 0, "24");
  int curvePixels = 0;
  for (std::int32_t y = 0; y < 13; ++y) {
    for (std::int32_t x = 0; x < 12; ++x) {
      const Color c = plot.BackBuffer.Pixel(394 + x, 57 + y);
      if (label.Pixel(x, y) == PureRed) {
        EXPECT_EQ(c, PureRed);
      } else {
        EXPECT_TRUE(c == White || c == PureRed) << x << "," << y;  // no reference shows
        curvePixels += c == PureRed ? 1 : 0;
      }
    }
  }
  // Curve pixels on the box background show that the curve is drawn after the opaque label; the
  // other way round the box would erase them.
  EXPECT_GT(curvePixels, 3);
  // The columns directly beside the cell still show the reference, so the box is not wider than
  // its 12 columns.
  EXPECT_EQ(plot.BackBuffer.Pixel(393, 57), MakeColor(0, 0, 255));
  EXPECT_EQ(plot.BackBuffer.Pixel(406, 57), MakeColor(0, 0, 255));
}

TEST_F(RedrawFixture, StartPositionsOfSn1997ck) {
  Redraw(Entry("SN 1997ck"), 306, 372, 0);
  EXPECT_EQ(plot.BackBuffer.Pixel(306, 80),
            PureRed);  // the first curve sample, where the line starts
  EXPECT_EQ(plot.BackBuffer.Pixel(338, 60), White);    // the first point's white centre
  EXPECT_EQ(plot.BackBuffer.Pixel(334, 60), PureRed);  // its ring
  // The label "24" lies above the top edge; rows 0 .. 12 at its columns hold at most the curve.
  for (std::int32_t y = 0; y < 13; ++y) {
    for (std::int32_t x = 394; x < 406; ++x) {
      EXPECT_TRUE(plot.BackBuffer.Pixel(x, y) == White || plot.BackBuffer.Pixel(x, y) == PureRed);
    }
  }
}

TEST(DrawMarker, ClipsAtTheEdgesAndFarOutside) {
  // Near these limits x - 4 or x + 3 does not fit into 32 bits. A wrapped coordinate could put a
  // marker into the picture.
  constexpr std::int32_t Min = std::numeric_limits<std::int32_t>::min();
  constexpr std::int32_t Max = std::numeric_limits<std::int32_t>::max();
  Bitmap whole(20, 20);
  Canvas wholeCanvas(whole);
  DrawMarker(wholeCanvas, 10, 10);
  EXPECT_EQ(wholeCanvas.PenColor, PureRed);
  // Centred on the corner, only the lower right quarter of the same marker shows.
  Bitmap corner(10, 10);
  Canvas cornerCanvas(corner);
  DrawMarker(cornerCanvas, 0, 0);
  for (std::int32_t y = 0; y < 10; ++y) {
    for (std::int32_t x = 0; x < 10; ++x) {
      // Offsets 0 to 9 from the marker's centre are compared, so clipping must cut the marker
      // without shifting it.
      EXPECT_EQ(corner.Pixel(x, y), whole.Pixel(x + 10, y + 10)) << x << "," << y;
    }
  }
  // Black, because a marker paints red and white, and its white centre would go unnoticed on a
  // white picture.
  Bitmap far(10, 10, Black);
  Canvas farCanvas(far);
  for (const auto& [x, y] : {std::pair{Min, Min}, {Max, Max}, {Min, Max}, {Max, Min}, {Max, 3}}) {
    DrawMarker(farCanvas, x, y);
  }
  EXPECT_EQ(far, Bitmap(10, 10, Black));
}

// --- Whole pictures -------------------------------------------------------------------------

// The plot of one state composed from the drawing rules alone: the layout tables, the mappings
// and the reference rasteriser, each pixel set on its own, in layer order over a white picture.
Bitmap ReferencePlot(const SupernovaRecord& entry, std::int32_t xs, std::int32_t ys,
                     std::int32_t s) {
  Bitmap b(PlotWidth, PlotHeight);
  const double f = 100.0 / (100.0 + s);  // correctly rounded: the double nearest 1 / (z + 1)
  // ax is the column of the vertical axis and by the row offset of the plot: 306 gives 414, and
  // 372 gives -12.
  const std::int32_t ax = xs + 108;
  const std::int32_t by = 360 - ys;
  const bool isShort =
      entry.AxisStyle == AxisStyle::Short24to27 || entry.AxisStyle == AxisStyle::Short22to25;
  const auto line = [&](std::int32_t x0, std::int32_t y0, std::int32_t x1, std::int32_t y1) {
    reference::Line(b, x0, y0, x1, y1, PureRed);
  };
  // Axes.
  line(ax, by + (isShort ? 360 : 550), ax, by + (isShort ? -50 : 40));
  // Magnitude ticks are 113 rows apart, the same 113 that scales the magnitudes below; -38 is 75 -
  // 113.
  const std::vector<std::int32_t> ticks = isShort ? std::vector<std::int32_t>{-38, 75, 188, 301}
                                                  : std::vector<std::int32_t>{75, 188, 301};
  for (const std::int32_t d : ticks) {
    line(ax - 4, by + d, ax + 4, by + d);
  }
  // A label starts 6 rows above its tick, as 69 does for 75. Labels and ticks do not pair up one
  // to one in every style, so both tables are spelled out.
  std::vector<std::pair<std::string_view, std::int32_t>> labels;
  switch (entry.AxisStyle) {
    case AxisStyle::Short24to27:
      labels = {{"24", -44}, {"25", 69}, {"26", 182}, {"27", 295}};
      break;
    case AxisStyle::Short22to25:
      labels = {{"22", -44}, {"24", 182}, {"25", 295}};
      break;
    case AxisStyle::Long25to28:
      labels = {{"25", 69}, {"26", 182}, {"27", 295}, {"28", 408}};
      break;
    case AxisStyle::Long24to27:
      labels = {{"24", 69}, {"25", 182}, {"26", 295}, {"27", 408}};
      break;
  }
  for (const auto& [text, dy] : labels) {
    Bitmap stamp(12, 13);
    Canvas stampCanvas(stamp);
    stampCanvas.FontColor = PureRed;
    stampCanvas.TextOut(0, 0, text);
    for (std::int32_t y = 0; y < 13; ++y) {
      for (std::int32_t x = 0; x < 12; ++x) {
        // Copies the white background of the stamp along with the ink, which makes the label
        // opaque.
        b.SetPixel(ax - 20 + x, by + dy + y, stamp.Pixel(x, y));
      }
    }
  }
  const std::int32_t t = by + (isShort ? 301 : 527);
  line(ax - 125, t, ax + (isShort ? 350 : 560), t);
  const long double fl = f;
  // In the default rounding mode lrint takes halves to the even neighbour. With stretch 100, f is
  // 0.5, and the tick at 69 goes to 34.5 and so to 34.
  const auto nearest = [](long double v) { return static_cast<std::int32_t>(std::lrint(v)); };
  line(ax - nearest(70 * fl), t + 4, ax - nearest(70 * fl), t - 4);
  const std::int32_t right[] = {69, 138, 208, 277, 346, 415, 484, 553};
  for (std::int32_t i = 0; i < (isShort ? 5 : 8); ++i) {
    line(ax + nearest(right[i] * fl), t + 4, ax + nearest(right[i] * fl), t - 4);
  }
  // Curve: a vertex every 0.05 days, the running time kept as a double.
  const auto pixelX = [&](double time) {
    // The factors are multiplied one by one in extended precision, since another order can change
    // the last bit and tip a value near a half to the other pixel.
    long double a = 6.93L * fl;
    a = a * time;
    long double c = 1.0L - fl;
    // 105.336 is 6.93 * 15.2, so the place of 15.2 days stays fixed whatever the stretch, and the
    // curve narrows towards it.
    c = c * 105.336L;
    return nearest(a + c + xs);
  };
  std::int32_t px = 0, py = 0;
  bool first = true;
  double time = entry.StartTime;
  do {
    const double m = ModelMagnitude(entry.Params, time);
    // The X shift comes after the rounding, the Y shift before it. This matters at halves: 18.5
    // rounds to 18, but 18.5 + 1 rounds to 20.
    const std::int32_t x = pixelX(time) - entry.CurveShiftX;
    const std::int32_t y =
        nearest(static_cast<long double>(m) * 113.0L - 2750.0L - entry.CurveShiftY) + by;
    if (!first) {
      line(px, py, x, y);
    }
    first = false;
    px = x;
    py = y;
    // The time is summed up step by step and rounded to double each time. Computing start + i *
    // 0.05 would lose the drift that decides which sample is the last.
    time = static_cast<double>(time + 0.05L);
  } while (time <= entry.EndTime);
  // Markers.
  for (std::int32_t i = 0; i < entry.PointCount; ++i) {
    const MeasuredPoint& p = entry.Points[static_cast<std::size_t>(i)];
    // At f = 1 the offset of 15.6 days is 6.93 * 15.6 = 108.1 pixels, so a measured time of 0
    // falls on the vertical axis at xs + 108.
    const double tm = static_cast<double>(p.Time + 15.6L);
    const std::int32_t x = pixelX(tm);
    // PointShiftY is added, whereas CurveShiftY is subtracted for the curve, so equal signs move
    // the two in opposite directions.
    const std::int32_t y =
        nearest(static_cast<long double>(p.Magnitude) * 113.0L - 2750.0L + entry.PointShiftY) + by;
    reference::Ellipse(b, x - 4, y - 4, 8, 8, PureRed, White);
    // The smaller ellipse inside the first thickens the ring and leaves the white centre of 4 by 4
    // pixels. Both are filled, so they hide the curve drawn before.
    reference::Ellipse(b, x - 3, y - 3, 6, 6, PureRed, White);
  }
  return b;
}

// Returns a count instead of comparing with ==, so a failure tells how far the pictures are apart.
// Both must have the same size.
int Differences(const Bitmap& a, const Bitmap& b) {
  int n = 0;
  for (std::int32_t y = 0; y < a.Height(); ++y) {
    for (std::int32_t x = 0; x < a.Width(); ++x) {
      n += a.Pixel(x, y) != b.Pixel(x, y) ? 1 : 0;
    }
  }
  return n;
}

struct State {
  std::string_view designation;
  std::int32_t x, y, stretch;
};
// The five entries all occur, and so do both ends of each scroll range: -50 and 500, 0 and 460, 0
// and 150.
constexpr State States[] = {
    {"SN 1997ck", 306, 372, 0}, {"SN 1997ck", 306, 372, 50},  {"SN 1995K", 306, 372, 0},
    {"SN 1995K", 0, 0, 150},    {"SN 2002fw", 98, 300, 12},   {"SN 2002kd", -50, 460, 84},
    {"SN 2003eq", 500, 0, 70},  {"SN 2003eq", 306, 372, 100}, {"SN 2002fw", 250, 200, 150},
};

TEST_F(RedrawFixture, FullPicturesMatchTheReferenceComposition) {
  for (const State& s : States) {
    const SupernovaRecord& entry = Entry(s.designation);
    Redraw(entry, s.x, s.y, s.stretch);
    const Bitmap expected = ReferencePlot(entry, s.x, s.y, s.stretch);
    EXPECT_EQ(Differences(plot.BackBuffer, expected), 0)
        << s.designation << " at " << s.x << ", " << s.y << ", " << s.stretch;
  }
}

TEST_F(RedrawFixture, RedrawAfterAnySequenceEqualsAFreshRedraw) {
  // The fixed seed repeats the same run in a given build. Another standard library or compiler may
  // draw other states, because the distributions are not specified to the last number.
  std::mt19937 random(4711);
  std::uniform_int_distribution<std::int32_t> entry(0, 4), x(-50, 500), y(0, 460), s(0, 150),
      action(0, 5);
  for (int round = 0; round < 12; ++round) {
    // A run of redraws, some of them interrupted by the plain reference picture.
    for (int i = 0; i < 6; ++i) {
      if (action(random) == 0) {
        CopyReference(plot, host);
        PresentBackBuffer(plot, host);
      } else {
        Redraw(SupernovaCatalogue[static_cast<std::size_t>(entry(random))], x(random), y(random),
               s(random));
      }
    }
    const State target{Designation(SupernovaCatalogue[static_cast<std::size_t>(entry(random))]),
                       x(random), y(random), s(random)};
    Redraw(Entry(target.designation), target.x, target.y, target.stretch);
    // Kept aside before the second redraw overwrites BackBuffer.
    const Bitmap afterSequence = plot.BackBuffer;
    const std::string zAfterSequence = host.ZText;

    // A fresh start: a new canvas state, an all-zero curve state, a scrambled buffer.
    plot.BackBufferCanvas.PenColor = Black;
    plot.BackBufferCanvas.FontColor = Black;
    plot.BackBufferCanvas.MoveTo(123, 456);
    // What the redraw does not set up itself would now show: the colours, the pen position, the
    // curve state and the buffer all hold values unlike those after a normal run.
    plot.CurveState = {};
    plot.BackBuffer = Bitmap(PlotWidth, PlotHeight, MakeColor(9, 9, 9));
    Redraw(Entry(target.designation), target.x, target.y, target.stretch);
    EXPECT_EQ(Differences(afterSequence, plot.BackBuffer), 0) << round;
    EXPECT_EQ(zAfterSequence, host.ZText);
  }
}

}  // namespace
}  // namespace lk
