// The unknown supernovae on the plot: lined up, each lies over the reference inside the plot.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <vector>

#include "model/unknowns.h"
#include "plot/geometry.h"
#include "plot/redraw.h"

namespace lk {
namespace {

std::vector<ClassCode> ManyCodes(std::size_t count) {
  std::vector<ClassCode> codes;
  for (std::uint32_t i = 0; i < count; ++i) {
    const std::uint32_t bits = (i * 2246822519U) >> 2;
    ClassCode code;
    for (std::size_t k = 0; k < ClassCodeSymbols; ++k) {
      code.Symbols[k] = CodeAlphabet[(bits >> (5 * k)) & 31U];
    }
    codes.push_back(code);
  }
  return codes;
}

bool InRange(std::int32_t position, const ScrollRange& range) {
  return position >= range.Minimum && position <= range.Maximum;
}

// The pixels of the curve samples, traced as the redraw traces them.
std::vector<PixelPoint> CurvePixels(const SupernovaRecord& entry, std::int32_t x, std::int32_t y,
                                    std::int32_t stretch) {
  CurveSelection selection;
  SelectSupernova(selection, entry);
  LoadSupernova(selection, entry, x);
  CurveStateData& state = selection.CurveState;
  const double f = StretchFactor(stretch);
  std::vector<PixelPoint> pixels;
  do {
    const double m = ModelMagnitude(state.Params, state.CurveTime);
    EXPECT_TRUE(std::isfinite(m)) << state.CurveTime;
    pixels.push_back(CurvePixel(state.CurveTime, m, f, state, AxisOriginY(y)));
    state.CurveTime = NextSampleTime(state.CurveTime);
  } while (state.CurveTime <= state.EndTime);
  return pixels;
}

// The reference picture's curve: pixel columns and rows along its path.
const std::map<std::int32_t, double> ReferencePath{
    {150, 198.5}, {175, 164.4}, {200, 151.4}, {206, 150.9}, {225, 155.8}, {250, 176.1},
    {275, 209.6}, {300, 251.7}, {325, 297.9}, {350, 342.7}, {375, 383.2}, {400, 417.0},
    {425, 443.8}, {450, 464.2}, {475, 479.4}, {500, 490.8}, {525, 499.6}, {550, 506.9},
    {575, 513.3}, {600, 519.1}, {625, 524.8}, {650, 530.3}};

TEST(UnknownSupernovaePlot, LinedUpLieOverTheReferenceInsideThePlot) {
  for (const ClassCode& code : ManyCodes(1000)) {
    for (const UnknownSupernova& u : UnknownSupernovae(code)) {
      const SupernovaRecord& e = u.Entry;
      SCOPED_TRACE(CodeText(code) + " " + std::string(e.Caption));
      // The positions of the lining up are positions of the scroll bars.
      ASSERT_TRUE(InRange(u.StretchHundredths, StretchRange)) << u.StretchHundredths;
      ASSERT_TRUE(InRange(u.AlignedX, XScrollRange)) << u.AlignedX;
      ASSERT_TRUE(InRange(u.AlignedY, YScrollRange)) << u.AlignedY;
      const std::vector<PixelPoint> curve =
          CurvePixels(e, u.AlignedX, u.AlignedY, u.StretchHundredths);
      std::int32_t left = PlotWidth, right = -1, top = PlotHeight, bottom = -1;
      for (const PixelPoint& p : curve) {
        left = std::min(left, p.X);
        right = std::max(right, p.X);
        top = std::min(top, p.Y);
        bottom = std::max(bottom, p.Y);
      }
      EXPECT_GE(left, 0);
      EXPECT_LT(right, PlotWidth);
      EXPECT_GE(top, 0);
      EXPECT_LT(bottom, PlotHeight);
      // The curve lies on the reference's, to a few pixels, wherever it is traced.
      std::size_t compared = 0;
      for (const PixelPoint& p : curve) {
        const auto on = ReferencePath.find(p.X);
        if (on != ReferencePath.end()) {
          EXPECT_NEAR(p.Y, on->second, 4.0) << "x " << p.X;
          ++compared;
        }
      }
      EXPECT_GE(compared, 12U);
      // Every marker whole inside the plot (it reaches 4 pixels from its centre).
      const double f = StretchFactor(u.StretchHundredths);
      for (std::int32_t i = 0; i < e.PointCount; ++i) {
        const PixelPoint p = PointPixel(e.Points[static_cast<std::size_t>(i)], f, u.AlignedX,
                                        e.PointShiftY, AxisOriginY(u.AlignedY));
        EXPECT_GE(p.X, 4);
        EXPECT_LT(p.X, PlotWidth - 4);
        EXPECT_GE(p.Y, 4);
        EXPECT_LT(p.Y, PlotHeight - 4);
      }
    }
  }
}

}  // namespace
}  // namespace lk
