#pragma once

// Drives the real window the way a user does: mouse and key events enter through the window's
// platform handle, so Qt finds the control under the pointer, grabs the mouse for a drag and
// sends keys to the focused control, exactly as with a real desktop. What the window shows is
// read back from the offscreen platform's screen.

#include <QApplication>
#include <QByteArray>
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QPoint>
#include <QRect>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTest>
#include <QWidget>
#include <QWindow>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <memory>
#include <string>

#include "bench/support/scrollbar_parts.h"
#include "plot/redraw.h"
#include "tests/support/control_by_id.h"
#include "ui/TForm1.h"
#include "ui/application.h"
#include "ui/controls.h"

namespace lk::robustness {

// Resident memory of this process in KiB (VmRSS), or -1 where /proc is missing.
inline long ResidentKiB(const char* field = "VmRSS:") {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line)) {
    if (line.rfind(field, 0) == 0) {
      return std::strtol(line.c_str() + std::string(field).size(), nullptr, 10);
    }
  }
  return -1;
}

class WindowDriver {
 public:
  explicit WindowDriver(TForm1& form) : form_(form) {}

  QWindow* Handle() const { return form_.windowHandle(); }

  // A point of a control in the window's coordinates.
  QPoint At(const QWidget* widget, QPoint local) const { return widget->mapTo(&form_, local); }

  void Click(const QWidget* widget, QPoint local, Qt::MouseButton button = Qt::LeftButton) {
    QTest::mouseClick(Handle(), button, Qt::NoModifier, At(widget, local));
  }
  void Click(const QWidget* widget) { Click(widget, widget->rect().center()); }

  // A key goes to the active window, as on a desktop: a dialog while one is open.
  void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QWindow* active = QGuiApplication::focusWindow();
    QTest::keyClick(active != nullptr ? active : Handle(), key, modifiers);
  }

  // A part of a scroll bar (arrow, trough, thumb) in the bar's own coordinates, as the style
  // lays it out for the bar's current position.
  static QRect Part(const QScrollBar* bar, QStyle::SubControl part) {
    return ScrollBarPart(bar, part);
  }

  // Presses the thumb at its centre and holds the button; MoveThumb then drags it.
  void PressThumb(const QScrollBar* bar) {
    grip_ = At(bar, Part(bar, QStyle::SC_ScrollBarSlider).center());
    QTest::mousePress(Handle(), Qt::LeftButton, Qt::NoModifier, grip_);
  }
  // Moves the held pointer to dx pixels right of where the thumb was pressed (and dy below).
  void MoveThumb(int dx, int dy = 0) { QTest::mouseMove(Handle(), grip_ + QPoint(dx, dy)); }
  void ReleaseThumb(int dx, int dy = 0) {
    QTest::mouseRelease(Handle(), Qt::LeftButton, Qt::NoModifier, grip_ + QPoint(dx, dy));
  }

  // What the screen shows of a control, in the control's coordinates.
  QImage OnScreen(const QWidget* widget, const QRect& local) const {
    const QPoint topLeft = At(widget, local.topLeft());
    const QPixmap shot = form_.screen()->grabWindow(form_.winId(), topLeft.x(), topLeft.y(),
                                                    local.width(), local.height());
    return shot.toImage().convertToFormat(QImage::Format_RGB32);
  }
  // The plot area on the screen, 750 x 670.
  QImage PlotAreaOnScreen() const {
    return OnScreen(Control<PaintBox>(form_, "plot"), QRect(0, 0, PlotWidth, PlotHeight));
  }

 private:
  TForm1& form_;
  QPoint grip_;
};

// Number of pixels where an image differs from a bitmap, leaving out a rectangle; -1 when the
// sizes differ.
inline long DifferingPixels(const QImage& image, const Bitmap& bitmap,
                            const QRect& ignored = QRect()) {
  if (image.width() != bitmap.Width() || image.height() != bitmap.Height()) {
    return -1;
  }
  const int width = image.width();
  long differing = 0;
  for (int y = 0; y < image.height(); ++y) {
    const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
    const Color* row = bitmap.Pixels() + static_cast<std::ptrdiff_t>(y) * width;
    if (std::memcmp(line, row, sizeof(Color) * static_cast<std::size_t>(width)) == 0) {
      continue;
    }
    for (int x = 0; x < width; ++x) {
      if ((line[x] | 0xFF000000U) != row[x] && !ignored.contains(x, y)) {
        ++differing;
      }
    }
  }
  return differing;
}

}  // namespace lk::robustness
