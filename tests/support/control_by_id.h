#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include "form/form_description.h"
#include "ui/TForm1.h"

class QWidget;

namespace lk {

// A control of the window by its readable id in the description ("save", "referenceChoice"), as
// the widget it is. The tests name the controls so; the window's object names ("Button9") are
// only what the description maps the ids to. Throws for an id the description does not have and
// for a control that is no such widget.
template <typename Widget = QWidget>
Widget* Control(const TForm1& window, std::string_view id) {
  const ControlSpec& described = ControlWithId(id);
  auto* widget = dynamic_cast<Widget*>(window.Control(described.Name));
  if (widget == nullptr) {
    throw std::logic_error("the control " + std::string(id) + " is not of the type asked for");
  }
  return widget;
}

}  // namespace lk
