#include "assets/translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QString>
#include <QTranslator>

// The translations live in this static library; register them before the first use.
static void InitTranslationResources() {
  Q_INIT_RESOURCE(translations);
}

namespace lk {

namespace {

Language installed = Language::German;

}  // namespace

Language LoadProgramTranslation(QTranslator& translator) {
  InitTranslationResources();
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

}  // namespace lk
