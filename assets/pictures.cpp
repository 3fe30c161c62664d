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

QIcon ApplicationIcon() {
  InitPictureResources();
  return QIcon(QStringLiteral(":/icons/lichtkurven.png"));
}

}  // namespace lk
