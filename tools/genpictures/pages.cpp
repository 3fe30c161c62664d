#include <QPainter>

#include <array>
#include <cmath>
#include <string>
#include <string_view>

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

const char16_t* const kFirstParagraph =
    u"Von den Supernovae des Typs Ia nimmt man an, dass sie alle im We\u00ADsent\u00ADli\u00ADchen "
    u"auf die gleiche Weise "
    u"ex\u00ADplo\u00ADdie\u00ADren. Ihre ab\u00ADge\u00ADstrahl\u00ADte Leis\u00ADtung folgt "
    u"deshalb stets dem\u00ADsel\u00ADben zeit\u00ADli\u00ADchen Ver\u00ADlauf. Man nennt sie "
    u"darum oft \u201EStan\u00ADdard\u00ADker\u00ADzen\u201C; sie eig\u00ADnen "
    u"sich sehr gut dazu, die Ent\u00ADfer\u00ADnun\u00ADgen fer\u00ADner "
    u"Ga\u00ADla\u00ADxi\u00ADen zu be\u00ADstim\u00ADmen. Weil sich der Raum aus\u00ADdehnt, "
    u"er\u00ADfah\u00ADren die Licht\u00ADkur\u00ADven sol\u00ADcher Super\u00ADno\u00ADvae bei "
    u"ho\u00ADhem z eine Art Zeit\u00ADdi\u00ADla\u00ADta\u00ADtion: Pho\u00ADto\u00ADnen, die "
    u"in einer be\u00ADstimm\u00ADten zeit\u00ADli\u00ADchen Rei\u00ADhen\u00ADfol\u00ADge "
    u"aus\u00ADge\u00ADsandt wer\u00ADden, er\u00ADrei\u00ADchen den Be\u00ADob\u00ADach\u00ADter "
    u"durch die Ex\u00ADpan\u00ADsion des Uni\u00ADver\u00ADsums ver\u00ADzö\u00ADgert. Das "
    u"f\u00FChrt zu einer schein\u00ADba\u00ADren Deh\u00ADnung der Zeit\u00ADach\u00ADse um den "
    u"Fak\u00ADtor z\u00A0+\u00A01, wo\u00ADbei z die kos\u00ADmo\u00ADlo\u00ADgi\u00ADsche "
    u"Rot\u00ADver\u00ADschie\u00ADbung der Super\u00ADno\u00ADva be\u00ADzeich\u00ADnet.";

const char16_t* const kSecondParagraph =
    u"Das Pro\u00ADgramm er\u00ADmög\u00ADlicht es, diese Deh\u00ADnung r\u00FCck\u00ADg\u00E4n"
    u"\u00ADgig zu ma\u00ADchen, indem die Zeit\u00ADach\u00ADse der Licht\u00ADkur\u00ADven um "
    u"den Fak\u00ADtor 1/(z\u00A0+\u00A01) ge\u00ADstaucht wird. Dazu las\u00ADsen sich die "
    u"Licht\u00ADkur\u00ADven sehr weit ent\u00ADfern\u00ADter Super\u00ADno\u00ADvae \u00FCber "
    u"die Kurve einer sehr nahen Super\u00ADno\u00ADva (SN\u00A01990N, z\u00A0=\u00A00,003) "
    u"schie\u00ADben; mit einem Schie\u00ADbe\u00ADreg\u00ADler wird z so weit er\u00ADh\u00F6ht, "
    u"bis die Kur\u00ADven un\u00ADge\u00ADf\u00E4hr \u00FCber\u00ADein\u00ADan\u00ADder\u00ADlie"
    u"\u00ADgen. Ein Ver\u00ADgleich mit den aus Spek\u00ADtren ge\u00ADwon\u00ADne\u00ADnen "
    u"z-Wer\u00ADten (Rot\u00ADver\u00ADschie\u00ADbun\u00ADgen) zeigt, dass die Werte gut "
    u"\u00FCber\u00ADein\u00ADstim\u00ADmen \u2013 die Zeit\u00ADdi\u00ADla\u00ADta\u00ADtion in "
    u"den Licht\u00ADkur\u00ADven fer\u00ADner Super\u00ADno\u00ADvae ist somit ein wei\u00ADte"
    u"\u00ADrer wich\u00ADti\u00ADger Hin\u00ADweis auf die Ex\u00ADpan\u00ADsion des "
    u"Uni\u00ADver\u00ADsums.";

// The same two paragraphs in English; a bar marks where a word may be divided.
const char16_t* const kFirstParagraphEnglish =
    u"Type Ia su|per|novae are thought all to ex|plode in es|sen|tial|ly the same way. "
    u"The power they ra|di|ate there|fore al|ways fol|lows the same course in time. For this "
    u"rea|son they are often called \u201Cstan|dard can|dles\u201D; they are very well "
    u"suit|ed to find|ing the dis|tances of far-away gal|ax|ies. Be|cause space is ex|pand|ing, "
    u"the light curves of such su|per|novae at high z un|der|go a kind of time di|la|tion: "
    u"pho|tons that are sent out in a cer|tain or|der in time reach the ob|serv|er de|layed "
    u"by the ex|pan|sion of the uni|verse. This leads to an ap|par|ent stretch|ing of the time "
    u"axis by the fac|tor z\u00A0+\u00A01, where z is the cos|mo|log|i|cal red|shift of the "
    u"su|per|nova.";

const char16_t* const kSecondParagraphEnglish =
    u"The pro|gram makes it pos|si|ble to undo this stretch|ing by com|press|ing the time axis "
    u"of the light curves by the fac|tor 1/(z\u00A0+\u00A01). For this pur|pose the light "
    u"curves of very dis|tant su|per|novae can be shift|ed over the curve of a very near "
    u"su|per|nova (SN\u00A01990N, z\u00A0=\u00A00.003); with a slid|er, z is raised un|til "
    u"the curves lie rough|ly on top of each oth|er. A com|par|i|son with the z val|ues "
    u"ob|tained from spectra (red|shifts) shows that the val|ues agree well \u2013 the time "
    u"di|la|tion in the light curves of dis|tant su|per|novae is thus a fur|ther im|por|tant "
    u"in|di|ca|tion of the ex|pan|sion of the uni|verse.";

// A paragraph with its division points as soft hyphens (U+00AD); the English texts mark them
// with a bar.
QString Paragraph(const char16_t* text) {
  return QString::fromUtf16(text).replace(QLatin1Char('|'), QChar(0x00AD));
}

// Line tops 25 or 26 pixels apart (77 pixels over three lines).
int LineTop(int first_top, int line) {
  return first_top + static_cast<int>(std::lround(line * 77.0 / 3.0));
}

void DrawParagraph(QImage& image, const QFont& font, const char16_t* text, int first_top) {
  const int ascent = -LineInk(font).top();
  const std::vector<SetLine> lines = SetJustified(font, Paragraph(text), kTextLeft, kTextRight);
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const int baseline = LineTop(first_top, static_cast<int>(i)) + ascent;
    for (std::size_t w = 0; w < lines[i].words.size(); ++w) {
      DrawTextFrom(image, font, lines[i].words[w], QPoint(lines[i].x[w], baseline), Qt::black);
    }
  }
}

// --- The data page --------------------------------------------------------------------------

constexpr int kFrameLeft = 21;
constexpr int kFrameRight = 696;
constexpr int kFrameTop = 31;
constexpr int kFrameBottom = 334;
constexpr std::array<int, 2> kColumnRules = {162, 552};
constexpr std::array<int, 6> kRowRules = {121, 157, 192, 228, 263, 298};

// What the data page says in one language: the header cells and the notes below the table.
struct DataTexts {
  const char16_t* supernova;
  std::array<const char16_t*, 2> sources;   // two lines
  std::array<const char16_t*, 2> redshift;  // two lines
  std::array<const char16_t*, 3> notes;     // three lines; the first note takes two
  char decimal_separator;
};
const DataTexts kGermanData = {
    u"Supernova",
    {u"Daten f\u00FCr die Lichtkurven", u"Quellen"},
    {u"Rotverschiebung z", u"aus Spektren"},
    {u"Die Daten f\u00FCr die Lichtkurven stammen aus den in der Tabelle genannten "
     u"wissenschaft-",
     u"lichen Ver\u00F6ffentlichungen.",
     u"Aus Gr\u00FCnden der \u00DCbersichtlichkeit sind die Fehlerbalken in der Zeichnung "
     u"weggelassen."},
    ',',
};
const DataTexts kEnglishData = {
    u"Supernova",
    {u"Data for the light curves", u"Sources"},
    {u"Redshift z", u"from spectra"},
    {u"The data for the light curves are taken from the scientific publications named in",
     u"the table.", u"For the sake of clarity, the error bars have been left out of the drawing."},
    '.',
};

const DataTexts& DataTextsIn(Language language) {
  return language == Language::English ? kEnglishData : kGermanData;
}

QString FromUtf8(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// The source the data page names for a supernova's light curve.
std::string_view SourceOf(std::string_view designation) {
  for (const LightCurveSource& source : DataPageSources) {
    if (source.Designation == designation) {
      return source.Source;
    }
  }
  return {};
}

// The baseline that centres a line's ascender-to-descender height in the rows top to bottom
// (frame rules excluded).
int CentredBaseline(const QFont& font, int top_rule, int bottom_rule) {
  const QRect ink = LineInk(font);
  const int space = bottom_rule - top_rule - 1 - ink.height();
  return top_rule + 1 + space / 2 - ink.top();
}

void DrawTable(QImage& image, const DataTexts& texts) {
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
  DrawCentred(image, font, QString::fromUtf16(texts.supernova), first_centre, single);
  DrawCentred(image, font, QString::fromUtf16(texts.sources[0]), second_centre, upper);
  DrawCentred(image, font, QString::fromUtf16(texts.sources[1]), second_centre, lower);
  DrawCentred(image, font, QString::fromUtf16(texts.redshift[0]), third_centre, upper);
  DrawCentred(image, font, QString::fromUtf16(texts.redshift[1]), third_centre, lower);

  // The rows: the supernova, the source of its light curve and its redshift from the spectra.
  static_assert(DataPageRedshifts.size() == kRowRules.size());
  static_assert(DataPageSources.size() == kRowRules.size());
  for (std::size_t i = 0; i < DataPageRedshifts.size(); ++i) {
    const int top = kRowRules[i];
    const int bottom = i + 1 < kRowRules.size() ? kRowRules[i + 1] : kFrameBottom;
    const int baseline = CentredBaseline(font, top, bottom);
    const SpectraRedshift& row = DataPageRedshifts[i];
    const QString source = FromUtf8(SourceOf(row.Designation));
    DrawCentred(image, font, FromUtf8(row.Designation), first_centre, baseline);
    DrawTextAt(image, font, source,
               QPoint(kColumnRules[0] + 10, baseline + InkRect(font, source).top()), Qt::black);
    // The figures share the baseline of the row's other text.
    const QString redshift = FromUtf8(row.Text(std::string(1, texts.decimal_separator)));
    DrawCentred(image, figures, redshift, third_centre, baseline, figure_ink);
  }
}

// Two notes below the table, left-aligned; the first sentence is divided over two lines.
void DrawNotes(QImage& image, const DataTexts& texts) {
  const QFont font = PixelFont(kSans, 15);
  const int ascent = -LineInk(font).top();
  constexpr std::array<int, 3> kTops = {363, 390, 417};
  for (std::size_t i = 0; i < texts.notes.size(); ++i) {
    const QString text = QString::fromUtf16(texts.notes[i]);
    DrawTextFrom(image, font, text, QPoint(23 - InkRect(font, text).left(), kTops[i] + ascent),
                 Qt::black);
  }
}

}  // namespace

QImage DrawInfo(Language language) {
  const bool english = language == Language::English;
  QImage image(669, 596, QImage::Format_RGB32);
  image.fill(Qt::white);
  // Heading, bold, its ink filling the box x = 201 to 469, y = 19 to 33 (centred in it where the
  // face cannot be fitted to the width exactly).
  const QString heading = english ? QStringLiteral("Light Curves of High-z Supernovae")
                                  : QStringLiteral("Lichtkurven von High-z-Supernovae");
  const QFont heading_font = FontForWidth(kSansCondensed, 16, true, heading, 269, 70, 100);
  const int heading_width = InkRect(heading_font, heading).width();
  DrawTextAt(image, heading_font, heading, QPoint(201 + (269 - heading_width) / 2, 19), Qt::black);
  // The two-row grey rule under it.
  FillPixels(image, kTextLeft, 52, kTextRight, 52, QColor(160, 160, 160));
  FillPixels(image, kTextLeft, 53, kTextRight, 53, QColor(227, 227, 227));
  // Body text with 15 pixels from ascender to descender.
  const QFont body = PixelFont(kSans, 16);
  DrawParagraph(image, body, english ? kFirstParagraphEnglish : kFirstParagraph, 83);
  DrawParagraph(image, body, english ? kSecondParagraphEnglish : kSecondParagraph, 355);
  return image;
}

QImage DrawData(Language language) {
  QImage image(716, 460, QImage::Format_RGB32);
  image.fill(Qt::white);
  DrawTable(image, DataTextsIn(language));
  DrawNotes(image, DataTextsIn(language));
  return image;
}

}  // namespace lk::gen
