// For the battle's passing sights, which last for one tween: a flash, a rising coin, a banner.
#pragma once

#include "platform/display/Node.h"

namespace pelloran {

inline void removeAfter(const Node& node, TweenParam tween) {
  tween.onComplete = [node] { node.remove(); };
  node.to(std::move(tween));
}

}  // namespace pelloran
