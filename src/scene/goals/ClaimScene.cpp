/*
 * Shows a paged list of goals, either the missions or the daily tasks, and pays out the one the
 * player confirms. The goals_ value given at construction picks the list, the remembered place and
 * the extra reset note. A tap on a row runs through a confirmation to claim(), which pays,
 * rebuilds the list and then animates the heading. The place in the list is written back to the
 * shared variables on leaving, so the next visit to the same list can start from it.
 */
#include "scene/goals/ClaimScene.h"

#include "bookParam/GoalBook.h"
#include "gen/catalog/Color.h"
#include "gen/catalog/str.h"
#include "gen/widget/ornaments.h"

namespace pelloran {
namespace {

using rules::GoalList;

constexpr double bandTop = 20, bandHeight = 201;
constexpr double arrowY = 122;
// The band starts at 20 and is 201 high, so it ends at 221; the note shares that y and sits across
// the lower edge.
constexpr Point resetNoteAt{g::CW / 2, 221};
constexpr Extent resetNoteSize{248, 20};

// Pairs each reward field with the heading counter that shows it. claim() walks this table, so a
// reward field without an entry here gets no bounce.
constexpr std::pair<int Reward::*, Heading::Kind> counters[] = {
    {&Reward::money, Heading::Kind::money},
    {&Reward::gachaItem, Heading::Kind::totalGachaItem},
    {&Reward::evolutionItem, Heading::Kind::totalEvolutionItem},
    {&Reward::bonusTicketItem, Heading::Kind::totalBonusTicketItem},
};

}  // namespace

// goals_ must be initialised before list_, because rememberedPlace() reads it while list_ is being
// built; the member order in the class ensures this. The list takes this->view(), as the parameter
// has already been moved from.
ClaimScene::ClaimScene(Services& services, Group view, GoalList goals)
    : Screen(services, std::move(view)),
      goals_(goals),
      list_(audio(), this->view(), {.arrowY = arrowY, .remembered = &rememberedPlace()}) {
  drawBackdrop();
  rebuildList();
  backButton(to::Chara{});
}

void ClaimScene::onLeaving() {
  rememberedPlace() = list_.place();
  list_.book().clean();
}

ListPlace& ClaimScene::rememberedPlace() const {
  return goals_ == GoalList::mission ? variables().lists.mission : variables().lists.dairy;
}

// Runs after list_ has been built, so the band is sent to the back to keep it from covering the
// list.
void ClaimScene::drawBackdrop() const {
  band(bandTop, bandHeight, Color::sunairo).toBack();
  if (goals_ != GoalList::dairy) return;
  // A corner radius of half the height, 10 for a height of 20, gives the note fully round ends.
  addInkLine(
      view().roundedRect(resetNoteAt, resetNoteSize, resetNoteSize.height / 2, {.tint = Color::white}));
  view().text(str::dairyReset4AM, resetNoteAt, {.size = 12, .bold = true, .colour = Color::red});
}

// The page comes from the place that the list hands to the builder, so a rebuild after a claim can
// stay on the page the player was looking at.
void ClaimScene::rebuildList() {
  const auto onTap = [this](const Group& row, int number) {
    pop(row, [this, number] { ask(str::getReword, [this, number] { claim(number); }); });
  };
  list_.rebuild([&](ListPlace place) {
    return std::pair(GoalBookContent(view(), cont(), goals_, onTap), GoalBookParam(goals_, place.page));
  });
}

// The list is rebuilt even when no reward comes back, so the rows match the current state in
// either case. With a reward of money alone, just the money counter bounces, since fields equal to
// 0 are passed over.
void ClaimScene::claim(int number) {
  const auto reward = rules::claim(cont(), goals_, number);
  rebuildList();
  if (!reward) return;
  for (const auto& [amount, kind] : counters) {
    if ((*reward).*amount != 0) heading().update(kind, Heading::Motion::bounce);
  }
  play(SystemSound::register_);
}

}  // namespace pelloran
