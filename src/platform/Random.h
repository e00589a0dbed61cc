// The source of every draw in the game. The same seed gives the same draws on any machine.
#pragma once

#include <cstdint>
#include <memory>

namespace pelloran {

class Random {
 public:
  explicit Random(std::int64_t seed = 0);
  virtual ~Random();

  // Neighbouring seeds, such as consecutive seconds, give unrelated draws.
  void seed(std::int64_t seed);
  // A whole number from `low` to `high`, both included. Tests override it to load the dice.
  virtual int between(int low, int high);
  // From 0 up to, but not including, 1.
  double fraction();

 private:
  struct Engine;
  std::unique_ptr<Engine> engine_;
};

}  // namespace pelloran
