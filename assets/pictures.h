#pragma once

#include <QIcon>
#include <QImage>

#include "plot/canvas.h"
#include "texts/language.h"

namespace lk {

// The pictures built into the program, in each language (no file is read at run time). The two
// reference pictures differ only in the time axis's title.
QImage ReferenceImage(Language language = Language::German);  // SN 1990N, 750 x 670
QImage InfoImage(Language language = Language::German);       // the info page, 669 x 596
QImage DataImage(Language language = Language::German);       // the data page, 716 x 460
// The data page with the answers held back, without the redshifts from spectra, 716 x 460.
QImage DataHeldBackImage(Language language = Language::German);

// The program's icon: a 32 x 32 picture in 16 colours.
QIcon ApplicationIcon();

// A picture as a bitmap of the plot's raster layer, pixel for pixel.
Bitmap ToBitmap(const QImage& image);

// A bitmap seen as an RGB32 picture, without a copy (Color has the memory layout of that format):
// the picture reads the bitmap's pixels in place, so the bitmap must outlive it and keep its size.
QImage ImageView(const Bitmap& bitmap);

}  // namespace lk
