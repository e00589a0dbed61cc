// The whole game on a Driver, just launched. Ending it is like killing the process: nothing is saved.
#pragma once

#include "App.h"
#include "drive/Driver.h"

namespace pelloran {

class GameDriver : public Driver {
 public:
  explicit GameDriver(DriverOptions options) : Driver(std::move(options)), app_(platform()) {}

  App& app() { return app_; }

 private:
  App app_;
};

}  // namespace pelloran
