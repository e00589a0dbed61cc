// A node that throws particles. Its pose and alpha apply to them; an idle one costs nothing.
#pragma once

#include "platform/display/Node.h"

namespace pelloran {

struct ParticleSettings;

class Emitter : public Node {
 public:
  using Node::Node;

  // Resumes a paused emitter; otherwise starts it afresh.
  void start() const;
  // Throws no more. What is in the air lives out its time.
  void stop() const;
  // Freezes everything where it is.
  void pause() const;
  int particleCount() const;
};

}  // namespace pelloran
