/*
 * Checks the order in which the scene manager creates, shows, hides and destroys scenes and
 * overlays, and that a tap during a transition reaches neither scene. Each witness scene writes
 * its life-cycle calls and taps to one shared log, which the test empties between steps.
 */
#include <gmock/gmock.h>

#include "support/Sandbox.h"

namespace pelloran {
namespace {

using Log = std::vector<std::string>;

class Witness : public Scene {
 public:
  Witness(std::string name, Log& log, const Group& view) : name_(std::move(name)), log_(log) {
    note("create");
    // Witnesses share this spot, so one tap there shows which scene on screen takes it.
    view.rect({100, 100}, {50, 50}).onTap([this](Point) {
      note("tap");
      return true;
    });
  }
  ~Witness() override { note("destroy"); }

 private:
  void willShow() override { note("willShow"); }
  void didShow() override { note("didShow"); }
  void willHide() override { note("willHide"); }
  void didHide() override { note("didHide"); }
  void note(const char* event) { log_.push_back(name_ + " " + event); }

  std::string name_;
  Log& log_;
};

TEST(Scenes, ChangeInOrderAndTakeNoTouchesMeanwhile) {
  // Declared before the sandbox because scenes still alive at its end write "destroy" here.
  Log log;
  Sandbox box;
  SceneManager& scenes = box.platform().scenes;
  const auto witness = [&](const char* name) {
    return [&log, name](const Group& view) { return std::make_unique<Witness>(name, log, view); };
  };
  scenes.gotoScene("a", witness("a"));
  box.tick();
  log.clear();

  scenes.showOverlay("o", witness("o"));
  box.tick();
  box.tap({100, 100});
  // Nothing is logged by the call itself; the change begins with the following ticks.
  scenes.gotoScene("b", witness("b"), Transition::fade(200));
  EXPECT_EQ(std::exchange(log, {}), (Log{"o create", "o willShow", "o didShow", "o tap"}));

  // The overlay is gone before the old scene starts to hide. The old scene lives on through the
  // fade, and the tap after these ticks leaves no entry.
  box.tick(4);
  box.tap({100, 100});
  EXPECT_EQ(std::exchange(log, {}),
            (Log{"o willHide", "o didHide", "o destroy", "a willHide", "b create", "b willShow"}));
  box.tick();
  EXPECT_EQ(log, (Log{"a didHide", "a destroy", "b didShow"}));
  EXPECT_EQ(scenes.previousId(), "a");
  EXPECT_EQ(scenes.overlayId(), "");
}

}  // namespace
}  // namespace pelloran
