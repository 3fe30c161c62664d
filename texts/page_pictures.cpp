/*
 * Holds the German wording of the info and data page pictures as constants and hands it out in the
 * requested language. The three functions ending in In pass their constants through Translated and
 * return them grouped in structs, with bars, tildes and line breaks still in place. Such marked
 * text is then put through TypesetText for drawing or ReadingText for reading aloud. Both
 * converters build a new string and share no state with the rest.
 */
#include "texts/page_pictures.h"

#include "texts/translate.h"

namespace lk {

namespace {

// Has to stay equal to the context literal spelled out in each LK_TRANSLATE here, since Translated
// passes this one for every text.
constexpr std::string_view Context = "lk::PagePictures";

constexpr std::string_view InfoHeading =
    LK_TRANSLATE("lk::PagePictures", "Lichtkurven von High-z-Supernovae");
// The adjacent literals join into one string, so the space before a closing quote is what
// separates the last word of a piece from the next.
constexpr std::string_view InfoFirstParagraph = LK_TRANSLATE(
    "lk::PagePictures",
    "Von den Supernovae des Typs Ia nimmt man an, dass sie alle im We|sent|li|chen auf die "
    "gleiche Weise ex|plo|die|ren. Ihre ab|ge|strahl|te Leis|tung folgt deshalb stets "
    "dem|sel|ben zeit|li|chen Ver|lauf. Man nennt sie darum oft „Stan|dard|ker|zen“; sie "
    "eig|nen sich sehr gut dazu, die Ent|fer|nun|gen fer|ner Ga|la|xi|en zu be|stim|men. Weil "
    "sich der Raum aus|dehnt, er|fah|ren die Licht|kur|ven sol|cher Super|no|vae bei ho|hem z "
    "eine Art Zeit|di|la|ta|tion: Pho|to|nen, die in einer be|stimm|ten zeit|li|chen "
    "Rei|hen|fol|ge aus|ge|sandt wer|den, er|rei|chen den Be|ob|ach|ter durch die Ex|pan|sion "
    "des Uni|ver|sums ver|zö|gert. Das führt zu einer schein|ba|ren Deh|nung der Zeit|ach|se "
    "um den Fak|tor z~+~1, wo|bei z die kos|mo|lo|gi|sche Rot|ver|schie|bung der Super|no|va "
    "be|zeich|net.");
constexpr std::string_view InfoSecondParagraph = LK_TRANSLATE(
    "lk::PagePictures",
    "Das Pro|gramm er|mög|licht es, diese Deh|nung rück|gän|gig zu ma|chen, indem die "
    "Zeit|ach|se der Licht|kur|ven um den Fak|tor 1/(z~+~1) ge|staucht wird. Dazu las|sen "
    "sich die Licht|kur|ven sehr weit ent|fern|ter Super|no|vae über die Kurve einer sehr "
    "nahen Super|no|va (SN~1990N, z~=~0,003) schie|ben; mit einem Schie|be|reg|ler wird z so "
    "weit er|höht, bis die Kur|ven un|ge|fähr über|ein|an|der|lie|gen. Ein Ver|gleich mit den "
    "aus Spek|tren ge|won|ne|nen z-Wer|ten (Rot|ver|schie|bun|gen) zeigt, dass die Werte gut "
    "über|ein|stim|men – die Zeit|di|la|ta|tion in den Licht|kur|ven fer|ner Super|no|vae ist "
    "somit ein wei|te|rer wich|ti|ger Hin|weis auf die Ex|pan|sion des Uni|ver|sums.");

constexpr std::string_view DataSupernova = LK_TRANSLATE("lk::PagePictures", "Supernova");
constexpr std::string_view DataSources =
    LK_TRANSLATE("lk::PagePictures", "Daten für die Lichtkurven");
constexpr std::string_view DataSourcesSecondLine = LK_TRANSLATE("lk::PagePictures", "Quellen");
constexpr std::string_view DataRedshift = LK_TRANSLATE("lk::PagePictures", "Rotverschiebung z");
constexpr std::string_view DataRedshiftSecondLine =
    LK_TRANSLATE("lk::PagePictures", "aus Spektren");
// The bar directly before the line break marks a divided word: TypesetText keeps a soft hyphen and
// the break, while ReadingText drops both and gives "wissenschaftlichen".
constexpr std::string_view DataFirstNote = LK_TRANSLATE(
    "lk::PagePictures",
    "Die Daten für die Lichtkurven stammen aus den in der Tabelle genannten wissenschaft|\n"
    "lichen Veröffentlichungen.");
constexpr std::string_view DataSecondNote = LK_TRANSLATE(
    "lk::PagePictures",
    "Aus Gründen der Übersichtlichkeit sind die Fehlerbalken in der Zeichnung weggelassen.");

constexpr std::string_view InfoName = LK_TRANSLATE("lk::PagePictures", "Info: %1");
constexpr std::string_view DataName =
    LK_TRANSLATE("lk::PagePictures", "Daten: Quellen der Lichtkurven und Rotverschiebungen");
// %2 and %3 are two lines of one header cell, as are %4 and %5; with the German words the last
// pair reads "Rotverschiebung z aus Spektren".
constexpr std::string_view DataTable =
    LK_TRANSLATE("lk::PagePictures",
                 "Tabelle mit den Spalten %1, %2 (%3) und %4 %5, nach steigender "
                 "Rotverschiebung geordnet.");
constexpr std::string_view DataRow = LK_TRANSLATE("lk::PagePictures", "%1: %2; z = %3.");
constexpr std::string_view DataRowHeldBack = LK_TRANSLATE("lk::PagePictures", "%1: %2.");
constexpr std::string_view DataHeldBackNote =
    LK_TRANSLATE("lk::PagePictures",
                 "Die Rotverschiebungen aus Spektren zeigt die Auswertung, sobald alle fünf "
                 "Supernovae übernommen sind.");

// The German text goes to Translate with its marks, so moving even one bar changes the string that
// is asked for.
std::string_view Translated(std::string_view german, Language language) {
  return Translate(Context, german, language);
}

}  // namespace

InfoPageWords InfoPageWordsIn(Language language) {
  return {Translated(InfoHeading, language), Translated(InfoFirstParagraph, language),
          Translated(InfoSecondParagraph, language)};
}

// The initialisers follow the field order of DataPageWords; as they are all string views, a
// swapped pair would still compile. Every language other than English gets the decimal comma.
DataPageWords DataPageWordsIn(Language language) {
  return {Translated(DataSupernova, language),
          {Translated(DataSources, language), Translated(DataSourcesSecondLine, language)},
          {Translated(DataRedshift, language), Translated(DataRedshiftSecondLine, language)},
          {Translated(DataFirstNote, language), Translated(DataSecondNote, language)},
          language == Language::English ? "." : ","};
}

// Filled by position as well, so the order here must match PagePicturePatterns.
PagePicturePatterns PagePicturePatternsIn(Language language) {
  return {Translated(InfoName, language),        Translated(DataName, language),
          Translated(DataTable, language),       Translated(DataRow, language),
          Translated(DataRowHeldBack, language), Translated(DataHeldBackNote, language)};
}

// Works byte by byte, which is sound for UTF-8 because the bytes of a multi-byte character never
// equal an ASCII mark. Line breaks fall through to the last branch and are kept.
std::string TypesetText(std::string_view marked) {
  std::string text;
  for (const char c : marked) {
    if (c == '|') {
      text += "\u00AD";
    } else if (c == '~') {
      text += "\u00A0";
    } else {
      text += c;
    }
  }
  return text;
}

// Turns "z~+~1" into "z + 1" and "Su|per" into "Super".
std::string ReadingText(std::string_view marked) {
  std::string text;
  for (std::size_t i = 0; i < marked.size(); ++i) {
    const char c = marked[i];
    // Must be tested before the lone line break, which becomes a space and would split the divided
    // word. The length check keeps a bar at the very end from reading past the text; that bar is
    // simply dropped.
    if (c == '|' && i + 1 < marked.size() && marked[i + 1] == '\n') {
      ++i;  // the word goes on after the line break
    } else if (c == '~' || c == '\n') {
      text += ' ';
    } else if (c != '|') {
      text += c;
    }
  }
  return text;
}

}  // namespace lk
