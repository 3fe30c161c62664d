#pragma once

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

}  // namespace lk
