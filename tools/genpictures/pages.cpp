#include <QPainter>

#include <array>
#include <cmath>
#include <string>
#include <string_view>
#include <vector>

#include "model/spectra_redshifts.h"
#include "texts/page_pictures.h"
#include "tools/genpictures/drawing.h"
#include "tools/genpictures/typeset.h"

namespace lk::gen {

namespace {

const QString kSans = QStringLiteral("DejaVu Sans");
const QString kSansCondensed = QStringLiteral("DejaVu Sans Condensed");
const QString kSansLight = QStringLiteral("DejaVu Sans ExtraLight");

// The rows from the top of the ascenders to the foot of the descenders, relative to the baseline.
QRect LineInk(const QFont& font) {
  return InkRect(font, QStringLiteral("lhkdbpqgy"));
}

// Draws a text whose ink is centred on column `centre_x`, on the baseline `baseline`.
void DrawCentred(QImage& image, const QFont& font, const QString& text, double centre_x,
                 int baseline, const QColor& color = Qt::black) {
  const QRect ink = InkRect(font, text);
  const int left = static_cast<int>(std::floor(centre_x - (ink.width() - 1) / 2.0));
  DrawTextFrom(image, font, text, QPoint(left - ink.left(), baseline), color);
}

// --- The info page --------------------------------------------------------------------------

constexpr int kTextLeft = 32;
constexpr int kTextRight = 637;

QString FromUtf8(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// Marked words (texts/page_pictures.h) as the typesetter takes them: soft hyphens and no-break
// spaces.
QString Typeset(std::string_view marked) {
  return FromUtf8(TypesetText(marked));
}

// Line tops 25 or 26 pixels apart (77 pixels over three lines).
int LineTop(int first_top, int line) {
  return first_top + static_cast<int>(std::lround(line * 77.0 / 3.0));
}

void DrawParagraph(QImage& image, const QFont& font, std::string_view marked, int first_top) {
  const int ascent = -LineInk(font).top();
  const std::vector<SetLine> lines = SetJustified(font, Typeset(marked), kTextLeft, kTextRight);
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const int baseline = LineTop(first_top, static_cast<int>(i)) + ascent;
    for (std::size_t w = 0; w < lines[i].words.size(); ++w) {
      DrawTextFrom(image, font, lines[i].words[w], QPoint(lines[i].x[w], baseline), Qt::black);
    }
  }
}

// --- The data page --------------------------------------------------------------------------

constexpr int kFrameLeft = DataTableFrameLeft;
constexpr int kFrameRight = DataTableFrameRight;
constexpr int kFrameTop = DataTableFrameTop;
constexpr int kFrameBottom = DataTableFrameBottom;
constexpr std::array<int, 2> kColumnRules = DataTableColumnRules;
constexpr std::array<int, 6> kRowRules = DataTableRowRules;

// The baseline that centres a line's ascender-to-descender height in the rows top to bottom
// (frame rules excluded).
int CentredBaseline(const QFont& font, int top_rule, int bottom_rule) {
  const QRect ink = LineInk(font);
  const int space = bottom_rule - top_rule - 1 - ink.height();
  return top_rule + 1 + space / 2 - ink.top();
}

void DrawTable(QImage& image, const DataPageWords& words) {
  FillPixels(image, kFrameLeft, kFrameTop, kFrameRight, kFrameTop, Qt::black);
  FillPixels(image, kFrameLeft, kFrameBottom, kFrameRight, kFrameBottom, Qt::black);
  FillPixels(image, kFrameLeft, kFrameTop, kFrameLeft, kFrameBottom, Qt::black);
  FillPixels(image, kFrameRight, kFrameTop, kFrameRight, kFrameBottom, Qt::black);
  for (const int x : kColumnRules) {
    FillPixels(image, x, kFrameTop, x, kFrameBottom, Qt::black);
  }
  for (const int y : kRowRules) {
    FillPixels(image, kFrameLeft, y, kFrameRight, y, Qt::black);
  }

  const QFont font = PixelFont(kSans, 14);
  // The redshifts in a slightly smaller, lighter face and a lighter ink.
  const QFont figures = PixelFont(kSansLight, 13);
  const QColor figure_ink(80, 80, 80);
  const double first_centre = (kFrameLeft + kColumnRules[0]) / 2.0;
  const double second_centre = (kColumnRules[0] + kColumnRules[1]) / 2.0;
  const double third_centre = (kColumnRules[1] + kFrameRight) / 2.0;

  // Header: one line in the first cell, two lines in the others, 22 pixels apart.
  constexpr int kHeaderLineStep = 22;
  const int single = CentredBaseline(font, kFrameTop, kRowRules[0]);
  const int upper = single - kHeaderLineStep / 2;
  const int lower = upper + kHeaderLineStep;
  DrawCentred(image, font, Typeset(words.Supernova), first_centre, single);
  DrawCentred(image, font, Typeset(words.Sources[0]), second_centre, upper);
  DrawCentred(image, font, Typeset(words.Sources[1]), second_centre, lower);
  DrawCentred(image, font, Typeset(words.Redshift[0]), third_centre, upper);
  DrawCentred(image, font, Typeset(words.Redshift[1]), third_centre, lower);

  // The rows: the supernova, the source of its light curve and its redshift from the spectra.
  static_assert(DataPageRedshifts.size() == kRowRules.size());
  static_assert(DataPageSources.size() == kRowRules.size());
  for (std::size_t i = 0; i < DataPageRedshifts.size(); ++i) {
    const int top = kRowRules[i];
    const int bottom = i + 1 < kRowRules.size() ? kRowRules[i + 1] : kFrameBottom;
    const int baseline = CentredBaseline(font, top, bottom);
    const SpectraRedshift& row = DataPageRedshifts[i];
    const QString source = FromUtf8(LightCurveSourceOf(row.Designation));
    DrawCentred(image, font, FromUtf8(row.Designation), first_centre, baseline);
    DrawTextAt(image, font, source,
               QPoint(kColumnRules[0] + 10, baseline + InkRect(font, source).top()), Qt::black);
    // The figures share the baseline of the row's other text.
    const QString redshift = FromUtf8(row.Text(words.DecimalSeparator));
    DrawCentred(image, figures, redshift, third_centre, baseline, figure_ink);
  }
}

// The lines of the notes below the table: a note ends its lines where its words do, a word
// divided at a line's end gets its hyphen.
std::vector<QString> NoteLines(const DataPageWords& words) {
  std::vector<QString> lines;
  for (const std::string_view note : words.Notes) {
    std::size_t start = 0;
    while (start <= note.size()) {
      std::size_t end = note.find('\n', start);
      if (end == std::string_view::npos) {
        end = note.size();
      }
      std::string line(note.substr(start, end - start));
      if (!line.empty() && line.back() == '|') {
        line.back() = '-';
      }
      lines.push_back(Typeset(line));
      start = end + 1;
    }
  }
  return lines;
}

// Two notes below the table, left-aligned; the first sentence is divided over two lines.
void DrawNotes(QImage& image, const DataPageWords& words) {
  const QFont font = PixelFont(kSans, 15);
  const int ascent = -LineInk(font).top();
  constexpr std::array<int, 3> kTops = {363, 390, 417};
  const std::vector<QString> lines = NoteLines(words);
  for (std::size_t i = 0; i < lines.size() && i < kTops.size(); ++i) {
    const QString& text = lines[i];
    DrawTextFrom(image, font, text, QPoint(23 - InkRect(font, text).left(), kTops[i] + ascent),
                 Qt::black);
  }
}

}  // namespace

QImage DrawInfo(Language language) {
  const InfoPageWords words = InfoPageWordsIn(language);
  QImage image(669, 596, QImage::Format_RGB32);
  image.fill(Qt::white);
  // Heading, bold, its ink filling the box x = 201 to 469, y = 19 to 33 (centred in it where the
  // face cannot be fitted to the width exactly).
  const QString heading = Typeset(words.Heading);
  const QFont heading_font = FontForWidth(kSansCondensed, 16, true, heading, 269, 70, 100);
  const int heading_width = InkRect(heading_font, heading).width();
  DrawTextAt(image, heading_font, heading, QPoint(201 + (269 - heading_width) / 2, 19), Qt::black);
  // The two-row grey rule under it.
  FillPixels(image, kTextLeft, 52, kTextRight, 52, QColor(160, 160, 160));
  FillPixels(image, kTextLeft, 53, kTextRight, 53, QColor(227, 227, 227));
  // Body text with 15 pixels from ascender to descender.
  const QFont body = PixelFont(kSans, 16);
  DrawParagraph(image, body, words.FirstParagraph, 83);
  DrawParagraph(image, body, words.SecondParagraph, 355);
  return image;
}

QImage DrawData(Language language) {
  QImage image(716, 460, QImage::Format_RGB32);
  image.fill(Qt::white);
  const DataPageWords words = DataPageWordsIn(language);
  DrawTable(image, words);
  DrawNotes(image, words);
  return image;
}

QImage DrawDataHeldBack(Language language) {
  QImage image = DrawData(language);
  for (const PictureCell& cell : DataPageRedshiftCells()) {
    FillPixels(image, cell.Left, cell.Top, cell.Right - 1, cell.Bottom - 1, Qt::white);
  }
  return image;
}

}  // namespace lk::gen
