// A long session must not make the program grow: every redraw reuses BackBuffer and the paint
// box reads it in place, so after the first hundred redraws (fonts, style and caches settled) the
// resident memory stays where it is.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QRadioButton>
#include <QScrollBar>
#include <cstdio>
#include <memory>

#include "tests/robustness/window_driver.h"
#include "tests/support/control_by_id.h"
#include "tests/support/form_core_seam.h"
#include "tests/support/offscreen_application.h"
#include "tests/support/window_fixture.h"
#include "ui/TForm1.h"
#include "ui/window_host.h"

namespace lk::robustness {
namespace {

[[maybe_unused]] ::testing::Environment* const environment =
    ::testing::AddGlobalTestEnvironment(new OffscreenApplication("test_memory"));

class LongSession : public WindowFixture {};

TEST_F(LongSession, ResidentMemoryStaysWithinOneMebibyteFromTheHundredthToTheTenThousandthRedraw) {
#if defined(__SANITIZE_ADDRESS__)
  GTEST_SKIP() << "the sanitizer keeps freed blocks in quarantine, so resident memory says "
                  "nothing about the program's own";
#endif
  ASSERT_GE(ResidentKiB(), 0) << "no /proc/self/status";
  TForm1& f = *form;
  WindowDriver driver(f);

  driver.Click(Control<QRadioButton>(f, "choiceSN2002fw"),
               QPoint(7, Control<QRadioButton>(f, "choiceSN2002fw")->height() / 2));
  QScrollBar* bars[] = {Control<QScrollBar>(f, "stretch"), Control<QScrollBar>(f, "shiftX"),
                        Control<QScrollBar>(f, "shiftY")};
  int next = 0;
  // Steps the bars through their ranges with the arrow keys, one redraw per key, letting the
  // window repaint after each like the event loop does.
  const auto redrawUntil = [&](std::int64_t count) {
    while (Seam(Form1->Core()).RedrawCount() < count) {
      QScrollBar* bar = bars[(next / 300) % 3];
      if (QApplication::focusWidget() != bar) {
        driver.Click(bar, WindowDriver::Part(bar, QStyle::SC_ScrollBarSlider).center());
      }
      const bool up = (next / 150) % 2 == 0;
      driver.Key(up ? Qt::Key_Right : Qt::Key_Left);
      QCoreApplication::processEvents();
      ++next;
    }
  };

  redrawUntil(100);
  const long after100 = ResidentKiB();
  redrawUntil(10000);
  const long after10000 = ResidentKiB();
  EXPECT_LE(after10000 - after100, 1024)
      << "VmRSS " << after100 << " KiB after 100 redraws, " << after10000 << " KiB after 10000";
  std::printf("VmRSS after 100 redraws: %ld KiB, after 10000: %ld KiB\n", after100, after10000);
}

}  // namespace
}  // namespace lk::robustness
