#include "assets/pictures.h"

// Kept apart from the loading so that a user of the pictures alone does not need the bitmap code.

namespace lk {

Bitmap ToBitmap(const QImage& image) {
  const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
  Bitmap bitmap(rgb.width(), rgb.height());
  for (int y = 0; y < rgb.height(); ++y) {
    const auto* line = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
    for (int x = 0; x < rgb.width(); ++x) {
      bitmap.SetPixel(x, y,
                      MakeColor(static_cast<std::uint8_t>(qRed(line[x])),
                                static_cast<std::uint8_t>(qGreen(line[x])),
                                static_cast<std::uint8_t>(qBlue(line[x]))));
    }
  }
  return bitmap;
}

QImage ImageView(const Bitmap& bitmap) {
  return QImage(reinterpret_cast<const uchar*>(bitmap.Pixels()), bitmap.Width(), bitmap.Height(),
                static_cast<qsizetype>(bitmap.Width()) * static_cast<qsizetype>(sizeof(Color)),
                QImage::Format_RGB32);
}

}  // namespace lk
