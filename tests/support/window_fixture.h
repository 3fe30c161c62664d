#pragma once

#include <gtest/gtest.h>

#include <QTest>
#include <memory>

#include "ui/TForm1.h"

namespace lk {

// Starts the program's window as the user meets it: closes the window in `form` (if any), then
// creates a new TForm1, shows it maximised and makes it the active window. Each window has a form
// core and so a plot of its own: nothing of an earlier window carries over. True once the window
// is active.
[[nodiscard]] inline bool StartWindow(std::unique_ptr<TForm1>& form) {
  form.reset();
  form = std::make_unique<TForm1>();
  form->showMaximized();
  form->activateWindow();
  return QTest::qWaitForWindowActive(form.get());
}

// The fixture of the window tests: every test begins with a freshly started window in `form`,
// which is closed after the test.
class WindowFixture : public ::testing::Test {
 protected:
  void SetUp() override { Start(); }
  void TearDown() override { form.reset(); }

  // Starts a new window in place of the one there is.
  void Start() { ASSERT_TRUE(StartWindow(form)) << "the window did not become active"; }

  std::unique_ptr<TForm1> form;
};

}  // namespace lk
