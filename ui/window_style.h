#pragma once

#include <QColor>
#include <QProxyStyle>
#include <QRect>

class QPainter;
class QStyleOption;
class QWidget;

namespace lk {

// The window's look: Fusion with two changes. The chosen radio button shows a solid dot in the
// text colour of its white circle (Fusion's translucent dot mixes with the white into a grey that
// reads as an empty circle). And the controls on the window's panels leave the showing of their
// focus to the mark their panel draws around them (see Panel), so Fusion's own faint hints,
// which appear only after keyboard use, are left out there; elsewhere (message boxes) they stay.
class WindowStyle : public QProxyStyle {
 public:
  // Takes ownership of the base style.
  explicit WindowStyle(QStyle* base);

  void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget = nullptr) const override;
};

// The focus mark: a ring FocusMarkWidth pixels wide, FocusMarkGap pixels of the panel's colour
// away from the control. Its light blue stands out 5.2 : 1 against the panels' #414141.
inline const QColor FocusMarkColor(0x78, 0xC0, 0xFF);
inline constexpr int FocusMarkGap = 1;
inline constexpr int FocusMarkWidth = 2;

// The caption of a disabled push button, the grey of the page's disabled buttons.
inline const QColor DisabledCaptionColor(0xA0, 0xA0, 0xA0);

// What the mark goes around, in the parent's coordinates: the whole control, or for a radio
// button its circle and caption.
QRect FocusMarkTarget(const QWidget& control);
// The area the mark covers, in the parent's coordinates.
QRect FocusMarkArea(const QWidget& control);
// Paints the mark around the control with a painter on its parent.
void PaintFocusMark(QPainter& painter, const QWidget& control);

}  // namespace lk
