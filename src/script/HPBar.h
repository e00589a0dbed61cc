// The bar gauge: a coloured bar in a black frame that slides to each new value. It shows the HP of
// characters, fortresses and deck slots, and the charge of the special attack.
#pragma once

#include <optional>
#include <vector>

#include "platform/display/Group.h"

namespace pelloran {

struct HPBarOptions {
  // The whole bar takes this colour from this value down.
  struct Threshold {
    double val;
    Rgb color;
  };

  Point at;  // its top left corner
  Extent size;
  double val = 0;
  double maxVal = 1;
  // One segment each, as wide as the frame. The first is used up first, and uncovers the next.
  std::vector<Rgb> barColor;
  std::vector<Threshold> changeColor;    // the last that applies wins
  std::optional<double> transitionTime;  // absent: the bar jumps
};

// A bar of hit points: green, yellow from a half down and red from a quarter down.
HPBarOptions hitPointBar(Point at, Extent size, double HP, double maxHP);

class HPBar : public Group {
 public:
  HPBar() = default;
  HPBar(const Group& parent, HPBarOptions options);

  // The colour changes at once and the bar follows. The value is held within 0 and the maximum.
  void update(double val) const { show(val, options_.transitionTime); }

  // These go by what is seen, so they turn true only when the slide has ended.
  bool isDrained() const { return segments_.back().width() <= 0; }
  bool isFull() const { return segments_.front().width() >= options_.size.width; }

 private:
  void show(double val, std::optional<double> slideTime) const;
  Rgb colourOf(std::size_t segment, double val) const;

  HPBarOptions options_;
  std::vector<Shape> segments_;
};

}  // namespace pelloran
