/*
 * Shows live figures on the stage and watches the changes of screen. createFps hangs three lines
 * of text on the stage and refreshes them from a frame callback, with getMem supplying the first
 * two. sceneTrace::set works apart from this, by assigning the navigator's onRequest, which
 * displaces a handler set earlier.
 */
#include "debug/aids.h"

#include <malloc.h>

#include <algorithm>
#include <deque>
#include <stdexcept>

#include "platform/Log.h"

namespace pelloran {
namespace {

constexpr double textX = 10;
constexpr double lineStep = 20;
constexpr double textSize = 18;

std::string whole(double value) { return std::to_string(static_cast<long>(value)); }

}  // namespace

Group fps::createFps(Platform& platform, const Param& param) {
  Group view = platform.stage.root().group({textX, param.y});
  std::array<Text, 3> lines;
  // Rows run from -1 to 1, giving offsets of -20, 0 and 20, so param.y is the height of the middle
  // line.
  for (int row = -1; Text & line : lines) {
    line = view.text("", {0, row++ * lineStep},
                     {.size = textSize, .colour = param.colour, .anchor = Anchor::left});
  }
  // The lines are captured by value because the local array is gone once the function returns. The
  // frame count and the rates live in the closure between calls.
  view.eachFrame(
      [&platform, lines, interval = param.interval, frame = 0, rates = std::deque<double>{}]() mutable {
        rates.push_back(platform.stage.clock().frameRate());
        if (rates.size() > framesPerSecond) rates.pop_front();
        // Rates are gathered on each frame, but the text changes on every tenth by default. The
        // interval must not be 0, as it is a divisor.
        if (++frame % interval != 0) return;
        const auto [heap, textures] = getMem(platform);
        lines[0].setText(heap);
        lines[1].setText(textures);
        lines[2].setText("FPS: " + whole(rates.back()) + " (min: " + whole(std::ranges::min(rates)) + ")");
      });
  return view;
}

std::array<std::string, 2> fps::getMem(const Platform& platform) {
  return {"Memory: " + std::to_string(mallinfo2().uordblks / 1024) + " KB",
          "Texture: " + whole(platform.textureMemory()) + " MB"};
}

void sceneTrace::set(Navigator& navigator) {
  navigator.onRequest = [&navigator, before = std::optional<std::string>{}]() mutable {
    const std::string asking(navigator.current());
    trace("scene change: " + before.value_or("none") + ", then " + asking);
    // exchange stores the new name and yields the old one. An empty optional equals no string, so
    // the first request passes.
    if (std::exchange(before, asking) == asking) throw std::logic_error("scene is multi !!!");
  };
}

}  // namespace pelloran
