// lichtkurven-render: writes the plot of one state as a PNG file, without a window.
#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QString>
#include <QTranslator>
#include <iostream>
#include <string_view>
#include <vector>

#include "tools/render/render.h"

int main(int argc, char** argv) {
  // The application object takes the user's locale (so the C library's error texts come in the
  // user's language) and carries the toolkit's German texts, which appear in file errors.
  QCoreApplication app(argc, argv);
  QTranslator translator;
  if (translator.load(QLocale(QLocale::German, QLocale::Germany), QStringLiteral("qtbase"),
                      QStringLiteral("_"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    QCoreApplication::installTranslator(&translator);
  }
  const std::vector<std::string_view> arguments(argv + (argc > 0 ? 1 : 0), argv + argc);
  return lk::render::Run(arguments, std::cout, std::cerr);
}
