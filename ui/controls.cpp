#include "ui/controls.h"

#include <QApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QLineF>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>
#include <QString>
#include <QTouchEvent>
#include <QWheelEvent>
#include <algorithm>
#include <optional>
#include <utility>

#include "assets/pictures.h"
#include "ui/TForm1.h"
#include "ui/window_host.h"
#include "ui/window_style.h"

namespace lk {

QString FromUtf8(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

Panel::Panel(QWidget* parent) : QFrame(parent) {
  // The focus leaves one control and reaches another: repaint the marks' areas of both.
  connect(qApp, &QApplication::focusChanged, this, [this](QWidget* old, QWidget* now) {
    for (QWidget* control : {old, now}) {
      if (control != nullptr && control->parentWidget() == this) {
        update(FocusMarkArea(*control));
      }
    }
  });
}

void Panel::paintEvent(QPaintEvent* event) {
  QFrame::paintEvent(event);
  const QWidget* focused = QApplication::focusWidget();
  if (focused != nullptr && focused->parentWidget() == this && focused->isVisible()) {
    QPainter painter(this);
    PaintFocusMark(painter, *focused);
  }
}

Image::Image(QWidget* parent) : QWidget(parent) {
  setAttribute(Qt::WA_TransparentForMouseEvents);
}

void Image::SetPicture(const QImage& picture) {
  source_ = nullptr;
  picture_ = picture;
  update();
}

void Image::SetPictureSource(std::function<QImage()> source) {
  source_ = std::move(source);
  picture_ = QImage();
  update();
}

const QImage& Image::Picture() const {
  if (source_) {
    picture_ = source_();
    source_ = nullptr;
  }
  return picture_;
}

void Image::paintEvent(QPaintEvent* /*event*/) {
  const QImage& picture = Picture();
  if (picture.isNull()) {
    return;
  }
  QPainter painter(this);
  painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
  painter.drawImage(0, 0, picture);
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

// The wheel over one of the window's scroll bars, as far as the form's rule lets it count.
bool ScrollBarWheel(const QWheelEvent& wheel, ScrollBarId bar) {
  const QPoint delta = wheel.angleDelta();
  const std::optional<std::int32_t> eighths =
      CountedWheelMovement(WheelPlace::ScrollBar, delta.x(), delta.y());
  if (!eighths) {
    return true;
  }
  const bool byPage = (wheel.modifiers() & (Qt::ControlModifier | Qt::ShiftModifier)) != 0;
  RunHandler([&] { Form1->Core().TurnWheel(bar, *eighths, byPage); });
  return true;
}

}  // namespace

bool WindowKeyFilter::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::LocaleChange && watched == qApp) {
    if (Form1 != nullptr) {
      Form1->DecimalSeparatorChanged();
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

PlotGrabber::PlotGrabber(QWidget& plot) : QObject(&plot), plot_(plot) {
  plot.setAttribute(Qt::WA_AcceptTouchEvents);
  plot.installEventFilter(this);
}

void PlotGrabber::UpdateCursor() {
  const FormCore& core = Form1->Core();
  if (core.PlotGrabbed()) {
    plot_.setCursor(Qt::ClosedHandCursor);
  } else if (core.Mode() == FormMode::Supernova && core.Page() == FormPage::None) {
    plot_.setCursor(Qt::OpenHandCursor);
  } else {
    plot_.unsetCursor();
  }
}

bool PlotGrabber::eventFilter(QObject* /*watched*/, QEvent* event) {
  if (Form1 == nullptr) {
    return false;
  }
  FormCore& core = Form1->Core();
  switch (event->type()) {
    case QEvent::MouseButtonPress: {
      auto* mouse = static_cast<QMouseEvent*>(event);
      if (mouse->button() != Qt::LeftButton) {
        return false;
      }
      RunHandler([&] { core.GrabPlot(mouse->position().x(), mouse->position().y()); });
      UpdateCursor();
      return true;
    }
    case QEvent::MouseMove: {
      auto* mouse = static_cast<QMouseEvent*>(event);
      if (core.PlotGrabbed()) {
        RunHandler([&] { core.MoveGrab(mouse->position().x(), mouse->position().y()); });
      }
      return true;
    }
    case QEvent::MouseButtonRelease:
      if (static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        RunHandler([&] { core.ReleasePlot(); });
        UpdateCursor();
      }
      return true;
    case QEvent::Wheel: {
      const QPoint delta = static_cast<QWheelEvent*>(event)->angleDelta();
      RunHandler([&] {
        core.TurnWheelOverPlot(
            CountedWheelMovement(WheelPlace::Plot, delta.x(), delta.y()).value_or(0));
      });
      return true;
    }
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TouchCancel:
      return Touch(*static_cast<QTouchEvent*>(event));
    default:
      return false;
  }
}

bool PlotGrabber::Touch(QTouchEvent& touch) {
  FormCore& core = Form1->Core();
  QList<QPointF> down;
  for (const QEventPoint& point : touch.points()) {
    if (point.state() != QEventPoint::Released) {
      down.push_back(point.position());
    }
  }
  const bool ending = touch.type() == QEvent::TouchEnd || touch.type() == QEvent::TouchCancel;
  RunHandler([&] {
    if (ending || down.isEmpty()) {
      core.ReleasePlot();
      fingers_ = 0;
      return;
    }
    // One finger drags; with two, their centre drags and their distance pinches.
    const QPointF centre = down.size() >= 2 ? (down[0] + down[1]) / 2 : down[0];
    const double distance = down.size() >= 2 ? QLineF(down[0], down[1]).length() : 0;
    if (!core.PlotGrabbed()) {
      core.GrabPlot(centre.x(), centre.y(), distance);
    } else if (std::min<qsizetype>(down.size(), 2) != fingers_) {
      core.RegrabPlot(centre.x(), centre.y(), distance);
    } else {
      core.MoveGrab(centre.x(), centre.y(), distance);
    }
    fingers_ = std::min<qsizetype>(down.size(), 2);
  });
  UpdateCursor();
  touch.accept();
  return true;
}

void ShowHandlerError(const char* message) {
  // The program's title in the user's language (the window title stays as it is). A message of
  // the program's own may have a translation; any other shows as it is.
  QMessageBox::critical(Form1, QCoreApplication::translate("lk", "Lichtkurven"),
                        QCoreApplication::translate("lk", message));
}

}  // namespace lk
