/*
 * Loads the embedded pictures by language through one helper that brings them all to RGB32; the
 * icon, the same in every language, bypasses it.
 */
#include "assets/pictures.h"

namespace lk {

namespace {

// A path that cannot be loaded yields a null image, which the conversion passes on without an
// error.
QImage Load(const char* path) {
  QImage image(QString::fromLatin1(path));
  return image.convertToFormat(QImage::Format_RGB32);
}

}  // namespace

// Any language but English gets the unsuffixed picture.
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

QImage DataHeldBackImage(Language language) {
  return Load(language == Language::English ? ":/pictures/data-held-back-en.png"
                                            : ":/pictures/data-held-back.png");
}

QIcon ApplicationIcon() {
  return QIcon(QStringLiteral(":/icons/lichtkurven.png"));
}

}  // namespace lk
