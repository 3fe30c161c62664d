#include "assets/pictures.h"

#include <cstddef>
#include <cstring>

// Kept apart from the loading so that a user of the pictures alone does not need the bitmap code.

namespace lk {

// RGB32 (0xffRRGGBB) is the memory layout of Color, so the rows are copied as they are.
Bitmap ToBitmap(const QImage& image) {
  const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
  Bitmap bitmap(rgb.width(), rgb.height());
  const auto width = static_cast<std::size_t>(rgb.width());
  for (int y = 0; y < rgb.height(); ++y) {
    std::memcpy(bitmap.Pixels() + static_cast<std::size_t>(y) * width, rgb.constScanLine(y),
                width * sizeof(Color));
  }
  return bitmap;
}

QImage ImageView(const Bitmap& bitmap) {
  return QImage(reinterpret_cast<const uchar*>(bitmap.Pixels()), bitmap.Width(), bitmap.Height(),
                static_cast<qsizetype>(bitmap.Width()) * static_cast<qsizetype>(sizeof(Color)),
                QImage::Format_RGB32);
}

}  // namespace lk
