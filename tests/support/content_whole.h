#pragma once

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QLabel>
#include <QLineEdit>
#include <QList>
#include <QRect>
#include <QString>
#include <QWidget>
#include <string>

namespace lk {

// The name a failure gives a widget: its object name, or its class and text.
inline std::string WidgetName(const QWidget& widget) {
  if (!widget.objectName().isEmpty()) {
    return widget.objectName().toStdString();
  }
  QString text;
  if (const auto* label = qobject_cast<const QLabel*>(&widget)) {
    text = label->text();
  } else if (const auto* button = qobject_cast<const QAbstractButton*>(&widget)) {
    text = button->text();
  }
  return std::string(widget.metaObject()->className()) + " '" + text.left(40).toStdString() + "'";
}

// Whether what a window shows is whole: every visible label, button, field and table at least as
// large as its content needs at the width it has (a wrapped text's height for that width), inside
// the window, and none of them over another.
inline void ExpectContentWhole(const QWidget& window) {
  QList<const QWidget*> shown;
  for (const QWidget* widget : window.findChildren<QWidget*>()) {
    const bool content = qobject_cast<const QLabel*>(widget) != nullptr ||
                         qobject_cast<const QAbstractButton*>(widget) != nullptr ||
                         qobject_cast<const QLineEdit*>(widget) != nullptr ||
                         qobject_cast<const QAbstractScrollArea*>(widget) != nullptr;
    if (!content || !widget->isVisibleTo(&window) || widget->window() != &window) {
      continue;
    }
    // A table's own header and cells are its business.
    bool inner = false;
    for (const QWidget* up = widget->parentWidget(); up != nullptr && up != &window;
         up = up->parentWidget()) {
      inner = inner || qobject_cast<const QAbstractScrollArea*>(up) != nullptr;
    }
    if (inner) {
      continue;
    }
    shown << widget;
    const std::string name = WidgetName(*widget);
    const QSize hint = widget->minimumSizeHint();
    const int needed =
        widget->hasHeightForWidth() ? widget->heightForWidth(widget->width()) : hint.height();
    EXPECT_GE(widget->height(), needed) << name << " cut at the bottom";
    const auto* label = qobject_cast<const QLabel*>(widget);
    if (label == nullptr || !label->wordWrap()) {
      EXPECT_GE(widget->width(), hint.width()) << name << " cut at the side";
    }
    const QRect onWindow(widget->mapTo(&window, QPoint(0, 0)), widget->size());
    EXPECT_TRUE(window.rect().contains(onWindow)) << name << " outside the window";
  }
  for (qsizetype i = 0; i < shown.size(); ++i) {
    const QRect a(shown[i]->mapTo(&window, QPoint(0, 0)), shown[i]->size());
    for (qsizetype j = i + 1; j < shown.size(); ++j) {
      if (shown[i]->isAncestorOf(shown[j]) || shown[j]->isAncestorOf(shown[i])) {
        continue;
      }
      const QRect b(shown[j]->mapTo(&window, QPoint(0, 0)), shown[j]->size());
      EXPECT_FALSE(a.intersects(b)) << WidgetName(*shown[i]) << " over " << WidgetName(*shown[j]);
    }
  }
}

}  // namespace lk
