#pragma once

#include <QApplication>
#include <QMessageBox>
#include <QString>
#include <QTimer>

#include "ui/controls.h"

namespace lk {

// The title and text of the error box that a handler shows when it fails.
struct ShownErrorBox {
  QString title;
  QString text;
};

// Runs the handler as the window runs its handlers, reads the error box it shows and closes it.
template <typename Body>
ShownErrorBox RunHandlerAndReadErrorBox(Body&& body) {
  ShownErrorBox shown;
  QTimer::singleShot(0, [&shown] {
    if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
      shown.title = box->windowTitle();
      shown.text = box->text();
      box->accept();
    }
  });
  RunHandler(static_cast<Body&&>(body));
  return shown;
}

}  // namespace lk
