#include "ui/controls.h"

#include <QApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPaintEvent>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>
#include <QString>
#include <QWheelEvent>
#include <cstdlib>
#include <optional>

#include "assets/pictures.h"
#include "ui/TForm1.h"
#include "ui/window_host.h"

namespace lk {

Image::Image(QWidget* parent) : QWidget(parent) {
  setAttribute(Qt::WA_TransparentForMouseEvents);
}

void Image::SetPicture(const QImage& picture) {
  picture_ = picture;
  update();
}

void Image::paintEvent(QPaintEvent* /*event*/) {
  if (picture_.isNull()) {
    return;
  }
  QPainter painter(this);
  painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
  painter.drawImage(0, 0, picture_);
}

PaintBox::PaintBox(QWidget* parent) : QWidget(parent) {
  setAttribute(Qt::WA_TransparentForMouseEvents);
}

void PaintBox::Present(const Bitmap& picture) {
  presented_ = &picture;
  // From now on the paint box covers its whole area itself.
  setAttribute(Qt::WA_OpaquePaintEvent);
  repaint();
}

void PaintBox::paintEvent(QPaintEvent* /*event*/) {
  if (presented_ == nullptr || presented_->Width() == 0 || presented_->Height() == 0) {
    return;
  }
  QPainter painter(this);
  painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
  painter.drawImage(0, 0, ImageView(*presented_));
}

void SetUpScrollBar(QScrollBar& bar, int minimum, int maximum, int position) {
  bar.setOrientation(Qt::Horizontal);
  bar.setRange(minimum, maximum);
  bar.setSingleStep(1);
  bar.setPageStep(1);
  bar.setValue(position);
  bar.setTracking(true);
  bar.setInvertedAppearance(false);
  bar.setInvertedControls(false);
  bar.setFocusPolicy(Qt::StrongFocus);
}

namespace {

bool IsEnterKey(const QKeyEvent& key) {
  return key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter;
}

// The step a key makes on a focused scroll bar, if it makes one.
std::optional<ScrollKey> ScrollKeyOf(const QKeyEvent& key) {
  switch (key.key()) {
    case Qt::Key_Left:
      return ScrollKey::Left;
    case Qt::Key_Right:
      return ScrollKey::Right;
    case Qt::Key_Up:
      return ScrollKey::Up;
    case Qt::Key_Down:
      return ScrollKey::Down;
    case Qt::Key_PageUp:
      return ScrollKey::PageUp;
    case Qt::Key_PageDown:
      return ScrollKey::PageDown;
    case Qt::Key_Home:
      return ScrollKey::Home;
    case Qt::Key_End:
      return ScrollKey::End;
    default:
      return std::nullopt;
  }
}

// A key on one of the window's scroll bars: the step from the form's table.
bool ScrollBarKey(const QKeyEvent& key, ScrollBarId bar) {
  const std::optional<ScrollKey> step = ScrollKeyOf(key);
  if (!step) {
    return false;
  }
  RunHandler([&] { Form1->Core().PressScrollKey(bar, *step); });
  return true;
}

// The wheel over one of the window's scroll bars. Movement mostly sideways counts sideways;
// upright movement with some sideways part counts not at all, which keeps a touchpad from
// scrolling wildly.
bool ScrollBarWheel(const QWheelEvent& wheel, ScrollBarId bar) {
  const QPoint delta = wheel.angleDelta();
  const bool sideways = std::abs(delta.x()) > std::abs(delta.y());
  if (!sideways && delta.x() != 0) {
    return true;
  }
  const bool byPage = (wheel.modifiers() & (Qt::ControlModifier | Qt::ShiftModifier)) != 0;
  RunHandler([&] { Form1->Core().TurnWheel(bar, sideways ? delta.x() : delta.y(), byPage); });
  return true;
}

}  // namespace

bool WindowKeyFilter::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::LocaleChange && watched == qApp) {
    if (Form1 != nullptr) {
      Form1->Core().SetDecimalSeparator(CurrentDecimalSeparator());
    }
    return false;
  }
  const bool key = event->type() == QEvent::KeyPress;
  const bool wheel = event->type() == QEvent::Wheel;
  if ((!key && !wheel) || Form1 == nullptr || !watched->isWidgetType()) {
    return false;
  }
  auto* widget = static_cast<QWidget*>(watched);
  if (widget->window() != Form1) {
    return false;
  }
  const ScrollBarId* bar = ScrollBarOf(*Form1, widget);
  if (wheel) {
    return bar != nullptr && ScrollBarWheel(*static_cast<QWheelEvent*>(event), *bar);
  }
  auto* keyEvent = static_cast<QKeyEvent*>(event);
  if (bar != nullptr && ScrollBarKey(*keyEvent, *bar)) {
    return true;
  }
  if (keyEvent->key() == Qt::Key_Escape) {
    RunHandler([] { Form1->Core().Escape(); });
    return true;
  }
  if (!IsEnterKey(*keyEvent)) {
    return false;
  }
  const auto modifiers = keyEvent->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier |
                                                  Qt::AltModifier | Qt::MetaModifier);
  if (modifiers == Qt::NoModifier) {
    const FormControl target =
        FormCore::EnterTarget(ControlOf(*Form1, QApplication::focusWidget()));
    auto* button = static_cast<QPushButton*>(ControlWidget(*Form1, target));
    if (button->isVisible() && button->isEnabled()) {
      button->click();
    }
  }
  return true;
}

void ShowHandlerError(const char* message) {
  // The program's title in the user's language (the window title stays as it is). A message of
  // the program's own may have a translation; any other shows as it is.
  QMessageBox::critical(Form1, QCoreApplication::translate("lk", "Lichtkurven"),
                        QCoreApplication::translate("lk", message));
}

}  // namespace lk
