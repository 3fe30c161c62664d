#pragma once

#include <QString>
#include <QStringList>
#include <functional>

class QPrinter;
class QWidget;

namespace lk {

// The dialogs through which the evaluation page reaches files and the printer. The window asks
// through Dialogs(), whose members start as the toolkit's own dialogs; a test puts its own in
// their place, so that clicking the real buttons needs no user.
struct LabDialogs {
  // The path to save under, offering `suggestedPath`; empty when the user cancels.
  std::function<QString(QWidget* parent, const QString& suggestedPath, const QString& filter)>
      SavePath;
  // The files to open, several at once; none when the user cancels.
  std::function<QStringList(QWidget* parent, const QString& filter)> OpenPaths;
  // Lets the user choose and set up the printer; false when the user cancels.
  std::function<bool(QWidget* parent, QPrinter& printer)> SetUpPrinter;
};

// The toolkit's file dialogs and print dialog.
LabDialogs ToolkitDialogs();

// The dialogs the window uses now.
LabDialogs& Dialogs();

}  // namespace lk
