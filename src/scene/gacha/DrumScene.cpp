/*
 * Pays for a draw, puts its drum on the stage and changes the buttons with the drum's progress:
 * one to turn it, none while it turns, then finish or draw again once the prize shows.
 */
#include "scene/gacha/DrumScene.h"

#include "gen/widget/ScreenCover.h"

namespace pelloran {
namespace {

constexpr std::string_view stagePicture = "img/scene_back/gacha_stage_568320.png";
constexpr Point drumAt{140, 140};
constexpr Point autoTurnAt{140, 251}, finishAt{80, 251}, oneMoreAt{200, 251};

}  // namespace

DrumScene::DrumScene(Services& services, Group view, rules::Drum kind) : Screen(services, view), kind_(kind) {
  view.image(stagePicture, screenCentre);
  stage_ = view.group();
  buttons_ = view.group();
  const bool isRefused = draw().has_value();
  if (isRefused) return;
  // Made only once drum_ is filled, since the action dereferences it.
  button(buttons_, "autoTurn_def_8834", autoTurnAt, [this] { drum_->turn(); });
}

// Without a drum there would be no way out.
void DrumScene::onShown() {
  if (!drum_) leave(to::Gacha{});
}

std::optional<rules::Refusal> DrumScene::draw() {
  const auto drawn = rules::draw(cont(), kind_, random(), now());
  if (const auto refusal = drawn.refusal()) return refusal;
  services().saver.save();
  heading().update(Heading::Kind::totalGachaItem);
  // Replaces the drum before, if there was one. A refusal returns above this, so the old prize and
  // its buttons stay in place.
  drum_.emplace(services(), stage_, drumAt, kind_, *drawn,
                Garagara::Listener{.onTurned = [this] { buttons_.removeChildren(); },
                                   .onRevealed = [this] { offerMore(); }});
  return std::nullopt;
}

void DrumScene::offerMore() {
  button(buttons_, "finish_def_8834", finishAt, [this] { leave(to::Gacha{}); });
  button(buttons_, kind_ == rules::Drum::chara ? "oneMore_3_def_13934" : "oneMore_2_def_13934", oneMoreAt,
         [this] { onOneMore(); });
}

void DrumScene::onOneMore() {
  if (const auto refusal = draw()) return notice(*refusal);
  // The new drum needs no button of its own: turn() calls onTurned, which clears away the two old
  // ones.
  drum_->turn();
}

}  // namespace pelloran
