#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QRect>
#include <QString>

#include <vector>

namespace lk::gen {

// Fills the pixel rectangle from (x0, y0) to (x1, y1), both corners included, clipped to the image.
void FillPixels(QImage& image, int x0, int y0, int x1, int y1, const QColor& color);

// A font in the given family and pixel size, drawn without smoothing (every glyph pixel is either
// ink or background), so that text lands on exact pixel rows and columns.
QFont PixelFont(const QString& family, int pixel_size, bool bold = false, int stretch = 0);

// The rectangle of the pixels a text covers when drawn with its baseline origin at (0, 0); empty
// for text without ink.
QRect InkRect(const QFont& font, const QString& text);

// Draws a text so that its ink's top left pixel lands on `ink_top_left`.
void DrawTextAt(QImage& image, const QFont& font, const QString& text, QPoint ink_top_left,
                const QColor& color);

// Draws a text with its pen origin (left end of the baseline) at `origin`.
void DrawTextFrom(QImage& image, const QFont& font, const QString& text, QPoint origin,
                  const QColor& color);

// A font whose ink for `text` is exactly `width` pixels wide: the family at the pixel size, with a
// stretch from `min_stretch` to `max_stretch` and the least added letter spacing (up to a pixel)
// that give that width; the closest width if none does.
QFont FontForWidth(const QString& family, int pixel_size, bool bold, const QString& text, int width,
                   int min_stretch, int max_stretch);

// Justified setting of a paragraph. Words are separated by ordinary spaces; a no-break space keeps
// two words together, a soft hyphen (U+00AD) marks where a word may be divided, and a word may also
// be divided after a hyphen of its own.
struct SetLine {
  std::vector<QString> words;  // as drawn; a divided word ends with its hyphen
  std::vector<int> x;          // pen origin of each word
};
std::vector<SetLine> SetJustified(const QFont& font, const QString& paragraph, int left, int right);

}  // namespace lk::gen
