#pragma once

#include <QColor>
#include <QFrame>
#include <QImage>
#include <QObject>
#include <QString>
#include <QWidget>
#include <exception>
#include <functional>
#include <string_view>

#include "plot/canvas.h"

class QScrollBar;
class QTouchEvent;

namespace lk {

// A panel of the window. Besides its frame and colour it draws the focus mark around the child
// control that has the keyboard focus, in the margin around that control, whenever the window is
// active; the mark moves with the focus.
class Panel : public QFrame {
 public:
  explicit Panel(QWidget* parent);

 protected:
  void paintEvent(QPaintEvent* event) override;
};

// A swatch of the legend: a disc with smooth edges filling its rectangle, as the plot's points
// are, or a line as long and as thick as its rectangle, in one colour. It takes no input.
class Swatch : public QWidget {
 public:
  Swatch(QWidget* parent, const QColor& colour, bool disc);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QColor colour_;
  bool disc_;
};

// An image control: shows a picture at its own size from the top left corner, never scaled
// smoothly (on a display with device pixel ratio 2 each pixel becomes a crisp 2 x 2 block); a
// picture larger than the control is cut at its right and bottom edges.
class Image : public QWidget {
 public:
  explicit Image(QWidget* parent);
  void SetPicture(const QImage& picture);
  // A picture made only when it is first needed, to be painted or asked for: a picture on a
  // hidden page costs the start of the program nothing.
  void SetPictureSource(std::function<QImage()> source);
  const QImage& Picture() const;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  mutable QImage picture_;
  mutable std::function<QImage()> source_;
};

// The plot's paint surface. It paints nothing until a picture has been presented, so the control
// under it shows through; afterwards it shows the presented bitmap 1:1, read in place (the bitmap
// must outlive the paint box and keep its size).
class PaintBox : public QWidget {
 public:
  explicit PaintBox(QWidget* parent);
  // Takes the bitmap as the picture of the plot area and paints it at once.
  void Present(const Bitmap& picture);
  const Bitmap* Presented() const { return presented_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  const Bitmap* presented_ = nullptr;
};

// Gives a horizontal scroll bar the behaviour the handlers rely on: range and design position,
// arrows, trough clicks and keys each move by 1, Right and Up raise the position, and the bar
// is a tab stop.
void SetUpScrollBar(QScrollBar& bar, int minimum, int maximum, int position);

// The window's keys and the wheel over its scroll bars go to the form core, which says what to
// do (see the table in form/form.h): step a bar, move the focus, click a button, or leave the key
// to Qt. Also rereads the decimal separator when the system announces a change of the regional
// settings.
class WindowKeyFilter : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
};

// The plot area as a handle on the red drawing: mouse, wheel and fingers (with their ids) on the
// plot go to the form core, which makes the gestures, and the cursor shows what the core offers.
class PlotGrabber : public QObject {
 public:
  explicit PlotGrabber(QWidget& plot);
  // The cursor for the state the window is in now.
  void UpdateCursor();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  bool Touch(QTouchEvent& touch);

  QWidget& plot_;
};

// A UTF-8 text of the core as the toolkit's string.
QString FromUtf8(std::string_view text);

// Shows a handler's error in an error message box with the program's title.
void ShowHandlerError(const char* message);

// Runs a handler body; an error escaping it is shown by ShowHandlerError, and the event loop
// carries on.
template <typename Body>
void RunHandler(Body&& body) {
  try {
    body();
  } catch (const std::exception& error) {
    ShowHandlerError(error.what());
  } catch (...) {
    ShowHandlerError(QT_TRANSLATE_NOOP("lk", "Unbekannter Fehler"));
  }
}

}  // namespace lk
