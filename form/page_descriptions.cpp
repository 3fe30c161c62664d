/*
 * Puts a page's picture into words, as a name and a text in the chosen language. The info page
 * gives its heading and two paragraphs; any other value is described as the data page, with the
 * table's words, a line for each row of DataPageRedshifts and two notes. FillIn sets the values
 * into the language's patterns.
 */
#include "form/page_descriptions.h"

#include <string>
#include <string_view>

#include "model/spectra_redshifts.h"
#include "texts/translate.h"

namespace lk {

PagePictureDescription DescribePagePicture(PagePicture picture, Language language,
                                           Answers answers) {
  const PagePicturePatterns patterns = PagePicturePatternsIn(language);
  std::string text;
  if (picture == PagePicture::Info) {
    const InfoPageWords words = InfoPageWordsIn(language);
    const std::string heading = ReadingText(words.Heading);
    text.append(heading).append(".\n");
    text.append(ReadingText(words.FirstParagraph)).append("\n");
    text.append(ReadingText(words.SecondParagraph));
    return {FillIn(patterns.InfoName, {heading}), text};
  }
  const DataPageWords words = DataPageWordsIn(language);
  text = FillIn(patterns.DataTable, {words.Supernova, words.Sources[0], words.Sources[1],
                                     words.Redshift[0], words.Redshift[1]});
  for (const SpectraRedshift& row : DataPageRedshifts) {
    // The held-back pattern is given only the designation and the source, so the redshift does not
    // reach the text. The note behind the rows depends on the same condition.
    if (answers == Answers::HeldBack) {
      text.append("\n").append(
          FillIn(patterns.DataRowHeldBack, {row.Designation, LightCurveSourceOf(row.Designation)}));
      continue;
    }
    const std::string z = row.Text(words.DecimalSeparator);
    text.append("\n").append(
        FillIn(patterns.DataRow, {row.Designation, LightCurveSourceOf(row.Designation), z}));
  }
  if (answers == Answers::HeldBack) {
    text.append("\n").append(patterns.DataHeldBackNote);
  }
  text.append("\n").append(ReadingText(words.Notes[0]));
  text.append(" ").append(ReadingText(words.Notes[1]));
  return {std::string(patterns.DataName), text};
}

}  // namespace lk
