#pragma once

#include <QImage>

namespace lk::gen {

// The three built-in pictures, drawn from scratch. Needs a QGuiApplication for the fonts; the
// same fonts give the same pixels on every run.
QImage DrawReference();  // the reference graph of SN 1990N, 750 x 670
QImage DrawInfo();       // the info page, 669 x 596
QImage DrawData();       // the data page, 716 x 460

}  // namespace lk::gen
