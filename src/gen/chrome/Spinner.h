// The dark veil and turning picture that cover long work. It takes every touch while it runs.
#pragma once

#include "gen/catalog/g.h"
#include "platform/widget/BusySpinner.h"

namespace pelloran {

class Spinner {
 public:
  explicit Spinner(const Group& parent);

  void start() const;
  void stop() const;
  // Starts, gives the veil time to be seen, stops and does the work. The work is dropped if its
  // `owner` has left the stage by then.
  void run(const Node& owner, Callback work, double delay = g::waitSpinnerTime) const;

 private:
  Group view_;
  BusySpinner wheel_;
};

}  // namespace pelloran
