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
#include <utility>

#include "assets/pictures.h"
#include "ui/TForm1.h"
#include "ui/window_host.h"

namespace lk {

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

}  // namespace

bool WindowKeyFilter::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::LocaleChange && watched == qApp) {
    PlotArea().ReadDecimalSeparator();
    return false;
  }
  if (event->type() != QEvent::KeyPress || Form1 == nullptr || !watched->isWidgetType()) {
    return false;
  }
  auto* key = static_cast<QKeyEvent*>(event);
  auto* widget = static_cast<QWidget*>(watched);
  if (!IsEnterKey(*key) || widget->window() != Form1) {
    return false;
  }
  const auto modifiers = key->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier |
                                             Qt::AltModifier | Qt::MetaModifier);
  if (modifiers == Qt::NoModifier) {
    auto* button = qobject_cast<QPushButton*>(QApplication::focusWidget());
    if (button == nullptr || button->window() != Form1) {
      button = Form1->DefaultButton();
    }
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
