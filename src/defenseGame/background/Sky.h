// The upper half of the battlefield: the colour of the sky, its clouds and the backdrop pictures.
// When the field is dragged the far layers lag behind it.
#pragma once

#include <vector>

#include "platform/display/Group.h"

namespace pelloran {

class Random;
struct Scenery;

class Sky {
 public:
  Sky(const Group& worldGrp, const Scenery& scenery, double gameWidth, Random& random);

  // Places the layers for a field that has been scrolled to `worldX`.
  void updateSky(double worldX) const;
  // The same, in step with a field that takes `time` to slide there.
  void slideSky(double worldX, double time) const;
  void stopClouds() const { cloudTimer_.cancel(); }

 private:
  struct Layer {
    Node node;
    double restX;
    double xMagnif;  // the share of the scroll that it follows

    double xAt(double worldX) const { return restX - worldX + worldX * xMagnif; }
  };

  void follow(const Node& node, double xMagnif) { layers_.push_back({node, node.x(), xMagnif}); }

  std::vector<Layer> layers_;
  Timer cloudTimer_;
};

}  // namespace pelloran
