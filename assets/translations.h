#pragma once

#include "texts/language.h"

class QCoreApplication;
class QTranslator;

namespace lk {

// Loads into `translator` the program's texts in the first of the user's interface languages
// (QLocale().uiLanguages(), searched as QTranslator::load(QLocale(), ...) does) that the program
// speaks, and returns that language; German, the program's own, when it speaks none of them.
// Needs no application object.
Language LoadProgramTranslation(QTranslator& translator);

// Gives the application the program's texts and the toolkit's own (its context menus) in the
// chosen language, and returns that language.
Language InstallTranslations(QCoreApplication& app);

// The language that InstallTranslations chose last; German before it has run.
Language ProgramLanguage();

// Makes `language` the program's language without installing anything, for a caller that has
// installed the translation itself (the window's captions follow ProgramLanguage).
void SetProgramLanguage(Language language);

}  // namespace lk
