#include "texts/page_pictures.h"

#include "texts/translate.h"

namespace lk {

namespace {

constexpr std::string_view Context = "lk::PagePictures";

constexpr std::string_view InfoPageName =
    LK_TRANSLATE("lk::PagePictures", "Info: Lichtkurven von High-z-Supernovae");
constexpr std::string_view InfoPageText = LK_TRANSLATE(
    "lk::PagePictures",
    "Lichtkurven von High-z-Supernovae.\n"
    "Von den Supernovae des Typs Ia nimmt man an, dass sie alle im Wesentlichen auf die gleiche "
    "Weise explodieren. Ihre abgestrahlte Leistung folgt deshalb stets demselben zeitlichen "
    "Verlauf. Man nennt sie darum oft „Standardkerzen“; sie eignen sich sehr gut dazu, die "
    "Entfernungen ferner Galaxien zu bestimmen. Weil sich der Raum ausdehnt, erfahren die "
    "Lichtkurven solcher Supernovae bei hohem z eine Art Zeitdilatation: Photonen, die in einer "
    "bestimmten zeitlichen Reihenfolge ausgesandt werden, erreichen den Beobachter durch die "
    "Expansion des Universums verzögert. Das führt zu einer scheinbaren Dehnung der Zeitachse um "
    "den Faktor z + 1, wobei z die kosmologische Rotverschiebung der Supernova bezeichnet.\n"
    "Das Programm ermöglicht es, diese Dehnung rückgängig zu machen, indem die Zeitachse der "
    "Lichtkurven um den Faktor 1/(z + 1) gestaucht wird. Dazu lassen sich die Lichtkurven sehr "
    "weit entfernter Supernovae über die Kurve einer sehr nahen Supernova (SN 1990N, z = 0,003) "
    "schieben; mit einem Schieberegler wird z so weit erhöht, bis die Kurven ungefähr "
    "übereinanderliegen. Ein Vergleich mit den aus Spektren gewonnenen z-Werten "
    "(Rotverschiebungen) zeigt, dass die Werte gut übereinstimmen – die Zeitdilatation in den "
    "Lichtkurven ferner Supernovae ist somit ein weiterer wichtiger Hinweis auf die Expansion des "
    "Universums.");

constexpr std::string_view DataPageName =
    LK_TRANSLATE("lk::PagePictures", "Daten: Quellen der Lichtkurven und Rotverschiebungen");
constexpr std::string_view DataPageText = LK_TRANSLATE(
    "lk::PagePictures",
    "Tabelle mit den Spalten Supernova, Daten für die Lichtkurven (Quellen) und "
    "Rotverschiebung z aus Spektren, nach steigender Rotverschiebung geordnet.\n"
    "SN 1990N: Lira, P. et al. 1998, AJ 115, 234; z = 0,003.\n"
    "SN 1995K: Leibundgut, B. et al. 1996, ApJ 466, L21; z = 0,478.\n"
    "SN 2002kd: Riess, A. G. et al. 2004, ApJ 607, 665; z = 0,735.\n"
    "SN 2003eq: Riess, A. G. et al. 2004, ApJ 607, 665; z = 0,84.\n"
    "SN 1997ck: Garnavich, P. M. et al. 1998, ApJ 493, L53; z = 0,97.\n"
    "SN 2002fw: Riess, A. G. et al. 2004, ApJ 607, 665; z = 1,30.\n"
    "Die Daten für die Lichtkurven stammen aus den in der Tabelle genannten wissenschaftlichen "
    "Veröffentlichungen. Aus Gründen der Übersichtlichkeit sind die Fehlerbalken in der "
    "Zeichnung weggelassen.");

}  // namespace

PagePictureDescription DescribePagePicture(PagePicture picture, Language language) {
  const bool info = picture == PagePicture::Info;
  return {Translate(Context, info ? InfoPageName : DataPageName, language),
          Translate(Context, info ? InfoPageText : DataPageText, language)};
}

}  // namespace lk
