// Draws the built-in pictures, German and English, and writes them as PNG files into the given
// folder:
//   lichtkurven-genpictures <assets folder>
// Runs without a display: the offscreen platform is used unless another one is chosen.

#include <QDir>
#include <QGuiApplication>
#include <QImage>

#include <cstdio>

#include "tools/genpictures/drawing.h"

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
  }
  QGuiApplication app(argc, argv);
  if (argc != 2) {
    std::fprintf(stderr, "Aufruf: %s <Zielverzeichnis>\n", argv[0]);
    return 2;
  }
  const QDir folder(QString::fromLocal8Bit(argv[1]));
  const struct {
    const char* name;
    QImage image;
  } pictures[] = {
      {"reference.png", lk::gen::DrawReference(lk::Language::German)},
      {"info.png", lk::gen::DrawInfo(lk::Language::German)},
      {"data.png", lk::gen::DrawData(lk::Language::German)},
      {"data-held-back.png", lk::gen::DrawDataHeldBack(lk::Language::German)},
      {"reference-en.png", lk::gen::DrawReference(lk::Language::English)},
      {"info-en.png", lk::gen::DrawInfo(lk::Language::English)},
      {"data-en.png", lk::gen::DrawData(lk::Language::English)},
      {"data-held-back-en.png", lk::gen::DrawDataHeldBack(lk::Language::English)},
  };
  for (const auto& picture : pictures) {
    const QString path = folder.filePath(QString::fromLatin1(picture.name));
    // Opaque 24-bit RGB, compressed at a fixed level so that every run writes the same bytes.
    if (!picture.image.convertToFormat(QImage::Format_RGB888).save(path, "PNG", 0)) {
      std::fprintf(stderr, "Kann %s nicht schreiben\n", qPrintable(path));
      return 1;
    }
    std::printf("%s\n", qPrintable(path));
  }
  return 0;
}
