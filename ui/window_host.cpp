#include "ui/window_host.h"

#include <QLineEdit>
#include <QLocale>
#include <QScrollBar>
#include <QString>

#include "ui/TForm1.h"
#include "ui/accessibility.h"
#include "ui/controls.h"

namespace lk {

std::int32_t WindowPlotHost::XScrollPosition() const {
  return Form1->xscrollbar->value();
}

std::int32_t WindowPlotHost::YScrollPosition() const {
  return Form1->yscrollbar->value();
}

std::int32_t WindowPlotHost::StretchPosition() const {
  return Form1->stretch->value();
}

void WindowPlotHost::ShowZText(const std::string& text) {
  Form1->Edit1->setText(QString::fromStdString(text));
}

void WindowPlotHost::Present(const Bitmap& picture) {
  Form1->PaintBox1->Present(picture);
  if (Form1->Announcer != nullptr) {
    Form1->Announcer->PlotChanged();
  }
}

void WindowPlotHost::ReadDecimalSeparator() {
  decimalSeparator_ = QLocale().decimalPoint().toStdString();
}

WindowPlotHost& PlotArea() {
  static WindowPlotHost host;
  return host;
}

void RedrawPlot() {
  WindowPlotHost& host = PlotArea();
  host.CountRedraw();
  RedrawPlot(host);
}

}  // namespace lk
