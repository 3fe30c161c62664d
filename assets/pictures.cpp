#include "assets/pictures.h"

// The resources live in this static library; register them before the first use.
static void InitPictureResources() {
  Q_INIT_RESOURCE(pictures);
}

namespace lk {

namespace {

QImage Load(const char* path) {
  InitPictureResources();
  QImage image(QString::fromLatin1(path));
  return image.convertToFormat(QImage::Format_RGB32);
}

}  // namespace

QImage ReferenceImage() {
  return Load(":/pictures/reference.png");
}
QImage InfoImage() {
  return Load(":/pictures/info.png");
}
QImage DataImage() {
  return Load(":/pictures/data.png");
}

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

}  // namespace lk
