#include "ui/client_area.h"

#include <QEvent>
#include <QFocusEvent>
#include <QFrame>
#include <QMargins>
#include <QMetaObject>
#include <QObject>
#include <QScreen>
#include <QScrollArea>
#include <QTimer>
#include <QVBoxLayout>
#include <QWidget>
#include <QWindow>
#include <algorithm>

namespace lk {

namespace {

// One axis of the fit: the span [start, start + length) placed in [areaStart, areaStart +
// areaLength).
void FitSpan(int& start, int& length, int areaStart, int areaLength) {
  length = std::min(length, areaLength);
  start = std::min(start, areaStart + areaLength - length);
  start = std::max(start, areaStart);
}

// Scrolls a control into view when it takes the keyboard focus from the keyboard or from code.
// A click only lands on a control the user sees, and scrolling under the mouse between press and
// release would lose the click.
class FocusIntoView : public QObject {
 public:
  explicit FocusIntoView(QScrollArea& scroller) : QObject(&scroller), scroller_(scroller) {}

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::FocusIn && watched->isWidgetType() &&
        static_cast<QFocusEvent*>(event)->reason() != Qt::MouseFocusReason) {
      scroller_.ensureWidgetVisible(static_cast<QWidget*>(watched));
    }
    return false;
  }

 private:
  QScrollArea& scroller_;
};

QMargins FrameMargins(const QWidget& window) {
  return window.windowHandle() != nullptr ? window.windowHandle()->frameMargins() : QMargins();
}

bool InNormalState(const QWidget& window) {
  return (window.windowState() &
          (Qt::WindowMaximized | Qt::WindowMinimized | Qt::WindowFullScreen)) == 0;
}

class RestoredFrameKeeper : public QObject {
 public:
  RestoredFrameKeeper(QWidget& window, const QRect& design)
      : QObject(&window), window_(window), design_(design) {}

  // The fitted frame less the frame margins as the desktop reports them now.
  void Fit() {
    used_ = FrameMargins(window_);
    const QWindow* handle = window_.windowHandle();
    const QScreen* on =
        handle != nullptr && handle->screen() != nullptr ? handle->screen() : window_.screen();
    window_.setGeometry(FitFrameIntoArea(design_, on->availableGeometry()).marginsRemoved(used_));
  }

 protected:
  bool eventFilter(QObject* /*watched*/, QEvent* event) override {
    switch (event->type()) {
      case QEvent::WindowStateChange:
        if (!restored_ && InNormalState(window_)) {
          restored_ = true;
          FitLater();
          // Some window managers report the margins of the restored frame only after the
          // window has settled, without a further move or resize; look again a few times.
          for (const int ms : {100, 300, 1000}) {
            QTimer::singleShot(ms, this, [this] { FitIfMarginsChanged(); });
          }
        }
        break;
      case QEvent::Move:
      case QEvent::Resize:
        if (restored_ && InNormalState(window_) && FrameMargins(window_) != used_) {
          FitLater();
        }
        break;
      default:
        break;
    }
    return false;
  }

 private:
  void FitIfMarginsChanged() {
    if (InNormalState(window_) && FrameMargins(window_) != used_) {
      Fit();
    }
  }

  // After the events already queued, which may bring the frame margins.
  void FitLater() {
    QMetaObject::invokeMethod(
        this, [this] { Fit(); }, Qt::QueuedConnection);
  }

  QWidget& window_;
  const QRect design_;
  bool restored_ = false;
  QMargins used_;
};

}  // namespace

void KeepRestoredFrameOnScreen(QWidget& window, const QRect& design) {
  auto* keeper = new RestoredFrameKeeper(window, design);
  keeper->Fit();
  window.installEventFilter(keeper);
}

QRect FitFrameIntoArea(const QRect& frame, const QRect& available) {
  int left = frame.left();
  int top = frame.top();
  int width = frame.width();
  int height = frame.height();
  FitSpan(left, width, available.left(), available.width());
  FitSpan(top, height, available.top(), available.height());
  return QRect(left, top, width, height);
}

QScrollArea* PutIntoScrollArea(QWidget& window, QWidget& client) {
  QRect extent;
  for (QObject* child : client.children()) {
    if (child->isWidgetType()) {
      extent |= static_cast<QWidget*>(child)->geometry();
    }
  }
  client.setMinimumSize(extent.right() + 1, extent.bottom() + 1);

  auto* scroller = new QScrollArea(&window);
  scroller->setFrameShape(QFrame::NoFrame);
  scroller->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  scroller->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  // The scroll area is no stop of the Tab key; the controls on it are.
  scroller->setFocusPolicy(Qt::NoFocus);
  scroller->setWidgetResizable(true);
  scroller->setWidget(&client);
  client.setAutoFillBackground(true);
  auto* layout = new QVBoxLayout(&window);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  layout->addWidget(scroller);

  auto* follower = new FocusIntoView(*scroller);
  for (QWidget* control : client.findChildren<QWidget*>()) {
    if (control->focusPolicy() != Qt::NoFocus) {
      control->installEventFilter(follower);
    }
  }
  return scroller;
}

}  // namespace lk
