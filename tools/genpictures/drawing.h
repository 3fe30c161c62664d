#pragma once

#include <QImage>

#include "texts/language.h"

namespace lk::gen {

// The built-in pictures, drawn from scratch in each language. Needs a QGuiApplication for the
// fonts; the same fonts give the same pixels on every run. The two reference pictures differ
// only in the time axis's title.
QImage DrawReference(Language language);  // the reference graph of SN 1990N, 750 x 670
QImage DrawInfo(Language language);       // the info page, 669 x 596
QImage DrawData(Language language);       // the data page, 716 x 460
// The data page with the answers held back: the same picture with the redshifts' cells white.
QImage DrawDataHeldBack(Language language);

}  // namespace lk::gen
