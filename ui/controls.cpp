/*
 * Turns Qt's events into calls of the form core and paints the window's small controls. Keys and
 * the wheel over scroll bars come in through WindowKeyFilter, the plot's mouse, wheel and fingers
 * through PlotGrabber; both translate the event into the core's own types, call Form1->Core()
 * inside RunHandler and tell Qt by their return value whether the event ends there. Both share the
 * global Form1 and let events pass while it is null. The painting widgets keep just what they
 * show, and the pictures of Image and PaintBox are read when a paint event comes.
 */
#include "ui/controls.h"

#include <QApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPushButton>
#include <QRectF>
#include <QScrollBar>
#include <QString>
#include <QTouchEvent>
#include <QWheelEvent>
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "assets/pictures.h"
#include "ui/TForm1.h"
#include "ui/window_host.h"
#include "ui/window_style.h"

namespace lk {

// The size goes along because a string_view need not end in a zero byte.
QString FromUtf8(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

Panel::Panel(QWidget* parent) : QFrame(parent) {
  // The focus leaves one control and reaches another: repaint the marks' areas of both.
  connect(qApp, &QApplication::focusChanged, this, [this](QWidget* old, QWidget* now) {
    for (QWidget* control : {old, now}) {
      // Either pointer is null when the focus comes from or goes to no widget of the program. A
      // deeper descendant is passed over, as the mark belongs to the panel that is the direct
      // parent.
      if (control != nullptr && control->parentWidget() == this) {
        update(FocusMarkArea(*control));
      }
    }
  });
}

void Panel::paintEvent(QPaintEvent* event) {
  QFrame::paintEvent(event);
  // Read afresh at each paint, so no stored state can disagree with the real focus; it is null
  // while no window of the program is active, and the mark is then left out.
  const QWidget* focused = QApplication::focusWidget();
  if (focused != nullptr && focused->parentWidget() == this && focused->isVisible()) {
    QPainter painter(this);
    PaintFocusMark(painter, *focused);
  }
}

Swatch::Swatch(QWidget* parent, const QColor& colour, bool disc)
    : QWidget(parent), colour_(colour), disc_(disc) {
  setAttribute(Qt::WA_TransparentForMouseEvents);
}

void Swatch::paintEvent(QPaintEvent* /*event*/) {
  QPainter painter(this);
  painter.setPen(Qt::NoPen);
  painter.setBrush(colour_);
  if (disc_) {
    // Smoothing is for the disc alone; the line is a plain fill, which keeps its edges hard.
    painter.setRenderHint(QPainter::Antialiasing);
    painter.drawEllipse(QRectF(rect()));
  } else {
    painter.fillRect(rect(), colour_);
  }
}

Image::Image(QWidget* parent) : QWidget(parent) {
  setAttribute(Qt::WA_TransparentForMouseEvents);
}

void Image::SetPicture(const QImage& picture) {
  // A source still waiting would otherwise replace this picture at the next call of Picture().
  source_ = nullptr;
  picture_ = picture;
  update();
}

// Dropping the old picture and asking for an update runs nothing yet: a hidden widget gets no
// paint event, so the source waits until the widget is shown or Picture() is called.
void Image::SetPictureSource(std::function<QImage()> source) {
  source_ = std::move(source);
  picture_ = QImage();
  update();
}

const QImage& Image::Picture() const {
  if (source_) {
    // Runs the source once and keeps the result, hence the mutable members. The source is dropped
    // after it has returned; if it throws, it stays and the next call tries again.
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
  // repaint() paints before it returns, where update() would wait for the event loop; steps
  // presented within one long handler can so be seen one by one.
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
  // The range comes before the value, because setValue cuts to the current range: with Qt's
  // initial 0 to 99, a position of 150 would end up as 99.
  bar.setRange(minimum, maximum);
  bar.setSingleStep(1);
  bar.setPageStep(1);
  bar.setValue(position);
  // With tracking on, valueChanged comes during a drag of the slider and not just at its release.
  bar.setTracking(true);
  bar.setInvertedAppearance(false);
  bar.setInvertedControls(false);
  bar.setFocusPolicy(Qt::StrongFocus);
}

namespace {

// A key as the form core knows it.
InputKey InputKeyOf(const QKeyEvent& key) {
  switch (key.key()) {
    case Qt::Key_Left:
      return InputKey::Left;
    case Qt::Key_Right:
      return InputKey::Right;
    case Qt::Key_Up:
      return InputKey::Up;
    case Qt::Key_Down:
      return InputKey::Down;
    case Qt::Key_PageUp:
      return InputKey::PageUp;
    case Qt::Key_PageDown:
      return InputKey::PageDown;
    case Qt::Key_Home:
      return InputKey::Home;
    case Qt::Key_End:
      return InputKey::End;
    case Qt::Key_Tab:
    // Both become Tab; the direction travels in the modifiers, where ModifiersOf turns Backtab
    // into Shift.
    case Qt::Key_Backtab:
      return InputKey::Tab;
    case Qt::Key_Return:
    case Qt::Key_Enter:
      return InputKey::Enter;
    case Qt::Key_Escape:
      return InputKey::Escape;
    default:
      return InputKey::Other;
  }
}

// The modifiers as the form core knows them; the keypad is none. Qt gives Shift+Tab as Backtab,
// with or without Shift.
Modifiers ModifiersOf(Qt::KeyboardModifiers modifiers, bool backtab = false) {
  Modifiers result = NoModifiers;
  if ((modifiers & Qt::ShiftModifier) != 0 || backtab) {
    result |= ShiftModifier;
  }
  if ((modifiers & Qt::ControlModifier) != 0) {
    result |= ControlModifier;
  }
  if ((modifiers & Qt::AltModifier) != 0) {
    result |= AltModifier;
  }
  if ((modifiers & Qt::MetaModifier) != 0) {
    result |= MetaModifier;
  }
  return result;
}

// A key in the window: what the core answers, done.
bool WindowKey(const QKeyEvent& key, const QWidget& receiver) {
  KeyAction action;
  RunHandler([&] {
    action = Form1->Core().KeyPressed(InputKeyOf(key),
                                      ModifiersOf(key.modifiers(), key.key() == Qt::Key_Backtab),
                                      ControlOf(*Form1, QApplication::focusWidget()));
  });
  switch (action.Outcome) {
    // The comparison rests on the order of InputKey: values up to End are swallowed over a scroll
    // bar, those after it go on to Qt. Reordering the enum changes which keys a bar can still see.
    case KeyOutcome::NotOurs:
      // A scroll bar would step on any key of its own; the core has said it stays.
      return ScrollBarOf(*Form1, &receiver) != nullptr && InputKeyOf(key) <= InputKey::End;
    case KeyOutcome::Handled:
      return true;
    case KeyOutcome::Click: {
      // The cast is unchecked, so an action with the outcome Click has to name a push button.
      auto* button = static_cast<QPushButton*>(ControlWidget(*Form1, action.Control));
      // A hidden or disabled button is not clicked, yet the key counts as used and does not reach
      // Qt.
      if (button->isVisible() && button->isEnabled()) {
        button->click();
      }
      return true;
    }
    case KeyOutcome::Focus:
      ControlWidget(*Form1, action.Control)
          ->setFocus((key.modifiers() & Qt::ShiftModifier) != 0 || key.key() == Qt::Key_Backtab
                         ? Qt::BacktabFocusReason
                         : Qt::TabFocusReason);
      return true;
  }
  return true;
}

}  // namespace

bool WindowKeyFilter::eventFilter(QObject* watched, QEvent* event) {
  // A widget gets the same kind of event when its own locale is set; asking for the application
  // object keeps those out. The event is passed on, so Qt still handles it.
  if (event->type() == QEvent::LocaleChange && watched == qApp) {
    if (Form1 != nullptr) {
      Form1->DecimalSeparatorChanged();
    }
    return false;
  }
  const bool key = event->type() == QEvent::KeyPress;
  const bool wheel = event->type() == QEvent::Wheel;
  // An application's filter sees a key press at the native window object before it sees it at the
  // widget. The widget test drops that first delivery, so the core does not get the key twice, and
  // it makes the cast below valid.
  if ((!key && !wheel) || Form1 == nullptr || !watched->isWidgetType()) {
    return false;
  }
  auto* widget = static_cast<QWidget*>(watched);
  // A dialog is a window of its own even when Form1 is its parent, so its keys and wheel stay with
  // it.
  if (widget->window() != Form1) {
    return false;
  }
  if (key) {
    return WindowKey(*static_cast<QKeyEvent*>(event), *widget);
  }
  const ScrollBarId* bar = ScrollBarOf(*Form1, widget);
  // Passing the wheel on lets a turn over the plot reach PlotGrabber's filter.
  if (bar == nullptr) {
    return false;
  }
  // The bar never scrolls by itself: what the wheel does is the core's.
  const auto& turn = *static_cast<QWheelEvent*>(event);
  // The angles go over as Qt gives them, in eighths of a degree: one notch of a usual mouse wheel
  // is 15 degrees, thus 120.
  RunHandler([&] {
    Form1->Core().WheelTurned(*bar, turn.angleDelta().x(), turn.angleDelta().y(),
                              ModifiersOf(turn.modifiers()));
  });
  return true;
}

// As a child of the plot the grabber is deleted with it, so plot_ stays valid. Without the touch
// attribute Qt would send no touch events here.
PlotGrabber::PlotGrabber(QWidget& plot) : QObject(&plot), plot_(plot) {
  plot.setAttribute(Qt::WA_AcceptTouchEvents);
  plot.installEventFilter(this);
}

// Needs Form1 to exist, which the event filter checks before it calls this. With None the plot
// goes back to the cursor it inherits from its parent.
void PlotGrabber::UpdateCursor() {
  switch (Form1->Core().State().Cursor) {
    case PlotCursor::Grabbing:
      plot_.setCursor(Qt::ClosedHandCursor);
      break;
    case PlotCursor::CanGrab:
      plot_.setCursor(Qt::OpenHandCursor);
      break;
    case PlotCursor::None:
      plot_.unsetCursor();
      break;
  }
}

namespace {

// The mouse is one pointer, apart from the fingers' ids.
constexpr std::int64_t MousePointer = -1;

MouseButton ButtonOf(Qt::MouseButton button) {
  switch (button) {
    // A mouse move arrives with NoButton even while a button is held, so the core has to remember
    // from the press what is being dragged.
    case Qt::NoButton:
      return MouseButton::None;
    case Qt::LeftButton:
      return MouseButton::Left;
    case Qt::RightButton:
      return MouseButton::Right;
    case Qt::MiddleButton:
      return MouseButton::Middle;
    default:
      return MouseButton::Other;
  }
}

}  // namespace

bool PlotGrabber::eventFilter(QObject* /*watched*/, QEvent* event) {
  if (Form1 == nullptr) {
    return false;
  }
  FormCore& core = Form1->Core();
  switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseMove:
    case QEvent::MouseButtonRelease: {
      auto* mouse = static_cast<QMouseEvent*>(event);
      const PointerPhase phase = event->type() == QEvent::MouseButtonPress ? PointerPhase::Down
                                 : event->type() == QEvent::MouseMove      ? PointerPhase::Move
                                                                           : PointerPhase::Up;
      RunHandler([&] {
        const PointerEvent pointer{MousePointer,          phase,
                                   mouse->position().x(), mouse->position().y(),
                                   PointerKind::Mouse,    ButtonOf(mouse->button())};
        core.PointersOnPlot({&pointer, 1});
      });
      // Follows the core's call, since that call may have begun or ended a grab.
      UpdateCursor();
      // A press of another button goes on to the window.
      return phase != PointerPhase::Down || mouse->button() == Qt::LeftButton;
    }
    case QEvent::Wheel: {
      const auto* wheel = static_cast<QWheelEvent*>(event);
      RunHandler([&] {
        // No scroll bar is named: this tells the core that the wheel turned over the plot.
        core.WheelTurned(std::nullopt, wheel->angleDelta().x(), wheel->angleDelta().y(),
                         ModifiersOf(wheel->modifiers()));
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
  // Every finger that came down, moved or lifted, in one call: their moves redraw once.
  std::vector<PointerEvent> pointers;
  for (const QEventPoint& point : touch.points()) {
    PointerPhase phase = PointerPhase::Move;
    // Asked first because a cancel ends the gesture for every finger in the event, a resting one
    // included. Otherwise resting fingers are left out: with two down and one moving, the core
    // gets one Move.
    if (touch.type() == QEvent::TouchCancel) {
      phase = PointerPhase::Cancel;
    } else if (point.state() == QEventPoint::Pressed) {
      phase = PointerPhase::Down;
    } else if (point.state() == QEventPoint::Released) {
      phase = PointerPhase::Up;
    } else if (point.state() == QEventPoint::Stationary) {
      continue;
    }
    pointers.push_back({point.id(), phase, point.position().x(), point.position().y(),
                        PointerKind::Touch, MouseButton::None});
  }
  // The call is made even when the list is empty, as when all fingers rest.
  RunHandler([&] { Form1->Core().PointersOnPlot(pointers); });
  UpdateCursor();
  // Qt sends the later updates and the end of a touch to a widget that accepted its beginning.
  touch.accept();
  return true;
}

// The box is modal with an event loop of its own: RunHandler returns after the user has closed it,
// and other events can be handled meanwhile.
void ShowHandlerError(const char* message) {
  // The program's title in the user's language (the window title stays as it is). A message of
  // the program's own may have a translation; any other shows as it is.
  QMessageBox::critical(Form1, QCoreApplication::translate("lk", "Lichtkurven"),
                        QCoreApplication::translate("lk", message));
}

}  // namespace lk
