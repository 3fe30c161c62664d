#include "assets/translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QString>
#include <QTranslator>

namespace lk {

namespace {

Language installed = Language::German;

}  // namespace

// The compiled translations are embedded under :/i18n by the build (qt_add_translations), in an
// object library that every program using this one links whole, so they register themselves.
Language LoadProgramTranslation(QTranslator& translator) {
  // There is a translation file for German too, without a single translation, so that a German
  // listed before English wins.
  if (translator.load(QLocale(), QStringLiteral("lichtkurven"), QStringLiteral("_"),
                      QStringLiteral(":/i18n")) &&
      translator.language().startsWith(QLatin1String("en"))) {
    return Language::English;
  }
  return Language::German;
}

Language InstallTranslations(QCoreApplication& app) {
  auto* program = new QTranslator(&app);
  installed = LoadProgramTranslation(*program);
  if (installed == Language::English) {
    QCoreApplication::installTranslator(program);
  }
  // The toolkit speaks English by itself; in German its own texts come from the installed
  // translation, where there is one.
  if (installed == Language::German) {
    auto* toolkit = new QTranslator(&app);
    if (toolkit->load(QLocale(QLocale::German, QLocale::Germany), QStringLiteral("qtbase"),
                      QStringLiteral("_"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
      QCoreApplication::installTranslator(toolkit);
    }
  }
  return installed;
}

Language ProgramLanguage() {
  return installed;
}

void SetProgramLanguage(Language language) {
  installed = language;
}

}  // namespace lk
