#pragma once

#include <array>
#include <string_view>

#include "texts/language.h"

namespace lk {

// The pictures of the two pages: the info page and the data page.
enum class PagePicture { Info, Data };

// What a page's picture is called and what it shows, for screen readers; the text in paragraphs,
// one a line.
struct PagePictureDescription {
  std::string_view Name;
  std::string_view Text;
};

PagePictureDescription DescribePagePicture(PagePicture picture, Language language);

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

}  // namespace lk
