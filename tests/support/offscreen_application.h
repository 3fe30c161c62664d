#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QByteArray>
#include <memory>
#include <string>
#include <utility>

#include "ui/application.h"

namespace lk {

// One application object for a whole test program, set up as the program sets up its own, on the
// offscreen platform with a screen large enough for the maximised window and without frame
// margins (offscreen.json, or the given configuration file), in German whatever the language of
// the desktop that runs the tests. A scale factor other than 1 gives a display of that pixel ratio.
class OffscreenApplication : public ::testing::Environment {
 public:
  explicit OffscreenApplication(std::string programName, QByteArray scaleFactor = {},
                                QByteArray configFile = {})
      : programName_(std::move(programName)),
        scaleFactor_(std::move(scaleFactor)),
        configFile_(std::move(configFile)) {
#ifdef LK_OFFSCREEN_CONFIG
    if (configFile_.isEmpty()) {
      configFile_ = LK_OFFSCREEN_CONFIG;
    }
#endif
  }

  void SetUp() override {
    qputenv("QT_QPA_PLATFORM", QByteArray("offscreen:configfile=") + configFile_);
    qputenv("LANGUAGE", "de");
    if (!scaleFactor_.isEmpty()) {
      qputenv("QT_SCALE_FACTOR", scaleFactor_);
    }
    argv_[0] = programName_.data();
    app_ = std::make_unique<QApplication>(argc_, argv_);
    SetUpApplication(*app_);
  }
  void TearDown() override {
    app_.reset();
  }

 private:
  std::string programName_;
  QByteArray scaleFactor_;
  QByteArray configFile_;
  int argc_ = 1;
  char* argv_[2] = {nullptr, nullptr};
  std::unique_ptr<QApplication> app_;
};

}  // namespace lk
