#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "texts/language.h"

namespace lk {

// The pictures of the two pages: the info page and the data page.
enum class PagePicture { Info, Data };

// What a page's picture is called and what it shows, for screen readers; the text in paragraphs,
// one a line.
struct PagePictureDescription {
  std::string Name;
  std::string Text;
};

// The words of the pages' pictures, marked as the pictures set them: a bar marks where a word may
// be divided, a tilde is a space that joins what stays on one line, and a line break ends a line
// where the picture ends it (after a bar the line ends with a hyphen). TypesetText and ReadingText
// give the words as the pictures draw them and as screen readers read them.

// The info page: its heading and its two paragraphs.
struct InfoPageWords {
  std::string_view Heading;
  std::string_view FirstParagraph;
  std::string_view SecondParagraph;
};
InfoPageWords InfoPageWordsIn(Language language);

// The data page: the header cells of its table (the second and third in two lines) and the two
// notes below it.
struct DataPageWords {
  std::string_view Supernova;
  std::array<std::string_view, 2> Sources;
  std::array<std::string_view, 2> Redshift;
  std::array<std::string_view, 2> Notes;
  // The separator of the decimals in the table's redshifts.
  std::string_view DecimalSeparator;
};
DataPageWords DataPageWordsIn(Language language);

// The table of the data page's picture, in its pixels: the frame's rules, the rules between the
// columns and those under the header and between the rows (each one pixel wide).
inline constexpr std::int32_t DataTableFrameLeft = 21;
inline constexpr std::int32_t DataTableFrameRight = 696;
inline constexpr std::int32_t DataTableFrameTop = 31;
inline constexpr std::int32_t DataTableFrameBottom = 334;
inline constexpr std::array<std::int32_t, 2> DataTableColumnRules = {162, 552};
inline constexpr std::array<std::int32_t, 6> DataTableRowRules = {121, 157, 192, 228, 263, 298};

// A rectangle of a picture's pixels: Left and Top are its first column and row, Right and Bottom
// the first ones past it.
struct PictureCell {
  std::int32_t Left;
  std::int32_t Top;
  std::int32_t Right;
  std::int32_t Bottom;
};
// The inside of the cell of each row's redshift from spectra (between the rules). With the
// answers held back the data page shows its picture with these cells white, and nothing else
// changed.
constexpr std::array<PictureCell, DataTableRowRules.size()> DataPageRedshiftCells() {
  std::array<PictureCell, DataTableRowRules.size()> cells{};
  for (std::size_t i = 0; i < cells.size(); ++i) {
    const std::int32_t below =
        i + 1 < DataTableRowRules.size() ? DataTableRowRules[i + 1] : DataTableFrameBottom;
    cells[i] = {DataTableColumnRules[1] + 1, DataTableRowRules[i] + 1, DataTableFrameRight, below};
  }
  return cells;
}

// The marked words for the typesetter: a soft hyphen (U+00AD) for a bar, a no-break space (U+00A0)
// for a tilde; line breaks stay.
std::string TypesetText(std::string_view marked);
// The marked words as they are read: without the bars, with plain spaces, and the lines of a
// paragraph joined (a word divided over two lines in one piece).
std::string ReadingText(std::string_view marked);

// What the pictures are called for screen readers and the patterns of what they are told about
// the data page: its table (%1 to %5 the lines of the header) and one row of it (%1 the supernova,
// %2 the source of its light curve, %3 its redshift).
// With the answers held back, a row without its redshift (%1 the supernova, %2 the source) and
// the note that says where the redshifts come.
struct PagePicturePatterns {
  std::string_view InfoName;
  std::string_view DataName;
  std::string_view DataTable;
  std::string_view DataRow;
  std::string_view DataRowHeldBack;
  std::string_view DataHeldBackNote;
};
PagePicturePatterns PagePicturePatternsIn(Language language);

// The publications the data page names for the light curves, by supernova in the order of its
// table; the same in every language.
struct LightCurveSource {
  std::string_view Designation;
  std::string_view Source;
};
inline constexpr std::array<LightCurveSource, 6> DataPageSources{{
    {"SN 1990N", "Lira, P. et al. 1998, AJ 115, 234"},
    {"SN 1995K", "Leibundgut, B. et al. 1996, ApJ 466, L21"},
    {"SN 2002kd", "Riess, A. G. et al. 2004, ApJ 607, 665"},
    {"SN 2003eq", "Riess, A. G. et al. 2004, ApJ 607, 665"},
    {"SN 1997ck", "Garnavich, P. M. et al. 1998, ApJ 493, L53"},
    {"SN 2002fw", "Riess, A. G. et al. 2004, ApJ 607, 665"},
}};

// The source the data page names for a supernova's light curve; empty for one it does not name.
constexpr std::string_view LightCurveSourceOf(std::string_view designation) {
  for (const LightCurveSource& source : DataPageSources) {
    if (source.Designation == designation) {
      return source.Source;
    }
  }
  return {};
}

}  // namespace lk
