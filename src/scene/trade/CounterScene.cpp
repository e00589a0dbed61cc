/*
 * Provides the frame shared by counter screens: a paged list, a strip of picks with their total,
 * and the reset and deal buttons. Derived classes supply the cards and the exchange through
 * virtual methods, and must call rebuildList themselves once constructed.
 */
#include "scene/trade/CounterScene.h"

namespace pelloran {
namespace {

constexpr Point counterAt{g::CW / 2, 46};
constexpr Point firstPickAt{74, 46};
constexpr Point totalAt{508, 43};
constexpr double listHeight = 158;
constexpr double arrowY = 136;
constexpr Point resetAt{426, 250}, dealAt{518, 250};

}  // namespace

CounterScene::CounterScene(Services& services, Group view, const Fittings& fittings)
    : Screen(services, view), list_(audio(), view, {.arrowY = arrowY, .remembered = fittings.remembered}) {
  band(listTop, listHeight, fittings.band).toBack();
  // Sent back after the band, so the counter picture ends up beneath it.
  view.image(sheet::scene[fittings.counter], counterAt).toBack();
  total_ = Imaber(view, 0, {.at = totalAt, .color = Color::black});
  backButton(to::Chara{});
  button("reset_def_8834", resetAt, [this] { startOver(); });
  button(fittings.dealButton, dealAt, [this] { onDeal(); });
}

void CounterScene::rebuildList() {
  list_.rebuild([this](ListPlace place) { return makeList(place); });
}

void CounterScene::showPicks(std::span<const PickCell> cells, std::int64_t total) {
  strip_.remove();
  strip_ = pickStrip(view(), firstPickAt, cells);
  total_.update(total);
}

void CounterScene::startOver() {
  clearPicks();
  showPicks({}, 0);
}

// A refused exchange returns early and keeps the picks, so the player can change them. After a
// success the picks are cleared before the list is rebuilt.
void CounterScene::closeDeal(std::function<std::optional<rules::Refusal>()> exchange) {
  behindSpinner([this, exchange = std::move(exchange)] {
    if (const auto refusal = exchange()) return notice(*refusal);
    startOver();
    rebuildList();
    updateHeading();
    play(SystemSound::register_);
  });
}

}  // namespace pelloran
