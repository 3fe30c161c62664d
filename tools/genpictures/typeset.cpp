#include "tools/genpictures/typeset.h"

#include <QFontMetrics>
#include <QPainter>

#include <algorithm>
#include <cstdlib>

namespace lk::gen {

namespace {

constexpr QChar kSoftHyphen(0x00AD);

// The pieces of a word between its division points, and whether a hyphen must be added when the
// word is divided after a piece (false after a hyphen the word has anyway).
struct Syllables {
  std::vector<QString> pieces;
  std::vector<bool> add_hyphen;
};

Syllables Divide(const QString& word) {
  Syllables s;
  QString piece;
  for (qsizetype i = 0; i < word.size(); ++i) {
    const QChar c = word[i];
    if (c == kSoftHyphen) {
      s.pieces.push_back(piece);
      s.add_hyphen.push_back(true);
      piece.clear();
    } else if (c == QLatin1Char('-') && !piece.isEmpty() && i + 1 < word.size()) {
      piece += c;
      s.pieces.push_back(piece);
      s.add_hyphen.push_back(false);
      piece.clear();
    } else {
      piece += c;
    }
  }
  s.pieces.push_back(piece);
  s.add_hyphen.push_back(false);
  return s;
}

QString Visible(QString word) {
  return word.remove(kSoftHyphen);
}

class LineMeasure {
 public:
  LineMeasure(const QFont& font, int left) : metrics_(font), font_(font), left_(left) {}

  // Pen origins of the words set with plain spaces, the first word's ink starting at `left`.
  std::vector<int> Natural(const std::vector<QString>& words) const {
    std::vector<int> x;
    int pen = left_ - InkRect(font_, words.front()).left();
    for (const QString& w : words) {
      x.push_back(pen);
      pen += metrics_.horizontalAdvance(w) + metrics_.horizontalAdvance(QLatin1Char(' '));
    }
    return x;
  }

  // The last ink column of the words set with plain spaces.
  int Right(const std::vector<QString>& words) const {
    const std::vector<int> x = Natural(words);
    return x.back() + InkRect(font_, words.back()).right();
  }

 private:
  QFontMetrics metrics_;
  QFont font_;
  int left_;
};

}  // namespace

void FillPixels(QImage& image, int x0, int y0, int x1, int y1, const QColor& color) {
  for (int y = std::max(y0, 0); y <= std::min(y1, image.height() - 1); ++y) {
    auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = std::max(x0, 0); x <= std::min(x1, image.width() - 1); ++x) {
      line[x] = color.rgb();
    }
  }
}

QFont PixelFont(const QString& family, int pixel_size, bool bold, int stretch) {
  QFont font(family);
  font.setPixelSize(pixel_size);
  font.setBold(bold);
  font.setStyleStrategy(QFont::NoAntialias);
  font.setKerning(true);
  font.setHintingPreference(QFont::PreferFullHinting);
  if (stretch > 0) {
    font.setStretch(stretch);
  }
  return font;
}

QRect InkRect(const QFont& font, const QString& text) {
  const QFontMetrics metrics(font);
  const int margin = 8 + metrics.height();
  const int width = metrics.horizontalAdvance(text) + 2 * margin;
  const int height = metrics.height() + 2 * margin;
  QImage image(width, height, QImage::Format_RGB32);
  image.fill(Qt::white);
  {
    QPainter painter(&image);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(margin, margin + metrics.ascent(), text);
  }
  int x0 = width;
  int x1 = -1;
  int y0 = height;
  int y1 = -1;
  for (int y = 0; y < height; ++y) {
    const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
    for (int x = 0; x < width; ++x) {
      if (qRed(line[x]) < 128) {
        x0 = std::min(x0, x);
        x1 = std::max(x1, x);
        y0 = std::min(y0, y);
        y1 = std::max(y1, y);
      }
    }
  }
  if (x1 < 0) {
    return {};
  }
  return QRect(QPoint(x0 - margin, y0 - margin - metrics.ascent()),
               QPoint(x1 - margin, y1 - margin - metrics.ascent()));
}

void DrawTextFrom(QImage& image, const QFont& font, const QString& text, QPoint origin,
                  const QColor& color) {
  QPainter painter(&image);
  painter.setFont(font);
  painter.setPen(color);
  painter.drawText(origin, text);
}

void DrawTextAt(QImage& image, const QFont& font, const QString& text, QPoint ink_top_left,
                const QColor& color) {
  const QRect ink = InkRect(font, text);
  DrawTextFrom(image, font, text, ink_top_left - ink.topLeft(), color);
}

QFont FontForWidth(const QString& family, int pixel_size, bool bold, const QString& text, int width,
                   int min_stretch, int max_stretch) {
  // Letter spacing in the painter's unit of 1/64 pixel, up to one pixel, the least first; glyphs
  // are only ever spaced out, since squeezed hinted glyphs collide. The closest width if none is
  // exact.
  constexpr int kMaxSpacing = 64;
  QFont best = PixelFont(family, pixel_size, bold);
  int best_error = std::abs(InkRect(best, text).width() - width);
  for (int magnitude = 0; magnitude <= kMaxSpacing; ++magnitude) {
    {
      const int spacing = magnitude;
      for (int stretch = min_stretch; stretch <= max_stretch; ++stretch) {
        QFont font = PixelFont(family, pixel_size, bold, stretch);
        font.setLetterSpacing(QFont::AbsoluteSpacing, spacing / 64.0);
        const int error = std::abs(InkRect(font, text).width() - width);
        if (error < best_error) {
          best = font;
          best_error = error;
        }
        if (best_error == 0) {
          return best;
        }
      }
    }
  }
  return best;
}

std::vector<SetLine> SetJustified(const QFont& font, const QString& paragraph, int left,
                                  int right) {
  const LineMeasure measure(font, left);
  const QStringList split = paragraph.split(QLatin1Char(' '), Qt::SkipEmptyParts);
  std::vector<QString> pending(split.begin(), split.end());
  std::vector<SetLine> lines;
  std::vector<QString> words;
  std::size_t next = 0;
  while (next < pending.size()) {
    const QString& word = pending[next];
    std::vector<QString> trial = words;
    trial.push_back(Visible(word));
    if (measure.Right(trial) <= right || words.empty()) {
      words = trial;
      ++next;
      continue;
    }
    // The word does not fit: divide it at the last point that still fits, if any.
    const Syllables s = Divide(word);
    for (std::size_t k = s.pieces.size() - 1; k-- > 0;) {
      QString head;
      QString tail;
      for (std::size_t i = 0; i < s.pieces.size(); ++i) {
        (i <= k ? head : tail) += s.pieces[i];
      }
      if (s.add_hyphen[k]) {
        head += QLatin1Char('-');
      }
      std::vector<QString> divided = words;
      divided.push_back(Visible(head));
      if (measure.Right(divided) <= right) {
        words = divided;
        // The rest keeps its own division points for the next line.
        QString rest;
        for (std::size_t i = k + 1; i < s.pieces.size(); ++i) {
          rest += s.pieces[i];
          if (i + 1 < s.pieces.size() && s.add_hyphen[i]) {
            rest += kSoftHyphen;
          }
        }
        pending[next] = rest;
        break;
      }
    }
    lines.push_back({words, {}});
    words.clear();
  }
  if (!words.empty()) {
    lines.push_back({words, {}});
  }
  for (std::size_t i = 0; i < lines.size(); ++i) {
    SetLine& line = lines[i];
    line.x = measure.Natural(line.words);
    const std::size_t gaps = line.words.size() - 1;
    if (i + 1 == lines.size() || gaps == 0) {
      continue;  // the last line of a paragraph ends short
    }
    const int extra = right - measure.Right(line.words);
    for (std::size_t g = 1; g <= gaps; ++g) {
      // Spread the extra pixels evenly, the remainder over the gaps at equal distances.
      const int shift =
          static_cast<int>((static_cast<long long>(extra) * static_cast<long long>(g)) /
                           static_cast<long long>(gaps));
      line.x[g] += shift;
    }
  }
  return lines;
}

}  // namespace lk::gen
