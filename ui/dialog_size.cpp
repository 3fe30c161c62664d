/*
 * Keeps a dialog's minimum size fitted to its layout through an event filter owned by the dialog,
 * which fits once at the start and again, queued, after layout, resize, show and font events.
 */
#include "ui/dialog_size.h"

#include <QDialog>
#include <QEvent>
#include <QLayout>
#include <QObject>
#include <QSize>
#include <algorithm>

namespace lk {

namespace {

class ContentSize final : public QObject {
 public:
  explicit ContentSize(QDialog& dialog)
      : QObject(&dialog), dialog_(dialog), floorWidth_(dialog.minimumWidth()) {}

  void Fit() {
    QLayout* layout = dialog_.layout();
    if (layout == nullptr || fitting_) {
      return;
    }
    // A Fit entered while the sizes below are changing returns at the check above.
    fitting_ = true;
    layout->activate();
    const QSize least = layout->totalMinimumSize();
    const int width = std::max({floorWidth_, least.width(), 1});
    // Wrapped text is measured at the width the dialog will have: with a floor of 480 and a width
    // of 600, its height is taken for 600.
    const int atWidth = std::max(width, dialog_.width());
    int height = least.height();
    if (layout->hasHeightForWidth()) {
      height = std::max(height, layout->totalHeightForWidth(atWidth));
    }
    if (dialog_.minimumSize() != QSize(width, height)) {
      dialog_.setMinimumSize(width, height);
    }
    // Grows only: 600 x 300 against a least size of 480 x 350 becomes 600 x 350, and a larger
    // dialog stays as it is.
    if (dialog_.width() < width || dialog_.height() < height) {
      dialog_.resize(std::max(dialog_.width(), width), std::max(dialog_.height(), height));
    }
    fitting_ = false;
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == &dialog_) {
      switch (event->type()) {
        case QEvent::LayoutRequest:
        case QEvent::Resize:
        case QEvent::Show:
        case QEvent::FontChange:
          // After the dialog's own handling, so that the layout has the new content.
          QMetaObject::invokeMethod(
              this, [this] { Fit(); }, Qt::QueuedConnection);
          break;
        default:
          break;
      }
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  QDialog& dialog_;
  int floorWidth_;
  bool fitting_ = false;
};

}  // namespace

void GrowWithContent(QDialog& dialog) {
  auto* size = new ContentSize(dialog);
  dialog.installEventFilter(size);
  size->Fit();
}

}  // namespace lk
