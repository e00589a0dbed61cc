// The game's renderer without a display: for screenshots and measurements.
#pragma once

#include <memory>
#include <string>

#include "platform/Geometry.h"

namespace pelloran {

class Files;
class Stage;

class Offscreen {
 public:
  // Throws when there is no OpenGL to draw with.
  Offscreen(const Files& files, Extent pixelSize);
  ~Offscreen();

  // Both return once the frame has really been drawn.
  void draw(const Stage& stage);
  // The last frame's draw calls again, with none of the work that made them.
  void replay();

  int drawCalls() const;
  double textureMegabytes() const;
  // Of the last frame.
  Rgb pixel(int x, int y) const;
  // False when the file could not be written.
  bool savePNG(const std::string& file) const;

 private:
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace pelloran
