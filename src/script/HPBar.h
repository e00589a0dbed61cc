// The bar gauge: a coloured bar in a black frame that slides to each new value. It shows the HP of
// characters, fortresses and deck slots, and the charge of the special attack.
#pragma once

#include <optional>

#include "platform/display/Group.h"

namespace pelloran {

struct HPBarOptions {
  Point at;  // its top left corner
  Extent size;
  double val = 0;
  double maxVal = 1;
  std::optional<Rgb> barColor;  // absent: green, yellow from a half down and red from a quarter down
};

class HPBar : public Group {
 public:
  HPBar() = default;
  HPBar(const Group& parent, const HPBarOptions& options);

  // The colour changes at once and the bar follows. The value is held within 0 and the maximum.
  void update(double val) const;

  // These go by what is seen, so they turn true only when the slide has ended.
  bool isDrained() const { return bar_.width() <= 0; }
  bool isFull() const { return bar_.width() >= options_.size.width; }

 private:
  double share(double val) const;
  Rgb colourOf(double share) const;

  HPBarOptions options_;
  Shape bar_;
};

}  // namespace pelloran
