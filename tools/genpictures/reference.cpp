#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <array>
#include <cmath>

#include "tools/genpictures/drawing.h"
#include "tools/genpictures/typeset.h"

namespace lk::gen {

namespace {

constexpr int kWidth = 750;
constexpr int kHeight = 670;

const QColor kSilver(192, 192, 192);
const QColor kLabelGrey(51, 51, 51);

// Grid: one horizontal line per whole magnitude, one vertical line per ten days (none at 0).
struct VerticalLine {
  int x;
  int bottom;
};
constexpr std::array<int, 6> kMagnitudeRows = {63, 176, 289, 402, 515, 627};
constexpr std::array<VerticalLine, 9> kDayColumns = {{{67, 643},
                                                      {137, 643},
                                                      {275, 642},
                                                      {344, 642},
                                                      {414, 642},
                                                      {483, 642},
                                                      {552, 642},
                                                      {621, 642},
                                                      {690, 641}}};
constexpr int kAxisX = 206;
constexpr int kAxisBottom = 654;

void DrawGrid(QImage& image) {
  for (const int y : kMagnitudeRows) {
    FillPixels(image, y == 627 ? 1 : 0, y, kWidth - 1, y, kSilver);
  }
  for (const VerticalLine& line : kDayColumns) {
    FillPixels(image, line.x, 0, line.x, line.bottom, kSilver);
  }
}

// Magnitude labels: right edge at x = 198, digits on the given rows, each on a white box that
// interrupts its grid line.
struct MagnitudeLabel {
  const char* text;
  int top;  // first row of the digits
  int box_left;
  int box_right;
};
constexpr std::array<MagnitudeLabel, 6> kMagnitudeLabels = {{{"12", 58, 185, 199},
                                                             {"13", 171, 184, 201},
                                                             {"14", 284, 184, 201},
                                                             {"15", 397, 184, 201},
                                                             {"16", 510, 184, 201},
                                                             {"17", 621, 184, 201}}};
constexpr int kLabelRight = 198;

// Time labels: each digit placed by its own first and last column so that every number is
// centred on its grid line.
struct TimeLabel {
  const char* text;
  int left;   // first ink column of the first character
  int right;  // last ink column of the last character
};
constexpr std::array<TimeLabel, 6> kTimeLabels = {{{"10", 269, 281},
                                                   {"20", 337, 350},
                                                   {"30", 407, 420},
                                                   {"40", 476, 489},
                                                   {"50", 545, 558},
                                                   {"60", 614, 627}}};
constexpr int kTimeLabelTop = 646;

QFont TickFont() {
  // Digits 10 pixels tall.
  return PixelFont(QStringLiteral("DejaVu Sans Condensed"), 14);
}

void DrawTwoDigits(QImage& image, const QFont& font, const QString& text, int left, int right,
                   int top) {
  const QString first = text.left(1);
  const QString second = text.mid(1, 1);
  DrawTextAt(image, font, first, QPoint(left, top), kLabelGrey);
  const QRect ink = InkRect(font, second);
  DrawTextAt(image, font, second, QPoint(right - ink.width() + 1, top), kLabelGrey);
}

void DrawLabels(QImage& image) {
  const QFont font = TickFont();
  for (const MagnitudeLabel& label : kMagnitudeLabels) {
    FillPixels(image, label.box_left, label.top - 1, label.box_right, label.top + 10, Qt::white);
    const QString text = QString::fromLatin1(label.text);
    const QRect ink = InkRect(font, text);
    DrawTextAt(image, font, text, QPoint(kLabelRight - ink.width() + 1, label.top), kLabelGrey);
  }
  for (const TimeLabel& label : kTimeLabels) {
    DrawTwoDigits(image, font, QString::fromLatin1(label.text), label.left, label.right,
                  kTimeLabelTop);
  }
  // "-10": a minus sign three pixels wide at x = 125 to 127, the digits from 131 to 143.
  const QRect minus = InkRect(font, QStringLiteral("-"));
  const QRect zero = InkRect(font, QStringLiteral("0"));
  const int minus_top = kTimeLabelTop + (zero.height() - minus.height()) / 2;
  DrawTextAt(image, font, QStringLiteral("-"), QPoint(125, minus_top), kLabelGrey);
  DrawTwoDigits(image, font, QStringLiteral("10"), 131, 143, kTimeLabelTop);
}

void DrawAxis(QImage& image) {
  FillPixels(image, kAxisX, 0, kAxisX, kAxisBottom, Qt::black);
}

// Axis titles in black: "Zeit / Tage" ("Time / days") in the lower right corner, and m with
// subscript B followed by " / mag", turned to read from bottom to top, right of the axis above the
// 12 line.
void DrawTitles(QImage& image, Language language) {
  // The time title from x = 654 to 731: the two words at the ends, the slash centred between them.
  // A title that would not fit with plain spaces is set a pixel smaller at a time: whole pixel
  // sizes come out alike with every version of the font renderer, stretched faces do not.
  const bool english = language == Language::English;
  const QString zeit = english ? QStringLiteral("Time") : QStringLiteral("Zeit");
  const QString tage = english ? QStringLiteral("days") : QStringLiteral("Tage");
  constexpr int kTitleWidth = 731 - 654 + 1;
  QFont time_font = PixelFont(QStringLiteral("DejaVu Sans Condensed"), 17);
  for (int size = 16;
       size >= 12 && InkRect(time_font, zeit + QStringLiteral(" / ") + tage).width() > kTitleWidth;
       --size) {
    time_font = PixelFont(QStringLiteral("DejaVu Sans Condensed"), size);
  }
  const int time_top = 645;
  const QString slash_text = QStringLiteral("/");
  const QRect zeit_ink = InkRect(time_font, zeit);
  const QRect tage_ink = InkRect(time_font, tage);
  const QRect slash_ink = InkRect(time_font, slash_text);
  const int baseline = time_top - std::min({zeit_ink.top(), tage_ink.top(), slash_ink.top()});
  const int zeit_right = 654 + zeit_ink.width() - 1;
  const int tage_left = 731 - tage_ink.width() + 1;
  const int slash_left = (zeit_right + tage_left - slash_ink.width() + 1) / 2;
  DrawTextFrom(image, time_font, zeit, QPoint(654 - zeit_ink.left(), baseline), Qt::black);
  DrawTextFrom(image, time_font, slash_text, QPoint(slash_left - slash_ink.left(), baseline),
               Qt::black);
  DrawTextFrom(image, time_font, tage, QPoint(tage_left - tage_ink.left(), baseline), Qt::black);

  // Set the magnitude title on a horizontal strip, then turn it: strip column u, row v becomes
  // picture pixel (211 + v, 55 - u).
  const QFont letters = FontForWidth(QStringLiteral("DejaVu Sans Condensed"), 14, false,
                                     QStringLiteral("mag"), 22, 70, 100);
  const QFont subscript = PixelFont(QStringLiteral("DejaVu Sans Condensed"), 10);
  constexpr int kStripLength = 44;  // y = 12 to 55
  constexpr int kStripDepth = 18;   // x = 211 to 228
  QImage strip(kStripLength, kStripDepth, QImage::Format_RGB32);
  strip.fill(Qt::white);
  const QRect slash = InkRect(letters, QStringLiteral("/"));
  const int strip_baseline = -slash.top();  // the slash reaches the top of the strip
  const QRect m = InkRect(letters, QStringLiteral("m"));
  const QRect b = InkRect(subscript, QStringLiteral("B"));
  const QRect mag = InkRect(letters, QStringLiteral("mag"));
  DrawTextFrom(strip, letters, QStringLiteral("m"), QPoint(-m.left(), strip_baseline), Qt::black);
  // The subscript hangs below the baseline, its foot on the strip's last row.
  DrawTextFrom(strip, subscript, QStringLiteral("B"),
               QPoint(m.width() + 1 - b.left(), kStripDepth - 1 - b.bottom()), Qt::black);
  DrawTextFrom(strip, letters, QStringLiteral("/"), QPoint(55 - 40 - slash.left(), strip_baseline),
               Qt::black);
  DrawTextFrom(strip, letters, QStringLiteral("mag"), QPoint(55 - 33 - mag.left(), strip_baseline),
               Qt::black);
  for (int v = 0; v < kStripDepth; ++v) {
    for (int u = 0; u < kStripLength; ++u) {
      if (qRed(strip.pixel(u, v)) < 128) {
        image.setPixel(211 + v, 55 - u, qRgb(0, 0, 0));
      }
    }
  }
}

// The path of the fitted curve, in picture coordinates (pixel (x, y) centred on (x, y)).
struct PathPoint {
  double x;
  double y;
};
constexpr std::array<PathPoint, 36> kCurvePath = {{
    {97.5, 619},  {99.0, 580},  {100.8, 540}, {102.8, 500}, {105.0, 460}, {107.8, 420},
    {111.2, 380}, {115.5, 340}, {121.0, 300}, {125, 278},   {150, 198.5}, {175, 164.4},
    {200, 151.4}, {206, 150.9}, {225, 155.8}, {250, 176.1}, {275, 209.6}, {300, 251.7},
    {325, 297.9}, {350, 342.7}, {375, 383.2}, {400, 417.0}, {425, 443.8}, {450, 464.2},
    {475, 479.4}, {500, 490.8}, {525, 499.6}, {550, 506.9}, {575, 513.3}, {600, 519.1},
    {625, 524.8}, {650, 530.3}, {675, 535.7}, {700, 541.1}, {725, 546.6}, {749, 551.8},
}};

// The curve as a function of x: a monotone cubic Hermite spline through the path (no overshoot
// between the points, and a level tangent at the brightest point, which gives the flat top), as
// cubic Bezier segments. It runs on past the right edge so that it leaves the picture without an
// end cap.
QPainterPath CurvePath() {
  std::vector<PathPoint> p(kCurvePath.begin(), kCurvePath.end());
  const PathPoint last = p[p.size() - 1];
  const PathPoint before = p[p.size() - 2];
  const double end_slope = (last.y - before.y) / (last.x - before.x);
  p.push_back({last.x + 30.0, last.y + 30.0 * end_slope});

  const std::size_t n = p.size();
  std::vector<double> secant(n - 1);
  for (std::size_t i = 0; i + 1 < n; ++i) {
    secant[i] = (p[i + 1].y - p[i].y) / (p[i + 1].x - p[i].x);
  }
  std::vector<double> slope(n);
  slope[0] = secant[0];
  slope[n - 1] = secant[n - 2];
  for (std::size_t i = 1; i + 1 < n; ++i) {
    if (secant[i - 1] * secant[i] <= 0.0) {
      slope[i] = 0.0;
    } else {
      // Weighted harmonic mean of the neighbouring secants (Fritsch and Butland).
      const double h0 = p[i].x - p[i - 1].x;
      const double h1 = p[i + 1].x - p[i].x;
      const double w0 = 2.0 * h1 + h0;
      const double w1 = h1 + 2.0 * h0;
      slope[i] = (w0 + w1) / (w0 / secant[i - 1] + w1 / secant[i]);
    }
  }
  // Painter coordinates put the centre of pixel (x, y) at (x + 0.5, y + 0.5).
  const auto at = [](double x, double y) { return QPointF(x + 0.5, y + 0.5); };
  QPainterPath path(at(p[0].x, p[0].y));
  for (std::size_t i = 0; i + 1 < n; ++i) {
    const double h = p[i + 1].x - p[i].x;
    path.cubicTo(at(p[i].x + h / 3.0, p[i].y + slope[i] * h / 3.0),
                 at(p[i + 1].x - h / 3.0, p[i + 1].y - slope[i + 1] * h / 3.0),
                 at(p[i + 1].x, p[i + 1].y));
  }
  return path;
}

// The curve's ink: dark green (0,100,0) at 70 % opacity. Fully covered, a pixel of background
// value d (per channel) becomes the mix of the ink's values over black and over white, which are
// fixed here as (1,70,1) and (77,147,77); partly covered edge pixels lie between.
void DrawCurve(QImage& image) {
  QImage coverage(image.size(), QImage::Format_ARGB32_Premultiplied);
  coverage.fill(Qt::transparent);
  {
    QPainter painter(&coverage);
    painter.setRenderHint(QPainter::Antialiasing);
    QPen pen(Qt::white, 2.5);
    pen.setCapStyle(Qt::RoundCap);
    pen.setJoinStyle(Qt::RoundJoin);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(CurvePath());
  }
  constexpr std::array<int, 3> kOnBlack = {1, 70, 1};
  constexpr std::array<int, 3> kOnWhite = {77, 147, 77};
  const auto mix = [&](int channel, int background, int alpha) {
    const double full = kOnBlack[static_cast<std::size_t>(channel)] +
                        (kOnWhite[static_cast<std::size_t>(channel)] -
                         kOnBlack[static_cast<std::size_t>(channel)]) *
                            background / 255.0;
    return static_cast<int>(std::lround(background + (full - background) * alpha / 255.0));
  };
  for (int y = 0; y < image.height(); ++y) {
    const auto* cover = reinterpret_cast<const QRgb*>(coverage.constScanLine(y));
    auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = 0; x < image.width(); ++x) {
      const int alpha = qAlpha(cover[x]);
      if (alpha == 0) {
        continue;
      }
      const QRgb d = line[x];
      line[x] = qRgb(mix(0, qRed(d), alpha), mix(1, qGreen(d), alpha), mix(2, qBlue(d), alpha));
    }
  }
}

// The measured points of SN 1990N.
constexpr std::array<PathPoint, 13> kMeasuredPoints = {{{125.1, 276.7},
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

// Filled circles about 9 pixels across: an opaque blue fill about 7 pixels across in a thin
// near-black outline, with smooth edges.
void DrawPoints(QImage& image) {
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(QPen(QColor(20, 20, 20), 1.2));
  painter.setBrush(QColor(77, 77, 255));
  for (const PathPoint& point : kMeasuredPoints) {
    painter.drawEllipse(QPointF(point.x + 0.5, point.y + 0.5), 4.3, 4.3);
  }
}

}  // namespace

QImage DrawReference(Language language) {
  QImage image(kWidth, kHeight, QImage::Format_RGB32);
  image.fill(Qt::white);
  DrawGrid(image);
  DrawLabels(image);
  DrawAxis(image);
  DrawTitles(image, language);
  DrawCurve(image);
  DrawPoints(image);
  return image;
}

}  // namespace lk::gen
