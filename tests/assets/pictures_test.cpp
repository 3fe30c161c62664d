/*
 * Checks the embedded pictures against positions and colours written out as numbers: the reference
 * picture's grid, axis, labels, titles, curve and points, then the data and info pages in both
 * languages, and last the application icon. Most checks read single pixels through At or search a
 * rectangle through AnyIn, and both compare exact colours. An extent is usually pinned from two
 * sides: ink must touch its edge rows and columns, and the strips around it must hold none. The
 * reference tests share one image, loaded once per suite and only read. Moving anything in a
 * picture means changing the matching numbers here.
 */
#include <gtest/gtest.h>

#include <QImage>

#include <array>
#include <cmath>
#include <set>
#include <string>

#include "assets/pictures.h"

namespace {

struct Rgb {
  int r;
  int g;
  int b;
  // Equality is exact in all three channels; there is no tolerance, so a softened edge pixel does
  // not match its full colour.
  friend bool operator==(const Rgb&, const Rgb&) = default;
};

// Lets a failed comparison print the colour as (r,g,b) instead of the raw bytes of the struct.
std::ostream& operator<<(std::ostream& out, const Rgb& c) {
  return out << '(' << c.r << ',' << c.g << ',' << c.b << ')';
}

constexpr Rgb kWhite{255, 255, 255};
constexpr Rgb kBlack{0, 0, 0};
constexpr Rgb kSilver{192, 192, 192};
constexpr Rgb kLabelGrey{51, 51, 51};
// The three curve colours fit one translucent stroke that lets about 30% of the ground through.
// Its red is 1 over black, 1 + 76 = 77 over white and 1 + 76 * 192 / 255, about 58, over silver. A
// change of the stroke's colour or opacity therefore changes all three.
constexpr Rgb kCurveOnWhite{77, 147, 77};
constexpr Rgb kCurveOnSilver{58, 128, 58};
constexpr Rgb kCurveOnBlack{1, 70, 1};
constexpr Rgb kPointFill{77, 77, 255};

// Drops the alpha channel. The coordinates must lie inside the image.
Rgb At(const QImage& image, int x, int y) {
  const QRgb c = image.pixel(x, y);
  return {qRed(c), qGreen(c), qBlue(c)};
}

// Whether any pixel of the rectangle (corners included) has the colour.
bool AnyIn(const QImage& image, int x0, int y0, int x1, int y1, Rgb colour) {
  // Both ends are included, so y0 == y1 searches a single row. A false result says only that the
  // exact colour is absent; blended pixels of the same shape may still lie there.
  for (int y = y0; y <= y1; ++y) {
    for (int x = x0; x <= x1; ++x) {
      if (At(image, x, y) == colour) {
        return true;
      }
    }
  }
  return false;
}

struct Sample {
  int x;
  int y;
  Rgb colour;
};

class ReferencePicture : public ::testing::Test {
 protected:
  // The suites built on LabelPlacement inherit this set-up and share the same pointer. The suites
  // run one after another, so each loads its own image and frees it before the next one begins.
  static void SetUpTestSuite() { image_ = new QImage(lk::ReferenceImage()); }
  static void TearDownTestSuite() {
    delete image_;
    image_ = nullptr;
  }
  static const QImage& Image() { return *image_; }

  // Uses EXPECT, not ASSERT, so one run reports all the samples that are off, each with its
  // position.
  void ExpectSamples(const std::vector<Sample>& samples) const {
    for (const Sample& s : samples) {
      EXPECT_EQ(At(Image(), s.x, s.y), s.colour) << "at (" << s.x << ", " << s.y << ")";
    }
  }

 private:
  static inline QImage* image_ = nullptr;
};

TEST(Pictures, HaveTheirSizesAndAreOpaque) {
  for (const lk::Language language : {lk::Language::German, lk::Language::English}) {
    const QImage reference = lk::ReferenceImage(language);
    const QImage info = lk::InfoImage(language);
    const QImage data = lk::DataImage(language);
    // These are PlotWidth and PlotHeight: the redraw copies the reference picture to (0, 0) of a
    // back buffer meant to have this size, so the picture has to cover it exactly.
    EXPECT_EQ(reference.size(), QSize(750, 670));
    EXPECT_EQ(info.size(), QSize(669, 596));
    EXPECT_EQ(data.size(), QSize(716, 460));
    // Tests the image format, not the pixel values: a format with an alpha channel fails even if
    // all its pixels are opaque.
    EXPECT_FALSE(reference.hasAlphaChannel());
  }
  // Each language has pictures of its own.
  EXPECT_NE(lk::InfoImage(lk::Language::English), lk::InfoImage(lk::Language::German));
  EXPECT_NE(lk::DataImage(lk::Language::English), lk::DataImage(lk::Language::German));
}

TEST_F(ReferencePicture, BackgroundIsWhite) {
  ExpectSamples({{0, 0, kWhite},
                 {749, 0, kWhite},
                 {0, 669, kWhite},
                 {749, 669, kWhite},
                 {30, 30, kWhite},
                 {400, 100, kWhite},
                 {600, 600, kWhite},
                 {30, 660, kWhite},
                 {300, 665, kWhite}});
}

TEST_F(ReferencePicture, HorizontalGridLinesRunAcrossTheWidth) {
  // The rows of magnitudes 12 to 17, the same as in the label boxes below. They are 113 pixels
  // apart except the last pair, which is 112 apart, so they are listed and not computed.
  constexpr std::array<int, 6> kRows = {63, 176, 289, 402, 515, 627};
  for (const int y : kRows) {
    const int first = y == 627 ? 1 : 0;  // the 17 line begins one pixel in
    // The columns sampled for silver avoid the vertical lines, the label boxes and the axis. The
    // white pixels next to the line hold it to a thickness of one pixel.
    ExpectSamples({{first, y, kSilver},
                   {30, y, kSilver},
                   {240, y, kSilver},
                   {460, y, kSilver},
                   {749, y, kSilver},
                   {30, y - 1, kWhite},
                   {30, y + 1, kWhite},
                   {460, y + 1, kWhite}});
  }
  EXPECT_EQ(At(Image(), 0, 627), kWhite);
  // No further horizontal line: the row of the time labels has no grid line.
  ExpectSamples({{30, 654, kWhite}, {600, 640, kWhite}});
}

TEST_F(ReferencePicture, VerticalGridLinesEndAboveTheTimeLabels) {
  struct Column {
    int x;
    int bottom;
  };
  // The lines stand 69 or 70 pixels apart, one for every ten days. The wider gap between 137 and
  // 275 is where the axis stands at 206, which has a test of its own. The bottom ends differ by up
  // to two pixels and so are listed for each column.
  constexpr std::array<Column, 9> kColumns = {{{67, 643},
                                               {137, 643},
                                               {275, 642},
                                               {344, 642},
                                               {414, 642},
                                               {483, 642},
                                               {552, 642},
                                               {621, 642},
                                               {690, 641}}};
  for (const Column& c : kColumns) {
    // Row 30 lies above the first horizontal line at 63, so the pixels beside the column must be
    // white there; they show that the line is one pixel wide.
    ExpectSamples({{c.x, 0, kSilver},
                   {c.x, 30, kSilver},
                   {c.x, c.bottom, kSilver},
                   {c.x, c.bottom + 1, kWhite},
                   {c.x - 1, 30, kWhite},
                   {c.x + 1, 30, kWhite}});
  }
}

TEST_F(ReferencePicture, AxisIsBlackDownTo654) {
  // The axis runs about a dozen rows further down than the grid lines, which end at 641 to 643.
  // White at 205 and 207 shows that it is one pixel wide.
  ExpectSamples({{206, 0, kBlack},
                 {206, 63, kBlack},
                 {206, 400, kBlack},
                 {206, 627, kBlack},
                 {206, 654, kBlack},
                 {206, 655, kWhite},
                 {205, 400, kWhite},
                 {207, 400, kWhite}});
}

TEST_F(ReferencePicture, LabelBoxesInterruptTheGridLines) {
  struct Box {
    int y;
    int left;
    int right;
  };
  constexpr std::array<Box, 6> kBoxes = {{{63, 185, 199},
                                          {176, 184, 201},
                                          {289, 184, 201},
                                          {402, 184, 201},
                                          {515, 184, 201},
                                          {627, 184, 201}}};
  for (const Box& b : kBoxes) {
    // Only the ends of a box are sampled, since the label's ink lies between them. For the row at
    // 176, columns 184 and 201 must be white and columns 183 and 202 silver again, so the box can
    // neither grow nor shrink by a pixel.
    ExpectSamples({{b.left - 1, b.y, kSilver},
                   {b.left, b.y, kWhite},
                   {b.right, b.y, kWhite},
                   {b.right + 1, b.y, kSilver}});
  }
}

// A label's digits: the rows and columns that hold ink of the label colour, and none around them.
struct LabelExtent {
  // Also becomes part of the test's name, where GoogleTest takes only letters, digits and
  // underscores; hence "minus10" and not "-10".
  std::string text;
  int left;  // for the magnitudes, which are set flush right, the left end of their box
  int right;
  int top;
  int bottom;
};

void PrintTo(const LabelExtent& e, std::ostream* out) {
  *out << '"' << e.text << '"';
}

class LabelPlacement : public ReferencePicture,
                       public ::testing::WithParamInterface<LabelExtent> {};

TEST_P(LabelPlacement, DigitsStandOnTheirRowsAndColumns) {
  const LabelExtent e = GetParam();
  const QImage& image = Image();
  // The top row tells the two sets apart: the time labels all start at 646, the magnitudes at 58
  // to 621. If the time labels move, this number has to move with them, or their first column goes
  // unchecked.
  const bool flush_right = e.top != 646;
  if (!flush_right) {
    EXPECT_TRUE(AnyIn(image, e.left, e.top, e.left, e.bottom, kLabelGrey)) << "first column";
  }
  EXPECT_TRUE(AnyIn(image, e.right, e.top, e.right, e.bottom, kLabelGrey)) << "last column";
  EXPECT_TRUE(AnyIn(image, e.left, e.top, e.right, e.top, kLabelGrey)) << "first row";
  EXPECT_TRUE(AnyIn(image, e.left, e.bottom, e.right, e.bottom, kLabelGrey)) << "last row";
  // Four strips, each three pixels deep, must be free of label ink on all sides. For "12" they are
  // columns 182 to 184 and 199 to 201, and rows 55 to 57 and 68 to 70. With the checks above they
  // fix the extent of the digits.
  EXPECT_FALSE(AnyIn(image, e.left - 3, e.top - 2, e.left - 1, e.bottom + 2, kLabelGrey));
  EXPECT_FALSE(AnyIn(image, e.right + 1, e.top - 2, e.right + 3, e.bottom + 2, kLabelGrey));
  EXPECT_FALSE(AnyIn(image, e.left, e.top - 3, e.right, e.top - 1, kLabelGrey));
  EXPECT_FALSE(AnyIn(image, e.left, e.bottom + 1, e.right, e.bottom + 3, kLabelGrey));
}

INSTANTIATE_TEST_SUITE_P(
    Magnitudes, LabelPlacement,
    ::testing::Values(LabelExtent{"12", 185, 198, 58, 67}, LabelExtent{"13", 184, 198, 171, 180},
                      LabelExtent{"14", 184, 198, 284, 293}, LabelExtent{"15", 184, 198, 397, 406},
                      LabelExtent{"16", 184, 198, 510, 519}, LabelExtent{"17", 184, 198, 621, 630}),
    [](const ::testing::TestParamInfo<LabelExtent>& param) { return param.param.text; });

INSTANTIATE_TEST_SUITE_P(
    Days, LabelPlacement,
    ::testing::Values(LabelExtent{"minus10", 125, 143, 646, 655},
                      LabelExtent{"10", 269, 281, 646, 655}, LabelExtent{"20", 337, 350, 646, 655},
                      LabelExtent{"30", 407, 420, 646, 655}, LabelExtent{"40", 476, 489, 646, 655},
                      LabelExtent{"50", 545, 558, 646, 655}, LabelExtent{"60", 614, 627, 646, 655}),
    [](const ::testing::TestParamInfo<LabelExtent>& param) { return param.param.text; });

TEST_F(ReferencePicture, MinusSignOfMinusTenIsThreePixelsWide) {
  const QImage& image = Image();
  // The sign takes columns 125 to 127, three empty columns follow, and the digits begin at 131.
  // They end at 143 and so are 13 columns wide, like the "10" at 269 to 281.
  EXPECT_TRUE(AnyIn(image, 125, 646, 125, 655, kLabelGrey));
  EXPECT_TRUE(AnyIn(image, 127, 646, 127, 655, kLabelGrey));
  EXPECT_FALSE(AnyIn(image, 128, 646, 130, 655, kLabelGrey));
  EXPECT_TRUE(AnyIn(image, 131, 646, 131, 655, kLabelGrey));
}

TEST_F(ReferencePicture, TitlesStayInTheirBoxes) {
  const QImage& image = Image();
  // "Zeit / Tage": x = 654 to 731, y = 645 to 661.
  EXPECT_TRUE(AnyIn(image, 654, 645, 654, 661, kBlack));
  // Each edge of the box must be touched by pure black and the strips around it must hold none.
  // The time labels beside it are grey, so they cannot upset the search.
  EXPECT_TRUE(AnyIn(image, 731, 645, 731, 661, kBlack));
  EXPECT_TRUE(AnyIn(image, 654, 645, 731, 645, kBlack));
  EXPECT_TRUE(AnyIn(image, 654, 661, 731, 661, kBlack));
  EXPECT_FALSE(AnyIn(image, 640, 643, 653, 669, kBlack));
  EXPECT_FALSE(AnyIn(image, 732, 643, 749, 669, kBlack));
  EXPECT_FALSE(AnyIn(image, 654, 662, 731, 669, kBlack));
  // The turned magnitude title: x = 211 to 228, y = 12 to 55, m lowest, "mag" at the top.
  EXPECT_TRUE(AnyIn(image, 211, 12, 228, 12, kBlack));
  EXPECT_TRUE(AnyIn(image, 211, 55, 228, 55, kBlack));
  EXPECT_TRUE(AnyIn(image, 211, 12, 211, 55, kBlack));
  EXPECT_TRUE(AnyIn(image, 228, 12, 228, 55, kBlack));
  // Starts at column 208 to keep clear of the axis, which is black as well and stands at 206.
  EXPECT_FALSE(AnyIn(image, 208, 0, 210, 62, kBlack));
  EXPECT_FALSE(AnyIn(image, 229, 0, 240, 62, kBlack));
  EXPECT_FALSE(AnyIn(image, 211, 0, 228, 11, kBlack));
  EXPECT_FALSE(AnyIn(image, 211, 56, 228, 62, kBlack));
}

// The expected colour depends on what lies under or over the curve at that place: (206, 150.9) is
// on the axis, (250, 176.1) is on the grid line of magnitude 13, and (125, 278) is covered by the
// first measured point.
TEST_F(ReferencePicture, CurvePassesThroughEveryPathPoint) {
  struct PathPoint {
    double x;
    double y;
    Rgb colour;  // the curve over white, over the grid or the axis, or hidden by a point
  };
  // (275, 209.6) is left out: it lies on the soft rim of point 7.
  const std::array<PathPoint, 35> kPath = {{
      {97.5, 619, kCurveOnWhite},   {99.0, 580, kCurveOnWhite},  {100.8, 540, kCurveOnWhite},
      {102.8, 500, kCurveOnWhite},  {105.0, 460, kCurveOnWhite}, {107.8, 420, kCurveOnWhite},
      {111.2, 380, kCurveOnWhite},  {115.5, 340, kCurveOnWhite}, {121.0, 300, kCurveOnWhite},
      {125, 278, kPointFill},       {150, 198.5, kCurveOnWhite}, {175, 164.4, kCurveOnWhite},
      {200, 151.4, kCurveOnWhite},  {206, 150.9, kCurveOnBlack}, {225, 155.8, kCurveOnWhite},
      {250, 176.1, kCurveOnSilver}, {300, 251.7, kCurveOnWhite}, {325, 297.9, kCurveOnWhite},
      {350, 342.7, kCurveOnWhite},  {375, 383.2, kCurveOnWhite}, {400, 417.0, kCurveOnWhite},
      {425, 443.8, kCurveOnWhite},  {450, 464.2, kCurveOnWhite}, {475, 479.4, kCurveOnWhite},
      {500, 490.8, kCurveOnWhite},  {525, 499.6, kCurveOnWhite}, {550, 506.9, kCurveOnWhite},
      {575, 513.3, kCurveOnWhite},  {600, 519.1, kCurveOnWhite}, {625, 524.8, kCurveOnWhite},
      {650, 530.3, kCurveOnWhite},  {675, 535.7, kCurveOnWhite}, {700, 541.1, kCurveOnWhite},
      {725, 546.6, kCurveOnWhite},  {749, 551.8, kCurveOnWhite},
  }};
  for (const PathPoint& p : kPath) {
    // Path points are fractional, so the nearest pixel is read, with halves rounded up here:
    // (97.5, 619) reads pixel (98, 619) and (150, 198.5) reads (150, 199). The stroke must cover
    // that pixel fully to give the exact colour.
    const int x = static_cast<int>(std::lround(p.x));
    const int y = static_cast<int>(std::lround(p.y));
    EXPECT_EQ(At(Image(), x, y), p.colour) << "at (" << x << ", " << y << ")";
  }
  // It ends near (97.5, 619) and leaves the picture at the right edge near y = 551.8.
  EXPECT_TRUE(AnyIn(Image(), 96, 616, 99, 619, kCurveOnWhite));
  EXPECT_FALSE(AnyIn(Image(), 90, 623, 105, 640, kCurveOnWhite));
  EXPECT_EQ(At(Image(), 749, 552), kCurveOnWhite);
}

TEST_F(ReferencePicture, CurveTopIsFlatFrom204To208) {
  // The first curve row from the top is the same in every column of the top, axis included.
  const auto first_row = [&](int x, Rgb colour) {
    // Searches downwards, so the first match is the upper edge. If the colour is not found the
    // result is -1, which the check against 145 rejects; otherwise columns without any curve could
    // agree with one another.
    for (int y = 140; y < 160; ++y) {
      if (At(Image(), x, y) == colour) {
        return y;
      }
    }
    return -1;
  };
  const int top = first_row(204, kCurveOnWhite);
  EXPECT_GT(top, 145);
  // Column 206 is left out of this loop because the axis darkens the curve there; it is compared
  // below with the colour over black.
  for (const int x : {205, 207, 208}) {
    EXPECT_EQ(first_row(x, kCurveOnWhite), top) << "column " << x;
  }
  EXPECT_EQ(first_row(206, kCurveOnBlack), top);
  EXPECT_EQ(At(Image(), 206, 151), kCurveOnBlack);
}

// An opaque curve would have one colour everywhere. Finding the blends with silver and black at
// the crossings shows that the lines run on beneath it.
TEST_F(ReferencePicture, CurveShowsTheGridAndTheAxisThrough) {
  // Crossing the 30-day line (x = 414) near y = 432, the 15 line (y = 402) near x = 388.
  EXPECT_TRUE(AnyIn(Image(), 414, 420, 414, 445, kCurveOnSilver));
  EXPECT_TRUE(AnyIn(Image(), 375, 402, 400, 402, kCurveOnSilver));
  EXPECT_TRUE(AnyIn(Image(), 206, 145, 206, 158, kCurveOnBlack));
}

TEST_F(ReferencePicture, MeasuredPointsAreFilledAtTheirCentres) {
  struct Centre {
    double x;
    double y;
  };
  constexpr std::array<Centre, 13> kCentres = {{{125.1, 276.7},
                                                {131.8, 247.8},
                                                {152.9, 190.8},
                                                {160.1, 182.0},
                                                {214.9, 151.9},
                                                {263.7, 192.0},
                                                {277.4, 211.9},
                                                {284.3, 225.9},
                                                {291.1, 232.6},
                                                {305.1, 263.4},
                                                {312.1, 275.8},
                                                {353.4, 347.6},
                                                {491.6, 486.7}}};
  for (const Centre& c : kCentres) {
    // The centre is rounded to a pixel: (125.1, 276.7) becomes (125, 277), and the fill is then
    // expected from 123 to 127 across and from 275 to 279 down.
    const int x = static_cast<int>(std::lround(c.x));
    const int y = static_cast<int>(std::lround(c.y));
    // The fill is about 7 pixels across: opaque over the curve around the centre, and the
    // outline is dark about 4 pixels out.
    for (const auto& [dx, dy] :
         std::array<std::pair<int, int>, 5>{{{0, 0}, {-2, 0}, {2, 0}, {0, -2}, {0, 2}}}) {
      EXPECT_EQ(At(Image(), x + dx, y + dy), kPointFill) << "near (" << x << ", " << y << ")";
    }
    EXPECT_LT(At(Image(), x, y - 4).r, 100) << "outline above (" << x << ", " << y << ")";
    // Six pixels to the right the fill must have ended, which keeps a point from being drawn too
    // large.
    EXPECT_NE(At(Image(), x + 6, y), kPointFill);
  }
}

TEST_F(ReferencePicture, PointsEightAndNineTouch) {
  // Every pixel on the way between the two centres belongs to a point: fill or dark outline,
  // never the white background or the bare curve.
  constexpr double kX8 = 284.3, kY8 = 225.9, kX9 = 291.1, kY9 = 232.6;
  // The centres are about 9.5 pixels apart, so 40 steps advance roughly a quarter of a pixel each
  // and a gap of one pixel between the points would be hit.
  for (int step = 0; step <= 40; ++step) {
    const double t = step / 40.0;
    const int x = static_cast<int>(std::lround(kX8 + (kX9 - kX8) * t));
    const int y = static_cast<int>(std::lround(kY8 + (kY9 - kY8) * t));
    const Rgb c = At(Image(), x, y);
    // Green is tested as well as red because the bare curve also has little red, 77 over white.
    // Its green, 147 over white and 128 over silver, is what rules it out.
    EXPECT_TRUE(c == kPointFill || (c.r < 100 && c.g < 100))
        << c << " at (" << x << ", " << y << ")";
  }
}

// The page pictures in each language: the same layout, the text in that language.
struct PageLanguage {
  const char* name;
  lk::Language language;
  // The line counts give the bottom row of each paragraph and tell which line is its last, so a
  // text that wraps differently needs new counts.
  int first_paragraph_lines;
  int second_paragraph_lines;
  bool decimal_comma;
};

void PrintTo(const PageLanguage& row, std::ostream* out) {
  *out << row.name;
}

class DataPicture : public ::testing::TestWithParam<PageLanguage> {};
class InfoPicture : public ::testing::TestWithParam<PageLanguage> {};

TEST_P(DataPicture, FrameAndRulesAreBlackLines) {
  const QImage image = lk::DataImage(GetParam().language);
  constexpr std::array<int, 8> kRows = {31, 121, 157, 192, 228, 263, 298, 334};
  constexpr std::array<int, 4> kColumns = {21, 162, 552, 696};
  // The sampled columns include all four vertical rules, so the crossings are covered too. White
  // at 20 and 697 ends each line at the frame, and white above and below it at x = 30 makes it one
  // pixel thick.
  for (const int y : kRows) {
    for (const int x : {21, 22, 100, 162, 400, 552, 600, 696}) {
      EXPECT_EQ(At(image, x, y), kBlack) << "row " << y << " at x = " << x;
    }
    EXPECT_EQ(At(image, 20, y), kWhite);
    EXPECT_EQ(At(image, 697, y), kWhite);
    EXPECT_EQ(At(image, 30, y + 1), kWhite);
    EXPECT_EQ(At(image, 30, y - 1), kWhite);
  }
  for (const int x : kColumns) {
    for (const int y : {31, 40, 122, 200, 300, 334}) {
      EXPECT_EQ(At(image, x, y), kBlack) << "column " << x << " at y = " << y;
    }
    // Rows 30 and 335 lie just outside the frame, so no column may stick out beyond the rules at
    // 31 and 334.
    EXPECT_EQ(At(image, x, 30), kWhite);
    EXPECT_EQ(At(image, x, 335), kWhite);
    EXPECT_EQ(At(image, x + 1, 33), kWhite);
    EXPECT_EQ(At(image, x - 1, 33), kWhite);
  }
  // Nothing else is drawn around the table but the notes below it (y = 363 to 430).
  EXPECT_FALSE(AnyIn(image, 0, 0, 715, 30, kBlack));
  EXPECT_FALSE(AnyIn(image, 0, 335, 715, 362, kBlack));
  // The notes are pinned at their top, left and bottom edges; where their lines end on the right
  // is not fixed.
  EXPECT_TRUE(AnyIn(image, 23, 363, 700, 363, kBlack));
  EXPECT_TRUE(AnyIn(image, 23, 430, 700, 430, kBlack));
  EXPECT_TRUE(AnyIn(image, 23, 363, 23, 430, kBlack));
  EXPECT_FALSE(AnyIn(image, 0, 340, 22, 459, kBlack));
  EXPECT_FALSE(AnyIn(image, 0, 431, 715, 459, kBlack));
}

TEST_P(DataPicture, RedshiftsHaveTheLanguagesDecimalSign) {
  // The bottom ink row of a redshift cell: the feet of all the digits for a decimal point, only
  // the tail below them for a decimal comma.
  const QImage image = lk::DataImage(GetParam().language);
  // Neighbouring rules bound one cell, so seven rules give six cells; the first covers rows 122 to
  // 156.
  constexpr std::array<int, 7> kRules = {121, 157, 192, 228, 263, 298, 334};
  for (std::size_t row = 0; row + 1 < kRules.size(); ++row) {
    int bottom = -1;
    int inked = 0;
    for (int y = kRules[row] + 1; y < kRules[row + 1]; ++y) {
      int count = 0;
      for (int x = 553; x < 696; ++x) {
        // Anything with red below 200 counts as ink, so softened edges of the digits are included
        // and not only pure black.
        count += At(image, x, y).r < 200 ? 1 : 0;
      }
      // Overwritten by each lower row that has ink, so after the loop both values belong to the
      // lowest one.
      if (count > 0) {
        bottom = y;
        inked = count;
      }
    }
    // An empty cell leaves bottom at -1 and inked at 0, and 0 would pass the test for a comma;
    // this stops it first.
    ASSERT_GT(bottom, 0) << "row " << row;
    if (GetParam().decimal_comma) {
      EXPECT_LE(inked, 2) << "row " << row;
    } else {
      EXPECT_GE(inked, 5) << "row " << row;
    }
  }
}

TEST_P(InfoPicture, HeadingRuleAndTextBlock) {
  const QImage image = lk::InfoImage(GetParam().language);
  for (const int x : {32, 300, 637}) {
    // The rule under the heading is two rows thick, a darker grey above a lighter one, and runs
    // from x = 32 to 637, the same edges as the text.
    EXPECT_EQ(At(image, x, 52), (Rgb{160, 160, 160})) << x;
    EXPECT_EQ(At(image, x, 53), (Rgb{227, 227, 227})) << x;
    EXPECT_EQ(At(image, x, 51), kWhite) << x;
    EXPECT_EQ(At(image, x, 54), kWhite) << x;
  }
  EXPECT_EQ(At(image, 31, 52), kWhite);
  EXPECT_EQ(At(image, 638, 53), kWhite);
  // The heading fills the box x = 201 to 469, y = 19 to 33.
  EXPECT_TRUE(AnyIn(image, 201, 19, 469, 19, kBlack));
  EXPECT_TRUE(AnyIn(image, 201, 33, 469, 33, kBlack));
  EXPECT_TRUE(AnyIn(image, 201, 19, 201, 33, kBlack));
  EXPECT_TRUE(AnyIn(image, 469, 19, 469, 33, kBlack));
  EXPECT_FALSE(AnyIn(image, 0, 0, 668, 18, kBlack));
  EXPECT_FALSE(AnyIn(image, 0, 34, 668, 82, kBlack));
  EXPECT_FALSE(AnyIn(image, 0, 19, 200, 33, kBlack));
  EXPECT_FALSE(AnyIn(image, 470, 19, 668, 33, kBlack));
  // Two justified paragraphs between x = 32 and 637, lines 25 or 26 pixels apart, each 15 pixels
  // from ascender to descender: in German y = 83 to 328 and 355 to 574.
  const auto line_top = [](int first, int line) {
    return first + static_cast<int>(std::lround(line * 77.0 / 3.0));
  };
  // The last line's top plus 14 gives its lowest row. Ten German lines give 83 + 231 + 14 = 328;
  // nine English ones give 83 + 205 + 14 = 302.
  const int first_bottom = line_top(83, GetParam().first_paragraph_lines - 1) + 14;
  const int second_bottom = line_top(355, GetParam().second_paragraph_lines - 1) + 14;
  EXPECT_TRUE(AnyIn(image, 32, 83, 637, 83, kBlack));
  EXPECT_TRUE(AnyIn(image, 32, first_bottom, 637, first_bottom, kBlack));
  EXPECT_FALSE(AnyIn(image, 0, first_bottom + 1, 668, 354, kBlack));
  EXPECT_TRUE(AnyIn(image, 32, 355, 637, 355, kBlack));
  EXPECT_TRUE(AnyIn(image, 32, second_bottom, 637, second_bottom, kBlack));
  EXPECT_FALSE(AnyIn(image, 0, second_bottom + 1, 668, 595, kBlack));
  // The margins are searched down to 574, the end of the longer German text, and must be empty in
  // either language.
  EXPECT_FALSE(AnyIn(image, 0, 83, 31, 574, kBlack));
  EXPECT_FALSE(AnyIn(image, 638, 83, 668, 574, kBlack));
  // The last column, which the page does not show, is white.
  for (int y = 0; y < image.height(); y += 7) {
    EXPECT_EQ(At(image, 668, y), kWhite) << y;
  }
  // Every line but the last of each paragraph reaches both edges.
  for (const auto& [first, lines] : std::array<std::pair<int, int>, 2>{
           {{83, GetParam().first_paragraph_lines}, {355, GetParam().second_paragraph_lines}}}) {
    for (int i = 0; i < lines; ++i) {
      const int top = line_top(first, i);
      EXPECT_TRUE(AnyIn(image, 32, top, 32, top + 14, kBlack)) << "line at " << top;
      // Works in both directions: the last line of a paragraph must stop short of column 637, so a
      // text whose last line happens to fill the width fails here.
      EXPECT_EQ(AnyIn(image, 637, top, 637, top + 14, kBlack), i + 1 < lines) << "line at " << top;
    }
  }
}

// One table serves both page suites, so a further language needs one more row here. The numbers
// are the line counts of the first and second paragraph, and the flag selects the decimal comma.
const auto kPageLanguages =
    ::testing::Values(PageLanguage{"German", lk::Language::German, 10, 9, true},
                      PageLanguage{"English", lk::Language::English, 9, 8, false});
const auto kPageLanguageName = [](const ::testing::TestParamInfo<PageLanguage>& row) {
  return std::string(row.param.name);
};
INSTANTIATE_TEST_SUITE_P(Pages, DataPicture, kPageLanguages, kPageLanguageName);
INSTANTIATE_TEST_SUITE_P(Pages, InfoPicture, kPageLanguages, kPageLanguageName);

TEST(EnglishReferencePicture, DiffersFromTheGermanOnlyInTheTimeTitle) {
  // The red plot lies over either picture, so everything but the title must be the same pixels.
  const QImage german = lk::ReferenceImage(lk::Language::German);
  const QImage english = lk::ReferenceImage(lk::Language::English);
  // The loops below take their limits from the German picture and read the English one at the same
  // places, so the sizes have to agree first.
  ASSERT_EQ(english.size(), german.size());
  // A QRect made from two points includes both corners, like the rectangles of AnyIn: 78 by 17
  // pixels.
  const QRect title(QPoint(654, 645), QPoint(731, 661));
  int outside = 0;
  int inside = 0;
  for (int y = 0; y < german.height(); ++y) {
    for (int x = 0; x < german.width(); ++x) {
      if (german.pixel(x, y) != english.pixel(x, y)) {
        // The conditional picks which of the two counters is incremented.
        ++(title.contains(x, y) ? inside : outside);
      }
    }
  }
  EXPECT_EQ(outside, 0);
  EXPECT_GT(inside, 50);  // another title, not the same one
  // The English title spans the same box from its top row, in black; set a size smaller so that
  // it fits, it ends above the box's last row.
  EXPECT_TRUE(AnyIn(english, 654, 645, 654, 661, kBlack));
  EXPECT_TRUE(AnyIn(english, 731, 645, 731, 661, kBlack));
  EXPECT_TRUE(AnyIn(english, 654, 645, 731, 645, kBlack));
}

}  // namespace

TEST(ApplicationIcon, IsA32By32PictureInAtMost16Colours) {
  // Read before anything of lk_assets has run: the resources register themselves at start-up.
  const QImage icon(QStringLiteral(":/icons/lichtkurven.png"));
  // Stops here if the resource is not found or cannot be decoded, since the checks below would
  // then say nothing about the icon.
  ASSERT_FALSE(icon.isNull());
  EXPECT_EQ(icon.size(), QSize(32, 32));
  std::set<QRgb> colours;
  for (int y = 0; y < icon.height(); ++y) {
    for (int x = 0; x < icon.width(); ++x) {
      // The value includes alpha, so the same colour at two opacities counts twice towards the
      // limit of 16.
      colours.insert(icon.pixel(x, y));
    }
  }
  EXPECT_LE(colours.size(), 16U);
  EXPECT_GE(colours.size(), 8U);  // a picture, not a blank square
}
