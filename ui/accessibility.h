#pragma once

#include <QObject>
#include <QTimer>

namespace lk {

class TForm1;

// Names and roles of the window's controls for screen readers: the scroll bars and the z box
// take their names from the labels beside them (the labels are their buddies, so the names follow
// the captions), the panels say what they hold, and the plot area is a chart whose description
// tells what it shows, made by DescribePlot from the state of the last presentation.
void MakeAccessible(TForm1& form);

// Tells screen readers that the plot's description changed, without flooding them: one
// description-change event once the plot has stayed unchanged for SettleMilliseconds and no
// thumb of a scroll bar is held; a thumb being dragged announces once, at its release.
class PlotAnnouncer : public QObject {
 public:
  static constexpr int SettleMilliseconds = 250;

  explicit PlotAnnouncer(TForm1& form);

  // After every presentation of the plot; costs the redraw a timer restart.
  void PlotChanged();
  // How many description changes have been announced.
  int Announcements() const { return announcements_; }
  // How often the plot has counted as settled: the wait after a change ran out or a thumb was let
  // go, whether or not that announced anything (nothing is while a thumb is held). Tests wait on
  // it instead of on the clock.
  int Settlings() const { return settlings_; }
  // Whether a change waits to be announced.
  bool Pending() const { return pending_; }
  // Milliseconds left of the wait for the plot to settle, or -1 when no wait runs.
  int MillisecondsToSettle() const { return settle_.remainingTime(); }

 private:
  void Settle();
  bool ThumbHeld() const;

  TForm1& form_;
  QTimer settle_;
  bool pending_ = false;
  int announcements_ = 0;
  int settlings_ = 0;
};

}  // namespace lk
