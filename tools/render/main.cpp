// lichtkurven-render: writes the plot of one state as a PNG file, without a window.
#include <QCoreApplication>
#include <iostream>
#include <string_view>
#include <vector>

#include "assets/translations.h"
#include "tools/render/render.h"

int main(int argc, char** argv) {
  // The application object takes the user's locale (so the C library's error texts come in the
  // user's language) and carries the translations: the renderer's messages and help, and the
  // toolkit's own texts, which appear in file errors, in the language the window would speak.
  QCoreApplication app(argc, argv);
  lk::InstallTranslations(app);
  const std::vector<std::string_view> arguments(argv + (argc > 0 ? 1 : 0), argv + argc);
  return lk::render::Run(arguments, std::cout, std::cerr);
}
