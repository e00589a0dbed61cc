// Draws a stage into a window: scaled to fit, centred, and letterboxed in black.
#pragma once

#include <optional>

#include "platform/display/NodeState.h"
#include "platform/sdl/DrawList.h"
#include "platform/sdl/Glyphs.h"
#include "platform/sdl/Textures.h"

namespace pelloran {

struct EmitterState;

// From content units to the pixels, or window points, of a screen.
Affine letterbox(Extent content, Extent screen);

class Renderer {
 public:
  Renderer(SDL_Window* window, const Files& files);

  // Works out the frame's draw calls. False when they are those of the frame before.
  bool compose(const Stage& stage);
  void submit() const { list_.submit(sdl_.get()); }

  SDL_Renderer* sdl() const { return sdl_.get(); }
  Extent pixelSize() const;
  int drawCalls() const { return list_.drawCalls(); }
  double textureMegabytes() const;

 private:
  void paint(const NodeState& node, const Affine& parentToScreen, double parentAlpha);
  void paintContainer(const NodeState& container, const Affine& toScreen, double alpha);
  void paintPicture(const NodeState& node, const Affine& toScreen, double alpha);
  void paintText(const TextState& text, const Affine& toScreen, double alpha);
  void paintParticles(const EmitterState& emitter, const Affine& parentToScreen, double alpha);

  const Files& files_;
  SdlRenderer sdl_;
  std::optional<Textures> textures_;
  Glyphs glyphs_;
  DrawList list_, previousList_;
  double scale_ = 1;  // pixels to a unit
};

}  // namespace pelloran
