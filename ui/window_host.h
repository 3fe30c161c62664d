#pragma once

#include <QTimer>
#include <cstdint>
#include <optional>
#include <string>

#include "form/form.h"

class QScrollBar;
class QWidget;

namespace lk {

class TForm1;

// The window as the form core sees it: the core's changes of state shown on the Qt controls,
// reached through Form1.
class WindowFormView final : public FormView {
 public:
  explicit WindowFormView(TForm1& form);

  void EnableScrollBar(ScrollBarId bar, bool enabled) override;
  void ShowScrollPosition(ScrollBarId bar, std::int32_t position) override;
  void ShowReferenceCaption(bool visible) override;
  void ShowPage(FormPage page) override;
  void ReturnFocus(FormControl from, FormControl to) override;
  void ProcessPendingMessages() override;
  void ShowZText(const std::string& text) override;
  void Present(const Bitmap& picture) override;
  void StartSettleTimer(int milliseconds) override;
  void AnnouncePlot() override;
  void Close() override;
  void EnableControl(FormControl control, bool enabled) override;
  void ShowLab(const LabView& lab) override;
  void AskToSave(Language language) override;
  SaveOutcome SaveFile(const std::string& bytes, const std::string& suggestedName,
                       Language language) override;
  void ShowStatus(const std::string& text) override;
  void ShowTask(const TaskView& task) override;
  void ShowClassCode(const ClassCodeView& code) override;

  // Milliseconds left of the settle timer, or -1 when it does not run.
  int MillisecondsToSettle() const { return settle_.remainingTime(); }

 private:
  // The push button or page control of the window for a control the core names to its view
  // (never the choice, whose radio button depends on the choice).
  QWidget* ButtonWidget(FormControl control) const;

  TForm1& form_;
  QTimer settle_;
};

// The scroll bar of the window that stands for a bar of the core, and back (nullptr where the
// widget is none of them).
QScrollBar* ScrollBarWidget(const TForm1& form, ScrollBarId bar);
const ScrollBarId* ScrollBarOf(const TForm1& form, const QWidget* widget);

// The control of the window that stands for a control of the core's tab order, and back.
QWidget* ControlWidget(const TForm1& form, FormControl control);
std::optional<FormControl> ControlOf(const TForm1& form, const QWidget* widget);

// The user's decimal separator, as the regional settings give it now.
std::string CurrentDecimalSeparator();

}  // namespace lk
