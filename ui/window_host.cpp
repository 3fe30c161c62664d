#include "ui/window_host.h"

#include <QAccessible>
#include <QApplication>
#include <QCoreApplication>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QString>
#include <array>
#include <optional>

#include "ui/TForm1.h"
#include "ui/accessibility.h"
#include "ui/controls.h"

namespace lk {

WindowFormView::WindowFormView(TForm1& form) : form_(form) {
  settle_.setSingleShot(true);
  QObject::connect(&settle_, &QTimer::timeout, &form,
                   [&form] { RunHandler([&form] { form.Core().SettleTimerExpired(); }); });
}

void WindowFormView::EnableScrollBar(ScrollBarId bar, bool enabled) {
  ScrollBarWidget(form_, bar)->setEnabled(enabled);
}

void WindowFormView::ShowScrollPosition(ScrollBarId bar, std::int32_t position) {
  // The bar reports the change to its handler, which finds the core already there.
  ScrollBarWidget(form_, bar)->setValue(position);
}

void WindowFormView::ShowReferenceCaption(bool visible) {
  form_.Label5->setVisible(visible);
  if (form_.Grabber != nullptr) {
    form_.Grabber->UpdateCursor();
  }
}

void WindowFormView::ShowPage(FormPage page) {
  switch (page) {
    case FormPage::Info:
      form_.Panel4->show();
      form_.Panel5->hide();
      break;
    case FormPage::Data:
      form_.Panel5->show();
      form_.Panel4->hide();
      break;
    case FormPage::Evaluation:
    case FormPage::None:
      form_.Panel4->hide();
      form_.Panel5->hide();
      break;
  }
  if (form_.Grabber != nullptr) {
    form_.Grabber->UpdateCursor();
  }
}

void WindowFormView::ReturnFocus(FormControl from, FormControl to) {
  if (QApplication::focusWidget() == ControlWidget(form_, from)) {
    ControlWidget(form_, to)->setFocus(Qt::OtherFocusReason);
  }
}

void WindowFormView::ProcessPendingMessages() {
  QCoreApplication::processEvents();
}

void WindowFormView::ShowZText(const std::string& text) {
  form_.Edit1->setText(QString::fromStdString(text));
}

void WindowFormView::Present(const Bitmap& picture) {
  form_.PaintBox1->Present(picture);
}

void WindowFormView::StartSettleTimer(int milliseconds) {
  settle_.start(milliseconds);
}

void WindowFormView::AnnouncePlot() {
  QAccessibleEvent event(form_.PaintBox1, QAccessible::DescriptionChanged);
  QAccessible::updateAccessibility(&event);
}

void WindowFormView::Close() {
  form_.close();
}

QScrollBar* ScrollBarWidget(const TForm1& form, ScrollBarId bar) {
  switch (bar) {
    case ScrollBarId::X:
      return form.xscrollbar;
    case ScrollBarId::Y:
      return form.yscrollbar;
    case ScrollBarId::Stretch:
      break;
  }
  return form.stretch;
}

const ScrollBarId* ScrollBarOf(const TForm1& form, const QWidget* widget) {
  for (const ScrollBarId& bar : AllScrollBars) {
    if (ScrollBarWidget(form, bar) == widget) {
      return &bar;
    }
  }
  return nullptr;
}

QWidget* ControlWidget(const TForm1& form, FormControl control) {
  switch (control) {
    case FormControl::XScrollBar:
      return ScrollBarWidget(form, ScrollBarId::X);
    case FormControl::YScrollBar:
      return ScrollBarWidget(form, ScrollBarId::Y);
    case FormControl::Stretch:
      return ScrollBarWidget(form, ScrollBarId::Stretch);
    case FormControl::Edit1:
      return form.Edit1;
    case FormControl::Choice:
      return form.ChoiceButton(form.Core().Choice());
    case FormControl::Button2:
      return form.Button2;
    case FormControl::Button5:
      return form.Button5;
    case FormControl::Button1:
      return form.Button1;
    case FormControl::Button3:
      return form.Button3;
    case FormControl::Button4:
      return form.Button4;
    case FormControl::Button6:
    case FormControl::Button7:
    case FormControl::Button8:
    case FormControl::Button9:
    case FormControl::Button10:
    case FormControl::Button11:
      break;
  }
  return nullptr;
}

std::optional<FormControl> ControlOf(const TForm1& form, const QWidget* widget) {
  if (widget == nullptr) {
    return std::nullopt;
  }
  if (qobject_cast<const QRadioButton*>(widget) != nullptr &&
      widget->parentWidget() == form.Panel2) {
    return FormControl::Choice;
  }
  for (const FormControl control : TabOrder) {
    if (control != FormControl::Choice && ControlWidget(form, control) == widget) {
      return control;
    }
  }
  return std::nullopt;
}

std::string CurrentDecimalSeparator() {
  return QLocale().decimalPoint().toStdString();
}

// The lab's controls are not in the window yet.
void WindowFormView::EnableControl(FormControl /*control*/, bool /*enabled*/) {}
void WindowFormView::ShowLab(const std::string& /*status*/) {}
void WindowFormView::AskToSave() {}
bool WindowFormView::SaveFile(const std::string& /*bytes*/, const std::string& /*suggestedName*/) {
  return false;
}

}  // namespace lk
