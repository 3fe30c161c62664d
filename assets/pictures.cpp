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

QImage ReferenceImage(Language language) {
  return Load(language == Language::English ? ":/pictures/reference-en.png"
                                            : ":/pictures/reference.png");
}
QImage InfoImage(Language language) {
  return Load(language == Language::English ? ":/pictures/info-en.png" : ":/pictures/info.png");
}
QImage DataImage(Language language) {
  return Load(language == Language::English ? ":/pictures/data-en.png" : ":/pictures/data.png");
}

QIcon ApplicationIcon() {
  InitPictureResources();
  return QIcon(QStringLiteral(":/icons/lichtkurven.png"));
}

}  // namespace lk
