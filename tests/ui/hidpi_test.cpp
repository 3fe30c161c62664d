/*
 * Checks that the window, run at a device pixel ratio of 2, enlarges its pictures without
 * smoothing. The test grabs the plot area from the live window twice, first with the reference
 * picture and then with a supernova's plot, and a counting helper compares each grab with the
 * unscaled bitmap it came from.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QFrame>
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QRadioButton>
#include <QScrollBar>
#include <QTest>
#include <memory>

#include "assets/pictures.h"
#include "model/catalogue.h"
#include "plot/redraw.h"
#include "tests/support/control_by_id.h"
#include "tests/support/form_core_seam.h"
#include "tests/support/offscreen_application.h"
#include "tests/support/window_fixture.h"
#include "ui/TForm1.h"
#include "ui/application.h"
#include "ui/controls.h"

namespace lk {
namespace {

// The program on a display with device pixel ratio 2.
[[maybe_unused]] ::testing::Environment* const environment =
    ::testing::AddGlobalTestEnvironment(new OffscreenApplication("test_window_hidpi", "2"));

// Each pixel of the bitmap must appear as a 2 x 2 block of exactly its colour.
int BlocksNotDoubled(const QImage& image, const Bitmap& bitmap) {
  // Checked first, so the loops below read only inside the image; -1 keeps a wrong size apart from
  // a count of wrong pixels.
  if (image.width() != 2 * bitmap.Width() || image.height() != 2 * bitmap.Height()) {
    return -1;
  }
  int wrong = 0;
  for (int y = 0; y < bitmap.Height(); ++y) {
    for (int x = 0; x < bitmap.Width(); ++x) {
      const QRgb expected = bitmap.Pixel(x, y);
      for (int dy = 0; dy < 2; ++dy) {
        for (int dx = 0; dx < 2; ++dx) {
          // Bitmap pixel (3, 5) must fill image pixels (6, 10) to (7, 11). The OR forces alpha to
          // opaque, so only colour can differ.
          if ((image.pixel(2 * x + dx, 2 * y + dy) | 0xFF000000U) != expected) {
            ++wrong;
          }
        }
      }
    }
  }
  return wrong;
}

class HighDensityDisplay : public WindowFixture {};

TEST_F(HighDensityDisplay, PlotAndReferenceAreDoubledCrisply) {
  TForm1& f = *form;
  // At ratio 1 the grabs would have half the expected size and both comparisons would return -1.
  ASSERT_EQ(f.devicePixelRatio(), 2.0);
  // Grabs anew on each call. The rectangle is in logical units, so the image has twice its width
  // and height.
  const auto plotArea = [&f] {
    return Control<QFrame>(f, "plotArea")
        ->grab(QRect(4, 4, PlotWidth, PlotHeight))
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
  };

  // The reference picture through the paint box (Label5 hidden to see all of it).
  Control<QLabel>(f, "referenceCaption")->hide();
  EXPECT_EQ(BlocksNotDoubled(plotArea(), ToBitmap(ReferenceImage())), 0);

  QTest::mouseClick(Control<QRadioButton>(f, "choiceSN2003eq"), Qt::LeftButton, {},
                    QPoint(7, Control<QRadioButton>(f, "choiceSN2003eq")->height() / 2));
  Control<QScrollBar>(f, "stretch")->setValue(33);
  ASSERT_NE(Control<PaintBox>(f, "plot")->Presented(), nullptr);
  EXPECT_EQ(BlocksNotDoubled(plotArea(), Seam(f.Core()).BackBuffer()), 0);
}

}  // namespace
}  // namespace lk
