#pragma once

#include "form/answers.h"
#include "texts/language.h"
#include "texts/page_pictures.h"

namespace lk {

// What a page's picture is called and what it shows, for screen readers: the words of the
// picture, and on the data page the rows of its table with the redshifts of the model; with the
// answers held back the rows without their redshifts and a note where they
// come.
PagePictureDescription DescribePagePicture(PagePicture picture, Language language, Answers answers);

}  // namespace lk
