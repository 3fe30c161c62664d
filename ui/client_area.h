#pragma once

#include <QRect>

class QScrollArea;
class QWidget;

namespace lk {

// The restored frame on a screen: kept where it lies inside the screen's available area;
// otherwise shrunk to the area's width or height where it is larger and moved into the area, no
// further than needed.
QRect FitFrameIntoArea(const QRect& frame, const QRect& available);

// Gives the window the restored frame `design` (outer position and size), fitted into the
// available area of its screen: at once, and again the first time the window leaves the
// maximised state and whenever the desktop then reports other frame margins than the fit used
// (a window manager tells the margins of the restored frame only some time after the restore).
void KeepRestoredFrameOnScreen(QWidget& window, const QRect& design);

// Fills the window with a frameless scroll area around `client`, the surface that carries the
// window's panels, once they are all in place. The surface grows with the window but never below
// the extent of its children (hidden ones included), so scroll bars appear only where the client
// area of the window is smaller than the form; otherwise none shows and nothing moves. A control
// outside the visible part that takes the keyboard focus is scrolled into view.
QScrollArea* PutIntoScrollArea(QWidget& window, QWidget& client);

}  // namespace lk
