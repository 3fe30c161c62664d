/*
 * Draws lines, ellipses, text and bitmap copies through a Canvas and compares the Bitmap
 * underneath pixel by pixel. Small pictures are turned into text by Art and compared with
 * hand-drawn rows from Lines, so a failure shows both pictures. Larger sweeps compare with
 * ReferenceLine and ReferenceEllipse, which apply the exact rule in wide integers without sharing
 * code with the canvas. Clipping is checked by drawing the same shape on a small bitmap with
 * shifted coordinates and comparing it with the cut of a whole picture. Coordinates at the ends of
 * the 32-bit range check that far-away shapes neither overflow nor leave stray pixels.
 */
#include "plot/canvas.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <random>
#include <string>
#include <vector>

namespace lk {
namespace {

// The extreme coordinates. Their difference is 2^32 - 1, which does not fit the coordinate type,
// so code that subtracts or adds before widening gives itself away with them.
constexpr std::int32_t Min = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t Max = std::numeric_limits<std::int32_t>::max();
// The three colours have to differ, or Art could not tell them apart. No test sets a brush or a
// text background, so the expected White is also a check of the canvas's defaults.
constexpr Color Pen = PureRed;
constexpr Color Brush = White;
constexpr Color Paper = MakeColor(0, 0, 255);

// The bitmap as rows of '#' (pen or font colour), 'o' (brush) and '.' (anything else).
std::string Art(const Bitmap& b) {
  // Rows run from top to bottom and each ends in a newline, so bitmaps of different width give
  // different text. Colours other than Pen and Brush all become '.', so a test that must notice a
  // wrong third colour has to compare pixels or whole bitmaps instead.
  std::string art;
  for (std::int32_t y = 0; y < b.Height(); ++y) {
    for (std::int32_t x = 0; x < b.Width(); ++x) {
      const Color c = b.Pixel(x, y);
      art += c == Pen ? '#' : c == Brush ? 'o' : '.';
    }
    art += '\n';
  }
  return art;
}

// Ends each row with a newline just as Art does; the two formats have to stay the same for the
// comparisons to work.
std::string Lines(std::initializer_list<const char*> rows) {
  std::string art;
  for (const char* row : rows) {
    art += row;
    art += '\n';
  }
  return art;
}

// The canvas draws into the bitmap declared before it. Members are built in the order of their
// declaration, so swapping the two would hand the canvas a bitmap that does not exist yet.
struct CanvasFixture : ::testing::Test {
  Bitmap bitmap{10, 10, Paper};
  Canvas canvas{bitmap};
  CanvasFixture() {
    canvas.PenColor = Pen;
    canvas.FontColor = Pen;
  }
};

// --- Lines ----------------------------------------------------------------------------------

// An independent line rasteriser: one pixel per major step k in [0, n), the minor coordinate the
// exact value k * delta / n rounded to nearest with halfway values going to the smaller integer,
// i.e. ceil(k * delta / n - 1/2). Only steps whose major coordinate is on the bitmap are tried.
__extension__ typedef __int128 Wide;
// Integer division cuts towards zero, which is already the ceiling for a negative quotient; only a
// positive one with a remainder needs one more. 7 / 4 gives 1 and becomes 2, while -7 / 4 stays at
// -1.
Wide CeilDiv(Wide a, Wide b) {  // b > 0
  const Wide q = a / b;
  return (a % b != 0 && a > 0) ? q + 1 : q;
}
// Walks over the bitmap's columns or rows instead of the line's steps, so a line of four thousand
// million steps costs no more than a short one.
void ReferenceLine(Bitmap& b, std::int32_t x0, std::int32_t y0, std::int32_t x1, std::int32_t y1,
                   Color c) {
  // Widened before the subtraction, because Max - Min does not fit 32 bits.
  const std::int64_t dx = std::int64_t{x1} - x0;
  const std::int64_t dy = std::int64_t{y1} - y0;
  // An exact diagonal counts as x-major. The choice does not matter there: both coordinates change
  // by one per step, so either axis gives the same pixels.
  const bool xMajor = std::abs(dx) >= std::abs(dy);
  const std::int64_t n = xMajor ? std::abs(dx) : std::abs(dy);
  const std::int64_t majorDir = (xMajor ? dx : dy) < 0 ? -1 : 1;
  const std::int64_t minorDelta = xMajor ? dy : dx;
  const std::int64_t majorStart = xMajor ? x0 : y0;
  const std::int64_t limit = xMajor ? b.Width() : b.Height();
  for (std::int64_t m = 0; m < limit; ++m) {
    // The step at which the line reaches m, counted from its start. A line going backwards from 5
    // reaches column 3 at k = (3 - 5) * -1 = 2.
    const std::int64_t k = (m - majorStart) * majorDir;
    // Step n is the end point, which is left out. A line of length zero has n = 0, so it never
    // gets past this test to the division by 2 * n.
    if (k < 0 || k >= n) {
      continue;
    }
    // The halves are removed by doubling: ceil(k * d / n - 1/2) is ceil((2 * k * d - n) / (2 *
    // n)). From (1,1) to (5,3), n is 4 and d is 2: k = 1 gives 0 / 8 and stays in row 1, k = 2
    // gives ceil(4 / 8) = 1 and moves to row 2. With extreme coordinates the product nears 2^65,
    // hence the 128 bits.
    const std::int64_t minor = (xMajor ? y0 : x0) + static_cast<std::int64_t>(CeilDiv(
                                                        Wide{2} * k * minorDelta - n, Wide{2} * n));
    const std::int64_t x = xMajor ? m : minor;
    const std::int64_t y = xMajor ? minor : m;
    if (x >= 0 && y >= 0 && x < b.Width() && y < b.Height()) {
      b.SetPixel(static_cast<std::int32_t>(x), static_cast<std::int32_t>(y), c);
    }
  }
}

// The pen ends on (5,3) although that pixel stays unpainted; a following LineTo would begin there
// and paint it.
TEST_F(CanvasFixture, LineCoversItsStartLeavesOutItsEndAndMovesThePen) {
  canvas.MoveTo(1, 1);
  canvas.LineTo(5, 3);
  EXPECT_EQ(canvas.PenX(), 5);
  EXPECT_EQ(canvas.PenY(), 3);
  // Steps 1 and 3 lie exactly halfway between two rows: they take the upper one.
  EXPECT_EQ(Art(bitmap), Lines({"..........",  //
                                ".##.......",  //
                                "...##.....",  //
                                "..........",  //
                                "..........",  //
                                "..........",  //
                                "..........",  //
                                "..........",  //
                                "..........",  //
                                ".........."}));
}

// Halfway values go to the upper row in this direction too: one step from (5,3) the exact row is
// 2.5, and the pixel is (4,2). Rounding relative to the direction of travel would give row 3 and a
// line that differs from the forward one between its ends.
TEST_F(CanvasFixture, BackwardLineCoversTheSamePixelsApartFromItsEnds) {
  canvas.MoveTo(5, 3);
  canvas.LineTo(1, 1);
  EXPECT_EQ(Art(bitmap), Lines({"..........",  //
                                "..#.......",  //
                                "...##.....",  //
                                ".....#....",  //
                                "..........",  //
                                "..........",  //
                                "..........",  //
                                "..........",  //
                                "..........",  //
                                ".........."}));
}

// The counter counts calls of LineTo, not pixels or moves: one MoveTo and one empty line make 1.
TEST_F(CanvasFixture, ZeroLengthLineDrawsNothingButCounts) {
  canvas.MoveTo(4, 4);
  canvas.LineTo(4, 4);
  EXPECT_EQ(canvas.LineToCalls(), 1U);
  EXPECT_EQ(Art(bitmap), Art(Bitmap(10, 10, Paper)));
}

// The end points (0,0), (9,0) and (5,5) stay paper, which shows the open end for steps going up,
// right and diagonally back.
TEST_F(CanvasFixture, VerticalAndHorizontalLinesAndDiagonals) {
  canvas.MoveTo(0, 9);
  canvas.LineTo(0, 0);  // upwards: rows 9 .. 1
  canvas.MoveTo(2, 0);
  canvas.LineTo(9, 0);  // columns 2 .. 8
  canvas.MoveTo(9, 9);
  canvas.LineTo(5, 5);                         // (9,9) .. (6,6)
  EXPECT_EQ(Art(bitmap), Lines({"..#######.",  //
                                "#.........",  //
                                "#.........",  //
                                "#.........",  //
                                "#.........",  //
                                "#.........",  //
                                "#.....#...",  //
                                "#......#..",  //
                                "#.......#.",  //
                                "#........#"}));
}

// The fixed seed repeats the same lines on each run of a build. The range reaches well past the 31
// x 23 bitmap on all sides, so lines lie inside it, cross its edges or miss it. The first mismatch
// ends the test and names the line's ends.
TEST(CanvasLine, MatchesTheReferenceRasteriserForRandomLinesInAndAcrossTheEdges) {
  std::mt19937 random(20261215);
  std::uniform_int_distribution<std::int32_t> coordinate(-45, 75);
  for (int i = 0; i < 4000; ++i) {
    const std::int32_t x0 = coordinate(random), y0 = coordinate(random);
    const std::int32_t x1 = coordinate(random), y1 = coordinate(random);
    Bitmap drawn(31, 23, Paper);
    Canvas canvas(drawn);
    canvas.PenColor = Pen;
    canvas.MoveTo(x0, y0);
    canvas.LineTo(x1, y1);
    Bitmap expected(31, 23, Paper);
    ReferenceLine(expected, x0, y0, x1, y1, Pen);
    ASSERT_EQ(Art(drawn), Art(expected))
        << "(" << x0 << "," << y0 << ") to (" << x1 << "," << y1 << ")";
  }
}

TEST(CanvasLine, ClipsLinesWithExtremeCoordinatesExactly) {
  // Diagonals, straight lines and shallow and steep slopes through the whole range, some with one
  // end on or near the bitmap, lines along the far borders, and single points. {1, 1, Max, Max -
  // 1} is one short of a diagonal, so a slope kept with too few digits could end up in the wrong
  // row.
  const struct {
    std::int32_t x0, y0, x1, y1;
  } cases[] = {
      {Min, Min, Max, Max}, {Max, Max, Min, Min}, {Min, Max, Max, Min}, {Max, Min, Min, Max},
      {Min, 5, Max, 5},     {Max, 5, Min, 5},     {7, Min, 7, Max},     {7, Max, 7, Min},
      {Min, 0, Max, 20},    {0, Min, 20, Max},    {Min, Min, 3, 4},     {3, 4, Max, Max},
      {Max, 0, Min, 1},     {-1, Min, 40, Max},   {Min, Min, Min, Max}, {Max, Max, Max, Min},
      {Min, 12, 10, 12},    {Min, -3, Max, 25},   {1, 1, Max, Max - 1}, {Min + 1, Min, Max, Max},
      {Min, Min, Min, Min}, {Max, Max, Max, Max}, {-1, -1, 3, 3},       {40, 30, -5, -5},
  };
  for (const auto& c : cases) {
    Bitmap drawn(32, 24, Paper);
    Canvas canvas(drawn);
    canvas.PenColor = Pen;
    canvas.MoveTo(c.x0, c.y0);
    canvas.LineTo(c.x1, c.y1);
    // The pen has to reach the exact end, not the point where the line was clipped.
    EXPECT_EQ(canvas.PenX(), c.x1);
    EXPECT_EQ(canvas.PenY(), c.y1);
    Bitmap expected(32, 24, Paper);
    ReferenceLine(expected, c.x0, c.y0, c.x1, c.y1, Pen);
    EXPECT_EQ(Art(drawn), Art(expected))
        << "(" << c.x0 << "," << c.y0 << ") to (" << c.x1 << "," << c.y1 << ")";
  }
  // The long diagonal crosses the bitmap exactly on its main diagonal.
  Bitmap drawn(24, 24, Paper);
  Canvas canvas(drawn);
  canvas.PenColor = Pen;
  canvas.MoveTo(Min, Min);
  canvas.LineTo(Max, Max);
  // Checked without the reference: both coordinates start at Min and grow together, so column i
  // must be met in row i. A start clipped with a rounding error would shift the line off the
  // diagonal.
  for (std::int32_t i = 0; i < 24; ++i) {
    EXPECT_EQ(drawn.Pixel(i, i), Pen) << i;
  }
}

// The calls themselves are the test: each must return without reaching for a pixel. The width
// checked at the end only confirms that drawing did not resize the bitmap.
TEST(CanvasLine, DrawsNothingOnAnEmptyBitmap) {
  Bitmap empty;
  Canvas canvas(empty);
  canvas.MoveTo(Min, Min);
  canvas.LineTo(Max, Max);
  canvas.Ellipse(Min, Min, Max, Max);
  canvas.TextOut(0, 0, "25");
  canvas.Draw(0, 0, Bitmap(3, 3));
  EXPECT_EQ(empty.Width(), 0);
}

// --- Ellipses -------------------------------------------------------------------------------

// An independent ellipse: pixel (i, j) of a w x h box is inside when its centre lies inside the
// inscribed ellipse; inside pixels with a 4-neighbour outside are the outline.
void ReferenceEllipse(Bitmap& b, std::int32_t left, std::int32_t top, std::int32_t w,
                      std::int32_t h) {
  // Works with doubled distances from the centre, so that pixel centres at halves stay whole
  // numbers; (u/w)^2 + (v/h)^2 <= 1 is multiplied out to avoid division. In an 8 x 8 box the top
  // row has v = -7: i = 2 gives u = -3 and 9 + 49 = 58 <= 64, inside; i = 1 gives 25 + 49 = 74,
  // outside. The products grow with w * w * h * h, so this reference suits small boxes only.
  const auto inside = [&](std::int64_t i, std::int64_t j) {
    if (i < 0 || j < 0 || i >= w || j >= h) {
      return false;
    }
    const std::int64_t u = 2 * i + 1 - w, v = 2 * j + 1 - h;
    return u * u * h * h + v * v * w * w <= std::int64_t{w} * w * h * h;
  };
  for (std::int32_t j = 0; j < h; ++j) {
    for (std::int32_t i = 0; i < w; ++i) {
      if (inside(i, j)) {
        const bool edge =
            !inside(i - 1, j) || !inside(i + 1, j) || !inside(i, j - 1) || !inside(i, j + 1);
        b.SetPixel(left + i, top + j, edge ? Pen : Brush);
      }
    }
  }
}

// Right and bottom are exclusive: the box 1..9 covers the eight columns 1 to 8, so both rings here
// have an even width and no single middle column.
TEST_F(CanvasFixture, MarkerBoxesGiveSymmetricRings) {
  canvas.Ellipse(1, 1, 9, 9);
  EXPECT_EQ(Art(bitmap), Lines({"..........",  //
                                "...####...",  //
                                "..#oooo#..",  //
                                ".#oooooo#.",  //
                                ".#oooooo#.",  //
                                ".#oooooo#.",  //
                                ".#oooooo#.",  //
                                "..#oooo#..",  //
                                "...####...",  //
                                ".........."}));
  Bitmap small(8, 8, Paper);
  Canvas smallCanvas(small);
  smallCanvas.PenColor = Pen;
  smallCanvas.Ellipse(1, 1, 7, 7);
  EXPECT_EQ(Art(small), Lines({"........",  //
                               "..####..",  //
                               ".#oooo#.",  //
                               ".#oooo#.",  //
                               ".#oooo#.",  //
                               ".#oooo#.",  //
                               "..####..",  //
                               "........"}));
}

TEST_F(CanvasFixture, TheOuterAndInnerEllipseOfAMarker) {
  // The marker centred on (5, 5): outer box 1..9, inner box 2..8.
  canvas.Ellipse(1, 1, 9, 9);
  // The order matters. The inner ellipse lies just within the outer outline, and the two outlines
  // together make a thicker ring. Drawn the other way round, the outer one's brush would cover the
  // inner outline.
  canvas.Ellipse(2, 2, 8, 8);
  EXPECT_EQ(Art(bitmap), Lines({"..........",  //
                                "...####...",  //
                                "..######..",  //
                                ".##oooo##.",  //
                                ".##oooo##.",  //
                                ".##oooo##.",  //
                                ".##oooo##.",  //
                                "..######..",  //
                                "...####...",  //
                                ".........."}));
}

TEST(CanvasEllipse, MatchesTheReferenceAndIsSymmetricForSmallBoxes) {
  for (std::int32_t w = 1; w <= 24; ++w) {
    for (std::int32_t h = 1; h <= 24; ++h) {
      // A margin of two pixels on each side catches pixels painted outside the box.
      Bitmap drawn(w + 4, h + 4, Paper);
      Canvas canvas(drawn);
      canvas.PenColor = Pen;
      canvas.Ellipse(2, 2, 2 + w, 2 + h);
      Bitmap expected(w + 4, h + 4, Paper);
      ReferenceEllipse(expected, 2, 2, w, h);
      ASSERT_EQ(Art(drawn), Art(expected)) << w << " x " << h;
      for (std::int32_t y = 0; y < h + 4; ++y) {
        for (std::int32_t x = 0; x < w + 4; ++x) {
          // The box fills columns 2 to w + 1, so the mirror image of column x is w + 3 - x; rows
          // work the same with h.
          ASSERT_EQ(drawn.Pixel(x, y), drawn.Pixel(w + 3 - x, y)) << w << " x " << h;
          ASSERT_EQ(drawn.Pixel(x, y), drawn.Pixel(x, h + 3 - y)) << w << " x " << h;
        }
      }
    }
  }
}

TEST(CanvasEllipse, ClippedEllipseIsTheCutOfTheWholeOne) {
  Bitmap whole(60, 60, Paper);
  Canvas wholeCanvas(whole);
  wholeCanvas.PenColor = Pen;
  wholeCanvas.Ellipse(5, 9, 52, 41);
  for (std::int32_t ox = 0; ox <= 50; ox += 5) {
    for (std::int32_t oy = 0; oy <= 50; oy += 7) {
      Bitmap part(12, 9, Paper);
      Canvas canvas(part);
      canvas.PenColor = Pen;
      // The small bitmap is a window whose top left corner lies at (ox, oy) of the whole picture,
      // so the box moves by the negative offset. The cut edge must not get an outline of its own:
      // a pixel inside the ellipse stays brush even if its neighbour is off the bitmap.
      canvas.Ellipse(5 - ox, 9 - oy, 52 - ox, 41 - oy);
      for (std::int32_t y = 0; y < 9; ++y) {
        for (std::int32_t x = 0; x < 12; ++x) {
          // At ox = 50 the window reaches column 61, past the whole picture. The ellipse ends
          // before column 52, so paper is expected there.
          const bool onWhole = x + ox < 60 && y + oy < 60;
          ASSERT_EQ(part.Pixel(x, y), onWhole ? whole.Pixel(x + ox, y + oy) : Paper)
              << ox << "," << oy;
        }
      }
    }
  }
}

// The box from (9,10) to (1,2) is the same as the one from (1,2) to (9,10), with the exclusive
// edges on the same sides. A box without width or height draws nothing, not even an outline.
TEST(CanvasEllipse, SwappedCornersAndEmptyBoxes) {
  Bitmap a(12, 12, Paper), b(12, 12, Paper), c(12, 12, Paper);
  Canvas ca(a), cb(b), cc(c);
  ca.Ellipse(1, 2, 9, 10);
  cb.Ellipse(9, 10, 1, 2);
  EXPECT_EQ(a, b);
  cc.Ellipse(3, 3, 3, 9);
  cc.Ellipse(3, 3, 9, 3);
  EXPECT_EQ(c, Bitmap(12, 12, Paper));
}

TEST(CanvasEllipse, HugeBoxesClipWithoutOverflow) {
  {
    // The whole bitmap lies deep inside: all brush.
    Bitmap b(16, 16, Paper);
    Canvas canvas(b);
    canvas.PenColor = Pen;
    // The box is 2^32 - 1 wide and high; its squared sides multiplied together go far beyond 64
    // bits.
    canvas.Ellipse(Min, Min, Max, Max);
    EXPECT_EQ(b, Bitmap(16, 16, Brush));
  }
  {
    // The left end of a huge, flat ellipse: the outline at column 5 around its middle row.
    Bitmap b(16, 3, Paper);
    Canvas canvas(b);
    canvas.PenColor = Pen;
    // The height is 2000000001, which puts the middle row at y = 0. Row 1 is one step off it, and
    // the ellipse is so blunt there that its leftmost pixel is still in column 5.
    canvas.Ellipse(5, -1000000000, Max, 1000000001);
    EXPECT_EQ(b.Pixel(4, 1), Paper);
    EXPECT_EQ(b.Pixel(5, 1), Pen);
    EXPECT_EQ(b.Pixel(6, 1), Brush);
    EXPECT_EQ(b.Pixel(15, 1), Brush);
  }
  {
    // Boxes far away in every direction draw nothing.
    Bitmap b(16, 16, Paper);
    Canvas canvas(b);
    canvas.Ellipse(Min, Min, Min + 8, Min + 8);
    canvas.Ellipse(Max - 8, Max - 8, Max, Max);
    canvas.Ellipse(Min, 0, Min + 8, 8);
    canvas.Ellipse(0, Max - 8, 8, Max);
    // Here the corners are swapped as well, so ordering them has to work at the end of the range
    // too.
    canvas.Ellipse(Max, 0, Max - 8, 8);
    EXPECT_EQ(b, Bitmap(16, 16, Paper));
  }
}

// --- Text -----------------------------------------------------------------------------------

TEST(CanvasText, LabelDigitsInTheirWhiteCell) {
  // One pixel of margin surrounds a cell of 12 x 13: two digits of six columns each, the last
  // column blank as spacing. The blank rows and columns are painted too, so text covers whatever
  // was beneath it.
  Bitmap b(14, 15, Paper);
  Canvas canvas(b);
  canvas.FontColor = Pen;
  canvas.TextOut(1, 1, "25");
  EXPECT_EQ(Canvas::TextWidth("25"), 12);
  EXPECT_EQ(Art(b), Lines({"..............",  //
                           ".oooooooooooo.",  //
                           ".oooooooooooo.",  //
                           ".oooooooooooo.",  //
                           ".o###oo#####o.",  //
                           ".#ooo#o#ooooo.",  //
                           ".oooo#o#ooooo.",  //
                           ".ooo#oo####oo.",  //
                           ".oo#ooooooo#o.",  //
                           ".o#oooooooo#o.",  //
                           ".#ooooo#ooo#o.",  //
                           ".#####oo###oo.",  //
                           ".oooooooooooo.",  //
                           ".oooooooooooo.",  //
                           ".............."}));
}

TEST(CanvasText, EveryPrintableCharacterStaysInsideItsCell) {
  // '~' is 126, so c stops at 127 and does not overflow where char is signed.
  for (char c = ' '; c <= '~'; ++c) {
    const std::string text(1, c);
    const std::int32_t w = Canvas::TextWidth(text);
    ASSERT_GT(w, 0) << c;
    Bitmap b(w + 2, Canvas::TextHeight + 2, Paper);
    Canvas canvas(b);
    canvas.FontColor = Pen;
    canvas.TextOut(1, 1, text);
    int ink = 0;
    for (std::int32_t y = 0; y < b.Height(); ++y) {
      for (std::int32_t x = 0; x < b.Width(); ++x) {
        const bool inCell = x >= 1 && y >= 1 && x <= w && y <= Canvas::TextHeight;
        // Tests both directions at once: no paper may show through within the cell, and nothing
        // may be painted outside it.
        ASSERT_EQ(b.Pixel(x, y) != Paper, inCell) << c << " at " << x << "," << y;
        ink += b.Pixel(x, y) == Pen ? 1 : 0;
      }
    }
    EXPECT_EQ(ink > 0, c != ' ') << c;
  }
  // Digits share one width, so that labels line up.
  for (char c = '0'; c <= '9'; ++c) {
    EXPECT_EQ(Canvas::CharWidth(c), 6) << c;
  }
  // Anything else is a box of its own width.
  EXPECT_EQ(Canvas::CharWidth('\x7f'), Canvas::CharWidth('\xe4'));
  EXPECT_GT(Canvas::CharWidth('\n'), 0);
}

TEST(CanvasText, ClippedTextIsTheCutOfTheWholeText) {
  const std::string text = "-10 Zeit / Tage";
  const std::int32_t w = Canvas::TextWidth(text);
  Bitmap whole(w + 20, 33, Paper);
  Canvas wholeCanvas(whole);
  wholeCanvas.FontColor = Pen;
  wholeCanvas.TextOut(10, 10, text);
  // The offsets run from text wholly to the left of or above the 9 x 7 bitmap to text wholly to
  // the right of or below it.
  for (std::int32_t x = -w - 2; x <= 12; x += 3) {
    for (std::int32_t y = -15; y <= 12; ++y) {
      Bitmap part(9, 7, Paper);
      Canvas canvas(part);
      canvas.FontColor = Pen;
      canvas.TextOut(x, y, text);
      for (std::int32_t py = 0; py < 7; ++py) {
        for (std::int32_t px = 0; px < 9; ++px) {
          // Maps a pixel back to the whole picture, where the text starts at (10,10). With the
          // text at x = -4, column 0 maps to 14, the text's own column 4.
          const std::int32_t wx = px - x + 10, wy = py - y + 10;
          const bool onWhole = wx >= 0 && wy >= 0 && wx < whole.Width() && wy < whole.Height();
          ASSERT_EQ(part.Pixel(px, py), onWhole ? whole.Pixel(wx, wy) : Paper) << x << "," << y;
        }
      }
    }
  }
  Bitmap far(8, 8, Paper);
  Canvas farCanvas(far);
  // At Max - 3 the start is a valid coordinate, but start plus text width overflows 32 bits; Min +
  // 5 still ends far left of the bitmap.
  for (const auto& [x, y] : {std::pair{Min, Min},
                             {Max, Max},
                             {Min, 0},
                             {0, Max},
                             {Max, 0},
                             {0, Min},
                             {Max - 3, 2},
                             {Min + 5, 2}}) {
    farCanvas.TextOut(x, y, text);
  }
  EXPECT_EQ(far, Bitmap(8, 8, Paper));
}

// --- Bitmap copies --------------------------------------------------------------------------

TEST(CanvasDraw, CopiesOpaqueAndClipped) {
  Bitmap source(5, 4);
  for (std::int32_t y = 0; y < 4; ++y) {
    for (std::int32_t x = 0; x < 5; ++x) {
      // The colour holds the pixel's own position, so a copy that is shifted, mirrored or
      // transposed does not match.
      source.SetPixel(x, y,
                      MakeColor(static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y), 7));
    }
  }
  // The offsets take the 5 x 4 source from fully outside one edge of the target to fully outside
  // the opposite one.
  for (std::int32_t ox = -7; ox <= 9; ++ox) {
    for (std::int32_t oy = -6; oy <= 8; ++oy) {
      Bitmap target(6, 5, Paper);
      Canvas canvas(target);
      canvas.Draw(ox, oy, source);
      for (std::int32_t y = 0; y < 5; ++y) {
        for (std::int32_t x = 0; x < 6; ++x) {
          const bool covered = x - ox >= 0 && x - ox < 5 && y - oy >= 0 && y - oy < 4;
          ASSERT_EQ(target.Pixel(x, y), covered ? source.Pixel(x - ox, y - oy) : Paper)
              << ox << "," << oy;
        }
      }
    }
  }
  Bitmap target(6, 5, Paper);
  Canvas canvas(target);
  // Max - 2 plus the source's width overflows 32 bits, so the clipping cannot simply add them.
  for (const auto& [x, y] : {std::pair{Min, Min}, {Max, Max}, {Min, 0}, {0, Max}, {Max - 2, 0}}) {
    canvas.Draw(x, y, source);
  }
  EXPECT_EQ(target, Bitmap(6, 5, Paper));
}

TEST(CanvasDraw, CopyOntoItselfAtAnOffsetMovesThePicture) {
  Bitmap b(4, 4);
  for (std::int32_t i = 0; i < 16; ++i) {
    b.SetPixel(i % 4, i / 4, MakeColor(0, 0, static_cast<std::uint8_t>(i)));
  }
  // Taken before drawing, since source and target are the same bitmap. A plain copy from the top
  // left would read pixels it had just overwritten and repeat the first row and column across the
  // picture.
  const Bitmap before = b;
  Canvas canvas(b);
  canvas.Draw(1, 1, b);
  for (std::int32_t y = 1; y < 4; ++y) {
    for (std::int32_t x = 1; x < 4; ++x) {
      EXPECT_EQ(b.Pixel(x, y), before.Pixel(x - 1, y - 1));
    }
  }
}

// Pixels keep their coordinates when the bitmap grows, and the new area is White rather than the
// colour given at construction. A negative size counts as 0, and the other side keeps its value:
// Bitmap(-1, 7) is still 7 high.
TEST(Bitmap, SizesKeepThePixelsThatFit) {
  Bitmap b(3, 2, Paper);
  b.SetPixel(2, 1, Pen);
  b.SetPixel(5, 5, Pen);  // outside: ignored
  b.SetPixel(-1, 0, Pen);
  b.SetWidth(5);
  b.SetHeight(4);
  EXPECT_EQ(b.Width(), 5);
  EXPECT_EQ(b.Height(), 4);
  EXPECT_EQ(b.Pixel(2, 1), Pen);
  EXPECT_EQ(b.Pixel(0, 0), Paper);
  EXPECT_EQ(b.Pixel(4, 3), White);
  b.SetWidth(-3);
  EXPECT_EQ(b.Width(), 0);
  EXPECT_EQ(Bitmap(-1, 7).Height(), 7);
  EXPECT_EQ(Bitmap(-1, 7).Width(), 0);
}

}  // namespace
}  // namespace lk
