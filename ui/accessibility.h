#pragma once

#include <QObject>

#include "form/form.h"

namespace lk {

class TForm1;

// Names and roles of the window's controls for screen readers: the scroll bars and the z box
// take their names from the labels beside them (the labels are their buddies, so the names follow
// the captions), the panels say what they hold, and the plot area is a chart whose description
// tells what it shows, made by DescribePlot from the state of the last presentation.
void MakeAccessible(TForm1& form);

// Tells screen readers that the plot's description changed, without flooding them: the form
// core's settle policy decides when (once the plot has stayed unchanged for SettleMilliseconds and
// no thumb is held; a thumb being dragged announces once, at its release). This tells the core
// when a thumb of the window's scroll bars is pressed and released.
class PlotAnnouncer : public QObject {
 public:
  static constexpr int SettleMilliseconds = SettlePolicy::SettleMilliseconds;

  explicit PlotAnnouncer(TForm1& form);

  // How many description changes have been announced.
  int Announcements() const;
  // How often the plot has counted as settled: the wait after a change ran out or a thumb was let
  // go, whether or not that announced anything (nothing is while a thumb is held). Tests wait on
  // it instead of on the clock.
  int Settlings() const;
  // Whether a change waits to be announced.
  bool Pending() const;
  // Milliseconds left of the wait for the plot to settle, or -1 when no wait runs.
  int MillisecondsToSettle() const;

 private:
  TForm1& form_;
};

}  // namespace lk
