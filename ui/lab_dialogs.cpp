/*
 * Supplies Qt's modal file and print dialogs as replaceable functions held in one shared set.
 */
#include "ui/lab_dialogs.h"

#include <QFileDialog>
#include <QPrintDialog>
#include <QPrinter>

namespace lk {

LabDialogs ToolkitDialogs() {
  LabDialogs dialogs;
  dialogs.SavePath = [](QWidget* parent, const QString& suggestedPath, const QString& filter) {
    return QFileDialog::getSaveFileName(parent, {}, suggestedPath, filter);
  };
  dialogs.OpenPaths = [](QWidget* parent, const QString& filter) {
    return QFileDialog::getOpenFileNames(parent, {}, {}, filter);
  };
  dialogs.SetUpPrinter = [](QWidget* parent, QPrinter& printer) {
    QPrintDialog dialog(&printer, parent);
    return dialog.exec() == QDialog::Accepted;
  };
  return dialogs;
}

LabDialogs& Dialogs() {
  // Made at the first call and returned by reference, so a member replaced by one caller is what
  // later callers get.
  static LabDialogs dialogs = ToolkitDialogs();
  return dialogs;
}

}  // namespace lk
