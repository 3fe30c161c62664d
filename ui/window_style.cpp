#include "ui/window_style.h"

#include <QPainter>
#include <QRadioButton>
#include <QRectF>
#include <QStyleOption>
#include <QWidget>

#include "ui/controls.h"

namespace lk {

namespace {

// A control whose panel draws its focus mark.
bool HasPanelFocusMark(const QWidget* widget) {
  return widget != nullptr && dynamic_cast<const Panel*>(widget->parentWidget()) != nullptr;
}

}  // namespace

WindowStyle::WindowStyle(QStyle* base) : QProxyStyle(base) {}

void WindowStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option,
                                QPainter* painter, const QWidget* widget) const {
  const bool panelMark = HasPanelFocusMark(widget);
  if (element == PE_FrameFocusRect && panelMark) {
    return;
  }
  if (element == PE_PanelButtonCommand && panelMark && (option->state & State_HasFocus) != 0) {
    QStyleOptionButton button;
    if (const auto* given = qstyleoption_cast<const QStyleOptionButton*>(option)) {
      button = *given;
    } else {
      static_cast<QStyleOption&>(button) = *option;
    }
    button.state &= ~State_HasFocus;
    QProxyStyle::drawPrimitive(element, &button, painter, widget);
    return;
  }
  if (element != PE_IndicatorRadioButton) {
    QProxyStyle::drawPrimitive(element, option, painter, widget);
    return;
  }

  // The white circle as Fusion draws it, then the dot.
  QStyleOption circle(*option);
  circle.state &= ~State_On;
  if (panelMark) {
    circle.state &= ~State_HasFocus;
  }
  QProxyStyle::drawPrimitive(element, &circle, painter, widget);
  if ((option->state & State_On) == 0) {
    return;
  }
  // Fusion's circle: centred one pixel below and right of the rectangle's centre pixel, its
  // outline half a pixel inside the rectangle's odd-sized square. The dot takes the middle
  // 0.43 of its radius, as Fusion's translucent dot does, plus that dot's half-pixel pen.
  const QRect& r = option->rect;
  const QPointF centre = QPointF(r.center()) + QPointF(1.0, 1.0);
  const qreal outline = (r.width() + (r.width() + 1) % 2) / 2.0 - 1.0;
  const qreal radius = outline / 2.32 + 0.5;
  painter->save();
  painter->setRenderHint(QPainter::Antialiasing, true);
  painter->setPen(Qt::NoPen);
  painter->setBrush(option->palette.text().color());
  painter->drawEllipse(centre, radius, radius);
  painter->restore();
}

QRect FocusMarkTarget(const QWidget& control) {
  const auto* radio = qobject_cast<const QRadioButton*>(&control);
  if (radio == nullptr) {
    return control.geometry();
  }
  QStyleOptionButton option;
  option.initFrom(radio);
  option.text = radio->text();
  const QStyle* style = radio->style();
  const QRect indicator = style->subElementRect(QStyle::SE_RadioButtonIndicator, &option, radio);
  const QRect contents = style->subElementRect(QStyle::SE_RadioButtonContents, &option, radio);
  const QRect caption = style->itemTextRect(radio->fontMetrics(), contents,
                                            Qt::AlignLeft | Qt::AlignVCenter | Qt::TextShowMnemonic,
                                            true, radio->text());
  return ((indicator | caption) & radio->rect()).translated(radio->pos());
}

QRect FocusMarkArea(const QWidget& control) {
  constexpr int out = FocusMarkGap + FocusMarkWidth;
  return FocusMarkTarget(control).adjusted(-out, -out, out, out);
}

void PaintFocusMark(QPainter& painter, const QWidget& control) {
  // The pen runs along the middle of the ring's width, so that the straight edges cover whole
  // pixels; only the rounded corners are antialiased.
  constexpr qreal half = FocusMarkWidth / 2.0;
  const QRectF ring = QRectF(FocusMarkArea(control)).adjusted(half, half, -half, -half);
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing, true);
  painter.setPen(QPen(FocusMarkColor, FocusMarkWidth));
  painter.setBrush(Qt::NoBrush);
  painter.drawRoundedRect(ring, 2.0, 2.0);
  painter.restore();
}

}  // namespace lk
